/* The host's application services: every operation of its interface (the
   forms of the command, dialog, output and clipboard operations come from
   commands.i), and the parser record it declares. */

%{
#include "qzkernel/CVySystemServices.h"
#include "qzkernel/CVyGeomUtils.h"
%}

%import "oda/RxObject.h"
%import "oda/OdGiRasterImage.h"
%import "qzkernel/CVyVectorizeDevice.h"

%od_smartptr(CVyGeometryClipper)
%od_smartptr(CVyBagFiler)
%od_smartptr(OdGiRasterImage)
%od_smartptr(CVyVectorizeDevice)

/* New clippers, bag filers and raster images leave detached: the caller's
   one reference goes back through the class's delete_. The GDI device
   leaves boxed. */
%apply OdSmartPtr< CVyGeometryClipper > DETACHED { OdSmartPtr< CVyGeometryClipper > CVySystemServices::CreateGeometryClipper };
%apply OdSmartPtr< CVyBagFiler > DETACHED { OdSmartPtr< CVyBagFiler > CVySystemServices::CreateBagFiler };
%apply OdSmartPtr< OdGiRasterImage > DETACHED { OdSmartPtr< OdGiRasterImage > CVySystemServices::CreateRasterImage };

%include "qzkernel/CVySystemServices.h"
