// What every managed caller of the library does first: register the
// callbacks. Shared by the demo and the managed tests. Also the stand-in
// host's control functions, which take the place of the SDK's own module
// for reading error contexts and of a host that fails on demand.
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;

namespace QortInterop {

public static class Native {
  [UnmanagedFunctionPointer(CallingConvention.Cdecl)] public delegate void GeneralCallback(IntPtr message);
  [UnmanagedFunctionPointer(CallingConvention.Cdecl)] public delegate void ArgumentCallback(IntPtr message, IntPtr param);
  [UnmanagedFunctionPointer(CallingConvention.Cdecl)] public delegate IntPtr StringCallback(IntPtr text);
  [UnmanagedFunctionPointer(CallingConvention.Cdecl)] public delegate void HostErrorCallback(IntPtr context);

  [DllImport("QORTGlobals")] static extern void SWIGRegisterExceptionCallbacks_QORTGlobals(
      GeneralCallback a, GeneralCallback b, GeneralCallback c, GeneralCallback d, GeneralCallback e, GeneralCallback f,
      GeneralCallback g, GeneralCallback h, GeneralCallback i, GeneralCallback j, GeneralCallback k);
  [DllImport("QORTGlobals")] static extern void SWIGRegisterExceptionArgumentCallbacks_QORTGlobals(
      ArgumentCallback argument, ArgumentCallback argumentNull, ArgumentCallback argumentOutOfRange);
  [DllImport("QORTGlobals")] static extern void SWIGRegisterStringCallback_QORTGlobals(StringCallback callback);
  [DllImport("QORTGlobals")] static extern void SWIGRegisterWStringCallback_QORTGlobals(StringCallback callback);
  [DllImport("QORTGlobals")] static extern void CustomExceptionRegisterCallback(HostErrorCallback callback);

  [DllImport("qort_standin_oda")] public static extern void QortStandIn_FailNextCall(int code, [MarshalAs(UnmanagedType.LPWStr)] string description);
  [DllImport("qort_standin_oda")] public static extern int QortStandIn_ErrorCode(IntPtr context);
  [DllImport("qort_standin_oda")] [return: MarshalAs(UnmanagedType.LPWStr)] public static extern string QortStandIn_ErrorDescription(IntPtr context);
  [DllImport("qort_standin_oda")] public static extern void QortStandIn_Release(IntPtr obj);
  [DllImport("qort_standin_oda")] public static extern int QortStandIn_NumRefs(IntPtr obj);
  [DllImport("qort_standin_oda")] public static extern void QortStandIn_ClearCalls();
  [DllImport("qort_standin_oda")] static extern IntPtr QortStandIn_LastCall();
  public static string LastHostCall() { return Marshal.PtrToStringAnsi(QortStandIn_LastCall()); }

  // The library keeps only the function pointers: the delegates must live on.
  static readonly List<Delegate> alive = new List<Delegate>();
  static readonly GeneralCallback general = m => { };

  public static void Register(ArgumentCallback argument, ArgumentCallback argumentNull, ArgumentCallback argumentOutOfRange,
                              StringCallback text, StringCallback wideText, HostErrorCallback hostError) {
    alive.AddRange(new Delegate[] { argument, argumentNull, argumentOutOfRange, text, wideText, hostError });
    SWIGRegisterExceptionCallbacks_QORTGlobals(general, general, general, general, general, general, general, general,
                                               general, general, general);
    SWIGRegisterExceptionArgumentCallbacks_QORTGlobals(argument, argumentNull, argumentOutOfRange);
    SWIGRegisterStringCallback_QORTGlobals(text);
    SWIGRegisterWStringCallback_QORTGlobals(wideText);
    CustomExceptionRegisterCallback(hostError);
  }
  public static void RegisterStringCallback(StringCallback text) {
    alive.Add(text);
    SWIGRegisterStringCallback_QORTGlobals(text);
  }

  public static string Ansi(IntPtr text) { return text == IntPtr.Zero ? null : Marshal.PtrToStringAnsi(text); }

  // A wide-string result: the CoTaskMemAlloc UTF-16 buffer, read and freed.
  public static string TakeWide(IntPtr buffer) {
    if (buffer == IntPtr.Zero) return null;
    string s = Marshal.PtrToStringUni(buffer);
    Marshal.FreeCoTaskMem(buffer);
    return s;
  }
}

// Managed string handles: the string callbacks return an index into this
// table, standing for the managed string a real caller would make.
public static class Handles {
  static readonly List<string> texts = new List<string>();
  public static IntPtr Of(string text) {
    if (text == null) return IntPtr.Zero;
    texts.Add(text);
    return new IntPtr(texts.Count);
  }
  public static string Text(IntPtr handle) { return handle == IntPtr.Zero ? null : texts[handle.ToInt32() - 1]; }
}

}
