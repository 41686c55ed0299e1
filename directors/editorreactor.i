/* The editor reactor written in managed code: the SDK's editor events and
   the host's own notifications. Its command stack and lisp engine parts
   keep the SDK's code. Created statically: counting does nothing, and
   delete_CVyEditorReactor destroys it. */

%{
#include "qzkernel/CVyEditorReactor.h"
%}

%import "oda/OdRxEventReactor.h"
%import "oda/OdEditorReactor.h"
%import "oda/OdEdCommandStackReactor.h"
%import "oda/OdEdLispEngineReactor.h"

/* Only the editor part crosses; the other two are reached from the host. */
#pragma SWIG nowarn=833
/* Abstract to SWIG: the creation form brings the counting. */
%warnfilter(517) CVyEditorReactor;
%feature("director") CVyEditorReactor;

%include "qzkernel/CVyEditorReactor.h"

%wrapper %{
QORT_EXPORT void* QORT_STDCALL CSharp_new_CVyEditorReactor() {
  return static_cast<CVyEditorReactor*>(qortCreateDirector<OdStaticRxObject<SwigDirector_CVyEditorReactor> >());
}
%}
