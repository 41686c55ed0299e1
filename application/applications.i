/* Application descriptions and the registry of loaded applications. */

%{
#include "qzkernel/CVyAppInfo.h"
#include "qzkernel/CVyApplications.h"
%}

/* cast and createObject hand out a boxed smart pointer (the default). */
%od_smartptr(CVyAppInfo)

%include "qzkernel/CVyAppInfo.h"
%include "qzkernel/CVyApplications.h"
