// The application services' password dialog from C#: the text crosses as
// a ref string. Mono's own ref-string marshalling frees the managed
// string's buffer (and with [In, Out] drops the input), so the test
// marshals the slot as the .NET marshaller does: a CoTaskMem copy in, the
// library's CoTaskMem copy out, both freed here.
using System;
using System.Runtime.InteropServices;

namespace QortTests {

public static class ApplicationTests {
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_GetVySystemServices();
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_new_CVyString__SWIG_7([MarshalAs(UnmanagedType.LPWStr)] string text);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_delete_CVyString(IntPtr text);
  [DllImport("QORTGlobals")] static extern bool CSharp_QORT_DOT_NET_CVySystemServices_GetPassword(
      IntPtr self, IntPtr prompt, uint flag, ref IntPtr text);

  static bool GetPassword(IntPtr self, IntPtr prompt, bool flag, ref string text) {
    IntPtr original = text == null ? IntPtr.Zero : Marshal.StringToCoTaskMemUni(text);
    IntPtr slot = original;
    try {
      bool answered = CSharp_QORT_DOT_NET_CVySystemServices_GetPassword(self, prompt, flag ? 1u : 0u, ref slot);
      text = slot == IntPtr.Zero ? null : Marshal.PtrToStringUni(slot);
      return answered;
    } finally {
      if (slot != original && slot != IntPtr.Zero) Marshal.FreeCoTaskMem(slot);
      if (original != IntPtr.Zero) Marshal.FreeCoTaskMem(original);
    }
  }

  [DllImport("qort_standin_qzkernel")] static extern int QortStandIn_CallsContain(string text);

  const string Answer = "correct horse";  // the stand-in dialog's answer

  [Test]
  public static void PasswordComesBackThroughTheRefString() {
    IntPtr services = CSharp_QORT_DOT_NET_GetVySystemServices();
    IntPtr prompt = CSharp_QORT_DOT_NET_new_CVyString__SWIG_7("Enter password");
    try {
      string text = "previous";
      Check.True(GetPassword(services, prompt, true, ref text), "answered");
      Check.Equal(Answer, text, "the host's answer");
      Check.Equal("CVySystemServices::GetPassword(\"Enter password\",true)", Boundary.LastHostCall(), "prompt and flag recorded");
      Check.Equal(0, QortStandIn_CallsContain(Answer), "no record holds the answer");

      text = null;
      Check.True(GetPassword(services, prompt, false, ref text), "answered from null");
      Check.Equal(Answer, text, "the host's answer after a null text");

      text = "kept";
      Boundary.QortStandIn_FailNextCall(5, "cancelled");
      Check.True(!GetPassword(services, prompt, false, ref text), "host error");
      Check.Equal("kept", text, "a host error leaves the text");
      Check.Equal(1, Boundary.HostErrors.Count, "host errors");
    } finally {
      CSharp_QORT_DOT_NET_delete_CVyString(prompt);
    }
  }
}

}  // namespace QortTests
