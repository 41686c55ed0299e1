/* User input at the command line: value prompts, entity and selection
   picking, file and folder dialogs, prompt texts, keywords and input state,
   and the module function that lends a document's user input. */

%{
#include "qzkernel/CVyUserIO.h"
%}

/* The note editor and its configuration are the host's; the configuration
   crosses opaque by value (the entry point holds one copy, the host gets
   another), the editor through the caller's pointer slot. */
%import "qzkernel/CVyNoteEditor.h"
/* Held as a plain copy, not moved into the host's argument: SWIG learns
   the shared pointer only as an unwrapped type it may copy. */
namespace std { template<class T> class shared_ptr {}; }
%feature("novaluewrapper") std::shared_ptr< CVyNoteEditorConfig >;
%template() std::shared_ptr< CVyNoteEditorConfig >;
%od_smartptr(CVyNoteEditor)

/* The dialogs' result code arrives by value; their other pointers (the
   filter index, the code page) stay raw. */
%apply SWIGTYPE *VALUE_COPY { CVyUserIO::_FileNameRetVal *pRetVal };
/* Their parent window is the raw handle, passed on unchecked (elsewhere a
   handle is an opaque value). */
%apply SWIGTYPE * { HWND hParent };

%ignore CVyUserIO::IsInputActive;
%ignore CVyUserIO::CancelInput;
%ignore CVyUserIO::GetPromptCorner;

%include "qzkernel/CVyUserIO.h"
