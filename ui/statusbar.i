/* The main window's status bar. Deletion runs its virtual destructor (null
   does nothing). */

%{
#include "qzkernel/CVyStatusBar.h"
%}

%include "qzkernel/CVyStatusBar.h"
