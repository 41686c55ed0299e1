// The legacy interface's result buffers: chains of typed values in an 8-bit
// (A) and a wide (W) form, laid out as the host reads them. The A records
// are packed (alignment 1), the W records naturally aligned.
#pragma once
#include <cstdint>
#include "oda/OdaCommon.h"
#include "oda/OdString.h"
#include "qzkernel/xqb_layout.h"

// An entity or selection-set name: two 64-bit words. As a parameter it is
// the address of the name. (Spelt as SWIG spells the 64-bit unsigned type,
// so its casts of the name pointer match.)
typedef unsigned long long xqb_name[2];

#pragma pack(push, 1)
struct xqb_binaryA {
  OdInt16 clen;
  char* buf;
};
union xqb_u_valA {
  double rreal;
  double rpoint[3];
  OdInt16 rint;
  char* rstring;
  xqb_name rlname;
  OdInt32 rlong;
  xqb_binaryA rbinary;
};
struct xqb_resbufA {
  xqb_resbufA* rbnext;
  OdInt16 restype;
  xqb_u_valA resval;
};
#pragma pack(pop)

struct xqb_binaryW {
  OdInt16 clen;
  char* buf;
};
union xqb_u_valW {
  double rreal;
  double rpoint[3];
  OdInt16 rint;
  const OdChar* rstring;
  xqb_name rlname;
  OdInt32 rlong;
  xqb_binaryW rbinary;
  OdInt64 mnInt64;
};
struct xqb_resbufW {
  xqb_resbufW* rbnext;
  OdInt16 restype;
  xqb_u_valW resval;
};

XQB_SIZE(xqb_binaryA, 10);
XQB_AT(xqb_binaryA, clen, 0);
XQB_AT(xqb_binaryA, buf, 2);
XQB_SIZE(xqb_u_valA, 24);
XQB_SIZE(xqb_resbufA, 34);
XQB_AT(xqb_resbufA, rbnext, 0);
XQB_AT(xqb_resbufA, restype, 8);
XQB_AT(xqb_resbufA, resval, 10);
XQB_SIZE(xqb_binaryW, 16);
XQB_AT(xqb_binaryW, clen, 0);
XQB_AT(xqb_binaryW, buf, 8);
XQB_SIZE(xqb_u_valW, 24);
XQB_SIZE(xqb_resbufW, 40);
XQB_AT(xqb_resbufW, rbnext, 0);
XQB_AT(xqb_resbufW, restype, 8);
XQB_AT(xqb_resbufW, resval, 16);
#ifndef SWIG
static_assert(alignof(xqb_u_valA) == 1 && alignof(xqb_resbufA) == 1, "the A records are packed");
#endif
