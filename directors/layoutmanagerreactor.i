/* Layout manager reactors written in managed code. */

%{
#include "qzkernel/CVyLayoutManagerReactor.h"
%}

%import "oda/OdDbLayoutManagerReactor.h"

%include "frame/smartptr.i"

%qort_counted_class(CVyLayoutManagerReactor)
/* Abstract to SWIG: the creation form brings the counting. */
%warnfilter(517) CVyLayoutManagerReactor;
%feature("director") CVyLayoutManagerReactor;

%include "qzkernel/CVyLayoutManagerReactor.h"

%qort_counted_new(CVyLayoutManagerReactor)
