// Test control of the stand-in's dialog functions: tile events fired at the
// action function that dlg_TileActionW registered last. The wrapper never
// includes this header.
#pragma once
#include "oda/OdaCommon.h"

namespace hostctl {

// The value text and the tile handle of the packets the stand-in fills.
extern const OdChar kTileValueW[];
extern void* const kTileHandle;

// Fills a wide packet (the registered dialog, kTileHandle, the registered
// key, kTileValueW, the given reason, x and y), calls the registered action
// with it and returns the packet's value as the action left it; null when
// no action is registered.
const OdChar* fireTileEventW(int reason, int x, int y);
void forgetTileAction();

}  // namespace hostctl
