// A profile's settings store and recent files, seen from the managed side.
#include <gmock/gmock.h>
#include <memory>
#include <string>
#include <vector>
#include "harness/ProfilesFixture.h"
#include "harness/VirtualPosition.h"
#include "qzkernel/CVyRecentFiles.h"
#include "qzkernel/CVySettings.h"

using ::testing::_;
using ::testing::Return;
using ::testing::Throw;

namespace {

using harness::addr;

typedef void Call(void*);
typedef void* ReadFn(void*, void*, void*, int);
typedef void WriteFn(void*, void*, void*, void*);

CVyString str(const char* text) { return CVyString::from_utf8_str(text); }

// gtest builds this fixture anew for each test, so each one starts with its own settings and
// recent-files objects. Tests reach the code under test by looking up an exported function by name
// and passing it raw addresses, while direct calls on the C++ objects serve for setup and
// cross-checks.
class StoreTest : public harness::ProfilesFixture {
 protected:
  // The number is stored as a 32-bit integer whatever the type code. The returned smart pointer
  // holds the one reference, and the count checks below start from that.
  static OdResBufPtr value(int type, int number) {
    OdResBufPtr rb = OdResBuf::newRb(type);
    rb->setInt32(number);
    return rb;
  }
  // Both objects are deleted through their base pointer at the end of a test. A test that deletes
  // one through an entry point has to release the pointer first, or it would be destroyed twice.
  std::unique_ptr<CVySettings> settings{hostctl::newSettings()};
  std::unique_ptr<CVyRecentFiles> recent{hostctl::newRecentFiles()};
  CVyString group = str("Dialogs"), key = str("Plot/Last");  // a key is a name, never a path
};

TEST_F(StoreTest, OperationsStandWhereTheHostHasThem) {
  using harness::virtualPosition;
  // The helper is told that the destructor is virtual too, which is why the first operation is
  // expected at 1 and not at 0.
  const harness::Destructor V = harness::Destructor::Virtual;
  // The order of the array is the expectation: the element at index i must stand at i + 1, so
  // HasGroup is 1 and RemoveGroup is 9. Reordering these lines changes what is tested.
  const int settingsPositions[] = {
      virtualPosition(&CVySettings::HasGroup, V),  virtualPosition(&CVySettings::HasKey, V),
      virtualPosition(&CVySettings::GetGroups, V), virtualPosition(&CVySettings::GetKeys, V),
      virtualPosition(&CVySettings::GetType, V),   virtualPosition(&CVySettings::Read, V),
      virtualPosition(&CVySettings::Write, V),     virtualPosition(&CVySettings::RemoveKey, V),
      virtualPosition(&CVySettings::RemoveGroup, V)};
  // The bound is written by hand and has to follow the length of the array, as does the 5 in the
  // loop below.
  for (int i = 0; i < 9; ++i) EXPECT_EQ(settingsPositions[i], i + 1) << "settings operation " << i + 1;
  const int recentPositions[] = {
      virtualPosition(&CVyRecentFiles::Clear, V), virtualPosition(&CVyRecentFiles::Add, V),
      virtualPosition(&CVyRecentFiles::Remove, V), virtualPosition(&CVyRecentFiles::GetFileNames, V),
      virtualPosition(&CVyRecentFiles::GetFileNamesUnsorted, V)};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(recentPositions[i], i + 1) << "recent-files operation " << i + 1;
}

// A value written arrives as the caller's raw pointer; the host gets a
// smart pointer of its own for the call and the caller's count stays as it
// was, after a host error too. A null value is an empty one.
TEST_F(StoreTest, WriteLeavesTheCallersCountAlone) {
  auto write = fn<WriteFn>("CVySettings_Write");
  OdResBufPtr held = value(5010, 42);
  OdResBuf* raw = held.detach();  // the caller's one reference
  ASSERT_EQ(raw->numRefs(), 1);
  write(settings.get(), &group, &key, raw);
  EXPECT_EQ(hostctl::lastCall(), "CVySettings::Write(\"Dialogs\",\"Plot/Last\"," + addr(raw) + ")");
  EXPECT_EQ(raw->numRefs(), 1);
  fail();
  write(settings.get(), &group, &key, raw);
  EXPECT_EQ(raw->numRefs(), 1);
  EXPECT_EQ(b.hostErrors.size(), 1u);
  EXPECT_TRUE(b.arguments.empty());
  harness::expectNullReport([&] { write(settings.get(), &group, nullptr, raw); }, "CVyString const & type is null");
  EXPECT_EQ(raw->numRefs(), 1);
  raw->release();

  EXPECT_TRUE(settings->HasKey(group, key));
  write(settings.get(), &group, &key, nullptr);
  EXPECT_EQ(hostctl::lastCall(), "CVySettings::Write(\"Dialogs\",\"Plot/Last\",null)");
  EXPECT_FALSE(settings->HasKey(group, key));
}

// A mock is used where a test must choose the exact object, or the exception, that the host
// answers with. It overrides the same nine operations whose positions are checked above.
class FakeSettings : public CVySettings {
 public:
  MOCK_METHOD(bool, HasGroup, (const CVyString&), (override));
  MOCK_METHOD(bool, HasKey, (const CVyString&, const CVyString&), (override));
  MOCK_METHOD(CVyStringArray, GetGroups, (const CVyString&), (override));
  MOCK_METHOD(CVyStringArray, GetKeys, (const CVyString&), (override));
  MOCK_METHOD(int32_t, GetType, (const CVyString&, const CVyString&), (override));
  MOCK_METHOD(OdSmartPtr<OdResBuf>, Read, (const CVyString&, const CVyString&, int32_t), (override));
  MOCK_METHOD(void, Write, (const CVyString&, const CVyString&, OdSmartPtr<OdResBuf>), (override));
  MOCK_METHOD(void, RemoveKey, (const CVyString&, const CVyString&), (override));
  MOCK_METHOD(void, RemoveGroup, (const CVyString&), (override));
};

// Each read hands the caller the host's object detached with one reference
// of its own; an empty answer is null without a report; after a host error
// nothing is left with the caller.
TEST_F(StoreTest, ReadHandsOverOneReferencePerCall) {
  auto read = fn<ReadFn>("CVySettings_Read");
  OdResBufPtr kept = value(70, 1);
  FakeSettings fake;
  EXPECT_CALL(fake, Read(_, _, -3))
      .WillOnce(Return(kept))
      .WillOnce(Return(kept))
      .WillOnce(Return(OdResBufPtr()))
      .WillOnce(Throw(OdError(eNotApplicable)));
  auto* first = static_cast<OdResBuf*>(read(&fake, &group, &key, -3));
  auto* second = static_cast<OdResBuf*>(read(&fake, &group, &key, -3));
  EXPECT_EQ(first, kept.get());
  EXPECT_EQ(second, kept.get());
  EXPECT_EQ(kept->numRefs(), 3);
  first->release();
  second->release();
  EXPECT_EQ(kept->numRefs(), 1);
  EXPECT_EQ(read(&fake, &group, &key, -3), nullptr);
  EXPECT_TRUE(b.hostErrors.empty());
  EXPECT_EQ(read(&fake, &group, &key, -3), nullptr);
  EXPECT_EQ(b.hostErrors.size(), 1u);
  EXPECT_EQ(kept->numRefs(), 1);
  EXPECT_TRUE(b.arguments.empty());
}

// The store's other operations, through the stand-in that keeps values in
// memory.
TEST_F(StoreTest, GroupsKeysAndTypes) {
  CVyString other = str("Colours"), key2 = str("Pen");
  settings->Write(group, key, value(5010, 1));
  settings->Write(group, key2, value(1000, 2));
  settings->Write(other, key2, value(40, 3));
  auto hasGroup = fn<unsigned(void*, void*)>("CVySettings_HasGroup");
  auto hasKey = fn<unsigned(void*, void*, void*)>("CVySettings_HasKey");
  auto type = fn<int(void*, void*, void*)>("CVySettings_GetType");
  auto keys = fn<void*(void*, void*)>("CVySettings_GetKeys");
  auto groups = fn<void*(void*, void*)>("CVySettings_GetGroups");
  hostctl::clearCalls();

  EXPECT_EQ(hasGroup(settings.get(), &group), 1u);
  EXPECT_EQ(hasKey(settings.get(), &other, &key), 0u);
  EXPECT_EQ(type(settings.get(), &group, &key2), 1000);
  EXPECT_EQ(type(settings.get(), &other, &key), -1);
  EXPECT_EQ(takeList(keys(settings.get(), &group)), (std::vector<std::string>{"Pen", "Plot/Last"}));
  EXPECT_EQ(takeList(groups(settings.get(), &group)), (std::vector<std::string>{"Colours", "Dialogs"}));
  EXPECT_EQ(hostctl::calls()[2], "CVySettings::GetType(\"Dialogs\",\"Pen\")");
  fn<void(void*, void*, void*)>("CVySettings_RemoveKey")(settings.get(), &group, &key2);
  EXPECT_EQ(takeList(keys(settings.get(), &group)), std::vector<std::string>{"Plot/Last"});
  fn<void(void*, void*)>("CVySettings_RemoveGroup")(settings.get(), &other);
  EXPECT_EQ(hasGroup(settings.get(), &other), 0u);

  // The two list getters: a new list per call, an empty one for none, null
  // after a host error or a null group.
  void* a = keys(settings.get(), &other);
  void* c = keys(settings.get(), &other);
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, c);
  EXPECT_TRUE(takeList(a).empty());
  takeList(c);
  fail();
  EXPECT_EQ(keys(settings.get(), &group), nullptr);
  EXPECT_EQ(b.hostErrors.size(), 1u);
  void* result = &a;
  harness::expectNullReport([&] { result = keys(settings.get(), nullptr); }, "CVyString const & type is null", "GetKeys");
  EXPECT_EQ(result, nullptr);
  unsigned answer = 7;
  harness::expectNullReport([&] { answer = hasKey(settings.get(), &group, nullptr); }, "CVyString const & type is null",
                            "HasKey");
  EXPECT_EQ(answer, 0u);
  harness::expectNullReport([&] { fn<ReadFn>("CVySettings_Read")(settings.get(), nullptr, &key, 0); },
                            "CVyString const & type is null", "Read");
}

TEST_F(StoreTest, RecentFilesSortedAndInTheHostsOrder) {
  auto add = fn<void(void*, void*)>("CVyRecentFiles_Add");
  auto remove = fn<void(void*, void*)>("CVyRecentFiles_Remove");
  auto sorted = fn<void*(void*)>("CVyRecentFiles_GetFileNames");
  auto unsorted = fn<void*(void*)>("CVyRecentFiles_GetFileNamesUnsorted");
  CVyString c = str("c.dwg"), a = str("a.dwg"), m = str("m.dwg");
  for (CVyString* s : {&c, &a, &m}) add(recent.get(), s);
  EXPECT_EQ(hostctl::lastCall(), "CVyRecentFiles::Add(" + addr(&m) + ",\"m.dwg\")");
  EXPECT_EQ(takeList(sorted(recent.get())), (std::vector<std::string>{"a.dwg", "c.dwg", "m.dwg"}));
  remove(recent.get(), &a);
  EXPECT_EQ(hostctl::lastCall(), "CVyRecentFiles::Remove(" + addr(&a) + ",\"a.dwg\")");

  // Each list is the caller's own copy.
  auto* first = static_cast<CVyStringArray*>(unsorted(recent.get()));
  auto* second = static_cast<CVyStringArray*>(unsorted(recent.get()));
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  first->clear();
  EXPECT_EQ(takeList(second), (std::vector<std::string>{"c.dwg", "m.dwg"}));
  takeList(first);

  harness::expectNullReport([&] { add(recent.get(), nullptr); }, "CVyString const & type is null", "Add");
  harness::expectNullReport([&] { remove(recent.get(), nullptr); }, "CVyString const & type is null", "Remove");
  EXPECT_EQ(recent->GetFileNamesUnsorted().size(), 2u);
  fail();
  EXPECT_EQ(sorted(recent.get()), nullptr);
  fail();
  EXPECT_EQ(unsorted(recent.get()), nullptr);
  EXPECT_EQ(b.hostErrors.size(), 2u);

  fn<Call>("CVyRecentFiles_Clear")(recent.get());
  void* empty = sorted(recent.get());
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(takeList(empty).empty());
}

TEST_F(StoreTest, DeletionRunsTheVirtualDestructor) {
  const struct {
    const char* entry;
    void* object;
  } cases[] = {{"delete_CVySettings", settings.release()}, {"delete_CVyRecentFiles", recent.release()}};
  for (const auto& c : cases) {
    int before = hostctl::destroyedStandIns();
    fn<Call>(c.entry)(c.object);
    EXPECT_EQ(hostctl::destroyedStandIns(), before + 1) << c.entry;
    fn<Call>(c.entry)(nullptr);
    EXPECT_EQ(hostctl::destroyedStandIns(), before + 1) << c.entry;
  }
}

}  // namespace
