// How a record goes back: the legacy tests' program replaces the sized
// operator delete, which records the size it was given for one watched
// address. An array delete or an unsized one never reaches it.
#pragma once
#include <cstddef>

namespace legacy {

// Watches the next delete of this address.
void watchDelete(const void* address);
// The size the sized delete of the watched address was given; 0 while
// no sized delete has freed it.
size_t watchedDeleteSize();

}  // namespace legacy
