/* interaction: one %include per topic file. */
%include "interaction/devices.i"
%include "interaction/hlr.i"
