// Selection sets: null and order checks, sizes at 32 bits, overload numbers,
// the merge and its records, the class array setter, selectors, deletion;
// selection steps, entity records, iterators and the vertex record.
#include <gmock/gmock.h>
#include <cstring>
#include <functional>
#include "DrawingFixture.h"
#include "hostctl/Selection.h"
#include "qzkernel/CVyRecentlyErased.h"
#include "qzkernel/CVySelectionData.h"
#include "qzkernel/CVySelectionSet.h"
#include "harness/VirtualPosition.h"

namespace drawing {
namespace {

using ::testing::_;
using harness::addr;
using ::testing::Return;
using ::testing::ReturnRef;
using ::testing::StrictMock;
typedef CVySelectionSet::MergeOptions MergeOptions;
typedef CVySelectionSet::MergeResult MergeResult;
typedef OdArray<OdRxClass*, OdObjectsAllocator<OdRxClass*> > ClassArray;

// Turns a number into a pointer that is only passed through, compared or printed. No object lies
// behind it, so it must not be dereferenced.
template <class T>
T* fake(uintptr_t n) { return reinterpret_cast<T*>(n); }

// The value is 4294967299, whose low 32 bits are 3. The shift needs a 64-bit size_t; with a 32-bit
// one, shifting by 32 is undefined.
const size_t kWide = (size_t(1) << 32) + 3;  // a count above 2^32: reads 3

// Mock of the whole set interface. Tests wrap it in StrictMock, so a call without a matching
// expectation fails the test; that is how they show that a rejected argument never reaches the
// set.
class FakeSet : public CVySelectionSet {
 public:
  // Counting does nothing here because the fixture holds the set as a plain member; a count that
  // fell to zero must not try to free it.
  void addRef() override {}
  void release() override {}
  MOCK_METHOD(size_t, GetNumber, (), (const, override));
  MOCK_METHOD(CVyDatabase*, GetVyDatabase, (), (const, override));
  MOCK_METHOD(size_t, GetLength, (), (const, override));
  MOCK_METHOD(size_t, GetTotalSubents, (), (const, override));
  MOCK_METHOD(const OdDbObjectId&, GetId, (size_t), (const, override));
  MOCK_METHOD(size_t, SubentGetLength, (size_t), (const, override));
  MOCK_METHOD(const OdDbFullSubentPath&, SubentGetId, (size_t, size_t), (const, override));
  MOCK_METHOD(void, Clear, (), (override));
  // The two IsMember overloads differ only in their argument type, so an expectation has to name
  // that type through a Matcher.
  MOCK_METHOD(bool, IsMember, (const OdDbObjectId&), (const, override));
  MOCK_METHOD(bool, IsMember, (const OdDbFullSubentPath&), (const, override));
  MOCK_METHOD(void, GetClassesFound, (CLASS_VECTOR&, SIZE_T_VECTOR&), (const, override));
  MOCK_METHOD(const OdRxClass*, GetCommonBaseClass, (), (const, override));
  MOCK_METHOD(const OdRxClass*, GetCommonBasePEClass, (), (const, override));
  MOCK_METHOD(void, GetObjectsByClass, (const OdRxClass*, OdDbObjectIdArray*), (const, override));
  MOCK_METHOD(int, GetNTHX, (int, OdDbObjectId*), (const, override));
  MOCK_METHOD(bool, Add, (const OdDbObjectId&), (override));
  MOCK_METHOD(bool, Remove, (const OdDbObjectId&), (override));
  MOCK_METHOD(bool, SubentAdd, (const OdDbFullSubentPath&), (override));
  MOCK_METHOD(bool, SubentRemove, (const OdDbFullSubentPath&), (override));
  MOCK_METHOD(void, SetCustomFilter, (CVySelectionFilter*), (override));
  MOCK_METHOD(CVySelectionFilter*, GetCustomFilter, (), (const, override));
  MOCK_METHOD(void, AddObjectFilter, (CVySelectionFilter*), (override));
  MOCK_METHOD(void, ClearObjectFilters, (), (override));
  // Options are taken by value, as in the interface, so a call to either overload involves a copy
  // of the record.
  MOCK_METHOD(MergeResult, Merge, (const CVySelectionSet*, MergeOptions), (override));
  MOCK_METHOD(MergeResult, Merge, (const OdDbObjectIdArray*, MergeOptions), (override));
  MOCK_METHOD(void, AddReactor, (CVySelectionSetReactor*), (override));
  MOCK_METHOD(void, RemoveReactor, (CVySelectionSetReactor*), (override));
  MOCK_METHOD(bool, IsHighlightEnabled, (), (const, override));
  MOCK_METHOD(void, SetHighlightEnabled, (bool), (override));
  MOCK_METHOD(CVyIteratorSelectionData*, CreateIterator, (), (const, override));
  MOCK_METHOD(bool, IsEmpty, (), (const, override));
};

// Mock of one selection step. Its answers are set test by test, and its address also serves as the
// argument and result of the step iterator.
class FakeData : public CVySelectionData {
 public:
  MOCK_METHOD(int, GetMethod, (), (const, override));
  MOCK_METHOD(const void*, GetData, (), (const, override));
  MOCK_METHOD(int, GetWindowId, (), (const, override));
  MOCK_METHOD(size_t, GetPointsCount, (), (const, override));
  // CVyVertexData is nested in CVySelectionData, so the short name works inside this class, while
  // the tests below must qualify it.
  MOCK_METHOD(const CVyVertexData*, GetPoints, (), (const, override));
  MOCK_METHOD(size_t, GetNumEntities, (), (const, override));
  MOCK_METHOD(bool, IsNestedSelection, (), (const, override));
  MOCK_METHOD(const OdDbObjectId&, GetSpaceId, (), (const, override));
  MOCK_METHOD(CVyIteratorEntityData*, CreateIterator, (), (const, override));
  MOCK_METHOD(int, GetMode, (), (const, override));
};

// Mock of an entity record. Besides plain getters it has three methods that take a sub-entity path
// by reference, which the null tests aim at.
class FakeEntity : public CVyEntityData {
 public:
  MOCK_METHOD(const OdDbObjectId&, GetId, (), (const, override));
  MOCK_METHOD(const OdDbObjectId&, GetLayerId, (), (const, override));
  MOCK_METHOD(size_t, GetDrawOrder, (), (const, override));
  MOCK_METHOD(const OdRxClass*, GetClass, (), (const, override));
  MOCK_METHOD(int, GetFlags, (), (const, override));
  MOCK_METHOD(int, GetIndex, (), (const, override));
  MOCK_METHOD(bool, IsWholeEntitySelected, (), (const, override));
  MOCK_METHOD(size_t, SubentGetLength, (), (const, override));
  MOCK_METHOD(bool, ContainsSubent, (const OdDbFullSubentPath&), (const, override));
  MOCK_METHOD(bool, SubentAdd, (const OdDbFullSubentPath&), (override));
  MOCK_METHOD(bool, SubentRemove, (const OdDbFullSubentPath&), (override));
  MOCK_METHOD(CVySubentIterator*, CreateIterator, (), (const, override));
};

// Mock iterator over selection steps. Its seek takes a step by reference, unlike the entity
// iterator's, which takes an object id.
class FakeDataIterator : public CVyIteratorSelectionData {
 public:
  MOCK_METHOD(void, start, (), (override));
  MOCK_METHOD(void, step, (), (override));
  MOCK_METHOD(bool, done, (), (const, override));
  MOCK_METHOD(CVySelectionData*, getObject, (), (const, override));
  MOCK_METHOD(bool, seek, (const CVySelectionData&), (override));
};

// Mock iterator over entity records; seek looks for an object id, so a null argument gives the id
// message rather than one about the record type.
class FakeEntityIterator : public CVyIteratorEntityData {
 public:
  MOCK_METHOD(void, start, (), (override));
  MOCK_METHOD(void, step, (), (override));
  MOCK_METHOD(bool, done, (), (const, override));
  MOCK_METHOD(CVyEntityData*, getObject, (), (const, override));
  MOCK_METHOD(bool, seek, (const OdDbObjectId&), (override));
};

// Mock of the recently erased list. GetObjects returns a pointer to an array, which the tests
// compare by address.
class FakeErased : public CVyRecentlyErased {
 public:
  MOCK_METHOD(const OdDbObjectIdArray*, GetObjects, (), (const, override));
  MOCK_METHOD(void, setEnabled, (bool), (override));
};

// The n-th recorded host call from now throws OdEdCancel.
void failCall(int n) {
  // Counts down by re-arming: each hook that does not throw arms the next one. With failCall(3),
  // the first call arms failCall(2), the second arms failCall(1), and the third throws. This
  // relies on a hook being able to arm its successor while it runs.
  if (n <= 1) hostctl::failNextCall([] { throw OdEdCancel(); });
  else hostctl::failNextCall([n] { failCall(n - 1); });
}

// Reads the counter in the array's buffer header, which is how many arrays share that buffer: two
// arrays with one buffer give 2. Reading it changes nothing.
int refs(const ClassArray& a) { return a.bufferHeader()->m_nRefCounter.load(); }

// Fixture with a strict mock set and one sample of each argument kind. The id and path are lent by
// reference and checked by address, so they must outlive the calls; as members they do.
class Selection : public DrawingTest {
 protected:
  // The method is const, yet the entry point wants a non-const void pointer. That compiles only
  // because the set is declared mutable.
  void* setEntry(const char* entry) const { return fn<void*(void*)>(std::string("CVySelectionSet_") + entry)(&set); }
  mutable StrictMock<FakeSet> set;
  OdDbObjectId id = OdDbObjectId::fromNumber(0x51);
  OdDbFullSubentPath path;
  OdGePoint3d point{1, 2, 3};
  CVyView* view = fake<CVyView>(0x7001);
};

TEST_F(Selection, NullReferencesStopTheCallInArgumentOrder) {
  StrictMock<FakeEntity> entity;
  StrictMock<FakeEntityIterator> entities;
  StrictMock<FakeDataIterator> steps;
  // A valid first vector lets the second GetClassesFound case get past the first check and reach
  // the one for the counts.
  CVySelectionSet::CLASS_VECTOR classes;
  // Entry points with a bool result return it as unsigned, so a rejected call must give 0. The
  // name is streamed because many cases share this one line.
  auto boolOf = [&](const char* entry, void* self, void* arg) {
    EXPECT_EQ(fn<unsigned(void*, void*)>(entry)(self, arg), 0u) << entry;
  };
  // Both corners are parameters so that either one, or both, can be null. The view is always given
  // and plays no part in the check.
  auto corners = [&](const char* entry, void* first, void* second) {
    EXPECT_EQ(fn<void*(void*, void*, void*)>(std::string("CVySelectionSet_") + entry)(first, second, view), nullptr);
  };
  auto points = [&](const char* entry) {
    EXPECT_EQ(fn<void*(void*, void*)>(std::string("CVySelectionSet_") + entry)(nullptr, view), nullptr);
  };
  const char* kId = "OdDbObjectId const & type is null";
  const char* kPath = "OdDbFullSubentPath const & type is null";
  const char* kPoint = "OdGePoint3d const & type is null";
  const char* kPoints = "OdArray< OdGePoint3d > const & type is null";
  struct Case { std::function<void()> call; std::string message; };
  // The order of checks shows where several arguments are null: GetClassesFound with both vectors
  // missing names CLASS_VECTOR, and with only the second missing SIZE_T_VECTOR. SelectForHatch
  // without point and extents names the point.
  const Case cases[] = {
      {[&] { boolOf("CVySelectionSet_Add", &set, nullptr); }, kId},
      {[&] { boolOf("CVySelectionSet_Remove", &set, nullptr); }, kId},
      {[&] { boolOf("CVySelectionSet_IsMember__SWIG_0", &set, nullptr); }, kId},
      {[&] { boolOf("CVySelectionSet_SubentAdd", &set, nullptr); }, kPath},
      {[&] { boolOf("CVySelectionSet_SubentRemove", &set, nullptr); }, kPath},
      {[&] { boolOf("CVySelectionSet_IsMember__SWIG_1", &set, nullptr); }, kPath},
      {[&] { fn<void(void*, void*, void*)>("CVySelectionSet_GetClassesFound")(&set, nullptr, nullptr); },
       "CVySelectionSet::CLASS_VECTOR & type is null"},
      {[&] { fn<void(void*, void*, void*)>("CVySelectionSet_GetClassesFound")(&set, &classes, nullptr); },
       "CVySelectionSet::SIZE_T_VECTOR & type is null"},
      {[&] { EXPECT_EQ(fn<void*(void*, double, void*)>("CVySelectionSet_SelectByPoint")(nullptr, 0.5, view), nullptr); },
       kPoint},
      {[&] { corners("SelectByBox", &point, nullptr); }, kPoint},
      {[&] { corners("SelectByBox", nullptr, nullptr); }, kPoint},
      {[&] { corners("SelectByWindow", nullptr, &point); }, kPoint},
      {[&] { corners("SelectByCrossingWindow", &point, nullptr); }, kPoint},
      {[&] { EXPECT_EQ(fn<void*(void*, void*, void*)>("CVySelectionSet_SelectForHatch")(view, nullptr, nullptr), nullptr); },
       kPoint},
      {[&] { EXPECT_EQ(fn<void*(void*)>("CVySelectionSet_SelectGroup")(nullptr), nullptr); },
       "Attempt to dereference null OdDbObjectId"},
      // Not checked by the host's contract; reported rather than handed on as a null reference.
      {[&] { points("SelectByPolygon"); }, kPoints},
      {[&] { points("SelectByCrossingPolygon"); }, kPoints},
      {[&] { points("SelectByFence"); }, kPoints},
      {[&] { boolOf("CVyEntityData_ContainsSubent", &entity, nullptr); }, kPath},
      {[&] { boolOf("CVyEntityData_SubentAdd", &entity, nullptr); }, kPath},
      {[&] { boolOf("CVyEntityData_SubentRemove", &entity, nullptr); }, kPath},
      {[&] { boolOf("CVyIteratorSelectionData_seek", &steps, nullptr); }, "CVySelectionData const & type is null"},
      {[&] { boolOf("CVyIteratorEntityData_seek", &entities, nullptr); }, kId},
  };
  // The strict mocks have no expectations in this test, so a call that got through in spite of its
  // null argument would fail here as well.
  for (const Case& c : cases) harness::expectNullReport(c.call, c.message, c.message);
}

TEST_F(Selection, SizesCrossAsTheirLow32Bits) {
  StrictMock<FakeData> data;
  StrictMock<FakeEntity> entity;
  EXPECT_CALL(set, GetNumber()).WillOnce(Return(kWide));
  EXPECT_CALL(set, GetLength()).WillOnce(Return(kWide));
  EXPECT_CALL(set, GetTotalSubents()).WillOnce(Return(kWide));
  // The index is the largest unsigned 32-bit value. Sign extension would turn it into a size_t
  // with all 64 bits set, which this expectation does not match.
  EXPECT_CALL(set, SubentGetLength(size_t(0xFFFFFFFFu))).WillOnce(Return(kWide));
  EXPECT_CALL(data, GetPointsCount()).WillOnce(Return(kWide));
  EXPECT_CALL(data, GetNumEntities()).WillOnce(Return(kWide));
  EXPECT_CALL(entity, GetDrawOrder()).WillOnce(Return(kWide));
  EXPECT_CALL(entity, SubentGetLength()).WillOnce(Return(kWide));
  struct Case { const char* entry; void* self; };
  // These entry points share one shape, a self pointer in and an unsigned out, so one loop covers
  // them. SubentGetLength also takes an index and is called separately.
  const Case counts[] = {
      {"CVySelectionSet_GetNumber", &set},         {"CVySelectionSet_GetLength", &set},
      {"CVySelectionSet_GetTotalSubents", &set},   {"CVySelectionData_GetPointsCount", &data},
      {"CVySelectionData_GetNumEntities", &data},  {"CVyEntityData_GetDrawOrder", &entity},
      {"CVyEntityData_SubentGetLength", &entity},
  };
  for (const Case& c : counts) EXPECT_EQ(fn<unsigned(void*)>(c.entry)(c.self), 3u) << c.entry;
  EXPECT_EQ(fn<unsigned(void*, unsigned)>("CVySelectionSet_SubentGetLength")(&set, 0xFFFFFFFFu), 3u);

  // Indices are zero-extended; the ids and paths are lent from the set.
  EXPECT_CALL(set, GetId(size_t(0xFFFFFFFFu))).WillOnce(ReturnRef(id));
  // The two indices differ by one so that a swapped pair would not match.
  EXPECT_CALL(set, SubentGetId(size_t(0xFFFFFFFFu), size_t(0xFFFFFFFEu))).WillOnce(ReturnRef(path));
  // The result must be the address of the fixture's own id, so the entry point passes the
  // reference on instead of returning a copy.
  EXPECT_EQ(fn<void*(void*, unsigned)>("CVySelectionSet_GetId")(&set, 0xFFFFFFFFu), &id);
  EXPECT_EQ(fn<void*(void*, unsigned, unsigned)>("CVySelectionSet_SubentGetId")(&set, 0xFFFFFFFFu, 0xFFFFFFFEu), &path);

  // Every merge counter: 2^32 + 5 reads 5; all 32 bits set are stored unsigned.
  const char* counters[] = {"m_Found", "m_Duplicated", "m_Removed", "m_Groups", "m_FoundNotInCurrentSpace",
                            "m_RemovedOnLockedLayers", "m_RemovedOnOffLayers", "m_RemovedOnFrozenLayers",
                            "m_RemovedNotInCurrentSpace", "m_RemovedNotInWorkingSet", "m_RemovedCloud"};
  void* record = fn<void*()>("new_CVySelectionSet_MergeResult")();
  ASSERT_NE(record, nullptr);
  // Views the record as an array of size_t. This holds only while the eleven counters come first
  // in the record, without gaps, in the order of the names above; moving a field breaks the
  // pairing of name and index.
  size_t* fields = static_cast<size_t*>(record);
  for (size_t i = 0; i < 11; ++i) {
    std::string name = std::string("CVySelectionSet_MergeResult_") + counters[i];
    // Sets a bit above the low 32, which the getter must drop: 4294967301 is read as 5.
    fields[i] = (size_t(1) << 32) + 5;
    EXPECT_EQ(fn<unsigned(void*)>(name + "_get")(record), 5u) << name;
    fn<void(void*, unsigned)>(name + "_set")(record, 0xFFFFFFFFu);
    // The setter must write all 64 bits. The field held 2^32 + 5, so writing only the low half
    // would leave 8589934591, and sign extension would set every bit; the expected value is
    // 4294967295.
    EXPECT_EQ(fields[i], size_t(4294967295u)) << name;
    fn<void(void*, unsigned)>(name + "_set")(nullptr, 1);  // a null record: nothing happens
  }
  fn<void(void*)>("delete_CVySelectionSet_MergeResult")(record);
  fn<void(void*)>("delete_CVySelectionSet_MergeResult")(nullptr);
}

TEST_F(Selection, OperationsReachTheHostAndHandBackItsResults) {
  const OdRxClass* cls = OdRxObject::desc();
  // The filter and reactor are bare addresses: the mock compares or returns them and never looks
  // inside.
  CVySelectionFilter* filter = fake<CVySelectionFilter>(0x7002);
  CVySelectionSetReactor* reactor = fake<CVySelectionSetReactor>(0x7003);
  OdDbObjectIdArray ids;
  OdDbObjectId nth;
  CVySelectionSet::CLASS_VECTOR classes;
  CVySelectionSet::SIZE_T_VECTOR counts;
  {
    ::testing::InSequence order;
    // Overload 0 takes an id, overload 1 a sub-entity path.
    EXPECT_CALL(set, IsMember(::testing::Matcher<const OdDbObjectId&>(::testing::Ref(id)))).WillOnce(Return(true));
    // Ref matches by address, so the host must receive the caller's own object; an equal copy
    // would not match. The sequence applies to the expectations set in this block, so the calls
    // below have to come in the same order.
    EXPECT_CALL(set, IsMember(::testing::Matcher<const OdDbFullSubentPath&>(::testing::Ref(path)))).WillOnce(Return(true));
    EXPECT_CALL(set, Add(::testing::Ref(id))).WillOnce(Return(true));
    EXPECT_CALL(set, SubentRemove(::testing::Ref(path))).WillOnce(Return(true));
    // The action writes through the references it is given. The caller's vectors are checked after
    // the call, which shows that they were filled directly.
    EXPECT_CALL(set, GetClassesFound(::testing::Ref(classes), ::testing::Ref(counts)))
        .WillOnce([&](CVySelectionSet::CLASS_VECTOR& c, CVySelectionSet::SIZE_T_VECTOR& n) {
          c.push_back(cls);
          n.push_back(4);
        });
    EXPECT_CALL(set, GetObjectsByClass(cls, &ids));
    // Negative numbers go both ways, -2 in and -7 out, so a signed value that was treated as
    // unsigned on its way would show.
    EXPECT_CALL(set, GetNTHX(-2, &nth)).WillOnce(Return(-7));
    EXPECT_CALL(set, SetCustomFilter(filter));
    EXPECT_CALL(set, GetCustomFilter()).WillOnce(Return(filter));
    EXPECT_CALL(set, AddReactor(reactor));
    EXPECT_CALL(set, SetHighlightEnabled(true));
    EXPECT_CALL(set, GetCommonBasePEClass()).WillOnce(Return(cls));
    EXPECT_CALL(set, CreateIterator()).WillOnce(Return(fake<CVyIteratorSelectionData>(0x7004)));
  }
  // Takes a const void pointer so that an id and a path can go through the same helper; the entry
  // name alone decides which type is meant.
  auto boolOf = [&](const char* entry, const void* arg) {
    return fn<unsigned(void*, const void*)>(std::string("CVySelectionSet_") + entry)(&set, arg);
  };
  EXPECT_EQ(boolOf("IsMember__SWIG_0", &id), 1u);
  EXPECT_EQ(boolOf("IsMember__SWIG_1", &path), 1u);
  EXPECT_EQ(boolOf("Add", &id), 1u);
  EXPECT_EQ(boolOf("SubentRemove", &path), 1u);
  fn<void(void*, void*, void*)>("CVySelectionSet_GetClassesFound")(&set, &classes, &counts);
  EXPECT_EQ(classes, CVySelectionSet::CLASS_VECTOR{cls});
  EXPECT_EQ(counts, CVySelectionSet::SIZE_T_VECTOR{4});
  fn<void(void*, const void*, void*)>("CVySelectionSet_GetObjectsByClass")(&set, cls, &ids);
  EXPECT_EQ(fn<int(void*, int, void*)>("CVySelectionSet_GetNTHX")(&set, -2, &nth), -7);
  fn<void(void*, void*)>("CVySelectionSet_SetCustomFilter")(&set, filter);
  EXPECT_EQ(setEntry("GetCustomFilter"), filter);
  fn<void(void*, void*)>("CVySelectionSet_AddReactor")(&set, reactor);
  // Passes 2, not 1, while the mock expects true: any nonzero unsigned has to arrive as true.
  fn<void(void*, unsigned)>("CVySelectionSet_SetHighlightEnabled")(&set, 2);
  EXPECT_EQ(setEntry("GetCommonBasePEClass"), cls);
  EXPECT_EQ(setEntry("CreateIterator"), fake<void>(0x7004));
  // Valid arguments must leave no null report behind.
  EXPECT_TRUE(b.arguments.empty());
}

TEST_F(Selection, HostErrorsGiveTheNeutralValue) {
  // The lambdas only throw, so their return types must be written out; otherwise void would be
  // deduced and would not fit the mocked signatures.
  EXPECT_CALL(set, GetLength()).WillOnce([]() -> size_t { throw OdEdCancel(); });
  EXPECT_CALL(set, IsEmpty()).WillOnce([]() -> bool { throw OdEdCancel(); });
  EXPECT_CALL(set, GetId(_)).WillOnce([](size_t) -> const OdDbObjectId& { throw OdEdCancel(); });
  // The first three fail inside the mock. The last two call no method of the mock set, so they arm
  // the failure in the host themselves, just before the call. Numbers and flags fall back to 0,
  // pointers to null.
  const std::function<void()> calls[] = {
      [&] { EXPECT_EQ(fn<unsigned(void*)>("CVySelectionSet_GetLength")(&set), 0u); },
      [&] { EXPECT_EQ(fn<unsigned(void*)>("CVySelectionSet_IsEmpty")(&set), 0u); },
      [&] { EXPECT_EQ(fn<void*(void*, unsigned)>("CVySelectionSet_GetId")(&set, 1), nullptr); },
      [&] { failNext(); EXPECT_EQ(fn<void*(void*)>("CVySelectionSet_SelectAll")(nullptr), nullptr); },
      [&] { failNext(); EXPECT_EQ(fn<void*(void*)>("CreateSelectionSet")(nullptr), nullptr); },
  };
  for (const auto& call : calls) {
    // Clears what the previous case reported, so that oneHostError judges this call alone.
    b.reset();
    call();
    EXPECT_TRUE(oneHostError());
  }
}

TEST_F(Selection, SelectorsHandTheHostTheirArgumentsAndReturnItsSet) {
  CVyDocument* doc = fake<CVyDocument>(0x7005);
  OdGePoint3d second{4, 5, 6};
  OdArray<OdGePoint3d> list;
  OdGeExtents3d extents;
  // Hexadecimal 99 is 153 in decimal, the number expected in the SelectGroup log entry.
  OdDbObjectId group = OdDbObjectId::fromNumber(0x99);
  // The two corners are separate objects in a fixed order; their addresses appear in the log, so
  // swapping them would change the text.
  auto corners = [&](const char* entry) {
    return fn<void*(void*, void*, void*)>(std::string("CVySelectionSet_") + entry)(&point, &second, view);
  };
  auto listed = [&](const char* entry) {
    return fn<void*(void*, void*)>(std::string("CVySelectionSet_") + entry)(&list, view);
  };
  auto docOf = [&](const char* entry) { return fn<void*(void*)>(std::string("CVySelectionSet_") + entry)(doc); };
  // Address texts are built once and put together into the expected log lines, which fix both the
  // order and the identity of the arguments.
  std::string p = addr(&point), s = addr(&second), v = addr(view), d = addr(doc), l = addr(&list);
  struct Case { std::function<void*()> call; std::string expected; };
  // Each case pairs a call with the one log entry it may cause. The 0.25 is exact in binary, so
  // its printed form has no rounding tail.
  const Case cases[] = {
      {[&] { return docOf("SelectAll"); }, "CVySelectionSet::SelectAll(" + d + ")"},
      {[&] { return docOf("SelectLast"); }, "CVySelectionSet::SelectLast(" + d + ")"},
      {[&] { return docOf("SelectPrevious"); }, "CVySelectionSet::SelectPrevious(" + d + ")"},
      {[&] { return fn<void*(void*, double, void*)>("CVySelectionSet_SelectByPoint")(&point, 0.25, view); },
       "CVySelectionSet::SelectByPoint(" + p + ",0.25," + v + ")"},
      {[&] { return corners("SelectByBox"); }, "CVySelectionSet::SelectByBox(" + p + "," + s + "," + v + ")"},
      {[&] { return corners("SelectByWindow"); }, "CVySelectionSet::SelectByWindow(" + p + "," + s + "," + v + ")"},
      {[&] { return corners("SelectByCrossingWindow"); },
       "CVySelectionSet::SelectByCrossingWindow(" + p + "," + s + "," + v + ")"},
      {[&] { return listed("SelectByPolygon"); }, "CVySelectionSet::SelectByPolygon(" + l + "," + v + ")"},
      {[&] { return listed("SelectByCrossingPolygon"); }, "CVySelectionSet::SelectByCrossingPolygon(" + l + "," + v + ")"},
      {[&] { return listed("SelectByFence"); }, "CVySelectionSet::SelectByFence(" + l + "," + v + ")"},
      {[&] { return fn<void*(void*)>("CVySelectionSet_SelectByView")(view); }, "CVySelectionSet::SelectByView(" + v + ")"},
      {[&] { return fn<void*(void*, void*, void*)>("CVySelectionSet_SelectForHatch")(view, &point, &extents); },
       "CVySelectionSet::SelectForHatch(" + v + "," + p + "," + addr(&extents) + ")"},
      {[&] { return fn<void*(void*)>("CVySelectionSet_SelectGroup")(&group); }, "CVySelectionSet::SelectGroup(153)"},
      {[&] { return fn<void*(void*)>("CreateSelectionSet")(fake<void>(0x7006)); },
       "CreateSelectionSet(" + addr(fake<void>(0x7006)) + ")"},
  };
  for (const Case& c : cases) {
    // Empties the log first, so that the single expected entry belongs to this selector and not to
    // the set deleted in the round before.
    hostctl::clearCalls();
    void* result = c.call();
    EXPECT_EQ(calls(), only(c.expected));
    // The returned pointer must be the very set the host created last, neither another object nor
    // a null.
    EXPECT_EQ(result, hostctl::lastCreatedSelectionSet()) << c.expected;
    // Deletion destroys the set whatever its count.
    static_cast<CVySelectionSet*>(result)->addRef();
    hostctl::clearCalls();
    // The set was given an extra reference just before, so an entry point that merely released one
    // would leave it alive and the destructor would be missing from the log.
    fn<void(void*)>("delete_CVySelectionSet")(result);
    EXPECT_EQ(calls(), only("CVySelectionSet::~CVySelectionSet()"));
  }
  fn<void(void*)>("delete_CVySelectionSet")(nullptr);
  EXPECT_TRUE(b.arguments.empty());
}

// Log texts of the record constructors and the options destructor. The merge tests compare whole
// sequences of them, so these strings must match what the host records, character for character.
const char* const kNewOptions = "MergeOptions::MergeOptions()";
const char* const kNewResult = "MergeResult::MergeResult()";
const char* const kOptionsGone = "MergeOptions::~MergeOptions()";

// Fixture for merges. The target is a set made by the host, because its Merge calls are logged;
// the mock set from the base serves only as a source address. The options record is built through
// its entry point and lives for the whole test.
class Merge : public Selection {
 protected:
  void SetUp() override {
    Selection::SetUp();
    target = fn<void*(void*)>("CreateSelectionSet")(nullptr);
    options = fn<void*()>("new_CVySelectionSet_MergeOptions")();
    // The 7 is a marker: it turns up in the log entries for assignment, copy and merge, and so
    // shows that the caller's options got there.
    fn<void(void*, int)>("CVySelectionSet_MergeOptions_m_RemoveOptions_set")(options, 7);
    // Creating the target and the options is logged too; clearing here lets each test compare the
    // log from its first own call.
    hostctl::clearCalls();
  }
  void TearDown() override {
    // Both go back through their delete entry points before the base is torn down. The null tests
    // leave them untouched, so they are still valid here.
    fn<void(void*)>("delete_CVySelectionSet_MergeOptions")(options);
    fn<void(void*)>("delete_CVySelectionSet")(target);
    Selection::TearDown();
  }
  // Overload 0 takes a set as its source, overload 1 an id array. The source is a plain void
  // pointer, so the caller must choose the kind that fits the number. A result that is not null
  // belongs to the caller.
  void* merge(int overload, void* source, void* opts) {
    return fn<void*(void*, void*, void*)>(overload ? "CVySelectionSet_Merge__SWIG_1" : "CVySelectionSet_Merge__SWIG_0")(
        target, source, opts);
  }
  void* target = nullptr;
  void* options = nullptr;
};

TEST_F(Merge, TheHostGetsACopyOfTheCallersOptionsAssignedToALocalOne) {
  OdDbObjectIdArray ids;
  const std::string source[] = {"CVySelectionSet::Merge(\"set\"," + addr(&set) + ",7)",
                                "CVySelectionSet::Merge(\"ids\"," + addr(&ids) + ",7)"};
  for (int overload = 0; overload < 2; ++overload) {
    hostctl::clearCalls();
    // Both branches are cast to void pointer because the conditional needs a common type, and the
    // two source types have none.
    void* result = merge(overload, overload ? static_cast<void*>(&ids) : static_cast<void*>(&set), options);
    ASSERT_NE(result, nullptr);
    // The order is: a local options record and a local result, assignment from the caller's
    // options, a copy for the by-value parameter, the merge itself, then the result record that is
    // returned. The two destructors belong to the copy and the local options; the caller's record
    // is not destroyed.
    EXPECT_EQ(calls(), (std::vector<std::string>{kNewOptions, kNewResult, "MergeOptions::operator=(7)",
                                                 "MergeOptions::MergeOptions(7)", source[overload], kNewResult,
                                                 kOptionsGone, kOptionsGone}));
    // The count is read back through its getter and must equal the 7 that SetUp put into the
    // options.
    EXPECT_EQ(fn<unsigned(void*)>("CVySelectionSet_MergeResult_m_Found_get")(result), 7u);
    fn<void(void*)>("delete_CVySelectionSet_MergeResult")(result);
  }
  EXPECT_TRUE(b.arguments.empty());
  EXPECT_TRUE(b.hostErrors.empty());
}

TEST_F(Merge, AFailedAssignmentIsReportedAndTheSetIsNotCalled) {
  failCall(3);  // construction of the local options, of the local result, then the assignment
  // With failCall(3) the two constructors pass and the assignment throws, which gives a null
  // result and one host error.
  EXPECT_EQ(merge(0, &set, options), nullptr);
  EXPECT_TRUE(oneHostError());
  // The assignment is logged although it fails. Neither a copy nor a merge follows, and a single
  // destructor runs, since the local options were the only options record built.
  EXPECT_EQ(calls(), (std::vector<std::string>{kNewOptions, kNewResult, "MergeOptions::operator=(7)", kOptionsGone}));
}

TEST_F(Merge, NullOptionsAreReportedAndTheSetIsNotCalled) {
  // The source is null as well, but the report checked next names only the options.
  EXPECT_EQ(merge(1, nullptr, nullptr), nullptr);
  EXPECT_EQ(harness::nullReport(), "Attempt to dereference null CVySelectionSet::MergeOptions");
  // The local options and result are built before the null check, so their constructors appear,
  // and the local options are still destroyed on the way out. No assignment is logged.
  EXPECT_EQ(calls(), (std::vector<std::string>{kNewOptions, kNewResult, kOptionsGone}));
}

TEST_F(Merge, OptionRecordsAreBuiltByTheHostAndKeepTheirFields) {
  CVySelectionFilter* filter = fake<CVySelectionFilter>(0x7007);
  // The filter is kept as a bare pointer: the getter gives back the same address, which has no
  // object behind it.
  fn<void(void*, void*)>("CVySelectionSet_MergeOptions_m_pFilter_set")(options, filter);
  EXPECT_EQ(fn<void*(void*)>("CVySelectionSet_MergeOptions_m_pFilter_get")(options), filter);
  EXPECT_EQ(fn<int(void*)>("CVySelectionSet_MergeOptions_m_RemoveOptions_get")(options), 7);
  // A null record is passed over; the options set up earlier keep their 7.
  fn<void(void*, int)>("CVySelectionSet_MergeOptions_m_RemoveOptions_set")(nullptr, 1);
  // The getter lends the address of the array inside the record, so the result is valid only as
  // long as the record itself.
  EXPECT_EQ(fn<void*(void*)>("CVySelectionSet_MergeOptions_m_Classes_get")(options),
            &static_cast<MergeOptions*>(options)->m_Classes);

  // A constructor that fails: reported, nothing built, the memory given back.
  failNext();
  EXPECT_EQ(fn<void*()>("new_CVySelectionSet_MergeOptions")(), nullptr);
  EXPECT_TRUE(oneHostError());
  failNext();
  EXPECT_EQ(fn<void*()>("new_CVySelectionSet_MergeResult")(), nullptr);
  // The first error is still counted because nothing was reset in between; the failed result
  // record adds the second.
  EXPECT_EQ(b.hostErrors.size(), 2u);
  hostctl::clearCalls();
  fn<void(void*)>("delete_CVySelectionSet_MergeOptions")(nullptr);
  EXPECT_TRUE(calls().empty());
}

TEST_F(Merge, TheClassArrayIsSharedWithItsSource) {
  MergeOptions& record = *static_cast<MergeOptions*>(options);
  auto setClasses = fn<void(void*, void*)>("CVySelectionSet_MergeOptions_m_Classes_set");
  ClassArray source;
  source.append(OdRxObject::desc());
  // Copying the array shares its buffer and raises the count by one. Without this copy, the
  // record's old buffer could be freed on assignment and its count could no longer be read.
  ClassArray held(record.m_Classes);  // keeps the record's old buffer in view
  int heldBefore = refs(held);
  setClasses(options, &source);
  // Equal data pointers show that the setter shares the buffer and does not copy the elements.
  EXPECT_EQ(record.m_Classes.getPtr(), source.getPtr());
  // One count for the source and one for the record.
  EXPECT_EQ(refs(source), 2);
  // The record has let go of its former buffer, so that count drops by exactly one.
  EXPECT_EQ(refs(held), heldBefore - 1);

  // From its own array: the buffer stays alive and its count as it was.
  setClasses(options, &record.m_Classes);
  // Here the source is the record's own array. Taking and releasing must balance: 3 would mean a
  // reference left over, 1 one released too many.
  EXPECT_EQ(refs(source), 2);
  EXPECT_EQ(record.m_Classes.size(), 1u);

  // A null source is reported; the array stays as it was.
  b.reset();
  setClasses(options, nullptr);
  EXPECT_EQ(harness::nullReport(),
            "Attempt to dereference null OdArray< OdRxClass *,OdObjectsAllocator< OdRxClass * > >");
  // The record still points at the source's buffer, so the null was found before the old array was
  // released.
  EXPECT_EQ(record.m_Classes.getPtr(), source.getPtr());
  // A null record does nothing, and reports nothing.
  b.reset();
  setClasses(nullptr, &source);
  // With both null, the record decides: it is looked at before the source, hence no report about
  // the array.
  setClasses(nullptr, nullptr);
  EXPECT_TRUE(b.arguments.empty());
}

TEST_F(Selection, TheSdksFixedLifetimeSetUpcastsAndDeletes) {
  // Baseline for the allocation count. Comparing with it at the end is independent of whatever the
  // host already holds.
  int live = hostctl::liveOdrxAllocs();
  auto* fixed = new OdStaticRxObject<OdDbSelectionSet>();
  // The compiler's conversion to the base gives the address that the upcast entry point has to
  // return.
  OdDbSelectionSet* base = fixed;
  EXPECT_EQ(fn<void*(void*)>("OdStaticRxObject_OdDbSelectionSet_SWIGUpcast")(fixed), base);
  fn<void(void*)>("delete_OdStaticRxObject_OdDbSelectionSet")(fixed);
  fn<void(void*)>("delete_OdStaticRxObject_OdDbSelectionSet")(nullptr);
  // The object is created with new and its lifetime is not ruled by references, so the explicit
  // delete must bring the count back to the baseline.
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live);
}

// Selection steps, entity records, iterators, recently erased objects.

TEST_F(Selection, StepsEntitiesAndIteratorsHandBackTheHostsAnswers) {
  StrictMock<FakeData> data;
  // Five strict mocks are in play, so an entry point that calls the wrong method fails even if the
  // value it returns happens to fit.
  StrictMock<FakeEntity> entity;
  StrictMock<FakeDataIterator> steps;
  StrictMock<FakeEntityIterator> entities;
  StrictMock<FakeErased> erased;
  // A different number from the fixture's id, and a separate object, so a layer id cannot be
  // mistaken for it.
  OdDbObjectId layer = OdDbObjectId::fromNumber(0x52);
  CVySelectionData::CVyVertexData* vertices = fake<CVySelectionData::CVyVertexData>(0x7008);
  OdDbObjectIdArray list;
  // The numbers differ from getter to getter and some are negative, which exposes both a mixed-up
  // entry point and a lost sign.
  EXPECT_CALL(data, GetMethod()).WillOnce(Return(-5));
  EXPECT_CALL(data, GetMode()).WillOnce(Return(6));
  EXPECT_CALL(data, GetPoints()).WillOnce(Return(vertices));
  EXPECT_CALL(data, GetSpaceId()).WillOnce(ReturnRef(id));
  EXPECT_CALL(data, IsNestedSelection()).WillOnce(Return(true));
  EXPECT_CALL(entity, GetLayerId()).WillOnce(ReturnRef(layer));
  EXPECT_CALL(entity, GetIndex()).WillOnce(Return(-9));
  EXPECT_CALL(entity, ContainsSubent(::testing::Ref(path))).WillOnce(Return(true));
  // The seek must receive the caller's own step object, since Ref compares addresses. The entity
  // iterator's seek is held to the same rule with the id.
  EXPECT_CALL(steps, seek(::testing::Ref(data))).WillOnce(Return(true));
  EXPECT_CALL(steps, getObject()).WillOnce(Return(&data));
  EXPECT_CALL(entities, step());
  EXPECT_CALL(entities, done()).WillOnce(Return(true));
  EXPECT_CALL(entities, seek(::testing::Ref(id))).WillOnce(Return(true));
  EXPECT_CALL(erased, GetObjects()).WillOnce(Return(&list));
  // Expects true, while the call below passes 2: the flag is converted, not compared with 1.
  EXPECT_CALL(erased, setEnabled(true));
  auto of = [&](const char* entry, void* self) { return fn<void*(void*)>(entry)(self); };
  auto intOf = [&](const char* entry, void* self) { return fn<int(void*)>(entry)(self); };
  auto boolOf = [&](const char* entry, void* self, const void* arg) {
    return fn<unsigned(void*, const void*)>(entry)(self, arg);
  };
  EXPECT_EQ(intOf("CVySelectionData_GetMethod", &data), -5);
  EXPECT_EQ(intOf("CVySelectionData_GetMode", &data), 6);
  // The vertices are returned as an address only; the pointer has no records behind it and is not
  // read.
  EXPECT_EQ(of("CVySelectionData_GetPoints", &data), vertices);
  EXPECT_EQ(of("CVySelectionData_GetSpaceId", &data), &id);
  EXPECT_EQ(fn<unsigned(void*)>("CVySelectionData_IsNestedSelection")(&data), 1u);
  EXPECT_EQ(of("CVyEntityData_GetLayerId", &entity), &layer);
  EXPECT_EQ(intOf("CVyEntityData_GetIndex", &entity), -9);
  EXPECT_EQ(boolOf("CVyEntityData_ContainsSubent", &entity, &path), 1u);
  EXPECT_EQ(boolOf("CVyIteratorSelectionData_seek", &steps, &data), 1u);
  EXPECT_EQ(of("CVyIteratorSelectionData_getObject", &steps), &data);
  fn<void(void*)>("CVyIteratorEntityData_step")(&entities);
  EXPECT_EQ(fn<unsigned(void*)>("CVyIteratorEntityData_done")(&entities), 1u);
  EXPECT_EQ(boolOf("CVyIteratorEntityData_seek", &entities, &id), 1u);
  EXPECT_EQ(of("CVyRecentlyErased_GetObjects", &erased), &list);
  fn<void(void*, unsigned)>("CVyRecentlyErased_setEnabled")(&erased, 2);
  EXPECT_TRUE(b.arguments.empty());
}

// A fake that notes its destruction.
template <class Fake>
struct Watched : Fake {
  // In the initializer the outer name is the member and the inner one the parameter of the same
  // name.
  explicit Watched(bool* gone) : gone(gone) {}
  // Writes through the pointer, so the flag must outlive the object. It is set only if deletion
  // goes through the virtual destructor down to this class.
  ~Watched() override { *gone = true; }
  bool* gone;
};

TEST_F(Selection, InterfacesAreDeletedThroughTheirVirtualDestructor) {
  // All flags start as false; each object is given one of its own, so a missed destructor can be
  // told apart from the others.
  bool gone[5] = {};
  // Each object is cast to its interface before it becomes a void pointer, because the entry point
  // takes the address as that of the interface. After that cast only a virtual destructor can
  // reach Watched.
  const std::pair<const char*, void*> cases[] = {
      {"delete_CVySelectionData", static_cast<CVySelectionData*>(new Watched<FakeData>(&gone[0]))},
      {"delete_CVyEntityData", static_cast<CVyEntityData*>(new Watched<FakeEntity>(&gone[1]))},
      {"delete_CVyIteratorSelectionData", static_cast<CVyIteratorSelectionData*>(new Watched<FakeDataIterator>(&gone[2]))},
      {"delete_CVyIteratorEntityData", static_cast<CVyIteratorEntityData*>(new Watched<FakeEntityIterator>(&gone[3]))},
      {"delete_CVyRecentlyErased", static_cast<CVyRecentlyErased*>(new Watched<FakeErased>(&gone[4]))},
  };
  for (const auto& c : cases) {
    fn<void(void*)>(c.first)(c.second);
    // The null call follows the real one on the same entry point and has to do nothing.
    fn<void(void*)>(c.first)(nullptr);
  }
  // By now all five objects must have been destroyed; the flags live on the stack of the test and
  // are still readable.
  for (bool g : gone) EXPECT_TRUE(g);
}

TEST_F(Selection, AVertexRecordIsZeroFilledBeforeTheHostsConstructor) {
  typedef CVySelectionData::CVyVertexData Vertex;
  void* record = fn<void*()>("new_CVySelectionData_CVyVertexData")();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(calls(), only("CVyVertexData::CVyVertexData()"));
  Vertex& v = *static_cast<Vertex*>(record);
  // Zero shows the fill for the plain integer; the point and direction are compared with
  // default-built values.
  EXPECT_EQ(fn<int(void*)>("CVySelectionData_CVyVertexData_m_Description_get")(record), 0);
  EXPECT_EQ(v.m_Point, OdGePoint3d());
  EXPECT_EQ(v.m_Direction, OdGeVector3d());

  // The point and direction getters lend the fields; the setters copy in.
  auto pointOf = fn<void*(void*)>("CVySelectionData_CVyVertexData_m_Point_get");
  auto directionOf = fn<void*(void*)>("CVySelectionData_CVyVertexData_m_Direction_get");
  auto setPoint = fn<void(void*, const void*)>("CVySelectionData_CVyVertexData_m_Point_set");
  auto setDirection = fn<void(void*, const void*)>("CVySelectionData_CVyVertexData_m_Direction_set");
  // The getter's result is the address of the field itself, so it must not be used after the
  // record has been deleted.
  EXPECT_EQ(pointOf(record), &v.m_Point);
  EXPECT_EQ(directionOf(record), &v.m_Direction);
  OdGeVector3d direction(0, 0, 1);
  // The value is copied into the field, so the record does not depend on the caller's point
  // afterwards.
  setPoint(record, &point);
  setDirection(record, &direction);
  fn<void(void*, int)>("CVySelectionData_CVyVertexData_m_Description_set")(record, -4);
  EXPECT_EQ(v.m_Point, point);
  EXPECT_EQ(v.m_Direction, direction);
  // The integer setter keeps the sign: -4 goes in and -4 is stored.
  EXPECT_EQ(v.m_Description, -4);

  // A null value is reported and the field kept; a null record does nothing.
  const std::pair<std::function<void()>, const char*> nulls[] = {
      {[&] { setPoint(record, nullptr); }, "Attempt to dereference null OdGePoint3d"},
      {[&] { setDirection(record, nullptr); }, "Attempt to dereference null OdGeVector3d"},
      {[&] { setPoint(nullptr, nullptr); }, ""},
      {[&] { setDirection(nullptr, &direction); }, ""},
      {[&] { fn<void(void*, int)>("CVySelectionData_CVyVertexData_m_Description_set")(nullptr, 1); }, ""},
  };
  // The third case passes null for both the record and the value. The record is looked at first,
  // so it counts as a null record and not as a missing point.
  for (const auto& c : nulls) harness::expectNullReport(c.first, c.second, c.second);
  // Both fields still hold what was set earlier, although two of the calls above named this record
  // with a null value.
  EXPECT_EQ(v.m_Point, point);
  EXPECT_EQ(v.m_Direction, direction);
  fn<void(void*)>("delete_CVySelectionData_CVyVertexData")(record);
  fn<void(void*)>("delete_CVySelectionData_CVyVertexData")(nullptr);

  // A constructor that fails: reported, the memory given back (ASan sees it).
  failNext();
  EXPECT_EQ(fn<void*()>("new_CVySelectionData_CVyVertexData")(), nullptr);
  // Exactly one error must be recorded for the failed construction.
  EXPECT_TRUE(oneHostError());
}

// The selection set's own operations follow its base's, whose number is the
// base's own, so they are placed relative to the first of them.
TEST(SelectionTables, EveryOperationStandsAtItsPosition) {
  using harness::at;
  typedef CVySelectionSet S;
  // Makes GetNumber number 1 of the set's own methods. If it stood at 14, first would be 13, and
  // GetVyDatabase at 15 would give 2.
  const int first = at(&S::GetNumber) - 1;
  // An overload's number in its entry name does not follow its position: IsMember__SWIG_1 stands
  // at 9 and SWIG_0 at 10, and Merge has 24 and 25 the same way round. The explicit signature
  // given to at picks the overload; the bare name would be ambiguous.
  harness::expectPositions({
      {"GetVyDatabase", at(&S::GetVyDatabase) - first, 2},
      {"GetLength", at(&S::GetLength) - first, 3},
      {"GetTotalSubents", at(&S::GetTotalSubents) - first, 4},
      {"GetId", at(&S::GetId) - first, 5},
      {"SubentGetLength", at(&S::SubentGetLength) - first, 6},
      {"SubentGetId", at(&S::SubentGetId) - first, 7},
      {"Clear", at(&S::Clear) - first, 8},
      {"IsMember__SWIG_1", at<bool(const OdDbFullSubentPath&) const>(&S::IsMember) - first, 9},
      {"IsMember__SWIG_0", at<bool(const OdDbObjectId&) const>(&S::IsMember) - first, 10},
      {"GetClassesFound", at(&S::GetClassesFound) - first, 11},
      {"GetCommonBaseClass", at(&S::GetCommonBaseClass) - first, 12},
      {"GetCommonBasePEClass", at(&S::GetCommonBasePEClass) - first, 13},
      {"GetObjectsByClass", at(&S::GetObjectsByClass) - first, 14},
      {"GetNTHX", at(&S::GetNTHX) - first, 15},
      {"Add", at(&S::Add) - first, 16},
      {"Remove", at(&S::Remove) - first, 17},
      {"SubentAdd", at(&S::SubentAdd) - first, 18},
      {"SubentRemove", at(&S::SubentRemove) - first, 19},
      {"SetCustomFilter", at(&S::SetCustomFilter) - first, 20},
      {"GetCustomFilter", at(&S::GetCustomFilter) - first, 21},
      {"AddObjectFilter", at(&S::AddObjectFilter) - first, 22},
      {"ClearObjectFilters", at(&S::ClearObjectFilters) - first, 23},
      {"Merge__SWIG_1",
       at<S::MergeResult(const OdDbObjectIdArray*, S::MergeOptions)>(&S::Merge) - first, 24},
      {"Merge__SWIG_0", at<S::MergeResult(const CVySelectionSet*, S::MergeOptions)>(&S::Merge) - first, 25},
      {"AddReactor", at(&S::AddReactor) - first, 26},
      {"RemoveReactor", at(&S::RemoveReactor) - first, 27},
      {"IsHighlightEnabled", at(&S::IsHighlightEnabled) - first, 28},
      {"SetHighlightEnabled", at(&S::SetHighlightEnabled) - first, 29},
      {"CreateIterator", at(&S::CreateIterator) - first, 30},
      {"IsEmpty", at(&S::IsEmpty) - first, 31},
  });
  // Requires GetNumber to stand at 11 or later, so at least ten positions come before it. The
  // relative numbers above would not notice if the base's part were missing.
  EXPECT_GE(first, 10) << "after the base's";
  typedef CVySelectionData D;
  typedef CVyEntityData E;
  // These interfaces are measured without an offset, and each starts again at 1 for its first
  // method. The two iterators have the same five names in the same order but are separate types,
  // so both are listed.
  harness::expectPositions({
      {"CVySelectionData GetMethod", at(&D::GetMethod), 1},
      {"CVySelectionData GetData", at(&D::GetData), 2},
      {"CVySelectionData GetWindowId", at(&D::GetWindowId), 3},
      {"CVySelectionData GetPointsCount", at(&D::GetPointsCount), 4},
      {"CVySelectionData GetPoints", at(&D::GetPoints), 5},
      {"CVySelectionData GetNumEntities", at(&D::GetNumEntities), 6},
      {"CVySelectionData IsNestedSelection", at(&D::IsNestedSelection), 7},
      {"CVySelectionData GetSpaceId", at(&D::GetSpaceId), 8},
      {"CVySelectionData CreateIterator", at(&D::CreateIterator), 9},
      {"CVySelectionData GetMode", at(&D::GetMode), 10},
      {"CVyEntityData GetId", at(&E::GetId), 1},
      {"CVyEntityData GetLayerId", at(&E::GetLayerId), 2},
      {"CVyEntityData GetDrawOrder", at(&E::GetDrawOrder), 3},
      {"CVyEntityData GetClass", at(&E::GetClass), 4},
      {"CVyEntityData GetFlags", at(&E::GetFlags), 5},
      {"CVyEntityData GetIndex", at(&E::GetIndex), 6},
      {"CVyEntityData IsWholeEntitySelected", at(&E::IsWholeEntitySelected), 7},
      {"CVyEntityData SubentGetLength", at(&E::SubentGetLength), 8},
      {"CVyEntityData ContainsSubent", at(&E::ContainsSubent), 9},
      {"CVyEntityData SubentAdd", at(&E::SubentAdd), 10},
      {"CVyEntityData SubentRemove", at(&E::SubentRemove), 11},
      {"CVyEntityData CreateIterator", at(&E::CreateIterator), 12},
      {"CVyIteratorSelectionData start", at(&CVyIteratorSelectionData::start), 1},
      {"CVyIteratorSelectionData step", at(&CVyIteratorSelectionData::step), 2},
      {"CVyIteratorSelectionData done", at(&CVyIteratorSelectionData::done), 3},
      {"CVyIteratorSelectionData getObject", at(&CVyIteratorSelectionData::getObject), 4},
      {"CVyIteratorSelectionData seek", at(&CVyIteratorSelectionData::seek), 5},
      {"CVyIteratorEntityData start", at(&CVyIteratorEntityData::start), 1},
      {"CVyIteratorEntityData step", at(&CVyIteratorEntityData::step), 2},
      {"CVyIteratorEntityData done", at(&CVyIteratorEntityData::done), 3},
      {"CVyIteratorEntityData getObject", at(&CVyIteratorEntityData::getObject), 4},
      {"CVyIteratorEntityData seek", at(&CVyIteratorEntityData::seek), 5},
      {"CVyRecentlyErased GetObjects", at(&CVyRecentlyErased::GetObjects), 1},
      {"CVyRecentlyErased setEnabled", at(&CVyRecentlyErased::setEnabled), 2},
  });
}

}  // namespace
}  // namespace drawing
