// The host's counted filer that gathers an object's data into a result
// buffer chain; made by the system services or by createObject, given back
// with release.
#pragma once
#include "oda/RxObject.h"

class CVyBagFiler : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(CVyBagFiler);
  ~CVyBagFiler() override;

 protected:
  CVyBagFiler();
};

typedef OdSmartPtr<CVyBagFiler> CVyBagFilerPtr;
