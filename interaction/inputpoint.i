/* The input-point manager: an ODA object with class information, lent by
   documents and tracker contexts; cast and createObject are boxed smart
   pointers (the default). Its points leave as boxed copies (the frame's
   point result), the base point as the host's pointer. */

%{
#include "qzkernel/CVyInputPointManager.h"
%}

%import "oda/RxObject.h"
%od_smartptr(CVyInputPointManager)
%include "qzkernel/CVyInputPointManager.h"
