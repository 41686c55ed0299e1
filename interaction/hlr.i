/* Hidden-line results of a flat shot, and two drawing functions of the
   host. */

%{
#include "qzkernel/VyHLR.h"
%}

%import "oda/RxObject.h"
%import "oda/OdDbEntity.h"
%import "oda/OdSharedPtr.h"

/* The resulting and original entities leave detached: the caller's one
   reference. */
%od_smartptr(OdDbEntity)
%apply OdSmartPtr< OdDbEntity > DETACHED {
  OdSmartPtr< OdDbEntity > VyHLR::IHLData::GetEntity,
  OdSmartPtr< OdDbEntity > VyHLR::IHLData::IHLOriginal::GetEntity
};

/* At global scope SWIG writes these arrays' type with its default
   allocator; the report names the type as the host declares it. */
%typemap(in, canthrow=1) OdArray< OdGePoint3d > &paperCorners, OdArray< OdGePoint3d > &printableCorners %{ $1 = ($1_ltype)$input;
  if (!$1) {
    SWIG_CSharpSetPendingExceptionArgument(SWIG_CSharpArgumentNullException, "OdArray< OdGePoint3d > & type is null", 0);
    return $null;
  } %}

%include "qzkernel/VyHLR.h"
