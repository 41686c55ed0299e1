/* CVyTracker: the input-point manager's trackers. GetName's null result
   falls back on SWIG's one static empty string of the override. */
%{
#include "qzkernel/CVyTracker.h"
%}

%feature("director") CVyTracker;
%include "qzkernel/CVyTracker.h"
