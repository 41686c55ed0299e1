/* Graphics devices (the vectorize device and the display device that
   derives from it), the preview bitmap and the picture. */

%{
#include "qzkernel/CVyDisplayDevice.h"
#include "qzkernel/CVyPicture.h"
#include "qzkernel/CVyPreviewBitmap.h"
#include "qzkernel/CVyVectorizeDevice.h"
%}

%import "oda/RxObject.h"
%import "oda/OdGiRasterImage.h"
%import "qzkernel/CVyString.h"

/* cast and createObject hand out a boxed device (the default); the slide
   image leaves detached. */
%od_smartptr(CVyVectorizeDevice)
%od_smartptr(OdGiRasterImage)
%apply OdSmartPtr< OdGiRasterImage > DETACHED { OdSmartPtr< OdGiRasterImage > CVyDisplayDevice::GetSlideImage };

/* Written by hand (devices.cpp): it passes nulls in place of two of the
   host's arguments. */
%ignore CVyVectorizeDevice::CreateDrawContext;

/* The const twins have the same managed signature. */
%warnfilter(516) CVyVectorizeDevice::GetVyDatabase;
%warnfilter(516) CVyVectorizeDevice::GetActiveVyView;

%include "qzkernel/CVyVectorizeDevice.h"
%include "qzkernel/CVyDisplayDevice.h"

/* The device-context handle arrives as a pointer to the handle. */
%apply SWIGTYPE { HDC hDC };
%include "qzkernel/CVyPreviewBitmap.h"
%clear HDC hDC;

%include "qzkernel/CVyPicture.h"
