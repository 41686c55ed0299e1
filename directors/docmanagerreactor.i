/* Document manager reactors written in managed code; the document
   manager's AddReactor and RemoveReactor attach and detach them. */

%{
#include "qzkernel/CVyDocumentManagerReactor.h"
%}

%od_smartptr(CVyDocumentManagerReactor)
/* Abstract to SWIG: the creation form brings the counting. */
%warnfilter(517) CVyDocumentManagerReactor;
%feature("director") CVyDocumentManagerReactor;
%qort_release_delete(CVyDocumentManagerReactor)

%include "qzkernel/CVyDocumentManagerReactor.h"

%qort_counted_new(CVyDocumentManagerReactor)
