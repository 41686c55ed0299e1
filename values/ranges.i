/* Range records: plain memory, made (zeroed) and freed by the library. */

%{
#include "qzkernel/CVyRangeDouble.h"
#include "qzkernel/CVyRangeInt.h"
%}

%include "qzkernel/CVyRangeDouble.h"
%include "qzkernel/CVyRangeInt.h"

%extend CVyRangeDouble {
  CVyRangeDouble() { return new CVyRangeDouble(); }
  ~CVyRangeDouble() { delete $self; }
}
%extend CVyRangeInt {
  CVyRangeInt() { return new CVyRangeInt(); }
  ~CVyRangeInt() { delete $self; }
}
