// A document's state of point input: the cursor and click points, the
// primary, base and rubber-line points, the snap, tracking and ortho points,
// the switches of each calculation, the trackers it drives and the working
// plane. Documents and tracker contexts lend it.
#pragma once
#include <vector>
#include "oda/RxObject.h"
#include "oda/OdGe.h"
#include "oda/VtableFillers.h"
#include "qzkernel/CVyHitTestInfo.h"
#include "qzkernel/CVyOrthoPoint.h"
#include "qzkernel/CVyOsnapPoint.h"
#include "qzkernel/CVyOtrackPoint.h"

class CVyDocument;
class CVyInputContextReactor;
class CVyRibbonContextualState;
class CVySelectionSet;
class CVyTracker;
class CVyView;
class OdGiDrawable;

class CVyInputPointManager : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(CVyInputPointManager);
  ~CVyInputPointManager() override;

  virtual void AddInputContextReactor(CVyInputContextReactor* pReactor);
  virtual void RemoveInputContextReactor(CVyInputContextReactor* pReactor);
  virtual void AddTracker(CVyTracker* pTracker, bool bFlag);
  virtual void RemoveTracker(CVyTracker* pTracker);
  virtual CVyHitTestInfo* GetHitTestInfo();
  virtual bool IsUpdateTrackersActive() const;
  virtual bool IsDrawTrackersActive() const;
  virtual void AddGrVecsVector(CVyView* pView, OdUInt32 color, const OdGePoint3d& from, const OdGePoint3d& to,
                               OdInt32 highlight);
#ifndef SWIG
  QORT_FILL1(unreached9)
#endif
  virtual const OdGePoint3d& GetPrimaryPoint() const;
  virtual const OdGePoint3d& GetPrimaryClickPoint() const;
  virtual const OdGePoint3d* GetBasePoint() const;
  virtual void SetBasePoint(const OdGePoint3d* pPoint);
  virtual void SetRubberLinePoint(const OdGePoint3d* pPoint);
  virtual CVyOtrackPoint* GetOtrackPoint();
  virtual const OdGePoint3d& GetRubberLinePoint() const;
  virtual const OdGePoint3d& GetRubberLineClickPoint() const;
  virtual const OdGePoint3d& GetCursorPoint() const;
  virtual const OdGePoint3d& GetCursorClickPoint() const;
#ifndef SWIG
  QORT_FILL2(unreached20) QORT_FILL1(unreached22)
#endif
  virtual CVyOrthoPoint* GetOrthoPoint();
  virtual CVyOsnapPoint* GetOsnapPoint(bool bFlag);
  // Twin declarations: see oda/VtableFillers.h.
#ifdef SWIG
  virtual void SetOsnapPoint(const CVyOsnapPoint* pPoint);
#endif
  virtual void SetOsnapPoint(CVyOsnapPoint::OsnapMode mode, const OdGePoint3d& point, const OdDbFullSubentPath& path,
                             const OdDbFullSubentPath& secondPath);
#ifndef SWIG
  virtual void SetOsnapPoint(const CVyOsnapPoint* pPoint);
#endif
  virtual CVySelectionSet* GetSelectionSet(OdInt32 which = 1);
  virtual CVySelectionSet* GetSelectionSetCopy();
  virtual void EnableOsnapCalculation(bool bEnable);
  virtual bool IsOsnapCalculationEnabled() const;
  virtual void EnableOtrackCalculation(bool bEnable);
  virtual bool IsOtrackCalculationEnabled() const;
  virtual void EnableOrthoCalculation(bool bEnable);
  virtual bool IsOrthoCalculationEnabled() const;
  virtual void EnableGripsCalculation(bool bEnable);
  virtual bool IsGripsCalculationEnabled() const;
  virtual void EnableSnapCalculation(bool bEnable);
  virtual bool IsSnapCalculationEnabled() const;
  virtual bool IsOtrackPolarCalculationEnabled() const;
  virtual bool IsCursorSnapping() const;
  virtual void EnableOtrackPolarCalculation(bool bEnable);
  virtual OdInt16 GetCurrentOSMODE() const;
  virtual void SetCurrentOSMODE(OdInt16 osmode);
  virtual const OdGePlane* GetWorkingPlane() const;
  virtual void AddOtrackBasePoint(const OdGePoint3d* pPoint, bool bFlag = false);
  virtual void ClearOtrackBasePoints();
  virtual void SkipCurrentInputPoint(bool bSkip = true);
  virtual CVyDocument* GetVyDocument();
  virtual OdGeMatrix3d WorldToWorkingPlaneMatrix() const;
  virtual void GetWorkingPlaneSystem(OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis) const;
#ifndef SWIG
  QORT_FILL1(unreached51)
#endif
  virtual void AllowAbortOperation(bool bAllow);
  virtual bool OperationAborted() const;
  virtual void ResetAbortOperation(bool bFlag);
  virtual bool CalculateWCSToSnapMatrix(const OdGePoint2d& point, OdGeMatrix3d& matrix, OdInt32 third = 0,
                                        OdIntPtr fourth = 0);
  virtual void SetPrimaryPoint(const OdGePoint3d& point, bool bFlag = false);
  virtual void CacheMe(const void* pData, bool bCache);
  virtual CVyRibbonContextualState* GetRibbonContextualState();
  virtual void SetRibbonContextualState(CVyRibbonContextualState* pState);
  virtual OdGiDrawable* GetDraggingPreview();
  virtual void SetDraggingPreview(OdGiDrawable* pPreview);
  virtual const CVyOsnapPoint* GetLastOsnapPoint() const;

  // A coordinate system derived from a view: origin and two axes.
  static void GetWorkPlane(const CVyView* pView, OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis);
  static void GetCursorSystem(const CVyView* pView, OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis);
  static void GetElevatedUcsPlane(const CVyView* pView, OdGePoint3d& origin, OdGeVector3d& xAxis,
                                  OdGeVector3d& yAxis);

#ifndef SWIG
  // The manager a document lends: made without a record of its own.
  static OdSmartPtr<CVyInputPointManager> createFor(CVyDocument* pDocument);
  // The stand-in's trackers and reactors, in order, and its driving of
  // the trackers (see hostctl/InputPoint.h).
  const std::vector<CVyTracker*>& trackers() const { return m_trackers; }
  const std::vector<CVyInputContextReactor*>& inputContextReactors() const { return m_reactors; }
  int driveTrackers(CVyView* pView);

 protected:
  CVyInputPointManager();

 private:
  std::vector<CVyTracker*> m_trackers;
  std::vector<CVyInputContextReactor*> m_reactors;
  CVyDocument* m_pDocument;
  CVyRibbonContextualState* m_pRibbonState;
  OdGiDrawable* m_pDraggingPreview;
  CVyHitTestInfo m_hit;
  CVyOsnapPoint m_osnap;
  CVyOsnapPoint m_lastOsnap;
  CVyOtrackPoint m_otrack;
  CVyOrthoPoint m_ortho;
  // primary, primary click, rubber line, rubber-line click, cursor, cursor click
  OdGePoint3d m_points[6];
  OdGePoint3d m_base;
  bool m_hasBase;
  OdGePlane m_workingPlane;
  OdInt16 m_osmode;
  bool m_updating;
  unsigned m_switches;
#endif
};

typedef OdSmartPtr<CVyInputPointManager> CVyInputPointManagerPtr;
