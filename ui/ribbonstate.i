/* The contextual ribbon state: its type, its lent data, and deletion through
   its virtual destructor (null does nothing). */

%{
#include "qzkernel/CVyRibbonContextualState.h"
%}

%include "qzkernel/CVyRibbonContextualState.h"
