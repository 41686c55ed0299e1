/* interaction: one %include per topic file. */
%include "interaction/devices.i"
%include "interaction/hlr.i"
%include "interaction/view.i"
%include "interaction/viewdrawinfo.i"
%include "interaction/snapshot.i"
