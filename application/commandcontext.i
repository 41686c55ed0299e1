/* The module function that lends the command context behind an SDK command
   context. The context's own members come with the command-context family. */

%{
#include "qzkernel/CVyCommandContext.h"
%}

%ignore CVyCommandContext;
%include "qzkernel/CVyCommandContext.h"
