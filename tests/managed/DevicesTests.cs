// A device reactor written in C#, registered with the host's GDI device.
using System;
using System.Runtime.InteropServices;

namespace QortTests {

public static class DevicesTests {
  [UnmanagedFunctionPointer(CallingConvention.StdCall)] delegate void ViewNotice(IntPtr view);
  [UnmanagedFunctionPointer(CallingConvention.StdCall)] delegate void Notice();
  [UnmanagedFunctionPointer(CallingConvention.StdCall)] delegate void SizeNotice(int width, int height);

  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_new_CVyDeviceReactor();
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_delete_CVyDeviceReactor(IntPtr self);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_CVyDeviceReactor_director_connect(IntPtr self,
      ViewNotice created, ViewNotice added, ViewNotice removed, ViewNotice destroyed, Notice redrawStarted,
      Notice redrawFinished, Notice regenStarted, Notice regenFinished, Notice updateStarted, Notice updateFinished,
      ViewNotice modified, SizeNotice sizeChanged, Notice backgroundChanged);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_CVyVectorizeDevice_AddDeviceReactor(IntPtr self, IntPtr reactor);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_CVyVectorizeDevice_RemoveDeviceReactor(IntPtr self, IntPtr reactor);

  [DllImport("qort_standin_qzkernel")] static extern IntPtr QortStandIn_GDIDevice();
  [DllImport("qort_standin_qzkernel")] static extern void QortStandIn_DeviceSizeChanged(IntPtr device, int width, int height);
  [DllImport("qort_standin_qzkernel")] static extern int QortStandIn_DeviceReactorCount(IntPtr device);

  [Test]
  public static void DeviceNotifiesAManagedReactor() {
    IntPtr device = QortStandIn_GDIDevice();
    IntPtr reactor = CSharp_QORT_DOT_NET_new_CVyDeviceReactor();
    string seen = "";
    SizeNotice sizeChanged = (w, h) => seen += w + "x" + h + ";";
    CSharp_QORT_DOT_NET_CVyDeviceReactor_director_connect(reactor, null, null, null, null, null, null, null, null,
                                                          null, null, null, sizeChanged, null);

    CSharp_QORT_DOT_NET_CVyVectorizeDevice_AddDeviceReactor(device, reactor);
    Check.Equal(1, QortStandIn_DeviceReactorCount(device), "registered");
    QortStandIn_DeviceSizeChanged(device, 640, 480);
    CSharp_QORT_DOT_NET_CVyVectorizeDevice_RemoveDeviceReactor(device, reactor);
    Check.Equal(0, QortStandIn_DeviceReactorCount(device), "removed");
    QortStandIn_DeviceSizeChanged(device, 800, 600);
    Check.Equal("640x480;", seen, "notified while registered, in the host's order");
    CSharp_QORT_DOT_NET_delete_CVyDeviceReactor(reactor);
    GC.KeepAlive(sizeChanged);
  }
}

}
