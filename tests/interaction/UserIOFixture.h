// What the user-input and units-formatter tests share: the stand-in
// objects, the record of host calls, an error the host can be told to
// throw, and a check of one overload family against the host's record.
#pragma once
#include <cstdint>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>
#include "harness/Harness.h"
#include "hostctl/Record.h"
#include "hostctl/UserIO.h"
#include "oda/OdError.h"
#include "qzkernel/CVyString.h"

namespace userio {

class UserIOTest : public harness::BoundaryTest {
 protected:
  void SetUp() override {
    harness::BoundaryTest::SetUp();
    hostctl::resetUserIO();
    hostctl::clearCalls();
  }
  void TearDown() override {
    hostctl::resetUserIO();
    hostctl::clearCalls();
    harness::BoundaryTest::TearDown();
  }

  // The next host call throws OdEdCancel.
  static void failNext() { hostctl::failNextCall([] { throw OdEdCancel(); }); }
  bool oneHostError() const { return b.hostErrors.size() == 1 && b.hostErrors[0].context != nullptr; }
};

// A recognisable pointer the host only passes on.
inline void* fake(uintptr_t n) { return reinterpret_cast<void*>(n); }
// A text as the stand-in records it.
inline std::string q(const char* text) { return std::string("\"") + text + "\""; }
inline std::string a(const void* p) { return harness::addr(p); }
template <class T>
std::string v(const T& value) {
  std::ostringstream o;
  o << value;
  return o.str();
}

// An overload family: the longest form is <entry>__SWIG_<first>, each next
// number omits one more trailing argument and the entry point supplies its
// default. `shown` is the caller's arguments (after self) as the host
// records them, `defaults` the trailing defaults, in argument order.
struct Family {
  std::string entry;
  int first;
  std::string host;
  std::vector<std::string> shown;
  std::vector<std::string> defaults;
};

namespace detail {
template <class R, class Tuple, size_t... I>
R callFirst(void* symbol, const Tuple& args, std::index_sequence<I...>) {
  return reinterpret_cast<R (*)(std::tuple_element_t<I, Tuple>...)>(symbol)(std::get<I>(args)...);
}
inline std::string expectedRecord(const Family& f, size_t omitted) {
  std::vector<std::string> parts(f.shown.begin(), f.shown.end() - omitted);
  parts.insert(parts.end(), f.defaults.end() - omitted, f.defaults.end());
  std::string s = f.host + "(";
  for (size_t i = 0; i < parts.size(); ++i) s += (i ? "," : "") + parts[i];
  return s + ")";
}
template <class R, class Tuple, size_t K>
void checkForm(const Family& f, const Tuple& args, R expected) {
  const std::string name = "CSharp_QORT_DOT_NET_" + f.entry + "__SWIG_" + std::to_string(f.first + int(K));
  SCOPED_TRACE(name);
  harness::Boundary& b = harness::Boundary::get();
  b.reset();
  hostctl::clearCalls();
  // self, then the caller's leading arguments
  constexpr size_t count = std::tuple_size<Tuple>::value - K;
  EXPECT_EQ(callFirst<R>(b.symbol(name.c_str()), args, std::make_index_sequence<count>()), expected);
  EXPECT_EQ(hostctl::calls(), std::vector<std::string>{expectedRecord(f, K)});
  EXPECT_TRUE(b.arguments.empty());
  // a host error gives the neutral result
  hostctl::failNextCall([] { throw OdEdCancel(); });
  EXPECT_EQ(callFirst<R>(b.symbol(name.c_str()), args, std::make_index_sequence<count>()), R());
  EXPECT_EQ(b.hostErrors.size(), 1u);
  b.reset();
}
template <class R, class Tuple, size_t... K>
void checkForms(const Family& f, const Tuple& args, R expected, std::index_sequence<K...>) {
  (checkForm<R, Tuple, K>(f, args, expected), ...);
}
}  // namespace detail

// Calls every form of the family (Forms of them) with the leading `args`
// (self first, unless static) and compares the host's record with the caller's values
// plus the defaults.
template <size_t Forms, class R, class... A>
void checkFamily(const Family& f, R expected, A... args) {
  ASSERT_EQ(f.defaults.size() + 1, Forms) << f.entry;
  detail::checkForms<R>(f, std::make_tuple(args...), expected, std::make_index_sequence<Forms>());
}

}  // namespace userio
