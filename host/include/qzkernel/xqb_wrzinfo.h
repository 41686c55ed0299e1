// The title information of a native drawing file: two dates and seven
// texts of 32 units, in an 8-bit form (XQB_WRZ_INFOA, also declared as
// XQB_WRZ_INFO) and a wide form. Natural alignment; the texts live inside
// the record. time_t is the platform's 64-bit date (unknown to the wrapper
// generator, so a date crosses as a pointer to a copy).
#pragma once
#include <ctime>
#include "oda/OdaCommon.h"
#include "qzkernel/xqb_layout.h"

// The fields of every form; CHAR is the form's character.
#define XQB_WRZ_INFO_FIELDS(CHAR) \
  time_t First_Date;              \
  time_t Save_Date;               \
  CHAR szProjName[32];            \
  CHAR szDrNumber[32];            \
  CHAR szDrName[32];              \
  CHAR szDraftsman[32];           \
  CHAR szBem1[32];                \
  CHAR szBem2[32];                \
  CHAR szBem3[32];

struct XQB_WRZ_INFO {
  XQB_WRZ_INFO_FIELDS(char)
};
struct XQB_WRZ_INFOA {
  XQB_WRZ_INFO_FIELDS(char)
};
struct XQB_WRZ_INFOW {
  XQB_WRZ_INFO_FIELDS(OdChar)
};

// UNIT is the width of one character: the texts follow the dates, 32
// units each.
#define XQB_WRZ_INFO_LAYOUT(T, SIZE, UNIT)   \
  XQB_SIZE(T, SIZE);                         \
  XQB_AT(T, First_Date, 0);                  \
  XQB_AT(T, Save_Date, 8);                   \
  XQB_AT(T, szProjName, 16);                 \
  XQB_AT(T, szDrNumber, 16 + 32 * (UNIT));   \
  XQB_AT(T, szDrName, 16 + 64 * (UNIT));     \
  XQB_AT(T, szDraftsman, 16 + 96 * (UNIT));  \
  XQB_AT(T, szBem1, 16 + 128 * (UNIT));      \
  XQB_AT(T, szBem2, 16 + 160 * (UNIT));      \
  XQB_AT(T, szBem3, 16 + 192 * (UNIT))
XQB_WRZ_INFO_LAYOUT(XQB_WRZ_INFO, 240, 1);
XQB_WRZ_INFO_LAYOUT(XQB_WRZ_INFOA, 240, 1);
XQB_WRZ_INFO_LAYOUT(XQB_WRZ_INFOW, 464, 2);
#ifndef SWIG
static_assert(sizeof(time_t) == 8, "a date spans 8 bytes");
#endif
