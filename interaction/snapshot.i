/* Viewport snapshots, their comparison operators under managed names, and
   the view constants (read without error translation). */

%{
#include "qzkernel/CVyViewportSnapShot.h"
%}

%rename(IsEqual) CVyViewportSnapShot::operator==;
%rename(IsNotEqual) CVyViewportSnapShot::operator!=;

%include "qzkernel/CVyViewportSnapShot.h"
