/* Snap, tracking and ortho points: lent by the input-point manager. The
   ODA snap mode is an enumeration SWIG knows, so both conversions cross as
   32-bit values; the conversion from the ODA mode is hand-written
   (interaction/snap.cpp). */

%{
#include "qzkernel/CVyOsnapPoint.h"
#include "qzkernel/CVyOtrackPoint.h"
#include "qzkernel/CVyOrthoPoint.h"
%}

%import "oda/OdDbEntity.h"
%import "oda/OdDbFullSubentPath.h"
%import "qzkernel/CVyString.h"

%include "qzkernel/CVyOsnapPoint.h"
%include "qzkernel/CVyOtrackPoint.h"
%include "qzkernel/CVyOrthoPoint.h"
