// The host's edit-input tracker: an input tracker that is also a drawable,
// with a working plane, a name, a draw decoration and a preview switch.
#pragma once
#include "oda/RxObject.h"
#include "oda/OdGe.h"
#include "oda/OdEdInputTracker.h"
#include "oda/OdGiDrawable.h"
#include "qzkernel/CVyString.h"
#include "qzkernel/CVyViewDrawInfo.h"

class CVyView;
class CVyDocument;
class OdGsView;
class OdGiDrawableTraits;
class OdGiWorldDraw;

// Both bases are static objects: their owner manages the lifetime. The
// wrapper sees the tracker as a class of its own.
class CVyEdInputTracker
#ifndef SWIG
    : public OdStaticRxObject<OdEdInputTracker>,
      public OdStaticRxObject<OdGiDrawableImpl<OdGiDrawable>>
#endif
{
 public:
  CVyEdInputTracker();
  virtual ~CVyEdInputTracker();

  virtual bool IsDrawInAllViewports() const;
  virtual const OdGiDrawable* drawable() const;
  // The drawable part's operations, made public.
  virtual OdUInt32 subSetAttributes(OdGiDrawableTraits* pTraits) const;
  virtual bool subWorldDraw(OdGiWorldDraw* pWd) const;
  virtual void setValue(const OdGePoint3d& value) = 0;
  virtual void setValueFinal(const OdGePoint3d& value);
  virtual bool IsSuitableForContext(const CVyView* pView) const;
  virtual const CVyDocument* GetVyDocument() const;
  virtual OdGePlane GetWorkingPlane() const;
  virtual void EnablePreview(bool bEnable);
  virtual bool IsPreviewEnabled() const;
  virtual const CVyString& GetName() const;
  virtual CVyViewDrawInfo::DrawDecoration GetDrawDecoration() const;

 protected:
  virtual int addDrawables(OdGsView* pView);
  virtual void removeDrawables(OdGsView* pView);

#ifndef SWIG
 private:
  bool m_bPreview;
  CVyString m_name;
#endif
};
