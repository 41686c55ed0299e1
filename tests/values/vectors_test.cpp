// The vector family: one table of behaviours run over all seven vector
// types, then what only some of them have.
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "harness/Harness.h"
#include "qzkernel/CVyString.h"
#include "qzkernel/KeywordVector.h"

// Builds a table with one entry per vector type, each saying how to make an element for a number
// and how to read that number back, then runs the same tests over it. Tests look up entry points
// by name and call them through Vec, which owns one library vector. Argument reports collect in
// the harness object, so a test that provokes several resets it between calls. Elements made for a
// call stay in shared lists until TearDown, after the test's vectors are gone.
#define EP(name) "CSharp_QORT_DOT_NET_" name

namespace {

using harness::Boundary;

// How one vector type's elements cross: element n is made, passed and read
// back as the type requires; -1 reads as "the neutral value".
struct VectorType {
  std::string name;
  std::string elementNullMessage;  // empty: the element is not checked
  std::string vectorNullMessage;
  std::function<void*(int)> arg;           // the argument that stands for element n
  std::function<int(void*)> fromItem;      // reads getitem's result
  std::function<int(void*)> fromCopy;      // reads (and frees) getitemcopy's result
  bool byValue = false;                    // the element crosses as a 32-bit value

  // EP joins string literals, so the type's name is added at run time: CLASS_VECTOR with Add gives
  // CSharp_QORT_DOT_NET_CLASS_VECTOR_Add. Constructors and delete put their verb before the type's
  // name and are spelled out where they are called.
  std::string ep(const char* op) const { return EP("") + name + "_" + op; }
};
// GoogleTest would otherwise print the parameter's bytes, padding included.
void PrintTo(const VectorType& t, std::ostream* os) { *os << t.name; }

std::vector<CVyString*>& keepStrings() { static std::vector<CVyString*> k; return k; }
std::vector<KeywordPair*>& keepPairs() { static std::vector<KeywordPair*> k; return k; }
std::vector<int32_t*>& keepCodes() { static std::vector<int32_t*> k; return k; }

// Turns "s12" back into 12 when the prefix is 's'. A text with another prefix, or with nothing
// after it, gives -2, which can't be mistaken for the -1 of a null element.
int textId(const CVyString& s, char prefix) {
  std::string t = s.utf8_str();
  return t.size() > 1 && t[0] == prefix ? std::stoi(t.substr(1)) : -2;
}

std::vector<VectorType> vectorTypes() {
  auto pointerType = [](const char* name, const char* vectorMessage) {
    VectorType t;
    t.name = name;
    t.vectorNullMessage = vectorMessage;
    // Invented addresses, which no code here dereferences. Element 2 is 0x1020, read back as 0x20
    // / 16 = 2; the base keeps element 0 apart from null. The same number gives the same address
    // each time, and the search tests rely on that.
    t.arg = [](int n) { return reinterpret_cast<void*>(uintptr_t(0x1000 + 16 * n)); };
    t.fromItem = t.fromCopy = [](void* p) { return p ? int((reinterpret_cast<uintptr_t>(p) - 0x1000) / 16) : -1; };
    return t;
  };
  std::vector<VectorType> types;
  {
    VectorType t;
    t.name = "CVyStringArray";
    t.elementNullMessage = "CVyString const & type is null";
    t.vectorNullMessage = "std::vector< CVyString > const & type is null";
    t.arg = [](int n) {
      keepStrings().push_back(new CVyString(CVyString::from_utf8_str(("s" + std::to_string(n)).c_str())));
      return static_cast<void*>(keepStrings().back());
    };
    t.fromItem = [](void* p) { return p ? textId(*static_cast<CVyString*>(p), 's') : -1; };
    // The copy belongs to the caller, so it is read first and then handed to the library's own
    // delete entry point.
    t.fromCopy = [](void* p) {
      if (!p) return -1;
      int id = textId(*static_cast<CVyString*>(p), 's');
      Boundary::get().fn<void(void*)>(EP("delete_CVyString"))(p);
      return id;
    };
    types.push_back(t);
  }
  types.push_back(pointerType("CVyHistoryObjectArray", "std::vector< CVyHistoryObject * > const & type is null"));
  types.push_back(pointerType("CLASS_VECTOR", "std::vector< OdRxClass const * > const & type is null"));
  types.push_back(pointerType("TRACKER_VECTOR", "std::vector< CVyTracker * > const & type is null"));
  {
    VectorType t;
    t.name = "SIZE_T_VECTOR";
    t.vectorNullMessage = "std::vector< size_t > const & type is null";
    t.byValue = true;
    t.arg = [](int n) { return reinterpret_cast<void*>(uintptr_t(unsigned(n))); };
    t.fromItem = t.fromCopy = [](void* p) { return int(reinterpret_cast<uintptr_t>(p)); };
    types.push_back(t);
  }
  {
    VectorType t;
    t.name = "FileNameRetValArray";
    t.elementNullMessage = "FileNameRetValType const & type is null";
    t.vectorNullMessage = "std::vector< FileNameRetValType > const & type is null";
    t.arg = [](int n) { keepCodes().push_back(new int32_t(n)); return static_cast<void*>(keepCodes().back()); };
    t.fromItem = [](void* p) { return p ? *static_cast<int32_t*>(p) : -1; };
    t.fromCopy = [](void* p) {
      if (!p) return -1;
      int v = *static_cast<int32_t*>(p);
      operator delete(p);  // a boxed 4-byte copy; no entry point frees it
      return v;
    };
    types.push_back(t);
  }
  {
    VectorType t;
    t.name = "KeywordVector";
    t.elementNullMessage = "KeywordPair const & type is null";
    t.vectorNullMessage = "std::vector< KeywordPair > const & type is null";
    // Both halves carry the same number under different prefixes, g3 and l3 for element 3, so a
    // swapped or half-copied pair is noticed.
    t.arg = [](int n) {
      std::string g = "g" + std::to_string(n), l = "l" + std::to_string(n);
      keepPairs().push_back(new KeywordPair(CVyString::from_utf8_str(g.c_str()), CVyString::from_utf8_str(l.c_str())));
      return static_cast<void*>(keepPairs().back());
    };
    t.fromItem = [](void* p) {
      if (!p) return -1;
      auto* k = static_cast<KeywordPair*>(p);
      int id = textId(k->first, 'g');
      // Halves that disagree give -3. Swapped halves fail both prefix tests and come out as -2.
      return id == textId(k->second, 'l') ? id : -3;
    };
    t.fromCopy = [](void* p) {
      if (!p) return -1;
      auto* k = static_cast<KeywordPair*>(p);
      int id = textId(k->first, 'g');
      if (id != textId(k->second, 'l')) id = -3;
      Boundary::get().fn<void(void*)>(EP("delete_KeywordPair"))(p);
      return id;
    };
    types.push_back(t);
  }
  return types;
}

struct Adopt {} adopt;  // takes a vector an entry point returned

// Calls of one vector type's entry points, with elements given by number.
struct Vec {
  // t and b have to stay ahead of self: members are initialised in this order, and self is made by
  // calling through b with t's name. The type is held by reference and must outlive the Vec.
  const VectorType& t;
  Boundary& b = Boundary::get();
  void* self;

  // __SWIG_0 is the constructor without arguments; __SWIG_1 copies a vector and __SWIG_2 takes a
  // capacity.
  explicit Vec(const VectorType& type) : t(type), self(b.fn<void*()>((EP("new_") + t.name + "__SWIG_0").c_str())()) {}
  // Delegating first means the object counts as constructed before the adds begin, so the
  // destructor still frees the vector if one of them throws.
  Vec(const VectorType& type, std::initializer_list<int> items) : Vec(type) { for (int n : items) add(n); }
  // Takes over the result, null included: the destructor then passes null to the delete entry
  // point, which has to accept it.
  Vec(Adopt, const VectorType& type, void* result) : t(type), self(result) {}
  ~Vec() { b.fn<void(void*)>((EP("delete_") + t.name).c_str())(self); }

  // F is the bare function type, as in void(void*, int). The lookup goes by name, so F has to
  // match the exported signature; a wrong one still compiles.
  template <class F>
  F* fn(const char* op) const { return b.fn<F>(t.ep(op).c_str()); }
  // Element arguments: a pointer, or the 32-bit value itself.
  void add(int n) {
    if (t.byValue) fn<void(void*, unsigned)>("Add")(self, unsigned(n));
    else fn<void(void*, void*)>("Add")(self, t.arg(n));
  }
  void insert(int i, int n) {
    if (t.byValue) fn<void(void*, int, unsigned)>("Insert")(self, i, unsigned(n));
    else fn<void(void*, int, void*)>("Insert")(self, i, t.arg(n));
  }
  void setitem(int i, int n) {
    if (t.byValue) fn<void(void*, int, unsigned)>("setitem")(self, i, unsigned(n));
    else fn<void(void*, int, void*)>("setitem")(self, i, t.arg(n));
  }
  int get(int i) {
    if (t.byValue) return int(fn<unsigned(void*, int)>("getitem")(self, i));
    return t.fromItem(fn<void*(void*, int)>("getitem")(self, i));
  }
  int copy(int i) {
    if (t.byValue) return int(fn<unsigned(void*, int)>("getitemcopy")(self, i));
    return t.fromCopy(fn<void*(void*, int)>("getitemcopy")(self, i));
  }
  unsigned size() { return fn<unsigned(void*)>("size")(self); }
  unsigned capacity() { return fn<unsigned(void*)>("capacity")(self); }
  std::vector<int> items() {
    std::vector<int> out;
    for (unsigned i = 0; i < size(); ++i) out.push_back(get(int(i)));
    return out;
  }
};

// Stands outside Vec because Repeat takes no vector; it returns a new one. The pointer is raw, so
// the caller adopts it in a Vec, or expects null when the count is negative.
void* repeat(const VectorType& t, int n, int count) {
  Boundary& b = Boundary::get();
  if (t.byValue) return b.fn<void*(unsigned, int)>(t.ep("Repeat").c_str())(unsigned(n), count);
  return b.fn<void*(void*, int)>(t.ep("Repeat").c_str())(t.arg(n), count);
}

class VectorFamily : public harness::BoundaryTest, public ::testing::WithParamInterface<VectorType> {
 protected:
  // The test body's Vec objects are destroyed before this runs, so none of them still holds an
  // element when the elements go. The lists outlive the test, and clearing them keeps the next
  // test from deleting the same elements again.
  void TearDown() override {
    harness::BoundaryTest::TearDown();
    for (auto* s : keepStrings()) delete s;
    for (auto* k : keepPairs()) delete k;
    for (auto* c : keepCodes()) delete c;
    keepStrings().clear();
    keepPairs().clear();
    keepCodes().clear();
  }
  const VectorType& t = GetParam();
  // The one report of the call: kind, message (null as "<null>"), parameter.
  std::string report() {
    // Anything but exactly one report gives a text such as "reports: 0", which matches no expected
    // string, so a missing report and a doubled one both fail.
    if (b.arguments.size() != 1) return "reports: " + std::to_string(b.arguments.size());
    const auto& r = b.arguments[0];
    return std::to_string(r.kind) + "|" + (r.hasMessage ? r.message : "<null>") + "|" +
           (r.hasParam ? r.param : "<null>");
  }
};

const char* kIndex = "2|<null>|index";
const char* kCount = "2|<null>|count";
const char* kInvalid = "0|invalid range|";

TEST_P(VectorFamily, ElementsRoundTrip) {
  Vec v(t, {0, 1, 2});
  EXPECT_EQ(v.items(), (std::vector<int>{0, 1, 2}));
  // {0, 1, 2} becomes {0, 1, 2, 3}, then {4, 0, 1, 2, 3}, and setitem replaces the 1 at index 2.
  v.insert(3, 3);  // index == size appends
  v.insert(0, 4);
  v.setitem(2, 5);
  EXPECT_EQ(v.items(), (std::vector<int>{4, 0, 5, 2, 3}));
  EXPECT_EQ(v.copy(4), 3);
  v.fn<void(void*, int)>("RemoveAt")(v.self, 1);
  v.fn<void(void*)>("Reverse__SWIG_0")(v.self);
  EXPECT_EQ(v.items(), (std::vector<int>{3, 2, 5, 4}));
  v.fn<void(void*, int, int)>("Reverse__SWIG_1")(v.self, 1, 2);
  EXPECT_EQ(v.items(), (std::vector<int>{3, 5, 2, 4}));
  v.fn<void(void*, int, int)>("RemoveRange")(v.self, 1, 2);
  EXPECT_EQ(v.items(), (std::vector<int>{3, 4}));
  Vec copy(adopt, t, b.fn<void*(void*)>((EP("new_") + t.name + "__SWIG_1").c_str())(v.self));
  EXPECT_EQ(copy.items(), (std::vector<int>{3, 4}));
  // The copy is sized to its two elements; the room the source grew to hold five is not carried
  // over.
  EXPECT_EQ(copy.capacity(), 2u);
  EXPECT_TRUE(b.arguments.empty());
}

TEST_P(VectorFamily, BadIndicesCountsAndRangesAreReportedAndChangeNothing) {
  Vec v(t, {0, 1, 2});
  auto getRange = [&](int i, int n) { return v.fn<void*(void*, int, int)>("GetRange")(v.self, i, n); };
  struct Case { const char* what; std::function<void()> call; const char* report; };
  // The vector has 3 elements, so 4 is size + 1. A negative index or count is named as such, while
  // a range that runs too far is an invalid range. The INT_MAX rows matter because 1 + INT_MAX
  // overflows an int: a check that added index and count could wrap to a negative end and let the
  // range through.
  const Case cases[] = {
      {"GetRange(-1, 0)", [&] { EXPECT_EQ(getRange(-1, 0), nullptr); }, kIndex},
      {"GetRange(0, -1)", [&] { EXPECT_EQ(getRange(0, -1), nullptr); }, kCount},
      {"GetRange(size + 1, 0)", [&] { EXPECT_EQ(getRange(4, 0), nullptr); }, kInvalid},
      {"GetRange(1, 3)", [&] { EXPECT_EQ(getRange(1, 3), nullptr); }, kInvalid},
      {"GetRange(1, INT_MAX) wraps nowhere", [&] { EXPECT_EQ(getRange(1, INT_MAX), nullptr); }, kInvalid},
      {"RemoveRange(1, INT_MAX)", [&] { v.fn<void(void*, int, int)>("RemoveRange")(v.self, 1, INT_MAX); }, kInvalid},
      {"RemoveRange(0, -1)", [&] { v.fn<void(void*, int, int)>("RemoveRange")(v.self, 0, -1); }, kCount},
      {"Reverse(2, INT_MAX - 1)", [&] { v.fn<void(void*, int, int)>("Reverse__SWIG_1")(v.self, 2, INT_MAX - 1); }, kInvalid},
      {"Reverse(-1, 1)", [&] { v.fn<void(void*, int, int)>("Reverse__SWIG_1")(v.self, -1, 1); }, kIndex},
      {"Insert(size + 1)", [&] { v.insert(4, 9); }, kIndex},
      {"Insert(-1)", [&] { v.insert(-1, 9); }, kIndex},
      {"RemoveAt(size)", [&] { v.fn<void(void*, int)>("RemoveAt")(v.self, 3); }, kIndex},
      {"setitem(size)", [&] { v.setitem(3, 9); }, kIndex},
      {"setitem(-1)", [&] { v.setitem(-1, 9); }, kIndex},
      {"getitem(size)", [&] { EXPECT_EQ(v.get(3), t.byValue ? 0 : -1); }, kIndex},
      {"getitemcopy(-1)", [&] { EXPECT_EQ(v.copy(-1), t.byValue ? 0 : -1); }, kIndex},
      {"Repeat(x, -1)", [&] { EXPECT_EQ(repeat(t, 1, -1), nullptr); }, kCount},
      {"new(capacity -1)", [&] { EXPECT_EQ(b.fn<void*(int)>((EP("new_") + t.name + "__SWIG_2").c_str())(-1), nullptr); },
       "2|<null>|capacity"},
      {"InsertRange(size + 1)", [&] {
         // Index 3 would append, so 4 is the first refused position. other is deleted inside the
         // call, before report() counts, so its deletion must not report anything either.
         Vec other(t, {7});
         v.fn<void(void*, int, void*)>("InsertRange")(v.self, 4, other.self);
       }, kIndex},
      {"SetRange one past the end", [&] {
         // Two values from index 2 would need index 3 as well. The refusal has to come before the
         // first write, as the loop still expects {0, 1, 2}.
         Vec other(t, {7, 8});
         v.fn<void(void*, int, void*)>("SetRange")(v.self, 2, other.self);
       }, kIndex},
      {"SetRange(-1)", [&] {
         Vec other(t, {7});
         v.fn<void(void*, int, void*)>("SetRange")(v.self, -1, other.self);
       }, kIndex},
  };
  // The reset comes first so that report() sees this case alone; the vector itself is shared by
  // the cases.
  for (const Case& c : cases) {
    b.reset();
    c.call();
    EXPECT_EQ(report(), c.report) << c.what;
    EXPECT_EQ(v.items(), (std::vector<int>{0, 1, 2})) << c.what;
  }
}

TEST_P(VectorFamily, EmptyRangesAtTheEndAndEmptyNewVectors) {
  Vec v(t, {0, 1, 2});
  // An empty range may start at size, here 3; starting at 4 is refused in the test above.
  Vec tail(adopt, t, v.fn<void*(void*, int, int)>("GetRange")(v.self, 3, 0));
  ASSERT_NE(tail.self, nullptr);
  EXPECT_EQ(tail.size(), 0u);
  Vec middle(adopt, t, v.fn<void*(void*, int, int)>("GetRange")(v.self, 1, 2));
  EXPECT_EQ(middle.items(), (std::vector<int>{1, 2}));
  Vec none(adopt, t, repeat(t, 5, 0));
  ASSERT_NE(none.self, nullptr);
  EXPECT_EQ(none.size(), 0u);
  Vec three(adopt, t, repeat(t, 5, 3));
  EXPECT_EQ(three.items(), (std::vector<int>{5, 5, 5}));
  Vec reserved(adopt, t, b.fn<void*(int)>((EP("new_") + t.name + "__SWIG_2").c_str())(0));
  ASSERT_NE(reserved.self, nullptr);
  EXPECT_EQ(reserved.size(), 0u);
  EXPECT_TRUE(b.arguments.empty());
}

TEST_P(VectorFamily, SetRangeOverwritesTheTail) {
  Vec v(t, {0, 1, 2});
  Vec values(t, {8, 9});
  // 1 + 2 = 3 is exactly the size, the furthest SetRange may reach; it overwrites and does not
  // lengthen the vector.
  v.fn<void(void*, int, void*)>("SetRange")(v.self, 1, values.self);
  EXPECT_EQ(v.items(), (std::vector<int>{0, 8, 9}));
  EXPECT_TRUE(b.arguments.empty());
}

TEST_P(VectorFamily, RangesFromTheVectorItselfAreCopiedFirst) {
  // With room to spare the standard insertion would read its own moved elements.
  Vec v(t, {0, 1, 2});
  // Room for 16 means the 6 elements fit without a new buffer, which is what puts source and
  // destination in the same storage during the call.
  v.fn<void(void*, unsigned)>("reserve")(v.self, 16);
  v.fn<void(void*, void*)>("AddRange")(v.self, v.self);
  EXPECT_EQ(v.items(), (std::vector<int>{0, 1, 2, 0, 1, 2}));
  Vec w(t, {0, 1, 2});
  w.fn<void(void*, unsigned)>("reserve")(w.self, 16);
  w.fn<void(void*, int, void*)>("InsertRange")(w.self, 1, w.self);
  EXPECT_EQ(w.items(), (std::vector<int>{0, 0, 1, 2, 1, 2}));
  EXPECT_TRUE(b.arguments.empty());
}

TEST_P(VectorFamily, CapacityGrowsOnlyOnRequestAndSurvivesClear) {
  // The capacities are compared exactly, although the standard only promises at least the
  // requested room. Reserving 3 after 5 must not shrink the buffer.
  Vec v(adopt, t, b.fn<void*(int)>((EP("new_") + t.name + "__SWIG_2").c_str())(5));
  EXPECT_EQ(v.capacity(), 5u);
  v.fn<void(void*, unsigned)>("reserve")(v.self, 3);
  EXPECT_EQ(v.capacity(), 5u);
  v.fn<void(void*, unsigned)>("reserve")(v.self, 12);
  EXPECT_EQ(v.capacity(), 12u);
  v.add(1);
  v.add(2);
  v.fn<void(void*)>("Clear")(v.self);
  EXPECT_EQ(v.size(), 0u);
  EXPECT_EQ(v.capacity(), 12u);
}

TEST_P(VectorFamily, NullVectorArgumentsAreReported) {
  Vec v(t, {0});
  // The indices 99 and -1 are both out of range, yet the report has to be the null one, which
  // shows that the vector argument is checked first.
  const std::function<void()> calls[] = {
      [&] { v.fn<void(void*, void*)>("AddRange")(v.self, nullptr); },
      [&] { v.fn<void(void*, int, void*)>("InsertRange")(v.self, 99, nullptr); },
      [&] { v.fn<void(void*, int, void*)>("SetRange")(v.self, -1, nullptr); },
      [&] { EXPECT_EQ(b.fn<void*(void*)>((EP("new_") + t.name + "__SWIG_1").c_str())(nullptr), nullptr); },
  };
  for (const auto& call : calls) {
    b.reset();
    call();
    EXPECT_EQ(harness::nullReport(), t.vectorNullMessage);  // the index is not examined
  }
  EXPECT_EQ(v.items(), std::vector<int>{0});
}

TEST_P(VectorFamily, NullElementsAreReportedBeforeTheIndex) {
  if (t.elementNullMessage.empty()) GTEST_SKIP() << "elements cross as values";
  Vec v(t, {0});
  const std::function<void()> calls[] = {
      [&] { v.fn<void(void*, void*)>("Add")(v.self, nullptr); },
      [&] { v.fn<void(void*, int, void*)>("setitem")(v.self, -1, nullptr); },
      [&] { v.fn<void(void*, int, void*)>("Insert")(v.self, -1, nullptr); },
      [&] { EXPECT_EQ(b.fn<void*(void*, int)>(t.ep("Repeat").c_str())(nullptr, -1), nullptr); },
  };
  for (const auto& call : calls) {
    b.reset();
    call();
    EXPECT_EQ(harness::nullReport(), t.elementNullMessage);
  }
  EXPECT_EQ(v.items(), std::vector<int>{0});
}

TEST_P(VectorFamily, DeleteOfNullDoesNothing) {
  b.fn<void(void*)>((EP("delete_") + t.name).c_str())(nullptr);
  EXPECT_TRUE(b.arguments.empty());
}

INSTANTIATE_TEST_SUITE_P(AllVectors, VectorFamily, ::testing::ValuesIn(vectorTypes()),
                         [](const ::testing::TestParamInfo<VectorType>& i) { return i.param.name; });

// A fixture of its own, because TEST_P ties a test to its suite name: this inherits the helpers
// but not VectorFamily's tests, and can be instantiated with fewer types.
class PointerVectors : public VectorFamily {};

TEST_P(PointerVectors, SearchFindsFirstAndLastAndNullIsAValue) {
  Vec v(t, {0, 1, 2, 1});
  // Searching compares addresses, which works because arg gives the same address for the same
  // number.
  auto ptr = [&](int n) { return t.arg(n); };
  EXPECT_EQ(v.fn<int(void*, void*)>("IndexOf")(v.self, ptr(1)), 1);
  EXPECT_EQ(v.fn<int(void*, void*)>("LastIndexOf")(v.self, ptr(1)), 3);
  EXPECT_EQ(v.fn<int(void*, void*)>("IndexOf")(v.self, ptr(7)), -1);
  EXPECT_EQ(v.fn<int(void*, void*)>("LastIndexOf")(v.self, ptr(7)), -1);
  EXPECT_EQ(v.fn<unsigned(void*, void*)>("Contains")(v.self, ptr(2)), 1u);
  EXPECT_EQ(v.fn<unsigned(void*, void*)>("Remove")(v.self, ptr(1)), 1u);
  EXPECT_EQ(v.items(), (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(v.fn<unsigned(void*, void*)>("Remove")(v.self, ptr(7)), 0u);

  // Here null is stored like any other pointer, at index 3, and is found and removed without a
  // report.
  v.fn<void(void*, void*)>("Add")(v.self, nullptr);
  EXPECT_EQ(v.fn<unsigned(void*, void*)>("Contains")(v.self, nullptr), 1u);
  EXPECT_EQ(v.fn<int(void*, void*)>("IndexOf")(v.self, nullptr), 3);
  EXPECT_EQ(v.fn<unsigned(void*, void*)>("Remove")(v.self, nullptr), 1u);
  EXPECT_EQ(v.items(), (std::vector<int>{0, 2, 1}));
  EXPECT_TRUE(b.arguments.empty());
}

INSTANTIATE_TEST_SUITE_P(Search, PointerVectors, ::testing::ValuesIn([] {
                           std::vector<VectorType> p;
                           for (auto& t : vectorTypes())
                             if (t.name == "CVyHistoryObjectArray" || t.name == "CLASS_VECTOR" || t.name == "TRACKER_VECTOR")
                               p.push_back(t);
                           return p;
                         }()),
                         [](const ::testing::TestParamInfo<VectorType>& i) { return i.param.name; });

class VectorSpecifics : public harness::BoundaryTest {};

TEST_F(VectorSpecifics, SizeTElementsAreZeroExtendedInAndCutOut) {
  auto* v = b.fn<std::vector<size_t>*()>(EP("new_SIZE_T_VECTOR__SWIG_0"))();
  // All 32 bits are set: sign extension on the way in would store a far larger 64-bit number.
  b.fn<void(void*, unsigned)>(EP("SIZE_T_VECTOR_Add"))(v, 4294967295u);
  EXPECT_EQ((*v)[0], size_t(4294967295u));
  // 1 << 32 has its low 32 bits clear, so the cut to 32 bits reads as 0. The shift needs a 64-bit
  // size_t.
  v->push_back(size_t(1) << 32);  // placed by the host
  EXPECT_EQ(b.fn<unsigned(void*, int)>(EP("SIZE_T_VECTOR_getitem"))(v, 0), 4294967295u);
  EXPECT_EQ(b.fn<unsigned(void*, int)>(EP("SIZE_T_VECTOR_getitemcopy"))(v, 1), 0u);
  b.fn<void(void*)>(EP("delete_SIZE_T_VECTOR"))(v);
}

// The argument of Insert is the vector's own element 1, "z". Were the elements shifted before it
// was copied, that reference would see "ä" or freed storage.
TEST_F(VectorSpecifics, StringCopiesOutliveTheVectorAndInsertCopiesBeforeMoving) {
  auto* v = b.fn<std::vector<CVyString>*()>(EP("new_CVyStringArray__SWIG_0"))();
  CVyString a = CVyString::from_utf8_str("ä"), z = CVyString::from_utf8_str("z");
  b.fn<void(void*, void*)>(EP("CVyStringArray_Add"))(v, &a);
  b.fn<void(void*, void*)>(EP("CVyStringArray_Add"))(v, &z);
  // the element inserted is the value the first element had before the call
  b.fn<void(void*, int, void*)>(EP("CVyStringArray_Insert"))(v, 0, &(*v)[1]);
  auto* copy = b.fn<CVyString*(void*, int)>(EP("CVyStringArray_getitemcopy"))(v, 1);
  auto* lent = b.fn<CVyString*(void*, int)>(EP("CVyStringArray_getitem"))(v, 1);
  EXPECT_EQ(lent, &(*v)[1]);
  EXPECT_EQ((*v)[0].utf8_str(), "z");
  b.fn<void(void*)>(EP("delete_CVyStringArray"))(v);
  EXPECT_EQ(copy->utf8_str(), "ä");
  b.fn<void(void*)>(EP("delete_CVyString"))(copy);
}

TEST_F(VectorSpecifics, FileCodesAreLentByGetitemAndBoxedByGetitemcopy) {
  auto* v = b.fn<std::vector<int32_t>*()>(EP("new_FileNameRetValArray__SWIG_0"))();
  int32_t code = 7;
  b.fn<void(void*, void*)>(EP("FileNameRetValArray_Add"))(v, &code);
  // lent points into the vector's buffer and dies with it; boxed is a separate allocation the test
  // has to free.
  auto* lent = b.fn<int32_t*(void*, int)>(EP("FileNameRetValArray_getitem"))(v, 0);
  auto* boxed = b.fn<int32_t*(void*, int)>(EP("FileNameRetValArray_getitemcopy"))(v, 0);
  EXPECT_EQ(lent, v->data());
  EXPECT_NE(boxed, v->data());
  EXPECT_EQ(*boxed, 7);
  operator delete(boxed);
  b.fn<void(void*)>(EP("delete_FileNameRetValArray"))(v);
}

}  // namespace
