// The host's layout manager reactor: the SDK's, plus the host's two
// activation notifications. Reference counted (an OdRxObject).
#pragma once
#include "oda/OdDbLayoutManagerReactor.h"

class CVyLayoutManagerReactor : public OdDbLayoutManagerReactor {
 public:
  ODRX_DECLARE_MEMBERS(CVyLayoutManagerReactor);
#ifndef SWIG
  CVyLayoutManagerReactor();
#endif
  ~CVyLayoutManagerReactor() override;

  virtual void layoutToBeDeactivated(const OdString& layoutName, const OdDbObjectId& layoutId);
  virtual void layoutToBeActivated(const OdString& layoutName, const OdDbObjectId& layoutId);
};

typedef OdSmartPtr<CVyLayoutManagerReactor> CVyLayoutManagerReactorPtr;
