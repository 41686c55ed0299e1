// Merging from C#: the caller builds its own merge options, the host merges
// into a set, a counter of the result is read, and both records go back.
using System;
using System.Runtime.InteropServices;

namespace QortTests {

public static class SelectionTests {
  const string Lib = "QORTGlobals";
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CreateSelectionSet(IntPtr commandContext);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_CVySelectionSet(IntPtr set);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_new_CVySelectionSet_MergeOptions();
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_CVySelectionSet_MergeOptions(IntPtr options);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVySelectionSet_MergeOptions_m_RemoveOptions_set(IntPtr options, int value);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVySelectionSet_Merge__SWIG_0(IntPtr set, IntPtr source, IntPtr options);
  [DllImport(Lib)] static extern uint CSharp_QORT_DOT_NET_CVySelectionSet_MergeResult_m_Found_get(IntPtr result);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_CVySelectionSet_MergeResult(IntPtr result);

  [Test]
  public static void AMergeWithTheCallersOptionsGivesANewResultRecord() {
    IntPtr target = CSharp_QORT_DOT_NET_CreateSelectionSet(IntPtr.Zero);
    IntPtr source = CSharp_QORT_DOT_NET_CreateSelectionSet(IntPtr.Zero);
    Check.True(target != IntPtr.Zero && source != IntPtr.Zero, "two sets");
    IntPtr options = CSharp_QORT_DOT_NET_new_CVySelectionSet_MergeOptions();
    Check.True(options != IntPtr.Zero, "options built");
    CSharp_QORT_DOT_NET_CVySelectionSet_MergeOptions_m_RemoveOptions_set(options, 12);

    IntPtr result = CSharp_QORT_DOT_NET_CVySelectionSet_Merge__SWIG_0(target, source, options);
    Check.True(result != IntPtr.Zero, "a result came back");
    // The stand-in reports the removal options it was given as the count found.
    Check.Equal(12u, CSharp_QORT_DOT_NET_CVySelectionSet_MergeResult_m_Found_get(result), "found");
    Check.Equal(0, Boundary.HostErrors.Count, "no host error");
    Check.Equal(0, Boundary.Arguments.Count, "no argument report");

    IntPtr none = CSharp_QORT_DOT_NET_CVySelectionSet_Merge__SWIG_0(target, source, IntPtr.Zero);
    Check.True(none == IntPtr.Zero, "null options: no result");
    Check.Equal("Attempt to dereference null CVySelectionSet::MergeOptions", Boundary.NullReport(), "report");

    CSharp_QORT_DOT_NET_delete_CVySelectionSet_MergeResult(result);
    CSharp_QORT_DOT_NET_delete_CVySelectionSet_MergeOptions(options);
    CSharp_QORT_DOT_NET_delete_CVySelectionSet(source);
    CSharp_QORT_DOT_NET_delete_CVySelectionSet(target);
  }
}

}
