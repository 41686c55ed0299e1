// The host's counted geometry clipper, made by the system services or by
// createObject; its owner gives it back with release.
#pragma once
#include "oda/OdArray.h"
#include "oda/OdGe.h"
#include "oda/OdGiConveyorGeometry.h"
#include "oda/RxObject.h"

class CVyGeometryClipper : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(CVyGeometryClipper);
  ~CVyGeometryClipper() override;

  // Twin declarations: see oda/VtableFillers.h.
#ifndef SWIG
  virtual void SetClipBoundary(const OdArray<OdGePoint2d>* pBoundary);
#endif
  virtual void SetClipBoundary(const OdGiClipBoundary* pBoundary);
#ifdef SWIG
  virtual void SetClipBoundary(const OdArray<OdGePoint2d>* pBoundary);
#endif
  virtual void SetTransform(const OdGeMatrix3d& modelToClip, const OdGeMatrix3d& clipToModel);
  // The clipping stage that feeds the given geometry (the clipper's own).
  virtual OdGiConveyorGeometry* GetClipper(OdGiConveyorGeometry& destination);

 protected:
  CVyGeometryClipper();
};

typedef OdSmartPtr<CVyGeometryClipper> CVyGeometryClipperPtr;
