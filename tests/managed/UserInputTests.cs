// User input from C#: a command that the host runs prompts for a point at
// the command line, reads a prompt text back as a managed string and
// formats a real through the database's units formatter.
using System;
using System.Runtime.InteropServices;

namespace QortTests {

public static class UserInputTests {
  const string Lib = "QORTGlobals";
  const string Host = "qort_standin_qzkernel";

  delegate int ExecuteHandler(IntPtr context);

  [DllImport(Lib)] static extern IntPtr CSharp_new_CVyCommand();
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_CVyCommand(IntPtr self);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyCommand_director_connect(IntPtr self,
      IntPtr queryX, IntPtr isA, IntPtr copyFrom, IntPtr globalName, IntPtr localName, IntPtr module,
      IntPtr undefine, IntPtr flags, IntPtr execute, IntPtr help, IntPtr getHelpId, IntPtr displayName);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_GetVyUserIO(IntPtr commandContext);
  [DllImport(Lib)] static extern int CSharp_QORT_DOT_NET_CVyUserIO_GetPoint__SWIG_5(IntPtr self, IntPtr prompt,
      ref Point3d point, IntPtr basePoint, IntPtr keyword);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyUserIO_GetPromptDist(IntPtr self, IntPtr prompt, double value);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_new_CVyString__SWIG_7([MarshalAs(UnmanagedType.LPWStr)] string text);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyString_AsString(IntPtr self);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_CVyString(IntPtr self);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyDatabase_createObject();
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_CVyDatabase(IntPtr db);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyDatabase_GetUnitsFormatter(IntPtr db);
  [DllImport(Lib)] static extern int CSharp_QORT_DOT_NET_CVyUnitsFormatter_RealToString__SWIG_1(IntPtr self,
      IntPtr result, double value, int units, int precision);

  [DllImport(Host)] static extern int QortStandIn_CommandExecute(IntPtr command, IntPtr context, out int raised);
  [DllImport(Host)] static extern void QortStandIn_SetPointInput(double x, double y, double z);
  [DllImport(Host)] static extern void QortStandIn_ResetUserIO();

  static string Text(IntPtr s) { return Boundary.TakeWide(CSharp_QORT_DOT_NET_CVyString_AsString(s)); }

  [Test]
  public static void ACommandPromptsForAPointAndFormatsAReal() {
    QortStandIn_ResetUserIO();
    QortStandIn_SetPointInput(12.5, -4, 0);
    IntPtr prompt = CSharp_QORT_DOT_NET_new_CVyString__SWIG_7("Centre of the hall");
    Point3d picked = new Point3d();
    int status = 0;
    string promptText = null, formatted = null;
    // Runs inside the host's call: it only records, the checks come after.
    ExecuteHandler execute = context => {
      IntPtr io = CSharp_QORT_DOT_NET_GetVyUserIO(context);
      status = CSharp_QORT_DOT_NET_CVyUserIO_GetPoint__SWIG_5(io, prompt, ref picked, IntPtr.Zero, IntPtr.Zero);
      IntPtr text = CSharp_QORT_DOT_NET_CVyUserIO_GetPromptDist(io, prompt, 2.5);
      promptText = Text(text);
      CSharp_QORT_DOT_NET_delete_CVyString(text);

      IntPtr db = CSharp_QORT_DOT_NET_CVyDatabase_createObject();
      IntPtr formatter = CSharp_QORT_DOT_NET_CVyDatabase_GetUnitsFormatter(db);
      IntPtr result = CSharp_QORT_DOT_NET_new_CVyString__SWIG_7(null);
      CSharp_QORT_DOT_NET_CVyUnitsFormatter_RealToString__SWIG_1(formatter, result, 3.14159, 2, 2);
      formatted = Text(result);
      CSharp_QORT_DOT_NET_delete_CVyString(result);
      CSharp_QORT_DOT_NET_delete_CVyDatabase(db);
      return 1;
    };
    IntPtr cmd = CSharp_new_CVyCommand();
    IntPtr z = IntPtr.Zero;
    CSharp_QORT_DOT_NET_CVyCommand_director_connect(cmd, z, z, z, z, z, z, z, z,
        Marshal.GetFunctionPointerForDelegate(execute), z, z, z);
    int raised;
    Check.Equal(1, QortStandIn_CommandExecute(cmd, new IntPtr(0xC7), out raised), "Execute's result");
    Check.Equal(0, raised, "nothing raised");
    Check.Equal(5100, status, "the host's status");
    Check.Equal(new Point3d(12.5, -4, 0).ToString(), picked.ToString(), "the point lands in C#'s struct");
    Check.Equal("Centre of the hall <2.5>: ", promptText, "prompt text");
    Check.Equal("3.14", formatted, "the formatter's text");
    Check.Equal(0, Boundary.Arguments.Count, "no argument report");
    Check.Equal(0, Boundary.HostErrors.Count, "no host error");

    // a null prompt is reported and the host not asked
    Check.Equal(0, CSharp_QORT_DOT_NET_CVyUserIO_GetPoint__SWIG_5(CSharp_QORT_DOT_NET_GetVyUserIO(z), z, ref picked, z, z),
                "neutral status");
    Check.Equal("CVyString const & type is null", Boundary.NullReport(), "null prompt");

    CSharp_QORT_DOT_NET_delete_CVyCommand(cmd);
    CSharp_QORT_DOT_NET_delete_CVyString(prompt);
    GC.KeepAlive(execute);
    QortStandIn_ResetUserIO();
  }
}

}
