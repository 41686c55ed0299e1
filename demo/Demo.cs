// A small managed program that uses the library as a .NET plugin would:
// it registers the callbacks, then runs each area's section in order.
using System;
using System.Collections.Generic;
using System.Linq;
using System.Reflection;
using System.Runtime.InteropServices;

namespace QortDemo {

[AttributeUsage(AttributeTargets.Method)]
public class DemoSectionAttribute : Attribute {
  public readonly int Order;
  public readonly string Title;
  public DemoSectionAttribute(int order, string title) { Order = order; Title = title; }
}

// The callbacks the managed side registers before any other call.
public static class Callbacks {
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

  // Reading a host error's context, which the real managed side does through
  // the SDK's own module; the stand-in offers the same facts directly.
  [DllImport("qort_standin_oda")] public static extern int QortStandIn_ErrorCode(IntPtr context);
  [DllImport("qort_standin_oda")] [return: MarshalAs(UnmanagedType.LPWStr)] public static extern string QortStandIn_ErrorDescription(IntPtr context);
  [DllImport("qort_standin_oda")] public static extern void QortStandIn_Release(IntPtr obj);
  [DllImport("qort_standin_oda")] public static extern void QortStandIn_FailNextCall(int code, [MarshalAs(UnmanagedType.LPWStr)] string description);

  static readonly List<string> handles = new List<string>();
  static readonly GeneralCallback general = m => { };
  static readonly ArgumentCallback argument = (m, p) => Say("argument exception", m, p);
  static readonly ArgumentCallback argumentNull = (m, p) => Say("argument-null exception", m, p);
  static readonly ArgumentCallback argumentOutOfRange = (m, p) => Say("argument-out-of-range exception", m, p);
  static readonly StringCallback onString = t => Handle(Marshal.PtrToStringAnsi(t));
  static readonly StringCallback onWide = t => Handle(Marshal.PtrToStringUni(t));
  static readonly HostErrorCallback onHostError = c => {
    Console.WriteLine("    host error reported: code {0}, \"{1}\"", QortStandIn_ErrorCode(c), QortStandIn_ErrorDescription(c));
    QortStandIn_Release(c);  // the reference handed over is ours
  };

  static void Say(string kind, IntPtr m, IntPtr p) {
    string message = m == IntPtr.Zero ? "(no message)" : Marshal.PtrToStringAnsi(m);
    string param = p == IntPtr.Zero ? "" : " [" + Marshal.PtrToStringAnsi(p) + "]";
    Console.WriteLine("    {0}: {1}{2}", kind, message, param);
  }
  static IntPtr Handle(string text) {
    if (text == null) return IntPtr.Zero;
    handles.Add(text);
    return new IntPtr(handles.Count);
  }
  // The managed string a string-callback handle stands for.
  public static string Text(IntPtr handle) { return handle == IntPtr.Zero ? null : handles[handle.ToInt32() - 1]; }
  // A wide-string result, read and freed as the marshaller does.
  public static string TakeWide(IntPtr buffer) {
    if (buffer == IntPtr.Zero) return null;
    string s = Marshal.PtrToStringUni(buffer);
    Marshal.FreeCoTaskMem(buffer);
    return s;
  }

  public static void Register() {
    SWIGRegisterExceptionCallbacks_QORTGlobals(general, general, general, general, general, general, general, general,
                                               general, general, general);
    SWIGRegisterExceptionArgumentCallbacks_QORTGlobals(argument, argumentNull, argumentOutOfRange);
    SWIGRegisterStringCallback_QORTGlobals(onString);
    SWIGRegisterWStringCallback_QORTGlobals(onWide);
    CustomExceptionRegisterCallback(onHostError);
  }
}

public static class FrameDemo {
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_throw_native_OdError__SWIG_2(IntPtr error);
  [DllImport("QORTGlobals")] static extern uint CSharp_QORT_DOT_NET_BorinVerifyFuncA(uint condition, string expr, int line, string file, string message);

  [DemoSection(0, "Callbacks and host errors")]
  public static void Run() {
    Console.WriteLine("  Verifying a true condition through the host's verify function:");
    Console.WriteLine("    result: {0}", CSharp_QORT_DOT_NET_BorinVerifyFuncA(1, "count > 0", 42, "Plugin.cs", "count"));
    Console.WriteLine("  The same call while the host fails with 'file not found':");
    Callbacks.QortStandIn_FailNextCall(26, "drawing.dwg was not found");
    Console.WriteLine("    result: {0} (the neutral value)", CSharp_QORT_DOT_NET_BorinVerifyFuncA(1, "count > 0", 42, "Plugin.cs", "count"));
    Console.WriteLine("  Passing null where the host takes a reference:");
    CSharp_QORT_DOT_NET_throw_native_OdError__SWIG_2(IntPtr.Zero);
  }
}

public static class Program {
  public static int Main() {
    Callbacks.Register();
    var sections = Assembly.GetExecutingAssembly().GetTypes()
        .SelectMany(t => t.GetMethods(BindingFlags.Public | BindingFlags.Static))
        .Select(m => new { Method = m, Info = (DemoSectionAttribute)m.GetCustomAttributes(typeof(DemoSectionAttribute), false).FirstOrDefault() })
        .Where(s => s.Info != null)
        .OrderBy(s => s.Info.Order);
    foreach (var s in sections) {
      Console.WriteLine();
      Console.WriteLine("== " + s.Info.Title + " ==");
      s.Method.Invoke(null, null);
    }
    return 0;
  }
}

}
