/* A profile's recent files. */

%{
#include "qzkernel/CVyRecentFiles.h"
%}

%include "qzkernel/CVyRecentFiles.h"
