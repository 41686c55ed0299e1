/* application: one %include per topic file. */
%include "application/commands.i"
%include "application/services.i"
%include "application/profiles.i"
%include "application/commandcontext.i"
%include "application/scriptengine.i"
%include "application/applications.i"
%include "application/hostappservices.i"
%include "application/macros.i"
