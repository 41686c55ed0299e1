// The host's counted geometry clipper, made by the system services or by
// createObject; its owner gives it back with release.
#pragma once
#include "oda/RxObject.h"

class CVyGeometryClipper : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(CVyGeometryClipper);
  ~CVyGeometryClipper() override;

 protected:
  CVyGeometryClipper();
};

typedef OdSmartPtr<CVyGeometryClipper> CVyGeometryClipperPtr;
