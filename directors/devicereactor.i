/* CVyDeviceReactor: thirteen notifications of a graphics device, all empty
   in the host. */
%{
#include "qzkernel/CVyDeviceReactor.h"
%}

%feature("director") CVyDeviceReactor;
%include "qzkernel/CVyDeviceReactor.h"
