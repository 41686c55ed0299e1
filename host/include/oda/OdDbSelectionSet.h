// Stand-in for the SDK's selection set: a counted object; the host's set
// builds on it. Nothing here is called through this class.
#pragma once
#include "oda/RxObject.h"

class OdDbSelectionSet : public OdRxObject {
 public:
  ~OdDbSelectionSet() override;

 protected:
  OdDbSelectionSet();
};
