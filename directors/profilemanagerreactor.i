/* CVyProfileManagerReactor: fourteen notifications naming a profile, all
   empty in the host. */
%{
#include "qzkernel/CVyProfileManagerReactor.h"
%}

%feature("director") CVyProfileManagerReactor;
%include "qzkernel/CVyProfileManagerReactor.h"
