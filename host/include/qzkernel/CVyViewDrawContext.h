// The host object through which one update of a view is drawn on a
// vectorize device; the device creates and destroys it.
#pragma once
#include "oda/OdDb.h"

class CVyVectorizeDevice;
class CVyView;
class CVyViewDrawInfo;
class OdGiDrawable;
class OdGiGeometry;

class CVyViewDrawContext {
 public:
  virtual ~CVyViewDrawContext();
  virtual void AdjustBeforeUpdate(CVyVectorizeDevice& device, CVyViewDrawInfo& info, CVyView& view);
  virtual void BeginUpdate(const CVyViewDrawInfo& info);
  virtual void DrawObject(const OdGiDrawable* pDrawable);
  virtual void EndUpdate(OdInt32 nStatus);
  // Twin declarations: see oda/VtableFillers.h.
#ifndef SWIG
  virtual const CVyViewDrawInfo* GetViewDrawInfo() const;
#endif
  virtual CVyViewDrawInfo* GetViewDrawInfo();
#ifdef SWIG
  virtual const CVyViewDrawInfo* GetViewDrawInfo() const;
#endif
  virtual void ClearBackground(OdUInt32 color);
  virtual void SetClipPath(OdUInt32 nPoints, const OdGsDCPoint* pPoints);
  virtual OdGiGeometry* GetGiGeometry();

#ifndef SWIG
  // Draws into the given drawing information (lent; may be null).
  explicit CVyViewDrawContext(CVyViewDrawInfo* pInfo);

 private:
  CVyViewDrawInfo* m_pInfo;
#endif
};
