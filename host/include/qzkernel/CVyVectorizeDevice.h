// The host's counted graphics device of a drawing. Only its identity is
// declared so far: the device operations are reached elsewhere.
#pragma once
#include "oda/RxObject.h"

class CVyVectorizeDevice : public OdRxObject {
 public:
  ~CVyVectorizeDevice() override;

 protected:
  CVyVectorizeDevice();
};

typedef OdSmartPtr<CVyVectorizeDevice> CVyVectorizeDevicePtr;
