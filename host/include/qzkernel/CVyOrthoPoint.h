// The current ortho point of point input.
#pragma once
#include "oda/OdGe.h"

class CVyOrthoPoint {
 public:
  virtual ~CVyOrthoPoint();
  virtual CVyOrthoPoint& Assign(const CVyOrthoPoint& other);
  virtual const OdGePoint3d& GetPoint() const;

#ifndef SWIG
  CVyOrthoPoint();
  explicit CVyOrthoPoint(const OdGePoint3d& point);

 private:
  OdGePoint3d m_point;
#endif
};
