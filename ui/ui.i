/* ui: one %include per topic file. */
%include "ui/uiroot.i"
%include "ui/items.i"
%include "ui/ribbonstate.i"
%include "ui/mainframe.i"
%include "ui/statusbar.i"
