// Views from C#: a managed view reactor attached to a document's view hears
// its transform change and is detached before it is deleted; drawing
// information is read and written in place.
using System;
using System.Runtime.InteropServices;
using QortInterop;

namespace QortTests {

public static class ViewTests {
  const string Lib = "QORTGlobals";
  [UnmanagedFunctionPointer(CallingConvention.StdCall)] delegate void ViewChanged(IntPtr view);

  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyDocument_createObject();
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyDocument_GetActiveVyView(IntPtr doc);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyView_AddViewReactor(IntPtr view, IntPtr reactor);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyView_RemoveViewReactor(IntPtr view, IntPtr reactor);
  [DllImport(Lib)] static extern uint CSharp_QORT_DOT_NET_CVyView_ZoomExtentsWCS(IntPtr view, int margin);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_new_CVyViewReactor();
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_CVyViewReactor(IntPtr self);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyViewReactor_director_connect(IntPtr self, ViewChanged changed);

  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_new_CVyViewDrawInfo();
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_CVyViewDrawInfo(IntPtr info);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyViewDrawInfo_SetDrawImages(IntPtr info, uint value);
  [DllImport(Lib)] static extern uint CSharp_QORT_DOT_NET_CVyViewDrawInfo_GetDrawImages(IntPtr info);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyViewDrawInfo_GetPalette(IntPtr info);
  [DllImport(Lib)] static extern uint CSharp_QORT_DOT_NET_CVyViewDrawInfo_GetColor(IntPtr info, ushort index);
  [DllImport(Lib)] static extern uint CSharp_QORT_DOT_NET_CVyViewDrawInfo_GetForeground(IntPtr info);

  [Test]
  public static void AManagedReactorHearsTheDocumentsViewUntilRemoved() {
    IntPtr holder = CSharp_QORT_DOT_NET_CVyDocument_createObject();  // a boxed smart pointer
    IntPtr doc = Marshal.ReadIntPtr(holder);
    IntPtr view = CSharp_QORT_DOT_NET_CVyDocument_GetActiveVyView(doc);
    Check.True(view != IntPtr.Zero, "the document lends its view");

    IntPtr reactor = CSharp_QORT_DOT_NET_new_CVyViewReactor();
    int heard = 0;
    IntPtr seen = IntPtr.Zero;
    ViewChanged changed = v => { heard++; seen = v; };
    CSharp_QORT_DOT_NET_CVyViewReactor_director_connect(reactor, changed);
    CSharp_QORT_DOT_NET_CVyView_AddViewReactor(view, reactor);
    Check.Equal(1u, CSharp_QORT_DOT_NET_CVyView_ZoomExtentsWCS(view, 10), "zoomed");
    Check.Equal(1, heard, "notifications");
    Check.Equal(view, seen, "the view that changed");

    // detach first: a deleted reactor left attached would dangle
    CSharp_QORT_DOT_NET_CVyView_RemoveViewReactor(view, reactor);
    CSharp_QORT_DOT_NET_delete_CVyViewReactor(reactor);
    CSharp_QORT_DOT_NET_CVyView_ZoomExtentsWCS(view, 10);
    Check.Equal(1, heard, "no notification after removal");
    GC.KeepAlive(changed);
    Boundary.QortStandIn_Release(doc);  // the holder's reference
  }

  [Test]
  public static void DrawingInformationInPlace() {
    IntPtr info = CSharp_QORT_DOT_NET_new_CVyViewDrawInfo();
    Native.QortStandIn_ClearCalls();
    Marshal.WriteByte(info, 0x4AD, 0);
    CSharp_QORT_DOT_NET_CVyViewDrawInfo_SetDrawImages(info, 2);
    Check.Equal((byte)1, Marshal.ReadByte(info, 0x4AD), "2 is stored as 1");
    Check.Equal(1u, CSharp_QORT_DOT_NET_CVyViewDrawInfo_GetDrawImages(info), "draw images");
    Marshal.WriteInt32(CSharp_QORT_DOT_NET_CVyViewDrawInfo_GetPalette(info), 7 * 4, 0x123456);
    Check.Equal(0x123456u, CSharp_QORT_DOT_NET_CVyViewDrawInfo_GetForeground(info), "foreground is entry 7");
    Check.Equal(0u, CSharp_QORT_DOT_NET_CVyViewDrawInfo_GetColor(info, 300), "outside the palette");
    Check.Equal("", Boundary.LastHostCall(), "inline accessors call no host");
    CSharp_QORT_DOT_NET_delete_CVyViewDrawInfo(info);
  }
}

}
