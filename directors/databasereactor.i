/* Database reactors written in managed code. The per-variable header
   notifications stay with the host (the headers keep them from SWIG);
   managed code hears variable changes through the two generic ones. */

%{
#include "qzkernel/CVyDatabaseReactor.h"
%}

%import "oda/OdDbDatabaseReactor.h"

%od_smartptr(CVyDatabaseReactor)
%apply OdSmartPtr<CVyDatabaseReactor> DETACHED {
  OdSmartPtr<CVyDatabaseReactor> CVyDatabaseReactor::cast,
  OdSmartPtr<CVyDatabaseReactor> CVyDatabaseReactor::createObject
};
/* Abstract to SWIG: the creation form brings the counting. */
%warnfilter(517) CVyDatabaseReactor;
%feature("director") CVyDatabaseReactor;
%qort_release_delete(CVyDatabaseReactor)

%qort_real_class_name(CVyDatabaseReactor)

%include "qzkernel/CVyDatabaseReactor.h"

%qort_counted_new(CVyDatabaseReactor)
