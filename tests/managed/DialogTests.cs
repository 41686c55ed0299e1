// A tile action written in C#: the host calls it with its event packet,
// which the action reads through the packet accessors and answers in.
using System;
using System.Runtime.InteropServices;

namespace QortTests {

public static class DialogTests {
  const string Lib = "QORTGlobals";
  const string Host = "qort_standin_qzkernel";
  [UnmanagedFunctionPointer(CallingConvention.Cdecl)] delegate void TileAction(IntPtr packet);

  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_VYAPI();
  [DllImport(Lib)] static extern int CSharp_QORT_DOT_NET_CVyAPI_dlg_TileActionW(IntPtr api, IntPtr dialog,
      [MarshalAs(UnmanagedType.LPWStr)] string key, IntPtr action);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_dlg_callback_packetW_dialog_get(IntPtr packet);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_dlg_callback_packetW_key_get(IntPtr packet);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_dlg_callback_packetW_value_get(IntPtr packet);
  [DllImport(Lib)] static extern void CSharp_QORT_DOT_NET_dlg_callback_packetW_value_set(IntPtr packet, IntPtr text);
  [DllImport(Lib)] static extern int CSharp_QORT_DOT_NET_dlg_callback_packetW_reason_get(IntPtr packet);
  [DllImport(Lib)] static extern int CSharp_QORT_DOT_NET_dlg_callback_packetW_x_get(IntPtr packet);
  [DllImport(Host)] static extern IntPtr QortStandIn_FireTileEventW(int reason, int x, int y);
  [DllImport(Host)] static extern void QortStandIn_ForgetTileAction();

  [Test]
  public static void ATileActionInCSharpReceivesTheHostsEvent() {
    IntPtr api = CSharp_QORT_DOT_NET_VYAPI();
    IntPtr dialog = new IntPtr(0x4D1A);
    IntPtr answer = Marshal.StringToHGlobalUni("chosen ✓");
    IntPtr seenDialog = IntPtr.Zero;
    string seenKey = null, seenValue = null;
    int seenReason = 0, seenX = 0, calls = 0;
    // The action only records: an exception must not cross the host's frame.
    TileAction action = packet => {
      calls++;
      seenDialog = CSharp_QORT_DOT_NET_dlg_callback_packetW_dialog_get(packet);
      seenKey = Marshal.PtrToStringUni(CSharp_QORT_DOT_NET_dlg_callback_packetW_key_get(packet));
      seenValue = Boundary.Text(CSharp_QORT_DOT_NET_dlg_callback_packetW_value_get(packet));
      seenReason = CSharp_QORT_DOT_NET_dlg_callback_packetW_reason_get(packet);
      seenX = CSharp_QORT_DOT_NET_dlg_callback_packetW_x_get(packet);
      CSharp_QORT_DOT_NET_dlg_callback_packetW_value_set(packet, answer);
    };
    try {
      Check.Equal(5100, CSharp_QORT_DOT_NET_CVyAPI_dlg_TileActionW(api, dialog, "accept_ß",
                                                                   Marshal.GetFunctionPointerForDelegate(action)),
                  "the host's status");
      IntPtr value = QortStandIn_FireTileEventW(3, 41, -2);
      Check.Equal(1, calls, "the action ran once");
      Check.Equal(dialog, seenDialog, "dialog");
      Check.Equal("accept_ß", seenKey, "key");
      Check.Equal("stand-in value", seenValue, "value");
      Check.Equal(3, seenReason, "reason");
      Check.Equal(41, seenX, "x");
      Check.Equal(answer, value, "the packet holds the action's own buffer");
      Check.Equal("chosen ✓", Marshal.PtrToStringUni(value), "the action's value");
    } finally {
      QortStandIn_ForgetTileAction();
      GC.KeepAlive(action);
      Marshal.FreeHGlobal(answer);
    }
  }
}

}
