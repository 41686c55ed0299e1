/* CVyHistoryStack: five pure methods, all supplied by managed code. A null
   Top falls back on SWIG's one static item of the override. */
%{
#include "qzkernel/CVyHistoryStack.h"
%}

%feature("director") CVyHistoryStack;
%include "qzkernel/CVyHistoryStack.h"
