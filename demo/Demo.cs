// A small managed program that uses the library as a .NET plugin would:
// it registers the callbacks, then runs each area's section in order.
using System;
using System.Collections.Generic;
using System.Linq;
using System.Reflection;
using System.Runtime.InteropServices;
using QortInterop;

namespace QortDemo {

[AttributeUsage(AttributeTargets.Method)]
public class DemoSectionAttribute : Attribute {
  public readonly int Order;
  public readonly string Title;
  public DemoSectionAttribute(int order, string title) { Order = order; Title = title; }
}

// The demo's callbacks print what the library reports.
public static class Callbacks {
  public static void Register() {
    Native.Register((m, p) => Say("argument exception", m, p), (m, p) => Say("argument-null exception", m, p),
                    (m, p) => Say("argument-out-of-range exception", m, p), t => Handles.Of(Native.Ansi(t)),
                    t => Handles.Of(t == IntPtr.Zero ? null : Marshal.PtrToStringUni(t)), OnHostError);
  }
  static void OnHostError(IntPtr context) {
    Console.WriteLine("    host error reported: code {0}, \"{1}\"", Native.QortStandIn_ErrorCode(context),
                      Native.QortStandIn_ErrorDescription(context));
    Native.QortStandIn_Release(context);  // the reference handed over is ours
  }
  static void Say(string kind, IntPtr m, IntPtr p) {
    string param = p == IntPtr.Zero ? "" : " [" + Native.Ansi(p) + "]";
    Console.WriteLine("    {0}: {1}{2}", kind, Native.Ansi(m) ?? "(no message)", param);
  }
  // The managed string a string-callback handle stands for.
  public static string Text(IntPtr handle) { return Handles.Text(handle); }
  // A wide-string result, read and freed as the marshaller does.
  public static string TakeWide(IntPtr buffer) { return Native.TakeWide(buffer); }
  public static void QortStandIn_FailNextCall(int code, string description) { Native.QortStandIn_FailNextCall(code, description); }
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
      try {
        s.Method.Invoke(null, null);
      } catch (TargetInvocationException e) when (e.InnerException is EntryPointNotFoundException) {
        Console.WriteLine("  (this area is not in this build)");
      }
    }
    return 0;
  }
}

}
