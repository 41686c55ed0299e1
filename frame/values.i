/* The SDK value types and holders that cross the boundary. SWIG sees their
   declarations (for type names and default template arguments) but wraps
   none of them: their proxies come from another module. */

/* By-value object ids are held in SwigValueWrapper (the feature must be
   set before SWIG sees the class). */
%feature("valuewrapper") OdDbObjectId;

/* The SDK heap operators are not part of the boundary. */
#pragma SWIG nowarn=350,351,394,395
%import "oda/OdaCommon.h"
%import "oda/OdAlloc.h"
%import "oda/OdArray.h"
%import "oda/OdGe.h"
%import "oda/OdDb.h"

/* A point returned by reference leaves as a boxed copy, so the caller never
   writes into the host's point; other references stay lent. */
%typemap(out) OdGePoint3d &, const OdGePoint3d & %{ $result = new OdGePoint3d(*$1); %}

/* A 32-bit value the host takes through a pointer: the caller passes the
   value and the host gets the address of the entry point's own copy, so
   what the host writes there stays here. A defaulted null pointer stays
   null. Applied by parameter name, so other pointers of the type stay raw:

     %apply SWIGTYPE *VALUE_COPY { OdCodePageId *pCodePage };
*/
%typemap(ctype) SWIGTYPE *VALUE_COPY "int"
%typemap(imtype) SWIGTYPE *VALUE_COPY "int"
%typemap(cstype) SWIGTYPE *VALUE_COPY "int"
%typemap(csin) SWIGTYPE *VALUE_COPY "(int)$csinput"
%typemap(in) SWIGTYPE *VALUE_COPY ($*1_ltype temp) %{ temp = ($*1_ltype)$input; $1 = &temp; %}
