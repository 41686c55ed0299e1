/* The file record behind a drawing: names, type and versions, read-only
   and lock states, template and cloud-storage data (a QVariantMap passed
   by address, never opened). */

%{
#include "qzkernel/CVyFileData.h"
%}

%include "qzkernel/CVyFileData.h"
