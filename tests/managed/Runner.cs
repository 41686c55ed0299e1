// The managed side of the boundary, as the generated assembly would be:
// registers every callback, records what the library reports, and runs the
// [Test] methods of every class in this assembly.
using System;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.InteropServices;
using QortInterop;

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
  public static void QortStandIn_FailNextCall(int code, string description) { Native.QortStandIn_FailNextCall(code, description); }
  public static int QortStandIn_ErrorCode(IntPtr context) { return Native.QortStandIn_ErrorCode(context); }
  public static string QortStandIn_ErrorDescription(IntPtr context) { return Native.QortStandIn_ErrorDescription(context); }
  public static int QortStandIn_NumRefs(IntPtr obj) { return Native.QortStandIn_NumRefs(obj); }
  public static void QortStandIn_Release(IntPtr obj) { Native.QortStandIn_Release(obj); }
  public static string LastHostCall() { return Native.LastHostCall(); }

  public static readonly List<ArgumentReport> Arguments = new List<ArgumentReport>();
  public static readonly List<IntPtr> HostErrors = new List<IntPtr>();
  public static readonly List<string> Strings = new List<string>();
  public static readonly List<string> WideStrings = new List<string>();
  public static int SecondStringCallbackCalls;

  static readonly Native.StringCallback onString = t => Record(Strings, Native.Ansi(t));
  static readonly Native.StringCallback onSecondString = t => { SecondStringCallbackCalls++; return Record(Strings, Native.Ansi(t)); };

  static void Report(int kind, IntPtr m, IntPtr p) {
    Arguments.Add(new ArgumentReport { Kind = kind, Message = Native.Ansi(m), Param = Native.Ansi(p) });
  }
  static IntPtr Record(List<string> into, string text) {
    if (text != null) into.Add(text);
    return Handles.Of(text);
  }
  public static string Text(IntPtr handle) { return Handles.Text(handle); }
  public static string TakeWide(IntPtr buffer) { return Native.TakeWide(buffer); }

  public static void Register() {
    Native.Register((m, p) => Report(0, m, p), (m, p) => Report(1, m, p), (m, p) => Report(2, m, p), onString,
                    t => Record(WideStrings, t == IntPtr.Zero ? null : Marshal.PtrToStringUni(t)),
                    c => HostErrors.Add(c));
  }
  public static void UseSecondStringCallback() { Native.RegisterStringCallback(onSecondString); }

  public static void Reset() {
    foreach (IntPtr c in HostErrors) Native.QortStandIn_Release(c);
    HostErrors.Clear();
    Arguments.Clear();
    Strings.Clear();
    WideStrings.Clear();
    SecondStringCallbackCalls = 0;
    Native.RegisterStringCallback(onString);
    Native.QortStandIn_ClearCalls();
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
    // A build of fewer areas lacks the others' entry points: their tests are
    // skipped there, never in the full build.
    bool partial = Environment.GetEnvironmentVariable("QORT_PARTIAL_BUILD") == "1";
    int passed = 0, failed = 0, skipped = 0;
    foreach (Type t in Assembly.GetExecutingAssembly().GetTypes()) {
      foreach (MethodInfo m in t.GetMethods(BindingFlags.Public | BindingFlags.Static)) {
        if (m.GetCustomAttributes(typeof(TestAttribute), false).Length == 0) continue;
        Boundary.Reset();
        try {
          m.Invoke(null, null);
          passed++;
          Console.WriteLine("ok   " + t.Name + "." + m.Name);
        } catch (TargetInvocationException e) {
          if (partial && e.InnerException is EntryPointNotFoundException) {
            skipped++;
            Console.WriteLine("skip " + t.Name + "." + m.Name + ": " + e.InnerException.Message);
            continue;
          }
          failed++;
          Console.WriteLine("FAIL " + t.Name + "." + m.Name + ": " + e.InnerException.Message);
        }
      }
    }
    Boundary.Reset();
    Console.WriteLine(passed + " passed, " + failed + " failed" + (skipped > 0 ? ", " + skipped + " skipped" : ""));
    // A run that found nothing to pass has shown nothing.
    if (passed == 0) Console.WriteLine("FAIL no test ran");
    return failed == 0 && passed > 0 ? 0 : 1;
  }
}

}
