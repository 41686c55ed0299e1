// Stand-in for the SDK's geometry conveyor: what a pipeline stage passes
// its output to.
#pragma once
#include "oda/OdaCommon.h"

class OdGePoint3d;

class OdGiConveyorGeometry {
 public:
  virtual ~OdGiConveyorGeometry();
  virtual void polylineProc(OdInt32 nPoints, const OdGePoint3d* pVertexList) {}
};

// A clipping boundary a clipper takes (the SDK's record; opaque here).
struct OdGiClipBoundary;
