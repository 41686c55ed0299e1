// The road from the services to a profile's search paths, and the main
// frame's status bar, from C#.
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;

namespace QortTests {

public static class ProfilesTests {
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_GetVySystemServices();
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVySystemServices_GetVyProfileManager(IntPtr self);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVySystemServices_GetMainFrame(IntPtr self);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyProfileManager_ProfileGetCurrent(IntPtr self);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyProfile_GetSystemFiles(IntPtr self);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyProfile_GetPreferences(IntPtr self);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVySystemFiles_GetSupportPath(IntPtr self);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_CVySystemFiles_SetSupportPath(IntPtr self, IntPtr value);
  [DllImport("QORTGlobals")] static extern uint CSharp_QORT_DOT_NET_CVyStringArray_size(IntPtr self);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyStringArray_getitem(IntPtr self, int index);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_new_CVyStringArray__SWIG_0();
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_CVyStringArray_Add(IntPtr self, IntPtr value);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_delete_CVyStringArray(IntPtr self);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_new_CVyString__SWIG_7([MarshalAs(UnmanagedType.LPWStr)] string text);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyString_utf8_str(IntPtr self);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_delete_CVyString(IntPtr self);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyMainFrame_GetStatusBar(IntPtr self);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_CVyStatusBar_SetText(IntPtr self, IntPtr text, uint flag);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyStatusBar_GetText(IntPtr self, uint flag);

  [DllImport("qort_standin_qzkernel")] static extern IntPtr QortStandIn_ProfileManager();
  [DllImport("qort_standin_qzkernel")] static extern IntPtr QortStandIn_MainFrame();
  [DllImport("qort_standin_qzkernel")] static extern void QortStandIn_ServicesLendMainFrame(int lend);
  [DllImport("qort_standin_qzkernel")] static extern void QortStandIn_ResetProfiles();
  [DllImport("qort_standin_qzkernel")] static extern IntPtr QortStandIn_Preferences();

  static IntPtr ProfileManager() {
    return CSharp_QORT_DOT_NET_CVySystemServices_GetVyProfileManager(CSharp_QORT_DOT_NET_GetVySystemServices());
  }

  static string Text(IntPtr s) { return Boundary.Text(CSharp_QORT_DOT_NET_CVyString_utf8_str(s)); }

  // The texts of a returned list, read through its own entry points; the
  // list is then given back.
  static List<string> Take(IntPtr list) {
    var texts = new List<string>();
    uint n = CSharp_QORT_DOT_NET_CVyStringArray_size(list);
    for (int i = 0; i < n; i++) texts.Add(Text(CSharp_QORT_DOT_NET_CVyStringArray_getitem(list, i)));
    CSharp_QORT_DOT_NET_delete_CVyStringArray(list);
    return texts;
  }

  static IntPtr SystemFiles() {
    IntPtr manager = ProfileManager();
    Check.Equal(QortStandIn_ProfileManager(), manager, "profile manager");
    IntPtr profile = CSharp_QORT_DOT_NET_CVyProfileManager_ProfileGetCurrent(manager);
    Check.True(profile != IntPtr.Zero, "current profile");
    IntPtr files = CSharp_QORT_DOT_NET_CVyProfile_GetSystemFiles(profile);
    Check.True(files != IntPtr.Zero, "system files");
    return files;
  }

  [Test]
  public static void CurrentProfilesSupportPath() {
    QortStandIn_ResetProfiles();
    IntPtr files = SystemFiles();
    Check.Equal("C:/Host/Support|C:/Host/Fonts", string.Join("|", Take(CSharp_QORT_DOT_NET_CVySystemFiles_GetSupportPath(files))),
                "support path");

    IntPtr folders = CSharp_QORT_DOT_NET_new_CVyStringArray__SWIG_0();
    IntPtr folder = CSharp_QORT_DOT_NET_new_CVyString__SWIG_7("D:/Plug-in/Support");
    CSharp_QORT_DOT_NET_CVyStringArray_Add(folders, folder);
    CSharp_QORT_DOT_NET_CVySystemFiles_SetSupportPath(files, folders);
    CSharp_QORT_DOT_NET_delete_CVyStringArray(folders);
    CSharp_QORT_DOT_NET_delete_CVyString(folder);
    Check.Equal("D:/Plug-in/Support", string.Join("|", Take(CSharp_QORT_DOT_NET_CVySystemFiles_GetSupportPath(files))),
                "support path set");

    CSharp_QORT_DOT_NET_CVySystemFiles_SetSupportPath(files, IntPtr.Zero);
    Check.Equal("CVyStringArray const & type is null", Boundary.NullReport(), "null list");
    Boundary.QortStandIn_FailNextCall(5, "no paths");
    Check.Equal(IntPtr.Zero, CSharp_QORT_DOT_NET_CVySystemFiles_GetSupportPath(files), "neutral result");
    Check.Equal(1, Boundary.HostErrors.Count, "host errors");
    QortStandIn_ResetProfiles();
  }

  [Test]
  public static void CurrentProfileLendsThePreferenceRoot() {
    IntPtr profile = CSharp_QORT_DOT_NET_CVyProfileManager_ProfileGetCurrent(ProfileManager());
    Check.Equal(QortStandIn_Preferences(), CSharp_QORT_DOT_NET_CVyProfile_GetPreferences(profile), "preference root");
  }

  [Test]
  public static void StatusBarText() {
    QortStandIn_ServicesLendMainFrame(1);
    IntPtr frame = CSharp_QORT_DOT_NET_CVySystemServices_GetMainFrame(CSharp_QORT_DOT_NET_GetVySystemServices());
    QortStandIn_ServicesLendMainFrame(0);
    Check.Equal(QortStandIn_MainFrame(), frame, "main frame");
    IntPtr bar = CSharp_QORT_DOT_NET_CVyMainFrame_GetStatusBar(frame);
    Check.True(bar != IntPtr.Zero, "status bar");
    IntPtr text = CSharp_QORT_DOT_NET_new_CVyString__SWIG_7("Ready");
    CSharp_QORT_DOT_NET_CVyStatusBar_SetText(bar, text, 1);
    CSharp_QORT_DOT_NET_delete_CVyString(text);
    IntPtr back = CSharp_QORT_DOT_NET_CVyStatusBar_GetText(bar, 2);
    Check.Equal("CVyStatusBar::GetText(true)", Boundary.LastHostCall(), "flag 2 is true");
    Check.Equal("Ready", Text(back), "text");
    CSharp_QORT_DOT_NET_delete_CVyString(back);
    QortStandIn_ResetProfiles();
  }
}

}
