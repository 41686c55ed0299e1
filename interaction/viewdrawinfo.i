/* View drawing information, read and written in place, and the draw context
   of one update, which lends it. */

%{
#include "qzkernel/CVyViewDrawInfo.h"
#include "qzkernel/CVyViewDrawContext.h"
%}

%import "oda/OdGsView.h"

/* The host writes the layout flag through this pointer: a null one is
   refused before the call, as a null reference is. */
%typemap(check, canthrow=1) bool *pbModelLayout %{
  if (!$1) {
    SWIG_CSharpSetPendingExceptionArgument(SWIG_CSharpArgumentNullException, "$1_type type is null", 0);
    return $null;
  } %}

%include "qzkernel/CVyViewDrawInfo.h"

/* The const twin of GetViewDrawInfo has the same managed signature. */
%warnfilter(516) CVyViewDrawContext::GetViewDrawInfo;

%include "qzkernel/CVyViewDrawContext.h"
