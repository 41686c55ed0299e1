// The stand-in snap, tracking and ortho points: they keep what they are
// set to and record their calls; the statics give fixed marker settings.
#include "hostctl/Record.h"
#include "hostctl/Show.h"
#include "qzkernel/CVyOrthoPoint.h"
#include "qzkernel/CVyOsnapPoint.h"
#include "qzkernel/CVyOtrackPoint.h"

namespace {
// One row ties the host's mode, the library's mode and the display name together, so both
// conversions and the name lookup stay in step.
struct ModeEntry {
  CVyOsnapPoint::OsnapMode host;
  OdDb::OsnapMode oda;
  const char* name;
};
// The searches stop at the first matching row, so a mode should have one row only. kOsnapNone has
// none on purpose of the lookups' fallbacks, which answer for it.
const ModeEntry kModes[] = {
    {CVyOsnapPoint::kOsnapEndpoint, OdDb::kOsModeEnd, "Endpoint"},
    {CVyOsnapPoint::kOsnapMidpoint, OdDb::kOsModeMid, "Midpoint"},
    {CVyOsnapPoint::kOsnapCenter, OdDb::kOsModeCen, "Center"},
    {CVyOsnapPoint::kOsnapNode, OdDb::kOsModeNode, "Node"},
    {CVyOsnapPoint::kOsnapQuadrant, OdDb::kOsModeQuad, "Quadrant"},
    {CVyOsnapPoint::kOsnapIntersection, OdDb::kOsModeIntersec, "Intersection"},
    {CVyOsnapPoint::kOsnapInsertion, OdDb::kOsModeIns, "Insertion"},
    {CVyOsnapPoint::kOsnapPerpendicular, OdDb::kOsModePerp, "Perpendicular"},
    {CVyOsnapPoint::kOsnapTangent, OdDb::kOsModeTan, "Tangent"},
    {CVyOsnapPoint::kOsnapNearest, OdDb::kOsModeNear, "Nearest"},
};
}  // namespace

CVyOsnapPoint::CVyOsnapPoint() : m_mode(kOsnapNone) {}
CVyOsnapPoint::~CVyOsnapPoint() {}
// Copies just as Set(other) does, but is recorded under its own name and returns the object for
// chaining.
CVyOsnapPoint& CVyOsnapPoint::Assign(const CVyOsnapPoint& other) {
  hostctl::record("CVyOsnapPoint::Assign", &other);
  return *this = other;
}
void CVyOsnapPoint::Clear() {
  hostctl::record("CVyOsnapPoint::Clear");
  // Mode, point and both paths go back to their default values together, so that a cleared point
  // equals a new one in IsEqualTo.
  m_mode = kOsnapNone;
  m_point = OdGePoint3d();
  m_path = m_secondPath = OdDbFullSubentPath();
}
void CVyOsnapPoint::Set(const CVyOsnapPoint& other) {
  hostctl::record("CVyOsnapPoint::Set", &other);
  *this = other;
}
void CVyOsnapPoint::Set(OsnapMode mode, const OdGePoint3d& point, const OdDbFullSubentPath& path,
                        const OdDbFullSubentPath& secondPath) {
  // The point is recorded by its coordinates, the paths by address alone.
  hostctl::record("CVyOsnapPoint::Set", int(mode), hostctl::show(point), &path, &secondPath);
  m_mode = mode;
  m_point = point;
  m_path = path;
  m_secondPath = secondPath;
}
CVyOsnapPoint::OsnapMode CVyOsnapPoint::GetMode() const {
  hostctl::record("CVyOsnapPoint::GetMode");
  return m_mode;
}
CVyString CVyOsnapPoint::GetModeName() const {
  hostctl::record("CVyOsnapPoint::GetModeName");
  // For kOsnapMidpoint the search stops at the second row and gives "Midpoint".
  for (const ModeEntry& e : kModes)
    if (e.host == m_mode) return CVyString(OdString::fromUtf8(e.name));
  // Reached for kOsnapNone and for any other mode without a row.
  return CVyString(OdString::fromUtf8("None"));
}
const OdGePoint3d& CVyOsnapPoint::GetPoint() const {
  hostctl::record("CVyOsnapPoint::GetPoint");
  // A reference to the member, so a later Set or Clear changes what the caller sees through it.
  return m_point;
}
// The result is not null even when no path was set; it then points to an empty path. It is valid
// as long as this object lives.
const OdDbFullSubentPath* CVyOsnapPoint::GetSubentPath(bool bFirst) const {
  hostctl::record("CVyOsnapPoint::GetSubentPath", bFirst);
  return bFirst ? &m_path : &m_secondPath;
}
bool CVyOsnapPoint::IsEqualTo(const CVyOsnapPoint& other) const {
  hostctl::record("CVyOsnapPoint::IsEqualTo", &other);
  // The paths are compared in order, so two points whose first and second path are swapped are not
  // equal.
  return m_mode == other.m_mode && m_point == other.m_point && m_path == other.m_path &&
         m_secondPath == other.m_secondPath;
}
OdDb::OsnapMode CVyOsnapPoint::ConvertOsnapMode(const OsnapMode& mode) {
  // The suffix in the recorded text, (host) or (oda), names the type converted from, as both
  // overloads share one name.
  hostctl::record("CVyOsnapPoint::ConvertOsnapMode(host)", int(mode));
  for (const ModeEntry& e : kModes)
    if (e.host == mode) return e.oda;
  // A mode without a row becomes 0, kOsnapNone included.
  return OdDb::OsnapMode(0);
}
CVyOsnapPoint::OsnapMode CVyOsnapPoint::ConvertOsnapMode(const OdDb::OsnapMode& mode) {
  hostctl::record("CVyOsnapPoint::ConvertOsnapMode(oda)", int(mode));
  for (const ModeEntry& e : kModes)
    if (e.oda == mode) return e.host;
  // Unknown library modes collapse into kOsnapNone, so a round trip gives back the same mode only
  // for modes in the table.
  return kOsnapNone;
}
OdUInt32 CVyOsnapPoint::GetCenterColor(CVyTrackerContext* pContext) {
  hostctl::record("CVyOsnapPoint::GetCenterColor", pContext);
  return 0xFF00FF00u;
}
OdInt32 CVyOsnapPoint::GetCenterSize() {
  hostctl::record("CVyOsnapPoint::GetCenterSize");
  // A negative number, which reaches the caller intact only as a signed value.
  return -7;
}
OdUInt32 CVyOsnapPoint::GetOsnapColor() {
  hostctl::record("CVyOsnapPoint::GetOsnapColor");
  return 0xFFFFFF00u;
}
OdUInt32 CVyOsnapPoint::GetOsnapDistance() {
  hostctl::record("CVyOsnapPoint::GetOsnapDistance");
  // Lies above 0x7FFFFFFF, the largest signed 32-bit number, so code that stores it in an OdInt32
  // would see it turn negative.
  return 0x80000003u;
}
OdUInt32 CVyOsnapPoint::GetOsnapSize() {
  hostctl::record("CVyOsnapPoint::GetOsnapSize");
  return 12;
}

CVyOtrackPoint::CVyOtrackPoint() : m_type(kOtrackNone) {}
CVyOtrackPoint::~CVyOtrackPoint() {}
CVyOtrackPoint& CVyOtrackPoint::Assign(const CVyOtrackPoint& other) {
  hostctl::record("CVyOtrackPoint::Assign", &other);
  return *this = other;
}
void CVyOtrackPoint::Set(const CVyOtrackPoint& other) {
  hostctl::record("CVyOtrackPoint::Set", &other);
  *this = other;
}
// The host works on its own copy of the point; what it leaves there is
// its business, not the caller's.
void CVyOtrackPoint::Set(OtrackType type, OdGePoint3d point) {
  // Has to come before the parameter is overwritten below, or the record would show (-1, -1, -1).
  hostctl::record("CVyOtrackPoint::Set", int(type), hostctl::show(point));
  m_type = type;
  m_point = point;
  // Must stay behind the copy into m_point. The parameter was passed by value, so neither the
  // member nor the caller's point changes.
  point = OdGePoint3d(-1, -1, -1);
}
CVyOtrackPoint::OtrackType CVyOtrackPoint::GetOtrackType() const {
  hostctl::record("CVyOtrackPoint::GetOtrackType");
  return m_type;
}
const OdGePoint3d& CVyOtrackPoint::GetPoint() const {
  hostctl::record("CVyOtrackPoint::GetPoint");
  return m_point;
}
OdUInt32 CVyOtrackPoint::GetOtrackBasePointCrossColor() {
  hostctl::record("CVyOtrackPoint::GetOtrackBasePointCrossColor");
  return 0xFF0000FFu;
}
OdInt32 CVyOtrackPoint::GetOtrackBasePointCrossSize() {
  hostctl::record("CVyOtrackPoint::GetOtrackBasePointCrossSize");
  return -9;
}
OdUInt32 CVyOtrackPoint::GetOtrackLinesCrossColor(bool bActive) {
  hostctl::record("CVyOtrackPoint::GetOtrackLinesCrossColor", bActive);
  // The two colours are bitwise complements, so a flag that was lost or inverted on the way shows
  // at once.
  return bActive ? 0xF0F0F0F0u : 0x0F0F0F0Fu;
}
OdInt32 CVyOtrackPoint::GetOtrackLinesCrossSize(bool bActive) {
  hostctl::record("CVyOtrackPoint::GetOtrackLinesCrossSize", bActive);
  // The sign alone carries the flag: -11 for active, 11 for inactive.
  return bActive ? -11 : 11;
}

CVyOrthoPoint::CVyOrthoPoint() {}
// Not recorded, unlike Assign and GetPoint.
CVyOrthoPoint::CVyOrthoPoint(const OdGePoint3d& point) : m_point(point) {}
CVyOrthoPoint::~CVyOrthoPoint() {}
CVyOrthoPoint& CVyOrthoPoint::Assign(const CVyOrthoPoint& other) {
  hostctl::record("CVyOrthoPoint::Assign", &other);
  return *this = other;
}
const OdGePoint3d& CVyOrthoPoint::GetPoint() const {
  hostctl::record("CVyOrthoPoint::GetPoint");
  return m_point;
}
