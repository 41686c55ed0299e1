// The road of one callback: a command written in C#, which the host runs.
// The command is a native director object; its Execute is a C# delegate.
using System;
using System.Runtime.InteropServices;
using QortInterop;

namespace QortDemo {

public static class CommandDemo {
  const string Lib = "QORTGlobals";
  const string Host = "qort_standin_qzkernel";

  delegate int ExecuteHandler(IntPtr context);
  delegate IntPtr NameHandler();
  delegate void DocumentHandler(IntPtr document);

  [DllImport(Lib)] static extern IntPtr CSharp_new_CVyCommand();
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_CVyCommand(IntPtr self);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyCommand_director_connect(IntPtr self,
      IntPtr queryX, IntPtr isA, IntPtr copyFrom, IntPtr globalName, IntPtr localName, IntPtr module,
      IntPtr undefine, IntPtr flags, IntPtr execute, IntPtr help, IntPtr getHelpId, IntPtr displayName);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyCommand_displayName(IntPtr self);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyCommand_displayNameSwigExplicitCVyCommand(IntPtr self);
  [DllImport(Lib)] static extern IntPtr CSharp_new_CVyDocumentManagerReactor();
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_delete_CVyDocumentManagerReactor(IntPtr self);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_CVyDocumentManagerReactor_director_connect(IntPtr self,
      IntPtr d0, IntPtr d1, IntPtr d2, IntPtr d3, IntPtr d4, IntPtr d5, IntPtr d6, IntPtr d7,
      IntPtr d8, IntPtr d9, IntPtr d10, IntPtr d11, IntPtr d12, IntPtr d13, IntPtr d14, IntPtr d15);

  [DllImport(Host)] static extern int QortStandIn_CommandExecute(IntPtr command, IntPtr context, out int raised);
  [DllImport(Host)] static extern IntPtr QortStandIn_LastException();
  [DllImport(Host)] static extern void QortStandIn_DocumentCreated(IntPtr reactor, IntPtr document);

  static IntPtr Fn(Delegate d) { return d == null ? IntPtr.Zero : Marshal.GetFunctionPointerForDelegate(d); }

  static void RunAsHost(IntPtr cmd) {
    int raised;
    int result = QortStandIn_CommandExecute(cmd, new IntPtr(0xC0FFEE), out raised);
    if (raised != 0)
      Console.WriteLine("    the host caught: \"{0}\"", Marshal.PtrToStringAnsi(QortStandIn_LastException()));
    else
      Console.WriteLine("    Execute returned {0} to the host", result);
  }

  [DemoSection(20, "Managed callbacks: the road of one callback")]
  public static void Run() {
    IntPtr cmd = CSharp_new_CVyCommand();
    Console.WriteLine("  A new command director at 0x{0:x}: one reference, ours; no delegates yet.", cmd.ToInt64());
    Console.WriteLine("  The host runs it before anything is connected:");
    RunAsHost(cmd);

    ExecuteHandler execute = context => {
      Console.WriteLine("    C# Execute runs, with the host's context 0x{0:x}", context.ToInt64());
      return 1;
    };
    IntPtr name = Marshal.StringToHGlobalUni("Draw a house");
    NameHandler displayName = () => name;
    IntPtr z = IntPtr.Zero;
    CSharp_QORT_DOT_NET_CVyCommand_director_connect(cmd, z, z, z, z, z, z, z, z, Fn(execute), z, z, Fn(displayName));
    Console.WriteLine("  Connected C# delegates for Execute and displayName. The host runs it again:");
    RunAsHost(cmd);
    Console.WriteLine("  displayName through the director: \"{0}\"; the host's own: \"{1}\"",
                      Callbacks.TakeWide(CSharp_QORT_DOT_NET_CVyCommand_displayName(cmd)),
                      Callbacks.TakeWide(CSharp_QORT_DOT_NET_CVyCommand_displayNameSwigExplicitCVyCommand(cmd)));
    CSharp_QORT_DOT_NET_delete_CVyCommand(cmd);
    Console.WriteLine("  Gave our reference back: nobody else held the command, so it is gone.");
    Marshal.FreeHGlobal(name);
    GC.KeepAlive(execute);
    GC.KeepAlive(displayName);

    IntPtr reactor = CSharp_new_CVyDocumentManagerReactor();
    DocumentHandler created = document =>
        Console.WriteLine("    C# handler: document 0x{0:x} was created", document.ToInt64());
    CSharp_QORT_DOT_NET_CVyDocumentManagerReactor_director_connect(reactor, z, z, z, z, Fn(created), z, z, z, z, z, z, z, z, z, z, z);
    Console.WriteLine("  A document manager reactor with a C# DocumentCreated handler; the host notifies it:");
    QortStandIn_DocumentCreated(reactor, new IntPtr(0xD0C));
    CSharp_QORT_DOT_NET_delete_CVyDocumentManagerReactor(reactor);
    GC.KeepAlive(created);
  }
}

}
