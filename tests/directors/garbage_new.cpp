// Every operator new of the director test programs hands out memory filled
// with a garbage byte, so a director that took fresh memory for zero would
// fail here in every build type. Under AddressSanitizer, whose allocator a
// replacement would hide, its own fill does the same.
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
constexpr int kGarbage = 0xAB;
}

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "malloc_fill_byte=171:max_malloc_fill_size=1048576"; }
#else
void* operator new(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  std::memset(p, kGarbage, size);
  return p;
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif
