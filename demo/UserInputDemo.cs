// User input from managed code: prompt for a point at the command line and
// show it as the drawing's units formatter writes it.
using System;
using System.Runtime.InteropServices;
using QortInterop;

namespace QortDemo {

public static class UserInputDemo {
  [StructLayout(LayoutKind.Sequential)]
  struct Point3d {
    public double X, Y, Z;
  }

  const string Lib = "QORTGlobals";
  const string Host = "qort_standin_qzkernel";
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_GetVyUserIO(IntPtr commandContext);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyUserIO_Write(IntPtr self, IntPtr text);
  [DllImport(Lib)] static extern int CSharp_QORT_DOT_NET_CVyUserIO_GetPoint__SWIG_5(IntPtr self, IntPtr prompt,
      ref Point3d point, IntPtr basePoint, IntPtr keyword);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyUserIO_GetUnitsFormatter(IntPtr self);
  [DllImport(Lib)] static extern int CSharp_QORT_DOT_NET_CVyUnitsFormatter_PointToString__SWIG_1(IntPtr self,
      IntPtr result, ref Point3d point, uint ucs, int units, int precision);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_new_CVyString__SWIG_7([MarshalAs(UnmanagedType.LPWStr)] string text);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyString_AsString(IntPtr self);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_CVyString(IntPtr self);
  [DllImport(Host)] static extern void QortStandIn_SetCommandLineEcho(int on);

  [DemoSection(40, "User input at the command line and the units formatter")]
  public static void Run() {
    IntPtr io = CSharp_QORT_DOT_NET_GetVyUserIO(IntPtr.Zero);
    Console.WriteLine("  The user input of the current document at 0x{0:x}; its command line:", io.ToInt64());
    QortStandIn_SetCommandLineEcho(1);
    IntPtr message = CSharp_QORT_DOT_NET_new_CVyString__SWIG_7("Placing the plinth.");
    CSharp_QORT_DOT_NET_CVyUserIO_Write(io, message);
    IntPtr prompt = CSharp_QORT_DOT_NET_new_CVyString__SWIG_7("Specify the centre point:");
    Point3d centre = new Point3d();
    int status = CSharp_QORT_DOT_NET_CVyUserIO_GetPoint__SWIG_5(io, prompt, ref centre, IntPtr.Zero, IntPtr.Zero);
    QortStandIn_SetCommandLineEcho(0);
    Console.WriteLine("  GetPoint returned the host's status {0}.", status);

    IntPtr formatter = CSharp_QORT_DOT_NET_CVyUserIO_GetUnitsFormatter(io);
    IntPtr text = CSharp_QORT_DOT_NET_new_CVyString__SWIG_7(null);
    CSharp_QORT_DOT_NET_CVyUnitsFormatter_PointToString__SWIG_1(formatter, text, ref centre, 0, 2, 2);
    Console.WriteLine("  The point through the units formatter: {0}",
                      Native.TakeWide(CSharp_QORT_DOT_NET_CVyString_AsString(text)));

    Console.WriteLine("  Prompting with a null prompt text:");
    CSharp_QORT_DOT_NET_CVyUserIO_GetPoint__SWIG_5(io, IntPtr.Zero, ref centre, IntPtr.Zero, IntPtr.Zero);

    CSharp_QORT_DOT_NET_delete_CVyString(text);
    CSharp_QORT_DOT_NET_delete_CVyString(prompt);
    CSharp_QORT_DOT_NET_delete_CVyString(message);
  }
}

}
