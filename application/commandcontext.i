/* The command context of a document, and the module function that lends
   the one behind an SDK command context. */

%{
#include "qzkernel/CVyCommandContext.h"
%}

/* cast and createObject hand out a boxed smart pointer (the default). */
%od_smartptr(CVyCommandContext)

/* The const twin of GetVyDocument has the same managed signature. */
%warnfilter(516) CVyCommandContext::GetVyDocument;

%include "qzkernel/CVyCommandContext.h"
