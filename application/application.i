/* application: one %include per topic file. */
%include "application/services.i"
%include "application/profiles.i"
%include "application/commandcontext.i"
%include "application/scriptengine.i"
