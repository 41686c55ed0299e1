/* ui: one %include per topic file. */
%include "ui/uiroot.i"
%include "ui/ribbonstate.i"
