// Test control for managed tests: tile events, declared by the managed code
// with DllImport("qort_standin_qzkernel").
#include "hostctl/Dialogs.h"

extern "C" {

// Fires a tile event at the registered wide action; returns the packet's
// value as the action left it.
const OdChar* QortStandIn_FireTileEventW(int reason, int x, int y) { return hostctl::fireTileEventW(reason, x, y); }

void QortStandIn_ForgetTileAction() { hostctl::forgetTileAction(); }

}  // extern "C"
