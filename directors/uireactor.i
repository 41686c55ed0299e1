/* CVyUIReactor: the host has no code for this class, so its type
   information, table and empty handlers are compiled here from the header.
   It declares no constructor and no virtual destructor. */
%{
#include "qzkernel/CVyUIReactor.h"
%}

%include "frame/nullchecks.i"

%feature("director") CVyUIReactor;
%warnfilter(514) CVyUIReactor;
/* The implicit constructor makes the director; no host code runs. */
%feature("nodefaultctor", "0") CVyUIReactor;

/* The managed side's widget pointer variable is the host's: the delegate
   gets its address and may store through it. */
%typemap(directorin) CVyWidget *& "$input = (void *) &$1;"
/* A null pointer to the caller's widget pointer is reported, not
   dereferenced. */
%qort_null_message("CVyWidget *& type is null", CVyWidget *&)

/* Without a virtual destructor, deleting through CVyUIReactor would free
   the wrong size for a director: the memory of the whole object goes back
   to the standard allocator instead (no destructor does anything). */
%extend CVyUIReactor {
  ~CVyUIReactor() { ::operator delete(dynamic_cast<void *>($self)); }
}

%include "qzkernel/CVyUIReactor.h"
