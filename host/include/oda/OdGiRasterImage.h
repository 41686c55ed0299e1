// Stand-in for the SDK's counted raster image: what a display device's slide
// image and the host's new raster images are held as.
#pragma once
#include "RxObject.h"

class OdGiRasterImage : public OdRxObject {
 public:
  ~OdGiRasterImage() override;

 protected:
  OdGiRasterImage();
};

typedef OdSmartPtr<OdGiRasterImage> OdGiRasterImagePtr;
