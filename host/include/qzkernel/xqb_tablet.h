// The tablet cell the legacy interface reports: three texts and the cell's
// row and column, in an 8-bit form (xqb_tablet_recA, also declared as
// xqb_tablet_rec) and a wide form. Natural alignment; the texts live inside
// the record.
#pragma once
#include "oda/OdaCommon.h"
#include "qzkernel/xqb_layout.h"

// The fields of every form; CHAR is the form's character.
#define XQB_TABLET_FIELDS(CHAR) \
  CHAR szMacro[133];            \
  CHAR szTabSectionID[133];     \
  CHAR szTabMenuID[133];        \
  OdUInt16 TabRow;              \
  OdUInt16 TabColumn;

struct xqb_tablet_rec {
  XQB_TABLET_FIELDS(char)
};
struct xqb_tablet_recA {
  XQB_TABLET_FIELDS(char)
};
struct xqb_tablet_recW {
  XQB_TABLET_FIELDS(OdChar)
};

// The 8-bit forms: one byte of padding before the row.
#define XQB_TABLET_8BIT_LAYOUT(T)  \
  XQB_SIZE(T, 404);                \
  XQB_AT(T, szMacro, 0);           \
  XQB_AT(T, szTabSectionID, 133);  \
  XQB_AT(T, szTabMenuID, 266);     \
  XQB_AT(T, TabRow, 400);          \
  XQB_AT(T, TabColumn, 402)
XQB_TABLET_8BIT_LAYOUT(xqb_tablet_rec);
XQB_TABLET_8BIT_LAYOUT(xqb_tablet_recA);
XQB_SIZE(xqb_tablet_recW, 802);
XQB_AT(xqb_tablet_recW, szMacro, 0);
XQB_AT(xqb_tablet_recW, szTabSectionID, 266);
XQB_AT(xqb_tablet_recW, szTabMenuID, 532);
XQB_AT(xqb_tablet_recW, TabRow, 798);
XQB_AT(xqb_tablet_recW, TabColumn, 800);
