/*
 * Allocates memory for the SDK's alloc functions on top of malloc, while tests control and observe
 * it. failNextAllocs makes the next n requests fail, fillAllocs sets a byte for new blocks, and
 * liveOdrxAllocs counts blocks not yet freed. The settings are shared by all threads through
 * atomics.
 */
#include "oda/OdAlloc.h"
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include "hostctl/Record.h"

namespace {
std::atomic<int> g_failAllocs{0};
std::atomic<int> g_live{0};
// Negative means new blocks are not filled.
std::atomic<int> g_fillByte{-1};
bool takeFailure() {
  int n = g_failAllocs.load();
  while (n > 0) {
    // A failed exchange reloads n, so threads racing here never use up more failures than were
    // requested.
    if (g_failAllocs.compare_exchange_weak(n, n - 1)) return true;
  }
  return false;
}
}  // namespace

void* odrxAlloc(size_t nBytes) {
  if (takeFailure()) return nullptr;
  void* p = std::malloc(nBytes ? nBytes : 1);
  if (!p) return nullptr;
  ++g_live;
  int fill = g_fillByte.load();
  if (fill >= 0) std::memset(p, fill, nBytes);
  return p;
}

void* odrxRealloc(void* p, size_t newSize, size_t) {
  if (takeFailure()) return nullptr;
  if (!p) return odrxAlloc(newSize);
  // The block stays one live block, so the count doesn't change; grown bytes are not filled.
  return std::realloc(p, newSize ? newSize : 1);
}

void odrxFree(void* p) {
  if (!p) return;
  --g_live;
  std::free(p);
}

void* odrxAllocForCreate(size_t nBytes) {
  void* p = odrxAlloc(nBytes);
  if (p) return p;
  // The handler runs once, without another attempt, and the caller then gets null.
  if (std::new_handler h = std::get_new_handler()) {
    h();
    return nullptr;
  }
  throw std::bad_alloc();
}

namespace hostctl {
void failNextAllocs(int n) { g_failAllocs.store(n); }
void fillAllocs(int byte) { g_fillByte.store(byte); }
int liveOdrxAllocs() { return g_live.load(); }
}  // namespace hostctl
