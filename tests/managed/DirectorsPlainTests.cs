// A tracker and a view reactor written in C#, called by the host.
using System;
using System.Runtime.InteropServices;
using System.Text;

namespace QortTests {

public static class DirectorsPlainTests {
  [UnmanagedFunctionPointer(CallingConvention.StdCall)] delegate void TwoPointers(IntPtr a, IntPtr b);
  [UnmanagedFunctionPointer(CallingConvention.StdCall)] delegate IntPtr NameResult();
  [UnmanagedFunctionPointer(CallingConvention.StdCall)] delegate uint HitFlag(IntPtr hit);
  [UnmanagedFunctionPointer(CallingConvention.StdCall)] delegate void HitNotice(IntPtr hit);
  [UnmanagedFunctionPointer(CallingConvention.StdCall)] delegate void ViewNotice(IntPtr view);

  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_new_CVyTracker();
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_delete_CVyTracker(IntPtr self);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_CVyTracker_director_connect(IntPtr self,
      TwoPointers update, TwoPointers drawTracker, TwoPointers drawQZTracker, NameResult getName,
      HitFlag isEager, HitFlag doAction, HitNotice onMainSelectionSetChanged);
  [DllImport("QORTGlobals")] static extern uint CSharp_QORT_DOT_NET_CVyTracker_DoActionSwigExplicitCVyTracker(IntPtr self, IntPtr hit);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_new_CVyViewReactor();
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_delete_CVyViewReactor(IntPtr self);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_CVyViewReactor_director_connect(IntPtr self, ViewNotice changed);

  [DllImport("qort_standin_qzkernel")] static extern void QortStandIn_TrackerUpdate(IntPtr tracker, IntPtr view, IntPtr hit);
  [DllImport("qort_standin_qzkernel")] static extern int QortStandIn_TrackerIsEager(IntPtr tracker, IntPtr hit);
  [DllImport("qort_standin_qzkernel")] static extern int QortStandIn_TrackerDoAction(IntPtr tracker, IntPtr hit);
  [DllImport("qort_standin_qzkernel")] static extern int QortStandIn_TrackerUpdateRaises(IntPtr tracker, StringBuilder buffer, int size);
  [DllImport("qort_standin_qzkernel")] static extern void QortStandIn_ViewWorldToEyeChanged(IntPtr reactor, IntPtr view);

  // A managed tracker: eager for one hit only, counting its updates.
  class SnapTracker {
    public readonly IntPtr Native = CSharp_QORT_DOT_NET_new_CVyTracker();
    public IntPtr EagerFor;
    public int Updates;
    public IntPtr LastView;
    // Kept alive as long as the host may call the tracker.
    readonly TwoPointers update, draw;
    readonly HitFlag isEager, doAction;
    public SnapTracker() {
      update = (view, hit) => { Updates++; LastView = view; };
      draw = (view, context) => { };
      isEager = hit => hit == EagerFor ? 2u : 0u;
      doAction = hit => 1u;
    }
    public void Connect() {
      CSharp_QORT_DOT_NET_CVyTracker_director_connect(Native, update, draw, null, null, isEager, doAction, null);
    }
  }

  [Test]
  public static void HostCallsAManagedTracker() {
    var tracker = new SnapTracker();
    var buffer = new StringBuilder(128);
    Check.Equal(1, QortStandIn_TrackerUpdateRaises(tracker.Native, buffer, buffer.Capacity), "raises before connect");
    Check.Equal("Attempt to invoke pure virtual method CVyTracker::Update", buffer.ToString(), "message");

    tracker.Connect();
    tracker.EagerFor = new IntPtr(0x42);
    QortStandIn_TrackerUpdate(tracker.Native, new IntPtr(0x99), IntPtr.Zero);
    Check.Equal(1, tracker.Updates, "updates");
    Check.Equal(new IntPtr(0x99), tracker.LastView, "view as the host passed it");
    Check.Equal(1, QortStandIn_TrackerIsEager(tracker.Native, new IntPtr(0x42)), "eager for its hit (2 is true)");
    Check.Equal(0, QortStandIn_TrackerIsEager(tracker.Native, new IntPtr(0x43)), "not for another");
    Check.Equal(1, QortStandIn_TrackerDoAction(tracker.Native, IntPtr.Zero), "managed action");
    // the explicit call is the host's own, whatever the delegate says
    Check.Equal(1u, CSharp_QORT_DOT_NET_CVyTracker_DoActionSwigExplicitCVyTracker(tracker.Native, IntPtr.Zero), "host base");
    Check.Equal("CVyTracker::DoAction(null)", Boundary.LastHostCall(), "host base reached");
    CSharp_QORT_DOT_NET_delete_CVyTracker(tracker.Native);
    GC.KeepAlive(tracker);
  }

  [Test]
  public static void HostCallsAManagedViewReactor() {
    IntPtr reactor = CSharp_QORT_DOT_NET_new_CVyViewReactor();
    IntPtr seen = IntPtr.Zero;
    int calls = 0;
    ViewNotice changed = view => { calls++; seen = view; };
    QortStandIn_ViewWorldToEyeChanged(reactor, new IntPtr(0x10));
    Check.Equal(0, calls, "host base before connect");
    CSharp_QORT_DOT_NET_CVyViewReactor_director_connect(reactor, changed);
    QortStandIn_ViewWorldToEyeChanged(reactor, new IntPtr(0x20));
    Check.Equal(1, calls, "managed notification");
    Check.Equal(new IntPtr(0x20), seen, "view");
    CSharp_QORT_DOT_NET_delete_CVyViewReactor(reactor);
    GC.KeepAlive(changed);
  }
}

}
