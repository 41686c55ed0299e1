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
%qort_counted_delete(CVyLayoutManagerReactor)

/* The compiler's name of the most derived class. */
%extend CVyLayoutManagerReactor {
  const char* getRealClassName() { return typeid(*$self).name(); }
}

%include "qzkernel/CVyLayoutManagerReactor.h"

%wrapper %{
QORT_EXPORT void* QORT_STDCALL CSharp_new_CVyLayoutManagerReactor() {
  return static_cast<CVyLayoutManagerReactor*>(qortCreateDirector<
      OdRxObjectImpl<SwigDirector_CVyLayoutManagerReactor, SwigDirector_CVyLayoutManagerReactor> >());
}
%}
