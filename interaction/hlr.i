/* Hidden-line results of a flat shot, and two drawing functions of the
   host. */

%{
#include "qzkernel/VyHLR.h"
%}

%import "oda/RxObject.h"
%import "oda/OdDbEntity.h"
%import "oda/OdSharedPtr.h"

%include "frame/nullchecks.i"

/* The resulting and original entities leave detached: the caller's one
   reference. */
%od_smartptr(OdDbEntity)
%apply OdSmartPtr< OdDbEntity > DETACHED {
  OdSmartPtr< OdDbEntity > VyHLR::IHLData::GetEntity,
  OdSmartPtr< OdDbEntity > VyHLR::IHLData::IHLOriginal::GetEntity
};

/* At global scope SWIG writes these arrays' type with its default
   allocator; the report names the type as the host declares it. */
%qort_null_message("OdArray< OdGePoint3d > & type is null",
                   OdArray< OdGePoint3d > &paperCorners, OdArray< OdGePoint3d > &printableCorners)

%include "qzkernel/VyHLR.h"
