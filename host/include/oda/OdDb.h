// Stand-in for the SDK's object ids, dates and device-coordinate records.
#pragma once
#include "OdaCommon.h"

// Plain values meant for copying: an id is one pointer to a type left undefined here, compared by
// address and never followed, so fromNumber and number can carry an integer through it. Dates and
// device coordinates are bare number pairs that start at zero.
class OdDbStub;

class OdDbObjectId {
 public:
  OdDbObjectId() : m_id(nullptr) {}
  OdDbObjectId(OdDbStub* id) : m_id(id) {}
  bool isNull() const { return m_id == nullptr; }
  OdDbStub* stub() const { return m_id; }
  bool operator==(const OdDbObjectId& o) const { return m_id == o.m_id; }
  bool operator!=(const OdDbObjectId& o) const { return m_id != o.m_id; }
  bool operator<(const OdDbObjectId& o) const { return m_id < o.m_id; }
  static const OdDbObjectId kNull;
  // An id that stands for the given number; for the stand-in's fakes.
  static OdDbObjectId fromNumber(OdUInt64 n) { return OdDbObjectId(reinterpret_cast<OdDbStub*>(n)); }
  // Gives back what fromNumber took: 42 returns as 42, and 0 is the same as the null id.
  OdUInt64 number() const { return reinterpret_cast<OdUInt64>(m_id); }

 private:
  OdDbStub* m_id;
};

class OdDbHardPointerId : public OdDbObjectId {
 public:
  OdDbHardPointerId() {}
  // Left implicit so that a plain id can be passed where this type is expected.
  OdDbHardPointerId(const OdDbObjectId& id) : OdDbObjectId(id) {}
};

class OdDbDate {
 public:
  OdDbDate() : m_julian(0), m_msec(0) {}
  OdDbDate(OdInt32 julianDay, OdInt32 msec) : m_julian(julianDay), m_msec(msec) {}
  bool operator==(const OdDbDate& o) const { return m_julian == o.m_julian && m_msec == o.m_msec; }
  OdInt32 m_julian;
  OdInt32 m_msec;
};

struct OdGsDCPoint {
  OdGsDCPoint() : x(0), y(0) {}
  OdGsDCPoint(OdInt32 xx, OdInt32 yy) : x(xx), y(yy) {}
  OdInt32 x, y;
};

struct OdGsDCRect {
  OdGsDCPoint m_min, m_max;
};

struct OdGsDCRectDouble {
  struct Pt { double x = 0, y = 0; } m_min, m_max;
};
