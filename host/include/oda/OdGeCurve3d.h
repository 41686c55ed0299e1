// Stand-in for the SDK's 3-D line segment and circular arc values.
#pragma once
#include "oda/OdGe.h"

// Holds a line segment by its end points and an arc by center, radius and two angles, as plain
// values that callers fill with set and read back.
class OdGeLineSeg3d {
 public:
  OdGeLineSeg3d() {}
  OdGeLineSeg3d(const OdGePoint3d& start, const OdGePoint3d& end) : m_start(start), m_end(end) {}
  OdGePoint3d startPoint() const { return m_start; }
  OdGePoint3d endPoint() const { return m_end; }
  void set(const OdGePoint3d& start, const OdGePoint3d& end) { m_start = start; m_end = end; }

 private:
  OdGePoint3d m_start, m_end;
};

class OdGeCircArc3d {
 public:
  OdGeCircArc3d() : m_radius(0), m_startAng(0), m_endAng(0) {}
  OdGePoint3d center() const { return m_center; }
  double radius() const { return m_radius; }
  double startAng() const { return m_startAng; }
  double endAng() const { return m_endAng; }
  // Stores the values unchecked and without normalising: a start of 6 and an end of 1 come back
  // just so, and so does a negative radius.
  void set(const OdGePoint3d& center, double radius, double startAng, double endAng) {
    m_center = center;
    m_radius = radius;
    m_startAng = startAng;
    m_endAng = endAng;
  }

 private:
  OdGePoint3d m_center;
  double m_radius, m_startAng, m_endAng;
};
