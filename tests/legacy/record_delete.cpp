#include "RecordDelete.h"
#include <atomic>
#include <new>

namespace {
std::atomic<const void*> g_watched{nullptr};
std::atomic<size_t> g_watchedSize{0};
}  // namespace

// Every sized delete of the program and of the library it loads comes
// here; the unsized form, left to the runtime (or the sanitizer, whose
// checks stay), frees.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsized-deallocation"
void operator delete(void* p, std::size_t size) noexcept {
  if (p && p == g_watched.load(std::memory_order_relaxed)) {
    g_watchedSize.store(size);
    g_watched.store(nullptr);
  }
  ::operator delete(p);
}
#pragma GCC diagnostic pop

namespace legacy {
void watchDelete(const void* address) {
  g_watchedSize.store(0);
  g_watched.store(address);
}
size_t watchedDeleteSize() { return g_watchedSize.load(); }
}  // namespace legacy
