// The road of one callback, from C#: a command whose Execute is a C#
// delegate, run by the host; and reactor notifications reaching C# handlers.
using System;
using System.Runtime.InteropServices;

namespace QortTests {

public static class DirectorsCountedTests {
  const string Lib = "QORTGlobals";
  const string Host = "qort_standin_qzkernel";

  delegate int ExecuteHandler(IntPtr context);
  delegate IntPtr NameHandler();
  delegate void DocumentHandler(IntPtr document);
  delegate void SysVarHandler(IntPtr database, [MarshalAs(UnmanagedType.LPWStr)] string name);

  [DllImport(Lib)] static extern IntPtr CSharp_new_CVyCommand();
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_CVyCommand(IntPtr self);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyCommand_director_connect(IntPtr self,
      IntPtr queryX, IntPtr isA, IntPtr copyFrom, IntPtr globalName, IntPtr localName, IntPtr module,
      IntPtr undefine, IntPtr flags, IntPtr execute, IntPtr help, IntPtr getHelpId, IntPtr displayName);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyCommand_displayName(IntPtr self);
  [DllImport(Lib)] static extern IntPtr CSharp_CVyCommand_groupName(IntPtr self);

  [DllImport(Lib)] static extern IntPtr CSharp_new_CVyDocumentManagerReactor();
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_CVyDocumentManagerReactor(IntPtr self);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyDocumentManagerReactor_director_connect(IntPtr self,
      IntPtr d0, IntPtr d1, IntPtr d2, IntPtr d3, IntPtr d4, IntPtr d5, IntPtr d6, IntPtr d7,
      IntPtr d8, IntPtr d9, IntPtr d10, IntPtr d11, IntPtr d12, IntPtr d13, IntPtr d14, IntPtr d15);

  [DllImport(Lib)] static extern IntPtr CSharp_new_CVyDatabaseReactor();
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_CVyDatabaseReactor(IntPtr self);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyDatabaseReactor_director_connect(IntPtr self,
      IntPtr d0, IntPtr d1, IntPtr d2, IntPtr d3, IntPtr d4, IntPtr d5, IntPtr d6, IntPtr d7,
      IntPtr d8, IntPtr d9, IntPtr d10, IntPtr d11, IntPtr d12, IntPtr d13);

  [DllImport(Host)] static extern int QortStandIn_CommandExecute(IntPtr command, IntPtr context, out int raised);
  [DllImport(Host)] static extern IntPtr QortStandIn_LastException();
  [DllImport(Host)] static extern void QortStandIn_AddRef(IntPtr obj);
  [DllImport(Host)] static extern void QortStandIn_DocumentCreated(IntPtr reactor, IntPtr document);
  [DllImport(Host)] static extern void QortStandIn_HeaderSysVarChanged(IntPtr reactor, IntPtr database, string name);

  static IntPtr Fn(Delegate d) { return d == null ? IntPtr.Zero : Marshal.GetFunctionPointerForDelegate(d); }

  static void Connect(IntPtr cmd, ExecuteHandler execute, NameHandler displayName) {
    IntPtr z = IntPtr.Zero;
    CSharp_QORT_DOT_NET_CVyCommand_director_connect(cmd, z, z, z, z, z, z, z, z, Fn(execute), z, z, Fn(displayName));
  }

  [Test]
  public static void HostRunsTheCommandsCSharpExecute() {
    IntPtr seen = IntPtr.Zero;
    ExecuteHandler execute = context => { seen = context; return 42; };
    IntPtr name = Marshal.StringToHGlobalUni("Zeichnen");
    NameHandler displayName = () => name;
    IntPtr cmd = CSharp_new_CVyCommand();
    try {
      Connect(cmd, execute, displayName);
      int raised;
      int result = QortStandIn_CommandExecute(cmd, new IntPtr(0x1234), out raised);
      Check.Equal(0, raised, "raised");
      Check.Equal(42, result, "Execute's result");
      Check.Equal(new IntPtr(0x1234), seen, "the host's context reached C#");
      Check.Equal("Zeichnen", Boundary.TakeWide(CSharp_QORT_DOT_NET_CVyCommand_displayName(cmd)), "display name");
      Check.Equal("QZ_USER", Boundary.TakeWide(CSharp_CVyCommand_groupName(cmd)), "host group name");
      GC.KeepAlive(execute);
      GC.KeepAlive(displayName);
    } finally {
      CSharp_QORT_DOT_NET_delete_CVyCommand(cmd);
      Marshal.FreeHGlobal(name);
    }
  }

  [Test]
  public static void WithoutADelegateExecuteIsPure() {
    IntPtr cmd = CSharp_new_CVyCommand();
    int raised;
    QortStandIn_CommandExecute(cmd, IntPtr.Zero, out raised);
    Check.Equal(1, raised, "raised");
    Check.Equal("Attempt to invoke pure virtual method CVyCommand::Execute",
                Marshal.PtrToStringAnsi(QortStandIn_LastException()), "exception text");
    CSharp_QORT_DOT_NET_delete_CVyCommand(cmd);
  }

  [Test]
  public static void CommandTheHostKeepsOutlivesTheManagedReference() {
    int calls = 0;
    ExecuteHandler execute = context => { ++calls; return 1; };
    IntPtr cmd = CSharp_new_CVyCommand();
    Connect(cmd, execute, null);
    QortStandIn_AddRef(cmd);  // the host registers it
    CSharp_QORT_DOT_NET_delete_CVyCommand(cmd);
    Check.Equal(1, Boundary.QortStandIn_NumRefs(cmd), "the host's reference");
    // the delegate is kept alive here, so the host still reaches C#
    int raised;
    int result = QortStandIn_CommandExecute(cmd, IntPtr.Zero, out raised);
    Check.Equal(0, raised, "raised");
    Check.Equal(1, result, "Execute's result");
    Check.Equal(1, calls, "C# Execute ran");
    Boundary.QortStandIn_Release(cmd);
    GC.KeepAlive(execute);
  }

  [Test]
  public static void DocumentNotificationReachesACSharpHandler() {
    IntPtr created = IntPtr.Zero;
    DocumentHandler onCreated = document => created = document;
    IntPtr r = CSharp_new_CVyDocumentManagerReactor();
    IntPtr z = IntPtr.Zero;
    CSharp_QORT_DOT_NET_CVyDocumentManagerReactor_director_connect(r, z, z, z, z, Fn(onCreated), z, z, z, z, z, z, z, z, z, z, z);
    QortStandIn_DocumentCreated(r, new IntPtr(0xD0C));
    Check.Equal(new IntPtr(0xD0C), created, "document");
    CSharp_QORT_DOT_NET_delete_CVyDocumentManagerReactor(r);
    GC.KeepAlive(onCreated);
  }

  [Test]
  public static void HeaderVariableNameReachesCSharpAsText() {
    string changed = null;
    SysVarHandler onChanged = (database, name) => changed = name;
    IntPtr r = CSharp_new_CVyDatabaseReactor();
    IntPtr z = IntPtr.Zero;
    CSharp_QORT_DOT_NET_CVyDatabaseReactor_director_connect(r, z, z, z, z, z, z, z, z, z, z, z, Fn(onChanged), z, z);
    QortStandIn_HeaderSysVarChanged(r, new IntPtr(0xDB), "CLAYER");
    Check.Equal("CLAYER", changed, "variable name");
    CSharp_QORT_DOT_NET_delete_CVyDatabaseReactor(r);
    GC.KeepAlive(onChanged);
  }
}

}
