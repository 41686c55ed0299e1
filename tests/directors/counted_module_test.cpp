// The module director (its own count), and the event record.
#include "counted_support.h"
#include "qzkernel/CVyModule.h"
#include "qzkernel/CVyDatabaseReactor.h"

using namespace counted;

namespace {

// The moduleName delegate hands back a bare UTF-16 pointer, so the text needs storage that
// outlives the call; an array at namespace scope gives it that.
const char16_t kName[] = u"ManagedModule";

// Holds one module made through the exported constructor and owns its single reference. Tests that
// take another reference must give it back, or the delete in TearDown would leave the module
// alive.
class ModuleDirector : public DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    mod = create<CVyModule>("CSharp_QORT_DOT_NET_new_CVyModule");
    // A fatal failure here makes the test framework skip the test body but still run TearDown,
    // which is why TearDown checks mod for null.
    ASSERT_NE(mod, nullptr);
  }
  void TearDown() override {
    if (mod) b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyModule")(mod);
    DirectorTest::TearDown();
  }
  // The connect entry takes ten delegates, slots 0 to 9: queryX, isA and copyFrom come first, then
  // the module's own methods from slot 3.
  void connectAll() { connect<10>("CSharp_QORT_DOT_NET_CVyModule_director_connect", mod, recorders<10>()); }
  CVyModule* mod = nullptr;
  // The database address is made up. It may be passed along and compared, but must not be
  // dereferenced.
  CVyModule::CVyEventData record{reinterpret_cast<CVyDatabase*>(0xDB), 5};
};

TEST_F(ModuleDirector, WithNothingConnectedTheModuleMethodsArePure) {
  // Entries pair by index with the calls below, so both arrays must keep the same order. The final
  // true marks a method with no host body to fall back on.
  const Expect pures[] = {
      {"sysData", 3, "CVyModule::sysData", true},       {"deleteModule", 4, "CVyModule::deleteModule", true},
      {"initApp", 5, "CVyModule::initApp", true},       {"uninitApp", 6, "CVyModule::uninitApp", true},
      {"moduleName", 7, "CVyModule::moduleName", true}, {"event", 8, "CVyModule::event", true},
  };
  const std::function<void()> calls[] = {
      [&] { mod->sysData(); },    [&] { mod->deleteModule(); },     [&] { mod->initApp(); },
      [&] { mod->uninitApp(); }, [&] { mod->moduleName(); }, [&] { mod->event(1, &record); },
  };
  for (size_t i = 0; i < 6; ++i) expectFallback(pures[i], calls[i]);
  // the object methods answer as the host class
  EXPECT_EQ(mod->isA(), CVyModule::desc());
  // A successful queryX adds a reference, taking the count from 1 to 2, so the release below is
  // needed to restore the fixture's single reference.
  OdRxObject* q = mod->queryX(CVyModule::desc());
  EXPECT_EQ(q, mod);
  EXPECT_EQ(mod->numRefs(), 2);
  mod->release();
  hostctl::clearCalls();
  mod->copyFrom(nullptr);
  EXPECT_EQ(hostctl::lastCall(), "OdRxObject::copyFrom(null)");
}

TEST_F(ModuleDirector, ConnectedDelegatesGetConvertedArgumentsAndResults) {
  connectAll();
  // Results are indexed by slot and must be set before the call. These small numbers are not real
  // objects, so the returned pointers are compared or dropped, and not released.
  delegateResults()[0] = 0x1111;
  EXPECT_EQ(expectDelegate({"queryX", 0, "", false}, [&] { mod->queryX(CVyModule::desc()); }).a[0],
            uint64_t(CVyModule::desc()));
  delegateResults()[1] = 0x2222;
  EXPECT_EQ(mod->isA(), reinterpret_cast<OdRxClass*>(0x2222));
  EXPECT_EQ(expectDelegate({"copyFrom", 2, "", false}, [&] { mod->copyFrom(mod); }).a[0], uint64_t(mod));
  delegateResults()[3] = 0x3333;
  EXPECT_EQ(mod->sysData(), reinterpret_cast<void*>(0x3333));
  expectDelegate({"deleteModule", 4, "", false}, [&] { mod->deleteModule(); });
  expectDelegate({"initApp", 5, "", false}, [&] { mod->initApp(); });
  expectDelegate({"uninitApp", 6, "", false}, [&] { mod->uninitApp(); });
  delegateResults()[7] = uint64_t(kName);
  EXPECT_EQ(mod->moduleName().toUtf8(), "ManagedModule");
  delegateResults()[7] = 0;
  EXPECT_EQ(mod->moduleName().getLength(), 0);  // null is the empty name
  // Going through uint32_t leaves the upper half of the 64-bit result zero: -3 is stored as
  // 0x00000000FFFFFFFD. The int result must come from the low 32 bits, which read as -3 again.
  delegateResults()[8] = uint64_t(uint32_t(-3));
  int result = 0;
  const DelegateCall& d = expectDelegate({"event", 8, "", false}, [&] { result = mod->event(12, &record); });
  EXPECT_EQ(int32_t(d.a[0]), 12);
  EXPECT_EQ(d.a[1], uint64_t(&record));
  EXPECT_EQ(result, -3);
}

TEST_F(ModuleDirector, ConnectingAgainKeepsOnlyTheSecondSet) {
  connectAll();
  // The second template argument tags these recorders as family 1. One recorded call with that tag
  // shows that the new set replaced the first instead of being added to it.
  connect<10>("CSharp_QORT_DOT_NET_CVyModule_director_connect", mod, recorders<10, 1>());
  mod->initApp();
  ASSERT_EQ(delegateCalls().size(), 1u);
  EXPECT_EQ(delegateCalls()[0].family, 1);
}

TEST_F(ModuleDirector, EventEntryPointsReachTheOneEventDelegate) {
  connectAll();
  delegateResults()[8] = 9;
  // Both exported overloads end in the same virtual method, so both return the 9 set for slot 8
  // and are told apart by their recorded arguments.
  EXPECT_EQ(b.fn<int(void*, int, void*)>("CSharp_QORT_DOT_NET_CVyModule_event___SWIG_0")(mod, 4, &record), 9);
  EXPECT_EQ(b.fn<int(void*, int)>("CSharp_QORT_DOT_NET_CVyModule_event___SWIG_1")(mod, 6), 9);
  ASSERT_EQ(delegateCalls().size(), 2u);
  EXPECT_EQ(delegateCalls()[0].a[1], uint64_t(&record));
  EXPECT_EQ(int32_t(delegateCalls()[1].a[0]), 6);
  EXPECT_EQ(delegateCalls()[1].a[1], 0u);  // the short form passes a null record
  for (const DelegateCall& c : delegateCalls()) EXPECT_EQ(c.slot, 8);  // slot 9 is never called
}

TEST_F(ModuleDirector, ObjectEntryPoints) {
  connectAll();
  delegateResults()[1] = 0x2222;
  EXPECT_EQ(b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyModule_isA")(mod), reinterpret_cast<void*>(0x2222));
  // The SwigExplicit entries go straight to the host class. That gives the real class here instead
  // of 0x2222, and leaves no delegate call to count.
  EXPECT_EQ(b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyModule_isASwigExplicitCVyModule")(mod), CVyModule::desc());
  void* q = b.fn<void*(void*, void*)>("CSharp_QORT_DOT_NET_CVyModule_queryXSwigExplicitCVyModule")(mod, CVyModule::desc());
  EXPECT_EQ(q, mod);
  mod->release();
  EXPECT_EQ(delegateCalls().size(), 1u);  // only the plain isA
  EXPECT_EQ(b.fn<void*()>("CSharp_QORT_DOT_NET_CVyModule_desc")(), CVyModule::desc());
  EXPECT_EQ(b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyModule_SWIGUpcast")(mod), mod);
}

TEST_F(ModuleDirector, CastAndCreateObjectGiveBoxedHostModules) {
  auto cast = b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyModule_cast");
  // This cast returns a heap-allocated smart pointer that the caller must delete. The holder owns
  // one reference, so the count goes to 2 while it exists and back to 1 afterwards.
  auto* held = static_cast<OdSmartPtr<CVyModule>*>(cast(mod));
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->get(), mod);
  EXPECT_EQ(mod->numRefs(), 2);
  delete held;
  EXPECT_EQ(mod->numRefs(), 1);

  OdSmartPtr<CVyDatabaseReactor> other = CVyDatabaseReactor::createObject();
  held = static_cast<OdSmartPtr<CVyModule>*>(cast(other.get()));
  ASSERT_NE(held, nullptr);  // a holder that holds null
  EXPECT_TRUE(held->isNull());
  delete held;

  held = static_cast<OdSmartPtr<CVyModule>*>(b.fn<void*()>("CSharp_QORT_DOT_NET_CVyModule_createObject")());
  ASSERT_NE(held, nullptr);
  ASSERT_FALSE(held->isNull());
  EXPECT_EQ((*held)->numRefs(), 1);
  // typeid looks at the object's dynamic type, so this shows that createObject builds a plain host
  // module with its own moduleName, not a director that would need delegates.
  EXPECT_EQ(std::string(typeid(*held->get()).name()).find("SwigDirector"), std::string::npos);
  EXPECT_EQ((*held)->moduleName().toUtf8(), "QZPlain");
  delete held;
}

TEST_F(ModuleDirector, OwnCountKeepsAModuleTheHostStillHolds) {
  int live = hostctl::liveOdrxAllocs();
  mod->addRef();
  // The delete entry gives back one reference instead of freeing the storage: the count goes from
  // 2 to 1 and the allocation stays. The host's later release takes it to 0 and frees it.
  b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyModule")(mod);
  EXPECT_EQ(mod->numRefs(), 1);
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live);
  mod->release();
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live - 1);
  // The module is gone, so TearDown must not delete it again.
  mod = nullptr;
  b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyModule")(nullptr);
}

class EventRecord : public DirectorTest {};

TEST_F(EventRecord, ConstructorsFieldsAndDelete) {
  auto* db = reinterpret_cast<CVyDatabase*>(0xDB);
  // Pairs a constructor overload with the fields it must produce. Arguments left out become a null
  // database and code -1.
  struct Case { const char* entry; std::function<void*()> make; CVyDatabase* db; int code; };
  const Case cases[] = {
      {"__SWIG_0", [&] { return b.fn<void*(void*, int)>("CSharp_QORT_DOT_NET_new_CVyModule_CVyEventData__SWIG_0")(db, 17); }, db, 17},
      {"__SWIG_1", [&] { return b.fn<void*(void*)>("CSharp_QORT_DOT_NET_new_CVyModule_CVyEventData__SWIG_1")(db); }, db, -1},
      {"__SWIG_2", [&] { return b.fn<void*()>("CSharp_QORT_DOT_NET_new_CVyModule_CVyEventData__SWIG_2")(); }, nullptr, -1},
  };
  auto getDb = b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyModule_CVyEventData_m_pDatabase_get");
  auto getCode = b.fn<int(void*)>("CSharp_QORT_DOT_NET_CVyModule_CVyEventData_m_DefunCode_get");
  for (const Case& c : cases) {
    void* r = c.make();
    ASSERT_NE(r, nullptr) << c.entry;
    EXPECT_EQ(getDb(r), c.db) << c.entry;
    EXPECT_EQ(getCode(r), c.code) << c.entry;
    b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyModule_CVyEventData")(r);
  }
  CVyModule::CVyEventData record;
  b.fn<void(void*, void*)>("CSharp_QORT_DOT_NET_CVyModule_CVyEventData_m_pDatabase_set")(&record, db);
  b.fn<void(void*, int)>("CSharp_QORT_DOT_NET_CVyModule_CVyEventData_m_DefunCode_set")(&record, 3);
  EXPECT_EQ(record.m_pDatabase, db);
  EXPECT_EQ(record.m_DefunCode, 3);
  // a null record is skipped
  b.fn<void(void*, void*)>("CSharp_QORT_DOT_NET_CVyModule_CVyEventData_m_pDatabase_set")(nullptr, db);
  b.fn<void(void*, int)>("CSharp_QORT_DOT_NET_CVyModule_CVyEventData_m_DefunCode_set")(nullptr, 3);
  // Makes the next host call throw, so the constructor must return null and report one host error
  // instead of letting the exception out.
  hostctl::failNextCall([] { throw OdEdCancel(); });
  EXPECT_EQ(b.fn<void*()>("CSharp_QORT_DOT_NET_new_CVyModule_CVyEventData__SWIG_2")(), nullptr);
  EXPECT_EQ(b.hostErrors.size(), 1u);
}

}  // namespace
