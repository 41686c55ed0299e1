#include "win/Win.h"
#include <atomic>
#include <cstdlib>

namespace {
std::atomic<int> g_failTaskAllocs{0};
std::atomic<size_t> g_lastTaskAllocSize{0};
}

void* CoTaskMemAlloc(size_t cb) {
  g_lastTaskAllocSize.store(cb);
  int n = g_failTaskAllocs.load();
  while (n > 0)
    if (g_failTaskAllocs.compare_exchange_weak(n, n - 1)) return nullptr;
  return std::malloc(cb ? cb : 1);
}

void CoTaskMemFree(void* pv) { std::free(pv); }

namespace hostctl {
void failNextTaskAllocs(int n) { g_failTaskAllocs.store(n); }
size_t lastTaskAllocSize() { return g_lastTaskAllocSize.load(); }
}  // namespace hostctl
