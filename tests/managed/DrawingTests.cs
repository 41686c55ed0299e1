// The road of one request from C#: read EXTMAX of a drawing database and
// receive the boxed point; a host error reaches the custom callback.
using System;
using System.Runtime.InteropServices;
using QortInterop;

namespace QortTests {

[StructLayout(LayoutKind.Sequential)]
public struct Point3d {
  public double X, Y, Z;
  public Point3d(double x, double y, double z) { X = x; Y = y; Z = z; }
  public override string ToString() { return "(" + X + "," + Y + "," + Z + ")"; }
}

public static class DrawingTests {
  const string Lib = "QORTGlobals";
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyDatabase_createObject();
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_CVyDatabase(IntPtr db);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyDatabase_getEXTMAX(IntPtr db);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyDatabase_setEXTMAX(IntPtr db, ref Point3d value);
  [DllImport(Lib, EntryPoint = "CSharp_QORT_DOT_NET_CVyDatabase_setEXTMAX")] static extern void setEXTMAXNull(IntPtr db, IntPtr value);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyDatabase_getDWGPREFIX(IntPtr db);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyDatabase_setDWGPREFIX(IntPtr db, [MarshalAs(UnmanagedType.LPWStr)] string value);
  [DllImport(Lib)] static extern uint CSharp_QORT_DOT_NET_CVyDatabase_setUSERS2(IntPtr db, [MarshalAs(UnmanagedType.LPWStr)] string value);
  [DllImport(Lib)] static extern uint CSharp_QORT_DOT_NET_CVyDatabase_getGRIDMODE(IntPtr db);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyDatabase_setGRIDMODE(IntPtr db, uint value);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyDatabase_getRealClassName(IntPtr db);

  // A database of our own: one reference, given back at the end.
  static IntPtr NewDatabase() {
    IntPtr db = CSharp_QORT_DOT_NET_CVyDatabase_createObject();
    Check.True(db != IntPtr.Zero, "database created");
    Check.Equal(1, Boundary.QortStandIn_NumRefs(db), "the proxy's reference");
    return db;
  }

  [Test]
  public static void ReadingExtmaxGivesABoxedPointTheCallerOwns() {
    IntPtr db = NewDatabase();
    Point3d extmax = new Point3d(120.5, 80, -3);
    CSharp_QORT_DOT_NET_CVyDatabase_setEXTMAX(db, ref extmax);
    IntPtr boxed = CSharp_QORT_DOT_NET_CVyDatabase_getEXTMAX(db);
    Check.Equal("getEXTMAX()", Boundary.LastHostCall(), "host call");
    Check.True(boxed != IntPtr.Zero, "a point came back");
    Check.Equal(extmax.ToString(), ((Point3d)Marshal.PtrToStructure(boxed, typeof(Point3d))).ToString(), "EXTMAX");
    // our copy: writing it leaves the host's value alone
    Marshal.WriteInt64(boxed, 0);
    IntPtr again = CSharp_QORT_DOT_NET_CVyDatabase_getEXTMAX(db);
    Check.True(again != boxed, "each read boxes a new point");
    Check.Equal(extmax.ToString(), ((Point3d)Marshal.PtrToStructure(again, typeof(Point3d))).ToString(), "EXTMAX again");
    Check.Equal(0, Boundary.HostErrors.Count, "no host error");
    CSharp_QORT_DOT_NET_delete_CVyDatabase(db);
  }

  [Test]
  public static void AHostErrorReachesTheCustomCallbackAndNullComesBack() {
    IntPtr db = NewDatabase();
    Boundary.QortStandIn_FailNextCall(9, "out of memory while reading EXTMAX");
    IntPtr boxed = CSharp_QORT_DOT_NET_CVyDatabase_getEXTMAX(db);
    Check.Equal(IntPtr.Zero, boxed, "neutral result");
    Check.Equal(1, Boundary.HostErrors.Count, "host errors");
    Check.Equal(9, Boundary.QortStandIn_ErrorCode(Boundary.HostErrors[0]), "error code");
    Check.Equal("out of memory while reading EXTMAX", Boundary.QortStandIn_ErrorDescription(Boundary.HostErrors[0]), "description");
    Check.Equal(1, Boundary.QortStandIn_NumRefs(Boundary.HostErrors[0]), "the context's reference is ours");
    Check.Equal(0, Boundary.Arguments.Count, "no argument report");
    Check.Equal(1, Boundary.QortStandIn_NumRefs(db), "the database is untouched");
    CSharp_QORT_DOT_NET_delete_CVyDatabase(db);
  }

  [Test]
  public static void ANullPointIsReportedAndTheHostNotCalled() {
    IntPtr db = NewDatabase();
    Native.QortStandIn_ClearCalls();
    setEXTMAXNull(db, IntPtr.Zero);
    Check.Equal("Attempt to dereference null OdGePoint3d", Boundary.NullReport(), "message");
    Check.Equal(null, Boundary.Arguments[0].Param, "parameter name");
    Check.Equal("", Boundary.LastHostCall(), "no host call");
    CSharp_QORT_DOT_NET_delete_CVyDatabase(db);
  }

  [Test]
  public static void TextsAndBooleansCrossBothWays() {
    IntPtr db = NewDatabase();
    Check.Equal("", Boundary.TakeWide(CSharp_QORT_DOT_NET_CVyDatabase_getDWGPREFIX(db)), "empty prefix");
    CSharp_QORT_DOT_NET_CVyDatabase_setDWGPREFIX(db, "C:/Zeichnungen/Büro/");
    Check.Equal("C:/Zeichnungen/Büro/", Boundary.TakeWide(CSharp_QORT_DOT_NET_CVyDatabase_getDWGPREFIX(db)), "prefix");
    Check.Equal(1u, CSharp_QORT_DOT_NET_CVyDatabase_setUSERS2(db, null), "host's bool");
    Check.Equal("setUSERS2(\"\")", Boundary.LastHostCall(), "null text is empty");
    CSharp_QORT_DOT_NET_CVyDatabase_setGRIDMODE(db, 7);
    Check.Equal(1u, CSharp_QORT_DOT_NET_CVyDatabase_getGRIDMODE(db), "true reads as 1");
    Check.True(Boundary.Text(CSharp_QORT_DOT_NET_CVyDatabase_getRealClassName(db)).Contains("CVyDatabase"), "class name");
    CSharp_QORT_DOT_NET_delete_CVyDatabase(db);
  }
}

}
