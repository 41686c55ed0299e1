// Stand-in for the SDK geometry value types, at the SDK's sizes.
#pragma once
#include "OdAlloc.h"
#include "OdaCommon.h"

// Supplies the double-precision points, vectors, matrices and extents that the other geometry code
// passes by value. Their coordinates are public and unchecked, and a default point or vector is
// all zeros. OdGePlane differs in keeping its data behind a pointer, so it needs its own copy and
// destroy operations.
class OdGeVector3d;

class OdGePoint2d {
 public:
  OdGePoint2d() : x(0), y(0) {}
  OdGePoint2d(double xx, double yy) : x(xx), y(yy) {}
  // Compares exactly, with no tolerance: a computed 0.1 + 0.2 doesn't equal 0.3, and a point
  // holding a NaN is unequal even to itself.
  bool operator==(const OdGePoint2d& o) const { return x == o.x && y == o.y; }
  double x, y;
};

class OdGeVector2d {
 public:
  OdGeVector2d() : x(0), y(0) {}
  OdGeVector2d(double xx, double yy) : x(xx), y(yy) {}
  bool operator==(const OdGeVector2d& o) const { return x == o.x && y == o.y; }
  double x, y;
};

class OdGePoint3d {
 public:
  OdGePoint3d() : x(0), y(0), z(0) {}
  OdGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
  bool operator==(const OdGePoint3d& o) const { return x == o.x && y == o.y && z == o.z; }
  bool operator!=(const OdGePoint3d& o) const { return !(*this == o); }
  static const OdGePoint3d kOrigin;
  double x, y, z;
};

class OdGeVector3d {
 public:
  OdGeVector3d() : x(0), y(0), z(0) {}
  OdGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}
  bool operator==(const OdGeVector3d& o) const { return x == o.x && y == o.y && z == o.z; }
  // A static object in another source file may be built before these and would then read zeros
  // instead of the axes.
  static const OdGeVector3d kXAxis, kYAxis, kZAxis;
  double x, y, z;
};

class OdGeMatrix3d {
 public:
  OdGeMatrix3d();  // identity
  bool operator==(const OdGeMatrix3d& o) const;
  static const OdGeMatrix3d kIdentity;
  double entry[4][4];
};

class OdGeMatrix2d {
 public:
  OdGeMatrix2d();
  double entry[3][3];
};

class OdGeExtents3d {
 public:
  // Leaves both corners at the origin, which is a box of zero size and not an empty one; growing
  // it to take in (5,5,5) would still include (0,0,0).
  OdGeExtents3d() {}
  OdGeExtents3d(const OdGePoint3d& mn, const OdGePoint3d& mx) : m_min(mn), m_max(mx) {}
  const OdGePoint3d& minPoint() const { return m_min; }
  const OdGePoint3d& maxPoint() const { return m_max; }
  bool operator==(const OdGeExtents3d& o) const { return m_min == o.m_min && m_max == o.m_max; }
  OdGePoint3d m_min, m_max;
};

class OdGeExtents2d {
 public:
  OdGePoint2d m_min, m_max;
};

// A plane: one pointer to its origin and normal; the memory of the plane
// object itself comes from odrxAlloc.
class OdGePlane {
 public:
  ODRX_HEAP_OPERATORS()
  OdGePlane();  // the XY plane
  OdGePlane(const OdGePoint3d& origin, const OdGeVector3d& normal);
  // Declared because a memberwise copy would make two planes share one m_pImpl.
  OdGePlane(const OdGePlane& other);
  OdGePlane& operator=(const OdGePlane& other);
  ~OdGePlane();
  OdGePoint3d pointOnPlane() const;
  OdGeVector3d normal() const;
  bool operator==(const OdGePlane& o) const;

 private:
  struct Data;
  Data* m_pImpl;
};
