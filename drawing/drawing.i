/* drawing: drawing databases and their system variables, documents, the
   document manager and its iterator. */
%include "drawing/database.i"
%include "drawing/document.i"
%include "drawing/documentmanager.i"
%include "drawing/geometry.i"
%include "drawing/extensions.i"
%include "drawing/selection.i"
%include "drawing/selectiondata.i"
%include "drawing/history.i"
%include "drawing/filedata.i"
