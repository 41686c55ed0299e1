// The drawing context in which trackers draw their transient graphics in
// one view. The host lends it to the trackers it draws.
#pragma once
#include <optional>
#include "oda/OdGe.h"
#include "oda/OdaCommon.h"
#include "oda/VtableFillers.h"

class CVyView;
class CVyDocument;
class CVyInputPointManager;
class OdDbFullSubentPath;
class OdGiDrawable;
class OdGiGeometry;

// The optional extents of DrawDrawable, as callers lay it out: the extents,
// then the engaged flag at byte 48.
static_assert(sizeof(std::optional<OdGeExtents3d>) == 56, "optional extents span 56 bytes");

class CVyTrackerContext {
 public:
  virtual ~CVyTrackerContext();
  virtual double GetWidth() const;
  virtual double GetHeight() const;
#ifndef SWIG
  QORT_FILL2(unreached4)
#endif
  // Twin declarations: see oda/VtableFillers.h.
#ifndef SWIG
  virtual const CVyView* GetVyView() const;
#endif
  virtual CVyView* GetVyView();
#ifdef SWIG
  virtual const CVyView* GetVyView() const;
#endif
  virtual bool IsForActiveView() const;
#ifndef SWIG
  virtual void DrawDrawable(const OdDbFullSubentPath& path, bool bFlag, OdInt32 third = 0, OdInt32 fourth = 0,
                            OdIntPtr fifth = 0);
#endif
  virtual void DrawDrawable(const OdGiDrawable* pDrawable, bool bFlag, OdInt32 third = 0, OdInt32 fourth = 0,
                            OdIntPtr fifth = 0, std::optional<OdGeExtents3d> extents = std::nullopt);
#ifdef SWIG
  virtual void DrawDrawable(const OdDbFullSubentPath& path, bool bFlag, OdInt32 third = 0, OdInt32 fourth = 0,
                            OdIntPtr fifth = 0);
#endif
  virtual CVyInputPointManager* GetVyInputPointManager();
  virtual CVyDocument* GetVyDocument();
  virtual OdUInt32 GetBackground() const;
  virtual OdUInt32 GetForeground() const;
  virtual void AllowRegenAbort(bool bAllow);
  virtual void CacheMe(const void* pData, bool bCache);
  virtual OdGiGeometry* GetGiGeometry();

#ifndef SWIG
  CVyTrackerContext(CVyInputPointManager* pManager = nullptr, CVyDocument* pDocument = nullptr);

 private:
  CVyInputPointManager* m_pManager;
  CVyDocument* m_pDocument;
#endif
};
