/* The host's script engine, and the module function that lends the
   current one. */

%{
#include "qzkernel/CVyScriptEngine.h"
%}

%include "qzkernel/CVyScriptEngine.h"
