/* Layout manager reactors written in managed code. */

%{
#include "qzkernel/CVyLayoutManagerReactor.h"
%}

%import "oda/OdDbLayoutManagerReactor.h"

%od_smartptr(CVyLayoutManagerReactor)
%apply OdSmartPtr<CVyLayoutManagerReactor> DETACHED {
  OdSmartPtr<CVyLayoutManagerReactor> CVyLayoutManagerReactor::cast,
  OdSmartPtr<CVyLayoutManagerReactor> CVyLayoutManagerReactor::createObject
};
/* Abstract to SWIG: the creation form brings the counting. */
%warnfilter(517) CVyLayoutManagerReactor;
%feature("director") CVyLayoutManagerReactor;
%qort_release_delete(CVyLayoutManagerReactor)

%qort_real_class_name(CVyLayoutManagerReactor)

%include "qzkernel/CVyLayoutManagerReactor.h"

%qort_counted_new(CVyLayoutManagerReactor)
