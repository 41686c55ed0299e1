// Shared values from managed code: a host string and its conversions, a
// string vector and its range reports, a keyword list and a class pointer
// array that shares its buffer.
using System;
using System.Runtime.InteropServices;
using QortInterop;

namespace QortDemo {

public static class ValuesDemo {
  const string Lib = "QORTGlobals";
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_new_CVyString__SWIG_7([MarshalAs(UnmanagedType.LPWStr)] string text);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyString_from_ansi_str__SWIG_0(byte[] text);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_CVyString(IntPtr s);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyString_AsString(IntPtr s);
  [DllImport(Lib)] static extern int CSharp_QORT_DOT_NET_CVyString_getLength(IntPtr s);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyString_makeUpper(IntPtr s);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyString_arg__SWIG_11(IntPtr s, int value);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyString_arg__SWIG_46(IntPtr s, IntPtr a, IntPtr b);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyString_formatA(IntPtr s, string text);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyString_SplitA(IntPtr s, byte separator);
  [DllImport(Lib)] static extern uint CSharp_QORT_DOT_NET_CVyStringArray_size(IntPtr v);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyStringArray_getitem(IntPtr v, int index);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyStringArray_GetRange(IntPtr v, int index, int count);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyStringArray_RemoveRange(IntPtr v, int index, int count);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_CVyStringArray(IntPtr v);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_new_CVyKeywordArray();
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyKeywordArray_push_back(IntPtr list, IntPtr global, IntPtr local);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyKeywordArray_sortit__SWIG_1(IntPtr list);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyKeywordArray_local__SWIG_0(IntPtr list, uint index);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_CVyKeywordArray(IntPtr list);
  [DllImport(Lib)] static extern IntPtr CSharp_new_ClassPtrArray__SWIG_2(uint physicalLength);
  [DllImport(Lib)] static extern IntPtr CSharp_new_ClassPtrArray__SWIG_1(IntPtr other);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_ClassPtrArray_Add(IntPtr a, IntPtr cls);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_ClassPtrArray_setitem(IntPtr a, int index, IntPtr cls);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_ClassPtrArray_getitem(IntPtr a, int index);
  [DllImport(Lib)] static extern uint CSharp_QORT_DOT_NET_ClassPtrArray_capacity(IntPtr a);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_ClassPtrArray(IntPtr a);

  static string Read(IntPtr s) { return Native.TakeWide(CSharp_QORT_DOT_NET_CVyString_AsString(s)); }
  static IntPtr Str(string text) { return CSharp_QORT_DOT_NET_new_CVyString__SWIG_7(text); }

  [DemoSection(10, "Shared values: host strings, vectors, keywords, class arrays")]
  public static void Run() {
    IntPtr s = Str("Grüße aus Köln 😀");
    Console.WriteLine("  A host string made from \"{0}\": {1} UTF-16 units, reads back as \"{2}\".",
                      "Grüße aus Köln 😀", CSharp_QORT_DOT_NET_CVyString_getLength(s), Read(s));
    CSharp_QORT_DOT_NET_CVyString_makeUpper(s);
    Console.WriteLine("  Upper-cased in place by the host: \"{0}\"", Read(s));
    IntPtr euro = CSharp_QORT_DOT_NET_CVyString_from_ansi_str__SWIG_0(new byte[] { 0x80, 0x20, 0x35, 0 });
    Console.WriteLine("  From the 8-bit bytes 80 20 35 in Windows-1252: \"{0}\"", Read(euro));

    IntPtr pattern = Str("%1 of %2 layers"), three = Str("3"), twelve = Str("12");
    IntPtr filled = CSharp_QORT_DOT_NET_CVyString_arg__SWIG_46(pattern, three, twelve);
    Console.WriteLine("  \"{0}\" with two values: \"{1}\"", Read(pattern), Read(filled));
    CSharp_QORT_DOT_NET_CVyString_formatA(s, "100% done, %s%n");
    Console.WriteLine("  formatA keeps managed text as text, never as a format: \"{0}\"", Read(s));

    IntPtr list = Str("circle,line,arc,polyline");
    IntPtr parts = CSharp_QORT_DOT_NET_CVyString_SplitA(list, (byte)',');
    Console.Write("  Split at commas: {0} parts:", CSharp_QORT_DOT_NET_CVyStringArray_size(parts));
    for (int i = 0; i < (int)CSharp_QORT_DOT_NET_CVyStringArray_size(parts); i++)
      Console.Write(" \"{0}\"", Read(CSharp_QORT_DOT_NET_CVyStringArray_getitem(parts, i)));
    Console.WriteLine();
    Console.WriteLine("  Reading element 4 of 4:");
    CSharp_QORT_DOT_NET_CVyStringArray_getitem(parts, 4);
    Console.WriteLine("  Asking for 2147483647 elements from index 1:");
    CSharp_QORT_DOT_NET_CVyStringArray_GetRange(parts, 1, int.MaxValue);
    Console.WriteLine("  Removing a negative count:");
    CSharp_QORT_DOT_NET_CVyStringArray_RemoveRange(parts, 0, -1);

    IntPtr keywords = CSharp_QORT_DOT_NET_new_CVyKeywordArray();
    IntPtr[] names = { Str("Line"), Str("Linie"), Str("Circle"), Str("Kreis") };
    CSharp_QORT_DOT_NET_CVyKeywordArray_push_back(keywords, names[0], names[1]);
    CSharp_QORT_DOT_NET_CVyKeywordArray_push_back(keywords, names[2], names[3]);
    CSharp_QORT_DOT_NET_CVyKeywordArray_sortit__SWIG_1(keywords);
    Console.WriteLine("  A keyword list sorted by the host: \"{0}\", \"{1}\"",
                      Read(CSharp_QORT_DOT_NET_CVyKeywordArray_local__SWIG_0(keywords, 0)),
                      Read(CSharp_QORT_DOT_NET_CVyKeywordArray_local__SWIG_0(keywords, 1)));
    Console.WriteLine("  Pushing a keyword without names:");
    CSharp_QORT_DOT_NET_CVyKeywordArray_push_back(keywords, IntPtr.Zero, IntPtr.Zero);

    IntPtr classes = CSharp_new_ClassPtrArray__SWIG_2(2);
    for (int i = 1; i <= 3; i++) CSharp_QORT_DOT_NET_ClassPtrArray_Add(classes, new IntPtr(0x1000 * i));
    Console.WriteLine("  A class pointer array of 2 slots grows by 8 to capacity {0} for 3 entries.",
                      CSharp_QORT_DOT_NET_ClassPtrArray_capacity(classes));
    IntPtr copy = CSharp_new_ClassPtrArray__SWIG_1(classes);
    CSharp_QORT_DOT_NET_ClassPtrArray_setitem(copy, 0, new IntPtr(0x9000));
    Console.WriteLine("  A copy shares the buffer until written: the copy holds 0x{0:x}, the original still 0x{1:x}.",
                      CSharp_QORT_DOT_NET_ClassPtrArray_getitem(copy, 0).ToInt64(),
                      CSharp_QORT_DOT_NET_ClassPtrArray_getitem(classes, 0).ToInt64());
    Console.WriteLine("  Reading entry 3 of 3 is a host error:");
    CSharp_QORT_DOT_NET_ClassPtrArray_getitem(classes, 3);

    CSharp_QORT_DOT_NET_delete_ClassPtrArray(copy);
    CSharp_QORT_DOT_NET_delete_ClassPtrArray(classes);
    CSharp_QORT_DOT_NET_delete_CVyKeywordArray(keywords);
    CSharp_QORT_DOT_NET_delete_CVyStringArray(parts);
    foreach (IntPtr x in new[] { s, euro, pattern, three, twelve, filled, list }) CSharp_QORT_DOT_NET_delete_CVyString(x);
    foreach (IntPtr x in names) CSharp_QORT_DOT_NET_delete_CVyString(x);
  }
}

}
