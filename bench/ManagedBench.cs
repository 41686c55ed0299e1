// The boundary from managed code: a scalar getter, a wide-text result taken
// as a managed string and a call that reaches a C# delegate through a
// director, each beside its limit: a platform invoke of the same host
// operation without the library (direct.cpp), so that
//   ratio = case / limit
// counts the host's cost on both sides, as the C++ ratios do. The two arms
// of a case run in turn, five rounds each, so a busy machine slows both
// alike. The empty platform invoke is shown for scale. "--smoke" runs each
// once.
using System;
using System.Diagnostics;
using System.Runtime.InteropServices;
using QortInterop;

public static class ManagedBench {
  const string Lib = "QORTGlobals";
  const string Direct = "qort_bench_direct";
  [DllImport("qort_bench_floor")] static extern IntPtr qort_bench_empty(IntPtr p);
  [DllImport(Direct)] static extern double qort_bench_direct_getTEXTSIZE(IntPtr db);
  [DllImport(Direct)] static extern int qort_bench_direct_getUSERS1(IntPtr db);
  [DllImport(Direct)] static extern IntPtr qort_bench_direct_newHandTracker(Eager isEager);
  [DllImport(Direct)] static extern uint qort_bench_direct_IsEager(IntPtr tracker, IntPtr hit);
  [DllImport(Direct)] static extern void qort_bench_direct_deleteHandTracker(IntPtr tracker);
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

  static double Median(double[] runs) {
    Array.Sort(runs);
    return runs[runs.Length / 2];
  }

  // The medians of five rounds of each arm, the arms taking turns to go first.
  static double[] Paired(Action library, Action limit, int calls) {
    var lib = new double[5];
    var lim = new double[5];
    for (int r = 0; r < lib.Length; r++) {
      if (r % 2 == 0) {
        lib[r] = NsPerCall(library, calls);
        lim[r] = NsPerCall(limit, calls);
      } else {
        lim[r] = NsPerCall(limit, calls);
        lib[r] = NsPerCall(library, calls);
      }
    }
    return new[] { Median(lib), Median(lim) };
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

    IntPtr handTracker = qort_bench_direct_newHandTracker(eager);

    var cases = new Tuple<string, Action, Action>[] {
      Tuple.Create<string, Action, Action>("scalar getter",
          () => CSharp_QORT_DOT_NET_CVyDatabase_getTEXTSIZE(db), () => qort_bench_direct_getTEXTSIZE(db)),
      Tuple.Create<string, Action, Action>("wide text result as string",
          () => CSharp_QORT_DOT_NET_CVyDatabase_getUSERS1(db), () => qort_bench_direct_getUSERS1(db)),
      Tuple.Create<string, Action, Action>("call reaching a C# delegate",
          () => CSharp_QORT_DOT_NET_CVyTracker_IsEager(tracker, IntPtr.Zero),
          () => qort_bench_direct_IsEager(handTracker, IntPtr.Zero)),
    };
    if (smoke) {
      NsPerCall(() => qort_bench_empty(IntPtr.Zero), calls);
      foreach (var c in cases) Paired(c.Item2, c.Item3, calls);
      Console.WriteLine(cases.Length + " managed cases ran once");
    } else {
      var empty = new double[5];
      for (int r = 0; r < empty.Length; r++) empty[r] = NsPerCall(() => qort_bench_empty(IntPtr.Zero), calls);
      Console.WriteLine("{0,-32} {1,10} {2,10} {3,8}", "managed case", "ns", "limit ns", "ratio");
      Console.WriteLine("{0,-32} {1,10:F1}", "empty platform invoke", Median(empty));
      foreach (var c in cases) {
        double[] ns = Paired(c.Item2, c.Item3, calls);
        Console.WriteLine("{0,-32} {1,10:F1} {2,10:F1} {3,8:F2}", c.Item1, ns[0], ns[1], ns[0] / ns[1]);
      }
      Console.WriteLine("ratio = case / limit (a platform invoke of the same host operation)");
    }

    qort_bench_direct_deleteHandTracker(handTracker);
    CSharp_QORT_DOT_NET_delete_CVyTracker(tracker);
    CSharp_QORT_DOT_NET_delete_CVyDatabase(db);
    GC.KeepAlive(eager);
    return 0;
  }
}
