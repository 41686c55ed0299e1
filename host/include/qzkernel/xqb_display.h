// The legacy interface's display records: the colour reference and the
// cursor, the hooks the host calls, geometry output, viewport and print
// information, and the print primitives. Laid out as the host reads them;
// the packed ones keep 2-byte packing.
#pragma once
#include <cstdint>
#include "oda/OdaCommon.h"
#include "qzkernel/xqb_layout.h"
#include "qzkernel/xqb_resbuf.h"
#include "win/Win.h"

#ifndef SWIG
// A colour reference: an opaque 32-bit value (SWIG sees only the name, so
// it crosses by value through a pointer).
struct VyColorRef {
  OdUInt32 value;
};
#endif

#pragma pack(push, 2)
struct cursordef {
  OdUInt16 cursorstyle;
  double cursorpnt1[3];
  double cursorpnt2[3];
};

struct XQB_GENOUT_POINT {
  OdUInt16 nColor;
  double Pnt[3];
};
struct XQB_GENOUT_LINE {
  OdUInt16 nColor;
  OdUInt16 nLineType;
  double Pnt1[3];
  double Pnt2[3];
};
struct XQB_GENOUT_AREA {
  OdUInt16 nColor;
  OdUInt16 nLineType;
  OdUInt16 nFlags;
  OdUInt16 nPnts;
  XQB_GENOUT_POINT Pnts[4];
};
struct PRINT_EXT_INFO {
  double LowLeCorn[2];
  double UppRiCorn[2];
  OdUInt16 DevWidth;
  OdUInt16 DevHeight;
};

struct PRINTREC {
  OdUInt8 Type;
  OdUInt16 nColor;
#ifndef SWIG
  // The primitive itself, as large as the largest (P_IMAGE); no accessor
  // reads or writes it.
  unsigned char data[72];
#endif
};
struct P_FILL_AREA {
  OdUInt16 nPnts;
  POINT* Pnts;
};
struct P_FILL_POLY {
  POINT* Pnts;
  OdInt32* PolyCounts;
  OdInt32 nCount;
};
#pragma pack(pop)

struct xqb_VPORT_EXT_INFO {
  HWND hWnd;
  HDC hDc;
  double MatWcsToVcs[4][4];
  double MatVcsToWcs[4][4];
  double VportMin[3];
  double VportMax[3];
  OdInt32 WinWidth;
  OdInt32 WinHeight;
  HPALETTE hPalette;
};
struct WORLDPOINT {
  double x;
  double y;
};
struct DEVPOINT {
  OdInt32 x;
  OdInt32 y;
};

// The print primitives' device points are the window system's POINT,
// copied whole.
struct IMAGE_PNT_3D {
  double x;
  double y;
  double z;
};
struct P_POINT {
  POINT Pnt;
};
struct P_LINE {
  POINT Pnt1;
  POINT Pnt2;
};
struct P_IMAGE {
  void* hImage;
  POINT LlDevicePoint;
  POINT UrDevicePoint;
  IMAGE_PNT_3D LlWorldPoint;
  IMAGE_PNT_3D UrWorldPoint;
};
struct P_OLEOBJ {
  void* pReserved1;
  void* pReserved2;
  POINT LlObjPoint;
  POINT UrObjPoint;
  POINT LlClipPoint;
  POINT UrClipPoint;
};

// Hooks the host keeps and calls; their parameters are the host's.
typedef int (*xqb_selecthook)(const xqb_name selectionSet);
typedef int (*xqb_selecthookex)(const xqb_name selectionSet, void* data);
typedef int (*xqb_mousehook)(int message, int keys, const double* point);
typedef int (*xqb_dbmodhook)(const xqb_name entity, int mode);
typedef int (*xqb_redrawhook)(const xqb_VPORT_EXT_INFO* viewport);
typedef int (*xqb_printhook)(const PRINTREC* primitive);

XQB_SIZE(cursordef, 50);
XQB_AT(cursordef, cursorstyle, 0);
XQB_AT(cursordef, cursorpnt1, 2);
XQB_AT(cursordef, cursorpnt2, 26);
XQB_SIZE(XQB_GENOUT_POINT, 26);
XQB_AT(XQB_GENOUT_POINT, nColor, 0);
XQB_AT(XQB_GENOUT_POINT, Pnt, 2);
XQB_SIZE(XQB_GENOUT_LINE, 52);
XQB_AT(XQB_GENOUT_LINE, nColor, 0);
XQB_AT(XQB_GENOUT_LINE, nLineType, 2);
XQB_AT(XQB_GENOUT_LINE, Pnt1, 4);
XQB_AT(XQB_GENOUT_LINE, Pnt2, 28);
XQB_SIZE(XQB_GENOUT_AREA, 112);
XQB_AT(XQB_GENOUT_AREA, nColor, 0);
XQB_AT(XQB_GENOUT_AREA, nLineType, 2);
XQB_AT(XQB_GENOUT_AREA, nFlags, 4);
XQB_AT(XQB_GENOUT_AREA, nPnts, 6);
XQB_AT(XQB_GENOUT_AREA, Pnts, 8);
XQB_SIZE(xqb_VPORT_EXT_INFO, 336);
XQB_AT(xqb_VPORT_EXT_INFO, hWnd, 0);
XQB_AT(xqb_VPORT_EXT_INFO, hDc, 8);
XQB_AT(xqb_VPORT_EXT_INFO, MatWcsToVcs, 16);
XQB_AT(xqb_VPORT_EXT_INFO, MatVcsToWcs, 144);
XQB_AT(xqb_VPORT_EXT_INFO, VportMin, 272);
XQB_AT(xqb_VPORT_EXT_INFO, VportMax, 296);
XQB_AT(xqb_VPORT_EXT_INFO, WinWidth, 320);
XQB_AT(xqb_VPORT_EXT_INFO, WinHeight, 324);
XQB_AT(xqb_VPORT_EXT_INFO, hPalette, 328);
XQB_SIZE(PRINT_EXT_INFO, 36);
XQB_AT(PRINT_EXT_INFO, LowLeCorn, 0);
XQB_AT(PRINT_EXT_INFO, UppRiCorn, 16);
XQB_AT(PRINT_EXT_INFO, DevWidth, 32);
XQB_AT(PRINT_EXT_INFO, DevHeight, 34);
XQB_SIZE(WORLDPOINT, 16);
XQB_AT(WORLDPOINT, x, 0);
XQB_AT(WORLDPOINT, y, 8);
XQB_SIZE(DEVPOINT, 8);
XQB_AT(DEVPOINT, x, 0);
XQB_AT(DEVPOINT, y, 4);
XQB_SIZE(PRINTREC, 76);
XQB_AT(PRINTREC, Type, 0);
XQB_AT(PRINTREC, nColor, 2);
XQB_AT(PRINTREC, data, 4);
XQB_SIZE(P_POINT, 8);
XQB_AT(P_POINT, Pnt, 0);
XQB_SIZE(P_LINE, 16);
XQB_AT(P_LINE, Pnt1, 0);
XQB_AT(P_LINE, Pnt2, 8);
XQB_SIZE(P_FILL_AREA, 10);
XQB_AT(P_FILL_AREA, nPnts, 0);
XQB_AT(P_FILL_AREA, Pnts, 2);
XQB_SIZE(P_FILL_POLY, 20);
XQB_AT(P_FILL_POLY, Pnts, 0);
XQB_AT(P_FILL_POLY, PolyCounts, 8);
XQB_AT(P_FILL_POLY, nCount, 16);
XQB_SIZE(P_IMAGE, 72);
XQB_AT(P_IMAGE, hImage, 0);
XQB_AT(P_IMAGE, LlDevicePoint, 8);
XQB_AT(P_IMAGE, UrDevicePoint, 16);
XQB_AT(P_IMAGE, LlWorldPoint, 24);
XQB_AT(P_IMAGE, UrWorldPoint, 48);
XQB_SIZE(P_OLEOBJ, 48);
XQB_AT(P_OLEOBJ, pReserved1, 0);
XQB_AT(P_OLEOBJ, pReserved2, 8);
XQB_AT(P_OLEOBJ, LlObjPoint, 16);
XQB_AT(P_OLEOBJ, UrObjPoint, 24);
XQB_AT(P_OLEOBJ, LlClipPoint, 32);
XQB_AT(P_OLEOBJ, UrClipPoint, 40);
XQB_SIZE(IMAGE_PNT_3D, 24);
XQB_AT(IMAGE_PNT_3D, x, 0);
XQB_AT(IMAGE_PNT_3D, y, 8);
XQB_AT(IMAGE_PNT_3D, z, 16);
