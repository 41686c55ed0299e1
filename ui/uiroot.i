/* The user-interface root: registration of user-interface reactors. The
   pointer reaches the host unchanged and unchecked; nothing keeps a
   reference. The root is the host's: no deletion here. */

%{
#include "qzkernel/CVyUI.h"
%}

%ignore CVyUI::~CVyUI;
%include "qzkernel/CVyUI.h"
