/* Plain directors: created with new (odrxAlloc for the edit-input
   tracker) and destroyed at once by delete_<Class>; the input context and
   selection set reactors, which managed code cannot create. One file per
   class. */
%include "directors/devicereactor.i"
%include "directors/tracker.i"
%include "directors/edinputtracker.i"
%include "directors/historystack.i"
%include "directors/inputcontextreactor.i"
%include "directors/selectionsetreactor.i"
%include "directors/profilemanagerreactor.i"
%include "directors/uireactor.i"
%include "directors/viewreactor.i"
