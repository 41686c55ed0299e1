/* The macro host, its context record and the host's trace object. */

%{
#include "qzkernel/CVyVSTA.h"
#include "qzkernel/CVyTrace.h"
%}

/* The macro list leaves as a new list copied from the host's, so its
   buffer has exactly the host's length (a move would keep the host's
   spare room). */
%typemap(out) std::vector< std::string > CVyVSTA::GetMacros
%{ $result = new std::vector< std::string >((const std::vector< std::string > &)$1); %}

%include "qzkernel/CVyVSTA.h"

/* The context record: plain memory, made (zeroed) and freed by the library;
   its texts are the record's own copies, which delete_ leaves. */
%extend VSTA_CONTEXT {
  VSTA_CONTEXT() { return new VSTA_CONTEXT(); }
  ~VSTA_CONTEXT() { delete $self; }
}

/* The trace object declares no destructor: delete_ frees its memory and
   runs no host code. */
%extend CVyTrace {
  ~CVyTrace() { delete $self; }
}
%include "qzkernel/CVyTrace.h"
