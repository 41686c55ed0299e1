// Test control: counts of what the stand-in has handed out and not yet got
// back, for runs that must end where they started. The wrapper never
// includes this header.
#pragma once

namespace hostctl {

// Run-time objects alive (counted ones, class descriptions and static ones).
int liveRxObjects();
// Host-error contexts alive.
int liveErrorContexts();
// Host strings alive, and how many of them carry a code page or an 8-bit
// rendering beside their 8 bytes.
int liveHostStrings();
int hostStringExtras();
// CoTaskMemAlloc blocks not yet given to CoTaskMemFree.
int liveTaskAllocs();

}  // namespace hostctl
