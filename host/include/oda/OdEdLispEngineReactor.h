// Stand-in for the SDK's lisp engine reactor.
#pragma once
#include "RxObject.h"
#include "OdString.h"

class OdEdLispEngineReactor : public OdRxObject {
 public:
  virtual void lispWillStart(const OdString& firstLine);
  virtual void lispEnded();
  virtual void lispCancelled();

 protected:
  OdEdLispEngineReactor();
};
