// ClassPtrArray: the SDK array's shared copy-on-write buffer, its growth,
// and bad indices reported as host errors.
#include <climits>
#include <functional>
#include "harness/Harness.h"
#include "hostctl/Record.h"
#include "oda/OdArray.h"
#include "oda/RxObject.h"

// Drives the exported entry points of an array of class pointers through the boundary fixture and
// compares their results with the native object behind each returned pointer. The elements are
// made-up addresses built from small integers, so contents can be compared as lists of int but
// must not be dereferenced. Arrays come from one entry point and go back through another, and the
// tests release them themselves. The static empty buffer's reference count and the live allocation
// count are global state, so tests read a starting value and check against that.
#define EP(name) "CSharp_QORT_DOT_NET_" name

namespace {

typedef OdArray<OdRxClass*, OdObjectsAllocator<OdRxClass*> > ClassPtrArray;

// Turns n into the address 0x100 * n, so cls(3) is 0x300 and cls(0) is null. items() divides by
// the same factor, and the two must change together.
OdRxClass* cls(int n) { return reinterpret_cast<OdRxClass*>(uintptr_t(0x100 * n)); }

class ClassPtrArrays : public harness::BoundaryTest {
 protected:
  ClassPtrArray* make(std::initializer_list<int> items) {
    // The constructors are exported without the prefix that EP adds, so their names are spelled
    // out in full.
    auto* a = b.fn<ClassPtrArray*()>("CSharp_new_ClassPtrArray__SWIG_0")();
    for (int n : items) b.fn<void(void*, void*)>(EP("ClassPtrArray_Add"))(a, cls(n));
    return a;
  }
  void release(ClassPtrArray* a) { b.fn<void(void*)>(EP("delete_ClassPtrArray"))(a); }
  // Reads through the size and getitem exports, not the native object, and returns the numbers
  // that cls() was given; a null element reads as 0.
  std::vector<int> items(ClassPtrArray* a) {
    std::vector<int> out;
    unsigned n = b.fn<unsigned(void*)>(EP("ClassPtrArray_size"))(a);
    for (unsigned i = 0; i < n; ++i)
      out.push_back(int(reinterpret_cast<uintptr_t>(b.fn<void*(void*, int)>(EP("ClassPtrArray_getitem"))(a, int(i))) / 0x100));
    return out;
  }
  // The counter sits in the buffer header, so it changes for this array when another one starts or
  // stops sharing its buffer.
  int refs(const ClassPtrArray* a) { return a->bufferHeader()->m_nRefCounter.load(); }
};

TEST_F(ClassPtrArrays, ACopySharesTheBufferUntilEitherIsWritten) {
  ClassPtrArray* a = make({1, 2, 3});
  int before = refs(a);
  auto* copy = b.fn<ClassPtrArray*(void*)>("CSharp_new_ClassPtrArray__SWIG_1")(a);
  EXPECT_EQ(copy->getPtr(), a->getPtr());
  EXPECT_EQ(refs(a), before + 1);
  // The write has to move the copy onto its own buffer before element 0 changes; otherwise a would
  // read 9, 2, 3 as well.
  b.fn<void(void*, int, void*)>(EP("ClassPtrArray_setitem"))(copy, 0, cls(9));
  EXPECT_NE(copy->getPtr(), a->getPtr());
  EXPECT_EQ(items(a), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(items(copy), (std::vector<int>{9, 2, 3}));

  auto* second = b.fn<ClassPtrArray*(void*)>("CSharp_new_ClassPtrArray__SWIG_1")(a);
  // The earlier write already gave back the copy's share, so second raises the count by one and
  // Clear must drop it again, leaving it at the starting value with a's elements untouched.
  b.fn<void(void*)>(EP("ClassPtrArray_Clear"))(second);
  EXPECT_EQ(items(a), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(refs(a), before);
  for (auto* x : {a, copy, second}) release(x);
}

TEST_F(ClassPtrArrays, EmptyArraysShareTheStaticBufferAndFreeNothingOfIt) {
  int before = OdArrayBuffer::g_empty_array_buffer.m_nRefCounter.load();
  int liveBefore = hostctl::liveOdrxAllocs();
  ClassPtrArray* a = make({});
  EXPECT_EQ(a->bufferHeader(), &OdArrayBuffer::g_empty_array_buffer);
  // Even an empty array holds one counted reference on the static buffer, and releasing the array
  // must return it.
  EXPECT_EQ(OdArrayBuffer::g_empty_array_buffer.m_nRefCounter.load(), before + 1);
  release(a);
  EXPECT_EQ(OdArrayBuffer::g_empty_array_buffer.m_nRefCounter.load(), before);
  EXPECT_EQ(hostctl::liveOdrxAllocs(), liveBefore);
  release(nullptr);
}

TEST_F(ClassPtrArrays, GrowthFollowsTheGrowLength) {
  // The 5 is a starting capacity, not a step: the sixth element takes the capacity to 8 and the
  // ninth to 16, multiples of 8 and not of 5.
  auto* a = b.fn<ClassPtrArray*(unsigned)>("CSharp_new_ClassPtrArray__SWIG_2")(5);
  auto capacity = [&] { return b.fn<unsigned(void*)>(EP("ClassPtrArray_capacity"))(a); };
  EXPECT_EQ(b.fn<unsigned(void*)>(EP("ClassPtrArray_size"))(a), 0u);
  EXPECT_EQ(capacity(), 5u);
  std::vector<unsigned> seen;
  for (int n = 1; n <= 9; ++n) {
    b.fn<void(void*, void*)>(EP("ClassPtrArray_Add"))(a, cls(n));
    seen.push_back(capacity());
  }
  EXPECT_EQ(seen, (std::vector<unsigned>{5, 5, 5, 5, 5, 8, 8, 8, 16}));
  b.fn<void(void*, unsigned)>(EP("ClassPtrArray_reserve"))(a, 10);
  EXPECT_EQ(capacity(), 16u);  // never shrinks
  // An explicit reserve isn't rounded up as growth through Add is: 21 stays 21 and doesn't become
  // 24.
  b.fn<void(void*, unsigned)>(EP("ClassPtrArray_reserve"))(a, 21);
  EXPECT_EQ(capacity(), 21u);  // exactly what was asked
  b.fn<void(void*, unsigned)>(EP("ClassPtrArray_resize"))(a, 11);
  EXPECT_EQ(items(a), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0}));  // new slots are null
  b.fn<void(void*, unsigned)>(EP("ClassPtrArray_resize"))(a, 2);
  EXPECT_EQ(items(a), (std::vector<int>{1, 2}));
  release(a);
}

TEST_F(ClassPtrArrays, ListOperations) {
  ClassPtrArray* a = make({1, 2, 3});
  // Source and target are the same array, so the number of elements to append must be fixed first;
  // a loop running to the current size would never catch up.
  b.fn<void(void*, void*)>(EP("ClassPtrArray_AddRange"))(a, a);  // onto itself: doubled, in order
  EXPECT_EQ(items(a), (std::vector<int>{1, 2, 3, 1, 2, 3}));
  EXPECT_EQ(b.fn<int(void*, void*)>(EP("ClassPtrArray_IndexOf"))(a, cls(2)), 1);
  EXPECT_EQ(b.fn<int(void*, void*)>(EP("ClassPtrArray_LastIndexOf"))(a, cls(2)), 4);
  EXPECT_EQ(b.fn<int(void*, void*)>(EP("ClassPtrArray_LastIndexOf"))(a, cls(7)), -1);
  // Only the first match goes and the result is the number removed, so the 2 at index 4 survives.
  EXPECT_EQ(b.fn<unsigned(void*, void*)>(EP("ClassPtrArray_Remove"))(a, cls(2)), 1u);
  EXPECT_EQ(b.fn<unsigned(void*, void*)>(EP("ClassPtrArray_Remove"))(a, cls(7)), 0u);
  EXPECT_EQ(items(a), (std::vector<int>{1, 3, 1, 2, 3}));
  // The arguments are index and count: dropping two from index 1 of 1, 3, 1, 2, 3 leaves 1, 2, 3.
  // Index 3 then equals the size, where Insert appends.
  b.fn<void(void*, int, int)>(EP("ClassPtrArray_RemoveRange"))(a, 1, 2);
  b.fn<void(void*, int, void*)>(EP("ClassPtrArray_Insert"))(a, 3, cls(4));
  EXPECT_EQ(items(a), (std::vector<int>{1, 2, 3, 4}));
  b.fn<void(void*, int, int)>(EP("ClassPtrArray_Reverse__SWIG_1"))(a, 1, 3);
  EXPECT_EQ(items(a), (std::vector<int>{1, 4, 3, 2}));
  // The whole array becomes 2, 3, 4, 1; SetRange overwrites the last two with 8, 9, and
  // InsertRange then puts another 8, 9 in front.
  b.fn<void(void*)>(EP("ClassPtrArray_Reverse__SWIG_0"))(a);
  ClassPtrArray* other = make({8, 9});
  b.fn<void(void*, int, void*)>(EP("ClassPtrArray_SetRange"))(a, 2, other);
  b.fn<void(void*, int, void*)>(EP("ClassPtrArray_InsertRange"))(a, 0, other);
  EXPECT_EQ(items(a), (std::vector<int>{8, 9, 2, 3, 8, 9}));
  // A start equal to the size is legal with a count of 0 and gives a new empty array, not null,
  // which still has to be released.
  auto* range = b.fn<ClassPtrArray*(void*, int, int)>(EP("ClassPtrArray_GetRange"))(a, 6, 0);
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->bufferHeader(), &OdArrayBuffer::g_empty_array_buffer);
  auto* repeated = b.fn<ClassPtrArray*(void*, int)>(EP("ClassPtrArray_Repeat"))(cls(5), 2);
  EXPECT_EQ(items(repeated), (std::vector<int>{5, 5}));
  EXPECT_EQ(b.fn<void*(void*, int)>(EP("ClassPtrArray_getitemcopy"))(a, 1), cls(9));
  // Opening the gap at index 1 moves the 9 to index 3, so the source elements can't simply be read
  // from their old places afterwards.
  b.fn<void(void*, int, void*)>(EP("ClassPtrArray_InsertRange"))(other, 1, other);  // into itself
  EXPECT_EQ(items(other), (std::vector<int>{8, 8, 9, 9}));
  EXPECT_TRUE(b.hostErrors.empty());
  for (auto* x : {a, other, range, repeated}) release(x);
}

TEST_F(ClassPtrArrays, BadIndicesAreHostErrorsAndChangeNothing) {
  ClassPtrArray* a = make({1, 2, 3});
  ClassPtrArray* two = make({8, 9});
  struct Case { const char* what; std::function<void()> call; };
  // The bad values lie just outside the legal range or would overflow: 1 + INT_MAX doesn't fit an
  // int, so a check on that sum can't be relied on. SetRange at 2 with two elements would need
  // index 3, and unlike InsertRange it may not lengthen the array.
  const Case cases[] = {
      {"GetRange(size + 1, 0)", [&] { EXPECT_EQ(b.fn<void*(void*, int, int)>(EP("ClassPtrArray_GetRange"))(a, 4, 0), nullptr); }},
      {"GetRange(1, INT_MAX)", [&] { EXPECT_EQ(b.fn<void*(void*, int, int)>(EP("ClassPtrArray_GetRange"))(a, 1, INT_MAX), nullptr); }},
      {"GetRange(0, -1)", [&] { b.fn<void*(void*, int, int)>(EP("ClassPtrArray_GetRange"))(a, 0, -1); }},
      {"RemoveRange(1, INT_MAX)", [&] { b.fn<void(void*, int, int)>(EP("ClassPtrArray_RemoveRange"))(a, 1, INT_MAX); }},
      {"Reverse(-1, 1)", [&] { b.fn<void(void*, int, int)>(EP("ClassPtrArray_Reverse__SWIG_1"))(a, -1, 1); }},
      {"getitem(size)", [&] { EXPECT_EQ(b.fn<void*(void*, int)>(EP("ClassPtrArray_getitem"))(a, 3), nullptr); }},
      {"getitemcopy(-1)", [&] { EXPECT_EQ(b.fn<void*(void*, int)>(EP("ClassPtrArray_getitemcopy"))(a, -1), nullptr); }},
      {"setitem(size)", [&] { b.fn<void(void*, int, void*)>(EP("ClassPtrArray_setitem"))(a, 3, cls(7)); }},
      {"RemoveAt(-1)", [&] { b.fn<void(void*, int)>(EP("ClassPtrArray_RemoveAt"))(a, -1); }},
      {"Insert(size + 1)", [&] { b.fn<void(void*, int, void*)>(EP("ClassPtrArray_Insert"))(a, 4, cls(7)); }},
      {"InsertRange(-1)", [&] { b.fn<void(void*, int, void*)>(EP("ClassPtrArray_InsertRange"))(a, -1, two); }},
      {"SetRange past the end", [&] { b.fn<void(void*, int, void*)>(EP("ClassPtrArray_SetRange"))(a, 2, two); }},
      {"SetRange(-1)", [&] { b.fn<void(void*, int, void*)>(EP("ClassPtrArray_SetRange"))(a, -1, two); }},
      {"Repeat(x, -1)", [&] { EXPECT_EQ(b.fn<void*(void*, int)>(EP("ClassPtrArray_Repeat"))(cls(1), -1), nullptr); }},
  };
  for (const Case& c : cases) {
    // Clears the previous case's record, so that exactly one error can be expected from this call.
    b.reset();
    c.call();
    ASSERT_EQ(b.hostErrors.size(), 1u) << c.what;
    EXPECT_EQ(b.hostErrors[0].context->code(), eInvalidIndex) << c.what;
    EXPECT_TRUE(b.arguments.empty()) << c.what;
    EXPECT_EQ(items(a), (std::vector<int>{1, 2, 3})) << c.what;
  }
  release(a);
  release(two);
}

TEST_F(ClassPtrArrays, NullArraysAreReported) {
  ClassPtrArray* a = make({1});
  const char* odArray = "OdArray< OdRxClass *,OdObjectsAllocator< OdRxClass * > > const & type is null";
  struct Case { std::function<void()> call; const char* message; };
  // The InsertRange row has both a bad index and a null array. Only the null is reported, so that
  // check has to run before the index check.
  const Case cases[] = {
      {[&] { EXPECT_EQ(b.fn<void*(void*)>("CSharp_new_ClassPtrArray__SWIG_1")(nullptr), nullptr); }, "ARRAYTYPE_const & type is null"},
      {[&] { b.fn<void(void*, void*)>(EP("ClassPtrArray_AddRange"))(a, nullptr); }, odArray},
      {[&] { b.fn<void(void*, int, void*)>(EP("ClassPtrArray_InsertRange"))(a, -1, nullptr); }, odArray},
      {[&] { b.fn<void(void*, int, void*)>(EP("ClassPtrArray_SetRange"))(a, 0, nullptr); }, odArray},
  };
  for (const Case& c : cases) {
    b.reset();
    c.call();
    EXPECT_EQ(harness::nullReport(), c.message);
    EXPECT_TRUE(b.hostErrors.empty());
  }
  release(a);
}

TEST_F(ClassPtrArrays, FailedAllocationsAreHostErrorsAndKeepTheOldBuffer) {
  int live = hostctl::liveOdrxAllocs();
  hostctl::failNextAllocs(1);
  EXPECT_EQ(b.fn<void*(unsigned)>("CSharp_new_ClassPtrArray__SWIG_2")(4), nullptr);
  ASSERT_EQ(b.hostErrors.size(), 1u);
  EXPECT_EQ(int(b.hostErrors[0].context->code()), 9);
  b.reset();  // gives the error's context back
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live);  // the array object was freed too

  ClassPtrArray* a = make({1});
  const OdRxClass* const* data = a->getPtr();
  b.reset();
  // Armed after make(), so that building the array can't use up the failure meant for reserve.
  hostctl::failNextAllocs(1);
  b.fn<void(void*, unsigned)>(EP("ClassPtrArray_reserve"))(a, 100);
  ASSERT_EQ(b.hostErrors.size(), 1u);
  // The same data pointer shows that the old buffer is let go only once the new one has been
  // obtained.
  EXPECT_EQ(a->getPtr(), data);
  EXPECT_EQ(items(a), std::vector<int>{1});

  // A new array that cannot grow is given back, not leaked.
  int emptyRefs = OdArrayBuffer::g_empty_array_buffer.m_nRefCounter.load();
  // Both calls need room for at least one element, so they must allocate; an empty result could
  // stay on the static buffer and never meet the failure.
  const std::function<void*()> fresh[] = {
      [&] { return b.fn<void*(void*, int, int)>(EP("ClassPtrArray_GetRange"))(a, 0, 1); },
      [&] { return b.fn<void*(void*, int)>(EP("ClassPtrArray_Repeat"))(cls(5), 3); },
  };
  for (const auto& call : fresh) {
    b.reset();
    hostctl::failNextAllocs(1);
    EXPECT_EQ(call(), nullptr);
    ASSERT_EQ(b.hostErrors.size(), 1u);
    EXPECT_EQ(int(b.hostErrors[0].context->code()), 9);
    EXPECT_EQ(OdArrayBuffer::g_empty_array_buffer.m_nRefCounter.load(), emptyRefs);
  }
  release(a);
}

}  // namespace
