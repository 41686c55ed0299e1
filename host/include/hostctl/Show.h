// How the stand-in writes the SDK's value types into its call records:
// points and vectors as "(x,y,z)", ids as "#n", dates as "date(j,ms)",
// 8-bit integers as numbers. Tests build their expected records with it.
#pragma once
#include <ostream>
#include <sstream>
#include <string>
#include "oda/OdDb.h"
#include "oda/OdGe.h"
#include "oda/OdString.h"

namespace hostctl {

struct Shown {
  std::string text;
};
inline std::ostream& operator<<(std::ostream& o, const Shown& s) { return o << s.text; }

template <class... A>
Shown showAll(const A&... parts) {
  std::ostringstream o;
  (o << ... << parts);
  return Shown{o.str()};
}

inline Shown show(double v) { return showAll(v); }
inline Shown show(OdInt16 v) { return showAll(v); }
inline Shown show(OdUInt8 v) { return showAll(int(v)); }
inline Shown show(OdCodePageId v) { return showAll(int(v)); }
inline Shown show(bool v) { return Shown{v ? "true" : "false"}; }
inline Shown show(const OdString& v) { return Shown{'"' + v.toUtf8() + '"'}; }
inline Shown show(const OdGePoint3d& p) { return showAll('(', p.x, ',', p.y, ',', p.z, ')'); }
inline Shown show(const OdGeVector3d& v) { return showAll('(', v.x, ',', v.y, ',', v.z, ')'); }
inline Shown show(const OdGePoint2d& p) { return showAll('(', p.x, ',', p.y, ')'); }
inline Shown show(const OdDbObjectId& id) { return showAll('#', id.number()); }
inline Shown show(const OdDbDate& d) { return showAll("date(", d.m_julian, ',', d.m_msec, ')'); }

}  // namespace hostctl
