/* legacy: one %include per topic file. */
%include "legacy/api.i"
