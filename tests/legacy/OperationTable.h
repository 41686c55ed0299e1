// The table of legacy interface operations: one row per entry point that
// forwards to one host operation. From the host's declaration of the
// operation a row knows how each parameter crosses the boundary, so it can
// call the entry point with distinct arguments and compare the host call it
// makes with the same operation called directly on the stand-in, with the
// arguments the host should receive. The rows' tests are in api_test.cpp;
// each legacy test file adds its own rows:
//
//   const legacy::Operation kRows[] = {
//       legacy::op(1, &CVyAPI::xqb_regappA, "xqb_regappA"),
//       legacy::opDefaults<1>(65, &CVyAPI::xqb_toolbarmatrixtoolbaraddA, "xqb_toolbarmatrixtoolbaraddA__SWIG_1", -1),
//       legacy::staticOp(&CVyAPI::GetSSPtr, "GetSSPtr"),
//   };
//   INSTANTIATE_TEST_SUITE_P(Group, LegacyOperation, ::testing::ValuesIn(kRows), legacy::rowName);
//
// How a host parameter of type T crosses (BoundaryOf): scalars and pointers
// as they are; bool as a 32-bit value (the row passes 2, 3 ...: non-zero,
// not 1); uintptr_t (any unsigned long) and the CrossesByPointer types
// through a pointer to the value; a
// reference as a pointer; an ADS name (xqb_name, unsigned long long *) as
// a block whose name the host gets at block + 4. Pointer arguments are
// distinct zeroed scratch blocks of 64 bytes, so a host that writes through
// an output stays inside them.
#pragma once
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include "harness/Harness.h"
#include "hostctl/Legacy.h"
#include "hostctl/Record.h"
#include "harness/VirtualPosition.h"
#include "hostctl/Services.h"
#include "qzkernel/CVyAPI.h"

namespace legacy {

// The position of a virtual operation in the host's table (0 is the
// destructor).
template <class M>
int positionOf(M member) {
  return harness::virtualPosition(member, harness::Destructor::Virtual);
}

struct Samples {
  static constexpr int N = 8;
  alignas(16) unsigned char scratch[N][64];
  unsigned char blocks[N][24];
  uintptr_t opaque[N];
  Samples() { reset(); }
  void reset() {
    std::memset(scratch, 0, sizeof scratch);
    for (int k = 0; k < N; ++k) {
      std::memset(blocks[k], 0xB0 + k, sizeof blocks[k]);
      opaque[k] = 0x7A00 + k;
    }
  }
  // Tags and values the host must leave alone.
  bool untouched() const {
    for (int k = 0; k < N; ++k) {
      for (int i = 0; i < 4; ++i)
        if (blocks[k][i] != 0xB0 + k) return false;
      if (opaque[k] != uintptr_t(0x7A00 + k)) return false;
    }
    return true;
  }
};

using AdsName = unsigned long long*;
using ConstAdsName = const unsigned long long*;

// Values the host takes by value that cross as a pointer to the value (an
// opaque sample for 8 bytes at most, a zeroed record of up to 64 bytes
// otherwise). A test file with another such type adds
//   template <> struct legacy::CrossesByPointer<HWND> : std::true_type {};
// before its rows. (size_t is uintptr_t's type here: a row marks a size_t
// parameter with opSized, below.)
template <class T>
struct CrossesByPointer : std::is_same<T, uintptr_t> {};

template <class T, bool = CrossesByPointer<T>::value>
struct BoundaryOf { using type = T; };
template <class T>
struct BoundaryOf<T, true> { using type = T*; };
template <>
struct BoundaryOf<bool> { using type = unsigned int; };
template <>
struct BoundaryOf<AdsName> { using type = void*; };
template <>
struct BoundaryOf<ConstAdsName> { using type = void*; };
template <class T>
struct BoundaryOf<T&, false> { using type = std::remove_reference_t<T>*; };
template <class T>
using Boundary = typename BoundaryOf<T>::type;

// What the entry point returns for a host result of type R.
template <class R>
using EntryResult = std::conditional_t<std::is_same<R, bool>::value, unsigned int,
                                       std::conditional_t<std::is_same<R, char*>::value || std::is_same<R, const char*>::value,
                                                          void*, R>>;

// The argument the entry point is given for parameter k, and the one the
// host should receive.
template <class T>
Boundary<T> boundaryArg(Samples& s, int k) {
  if constexpr (std::is_same<T, bool>::value) {
    return 2u + unsigned(k);
  } else if constexpr (CrossesByPointer<T>::value) {
    static_assert(sizeof(T) <= sizeof s.scratch[k], "a sample is 64 bytes at most");
    if constexpr (sizeof(T) <= sizeof(uintptr_t))
      return reinterpret_cast<T*>(&s.opaque[k]);
    else
      return reinterpret_cast<T*>(s.scratch[k]);  // a record: a zeroed one
  } else if constexpr (std::is_same<T, AdsName>::value || std::is_same<T, ConstAdsName>::value) {
    return s.blocks[k];
  } else if constexpr (std::is_reference<T>::value || std::is_pointer<T>::value) {
    return reinterpret_cast<Boundary<T>>(reinterpret_cast<uintptr_t>(s.scratch[k]));
  } else if constexpr (std::is_floating_point<T>::value) {
    return T(0.1 + k);  // not exact in a float: a narrowed double shows
  } else {
    static_assert(std::is_integral<T>::value, "a row passes scalars, pointers, references and ADS names");
    return T(-1000 - 37 * k);
  }
}
template <class T>
T hostArg(Samples& s, int k) {
  if constexpr (std::is_same<T, bool>::value) {
    return true;
  } else if constexpr (CrossesByPointer<T>::value) {
    return *boundaryArg<T>(s, k);
  } else if constexpr (std::is_same<T, AdsName>::value || std::is_same<T, ConstAdsName>::value) {
    return reinterpret_cast<T>(s.blocks[k] + 4);
  } else if constexpr (std::is_reference<T>::value) {
    return *boundaryArg<T>(s, k);
  } else {
    return boundaryArg<T>(s, k);
  }
}

struct Operation {
  std::string entry;  // the exported name
  int position;       // in the host's table; -1 for a static
  int actual;         // where the declaration puts it
  // Calls the entry point with the row's arguments and checks it against
  // the direct host call; with failing, arms a host error and checks the
  // neutral result.
  std::function<void(bool failing)> run;
};

inline void PrintTo(const Operation& row, std::ostream* out) { *out << row.entry; }

inline std::string rowName(const ::testing::TestParamInfo<Operation>& info) {
  return info.param.entry.substr(info.param.entry.find("CVyAPI_") + 7);
}

// The shared checks: direct is the host call with the host's arguments,
// entry the entry-point call with the boundary's.
template <class R, class Direct, class Entry>
void exercise(bool failing, bool freshResult, Direct direct, Entry entry) {
  harness::Boundary& b = harness::Boundary::get();
  Samples s;
  if (failing) {
    OdError error(eInvalidInput);
    hostctl::failNextCall([&] { throw error; });
    if constexpr (std::is_void<R>::value) {
      entry(s);
    } else {
      EXPECT_EQ(entry(s), EntryResult<R>{});
    }
    ASSERT_EQ(b.hostErrors.size(), 1u);
    EXPECT_EQ(b.hostErrors[0].context, error.context());
    EXPECT_TRUE(b.strings.empty()) << "no string callback after a host error";
  } else {
    hostctl::clearCalls();
    std::string expectedCall;
    if constexpr (std::is_void<R>::value) {
      direct(s);
      expectedCall = hostctl::lastCall();
      s.reset();
      hostctl::clearCalls();
      entry(s);
    } else {
      R expected = direct(s);
      expectedCall = hostctl::lastCall();
      s.reset();
      hostctl::clearCalls();
      EntryResult<R> got = entry(s);
      if constexpr (std::is_same<R, char*>::value || std::is_same<R, const char*>::value) {
        EXPECT_EQ(b.strings, std::vector<std::string>{expected});
        ASSERT_FALSE(b.stringHandles.empty());
        EXPECT_EQ(got, b.stringHandles.back().c_str());
      } else if constexpr (std::is_same<R, bool>::value) {
        EXPECT_EQ(got, expected ? 1u : 0u);
      } else if (freshResult) {
        EXPECT_NE(got, EntryResult<R>{});
      } else {
        EXPECT_EQ(got, expected);
      }
    }
    EXPECT_EQ(hostctl::calls(), std::vector<std::string>{expectedCall});
    EXPECT_TRUE(b.arguments.empty());
    EXPECT_TRUE(b.hostErrors.empty());
  }
  EXPECT_TRUE(s.untouched()) << "block tags and values read through pointers are the caller's";
  hostctl::releaseLegacyLinks();
}

template <class F>
F* entryPoint(const std::string& name) { return harness::Boundary::get().fn<F>(name.c_str()); }

inline std::string entryName(const char* name) { return std::string("CSharp_QORT_DOT_NET_CVyAPI_") + name; }

// Calls f with the host's (or the boundary's) arguments for the parameters
// I of Params.
template <class Params, size_t... I, class F>
decltype(auto) withHostArgs(Samples& s, std::index_sequence<I...>, F f) {
  return f(hostArg<std::tuple_element_t<I, Params>>(s, int(I))...);
}
template <class Params, size_t... I, class F>
decltype(auto) withBoundaryArgs(Samples& s, std::index_sequence<I...>, F f) {
  return f(boundaryArg<std::tuple_element_t<I, Params>>(s, int(I))...);
}

// An entry point of a virtual operation that passes every parameter; with
// freshResult the host makes a new object on each call, so the result is
// only checked to be there.
template <class R, class... A>
Operation op(int position, R (CVyAPI::*member)(A...), const char* name, bool freshResult = false) {
  Operation row{entryName(name), position, positionOf(member), nullptr};
  std::string entry = row.entry;
  row.run = [=](bool failing) {
    using Entry = EntryResult<R>(void*, Boundary<A>...);
    CVyAPI* api = hostctl::standInVyAPI();
    auto all = std::index_sequence_for<A...>();
    exercise<R>(
        failing, freshResult,
        [&](Samples& s) { return withHostArgs<std::tuple<A...>>(s, all, [&](A... a) { return (api->*member)(a...); }); },
        [&](Samples& s) {
          return withBoundaryArgs<std::tuple<A...>>(s, all, [&](Boundary<A>... a) { return entryPoint<Entry>(entry)(api, a...); });
        });
  };
  return row;
}

// An entry point that omits the trailing parameters: it must pass the
// given defaults in their place. opFreshDefaults: the host makes a new
// object on each call (as op with freshResult).
template <size_t Given, bool Fresh = false, class R, class... A, class... D>
Operation opDefaults(int position, R (CVyAPI::*member)(A...), const char* name, D... defaults) {
  static_assert(Given + sizeof...(D) == sizeof...(A), "one default per omitted parameter");
  Operation row{entryName(name), position, positionOf(member), nullptr};
  std::string entry = row.entry;
  row.run = [=](bool failing) {
    CVyAPI* api = hostctl::standInVyAPI();
    auto given = std::make_index_sequence<Given>();
    exercise<R>(
        failing, Fresh,
        [&](Samples& s) {
          return withHostArgs<std::tuple<A...>>(s, given, [&](auto&&... a) { return (api->*member)(a..., defaults...); });
        },
        [&](Samples& s) {
          return withBoundaryArgs<std::tuple<A...>>(s, given, [&](auto... a) {
            return entryPoint<EntryResult<R>(void*, decltype(a)...)>(entry)(api, a...);
          });
        });
  };
  return row;
}
template <size_t Given, class R, class... A, class... D>
Operation opFreshDefaults(int position, R (CVyAPI::*member)(A...), const char* name, D... defaults) {
  return opDefaults<Given, true>(position, member, name, defaults...);
}

// A static of the interface: no interface pointer, no position.
template <class R, class... A>
Operation staticOp(R (*function)(A...), const char* name) {
  Operation row{entryName(name), -1, -1, nullptr};
  std::string entry = row.entry;
  row.run = [=](bool failing) {
    using Entry = EntryResult<R>(Boundary<A>...);
    auto all = std::index_sequence_for<A...>();
    exercise<R>(
        failing, false,
        [&](Samples& s) { return withHostArgs<std::tuple<A...>>(s, all, [&](A... a) { return function(a...); }); },
        [&](Samples& s) {
          return withBoundaryArgs<std::tuple<A...>>(s, all, [&](Boundary<A>... a) { return entryPoint<Entry>(entry)(a...); });
        });
  };
  return row;
}

// A host size_t parameter is an unsigned long, like uintptr_t, so a row
// marks its place: opSized<K> makes parameter K a size_t that the entry
// point takes as a 32-bit unsigned value. The row passes 4294967295, which
// the host must receive as 4294967295 (a sign extension would give
// 2^64 - 1).
struct Size {
  size_t value;
  operator size_t() const { return value; }
};
template <>
struct BoundaryOf<Size> { using type = unsigned int; };
template <>
inline unsigned int boundaryArg<Size>(Samples&, int) { return 4294967295u; }
template <>
inline Size hostArg<Size>(Samples&, int) { return Size{4294967295ul}; }

template <size_t K, class... A, size_t... I>
std::tuple<std::conditional_t<I == K, Size, A>...> sizeAt(std::tuple<A...>*, std::index_sequence<I...>);

template <size_t K, class R, class... A>
Operation opSized(int position, R (CVyAPI::*member)(A...), const char* name) {
  static_assert(std::is_same<std::tuple_element_t<K, std::tuple<A...>>, size_t>::value, "parameter K is a size_t");
  using Params = decltype(sizeAt<K>((std::tuple<A...>*)nullptr, std::index_sequence_for<A...>()));
  Operation row{entryName(name), position, positionOf(member), nullptr};
  std::string entry = row.entry;
  row.run = [=](bool failing) {
    CVyAPI* api = hostctl::standInVyAPI();
    auto all = std::index_sequence_for<A...>();
    exercise<R>(
        failing, false,
        [&](Samples& s) { return withHostArgs<Params>(s, all, [&](A... a) { return (api->*member)(a...); }); },
        [&](Samples& s) {
          return withBoundaryArgs<Params>(s, all, [&](auto... a) {
            return entryPoint<EntryResult<R>(void*, decltype(a)...)>(entry)(api, a...);
          });
        });
  };
  return row;
}

}  // namespace legacy

// The rows' tests (api_test.cpp).
class LegacyOperation : public harness::BoundaryTest, public ::testing::WithParamInterface<legacy::Operation> {};
