// What the fuzz targets share: the fuzzer's bytes read as the values a
// managed caller could pass, the boundary loaded once, a failure that the
// fuzzer records as a crash with its input, and libFuzzer's entry, which
// hands each input to the target's runInput. Included by the one source
// file of each target.
#pragma once
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include "harness/Harness.h"
#include "hostctl/Record.h"

namespace fuzz {

class Input {
 public:
  Input(const uint8_t* data, size_t size) : m_p(data), m_end(data + size) {}
  bool empty() const { return m_p == m_end; }
  size_t left() const { return size_t(m_end - m_p); }
  uint8_t byte() { return m_p < m_end ? *m_p++ : 0; }
  uint16_t u16() { return uint16_t(byte() | byte() << 8); }
  uint32_t u32() { return uint32_t(u16()) | uint32_t(u16()) << 16; }
  int32_t i32() { return int32_t(u32()); }
  double real() {
    uint64_t bits = uint64_t(u32()) | uint64_t(u32()) << 32;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
  }
  // An index or count near the given size most of the time; otherwise one
  // of the values that break careless arithmetic, or any 32-bit value.
  int32_t index(int32_t size) {
    uint8_t b = byte();
    if (b < 200) return int32_t(b % uint32_t(size + 6)) - 3;
    static const int32_t edges[] = {INT_MIN, INT_MAX, INT_MAX - 1, -1, 1 << 30, -(1 << 30), 0};
    if (b < 200 + 7) return edges[b - 200];
    if (b < 210) return size;
    if (b < 215) return size + 1;
    return i32();
  }
  // Up to max bytes, as given (zeros included).
  std::string bytes(size_t max) {
    size_t n = left() < max ? left() : max;
    std::string s(reinterpret_cast<const char*>(m_p), n);
    m_p += n;
    return s;
  }
  // A length-prefixed piece of the input, so that what follows stays an
  // operation stream.
  std::string piece(size_t max) {
    size_t n = u16() % (max + 1);
    return bytes(n);
  }
  // UTF-16 units from the input: any values, unpaired and reversed
  // surrogates and zeros included.
  std::u16string units(size_t maxUnits) {
    size_t n = u16() % (maxUnits + 1);
    std::u16string s;
    for (size_t i = 0; i < n && left() >= 2; ++i) s.push_back(char16_t(u16()));
    return s;
  }

 private:
  const uint8_t* m_p;
  const uint8_t* m_end;
};

// The boundary with its records emptied, as at the start of every input.
inline harness::Boundary& boundary() {
  harness::Boundary& b = harness::Boundary::get();
  b.reset();
  b.stringHandles.clear();
  b.wstringHandles.clear();
  hostctl::clearCalls();
  return b;
}

// A disagreement: printed and turned into a crash the fuzzer keeps.
[[noreturn]] inline void fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}
inline void check(bool ok, const std::string& what) {
  if (!ok) fail(what);
}

// The boundary of the input being run.
inline harness::Boundary* g_b = nullptr;
// An entry point by its exported name.
template <class F>
F* fn(const std::string& name) { return g_b->fn<F>(name.c_str()); }

// One input, read as the target's operations: each target defines it.
void runInput(Input& in);

}  // namespace fuzz

#define FUZZ_EP(name) "CSharp_QORT_DOT_NET_" name

// Each input starts from emptied records and leaves none behind.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::g_b = &fuzz::boundary();
  fuzz::Input in(data, size);
  fuzz::runInput(in);
  fuzz::g_b->reset();
  return 0;
}
