// The legacy display group from C#: a mouse hook written in C# that the
// host calls while it is installed, and a print record's polygon counts
// read as a block the caller frees, beside the array it frees as well.
using System;
using System.Runtime.InteropServices;

namespace QortTests {

public static class LegacyDisplayTests {
  const string Lib = "QORTGlobals";
  [UnmanagedFunctionPointer(CallingConvention.Cdecl)] delegate int MouseHook(int message, int keys, IntPtr point);

  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_VYAPI();
  [DllImport(Lib)] static extern int CSharp_QORT_DOT_NET_CVyAPI_xqb_setmousehook(IntPtr api, MouseHook hook);
  [DllImport(Lib)] static extern int CSharp_QORT_DOT_NET_CVyAPI_xqb_delmousehook(IntPtr api, MouseHook hook);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_new_P_FILL_POLY();
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_P_FILL_POLY(IntPtr record);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_P_FILL_POLY_PolyCounts_set(IntPtr record, int[] block);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_P_FILL_POLY_PolyCounts_get(IntPtr record);
  [DllImport("qort_standin_qzkernel")] static extern int QortStandIn_CallMouseHooks(int message, int keys, double[] point);

  [Test]
  public static void AMouseHookInCSharpRunsWhenTheHostCallsIt() {
    IntPtr api = CSharp_QORT_DOT_NET_VYAPI();
    string seen = "";
    MouseHook hook = (message, keys, point) => {
      seen += message + "/" + keys + "/" + Marshal.PtrToStructure<double>(point) + ";";
      return 42;
    };
    Check.Equal(5100, CSharp_QORT_DOT_NET_CVyAPI_xqb_setmousehook(api, hook), "installed");
    Check.Equal(42, QortStandIn_CallMouseHooks(512, 1, new double[] {2.5, 0, 0}), "the hook's result reaches the host");
    Check.Equal(5100, CSharp_QORT_DOT_NET_CVyAPI_xqb_delmousehook(api, hook), "removed");
    Check.Equal(0, QortStandIn_CallMouseHooks(513, 0, new double[] {0, 0, 0}), "no hook left");
    Check.Equal("512/1/2.5;", seen, "called while installed");
    GC.KeepAlive(hook);
  }

  [Test]
  public static void PolygonCountsComeBackAsABlockTheCallerFrees() {
    IntPtr poly = CSharp_QORT_DOT_NET_new_P_FILL_POLY();
    Check.Equal(IntPtr.Zero, CSharp_QORT_DOT_NET_P_FILL_POLY_PolyCounts_get(poly), "none yet");
    CSharp_QORT_DOT_NET_P_FILL_POLY_PolyCounts_set(poly, new int[] {3, 4, 5, 6});
    IntPtr block = CSharp_QORT_DOT_NET_P_FILL_POLY_PolyCounts_get(poly);
    int[] values = new int[4];
    Marshal.Copy(block, values, 0, 4);
    Marshal.FreeCoTaskMem(block);
    Check.Equal("3,4,5,6", string.Join(",", values), "count, then the values");
    // The array the record holds is the caller's too, from CoTaskMemAlloc.
    IntPtr array = Marshal.ReadIntPtr(poly, 8);
    int[] counts = new int[3];
    Marshal.Copy(array, counts, 0, 3);
    Check.Equal("4,5,6", string.Join(",", counts), "the array itself");
    Marshal.FreeCoTaskMem(array);
    CSharp_QORT_DOT_NET_delete_P_FILL_POLY(poly);
  }
}

}
