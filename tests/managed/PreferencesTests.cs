// A preference section from C#: a text property through a C#-made host
// string, and a switch.
using System;
using System.Runtime.InteropServices;

namespace QortTests {

public static class PreferencesTests {
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyPreferences_Display(IntPtr self);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_CVyPreferencesDisplay_SetTextFont(IntPtr self, IntPtr font);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyPreferencesDisplay_GetTextFont(IntPtr self);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_CVyPreferencesDisplay_SetRibbonMinimizedMode(IntPtr self, uint value);
  [DllImport("QORTGlobals")] static extern uint CSharp_QORT_DOT_NET_CVyPreferencesDisplay_GetRibbonMinimizedMode(IntPtr self);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_new_CVyString__SWIG_7([MarshalAs(UnmanagedType.LPWStr)] string text);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyString_AsString(IntPtr self);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_delete_CVyString(IntPtr self);

  [DllImport("qort_standin_qzkernel")] static extern IntPtr QortStandIn_Preferences();

  [Test]
  public static void ADisplayPreferenceIsWrittenAndReadBack() {
    IntPtr display = CSharp_QORT_DOT_NET_CVyPreferences_Display(QortStandIn_Preferences());
    Check.True(display != IntPtr.Zero, "display section");

    IntPtr font = CSharp_QORT_DOT_NET_new_CVyString__SWIG_7("QZ Mono Süd");
    CSharp_QORT_DOT_NET_CVyPreferencesDisplay_SetTextFont(display, font);
    CSharp_QORT_DOT_NET_delete_CVyString(font);
    IntPtr read = CSharp_QORT_DOT_NET_CVyPreferencesDisplay_GetTextFont(display);
    Check.Equal("QZ Mono Süd", Boundary.TakeWide(CSharp_QORT_DOT_NET_CVyString_AsString(read)), "text font");
    CSharp_QORT_DOT_NET_delete_CVyString(read);

    CSharp_QORT_DOT_NET_CVyPreferencesDisplay_SetRibbonMinimizedMode(display, 2);
    Check.Equal(1u, CSharp_QORT_DOT_NET_CVyPreferencesDisplay_GetRibbonMinimizedMode(display), "a flag of 2 is true");
    CSharp_QORT_DOT_NET_CVyPreferencesDisplay_SetRibbonMinimizedMode(display, 0);
    Check.Equal(0u, CSharp_QORT_DOT_NET_CVyPreferencesDisplay_GetRibbonMinimizedMode(display), "false");

    CSharp_QORT_DOT_NET_CVyPreferencesDisplay_SetTextFont(display, IntPtr.Zero);
    Check.Equal(1, Boundary.Arguments.Count, "null reported");
    Check.Equal("CVyString const & type is null", Boundary.Arguments[0].Message, "message");
  }
}

}  // namespace QortTests
