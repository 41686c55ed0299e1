/* Geometry services: the host's one geometry-utilities object with its
   statics, and the counted geometry clipper. */

%{
#include <cstring>
#include <typeinfo>
#include <vector>
#include "qzkernel/CVyGeomUtils.h"
#include "qzkernel/CVyGeometryClipper.h"
%}

%import "oda/RxObject.h"
%import "oda/OdDbEntity.h"
%import "oda/OdDbObjectIdArray.h"
%import "oda/OdDbFullSubentPath.h"
%import "oda/OdGeCurve3d.h"
%import "oda/OdGiConveyorGeometry.h"

%include "frame/nullchecks.i"
%include "frame/smartptr.i"

/* The SDK's entities as smart pointers. New polylines and segments leave
   detached: the caller's one reference. */
%od_smartptr(OdDbEntity)
%od_smartptr(OdDbCurve)
%od_smartptr(OdDbPolyline)
%apply OdSmartPtr< OdDbPolyline > DETACHED { OdSmartPtr< OdDbPolyline > CVyGeomUtils::ConvertToStdPolyline };
%apply OdSmartPtr< OdDbEntity > DETACHED { OdSmartPtr< OdDbEntity > CVyGeomUtils::GetPolySegment };

/* The image boundary's points come as one managed block: a 32-bit count at
   offset 0, the points from offset 4. Offset 4 is no place for doubles, so
   the points are copied to aligned storage before the host reads them.
   The null report is the frame's (%qort_null_report) written out: SWIG
   expands no form in a typemap body outside a %define. */
%typemap(ctype) (const OdGePoint2d *pPoints, OdUInt32 nPoints) "void *"
%typemap(imtype) (const OdGePoint2d *pPoints, OdUInt32 nPoints) "global::System.IntPtr"
%typemap(cstype) (const OdGePoint2d *pPoints, OdUInt32 nPoints) "global::System.IntPtr"
%typemap(csin) (const OdGePoint2d *pPoints, OdUInt32 nPoints) "$csinput"
%typemap(in, canthrow=1) (const OdGePoint2d *pPoints, OdUInt32 nPoints) (std::vector< OdGePoint2d > points) %{
  if (!$input) {
    SWIG_CSharpSetPendingExceptionArgument(SWIG_CSharpArgumentNullException, "Attempt to dereference null OdGePoint2d const *", 0);
    return $null;
  }
  std::memcpy(&$2, $input, sizeof(OdUInt32));
  points.resize($2 ? $2 : 1);
  std::memcpy(points.data(), (const char *)$input + sizeof(OdUInt32), sizeof(OdGePoint2d) * size_t($2));
  $1 = points.data(); %}

/* The host owns its one object and only lends it: deleting the proxy's
   pointer must leave it alone. */
%extend CVyGeomUtils {
  ~CVyGeomUtils() {}
}

%include "qzkernel/CVyGeomUtils.h"

/* Clippers leave detached: one reference, given back by
   delete_CVyGeometryClipper. */
%qort_counted_class(CVyGeometryClipper)

%include "qzkernel/CVyGeometryClipper.h"
