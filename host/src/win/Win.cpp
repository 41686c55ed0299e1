/*
 * Serves task memory from malloc and free, and lets callers count live blocks, read the last
 * requested size and make the next allocations fail.
 */
#include "win/Win.h"
#include "hostctl/Live.h"
#include <atomic>
#include <cstdlib>

namespace {
std::atomic<int> g_failTaskAllocs{0};
std::atomic<size_t> g_lastTaskAllocSize{0};
std::atomic<int> g_liveTaskAllocs{0};
}

void* CoTaskMemAlloc(size_t cb) {
  g_lastTaskAllocSize.store(cb);
  int n = g_failTaskAllocs.load();
  while (n > 0)
    if (g_failTaskAllocs.compare_exchange_weak(n, n - 1)) return nullptr;
  // A zero size asks for one byte, so null means failure.
  void* p = std::malloc(cb ? cb : 1);
  if (p) ++g_liveTaskAllocs;
  return p;
}

void CoTaskMemFree(void* pv) {
  if (pv) --g_liveTaskAllocs;
  std::free(pv);
}

namespace hostctl {
void failNextTaskAllocs(int n) { g_failTaskAllocs.store(n); }
size_t lastTaskAllocSize() { return g_lastTaskAllocSize.load(); }
int liveTaskAllocs() { return g_liveTaskAllocs.load(); }
}  // namespace hostctl
