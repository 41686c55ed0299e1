/* View drawing information, read and written in place, and the draw context
   of one update, which lends it. */

%{
#include "qzkernel/CVyViewDrawInfo.h"
#include "qzkernel/CVyViewDrawContext.h"
%}

%import "oda/OdGsView.h"

%include "frame/nullchecks.i"

/* The host writes the layout flag through this pointer: a null one is
   refused before the call, as a null reference is. */
%qort_null_message("$1_type type is null", bool *pbModelLayout)

%include "qzkernel/CVyViewDrawInfo.h"

/* The const twin of GetViewDrawInfo has the same managed signature. */
%warnfilter(516) CVyViewDrawContext::GetViewDrawInfo;

%include "qzkernel/CVyViewDrawContext.h"
