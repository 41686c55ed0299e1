/* CVyViewReactor: one notification of a view. */
%{
#include "qzkernel/CVyViewReactor.h"
%}

%feature("director") CVyViewReactor;
%include "qzkernel/CVyViewReactor.h"
