// The legacy tests' program replaces the global allocation and deallocation
// operators, so every new and delete of the program and of the libraries it
// loads passes here on its way to the runtime's (or the sanitizer's). That
// shows how a record goes back, and makes a freed address certainly come
// back where a test needs it to, in the optimized build and under the
// sanitizers alike (whose quarantine never gives a freed address back).
#pragma once
#include <cstddef>

namespace legacy {

// Watches the next sized delete of this address.
void watchDelete(const void* address);
// The size the sized delete of the watched address was given; 0 while no
// sized delete has freed it (an array delete or an unsized one never
// reaches this).
size_t watchedDeleteSize();

// Keeps the block at this address when it is next deleted, in any form,
// instead of freeing it: nobody else can be given the address meanwhile.
// A few blocks can be kept at once.
void keepWhenFreed(const void* block);
// Whether the block was deleted (and is kept) since keepWhenFreed.
bool kept(const void* block);
// The next new of `size` bytes, in any form, returns the kept block.
void reuseOnNextNew(const void* block, size_t size);
// The kept block, no longer kept, for the test to use in place as a block of
// its original form (its delete then frees it).
void* takeKept(const void* block);
// Stops watching the block; if it is kept, it is freed now.
void forgetKept(const void* block);

}  // namespace legacy
