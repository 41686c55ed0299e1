/* The tracker context: where trackers draw in one view. The optional
   extents of DrawDrawable arrive by value as a pointer to the caller's
   56 bytes, copied into a heap holder that every way out frees; the
   shorter overloads pass an empty optional. */

%{
#include "qzkernel/CVyTrackerContext.h"
%}

%feature("valuewrapper") std::optional< OdGeExtents3d >;

/* The const twin of GetVyView has the same managed signature. */
%warnfilter(516) CVyTrackerContext::GetVyView;

%include "qzkernel/CVyTrackerContext.h"
