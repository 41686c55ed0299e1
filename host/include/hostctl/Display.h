// Test control of the stand-in legacy interface's display group: the mouse
// hooks it keeps, called as the host would. The wrapper never includes this
// header.
#pragma once

namespace hostctl {

// Calls every mouse hook installed with xqb_setmousehook and not yet
// removed, in installation order; returns the last hook's result (0 when
// there is none). Exported for the managed tests as
// QortStandIn_CallMouseHooks.
int callMouseHooks(int message, int keys, const double* point);
int mouseHookCount();
// Forgets every installed mouse hook without calling it.
void forgetMouseHooks();

}  // namespace hostctl
