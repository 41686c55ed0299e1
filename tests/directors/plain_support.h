// Shared by the plain-director tests: the test plays the managed side
// (entry points, delegates) and the host (virtual calls on the object).
#pragma once
#include <array>
#include <exception>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include "harness/Harness.h"
#include "hostctl/Record.h"

namespace plain {

// What the managed delegates were called with, "Name(arg,arg)".
inline std::vector<std::string>& delegateCalls() {
  static std::vector<std::string> calls;
  return calls;
}

template <class... A>
void note(const char* name, const A&... args) {
  std::ostringstream o;
  o << name << '(';
  bool first = true;
  ((o << (first ? "" : ","), hostctl::detail::put(o, args), first = false), ...);
  o << ')';
  delegateCalls().push_back(o.str());
}

template <class F>
void* delegate(F* f) { return reinterpret_cast<void*>(f); }

using harness::addr;

namespace detail {
template <size_t N, size_t... I>
void connect(void* entry, void* self, const std::array<void*, N>& d, std::index_sequence<I...>) {
  using F = void(void*, decltype((void)I, static_cast<void*>(nullptr))...);
  reinterpret_cast<F*>(entry)(self, d[I]...);
}
}  // namespace detail

// Calls <Class>_director_connect with the delegates in connect order.
template <size_t N>
void connect(const char* entry, void* self, const std::array<void*, N>& delegates) {
  detail::connect(harness::Boundary::get().symbol(entry), self, delegates, std::make_index_sequence<N>());
}

// The text of the exception a call raised, or "" when it raised none.
inline std::string raised(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

class PlainDirectorTest : public harness::BoundaryTest {
 protected:
  void SetUp() override {
    harness::BoundaryTest::SetUp();
    delegateCalls().clear();
    hostctl::clearCalls();
    // Directors are made on garbage, as an optimized build may leave it.
    hostctl::fillAllocs(0xAB);
  }
  void TearDown() override {
    hostctl::fillAllocs(-1);
    harness::BoundaryTest::TearDown();
  }
  template <class F>
  F* fn(const char* name) { return b.fn<F>(name); }
  std::vector<std::string> hostCalls() { return hostctl::calls(); }
};

}  // namespace plain
