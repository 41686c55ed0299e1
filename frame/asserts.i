/* Assertion and verification requests go to the host's own functions. */

%{
#include "qzkernel/VyAssert.h"
%}

/* The host's writable-buffer twin of the log function has the managed
   signature of the first one; SWIG keeps the first. */
%warnfilter(516) BorinLogToAssertLog;

%include "qzkernel/VyAssert.h"
