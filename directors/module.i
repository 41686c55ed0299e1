/* Host modules written in managed code, and the event record the host
   hands a module's event method. The module counts its own references. */

%{
#include "qzkernel/CVyModule.h"
%}

%import "oda/OdRxModule.h"

%od_smartptr(CVyModule)
/* Abstract to SWIG: the creation form brings the counting. */
%warnfilter(517) CVyModule;
%feature("director") CVyModule;
%qort_release_delete(CVyModule)
/* Managed code sees it as event_ (a C# keyword); the entry points keep that name. */
%warnfilter(314) CVyModule::event;

/* The record has no destructor: the library frees what it made. */
%extend CVyModule::CVyEventData {
  ~CVyEventData() { delete $self; }
}

%include "qzkernel/CVyModule.h"

%wrapper %{
QORT_EXPORT void* QORT_STDCALL CSharp_QORT_DOT_NET_new_CVyModule() {
  return static_cast<CVyModule*>(qortCreateDirector<OdRxObjectImpl<SwigDirector_CVyModule, SwigDirector_CVyModule> >());
}
%}
