/* Database reactors written in managed code. The per-variable header
   notifications stay with the host (the headers keep them from SWIG);
   managed code hears variable changes through the two generic ones. */

%{
#include "qzkernel/CVyDatabaseReactor.h"
%}

%import "oda/OdDbDatabaseReactor.h"

%include "frame/smartptr.i"

%qort_counted_class(CVyDatabaseReactor)
/* Abstract to SWIG: the creation form brings the counting. */
%warnfilter(517) CVyDatabaseReactor;
%feature("director") CVyDatabaseReactor;

%include "qzkernel/CVyDatabaseReactor.h"

%qort_counted_new(CVyDatabaseReactor)
