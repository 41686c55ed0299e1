// The road of a legacy request from C#: an ADS-name block to the entity
// query, the host's chain walked through the record accessors, a wide text
// read as a managed string, the chain given back to the host.
using System;
using System.Runtime.InteropServices;
using QortInterop;

namespace QortTests {

public static class LegacyEntitiesTests {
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

  static string Address(IntPtr p) { return "0x" + p.ToInt64().ToString("x"); }

  [Test]
  public static void AnEntitysDataIsWalkedAndGivenBack() {
    IntPtr api = CSharp_QORT_DOT_NET_VYAPI();
    // The managed block: a tag of ours, then the name (unaligned).
    IntPtr block = Marshal.AllocHGlobal(20);
    Marshal.WriteInt32(block, 0x5A5A);
    Marshal.WriteInt64(block, 4, 0x0102030405060708);
    Marshal.WriteInt64(block, 12, 0x1112131415161718);

    IntPtr head = CSharp_QORT_DOT_NET_CVyAPI_xqb_entgetW__SWIG_1(api, block);
    Check.Equal("xqb_entgetW(" + Address(block + 4) + ",0)", Boundary.LastHostCall(), "the name's address and false");
    Check.True(head != IntPtr.Zero, "the host's chain");

    int links = 0;
    string text = null;
    long nameWord = 0;
    double y = 0;
    for (IntPtr link = head; link != IntPtr.Zero; link = CSharp_QORT_DOT_NET_xqb_resbufW_rbnext_get(link)) {
      ++links;
      IntPtr value = CSharp_QORT_DOT_NET_xqb_resbufW_resval_get(link);
      Check.Equal((long)link + 16, (long)value, "the value inside the link");
      switch (CSharp_QORT_DOT_NET_xqb_resbufW_restype_get(link)) {
        case -1: nameWord = Marshal.ReadInt64(CSharp_QORT_DOT_NET_xqb_u_valW_rlname_get(value), 8); break;
        case 1: text = Boundary.Text(CSharp_QORT_DOT_NET_xqb_u_valW_rstring_get(value)); break;
        case 10: {
          double[] point = new double[3];
          Marshal.Copy(CSharp_QORT_DOT_NET_xqb_u_valW_rpoint_get(value), point, 0, 3);
          y = point[1];
          break;
        }
      }
    }
    Check.Equal(3, links, "links");
    Check.Equal(0x1112131415161718, nameWord, "the entity's name as the host read it");
    Check.Equal("stand-in entity", text, "the wide text");
    Check.Equal(2.5, y, "the point");

    Check.Equal(5100, CSharp_QORT_DOT_NET_CVyAPI_xqb_relrbW(api, head), "given back");
    Check.Equal(0x5A5A, Marshal.ReadInt32(block), "the tag is ours");
    Marshal.FreeHGlobal(block);
  }
}

}
