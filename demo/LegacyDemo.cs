// The road of a legacy request: an entity's data read through the flat
// legacy interface as a chain of result buffers, walked and given back.
using System;
using System.Runtime.InteropServices;
using QortInterop;

namespace QortDemo {

public static class LegacyDemo {
  const string Lib = "QORTGlobals";
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_VYAPI();
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_CVyAPI_xqb_entgetW__SWIG_1(IntPtr api, IntPtr entity);
  [DllImport(Lib)] static extern int CSharp_QORT_DOT_NET_CVyAPI_xqb_relrbW(IntPtr api, IntPtr chain);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_xqb_resbufW_rbnext_get(IntPtr link);
  [DllImport(Lib)] static extern short CSharp_QORT_DOT_NET_xqb_resbufW_restype_get(IntPtr link);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_xqb_resbufW_resval_get(IntPtr link);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_xqb_u_valW_rstring_get(IntPtr value);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_xqb_u_valW_rlname_get(IntPtr value);
  [DllImport(Lib)] static extern IntPtr CSharp_QORT_DOT_NET_xqb_u_valW_rpoint_get(IntPtr value);
  [DllImport("qort_standin_oda")] static extern IntPtr QortStandIn_LastCall();

  [DemoSection(50, "Legacy function interface: the road of a legacy request")]
  public static void Run() {
    IntPtr api = CSharp_QORT_DOT_NET_VYAPI();
    Console.WriteLine("  The host lends its legacy interface at 0x{0:x}.", api.ToInt64());

    IntPtr block = Marshal.AllocHGlobal(20);
    Marshal.WriteInt32(block, 7);
    Marshal.WriteInt64(block, 4, 0x2A);
    Marshal.WriteInt64(block, 12, 0);
    Console.WriteLine("  An ADS-name block at 0x{0:x}: our tag 7, then the entity's name (42, 0) at offset 4.",
                      block.ToInt64());
    IntPtr head = CSharp_QORT_DOT_NET_CVyAPI_xqb_entgetW__SWIG_1(api, block);
    Console.WriteLine("  xqb_entgetW without its flag; the host was called as {0}",
                      Marshal.PtrToStringAnsi(QortStandIn_LastCall()));
    Console.WriteLine("  (the name's address, block + 4, and false), and returned its chain at 0x{0:x}:", head.ToInt64());

    for (IntPtr link = head; link != IntPtr.Zero; link = CSharp_QORT_DOT_NET_xqb_resbufW_rbnext_get(link)) {
      short type = CSharp_QORT_DOT_NET_xqb_resbufW_restype_get(link);
      IntPtr value = CSharp_QORT_DOT_NET_xqb_resbufW_resval_get(link);
      string shown;
      if (type == -1) {
        shown = "entity name " + Marshal.ReadInt64(CSharp_QORT_DOT_NET_xqb_u_valW_rlname_get(value));
      } else if (type == 1) {
        shown = "text \"" + Callbacks.Text(CSharp_QORT_DOT_NET_xqb_u_valW_rstring_get(value)) + "\" (through the wide-string callback)";
      } else if (type == 10) {
        double[] p = new double[3];
        Marshal.Copy(CSharp_QORT_DOT_NET_xqb_u_valW_rpoint_get(value), p, 0, 3);
        shown = string.Format("point ({0}, {1}, {2})", p[0], p[1], p[2]);
      } else {
        shown = "a value of the host's type " + type;
      }
      Console.WriteLine("    link 0x{0:x}, type {1,3}: {2}", link.ToInt64(), type, shown);
    }
    Console.WriteLine("  The library neither copied nor freed the chain; we give it back: xqb_relrbW returned {0}.",
                      CSharp_QORT_DOT_NET_CVyAPI_xqb_relrbW(api, head));
    Console.WriteLine("  Our tag is still {0}.", Marshal.ReadInt32(block));
    Marshal.FreeHGlobal(block);
  }
}

}
