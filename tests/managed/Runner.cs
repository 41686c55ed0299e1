// The managed side of the boundary, as the generated assembly would be:
// registers every callback, records what the library reports, and runs the
// [Test] methods of every class in this assembly.
using System;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.InteropServices;

namespace QortTests {

[AttributeUsage(AttributeTargets.Method)]
public class TestAttribute : Attribute {}

public class Failure : Exception { public Failure(string m) : base(m) {} }

public static class Check {
  public static void Equal<T>(T expected, T actual, string what) {
    if (!EqualityComparer<T>.Default.Equals(expected, actual))
      throw new Failure(what + ": expected <" + expected + "> but was <" + actual + ">");
  }
  public static void True(bool condition, string what) {
    if (!condition) throw new Failure(what);
  }
}

public struct ArgumentReport {
  public int Kind;          // 0 argument, 1 argument-null, 2 argument-out-of-range
  public string Message;    // null when the library passed null
  public string Param;
}

// What the library reported through the registered callbacks.
public static class Boundary {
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

  public static readonly List<ArgumentReport> Arguments = new List<ArgumentReport>();
  public static readonly List<IntPtr> HostErrors = new List<IntPtr>();
  public static readonly List<string> Strings = new List<string>();
  public static readonly List<string> WideStrings = new List<string>();
  public static int SecondStringCallbackCalls;
  static readonly List<string> handles = new List<string>();

  // Kept alive for as long as the library may call them.
  static readonly GeneralCallback general = m => { };
  static readonly ArgumentCallback argument = (m, p) => Report(0, m, p);
  static readonly ArgumentCallback argumentNull = (m, p) => Report(1, m, p);
  static readonly ArgumentCallback argumentOutOfRange = (m, p) => Report(2, m, p);
  static readonly StringCallback onString = t => Handle(Strings, Marshal.PtrToStringAnsi(t));
  static readonly StringCallback onSecondString = t => { SecondStringCallbackCalls++; return Handle(Strings, Marshal.PtrToStringAnsi(t)); };
  static readonly StringCallback onWideString = t => Handle(WideStrings, Marshal.PtrToStringUni(t));
  static readonly HostErrorCallback onHostError = c => HostErrors.Add(c);

  static void Report(int kind, IntPtr m, IntPtr p) {
    Arguments.Add(new ArgumentReport { Kind = kind, Message = m == IntPtr.Zero ? null : Marshal.PtrToStringAnsi(m),
                                       Param = p == IntPtr.Zero ? null : Marshal.PtrToStringAnsi(p) });
  }
  // A string handle is an index into this table, as a managed string would be.
  static IntPtr Handle(List<string> into, string text) {
    if (text == null) return IntPtr.Zero;
    into.Add(text);
    handles.Add(text);
    return new IntPtr(handles.Count);
  }
  public static string Text(IntPtr handle) { return handle == IntPtr.Zero ? null : handles[handle.ToInt32() - 1]; }

  // A wide-string result: the CoTaskMemAlloc UTF-16 buffer, read and freed.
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
    SWIGRegisterWStringCallback_QORTGlobals(onWideString);
    CustomExceptionRegisterCallback(onHostError);
  }
  public static void UseSecondStringCallback() { SWIGRegisterStringCallback_QORTGlobals(onSecondString); }

  public static void Reset() {
    foreach (IntPtr c in HostErrors) QortStandIn_Release(c);
    HostErrors.Clear();
    Arguments.Clear();
    Strings.Clear();
    WideStrings.Clear();
    SecondStringCallbackCalls = 0;
    SWIGRegisterStringCallback_QORTGlobals(onString);
    QortStandIn_ClearCalls();
  }

  // The message of the one argument-null report, or a failure.
  public static string NullReport() {
    Check.Equal(1, Arguments.Count, "argument reports");
    Check.Equal(1, Arguments[0].Kind, "report kind");
    return Arguments[0].Message;
  }
}

public static class Program {
  public static int Main() {
    Boundary.Register();
    int passed = 0, failed = 0;
    foreach (Type t in Assembly.GetExecutingAssembly().GetTypes()) {
      foreach (MethodInfo m in t.GetMethods(BindingFlags.Public | BindingFlags.Static)) {
        if (m.GetCustomAttributes(typeof(TestAttribute), false).Length == 0) continue;
        Boundary.Reset();
        try {
          m.Invoke(null, null);
          passed++;
          Console.WriteLine("ok   " + t.Name + "." + m.Name);
        } catch (TargetInvocationException e) {
          failed++;
          Console.WriteLine("FAIL " + t.Name + "." + m.Name + ": " + e.InnerException.Message);
        }
      }
    }
    Boundary.Reset();
    Console.WriteLine(passed + " passed, " + failed + " failed");
    return failed == 0 ? 0 : 1;
  }
}

}
