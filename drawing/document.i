/* Documents: the services of one open drawing, its selection-set factory,
   window handles, state queries, and the active document. */

%{
#include "qzkernel/CVyDocument.h"
%}

/* cast and createObject hand out a boxed smart pointer (the default). */
%od_smartptr(CVyDocument)

/* The const twin of GetVyDatabase has the same managed signature. */
%warnfilter(516) CVyDocument::GetVyDatabase;

%include "qzkernel/CVyDocument.h"
