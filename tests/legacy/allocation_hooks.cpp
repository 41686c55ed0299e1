/*
 * Replaces the program's global new and delete so that a test decides when a freed address comes
 * back. Both go through allocate and release, which consult a small table of slots and otherwise
 * call the runtime's operators. A block must be named with keepWhenFreed before its delete; once
 * held, it leaves the table through takeKept, forgetKept or a new armed by reuseOnNextNew.
 */
#include "AllocationHooks.h"
#include <dlfcn.h>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <new>

namespace {

// The runtime's operators, which these replace.
enum Form { Scalar, ScalarSized, Array, ArraySized, kForms };
// Indexed by Form, so the two must keep the same order.
const char* const kDeleteNames[kForms] = {"_ZdlPv", "_ZdlPvm", "_ZdaPv", "_ZdaPvm"};
using Delete = void (*)(void*);
using SizedDelete = void (*)(void*, std::size_t);
using New = void* (*)(std::size_t);

// RTLD_NEXT searches past the object holding this code, so it finds the runtime's operator and not
// the replacement, which would call itself without end.
void* next(const char* name) {
  void* f = dlsym(RTLD_NEXT, name);
  if (!f) std::abort();
  return f;
}
void* runtimeNew(bool array, std::size_t size) {
  static New scalar = reinterpret_cast<New>(next("_Znwm"));
  static New arrays = reinterpret_cast<New>(next("_Znam"));
  return (array ? arrays : scalar)(size);
}
void runtimeDelete(Form form, void* p, std::size_t size) {
  static void* const deletes[kForms] = {next(kDeleteNames[0]), next(kDeleteNames[1]), next(kDeleteNames[2]),
                                        next(kDeleteNames[3])};
  if (form == ScalarSized || form == ArraySized) reinterpret_cast<SizedDelete>(deletes[form])(p, size);
  else reinterpret_cast<Delete>(deletes[form])(p);
}

std::atomic<const void*> g_watched{nullptr};
std::atomic<size_t> g_watchedSize{0};

struct Slot {
  const void* block = nullptr;
  bool kept = false;
  Form form = Scalar;       // how it was deleted
  std::size_t size = 0;     // the size the sized forms were given
  std::size_t reuseSize = 0;  // returned by the next new of this size
};
Slot g_slots[8];
std::mutex g_slotsLock;
std::atomic<int> g_watching{0};  // slots in use: no lock on the common path
std::atomic<int> g_reusing{0};

// Call with g_slotsLock held. An unused slot has a null block, so slotOf(nullptr) finds a free
// one.
Slot* slotOf(const void* block) {
  for (Slot& s : g_slots)
    if (s.block == block) return &s;
  return nullptr;
}
// Wipes reuseSize too, so the caller must lower g_reusing itself for an armed slot.
void clear(Slot& s) {
  s = Slot();
  --g_watching;
}

// Whether the delete of p is kept.
bool keep(void* p, Form form, std::size_t size) {
  // Null would match an unused slot in slotOf, so it is turned away first.
  if (!p || g_watching.load() == 0) return false;
  std::lock_guard<std::mutex> hold(g_slotsLock);
  Slot* s = slotOf(p);
  if (!s || s->kept) return false;
  s->kept = true;
  s->form = form;
  s->size = size;
  return true;
}

void* reuse(std::size_t size) {
  if (g_reusing.load() == 0) return nullptr;
  std::lock_guard<std::mutex> hold(g_slotsLock);
  for (Slot& s : g_slots)
    if (s.kept && s.reuseSize == size) {
      void* block = const_cast<void*>(s.block);
      clear(s);
      --g_reusing;
      return block;
    }
  return nullptr;
}

void* allocate(bool array, std::size_t size) {
  if (void* p = reuse(size)) return p;
  void* p = runtimeNew(array, size);
  if (!p) throw std::bad_alloc();
  return p;
}
void release(void* p, Form form, std::size_t size) {
  // Runs before keep, so the size is noted even for a block that is then held. Dropping the
  // address stops a later block there from overwriting it.
  if (form == ScalarSized && p && p == g_watched.load(std::memory_order_relaxed)) {
    g_watchedSize.store(size);
    g_watched.store(nullptr);
  }
  if (!keep(p, form, size)) runtimeDelete(form, p, size);
}

}  // namespace

void* operator new(std::size_t size) { return allocate(false, size); }
void* operator new[](std::size_t size) { return allocate(true, size); }
void operator delete(void* p) noexcept { release(p, Scalar, 0); }
void operator delete[](void* p) noexcept { release(p, Array, 0); }
void operator delete(void* p, std::size_t size) noexcept { release(p, ScalarSized, size); }
void operator delete[](void* p, std::size_t size) noexcept { release(p, ArraySized, size); }

namespace legacy {
void watchDelete(const void* address) {
  // Zeroed before the address is published, or a delete on another thread could have its size
  // wiped.
  g_watchedSize.store(0);
  g_watched.store(address);
}
size_t watchedDeleteSize() { return g_watchedSize.load(); }

void keepWhenFreed(const void* block) {
  std::lock_guard<std::mutex> hold(g_slotsLock);
  if (slotOf(block)) return;
  Slot* s = slotOf(nullptr);
  if (!s) std::abort();  // too many at once for a test
  s->block = block;
  ++g_watching;
}
bool kept(const void* block) {
  std::lock_guard<std::mutex> hold(g_slotsLock);
  Slot* s = slotOf(block);
  return s && s->kept;
}
void reuseOnNextNew(const void* block, size_t size) {
  std::lock_guard<std::mutex> hold(g_slotsLock);
  Slot* s = slotOf(block);
  if (!s || !s->kept) std::abort();  // only a kept block can come back
  // Counts armed slots, not calls: changing a size from 10 to 20 leaves it alone.
  if (!s->reuseSize) ++g_reusing;
  s->reuseSize = size;
}
void* takeKept(const void* block) {
  std::lock_guard<std::mutex> hold(g_slotsLock);
  Slot* s = slotOf(block);
  if (!s || !s->kept) std::abort();
  if (s->reuseSize) --g_reusing;
  // With the slot empty the caller owns the block, and its next delete reaches the runtime.
  clear(*s);
  return const_cast<void*>(block);
}
void forgetKept(const void* block) {
  Slot s;
  {
    std::lock_guard<std::mutex> hold(g_slotsLock);
    Slot* found = slotOf(block);
    if (!found) return;
    s = *found;
    if (found->reuseSize) --g_reusing;
    clear(*found);
  }
  // Runs after the lock is released: the runtime's sized or array delete may call the plain
  // operator delete replaced above, which could then wait on a mutex this thread holds.
  if (s.kept) runtimeDelete(s.form, const_cast<void*>(s.block), s.size);
}
}  // namespace legacy
