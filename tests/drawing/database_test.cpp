// The drawing database's own entry points: the file factories, state,
// companions, ids, run-time class operations, ownership and the history.
#include <sstream>
#include "DrawingFixture.h"
#include "hostctl/Show.h"
#include "harness/VirtualPosition.h"
#include "qzkernel/CVyDatabase.h"

namespace drawing {
namespace {

using harness::addr;

// The tests call entry points by name on a database and check three things: what the host was
// asked, what came back, and who holds a reference afterwards. Strings and objects go in as
// pointers, bools as unsigned numbers, and smart pointers come out as bare pointers carrying one
// reference that the test has to give back. A null argument or a host error is reported through
// the harness and gives a neutral result, so failure cases check both the report and the value.
// Reports pile up until b.reset(), which therefore stands between two failures in one test. The
// table tests at the end check the order of virtual methods and need no database.
class Database : public DrawingTest {
 protected:
  CVyString path{OdString::fromUtf8("C:/plans/hall.dwg")};
  std::u16string password = harness::u16("sesame");
};

// These are function types and not pointers, because fn<F> itself returns F*. The shapes match the
// overload numbers: path, code page and password; path and code page; path alone.
typedef CVyDatabase* Open0(void*, int, const char16_t*);
typedef CVyDatabase* Open1(void*, int);
typedef CVyDatabase* Open2(void*);

TEST_F(Database, LoadAndRecoverPassTheirDefaults) {
  // Both factories have the same overloads and defaults, so one table serves them, with the name
  // put into both the entry point and the expected record.
  for (const char* name : {"LoadFile", "RecoverFile"}) {
    SCOPED_TRACE(name);
    const std::string entry = std::string("CVyDatabase_") + name;
    const std::string record = std::string("CVyDatabase::") + name;
    struct Case {
      std::function<CVyDatabase*()> call;
      std::string expected;
    };
    // The record shows the code page the host found behind its pointer: 30 for CP_ANSI_1251 and 31
    // for CP_ANSI_1253. It shows null when the host was given no pointer.
    const Case cases[] = {
        {[&] { return fn<Open0>(entry + "__SWIG_0")(&path, CP_ANSI_1251, password.c_str()); },
         record + "(\"C:/plans/hall.dwg\",30,\"sesame\")"},
        // a null password is the empty one, as the shorter overload passes
        {[&] { return fn<Open0>(entry + "__SWIG_0")(&path, CP_ANSI_1251, nullptr); },
         record + "(\"C:/plans/hall.dwg\",30,\"\")"},
        {[&] { return fn<Open1>(entry + "__SWIG_1")(&path, CP_ANSI_1253); },
         record + "(\"C:/plans/hall.dwg\",31,\"\")"},
        // no code-page pointer at all, not a pointer to 0
        {[&] { return fn<Open2>(entry + "__SWIG_2")(&path); }, record + "(\"C:/plans/hall.dwg\",null,\"\")"},
    };
    for (const Case& c : cases) {
      hostctl::clearCalls();
      CVyDatabase* opened = c.call();
      ASSERT_NE(opened, nullptr);
      EXPECT_EQ(calls(), only(c.expected));
      EXPECT_EQ(opened->numRefs(), 1);  // detached: the caller's reference only
      // Each case opens a database of its own, and this gives back the one reference the caller
      // holds.
      fn<void(void*)>("delete_CVyDatabase")(opened);
    }
  }
}

TEST_F(Database, TheCodePageTheHostWritesStaysWithTheEntryPoint) {
  // The host writes the drawing's code page through the pointer it gets;
  // the entry point gives it its own copy, so nothing comes back.
  int codePage = CP_ANSI_1251;
  CVyDatabase* opened = fn<Open1>("CVyDatabase_LoadFile__SWIG_1")(&path, codePage);
  EXPECT_EQ(codePage, CP_ANSI_1251);
  ASSERT_NE(opened, nullptr);
  // Releasing on the object directly gives back the same single reference that the delete entry
  // point would.
  opened->release();
}

TEST_F(Database, NullPathIsReportedBeforeTheHost) {
  EXPECT_EQ(fn<Open0>("CVyDatabase_LoadFile__SWIG_0")(nullptr, 0, nullptr), nullptr);
  EXPECT_EQ(harness::nullReport(), "CVyString const & type is null");
  // The check for null comes before the host call, so the report is about the argument and no host
  // error is involved.
  b.reset();
  EXPECT_EQ(fn<Open2>("CVyDatabase_RecoverFile__SWIG_2")(nullptr), nullptr);
  EXPECT_EQ(harness::nullReport(), "CVyString const & type is null");
  EXPECT_TRUE(calls().empty());
}

TEST_F(Database, FailedLoadReturnsNullAndHoldsNothing) {
  // The count is taken before the failing call and compared after the reset, because the error
  // context that the harness keeps until then could still be counted.
  const int allocs = hostctl::liveOdrxAllocs();
  failNext();
  EXPECT_EQ(fn<Open2>("CVyDatabase_LoadFile__SWIG_2")(&path), nullptr);
  EXPECT_TRUE(oneHostError());
  b.reset();  // gives the error's context back
  EXPECT_EQ(hostctl::liveOdrxAllocs(), allocs);
}

TEST_F(Database, SaveFileDefaults) {
  typedef unsigned Save0(void*, int, unsigned);
  typedef unsigned Save1(void*, int);
  typedef unsigned Save2(void*);
  // The bool is passed as an unsigned number: this 0 is an explicit false, while the shorter
  // overloads fill in true and the shortest also passes 0 for the first argument.
  EXPECT_EQ(fn<Save0>("CVyDatabase_SaveFile__SWIG_0")(db.get(), 7, 0), 1u);
  EXPECT_EQ(hostctl::lastCall(), "SaveFile(7,false)");
  EXPECT_EQ(fn<Save1>("CVyDatabase_SaveFile__SWIG_1")(db.get(), 7), 1u);
  EXPECT_EQ(hostctl::lastCall(), "SaveFile(7,true)");
  EXPECT_EQ(fn<Save2>("CVyDatabase_SaveFile__SWIG_2")(db.get()), 1u);
  EXPECT_EQ(hostctl::lastCall(), "SaveFile(0,true)");
  failNext();
  // A host error gives 0, the same value as a plain false, so the error report is what tells them
  // apart.
  EXPECT_EQ(fn<Save2>("CVyDatabase_SaveFile__SWIG_2")(db.get()), 0u);
  EXPECT_TRUE(oneHostError());
}

TEST_F(Database, ForwardingOperationsReachTheHost) {
  CVyString mark(OdString::fromUtf8("before purge"));
  struct Case { std::function<void()> call; const char* expected; };
  // The 5 given to LockFile is recorded as true, since a nonzero number of any size counts as
  // true.
  const Case cases[] = {
      {[&] { fn<void(void*, unsigned)>("CVyDatabase_LockFile")(db.get(), 5); }, "LockFile(true)"},
      {[&] { fn<void(void*)>("CVyDatabase_ClearError")(db.get()); }, "ClearError()"},
      {[&] { fn<void(void*)>("CVyDatabase_ResetTime")(db.get()); }, "ResetTime()"},
      {[&] { fn<void(void*, void*)>("CVyDatabase_StartUndoRecord")(db.get(), &mark); }, "StartUndoRecord(\"before purge\")"},
      {[&] { EXPECT_EQ(fn<unsigned(void*)>("CVyDatabase_IsModelLayoutActive")(db.get()), 1u); }, "IsModelLayoutActive()"},
  };
  for (const Case& c : cases) {
    hostctl::clearCalls();
    c.call();
    EXPECT_EQ(calls(), only(c.expected));
  }
  EXPECT_TRUE(b.arguments.empty());
}

TEST_F(Database, ReferenceArgumentsAreCheckedBeforeTheHost) {
  struct Case { std::function<void()> call; const char* message; };
  // The wording depends on how the host takes the argument: a const reference is reported as a
  // null type, while an id that is passed by value is reported as a null that can't be
  // dereferenced. Calls with a result also return 0 or null.
  const Case cases[] = {
      {[&] { fn<void(void*, void*)>("CVyDatabase_StartUndoRecord")(db.get(), nullptr); }, "CVyString const & type is null"},
      {[&] { fn<void(void*, void*)>("CVyDatabase_SetFileData")(db.get(), nullptr); }, "CVyFileData const & type is null"},
      {[&] { EXPECT_EQ(fn<int(void*, void*, unsigned)>("CVyDatabase_BlockPurge")(db.get(), nullptr, 1), 0); },
       "Attempt to dereference null OdDbObjectId"},
      {[&] { EXPECT_EQ(fn<void*(void*, void*)>("CVyDatabase_GetGsView")(db.get(), nullptr), nullptr); },
       "Attempt to dereference null OdDbObjectId"},
      {[&] { EXPECT_EQ(fn<void*(void*, void*)>("CVyDatabase_GetActiveViewportId__SWIG_0")(db.get(), nullptr), nullptr); },
       "Attempt to dereference null OdDbObjectId"},
  };
  for (const Case& c : cases) harness::expectNullReport(c.call, c.message);
}

TEST_F(Database, ObjectIdsGoInByValueAndComeBackBoxed) {
  OdDbObjectId block = OdDbObjectId::fromNumber(0x42);
  // The id 0x42 is recorded in decimal as #66, and the flag 3 becomes true.
  EXPECT_EQ(fn<int(void*, void*, unsigned)>("CVyDatabase_BlockPurge")(db.get(), &block, 3), 1);
  EXPECT_EQ(hostctl::lastCall(), "BlockPurge(#66,true)");
  // The host got a copy of the id, so the caller's object is unchanged.
  EXPECT_EQ(block, OdDbObjectId::fromNumber(0x42));

  OdDbObjectId* active = fn<OdDbObjectId*(void*)>("CVyDatabase_GetActiveBlockId")(db.get());
  ASSERT_NE(active, nullptr);
  EXPECT_EQ(*active, OdDbObjectId::fromNumber(0x10));
  // The id came back in an object of its own made for this call, and the caller has to delete it.
  delete active;

  OdDbObjectId viewport = OdDbObjectId::fromNumber(0x99);
  OdDbObjectId* vp = fn<OdDbObjectId*(void*, void*)>("CVyDatabase_GetActiveViewportId__SWIG_0")(db.get(), &viewport);
  EXPECT_EQ(hostctl::lastCall(), "GetActiveViewportId(#153)");
  delete vp;
  // the shorter overload asks with the null id
  vp = fn<OdDbObjectId*(void*)>("CVyDatabase_GetActiveViewportId__SWIG_1")(db.get());
  EXPECT_EQ(hostctl::lastCall(), "GetActiveViewportId(#0)");
  ASSERT_NE(vp, nullptr);
  EXPECT_EQ(*vp, OdDbObjectId::fromNumber(0x20));
  delete vp;

  fn<void*(void*, void*)>("CVyDatabase_GetGsView")(db.get(), &viewport);
  EXPECT_EQ(hostctl::lastCall(), "GetGsView(#153)");

  failNext();
  // When the host throws, no id object is handed out, so there is nothing to delete.
  EXPECT_EQ(fn<void*(void*)>("CVyDatabase_GetActiveBlockId")(db.get()), nullptr);
  EXPECT_TRUE(oneHostError());
}

// A database whose companions and 64-bit values are recognisable.
class FakeDatabase : public CVyDatabase {
 public:
  // The companion addresses are made up and are just compared, so the entry points must pass them
  // on without touching what they point to.
  CVyUnitsFormatter* GetUnitsFormatter() override { return reinterpret_cast<CVyUnitsFormatter*>(0x1001); }
  CVyFileData* GetFileData() override { return reinterpret_cast<CVyFileData*>(0x1002); }
  CVyRecentlyErased* GetRecentlyErased() override { return reinterpret_cast<CVyRecentlyErased*>(0x1003); }
  OdGsView* GetGsView(OdDbObjectId) override { return reinterpret_cast<OdGsView*>(0x1004); }
  // The numbers are chosen to show a loss of bits: cut to 32 bits, this one would be 0xF and the
  // last error 1, while the elapsed time lies below the smallest 32-bit integer.
  OdUInt64 GetBlockedPurge() override { return 0xF00000000000000Full; }
  OdInt64 getElapsedTime() override { return -5000000000ll; }
  OdUInt64 GetLastError() override { return 0x8000000000000001ull; }
};

TEST_F(Database, CompanionsAndValuesPassUnchanged) {
  // OdRxObjectImpl supplies the reference counting for the class it wraps, so the fake can be held
  // by a smart pointer like a real database.
  OdSmartPtr<CVyDatabase> fake = OdRxObjectImpl<FakeDatabase, CVyDatabase>::createObject();
  void* self = fake.get();
  OdDbObjectId id;
  EXPECT_EQ(fn<void*(void*)>("CVyDatabase_GetUnitsFormatter")(self), reinterpret_cast<void*>(0x1001));
  EXPECT_EQ(fn<void*(void*)>("CVyDatabase_GetFileData")(self), reinterpret_cast<void*>(0x1002));
  EXPECT_EQ(fn<void*(void*)>("CVyDatabase_GetRecentlyErased")(self), reinterpret_cast<void*>(0x1003));
  EXPECT_EQ(fn<void*(void*, void*)>("CVyDatabase_GetGsView")(self, &id), reinterpret_cast<void*>(0x1004));
  EXPECT_EQ(fn<uint64_t(void*)>("CVyDatabase_GetBlockedPurge")(self), 0xF00000000000000Full);
  EXPECT_EQ(fn<int64_t(void*)>("CVyDatabase_getElapsedTime")(self), -5000000000ll);
  EXPECT_EQ(fn<uint64_t(void*)>("CVyDatabase_GetLastError")(self), 0x8000000000000001ull);
  // the file data reaches the host as the caller's object
  const CVyFileData* data = reinterpret_cast<const CVyFileData*>(&id);
  fn<void(void*, const void*)>("CVyDatabase_SetFileData")(db.get(), data);
  EXPECT_EQ(hostctl::lastCall(), "SetFileData(" + addr(data) + ")");
}

TEST_F(Database, DetachedDatabasesCarryExactlyOneReference) {
  auto cast = fn<CVyDatabase*(const void*)>("CVyDatabase_cast");
  auto release = fn<void(void*)>("delete_CVyDatabase");
  // The count is compared with its starting value and not with a fixed number, so the test doesn't
  // depend on how many references the fixture holds.
  const int before = db->numRefs();
  CVyDatabase* same = cast(db.get());
  EXPECT_EQ(same, db.get());
  // A successful cast adds a reference for the caller, which the delete entry point below takes
  // away again.
  EXPECT_EQ(db->numRefs(), before + 1);
  release(same);
  EXPECT_EQ(db->numRefs(), before);

  EXPECT_EQ(cast(nullptr), nullptr);  // no database, no error
  // An object of another class gives null like a null pointer does, and neither counts as a host
  // error.
  OdError error(eInvalidInput);  // its context is an OdRxObject but no database
  EXPECT_EQ(cast(error.context()), nullptr);
  EXPECT_TRUE(b.hostErrors.empty());

  CVyDatabase* made = fn<CVyDatabase*()>("CVyDatabase_createObject")();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->numRefs(), 1);
  // Taken while the new database is alive, so its destruction has to lower the count. By how much
  // is left open, since a database may hold more than one allocation.
  const int allocs = hostctl::liveOdrxAllocs();
  release(made);  // the last reference: the host destroys it
  EXPECT_LT(hostctl::liveOdrxAllocs(), allocs);

  failNext();
  EXPECT_EQ(fn<CVyDatabase*()>("CVyDatabase_createObject")(), nullptr);
  EXPECT_TRUE(oneHostError());
}

TEST_F(Database, RunTimeClassOperations) {
  EXPECT_EQ(fn<void*()>("CVyDatabase_desc")(), CVyDatabase::desc());
  EXPECT_EQ(fn<void*(void*)>("CVyDatabase_isA")(db.get()), CVyDatabase::desc());
  // Asking for the base class's descriptor succeeds as well, and the answer is the same object.
  OdRxObject* q = fn<OdRxObject*(void*, const void*)>("CVyDatabase_queryX")(db.get(), OdDbDatabase::desc());
  EXPECT_EQ(q, static_cast<OdRxObject*>(db.get()));
  q->release();  // queryX hands out a reference of the host's own
  EXPECT_EQ(fn<void*(void*)>("CVyDatabase_SWIGUpcast")(db.get()), static_cast<void*>(db.get()));

  auto name = fn<const char*(void*)>("CVyDatabase_getRealClassName");
  const char* first = name(db.get());
  const char* second = name(db.get());
  // The harness keeps each string made for the managed side, so both pointers stay valid for the
  // comparison, and they differ although the text is the same.
  ASSERT_EQ(b.strings.size(), 2u);  // a new managed string each time
  EXPECT_NE(first, second);
  // The name is that of the wrapping implementation class and not of CVyDatabase. Its text depends
  // on the compiler, so it is taken from typeid and not written out.
  EXPECT_EQ(b.strings[0], typeid(OdRxObjectImpl<CVyDatabase>).name());
  EXPECT_EQ(std::string(first), b.strings[0]);
}

TEST_F(Database, HistoryIsLentAndOutlivesItsProxy) {
  CVyDatabaseHistory* history = static_cast<CVyDatabaseHistory*>(
      fn<void*(void*)>("CVyDatabase_GetDatabaseHistory")(db.get()));
  ASSERT_EQ(history, db->GetDatabaseHistory());
  CVyString key(OdString::fromUtf8("LINE"));
  auto add = fn<void(void*, void*)>("CVyDatabaseHistory_Add");
  auto get = fn<uint64_t(void*, void*)>("CVyDatabaseHistory_Get");
  add(history, &key);
  add(history, &key);
  EXPECT_EQ(hostctl::lastCall(), "Add(\"LINE\")");
  // Get returns how often the key was added, which is two here.
  EXPECT_EQ(get(history, &key), 2u);

  b.reset();
  add(history, nullptr);
  EXPECT_EQ(harness::nullReport(), "CVyString const & type is null");
  b.reset();
  // A null key gives 0, which could also be a true count, so the report is needed to tell the two
  // apart.
  EXPECT_EQ(get(history, nullptr), 0u);
  EXPECT_EQ(harness::nullReport(), "CVyString const & type is null");

  // The database owns its history: deleting the lent pointer leaves it be.
  hostctl::clearCalls();
  fn<void(void*)>("delete_CVyDatabaseHistory")(history);
  EXPECT_TRUE(calls().empty());
  // The count of two is still there, which shows that the history was neither destroyed nor
  // emptied.
  EXPECT_EQ(get(history, &key), 2u);

  failNext();
  // The error gives 0 although the real count is still two.
  EXPECT_EQ(get(history, &key), 0u);
  EXPECT_TRUE(oneHostError());
}

TEST_F(Database, HostErrorsInEachResultForm) {
  // neutral makes the call and says whether its result was the neutral one for that form. The row
  // without a result returns true, so it checks the error report alone.
  struct Case { const char* what; std::function<bool()> neutral; };
  CVyString mark(OdString::fromUtf8("m"));
  const Case cases[] = {
      {"lent pointer", [&] { return fn<void*(void*)>("CVyDatabase_GetDatabaseHistory")(db.get()) == nullptr; }},
      {"64-bit value", [&] { return fn<uint64_t(void*)>("CVyDatabase_GetLastError")(db.get()) == 0; }},
      {"32-bit integer", [&] { OdDbObjectId id; return fn<int(void*, void*, unsigned)>("CVyDatabase_BlockPurge")(db.get(), &id, 0) == 0; }},
      {"bool", [&] { return fn<unsigned(void*)>("CVyDatabase_IsModelLayoutActive")(db.get()) == 0; }},
      {"detached smart pointer", [&] { return fn<Open1>("CVyDatabase_RecoverFile__SWIG_1")(&path, 0) == nullptr; }},
      {"detached smart pointer from cast", [&] { return fn<void*(const void*)>("CVyDatabase_cast")(db.get()) == nullptr; }},
      {"nothing", [&] { fn<void(void*, void*)>("CVyDatabase_StartUndoRecord")(db.get(), &mark); return true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row needs an empty report list, because oneHostError() demands exactly one error.
    b.reset();
    const int refs = db->numRefs();
    // The failure is armed last, so that the host call inside the entry point is the one that
    // takes it. An unchanged reference count afterwards shows that the failed call kept no
    // reference, which matters most for the cast.
    failNext();
    EXPECT_TRUE(c.neutral());
    EXPECT_TRUE(oneHostError());
    EXPECT_EQ(db->numRefs(), refs);
  }
}

// Host operations of unknown number stand between some of the database's
// own, so only their order is fixed; the history interface has no
// destructor.
TEST(DatabaseTable, OwnOperationsKeepTheHostsOrder) {
  typedef CVyDatabase D;
  using harness::at;
  // The rows have to stand in the order of the host's virtual table. What is checked is that each
  // comes after the one before it, so gaps between them are allowed.
  harness::expectOrder({
      {"SaveFile", at(&D::SaveFile)},
      {"LockFile", at(&D::LockFile)},
      {"GetUnitsFormatter", at(&D::GetUnitsFormatter)},
      {"GetFileData", at(&D::GetFileData)},
      {"SetFileData", at(&D::SetFileData)},
      {"GetRecentlyErased", at(&D::GetRecentlyErased)},
      {"StartUndoRecord", at(&D::StartUndoRecord)},
      {"ResetTime", at(&D::ResetTime)},
      {"GetDatabaseHistory", at(&D::GetDatabaseHistory)},
      {"BlockPurge", at(&D::BlockPurge)},
      {"GetBlockedPurge", at(&D::GetBlockedPurge)},
      {"getElapsedTime", at(&D::getElapsedTime)},
      {"GetLastError", at(&D::GetLastError)},
      {"ClearError", at(&D::ClearError)},
      {"setDWGCODEPAGE", at(&D::setDWGCODEPAGE)},
      {"setUCSAll", at(&D::setUCSAll)},
      {"getUSERS1", at(&D::getUSERS1)},
      {"setUSERS1", at(&D::setUSERS1)},
      {"getCDATE", at(&D::getCDATE)},
      {"setCDATE", at(&D::setCDATE)},
      {"getPERSPECTIVE", at(&D::getPERSPECTIVE)},
      {"setOLEFRAME", at(&D::setOLEFRAME)},
      {"getCIRCLERAD", at(&D::getCIRCLERAD)},
      {"setFILLETRAD3D", at(&D::setFILLETRAD3D)},
      {"getUNDOCTL", at(&D::getUNDOCTL)},
      {"getDBMOD", at(&D::getDBMOD)},
      {"setDBMOD", at(&D::setDBMOD)},
      {"GetGsView", at(&D::GetGsView)},
  });
  typedef CVyDatabaseHistory Hi;
  // Here the exact positions are fixed: with no virtual destructor in the interface, the
  // operations start at 0, so Get is at 0 and Add at 1.
  harness::expectPositions({
      {"Get", harness::plainAt(&Hi::Get), 0},
      {"Add", harness::plainAt(&Hi::Add), 1},
  });
}

}  // namespace
}  // namespace drawing
