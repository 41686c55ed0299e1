// The profile manager, its profiles and their storage, seen from the
// managed side.
#include <gmock/gmock.h>
#include <functional>
#include <string>
#include <vector>
#include "harness/ProfilesFixture.h"
#include "harness/VirtualPosition.h"
#include "hostctl/Preferences.h"
#include "qzkernel/CVyProfile.h"
#include "qzkernel/CVyProfileManager.h"
#include "qzkernel/CVyProfileStorage.h"

using ::testing::Return;
using ::testing::Throw;

namespace {

using harness::addr;
using harness::Destructor;
using harness::virtualPosition;

// Takes only the object and returns a pointer, which is lent for the profile's parts and the
// manager's profiles but a new string for names and descriptions.
typedef void* Getter(void*);
typedef void* Named(void*, void*);
// The number counts the pointer arguments after the object; the result is the host's status, with
// 1 where the operation succeeded and 0 after a host error.
typedef int Status1(void*, void*);
typedef int Status2(void*, void*, void*);
typedef int Status3(void*, void*, void*, void*);
typedef void Call(void*);

// Builds a string from UTF-8 text; the tests go back the other way with utf8_str.
CVyString str(const char* text) { return CVyString::from_utf8_str(text); }

class ProfilesTest : public harness::ProfilesFixture {
 protected:
  CVyProfileManager* manager = hostctl::standInProfileManager();
  CVyProfile* current() const { return static_cast<CVyProfile*>(fn<Getter>("CVyProfileManager_ProfileGetCurrent")(manager)); }
  int anchor = 0;
};

// Each operation's position among the virtual functions is compared with a fixed number. Inserting
// or reordering a declaration would make calls land on the wrong operation without any compile
// error.
TEST_F(ProfilesTest, OperationsStandWhereTheHostHasThem) {
  // The manager has no virtual destructor, so its operations count from 0. Profile and storage
  // have one, which takes position 0 and moves their first operation to 1.
  const Destructor N = Destructor::None, V = Destructor::Virtual;
  // The index is the expected position, so the entries must stay in the host's order:
  // ProfileRegistryKey at 0 through removeReactor at 14.
  const int manager[] = {
      virtualPosition(&CVyProfileManager::ProfileRegistryKey, N), virtualPosition(&CVyProfileManager::ProfileListNames, N),
      virtualPosition(&CVyProfileManager::ProfileExport, N),      virtualPosition(&CVyProfileManager::ProfileImport, N),
      virtualPosition(&CVyProfileManager::ProfileDelete, N),      virtualPosition(&CVyProfileManager::ProfileReset, N),
      virtualPosition(&CVyProfileManager::ProfileSetCurrent, N),  virtualPosition(&CVyProfileManager::ProfileGetCurrent, N),
      virtualPosition(&CVyProfileManager::ProfileGetFixed, N),    virtualPosition(&CVyProfileManager::ProfileGet, N),
      virtualPosition(&CVyProfileManager::ProfileCopy, N),        virtualPosition(&CVyProfileManager::ProfileRename, N),
      virtualPosition(&CVyProfileManager::ProfileSave, N),        virtualPosition(&CVyProfileManager::addReactor, N),
      virtualPosition(&CVyProfileManager::removeReactor, N)};
  for (int i = 0; i < 15; ++i) EXPECT_EQ(manager[i], i) << "manager operation " << i;
  const int profile[] = {
      virtualPosition(&CVyProfile::GetName, V),        virtualPosition(&CVyProfile::GetDescription, V),
      virtualPosition(&CVyProfile::GetSettings, V),    virtualPosition(&CVyProfile::GetStorage, V),
      virtualPosition(&CVyProfile::GetSystemFiles, V), virtualPosition(&CVyProfile::GetRecentFiles, V),
      virtualPosition(&CVyProfile::ResolveAlias, V),   virtualPosition(&CVyProfile::LoadAliases, V),
      virtualPosition(&CVyProfile::GetPreferences, V), virtualPosition(&CVyProfile::Flush, V),
      virtualPosition(&CVyProfile::GetFavouriteFiles, V)};
  // GetName is at index 0 of the list but position 1 in the class, hence the added 1.
  for (int i = 0; i < 11; ++i) EXPECT_EQ(profile[i], i + 1) << "profile operation " << i + 1;
  // Storage operations are checked by number, because the three tested here do not start at the
  // front.
  EXPECT_EQ(virtualPosition(&CVyProfileStorage::DeleteNode, V), 4);
  EXPECT_EQ(virtualPosition(&CVyProfileStorage::GetStorageFile, V), 5);
  EXPECT_EQ(virtualPosition(&CVyProfileStorage::Save, V), 6);
}

// The first null argument is reported under its declared type; the host is
// not called and the result is neutral.
TEST_F(ProfilesTest, NullArgumentsAreReportedOnce) {
  CVyString a = str("Start"), c = str("Copy");
  CVyProfile* profile = current();
  CVyProfileStorage* storage = profile->GetStorage(false);
  int status = -1;
  void* pointer = &anchor;
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;
  };
  const Case cases[] = {
      {"ProfileCopy third", [&] { status = fn<Status3>("CVyProfileManager_ProfileCopy")(manager, &a, &c, nullptr); },
       "CVyString const & type is null"},
      {"ProfileRegistryKey both", [&] { fn<void(void*, void*, void*)>("CVyProfileManager_ProfileRegistryKey")(manager, nullptr, nullptr); },
       "CVyString & type is null"},
      {"ProfileRegistryKey name", [&] { fn<void(void*, void*, void*)>("CVyProfileManager_ProfileRegistryKey")(manager, &c, nullptr); },
       "CVyString const & type is null"},
      {"ProfileListNames", [&] { status = fn<Status1>("CVyProfileManager_ProfileListNames")(manager, nullptr); },
       "CVyProfileNameArray & type is null"},
      {"ProfileImport second",
       [&] { status = fn<int(void*, void*, void*, void*, unsigned)>("CVyProfileManager_ProfileImport")(manager, &a, nullptr, &c, 1); },
       "CVyString const & type is null"},
      {"ProfileRename first", [&] { status = fn<Status3>("CVyProfileManager_ProfileRename")(manager, nullptr, &a, &c); },
       "CVyString const & type is null"},
      {"ProfileGet", [&] { pointer = fn<Named>("CVyProfileManager_ProfileGet")(manager, nullptr); },
       "CVyString const & type is null"},
      {"ResolveAlias", [&] { pointer = fn<Named>("CVyProfile_ResolveAlias")(profile, nullptr); },
       "CVyString const & type is null"},
      {"DeleteNode", [&] { status = fn<Status1>("CVyProfileStorage_DeleteNode")(storage, nullptr); },
       "CVyString const & type is null"},
      {"GetStorageFile", [&] { status = fn<Status1>("CVyProfileStorage_GetStorageFile")(storage, nullptr); },
       "CVyString & type is null"},
  };
  for (const Case& k : cases) {
    status = -1;
    pointer = &anchor;
    harness::expectNullReport(k.call, k.message, k.what);
    EXPECT_TRUE(status == 0 || status == -1) << k.what;
    EXPECT_TRUE(pointer == nullptr || pointer == &anchor) << k.what;
  }
}

// The manager's answers come back unchanged; the strings the host reads are
// the caller's own, and so are those it writes.
TEST_F(ProfilesTest, ManagerWorksTheHostsProfiles) {
  CVyString start = str(hostctl::kStartProfile), file = str("exported.profile"), copy = str("Copy"),
            imported = str("Imported"), renamed = str("Renamed"), text = str("described"), key;
  auto exportTo = fn<Status2>("CVyProfileManager_ProfileExport");
  auto importFrom = fn<int(void*, void*, void*, void*, unsigned)>("CVyProfileManager_ProfileImport");
  auto get = fn<Named>("CVyProfileManager_ProfileGet");

  fn<void(void*, void*, void*)>("CVyProfileManager_ProfileRegistryKey")(manager, &key, &start);
  EXPECT_EQ(hostctl::lastCall(), "CVyProfileManager::ProfileRegistryKey(" + addr(&key) + ",\"Start\")");
  EXPECT_EQ(key.utf8_str(), "Profiles\\Start");

  EXPECT_EQ(importFrom(manager, &imported, &file, &text, 1), 4);  // nothing exported yet
  EXPECT_EQ(exportTo(manager, &start, &file), 1);
  EXPECT_EQ(importFrom(manager, &imported, &file, &text, 2), 1);
  EXPECT_EQ(hostctl::lastCall(), "CVyProfileManager::ProfileImport(\"Imported\",\"exported.profile\",\"described\",true)");
  importFrom(manager, &imported, &file, &text, 0);
  EXPECT_EQ(hostctl::lastCall(), "CVyProfileManager::ProfileImport(\"Imported\",\"exported.profile\",\"described\",false)");
  CVyProfile* profile = static_cast<CVyProfile*>(get(manager, &imported));
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->GetDescription().utf8_str(), "described");

  EXPECT_EQ(fn<Status3>("CVyProfileManager_ProfileCopy")(manager, &start, &copy, &text), 1);
  EXPECT_EQ(fn<Status3>("CVyProfileManager_ProfileRename")(manager, &copy, &renamed, &text), 1);
  EXPECT_EQ(get(manager, &copy), nullptr);
  EXPECT_NE(get(manager, &renamed), nullptr);
  EXPECT_EQ(fn<Status1>("CVyProfileManager_ProfileListNames")(manager, &anchor), 3);
  EXPECT_EQ(hostctl::lastCall(), "CVyProfileManager::ProfileListNames(" + addr(&anchor) + ")");

  EXPECT_EQ(fn<Status1>("CVyProfileManager_ProfileSetCurrent")(manager, &renamed), 1);
  void* first = fn<Getter>("CVyProfileManager_ProfileGetCurrent")(manager);
  void* second = fn<Getter>("CVyProfileManager_ProfileGetCurrent")(manager);
  EXPECT_EQ(first, get(manager, &renamed));
  EXPECT_EQ(second, first);
  EXPECT_EQ(fn<Status1>("CVyProfileManager_ProfileDelete")(manager, &renamed), 5);  // current
  EXPECT_EQ(fn<Status1>("CVyProfileManager_ProfileReset")(manager, &start), 1);
  EXPECT_EQ(fn<Status1>("CVyProfileManager_ProfileSave")(manager, &copy), 2);  // gone
  EXPECT_EQ(fn<Status1>("CVyProfileManager_ProfileDelete")(manager, &start), 1);
  void* fixed = fn<Getter>("CVyProfileManager_ProfileGetFixed")(manager);
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(static_cast<CVyProfile*>(fixed)->GetName().utf8_str(), hostctl::kFixedProfile);
  EXPECT_TRUE(b.arguments.empty());
  EXPECT_TRUE(b.hostErrors.empty());
}

// After a host error: 0 for a status, null for a pointer, nothing written.
TEST_F(ProfilesTest, HostErrorsGiveNeutralResults) {
  CVyString start = str(hostctl::kStartProfile), key = str("untouched");
  fail();
  EXPECT_EQ(fn<Status1>("CVyProfileManager_ProfileSetCurrent")(manager, &start), 0);
  fail();
  EXPECT_EQ(fn<Getter>("CVyProfileManager_ProfileGetCurrent")(manager), nullptr);
  fail();
  EXPECT_EQ(fn<Named>("CVyProfileManager_ProfileGet")(manager, &start), nullptr);
  fail();
  fn<void(void*, void*, void*)>("CVyProfileManager_ProfileRegistryKey")(manager, &key, &start);
  EXPECT_EQ(key.utf8_str(), "untouched");
  CVyProfileStorage* storage = current()->GetStorage(true);
  fail();
  EXPECT_EQ(fn<Status1>("CVyProfileStorage_GetStorageFile")(storage, &key), 0);
  EXPECT_EQ(key.utf8_str(), "untouched");
  EXPECT_EQ(b.hostErrors.size(), 5u);
}

TEST_F(ProfilesTest, ProfileTextsAreNewStringsEachCall) {
  CVyProfile* profile = current();
  auto name = fn<Getter>("CVyProfile_GetName");
  void* first = name(profile);
  void* second = name(profile);
  EXPECT_NE(first, second);
  EXPECT_EQ(take(first), hostctl::kStartProfile);
  EXPECT_EQ(take(second), hostctl::kStartProfile);
  EXPECT_EQ(take(fn<Getter>("CVyProfile_GetDescription")(profile)), "");
  CVyString alias = str("$Support");
  EXPECT_EQ(take(fn<Named>("CVyProfile_ResolveAlias")(profile, &alias)), "Start:$Support");
  EXPECT_EQ(hostctl::lastCall(), "CVyProfile::ResolveAlias(" + addr(&alias) + ",\"$Support\")");
  fn<Call>("CVyProfile_LoadAliases")(profile);
  fn<Call>("CVyProfile_Flush")(profile);
  hostctl::failNextCall([] { throw OdEdCancel(); });
  EXPECT_EQ(name(profile), nullptr);
  EXPECT_EQ(b.hostErrors.size(), 1u);
}

// Overrides the eleven operations whose positions are checked above, so a test can decide what
// each returns or throws without a real profile.
class FakeProfile : public CVyProfile {
 public:
  MOCK_METHOD(CVyString, GetName, (), (override));
  MOCK_METHOD(CVyString, GetDescription, (), (override));
  MOCK_METHOD(CVySettings*, GetSettings, (), (override));
  MOCK_METHOD(CVyProfileStorage*, GetStorage, (bool), (override));
  MOCK_METHOD(CVySystemFiles*, GetSystemFiles, (), (override));
  MOCK_METHOD(CVyRecentFiles*, GetRecentFiles, (), (override));
  MOCK_METHOD(CVyString, ResolveAlias, (const CVyString&), (override));
  MOCK_METHOD(void, LoadAliases, (), (override));
  MOCK_METHOD(CVyPreferences*, GetPreferences, (), (override));
  MOCK_METHOD(void, Flush, (), (override));
  MOCK_METHOD(CVyFavouriteFiles*, GetFavouriteFiles, (), (override));
};

// A profile's parts are the host's pointers, passed on unopened.
TEST_F(ProfilesTest, ProfilePartsAreLentAsTheHostGivesThem) {
  CVyProfile* profile = current();
  EXPECT_EQ(fn<Getter>("CVyProfile_GetSettings")(profile), profile->GetSettings());
  EXPECT_EQ(fn<Getter>("CVyProfile_GetSystemFiles")(profile), profile->GetSystemFiles());
  EXPECT_EQ(fn<Getter>("CVyProfile_GetRecentFiles")(profile), profile->GetRecentFiles());
  EXPECT_EQ(fn<Getter>("CVyProfile_GetPreferences")(profile), static_cast<void*>(hostctl::standInPreferences()));
  hostctl::clearCalls();
  void* storage = fn<void*(void*, unsigned)>("CVyProfile_GetStorage")(profile, 2);
  EXPECT_EQ(hostctl::calls(), std::vector<std::string>{"CVyProfile::GetStorage(true)"});
  EXPECT_EQ(storage, profile->GetStorage(false));

  FakeProfile fake;
  auto* preferences = reinterpret_cast<CVyPreferences*>(&anchor);
  auto* favourites = reinterpret_cast<CVyFavouriteFiles*>(&anchor + 1);
  EXPECT_CALL(fake, GetPreferences()).WillOnce(Return(preferences)).WillOnce(Throw(OdEdCancel()));
  EXPECT_CALL(fake, GetFavouriteFiles()).WillOnce(Return(favourites));
  EXPECT_EQ(fn<Getter>("CVyProfile_GetPreferences")(&fake), preferences);
  EXPECT_EQ(fn<Getter>("CVyProfile_GetFavouriteFiles")(&fake), favourites);
  EXPECT_EQ(fn<Getter>("CVyProfile_GetPreferences")(&fake), nullptr);
  EXPECT_EQ(b.hostErrors.size(), 1u);
}

TEST_F(ProfilesTest, StorageWritesTheCallersString) {
  CVyProfileStorage* storage = current()->GetStorage(true);
  CVyString file, node = str("Printers");
  EXPECT_EQ(fn<Status1>("CVyProfileStorage_GetStorageFile")(storage, &file), 1);
  EXPECT_EQ(hostctl::lastCall(), "CVyProfileStorage::GetStorageFile(" + addr(&file) + ")");
  EXPECT_EQ(file.utf8_str(), "Start.profile");
  EXPECT_EQ(fn<Status1>("CVyProfileStorage_DeleteNode")(storage, &node), 1);
  EXPECT_EQ(hostctl::lastCall(), "CVyProfileStorage::DeleteNode(" + addr(&node) + ",\"Printers\")");
  EXPECT_EQ(fn<int(void*)>("CVyProfileStorage_Save")(storage), 1);
}

// The manager is lent and has no destructor: its delete_ frees nothing and
// the manager goes on working (AddressSanitizer would see a bad free).
TEST_F(ProfilesTest, DeletingTheLentManagerLeavesItAlone) {
  fn<Call>("delete_CVyProfileManager")(manager);
  fn<Call>("delete_CVyProfileManager")(nullptr);
  EXPECT_TRUE(hostctl::calls().empty());
  CVyProfile* profile = current();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->GetName().utf8_str(), hostctl::kStartProfile);
}

TEST_F(ProfilesTest, ProfileAndStorageDeletionRunTheVirtualDestructor) {
  struct Case {
    const char* entry;
    std::function<void*()> make;
  };
  const Case cases[] = {
      {"delete_CVyProfile", [] { return static_cast<void*>(hostctl::newProfile("Loose")); }},
      {"delete_CVyProfileStorage", [] { return static_cast<void*>(hostctl::newProfileStorage()); }},
  };
  for (const Case& c : cases) {
    void* object = c.make();
    int before = hostctl::destroyedStandIns();
    fn<Call>(c.entry)(object);
    EXPECT_GT(hostctl::destroyedStandIns(), before) << c.entry;
    before = hostctl::destroyedStandIns();
    fn<Call>(c.entry)(nullptr);
    EXPECT_EQ(hostctl::destroyedStandIns(), before) << c.entry;
  }
}

}  // namespace
