// The SDK's input tracker: adds its drawables to a graphics view and takes
// them back.
#pragma once
#include "oda/RxObject.h"

class OdGsView;

class OdEdInputTracker : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdEdInputTracker);
  virtual int addDrawables(OdGsView* pView) = 0;
  virtual void removeDrawables(OdGsView* pView) = 0;
};
