/* Counted directors: created with a reference count (or statically, the
   editor reactor) and given back through release. One file per class. */
%include "directors/command.i"
%include "directors/module.i"
%include "directors/databasereactor.i"
%include "directors/docmanagerreactor.i"
%include "directors/layoutmanagerreactor.i"
%include "directors/editorreactor.i"
