// Items of the customised interface from C#: an accelerator the root makes
// takes its key sequence from a C#-made string and gives it back as text.
using System;
using System.Runtime.InteropServices;

namespace QortTests {

public static class UIItemsTests {
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyUI_CreateAccelerator__SWIG_1(IntPtr self, IntPtr key);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_CVyUIAccelerator_SetName(IntPtr self, IntPtr name);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyUIAccelerator_GetName(IntPtr self);
  [DllImport("QORTGlobals")] static extern void CSharp_CVyUIAccelerator_SetKeySequence(IntPtr self, IntPtr text);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_CVyUIAccelerator_GetKeySequence(IntPtr self);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_new_CVyString__SWIG_7([MarshalAs(UnmanagedType.LPWStr)] string text);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyString_AsString(IntPtr self);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_delete_CVyString(IntPtr self);
  [DllImport("qort_standin_qzkernel")] static extern IntPtr QortStandIn_UI();

  static string Read(IntPtr s) { return Boundary.TakeWide(CSharp_QORT_DOT_NET_CVyString_AsString(s)); }

  [Test]
  public static void AnAcceleratorsKeySequenceRoundTripsAsText() {
    IntPtr accelerator = CSharp_QORT_DOT_NET_CVyUI_CreateAccelerator__SWIG_1(QortStandIn_UI(), IntPtr.Zero);
    Check.True(accelerator != IntPtr.Zero, "accelerator");
    IntPtr name = CSharp_QORT_DOT_NET_new_CVyString__SWIG_7("Speichern unter");
    CSharp_QORT_DOT_NET_CVyUIAccelerator_SetName(accelerator, name);
    Check.Equal("Speichern unter", Read(CSharp_QORT_DOT_NET_CVyUIAccelerator_GetName(accelerator)), "name (lent)");

    foreach (string sequence in new[] { "Ctrl+Shift+S", "Ctrl+K, Ctrl+C", "" }) {
      IntPtr keys = CSharp_QORT_DOT_NET_new_CVyString__SWIG_7(sequence);
      CSharp_CVyUIAccelerator_SetKeySequence(accelerator, keys);
      CSharp_QORT_DOT_NET_delete_CVyString(keys);
      IntPtr back = CSharp_CVyUIAccelerator_GetKeySequence(accelerator);
      Check.True(back != IntPtr.Zero, "a new string");
      Check.Equal(sequence, Read(back), "key sequence");
      CSharp_QORT_DOT_NET_delete_CVyString(back);
    }
    CSharp_QORT_DOT_NET_delete_CVyString(name);
    Check.Equal(0, Boundary.Arguments.Count, "no reports");

    CSharp_CVyUIAccelerator_SetKeySequence(accelerator, IntPtr.Zero);
    Check.Equal("CVyString const & type is null", Boundary.NullReport(), "null text");
  }
}

}  // namespace QortTests
