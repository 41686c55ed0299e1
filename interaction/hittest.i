/* Hit-test information: what the host tells a tracker about one input
   event. The two mouse positions leave as boxed copies (new 8- and 16-byte
   points without a freeing entry point); the 64-bit results and the event
   and document pointers leave as the host gives them. */

%{
#include "qzkernel/CVyHitTestInfo.h"
%}

%import "qzkernel/CVyPoint.h"
%include "qzkernel/CVyHitTestInfo.h"
