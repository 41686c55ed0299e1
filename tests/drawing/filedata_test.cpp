// File data: null checks, the three Create forms, the boxed automatic name,
// lent names and map, pass-through setters, assignment, deletion.
#include <functional>
#include "DrawingFixture.h"
#include "qzkernel/CVyFileData.h"
#include "harness/VirtualPosition.h"

namespace drawing {
namespace {

using harness::addr;

// Each test gets a fresh record made and destroyed through the exported entry points, so creation
// by name and deletion run in every test here.
class FileData : public DrawingTest {
 protected:
  // The base goes first because it readies the boundary and the call record. The clear at the end
  // drops the call that Create itself recorded, so a test that compares the whole call list sees
  // only its own calls.
  void SetUp() override {
    DrawingTest::SetUp();
    name = CVyString(OdString::fromUtf8("plan.dwg"));
    record = create0(&name);
    hostctl::clearCalls();
  }
  // The record goes before the base tears down the boundary that the delete entry point is looked
  // up in.
  void TearDown() override {
    fn<void(void*)>("delete_CVyFileData")(record);
    DrawingTest::TearDown();
  }
  // The pointer is passed on as it is, null included, which the null test relies on. The caller
  // owns the result and gives it back through delete_CVyFileData.
  CVyFileData* create0(const CVyString* fileName) {
    return static_cast<CVyFileData*>(fn<void*(const void*)>("CVyFileData_Create__SWIG_0")(fileName));
  }
  CVyString name;
  CVyFileData* record = nullptr;
};

TEST_F(FileData, NullReferencesStopTheCall) {
  // One shape serves setters of different reference types, since each takes its argument as a
  // plain pointer.
  auto set = [&](const char* entry) { fn<void(void*, void*)>(std::string("CVyFileData_") + entry)(record, nullptr); };
  struct Case { std::function<void()> call; const char* message; };
  // The calls are only stored here and run in the loop below. Those that return a pointer also
  // check that null comes back beside the report.
  const Case cases[] = {
      {[&] { set("SetFilename"); }, "CVyString const & type is null"},
      {[&] { set("SetPrettyFilename"); }, "CVyString const & type is null"},
      {[&] { set("SetCloudStorageData"); }, "QVariantMap const & type is null"},
      {[&] { EXPECT_EQ(fn<void*(void*, void*)>("CVyFileData_Assign")(record, nullptr), nullptr); },
       "CVyFileData const & type is null"},
      {[&] { EXPECT_EQ(create0(nullptr), nullptr); }, "CVyString const & type is null"},
      {[&] { EXPECT_EQ(fn<void*(void*)>("CVyFileData_Create__SWIG_2")(nullptr), nullptr); },
       "CVyFileData const & type is null"},
  };
  for (const Case& c : cases) harness::expectNullReport(c.call, c.message);
  // The name from SetUp and the empty map show that the refused setters and the refused assignment
  // left the record as it was.
  EXPECT_EQ(OdString(record->GetFilename()).toUtf8(), "plan.dwg");
  EXPECT_TRUE(record->GetCloudStorageData().isEmpty());
}

TEST_F(FileData, CreateFormsReachTheirOverloads) {
  // The form without arguments is the name form with an empty name.
  CVyString empty;
  CVyFileData* unnamed = static_cast<CVyFileData*>(fn<void*()>("CVyFileData_Create__SWIG_1")());
  CVyFileData* named = create0(&empty);
  CVyFileData* copy = static_cast<CVyFileData*>(fn<void*(void*)>("CVyFileData_Create__SWIG_2")(record));
  // The copy is dereferenced below, so a null must end the test here.
  ASSERT_TRUE(unnamed && named && copy);
  // Compared before the records are used further, so the list holds just the three creations in
  // order: two with an empty name, then the copy with its source's address.
  EXPECT_EQ(calls(), (std::vector<std::string>{"CVyFileData::Create(name)(\"\")", "CVyFileData::Create(name)(\"\")",
                                               "CVyFileData::Create(record)(" + addr(record) + ")"}));
  EXPECT_EQ(OdString(copy->GetFilename()).toUtf8(), "plan.dwg");
  for (CVyFileData* d : {unnamed, named, copy}) fn<void(void*)>("delete_CVyFileData")(d);
  fn<void(void*)>("delete_CVyFileData")(nullptr);
  // The failure hits whichever host call comes next, so it is armed directly before the call under
  // test. The exception must become a null result and one report.
  failNext();
  EXPECT_EQ(fn<void*()>("CVyFileData_Create__SWIG_1")(), nullptr);
  EXPECT_TRUE(oneHostError());
}

TEST_F(FileData, EveryAutomaticNameIsANewStringForTheCaller) {
  auto autoName = fn<CVyString*()>("CVyFileData_GetAutoName");
  CVyString* first = autoName();
  // The first string is still alive here, so different addresses prove two allocations; had it
  // been freed, its address could have come back.
  CVyString* second = autoName();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(OdString(*first).toUtf8(), "auto-plan-1.dwg");
  EXPECT_EQ(OdString(*second).toUtf8(), "auto-plan-1.dwg");
  // The strings came from the library, so they are freed through its own entry point.
  fn<void(void*)>("delete_CVyString")(first);
  fn<void(void*)>("delete_CVyString")(second);
  failNext();
  EXPECT_EQ(autoName(), nullptr);
  EXPECT_TRUE(oneHostError());
}

TEST_F(FileData, ValuesPassThroughAndReferencesAreLent) {
  auto setInt = [&](const char* entry, int v) { fn<void(void*, int)>(std::string("CVyFileData_") + entry)(record, v); };
  auto getInt = [&](const char* entry) { return fn<int(void*)>(std::string("CVyFileData_") + entry)(record); };
  // Returns the raw pointer, so that a lent reference can be compared by address with the host's
  // own.
  auto of = [&](const char* entry) { return fn<void*(void*)>(std::string("CVyFileData_") + entry)(record); };
  // The values include a negative number and the largest int, so a lost sign or a narrowed
  // argument would show.
  setInt("SetType", -1);
  setInt("SetDwgVersion", 33);
  setInt("SetWrzVersion", 0x7fffffff);
  EXPECT_EQ(getInt("GetType"), -1);
  EXPECT_EQ(getInt("GetDwgVersion"), 33);
  EXPECT_EQ(getInt("GetWrzVersion"), 0x7fffffff);
  // Any nonzero flag must read back as 1. The 0x100 below has a zero low byte, so a conversion
  // that looked at that byte alone would give false.
  fn<void(void*, unsigned)>("CVyFileData_SetReadOnly")(record, 2);
  fn<void(void*, unsigned)>("CVyFileData_Lock")(record, 0x100);
  EXPECT_EQ(fn<unsigned(void*)>("CVyFileData_IsReadOnly")(record), 1u);
  EXPECT_EQ(fn<unsigned(void*)>("CVyFileData_IsLocked")(record), 1u);
  EXPECT_EQ(fn<unsigned(void*)>("CVyFileData_IsNewFile")(record), 0u);

  CVyString pretty(OdString::fromUtf8("Plan"));
  fn<void(void*, void*)>("CVyFileData_SetPrettyFilename")(record, &pretty);
  EXPECT_EQ(of("GetFilename"), &record->GetFilename());
  EXPECT_EQ(OdString(*static_cast<CVyString*>(of("GetPrettyFilename"))).toUtf8(), "Plan");
  EXPECT_EQ(of("GetTemplateFileName"), &record->GetTemplateFileName());

  // The map passes by address, unopened here.
  QVariantMap cloud;
  cloud.insert("provider", 1);
  hostctl::clearCalls();
  fn<void(void*, void*)>("CVyFileData_SetCloudStorageData")(record, &cloud);
  EXPECT_EQ(calls(), only("SetCloudStorageData(" + addr(&cloud) + ")"));
  EXPECT_EQ(of("GetCloudStorageData"), &record->GetCloudStorageData());
  EXPECT_EQ(fn<unsigned(void*)>("CVyFileData_IsCloudStorageFile")(record), 1u);

  // Assign copies the source in and lends back the host's reference.
  CVyString otherName(OdString::fromUtf8("other.dwg"));
  CVyFileData* other = create0(&otherName);
  // The result must be the target's address, not the source's, and the copied name is read before
  // the source is deleted.
  EXPECT_EQ(fn<void*(void*, void*)>("CVyFileData_Assign")(record, other), record);
  EXPECT_EQ(OdString(record->GetFilename()).toUtf8(), "other.dwg");
  fn<void(void*)>("delete_CVyFileData")(other);
  // With the host throwing, the int getter gives 0 and exactly one report.
  failNext();
  EXPECT_EQ(getInt("GetType"), 0);
  EXPECT_TRUE(oneHostError());
}

// Uses no fixture, as it looks only at the class's member functions and needs no record.
TEST(FileDataTable, EveryOperationStandsAtItsPosition) {
  using harness::at;
  typedef CVyFileData F;
  // Each row carries its own position because the numbers are not a plain count: they go from 13
  // to 15.
  harness::expectPositions({
      {"Assign", at(&F::Assign), 1},
      {"IsReadOnly", at(&F::IsReadOnly), 2},
      {"SetReadOnly", at(&F::SetReadOnly), 3},
      {"GetFilename", at(&F::GetFilename), 4},
      {"GetPrettyFilename", at(&F::GetPrettyFilename), 5},
      {"SetFilename", at(&F::SetFilename), 6},
      {"SetPrettyFilename", at(&F::SetPrettyFilename), 7},
      {"GetType", at(&F::GetType), 8},
      {"SetType", at(&F::SetType), 9},
      {"GetDwgVersion", at(&F::GetDwgVersion), 10},
      {"SetDwgVersion", at(&F::SetDwgVersion), 11},
      {"GetWrzVersion", at(&F::GetWrzVersion), 12},
      {"SetWrzVersion", at(&F::SetWrzVersion), 13},
      {"Lock", at(&F::Lock), 15},
      {"IsLocked", at(&F::IsLocked), 16},
      {"IsLockedGlobal", at(&F::IsLockedGlobal), 17},
      {"IsCloudStorageFile", at(&F::IsCloudStorageFile), 18},
      {"GetCloudStorageData", at(&F::GetCloudStorageData), 19},
      {"SetCloudStorageData", at(&F::SetCloudStorageData), 20},
      {"IsNewFile", at(&F::IsNewFile), 21},
  });
}

}  // namespace
}  // namespace drawing
