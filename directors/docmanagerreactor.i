/* Document manager reactors written in managed code; the document
   manager's AddReactor and RemoveReactor attach and detach them. */

%{
#include "qzkernel/CVyDocumentManagerReactor.h"
%}

%od_smartptr(CVyDocumentManagerReactor)
/* Abstract to SWIG: the creation form brings the counting. */
%warnfilter(517) CVyDocumentManagerReactor;
%feature("director") CVyDocumentManagerReactor;
%qort_counted_delete(CVyDocumentManagerReactor)

%include "qzkernel/CVyDocumentManagerReactor.h"

%wrapper %{
QORT_EXPORT void* QORT_STDCALL CSharp_new_CVyDocumentManagerReactor() {
  return static_cast<CVyDocumentManagerReactor*>(qortCreateDirector<
      OdRxObjectImpl<SwigDirector_CVyDocumentManagerReactor, SwigDirector_CVyDocumentManagerReactor> >());
}
%}
