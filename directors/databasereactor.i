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
%qort_counted_delete(CVyDatabaseReactor)

/* The compiler's name of the most derived class. */
%extend CVyDatabaseReactor {
  const char* getRealClassName() { return typeid(*$self).name(); }
}

%include "qzkernel/CVyDatabaseReactor.h"

%wrapper %{
QORT_EXPORT void* QORT_STDCALL CSharp_new_CVyDatabaseReactor() {
  return static_cast<CVyDatabaseReactor*>(
      qortCreateDirector<OdRxObjectImpl<SwigDirector_CVyDatabaseReactor, SwigDirector_CVyDatabaseReactor> >());
}
%}
