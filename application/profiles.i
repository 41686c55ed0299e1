/* The profile manager: registration of profile reactors. The pointer reaches
   the host unchanged and unchecked; nothing keeps a reference. */

%{
#include "qzkernel/CVyProfileManager.h"
%}

%include "qzkernel/CVyProfileManager.h"
