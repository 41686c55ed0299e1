// A host trace object: a UTF-16 text and a number, made by the host's
// constructors. It declares no destructor of its own.
#pragma once
#include <cstdint>
#include "oda/OdaCommon.h"

class CVyTrace {
 public:
  CVyTrace(const OdChar* text, int nLevel);
  CVyTrace(const unsigned short* text, int nLevel);

#ifndef SWIG
 private:
  const void* m_text;
  int32_t m_level;
#endif
};

#ifndef SWIG
static_assert(sizeof(CVyTrace) == 16, "CVyTrace is 16 bytes");
#endif
