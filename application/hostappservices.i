/* The host's implementation of the SDK's host application services. Its
   SDK base comes from another module; the two base operations reached
   here are redeclared by the host class, so they carry its name. */

%{
#include "qzkernel/CVyHostAppServices.h"
%}

%import "oda/OdDbHostAppServices.h"
%include "qzkernel/CVyHostAppServices.h"
