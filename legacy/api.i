/* The legacy function interface object. Its own operations come with the
   legacy function families; for now the boundary offers the module function
   that lends the host's current one. */

%{
#include "qzkernel/CVyAPI.h"
%}

%ignore CVyAPI;
%include "qzkernel/CVyAPI.h"
