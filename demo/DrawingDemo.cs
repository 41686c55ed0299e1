// Drawing databases from managed code: the road of one request (EXTMAX),
// a host error on the same road, and a few system variables.
using System;
using System.Runtime.InteropServices;
using QortInterop;

namespace QortDemo {

public static class DrawingDemo {
  [StructLayout(LayoutKind.Sequential)]
  struct Point3d {
    public double X, Y, Z;
    public override string ToString() { return string.Format("({0}, {1}, {2})", X, Y, Z); }
  }

  const string Lib = "QORTGlobals";
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyDatabase_createObject();
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_CVyDatabase(IntPtr db);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyDatabase_getEXTMAX(IntPtr db);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyDatabase_setEXTMAX(IntPtr db, ref Point3d value);
  [DllImport(Lib, EntryPoint = "CSharp_QORT_DOT_NET_CVyDatabase_setEXTMAX")] static extern void SetEXTMAXNull(IntPtr db, IntPtr value);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyDatabase_setTEXTSIZE(IntPtr db, double value);
  [DllImport(Lib)] static extern double CSharp_QORT_DOT_NET_CVyDatabase_getTEXTSIZE(IntPtr db);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyDatabase_getLOGINNAME(IntPtr db);
  [DllImport(Lib)] static extern uint CSharp_QORT_DOT_NET_CVyDatabase_setUSERS1(IntPtr db, [MarshalAs(UnmanagedType.LPWStr)] string value);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyDatabase_getUSERS1(IntPtr db);

  static Point3d Read(IntPtr boxed) { return (Point3d)Marshal.PtrToStructure(boxed, typeof(Point3d)); }

  [DemoSection(30, "Drawing database: the road of one request")]
  public static void Run() {
    IntPtr db = CSharp_QORT_DOT_NET_CVyDatabase_createObject();
    Console.WriteLine("  A new drawing database from the host's factory (one reference, ours).");

    Point3d extmax = new Point3d { X = 420, Y = 297, Z = 0 };
    CSharp_QORT_DOT_NET_CVyDatabase_setEXTMAX(db, ref extmax);
    Console.WriteLine("  Set EXTMAX to {0}.", extmax);
    IntPtr boxed = CSharp_QORT_DOT_NET_CVyDatabase_getEXTMAX(db);
    Console.WriteLine("  getEXTMAX returned a new point at 0x{0:x}, which the caller owns: {1}", boxed.ToInt64(), Read(boxed));
    Console.WriteLine("  The host was asked: {0}", Native.LastHostCall());

    Console.WriteLine("  The same request while the host fails:");
    Native.QortStandIn_FailNextCall(9, "no memory for the extents");
    boxed = CSharp_QORT_DOT_NET_CVyDatabase_getEXTMAX(db);
    Console.WriteLine("    getEXTMAX returned {0}", boxed == IntPtr.Zero ? "null (the neutral value)" : "a point");

    Console.WriteLine("  Setting EXTMAX from a null point:");
    SetEXTMAXNull(db, IntPtr.Zero);

    CSharp_QORT_DOT_NET_CVyDatabase_setTEXTSIZE(db, 2.5);
    Console.WriteLine("  TEXTSIZE is now {0}", CSharp_QORT_DOT_NET_CVyDatabase_getTEXTSIZE(db));
    Console.WriteLine("  LOGINNAME is \"{0}\"", Native.TakeWide(CSharp_QORT_DOT_NET_CVyDatabase_getLOGINNAME(db)));
    uint accepted = CSharp_QORT_DOT_NET_CVyDatabase_setUSERS1(db, "Projekt Süd");
    Console.WriteLine("  USERS1 set (host answered {0}), reads back \"{1}\"", accepted,
                      Native.TakeWide(CSharp_QORT_DOT_NET_CVyDatabase_getUSERS1(db)));

    CSharp_QORT_DOT_NET_delete_CVyDatabase(db);
    Console.WriteLine("  The database's reference was given back; the host destroyed it.");
  }
}

}
