/* Views: the host's view operations, its viewport matrices by id, and the
   active view of a command. Views are lent; cast and createObject hand out
   a boxed smart pointer (the default), drawableAt a detached one. */

%{
#include "qzkernel/CVyView.h"
%}

%import "oda/RxObject.h"
%import "oda/OdGiDrawable.h"
%import "oda/OdGsView.h"

%od_smartptr(CVyView)
%od_smartptr(OdGiDrawable)
%apply OdSmartPtr< OdGiDrawable > DETACHED { OdSmartPtr< OdGiDrawable > CVyView::drawableAt };

/* The const twin of GetVyVectorizeDevice has the same managed signature. */
%warnfilter(516) CVyView::GetVyVectorizeDevice;

%include "qzkernel/CVyView.h"
