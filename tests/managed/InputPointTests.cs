// A tracker written in C# joins a document's input-point manager and reads
// the hit that reaches it while the manager drives it.
using System;
using System.Runtime.InteropServices;

namespace QortTests {

public static class InputPointTests {
  const string Lib = "QORTGlobals";
  [UnmanagedFunctionPointer(CallingConvention.StdCall)] delegate void TwoPointers(IntPtr a, IntPtr b);
  [UnmanagedFunctionPointer(CallingConvention.StdCall)] delegate uint HitFlag(IntPtr hit);

  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyDocument_createObject();
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyDocument_GetVyInputPointManager(IntPtr doc);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyInputPointManager_GetHitTestInfo(IntPtr manager);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyInputPointManager_AddTracker(IntPtr manager, IntPtr tracker, uint flag);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyInputPointManager_RemoveTracker(IntPtr manager, IntPtr tracker);
  [DllImport(Lib)] static extern uint CSharp_QORT_DOT_NET_CVyHitTestInfo_IsLeftButtonDown(IntPtr hit);
  [DllImport(Lib)] static extern uint CSharp_QORT_DOT_NET_CVyHitTestInfo_IsRightButtonDown(IntPtr hit);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyHitTestInfo_GetMousePosition(IntPtr hit);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyHitTestInfo_GetMousePositionF(IntPtr hit);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_new_CVyTracker();
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_CVyTracker(IntPtr self);
  [DllImport(Lib)] static extern uint CSharp_QORT_DOT_NET_CVyTracker_m_bAdded_get(IntPtr self);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyTracker_director_connect(IntPtr self,
      TwoPointers update, TwoPointers drawTracker, TwoPointers drawQZTracker, IntPtr getName,
      HitFlag isEager, HitFlag doAction, IntPtr onMainSelectionSetChanged);

  [DllImport("qort_standin_qzkernel")] static extern void QortStandIn_SetHitAnswer(IntPtr hit, string operation, ulong value);
  [DllImport("qort_standin_qzkernel")] static extern void QortStandIn_SetHitMousePosition(IntPtr hit, int x, int y, double fx, double fy);
  [DllImport("qort_standin_qzkernel")] static extern int QortStandIn_DriveTrackers(IntPtr manager, IntPtr view);

  // Eager for a left click; remembers where it was.
  class ClickTracker {
    public readonly IntPtr Native = CSharp_QORT_DOT_NET_new_CVyTracker();
    public IntPtr Hit;
    public int X, Y, Actions;
    public double FX, FY;
    public bool Right;
    readonly TwoPointers update, draw;
    readonly HitFlag isEager, doAction;
    public ClickTracker() {
      update = (view, hit) => { Hit = hit; };
      draw = (view, context) => { };
      isEager = hit => CSharp_QORT_DOT_NET_CVyHitTestInfo_IsLeftButtonDown(hit);
      doAction = hit => {
        Actions++;
        Right = CSharp_QORT_DOT_NET_CVyHitTestInfo_IsRightButtonDown(hit) != 0;
        IntPtr at = CSharp_QORT_DOT_NET_CVyHitTestInfo_GetMousePosition(hit);
        X = Marshal.ReadInt32(at, 0);
        Y = Marshal.ReadInt32(at, 4);
        IntPtr atF = CSharp_QORT_DOT_NET_CVyHitTestInfo_GetMousePositionF(hit);
        FX = BitConverter.Int64BitsToDouble(Marshal.ReadInt64(atF, 0));
        FY = BitConverter.Int64BitsToDouble(Marshal.ReadInt64(atF, 8));
        return 1u;
      };
      CSharp_QORT_DOT_NET_CVyTracker_director_connect(Native, update, draw, null, IntPtr.Zero, isEager, doAction, IntPtr.Zero);
    }
  }

  [Test]
  public static void AManagedTrackerReadsTheHitTheManagerDrivesItWith() {
    // the document's own manager, lent; the boxed document holder stays ours
    IntPtr doc = Marshal.ReadIntPtr(CSharp_QORT_DOT_NET_CVyDocument_createObject());
    IntPtr manager = CSharp_QORT_DOT_NET_CVyDocument_GetVyInputPointManager(doc);
    Check.True(manager != IntPtr.Zero, "the document lends a manager");
    IntPtr hit = CSharp_QORT_DOT_NET_CVyInputPointManager_GetHitTestInfo(manager);

    var tracker = new ClickTracker();
    CSharp_QORT_DOT_NET_CVyInputPointManager_AddTracker(manager, tracker.Native, 1);
    Check.Equal(1u, CSharp_QORT_DOT_NET_CVyTracker_m_bAdded_get(tracker.Native), "added");

    Check.Equal(0, QortStandIn_DriveTrackers(manager, IntPtr.Zero), "no click, no action");
    Check.Equal(hit, tracker.Hit, "the manager's hit-test object");

    QortStandIn_SetHitAnswer(hit, "IsLeftButtonDown", 1);
    QortStandIn_SetHitMousePosition(hit, -12, 345, 0.5, -7.25);
    Check.Equal(1, QortStandIn_DriveTrackers(manager, IntPtr.Zero), "a click acts");
    Check.Equal(1, tracker.Actions, "one action");
    Check.Equal(false, tracker.Right, "right button up");
    Check.Equal(-12, tracker.X, "x");
    Check.Equal(345, tracker.Y, "y");
    Check.Equal(0.5, tracker.FX, "floating x");
    Check.Equal(-7.25, tracker.FY, "floating y");
    Check.Equal(0, Boundary.HostErrors.Count, "no host error");

    // out of the manager before it goes
    CSharp_QORT_DOT_NET_CVyInputPointManager_RemoveTracker(manager, tracker.Native);
    Check.Equal(0u, CSharp_QORT_DOT_NET_CVyTracker_m_bAdded_get(tracker.Native), "removed");
    CSharp_QORT_DOT_NET_delete_CVyTracker(tracker.Native);
    Boundary.QortStandIn_Release(doc);
    GC.KeepAlive(tracker);
  }
}

}
