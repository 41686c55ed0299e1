// The SDK's drawable: sets its traits and draws itself in world space.
#pragma once
#include "oda/RxObject.h"

class OdGiDrawableTraits;
class OdGiWorldDraw;
class OdGiViewportDraw;

class OdGiDrawable : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdGiDrawable);
  virtual bool isPersistent() const = 0;
  // How the SDK's vectorizers reach the protected drawing operations.
  OdUInt32 setAttributes(OdGiDrawableTraits* pTraits) const { return subSetAttributes(pTraits); }
  bool worldDraw(OdGiWorldDraw* pWd) const { return subWorldDraw(pWd); }

 protected:
  virtual OdUInt32 subSetAttributes(OdGiDrawableTraits* pTraits) const = 0;
  virtual bool subWorldDraw(OdGiWorldDraw* pWd) const = 0;
  virtual void subViewportDraw(OdGiViewportDraw* pVd) const = 0;
};

// Default implementations of the drawable's operations.
template <class T = OdGiDrawable>
class OdGiDrawableImpl : public T {
 public:
  bool isPersistent() const override { return false; }

 protected:
  OdUInt32 subSetAttributes(OdGiDrawableTraits*) const override { return 0; }
  bool subWorldDraw(OdGiWorldDraw*) const override { return true; }
  void subViewportDraw(OdGiViewportDraw*) const override {}
};
