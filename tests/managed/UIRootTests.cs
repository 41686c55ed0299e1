// The user-interface root from C#: a workspace made, named and read back;
// a unique ID made and given back.
using System;
using System.Runtime.InteropServices;

namespace QortTests {

public static class UIRootTests {
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyUI_CreateWorkspace(IntPtr self, IntPtr name, IntPtr fileName);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_CVyUIWorkspace_SetName(IntPtr self, IntPtr name);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyUIWorkspace_GetName(IntPtr self);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyUI_CreateUniqueID(IntPtr self);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_new_CVyString__SWIG_7([MarshalAs(UnmanagedType.LPWStr)] string text);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyString_AsString(IntPtr self);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_delete_CVyString(IntPtr self);
  [DllImport("qort_standin_qzkernel")] static extern IntPtr QortStandIn_UI();

  static string Read(IntPtr s) { return Boundary.TakeWide(CSharp_QORT_DOT_NET_CVyString_AsString(s)); }

  [Test]
  public static void AWorkspaceIsNamedAndAUniqueIdGivenBack() {
    IntPtr ui = QortStandIn_UI();
    IntPtr name = CSharp_QORT_DOT_NET_new_CVyString__SWIG_7("Zeichnen");
    IntPtr file = CSharp_QORT_DOT_NET_new_CVyString__SWIG_7("draw.qzui");
    IntPtr ws = CSharp_QORT_DOT_NET_CVyUI_CreateWorkspace(ui, name, file);
    Check.True(ws != IntPtr.Zero, "workspace");
    IntPtr renamed = CSharp_QORT_DOT_NET_new_CVyString__SWIG_7("Modellieren 3D");
    CSharp_QORT_DOT_NET_CVyUIWorkspace_SetName(ws, renamed);
    Check.Equal("Modellieren 3D", Read(CSharp_QORT_DOT_NET_CVyUIWorkspace_GetName(ws)), "name (lent)");
    foreach (IntPtr s in new[] { name, file, renamed }) CSharp_QORT_DOT_NET_delete_CVyString(s);

    IntPtr id = CSharp_QORT_DOT_NET_CVyUI_CreateUniqueID(ui);
    Check.True(Read(id).StartsWith("ID-"), "unique id");
    CSharp_QORT_DOT_NET_delete_CVyString(id);
    Check.Equal(0, Boundary.Arguments.Count, "no reports");
  }
}

}  // namespace QortTests
