/* legacy: the shared forms, the records, the units of the later groups
   (their records and per-operation forms; each under its range), then the
   interface object, whose header declares every operation. */
%include "legacy/forms.i"
%include "legacy/resbuf.i"
/* 87-89, 179-327: */
%include "legacy/tablet.i"
%include "legacy/wrzinfo.i"

/* 328-405: */
%include "legacy/display.i"

/* 406-594: */
%include "legacy/dialogs.i"

%include "legacy/api.i"
