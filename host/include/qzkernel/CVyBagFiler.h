// The host's counted filer that gathers an object's data into a result
// buffer chain; made by the system services or by createObject, given back
// with release.
#pragma once
#include "oda/OdResBuf.h"
#include "oda/RxObject.h"

class CVyBagFiler : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(CVyBagFiler);
  ~CVyBagFiler() override;

  // The gathered chain, lent: the filer keeps it.
  virtual OdResBuf* getResBuf();

 protected:
  CVyBagFiler();
};

typedef OdSmartPtr<CVyBagFiler> CVyBagFilerPtr;
