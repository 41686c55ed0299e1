/* A profile's configured files and search paths: one getter per property,
   one setter per writable one, all from the property list in the header. */

%{
#include "qzkernel/CVySystemFiles.h"
%}

%include "qzkernel/CVySystemFiles.h"
