// The current object-tracking point of point input and the class-wide
// settings of its markers.
#pragma once
#include "oda/OdGe.h"

class CVyOtrackPoint {
 public:
  enum OtrackType { kOtrackNone = 0, kOtrackOrthogonal = 1, kOtrackPolar = 2, kOtrackExtension = 3, kOtrackParallel = 4 };

  virtual ~CVyOtrackPoint();
  virtual CVyOtrackPoint& Assign(const CVyOtrackPoint& other);
  // Twin declarations: see oda/VtableFillers.h.
#ifndef SWIG
  virtual void Set(OtrackType type, OdGePoint3d point);
#endif
  virtual void Set(const CVyOtrackPoint& other);
#ifdef SWIG
  virtual void Set(OtrackType type, OdGePoint3d point);
#endif
  virtual OtrackType GetOtrackType() const;
  virtual const OdGePoint3d& GetPoint() const;

  static OdUInt32 GetOtrackBasePointCrossColor();
  static OdInt32 GetOtrackBasePointCrossSize();
  static OdUInt32 GetOtrackLinesCrossColor(bool bActive);
  static OdInt32 GetOtrackLinesCrossSize(bool bActive);

#ifndef SWIG
  CVyOtrackPoint();

 private:
  OtrackType m_type;
  OdGePoint3d m_point;
#endif
};
