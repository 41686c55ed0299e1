// Stand-in for the SDK's host application services: the object through
// which the drawing engine asks the application for fonts, names and
// policies. Only the two operations the host's boundary reaches are
// declared; fillers keep the others' positions.
#pragma once
#include "oda/VtableFillers.h"

class CVyString;

class OdDbHostAppServices {
 public:
  virtual ~OdDbHostAppServices();
#ifndef SWIG
  QORT_FILL32(unreached1)
  QORT_FILL16(unreached33)
  QORT_FILL8(unreached49)
#endif
  virtual bool doFullCRCCheck();
#ifndef SWIG
  QORT_FILL128(unreached58)
  QORT_FILL64(unreached186)
  QORT_FILL8(unreached250)
  QORT_FILL1(unreached258)
#endif
  // Writes the font that stands in for fontName into mappedName.
  virtual bool getMappedFont(const CVyString& fontName, CVyString& mappedName, bool bShapeFont = false);
#ifndef SWIG
  QORT_FILL32(unreached260)
  QORT_FILL8(unreached292)
#endif

 protected:
  OdDbHostAppServices();
};
