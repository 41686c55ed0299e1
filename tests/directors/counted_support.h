// Plays the managed side of a director: recording delegates for every slot,
// connect through the exported entry point, and the host calling the
// object's virtual methods.
//
// Every delegate slot gets a recorder that takes six integer registers and
// returns a preset value: on x86-64 a function reading more integer
// arguments than its caller passes only reads unused registers, so one
// shape serves every delegate of these classes (all take pointers and
// integers). A 32-bit argument is compared on its low 32 bits.
#pragma once
#include <gtest/gtest.h>
#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>
#include "harness/Harness.h"
#include "hostctl/Record.h"

namespace counted {

struct DelegateCall {
  int family;  // which connected set the delegate belongs to
  int slot;
  uint64_t a[6];
  std::string text[6];  // arguments read as UTF-16 during the call (see textArguments)
};

// Bit i set: argument i is a UTF-16 text to read while the delegate runs
// (the string may be a temporary of the caller).
inline unsigned& textArguments() {
  static unsigned mask = 0;
  return mask;
}

inline std::vector<DelegateCall>& delegateCalls() {
  static std::vector<DelegateCall> calls;
  return calls;
}
// What delegate <slot> returns.
inline std::array<uint64_t, 128>& delegateResults() {
  static std::array<uint64_t, 128> results{};
  return results;
}

template <int Family, int Slot>
uint64_t recorder(uint64_t a0, uint64_t a1, uint64_t a2, uint64_t a3, uint64_t a4, uint64_t a5) {
  DelegateCall call{Family, Slot, {a0, a1, a2, a3, a4, a5}, {}};
  for (int i = 0; i < 6; ++i)
    if (textArguments() & (1u << i)) call.text[i] = harness::utf8(reinterpret_cast<const char16_t*>(call.a[i]));
  delegateCalls().push_back(call);
  return delegateResults()[Slot];
}

template <int Family, size_t... I>
std::vector<void*> recordersOf(std::index_sequence<I...>) {
  return {reinterpret_cast<void*>(&recorder<Family, int(I)>)...};
}
// N recording delegates of one family, slot i recording i.
template <size_t N, int Family = 0>
std::vector<void*> recorders() {
  return recordersOf<Family>(std::make_index_sequence<N>());
}

template <size_t... I>
void connectWith(void* entry, void* self, const std::vector<void*>& slots, std::index_sequence<I...>) {
  using Connect = void (*)(void*, decltype((void)I, (void*)nullptr)...);
  reinterpret_cast<Connect>(entry)(self, slots[I]...);
}
// Calls <Class>_director_connect with the given delegates (null ones too).
template <size_t N>
void connect(const char* entry, void* self, const std::vector<void*>& slots) {
  connectWith(harness::Boundary::get().symbol(entry), self, slots, std::make_index_sequence<N>());
}

// What one host call of a directed method should show.
struct Expect {
  const char* method;
  int slot;
  // Without a delegate: the host call recorded ("" when nothing is), or
  // the pure-method text.
  std::string fallback;
  bool pure;
};

// The director exception: its class, and its text.
inline std::string pureText(const std::exception& e) {
  std::string cls = typeid(e).name();
  if (cls.find("DirectorPureVirtualException") == std::string::npos) return "not a director exception: " + cls;
  return e.what();
}

// Text of a UTF-16 pointer a delegate received.
inline std::string textAt(uint64_t p) { return harness::utf8(reinterpret_cast<const char16_t*>(p)); }

class DirectorTest : public harness::BoundaryTest {
 protected:
  void SetUp() override {
    harness::BoundaryTest::SetUp();
    delegateCalls().clear();
    delegateResults().fill(0);
    textArguments() = 0;
    hostctl::clearCalls();
    // Directors are made on garbage, as an optimized build may leave it.
    hostctl::fillAllocs(0xAB);
  }
  void TearDown() override {
    hostctl::fillAllocs(-1);
    delegateCalls().clear();
    hostctl::clearCalls();
    harness::BoundaryTest::TearDown();
  }
  template <class T>
  T* create(const char* entry) {
    hostctl::clearCalls();
    T* p = static_cast<T*>(b.fn<void*()>(entry)());
    hostctl::clearCalls();
    return p;
  }
  // Runs one host call with nothing connected and checks its fallback.
  void expectFallback(const Expect& e, const std::function<void()>& call) {
    hostctl::clearCalls();
    delegateCalls().clear();
    if (e.pure) {
      try {
        call();
        ADD_FAILURE() << e.method << ": no exception";
      } catch (const std::exception& x) {
        EXPECT_EQ(pureText(x), "Attempt to invoke pure virtual method " + e.fallback) << e.method;
      }
    } else {
      call();
      std::vector<std::string> calls = hostctl::calls();
      if (e.fallback.empty())
        EXPECT_TRUE(calls.empty()) << e.method << ": " << (calls.empty() ? "" : calls[0]);
      else
        EXPECT_EQ(calls, std::vector<std::string>{e.fallback}) << e.method;
    }
    EXPECT_TRUE(delegateCalls().empty()) << e.method;
  }
  // Runs one host call with delegates connected: exactly the method's own
  // delegate runs, and the host's base is not called.
  const DelegateCall& expectDelegate(const Expect& e, const std::function<void()>& call) {
    static DelegateCall none{};
    hostctl::clearCalls();
    delegateCalls().clear();
    call();
    EXPECT_TRUE(hostctl::calls().empty()) << e.method << ": " << hostctl::lastCall();
    if (delegateCalls().size() != 1) {
      ADD_FAILURE() << e.method << ": " << delegateCalls().size() << " delegate calls";
      return none;
    }
    EXPECT_EQ(delegateCalls()[0].slot, e.slot) << e.method;
    return delegateCalls()[0];
  }
};

}  // namespace counted
