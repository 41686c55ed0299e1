/* The module function that lends the host's current script engine. The
   engine's own operations come with the script-engine family. */

%{
#include "qzkernel/CVyScriptEngine.h"
%}

%ignore CVyScriptEngine;
%include "qzkernel/CVyScriptEngine.h"
