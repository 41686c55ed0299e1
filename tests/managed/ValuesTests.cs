// The host string, a vector and the class pointer array, called from C#.
using System;
using System.Runtime.InteropServices;

namespace QortTests {

public static class ValuesTests {
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_new_CVyString__SWIG_7([MarshalAs(UnmanagedType.LPWStr)] string text);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyString_AsString(IntPtr self);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyString_utf8_str(IntPtr self);
  [DllImport("QORTGlobals")] static extern int CSharp_QORT_DOT_NET_CVyString_getLength(IntPtr self);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyString_arg__SWIG_11(IntPtr self, int value);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyString_formatA(IntPtr self, string format);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_delete_CVyString(IntPtr self);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_new_CVyStringArray__SWIG_0();
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_CVyStringArray_Add(IntPtr self, IntPtr value);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyStringArray_getitem(IntPtr self, int index);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyStringArray_GetRange(IntPtr self, int index, int count);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_delete_CVyStringArray(IntPtr self);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_new_ClassPtrArray__SWIG_0();
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_ClassPtrArray_getitem(IntPtr self, int index);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_delete_ClassPtrArray(IntPtr self);

  const string Text = "Grüße \u20ac \U0001F600";

  [Test]
  public static void AHostStringReadsBackAsTheManagedString() {
    IntPtr s = CSharp_QORT_DOT_NET_new_CVyString__SWIG_7(Text);
    Check.Equal(Text, Boundary.TakeWide(CSharp_QORT_DOT_NET_CVyString_AsString(s)), "wide result");
    Check.Equal(Text.Length, CSharp_QORT_DOT_NET_CVyString_getLength(s), "UTF-16 length");
    Check.Equal(Text, Boundary.Text(CSharp_QORT_DOT_NET_CVyString_utf8_str(s)), "UTF-8 text through the string callback");
    CSharp_QORT_DOT_NET_delete_CVyString(s);
  }

  [Test]
  public static void PlaceMarkersAndFormatsTakeManagedTextAsText() {
    IntPtr s = CSharp_QORT_DOT_NET_new_CVyString__SWIG_7("%1 of 3");
    IntPtr r = CSharp_QORT_DOT_NET_CVyString_arg__SWIG_11(s, -2);
    Check.Equal("-2 of 3", Boundary.TakeWide(CSharp_QORT_DOT_NET_CVyString_AsString(r)), "arg");
    CSharp_QORT_DOT_NET_CVyString_formatA(s, "50% %s %n");
    Check.Equal("50% %s %n", Boundary.TakeWide(CSharp_QORT_DOT_NET_CVyString_AsString(s)), "formatA");
    CSharp_QORT_DOT_NET_delete_CVyString(r);
    CSharp_QORT_DOT_NET_delete_CVyString(s);
  }

  [Test]
  public static void AnIndexOutOfRangeIsAnArgumentOutOfRangeReport() {
    IntPtr v = CSharp_QORT_DOT_NET_new_CVyStringArray__SWIG_0();
    IntPtr s = CSharp_QORT_DOT_NET_new_CVyString__SWIG_7("one");
    CSharp_QORT_DOT_NET_CVyStringArray_Add(v, s);
    Check.Equal(IntPtr.Zero, CSharp_QORT_DOT_NET_CVyStringArray_getitem(v, 1), "neutral result");
    Check.Equal(1, Boundary.Arguments.Count, "reports");
    Check.Equal(2, Boundary.Arguments[0].Kind, "argument-out-of-range");
    Check.Equal(null, Boundary.Arguments[0].Message, "message");
    Check.Equal("index", Boundary.Arguments[0].Param, "parameter name");

    Boundary.Arguments.Clear();
    Check.Equal(IntPtr.Zero, CSharp_QORT_DOT_NET_CVyStringArray_GetRange(v, 1, int.MaxValue), "no range");
    Check.Equal(0, Boundary.Arguments[0].Kind, "argument");
    Check.Equal("invalid range", Boundary.Arguments[0].Message, "message");
    Check.Equal("", Boundary.Arguments[0].Param, "parameter name");
    CSharp_QORT_DOT_NET_delete_CVyString(s);
    CSharp_QORT_DOT_NET_delete_CVyStringArray(v);
  }

  [Test]
  public static void TheClassPointerArrayReportsBadIndicesAsHostErrors() {
    IntPtr a = CSharp_new_ClassPtrArray__SWIG_0();
    Check.Equal(IntPtr.Zero, CSharp_QORT_DOT_NET_ClassPtrArray_getitem(a, 0), "neutral result");
    Check.Equal(0, Boundary.Arguments.Count, "no argument report");
    Check.Equal(1, Boundary.HostErrors.Count, "host errors");
    Check.Equal(23, Boundary.QortStandIn_ErrorCode(Boundary.HostErrors[0]), "invalid index");
    CSharp_QORT_DOT_NET_delete_ClassPtrArray(a);
  }
}

}
