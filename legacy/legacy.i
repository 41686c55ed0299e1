/* legacy: the shared forms, the records, then the interface object whose
   header declares every operation (record units come before it). */
%include "legacy/forms.i"
%include "legacy/resbuf.i"
%include "legacy/api.i"
