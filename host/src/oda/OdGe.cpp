/*
 * Defines the geometry constants, matrix construction and comparison, and the plane class. A plane
 * keeps its origin and normal in a heap block that it alone owns, so its own size is one pointer.
 * The assertions at the end stop the build if a type's size changes.
 */
#include "oda/OdGe.h"
#include "oda/OdDb.h"

const OdGePoint3d OdGePoint3d::kOrigin;
const OdGeVector3d OdGeVector3d::kXAxis(1, 0, 0);
const OdGeVector3d OdGeVector3d::kYAxis(0, 1, 0);
const OdGeVector3d OdGeVector3d::kZAxis(0, 0, 1);
// The default constructor already builds the identity: ones on the diagonal, zeros elsewhere.
const OdGeMatrix3d OdGeMatrix3d::kIdentity;
const OdDbObjectId OdDbObjectId::kNull;

OdGeMatrix3d::OdGeMatrix3d() {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) entry[r][c] = r == c ? 1.0 : 0.0;
}
bool OdGeMatrix3d::operator==(const OdGeMatrix3d& o) const {
  // Entries are compared exactly, without a tolerance, so results of different calculations may
  // differ in the last bit.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      if (entry[r][c] != o.entry[r][c]) return false;
  return true;
}
OdGeMatrix2d::OdGeMatrix2d() {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) entry[r][c] = r == c ? 1.0 : 0.0;
}

struct OdGePlane::Data {
  OdGePoint3d origin;
  OdGeVector3d normal;
};
OdGePlane::OdGePlane() : m_pImpl(new Data{OdGePoint3d(), OdGeVector3d::kZAxis}) {}
OdGePlane::OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& normal) : m_pImpl(new Data{origin, normal}) {}
// Copies the block, not the pointer; sharing it would make both destructors delete it.
OdGePlane::OdGePlane(const OdGePlane& o) : m_pImpl(new Data(*o.m_pImpl)) {}
OdGePlane& OdGePlane::operator=(const OdGePlane& o) {
  *m_pImpl = *o.m_pImpl;
  return *this;
}
OdGePlane::~OdGePlane() { delete m_pImpl; }
OdGePoint3d OdGePlane::pointOnPlane() const { return m_pImpl->origin; }
OdGeVector3d OdGePlane::normal() const { return m_pImpl->normal; }
// Compares the stored description, not the geometry: with normal (0, 0, 1), origins (0, 0, 0) and
// (1, 0, 0) give the same plane but unequal objects.
bool OdGePlane::operator==(const OdGePlane& o) const {
  return m_pImpl->origin == o.m_pImpl->origin && m_pImpl->normal == o.m_pImpl->normal;
}

// Sizes the boundary relies on.
static_assert(sizeof(OdGePoint2d) == 16, "OdGePoint2d");
// Three 8-byte doubles, with no room for a virtual table pointer.
static_assert(sizeof(OdGePoint3d) == 24, "OdGePoint3d");
static_assert(sizeof(OdGeVector3d) == 24, "OdGeVector3d");
// Four rows of four doubles: 16 * 8 = 128.
static_assert(sizeof(OdGeMatrix3d) == 128, "OdGeMatrix3d");
static_assert(sizeof(OdGeExtents3d) == 48, "OdGeExtents3d");
static_assert(sizeof(OdGePlane) == 8, "OdGePlane");
static_assert(sizeof(OdDbObjectId) == 8, "OdDbObjectId");
static_assert(sizeof(OdDbHardPointerId) == 8, "OdDbHardPointerId");
static_assert(sizeof(OdDbDate) == 8, "OdDbDate");
static_assert(sizeof(OdGsDCRect) == 16, "OdGsDCRect");
static_assert(sizeof(OdGsDCRectDouble) == 32, "OdGsDCRectDouble");
