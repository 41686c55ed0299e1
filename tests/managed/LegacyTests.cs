// The legacy interface from C#: a wide text member of a result-buffer
// record reads back as a managed string, an 8-bit one after the union held
// a number; a host error of an operation reaches the custom callback.
using System;
using System.Runtime.InteropServices;
using QortInterop;

namespace QortTests {

public static class LegacyTests {
  const string Lib = "QORTGlobals";
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_VYAPI();
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_new_xqb_resbufW();
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_xqb_resbufW(IntPtr record);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_xqb_resbufW_resval_get(IntPtr record);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_xqb_u_valW_rstring_set(IntPtr value, IntPtr text);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_xqb_u_valW_rstring_get(IntPtr value);
  [DllImport(Lib)] static extern int CSharp_QORT_DOT_NET_CVyAPI_xqb_regappW(IntPtr api, [MarshalAs(UnmanagedType.LPWStr)] string name);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_new_xqb_u_valA();
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_xqb_u_valA(IntPtr value);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_xqb_u_valA_rreal_set(IntPtr value, double real);
  [DllImport(Lib)] static extern double CSharp_QORT_DOT_NET_xqb_u_valA_rreal_get(IntPtr value);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_xqb_u_valA_rstring_set(IntPtr value, string text);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_xqb_u_valA_rstring_get(IntPtr value);

  [Test]
  public static void AWideTextMemberReadsAsAManagedString() {
    const string text = "Straße ✓";
    // The record keeps the pointer: the text lives in native memory of ours.
    IntPtr buffer = Marshal.StringToHGlobalUni(text);
    IntPtr record = CSharp_QORT_DOT_NET_new_xqb_resbufW();
    IntPtr value = CSharp_QORT_DOT_NET_xqb_resbufW_resval_get(record);
    Check.Equal((long)record + 16, (long)value, "the union inside the record");
    Check.Equal(null, Boundary.Text(CSharp_QORT_DOT_NET_xqb_u_valW_rstring_get(value)), "a new record holds no text");
    CSharp_QORT_DOT_NET_xqb_u_valW_rstring_set(value, buffer);
    Check.Equal(text, Boundary.Text(CSharp_QORT_DOT_NET_xqb_u_valW_rstring_get(value)), "the text");
    Check.Equal(text, Boundary.WideStrings[Boundary.WideStrings.Count - 1], "through the wide-string callback");
    CSharp_QORT_DOT_NET_delete_xqb_resbufW(record);
    Marshal.FreeHGlobal(buffer);
  }

  // A link switched from a number to a text, as property sets do: the
  // setter frees no number's bits.
  [Test]
  public static void ALinkSwitchedFromANumberToATextReadsTheText() {
    IntPtr value = CSharp_QORT_DOT_NET_new_xqb_u_valA();
    CSharp_QORT_DOT_NET_xqb_u_valA_rreal_set(value, 1.5);
    Check.Equal(1.5, CSharp_QORT_DOT_NET_xqb_u_valA_rreal_get(value), "the real");
    CSharp_QORT_DOT_NET_xqb_u_valA_rstring_set(value, "text");
    Check.Equal("text", Boundary.Text(CSharp_QORT_DOT_NET_xqb_u_valA_rstring_get(value)), "the text");
    CSharp_QORT_DOT_NET_xqb_u_valA_rstring_set(value, null);
    Check.Equal(null, Boundary.Text(CSharp_QORT_DOT_NET_xqb_u_valA_rstring_get(value)), "given back");
    CSharp_QORT_DOT_NET_delete_xqb_u_valA(value);
  }

  [Test]
  public static void AHostErrorOfAnOperationReachesTheCustomCallback() {
    IntPtr api = CSharp_QORT_DOT_NET_VYAPI();
    Check.Equal(5100, CSharp_QORT_DOT_NET_CVyAPI_xqb_regappW(api, "QORT"), "the host's status");
    Boundary.QortStandIn_FailNextCall(5, "no such application");
    Check.Equal(0, CSharp_QORT_DOT_NET_CVyAPI_xqb_regappW(api, "QORT"), "neutral status");
    Check.Equal(1, Boundary.HostErrors.Count, "host errors");
    Check.Equal(5, Boundary.QortStandIn_ErrorCode(Boundary.HostErrors[0]), "error code");
    Check.Equal("no such application", Boundary.QortStandIn_ErrorDescription(Boundary.HostErrors[0]), "description");
  }
}

}
