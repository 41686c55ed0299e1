// Stand-in for the SDK allocator every counted object and array buffer uses.
#pragma once
#include <cstddef>
#include <new>

void* odrxAlloc(size_t nBytes);
void* odrxRealloc(void* pMemBlock, size_t newSize, size_t oldSize);
void odrxFree(void* pMemBlock);

// The creation path of the SDK's object factories: odrxAlloc; when that
// fails, an installed new-handler is called once and null is returned (the
// factory then builds nothing); with no handler, std::bad_alloc is thrown.
void* odrxAllocForCreate(size_t nBytes);

// Class-level heap operators that route through odrxAlloc.
#define ODRX_HEAP_OPERATORS()                                                  \
  static void* operator new(size_t s) {                                        \
    void* p = ::odrxAlloc(s);                                                  \
    if (!p) throw std::bad_alloc();                                            \
    return p;                                                                  \
  }                                                                            \
  static void operator delete(void* p) { ::odrxFree(p); }                     \
  static void* operator new[](size_t s) {                                      \
    void* p = ::odrxAlloc(s);                                                  \
    if (!p) throw std::bad_alloc();                                            \
    return p;                                                                  \
  }                                                                            \
  static void operator delete[](void* p) { ::odrxFree(p); }                   \
  static void* operator new(size_t, void* p) noexcept { return p; }           \
  static void operator delete(void*, void*) noexcept {}
