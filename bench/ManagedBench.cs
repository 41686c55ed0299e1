// The boundary from managed code: an empty platform invoke (the floor), a
// scalar getter, a wide-text result taken as a managed string and a call
// that reaches a C# delegate through a director, each as a ratio to the
// empty platform invoke. "--smoke" runs each once.
using System;
using System.Diagnostics;
using System.Runtime.InteropServices;
using QortInterop;

public static class ManagedBench {
  const string Lib = "QORTGlobals";
  [DllImport("qort_bench_floor")] static extern IntPtr qort_bench_empty(IntPtr p);
  [DllImport("qort_standin_oda")] static extern void QortStandIn_SetRecording(int on);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyDatabase_createObject();
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_CVyDatabase(IntPtr db);
  [DllImport(Lib)] static extern double CSharp_QORT_DOT_NET_CVyDatabase_getTEXTSIZE(IntPtr db);
  [DllImport(Lib)] static extern uint CSharp_QORT_DOT_NET_CVyDatabase_setUSERS1(IntPtr db, [MarshalAs(UnmanagedType.LPWStr)] string text);
  [DllImport(Lib)] [return: MarshalAs(UnmanagedType.LPWStr)] static extern string CSharp_QORT_DOT_NET_CVyDatabase_getUSERS1(IntPtr db);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_new_CVyTracker();
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_CVyTracker(IntPtr tracker);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyTracker_director_connect(IntPtr self, IntPtr update, IntPtr draw,
      IntPtr drawQZ, IntPtr getName, Eager isEager, IntPtr doAction, IntPtr selectionChanged);
  [DllImport(Lib)] static extern uint CSharp_QORT_DOT_NET_CVyTracker_IsEager(IntPtr self, IntPtr hit);

  [UnmanagedFunctionPointer(CallingConvention.Cdecl)] delegate uint Eager(IntPtr hit);
  static readonly Eager eager = hit => 1;

  static double NsPerCall(Action call, int calls) {
    for (int i = 0; i < Math.Min(calls, 1000); i++) call();  // warm up
    var watch = Stopwatch.StartNew();
    for (int i = 0; i < calls; i++) call();
    return watch.Elapsed.TotalMilliseconds * 1e6 / calls;
  }

  // The median of five runs.
  static double Median(Action call, int calls) {
    var runs = new double[5];
    for (int r = 0; r < runs.Length; r++) runs[r] = NsPerCall(call, calls);
    Array.Sort(runs);
    return runs[2];
  }

  public static int Main(string[] args) {
    bool smoke = Array.IndexOf(args, "--smoke") >= 0;
    int calls = smoke ? 1 : 2000000;
    Native.Register((m, p) => {}, (m, p) => {}, (m, p) => {}, t => t, t => t, c => Native.QortStandIn_Release(c));
    // The stand-in's call records would otherwise dominate what is measured.
    QortStandIn_SetRecording(0);

    IntPtr db = CSharp_QORT_DOT_NET_CVyDatabase_createObject();
    CSharp_QORT_DOT_NET_CVyDatabase_setUSERS1(db, "Projekt Süd, Bauabschnitt 2");
    IntPtr tracker = CSharp_QORT_DOT_NET_new_CVyTracker();
    CSharp_QORT_DOT_NET_CVyTracker_director_connect(tracker, IntPtr.Zero, IntPtr.Zero, IntPtr.Zero, IntPtr.Zero, eager,
                                                   IntPtr.Zero, IntPtr.Zero);

    var cases = new Tuple<string, Action>[] {
      Tuple.Create<string, Action>("empty platform invoke", () => qort_bench_empty(IntPtr.Zero)),
      Tuple.Create<string, Action>("scalar getter", () => CSharp_QORT_DOT_NET_CVyDatabase_getTEXTSIZE(db)),
      Tuple.Create<string, Action>("wide text result as string", () => CSharp_QORT_DOT_NET_CVyDatabase_getUSERS1(db)),
      Tuple.Create<string, Action>("call reaching a C# delegate", () => CSharp_QORT_DOT_NET_CVyTracker_IsEager(tracker, IntPtr.Zero)),
    };
    double floor = 0;
    Console.WriteLine("{0,-32} {1,10} {2,8}", "managed case", "ns", "ratio");
    foreach (var c in cases) {
      double ns = Median(c.Item2, calls);
      if (floor == 0) floor = ns;
      if (!smoke) Console.WriteLine("{0,-32} {1,10:F1} {2,8:F2}", c.Item1, ns, ns / floor);
    }
    if (smoke) Console.WriteLine(cases.Length + " managed cases ran once");

    CSharp_QORT_DOT_NET_delete_CVyTracker(tracker);
    CSharp_QORT_DOT_NET_delete_CVyDatabase(db);
    GC.KeepAlive(eager);
    return 0;
  }
}
