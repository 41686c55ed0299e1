// The host's one geometry-utilities object (lent by the system services):
// queries on faces of entities, and static conversions, segments and
// transforms. An interface without a virtual destructor.
#pragma once
#include "oda/OdArray.h"
#include "oda/OdDbEntity.h"
#include "oda/OdDbFullSubentPath.h"
#include "oda/OdDbObjectIdArray.h"
#include "oda/OdGe.h"
#include "oda/OdGeCurve3d.h"
#include "oda/VtableFillers.h"

class CVyView;

class CVyGeomUtils {
 public:
  // The graphics markers of the entity's sub-entities under the point.
  virtual void SelectSubentsByPoint(const OdDbEntity* pEntity, const CVyView* pView, const OdGePoint3d& point,
                                    OdArray<OdGsMarker>& markers) = 0;
  virtual bool GetNormalOfPlanarFace(OdSmartPtr<OdDbEntity> pEntity, const OdDbFullSubentPath& facePath,
                                     OdGeVector3d& normal) = 0;
  virtual bool GetClosestPointInFace(const OdGePoint3d& point, OdSmartPtr<OdDbEntity> pEntity,
                                     const OdDbFullSubentPath& facePath, OdGePoint3d& closestPoint,
                                     OdGeVector3d& uDirection, OdGeVector3d& vDirection) = 0;
#ifndef SWIG
  QORT_FILL4(unreached4) QORT_FILL2(unreached8)
#endif
  virtual bool SelectEdgeOnFace(const OdDbEntity* pEntity, const CVyView* pView, const OdGePoint3d& point,
                                const OdDbFullSubentPath* pFacePath, OdDbFullSubentPath* pEdgePath) = 0;
  virtual bool GetEdgesFromFace(OdDbEntityPtr pEntity, const OdDbFullSubentPath& facePath,
                                OdArray<OdDbFullSubentPath>* pEdgePaths) = 0;

  static OdSmartPtr<OdDbPolyline> ConvertToStdPolyline(OdSmartPtr<OdDbCurve> pCurve);
  static OdSmartPtr<OdDbEntity> GetPolySegment(OdSmartPtr<OdDbEntity> pPolyline, const OdGePoint3d& point);
  // Which segment of the curve lies at the point: an arc or a line, as the
  // flags say.
  static bool GetSegmentAtPoint(OdSmartPtr<OdDbCurve> pCurve, const OdGePoint3d point, OdGeCircArc3d& arc,
                                OdGeLineSeg3d& line, bool& bIsArc, bool& bIsLine);
  static OdGeMatrix3d GetTransform(const OdArray<OdDbObjectId, OdClrMemAllocator<OdDbObjectId> >& ids);
  static OdGeMatrix3d GetTransform(const OdDbFullSubentPath& path);
  static OdGeMatrix3d GetPixelToModelTransform(const OdGePoint3d& origin, const OdGeVector3d& uVector,
                                               const OdGeVector3d& vVector, double pixelSize);
  static OdArray<OdGePoint3d> GetImageBoundary(const OdGeMatrix3d& pixelToModel, const OdGePoint2d* pPoints,
                                               OdUInt32 nPoints);

#ifndef SWIG
 protected:
  CVyGeomUtils();
  ~CVyGeomUtils();

 private:
  CVyGeomUtils(const CVyGeomUtils&) = delete;
  CVyGeomUtils& operator=(const CVyGeomUtils&) = delete;
#endif
};
