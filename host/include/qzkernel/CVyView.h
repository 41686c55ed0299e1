// The host's view of a drawing in one window or viewport: its device and
// regions, navigation modes, transaction bracket and elevation, and the
// conversions between screen, view, eye, paper-space and world coordinates.
// Views belong to the host; every pointer to one is lent.
//
// Where an operation has overloads, the host declares them in the order of
// their entry points' numbers, the device-point form first.
#pragma once
#include <vector>
#include "oda/OdArray.h"
#include "oda/OdDb.h"
#include "oda/OdGe.h"
#include "oda/OdGiDrawable.h"
#include "oda/OdGsView.h"
#include "oda/VtableFillers.h"
#include "qzkernel/CVyPoint.h"

class CVyVectorizeDevice;
class CVyViewReactor;
class CVyViewportSnapShot;
class OdEdCommandContext;

typedef OdArray<OdGePoint3d> OdGePoint3dArray;

class CVyView : public OdGsView {
 public:
  ODRX_DECLARE_MEMBERS(CVyView);
  ~CVyView() override;

  virtual CVyVectorizeDevice* GetVyVectorizeDevice();
  virtual const CVyVectorizeDevice* GetVyVectorizeDevice() const;
#ifndef SWIG
  QORT_FILL1(unreached3)
#endif
  virtual const OdGePoint3dArray& GetViewportInternalRegionWCS() const;
  virtual const OdGePoint3dArray& GetViewportExternalRegionWCS() const;
  virtual bool IsOverall() const;
  virtual bool IsPaperSpaceOverall() const;
  virtual bool IsActive() const;
  virtual bool SetPreviousData(OdUInt32 nFlags);
  virtual void StartTransaction();
  virtual void EndTransaction(bool bRegenerate = false);
  virtual bool InsideTransaction() const;
  // Twin declarations: see oda/VtableFillers.h.
#ifndef SWIG
  virtual OdInt32 PointToWCS(const CVyPointF& point, const OdGePlane& plane, OdGePoint3d& wcsPoint) const;
#endif
  virtual OdInt32 PointToWCS(const OdGsDCPoint& point, const OdGePlane& plane, OdGePoint3d& wcsPoint) const;
#ifdef SWIG
  virtual OdInt32 PointToWCS(const CVyPointF& point, const OdGePlane& plane, OdGePoint3d& wcsPoint) const;
#endif
#ifdef SWIG
  virtual OdInt32 PointToWCSOnUCS(const OdGsDCPoint& point, OdGePoint3d& wcsPoint) const;
  virtual OdInt32 PointToWCSOnUCS(const OdGePoint3d& point, OdGePoint3d& wcsPoint) const;
#endif
  virtual OdInt32 PointToWCSOnUCS(const OdGePoint2d& point, OdGePoint3d& wcsPoint) const;
#ifndef SWIG
  virtual OdInt32 PointToWCSOnUCS(const OdGePoint3d& point, OdGePoint3d& wcsPoint) const;
  virtual OdInt32 PointToWCSOnUCS(const OdGsDCPoint& point, OdGePoint3d& wcsPoint) const;
#endif
#ifndef SWIG
  virtual void PointToSCS(const OdGePoint3d& wcsPoint, CVyPointF& point) const;
  virtual void PointToSCS(const OdGePoint3d& wcsPoint, CVyPoint& point) const;
#endif
  virtual void PointToSCS(const OdGePoint3d& wcsPoint, OdGsDCPoint& point) const;
#ifdef SWIG
  virtual void PointToSCS(const OdGePoint3d& wcsPoint, CVyPoint& point) const;
  virtual void PointToSCS(const OdGePoint3d& wcsPoint, CVyPointF& point) const;
#endif
#ifndef SWIG
  virtual OdInt32 PointToView(const OdGePoint2d& point, OdGePoint2d& viewPoint) const;
#endif
  virtual OdInt32 PointToView(const OdGsDCPoint& point, OdGePoint2d& viewPoint) const;
#ifdef SWIG
  virtual OdInt32 PointToView(const OdGePoint2d& point, OdGePoint2d& viewPoint) const;
#endif
  virtual OdGeMatrix3d EyeToPaperSpace() const;
  virtual OdGeMatrix3d PaperSpaceToEye() const;
  virtual OdUInt64 GetVpNum() const;
  virtual OdInt16 GetCadWindowId() const;
  virtual const CVyViewportSnapShot* GetPreviousViewSettings() const;
  virtual void AddViewReactor(CVyViewReactor* pReactor);
  virtual void RemoveViewReactor(CVyViewReactor* pReactor);
  virtual void SetElevation(double dElevation);
  virtual double Elevation() const;
  virtual bool IsRectangular() const;
  virtual bool ViewExtentsWCS(OdGeBoundBlock3d& extents) const;
  virtual bool ZoomExtentsWCS(OdInt32 nMargin);
  virtual void EnterDragMode();
  virtual bool IsDragging() const;
  virtual void LeaveDragMode();
  virtual OdGeExtents3d GetRealExtents(OdUInt32 nFlags = 0) const;
  virtual bool GetGeomExtents(OdGeBoundBlock3d& extents, OdUInt32 nFlags = 0) const;
  virtual void SetPanMode(bool bOn);
  virtual bool IsPanMode() const;
  virtual void SetZoomMode(bool bOn);
  virtual bool IsZoomMode() const;
  virtual void SetOrbitMode(bool bOn);
  virtual bool IsOrbitMode() const;
  virtual bool IsPreviousVectorizationAborted() const;
  virtual OdGeVector3d viewDir() const;
  virtual double focalLength() const;
  virtual OdGeMatrix3d getWorldToEyeTransform() const;
  virtual OdGeMatrix3d getEyeToWorldTransform() const;
  virtual OdGeMatrix3d getEyeToScreenMatrix() const;
  virtual double GetDeviation(OdGiDeviationType kind, const OdGePoint3d& point) const;
#ifndef SWIG
  virtual void screenRect(OdGePoint2d& lowerLeft, OdGePoint2d& upperRight) const;
#endif
  virtual void screenRect(OdGsDCPoint& lowerLeft, OdGsDCPoint& upperRight) const;
#ifdef SWIG
  virtual void screenRect(OdGePoint2d& lowerLeft, OdGePoint2d& upperRight) const;
#endif
  virtual OdGsDCRectDouble visibleScreenRect() const;
  virtual OdGsDCRectDouble visibleScreenRectInViewCoordinates() const;
  virtual double screenWidth() const;
  virtual double screenHeight() const;
  virtual double visibleWidth() const;
  virtual double visibleHeight() const;
  virtual OdDbStub* viewportObjectId() const;
  virtual OdGeMatrix3d GetCorrectionScreenMatrix() const;
  virtual OdUInt64 numDrawables() const;
  virtual OdSmartPtr<OdGiDrawable> drawableAt(OdInt32 nIndex);
  virtual bool IsFieldAspectMaintained() const;
  virtual void SetFieldAspectMaintained(bool bMaintain);

  // The matrices of a viewport, by its id.
  static OdGeMatrix3d EyeToPaperSpace(OdDbObjectId viewportId);
  static OdGeMatrix3d PaperSpaceToEye(OdDbObjectId viewportId);
  static OdGeMatrix3d WorldToView(OdDbObjectId viewportId);

#ifndef SWIG
 protected:
  CVyView();

 private:
  void notifyWorldToEyeChanged();

  OdGePoint3dArray m_internalRegion;
  OdGePoint3dArray m_externalRegion;
  std::vector<CVyViewReactor*> m_reactors;
  OdSmartPtr<OdGiDrawable> m_drawables[2];  // the second slot stays empty
  double m_elevation = 0.0;
  bool m_inTransaction = false;
  bool m_dragging = false;
  bool m_panMode = false;
  bool m_zoomMode = false;
  bool m_orbitMode = false;
  bool m_fieldAspectMaintained = true;
#endif
};

typedef OdSmartPtr<CVyView> CVyViewPtr;

// The active view of a command, lent; null when there is none.
CVyView* GetActiveVyView(OdEdCommandContext* pCmdCtx);
