// Registration, both string callbacks and a host error, from C#.
using System;
using System.Runtime.InteropServices;
using QortInterop;

namespace QortTests {

public static class FrameTests {
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_throw_native_OdError__SWIG_2(IntPtr error);
  [DllImport("QORTGlobals")] static extern uint CSharp_QORT_DOT_NET_BorinVerifyFuncA(uint condition, string expr, int line, string file, string message);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_BorinLogToAssertLog__SWIG_0(string file, string message, int line);

  // The conversion probe module: the same frame, with entry points for the
  // forms no exported entry point uses yet (a wide-text member result).
  [DllImport("QORTFormsProbe", EntryPoint = "SWIGRegisterStringCallback_QORTGlobals")] static extern void ProbeRegisterString(Native.StringCallback callback);
  [DllImport("QORTFormsProbe", EntryPoint = "SWIGRegisterWStringCallback_QORTGlobals")] static extern void ProbeRegisterWString(Native.StringCallback callback);
  [DllImport("QORTFormsProbe", EntryPoint = "CSharp_QORT_DOT_NET_probe_echoStd")] static extern IntPtr ProbeEcho(string text);
  [DllImport("QORTFormsProbe", EntryPoint = "CSharp_QORT_DOT_NET_probe_wideMember")] static extern IntPtr ProbeWideMember(int which);

  static readonly Native.StringCallback probeString = t => Handles.Of("8:" + Native.Ansi(t));
  static readonly Native.StringCallback probeWide = t => Handles.Of("16:" + Marshal.PtrToStringUni(t));

  [Test]
  public static void BothStringCallbacksMakeTheManagedStrings() {
    ProbeRegisterString(probeString);
    ProbeRegisterWString(probeWide);
    Check.Equal("8:grün/grün", Handles.Text(ProbeEcho("grün")), "8-bit string result");
    Check.Equal("16:Grüße", Handles.Text(ProbeWideMember(1)), "wide-text member result");
  }

  [Test]
  public static void NullArgumentIsReportedWithItsText() {
    CSharp_QORT_DOT_NET_throw_native_OdError__SWIG_2(IntPtr.Zero);
    Check.Equal("OdError const & type is null", Boundary.NullReport(), "message");
    Check.Equal(null, Boundary.Arguments[0].Param, "parameter name");
  }

  [Test]
  public static void HostErrorReachesTheCustomCallback() {
    Boundary.QortStandIn_FailNextCall(27, "no such file");
    uint result = CSharp_QORT_DOT_NET_BorinVerifyFuncA(1, "e", 3, "f.cs", "m");
    Check.Equal(0u, result, "neutral result");
    Check.Equal(1, Boundary.HostErrors.Count, "host errors");
    Check.Equal(27, Boundary.QortStandIn_ErrorCode(Boundary.HostErrors[0]), "error code");
    Check.Equal("no such file", Boundary.QortStandIn_ErrorDescription(Boundary.HostErrors[0]), "description");
    Check.Equal(1, Boundary.QortStandIn_NumRefs(Boundary.HostErrors[0]), "the context's reference is ours");
  }

  [Test]
  public static void TextsReachTheHostAsPassed() {
    CSharp_QORT_DOT_NET_BorinLogToAssertLog__SWIG_0("plugin.cs", "grüße", 12);
    Check.Equal("BorinLogToAssertLog(\"plugin.cs\",\"grüße\",12)", Boundary.LastHostCall(), "host call");
    Check.Equal(1u, CSharp_QORT_DOT_NET_BorinVerifyFuncA(5, null, 1, null, null), "verify result");
  }
}

}
