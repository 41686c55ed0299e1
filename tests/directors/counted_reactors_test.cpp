// The database, document manager and layout manager reactor directors:
// the host notifying a reactor that managed code implements.
#include <sstream>
#include "counted_support.h"
#include "qzkernel/CVyDatabaseReactor.h"
#include "qzkernel/CVyDocumentManagerReactor.h"
#include "qzkernel/CVyLayoutManagerReactor.h"
#include "qzkernel/CVyString.h"

using namespace counted;

namespace {

using harness::addr;

// One notification: how the host calls it, what the fallback records, and
// what its delegate must receive.
template <class R>
struct Note {
  // Serves as the label in failure messages; the call itself is made through the function below,
  // so the text may carry a remark such as "(default flag)".
  const char* method;
  // Index of the delegate in the array passed to the connect entry. Overloads that share one
  // virtual method also share a slot.
  int slot;
  std::function<void(R*)> call;
  std::string fallback;  // "" when the host's body is empty
  // Receives the raw 64-bit argument words of the recorded call. Narrower values must be cast back
  // to their own width before they are compared.
  std::function<void(const uint64_t*)> args;
};

// The three OdRxObject delegates every counted reactor starts with.
template <class R>
void expectObjectDelegates(DirectorTest& t, R* r, OdRxClass* cls) {
  // nothing connected: the host class answers
  EXPECT_EQ(r->isA(), cls);
  // queryX hands over an added reference. It is released at once, behind a null check so that a
  // failed expectation does not turn into a crash.
  OdRxObject* q = r->queryX(cls);
  EXPECT_EQ(q, static_cast<OdRxObject*>(r));
  if (q) q->release();
  // Empties the host's log so that the last entry can come only from copyFrom.
  hostctl::clearCalls();
  r->copyFrom(nullptr);
  EXPECT_EQ(hostctl::lastCall(), "OdRxObject::copyFrom(null)");
}

// ---------------------------------------------------------------- database

class DatabaseReactorDirector : public DirectorTest {
 protected:
  // Creates the reactor with one reference, which the fixture owns and TearDown gives back.
  void SetUp() override {
    DirectorTest::SetUp();
    // The exported constructor name has no QORT_DOT_NET part, unlike the delete and connect
    // entries, so the names cannot be built from one common prefix.
    r = create<CVyDatabaseReactor>("CSharp_new_CVyDatabaseReactor");
    ASSERT_NE(r, nullptr);
  }
  void TearDown() override {
    if (r) b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyDatabaseReactor")(r);
    DirectorTest::TearDown();
  }
  void connectAll() {
    // The fourteen slots are the three object methods, 0 to 2, followed by the notifications, 3 to
    // 13. The array length must match what the connect entry takes.
    connect<14>("CSharp_QORT_DOT_NET_CVyDatabaseReactor_director_connect", r, recorders<14>());
  }

 public:
  // These members are public because the free function that builds the notification table reads
  // them through a fixture pointer.
  CVyDatabaseReactor* r = nullptr;
  // Made-up addresses that differ from each other, so swapped arguments would show. Nothing may
  // dereference them.
  const OdDbDatabase* db = reinterpret_cast<const OdDbDatabase*>(0xDB00);
  const OdDbObject* obj = reinterpret_cast<const OdDbObject*>(0x0B00);
  OdString name{"CLAYER"};  // 8-bit only, as the host often keeps names
  OdDbObjectIdArray ids;
};

// Builds the table that both the unconnected and the connected test run through. The lambdas keep
// the fixture pointer and read its members when called, so the fixture must outlive the table; the
// fallback texts are fixed while the table is built.
std::vector<Note<CVyDatabaseReactor>> databaseNotes(DatabaseReactorDirector* t) {
  std::string dbo = addr(t->db) + "," + addr(t->obj);
  auto dbAndObject = [t](const uint64_t* a) {
    EXPECT_EQ(a[0], uint64_t(t->db));
    EXPECT_EQ(a[1], uint64_t(t->obj));
  };
  // Checks the address as well as the text: the delegate must see the string's own buffer, and
  // that buffer must read as the expected name.
  auto dbAndName = [t](const uint64_t* a) {
    EXPECT_EQ(a[0], uint64_t(t->db));
    EXPECT_EQ(a[1], uint64_t(t->name.c_str()));  // the string's own buffer
    EXPECT_EQ(textAt(a[1]), "CLAYER");
  };
  using R = CVyDatabaseReactor;
  // Lambdas that reuse a shared checker capture it by value, since the local would be gone once
  // this function returns. The erase flag is compared as 32 bits: false arrives as 0, and the
  // short form's default arrives as 1.
  return {
      {"objectAppended", 3, [t](R* r) { r->objectAppended(t->db, t->obj); }, "OdDbDatabaseReactor::objectAppended(" + dbo + ")", dbAndObject},
      {"objectUnAppended", 4, [t](R* r) { r->objectUnAppended(t->db, t->obj); }, "OdDbDatabaseReactor::objectUnAppended(" + dbo + ")", dbAndObject},
      {"objectReAppended", 5, [t](R* r) { r->objectReAppended(t->db, t->obj); }, "OdDbDatabaseReactor::objectReAppended(" + dbo + ")", dbAndObject},
      {"objectOpenedForModify", 6, [t](R* r) { r->objectOpenedForModify(t->db, t->obj); }, "OdDbDatabaseReactor::objectOpenedForModify(" + dbo + ")", dbAndObject},
      {"objectModified", 7, [t](R* r) { r->objectModified(t->db, t->obj); }, "OdDbDatabaseReactor::objectModified(" + dbo + ")", dbAndObject},
      {"objectErased", 8, [t](R* r) { r->objectErased(t->db, t->obj, false); }, "OdDbDatabaseReactor::objectErased(" + dbo + ",false)",
       [=](const uint64_t* a) { dbAndObject(a); EXPECT_EQ(uint32_t(a[2]), 0u); }},
      // the short form is the same virtual: it reaches delegate 8, never 9
      {"objectErased (default flag)", 8, [t](R* r) { r->objectErased(t->db, t->obj); }, "OdDbDatabaseReactor::objectErased(" + dbo + ",true)",
       [=](const uint64_t* a) { dbAndObject(a); EXPECT_EQ(uint32_t(a[2]), 1u); }},
      {"headerSysVarWillChange", 10, [t](R* r) { r->headerSysVarWillChange(t->db, t->name); }, "OdDbDatabaseReactor::headerSysVarWillChange(" + addr(t->db) + ",\"CLAYER\")", dbAndName},
      {"headerSysVarChanged", 11, [t](R* r) { r->headerSysVarChanged(t->db, t->name); }, "OdDbDatabaseReactor::headerSysVarChanged(" + addr(t->db) + ",\"CLAYER\")", dbAndName},
      {"proxyResurrectionCompleted", 12, [t](R* r) { r->proxyResurrectionCompleted(t->db, t->name, t->ids); },
       "OdDbDatabaseReactor::proxyResurrectionCompleted(" + addr(t->db) + ",\"CLAYER\"," + addr(&t->ids) + ")",
       [=](const uint64_t* a) { dbAndName(a); EXPECT_EQ(a[2], uint64_t(&t->ids)); }},
      {"goodbye", 13, [t](R* r) { r->goodbye(t->db); }, "OdDbDatabaseReactor::goodbye(" + addr(t->db) + ")",
       [t](const uint64_t* a) { EXPECT_EQ(a[0], uint64_t(t->db)); }},
  };
}

TEST_F(DatabaseReactorDirector, WithNothingConnectedBehavesAsTheHostReactor) {
  expectObjectDelegates(*this, r, CVyDatabaseReactor::desc());
  // With no delegate connected, the host's own body must run and log the text from the table. The
  // false says that the method is not pure.
  for (const auto& n : databaseNotes(this)) expectFallback({n.method, n.slot, n.fallback, false}, [&] { n.call(r); });
}

TEST_F(DatabaseReactorDirector, ConnectedDelegatesReceiveTheConvertedArguments) {
  connectAll();
  for (const auto& n : databaseNotes(this)) {
    name = OdString("CLAYER");  // back to its 8-bit form for every call
    // expectDelegate makes the call and returns the record, whose argument words then go to the
    // entry's own checker.
    n.args(expectDelegate({n.method, n.slot, "", false}, [&] { n.call(r); }).a);
  }
}

TEST_F(DatabaseReactorDirector, ConnectingAgainKeepsOnlyTheSecondSet) {
  connectAll();
  connect<14>("CSharp_QORT_DOT_NET_CVyDatabaseReactor_director_connect", r, recorders<14, 1>());
  // One notification is enough here: an added set would give two records, and a kept first set
  // would give a family other than 1.
  r->goodbye(db);
  ASSERT_EQ(delegateCalls().size(), 1u);
  EXPECT_EQ(delegateCalls()[0].family, 1);
}

// The notifications for single variables have no slot in the connect array, so they must run in
// the host even with the full set of delegates connected.
TEST_F(DatabaseReactorDirector, PerVariableNotificationsStayWithTheHost) {
  connectAll();
  hostctl::clearCalls();
  r->headerSysVar_CLAYER_WillChange(db);
  r->headerSysVar_LTSCALE_Changed(db);
  r->headerSysVar_GRIPSIZE_Changed(db);
  // Comparing the whole log checks the order too. The class name in each text shows whose body
  // ran: LTSCALE is answered by the base reactor, the other two by the derived one.
  EXPECT_EQ(hostctl::calls(), (std::vector<std::string>{
                                  "CVyDatabaseReactor::headerSysVar_CLAYER_WillChange(" + addr(db) + ")",
                                  "OdDbDatabaseReactor::headerSysVar_LTSCALE_Changed(" + addr(db) + ")",
                                  "CVyDatabaseReactor::headerSysVar_GRIPSIZE_Changed(" + addr(db) + ")"}));
  EXPECT_TRUE(delegateCalls().empty());
}

TEST_F(DatabaseReactorDirector, ObjectEntryPoints) {
  connectAll();
  delegateResults()[1] = 0x1A;
  delegateResults()[0] = 0x1B;
  EXPECT_EQ(b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyDatabaseReactor_isA")(r), reinterpret_cast<void*>(0x1A));
  // The null class goes through to the delegate untouched, and its made-up answer comes back as it
  // is, so there is no reference to release.
  EXPECT_EQ(b.fn<void*(void*, void*)>("CSharp_QORT_DOT_NET_CVyDatabaseReactor_queryX")(r, nullptr), reinterpret_cast<void*>(0x1B));
  EXPECT_EQ(delegateCalls().size(), 2u);
  // Starts the count afresh, so that the empty check below covers just the explicit entries.
  delegateCalls().clear();
  EXPECT_EQ(b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyDatabaseReactor_isASwigExplicitCVyDatabaseReactor")(r), CVyDatabaseReactor::desc());
  void* q = b.fn<void*(void*, void*)>("CSharp_QORT_DOT_NET_CVyDatabaseReactor_queryXSwigExplicitCVyDatabaseReactor")(r, CVyDatabaseReactor::desc());
  EXPECT_EQ(q, r);
  r->release();
  EXPECT_TRUE(delegateCalls().empty());
  EXPECT_EQ(b.fn<void*()>("CSharp_QORT_DOT_NET_CVyDatabaseReactor_desc")(), CVyDatabaseReactor::desc());
  EXPECT_EQ(b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyDatabaseReactor_SWIGUpcast")(r), r);

  // The name is read from the list of strings passed to the managed side, not from the return
  // value.
  b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyDatabaseReactor_getRealClassName")(r);
  ASSERT_EQ(b.strings.size(), 1u);
  // The name must hold both parts: the director class, and the host template around it that does
  // the reference counting.
  EXPECT_NE(b.strings[0].find("OdRxObjectImpl"), std::string::npos) << b.strings[0];
  EXPECT_NE(b.strings[0].find("SwigDirector_CVyDatabaseReactor"), std::string::npos) << b.strings[0];
}

TEST_F(DatabaseReactorDirector, CastAndCreateObjectAreDetached) {
  auto cast = b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyDatabaseReactor_cast");
  // This cast returns the bare object with an added reference, not a boxed smart pointer, so the
  // test must release it by hand. Null in, or an object of another class, gives plain null.
  EXPECT_EQ(cast(r), r);
  EXPECT_EQ(r->numRefs(), 2);
  r->release();
  EXPECT_EQ(cast(nullptr), nullptr);
  OdSmartPtr<CVyDocumentManagerReactor> other = CVyDocumentManagerReactor::createObject();
  EXPECT_EQ(cast(other.get()), nullptr);
  // The created object comes with a single reference that belongs to the caller. It is given back
  // through the same delete entry that is used for directors.
  auto* made = static_cast<CVyDatabaseReactor*>(b.fn<void*()>("CSharp_QORT_DOT_NET_CVyDatabaseReactor_createObject")());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->numRefs(), 1);
  EXPECT_EQ(std::string(typeid(*made).name()).find("SwigDirector"), std::string::npos);
  b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyDatabaseReactor")(made);
}

TEST_F(DatabaseReactorDirector, GivingBackTheReferenceOfADetachedCastKeepsTheDelegates) {
  // The cast comes before the delegates are connected, so that the host's queryX finds the object;
  // a connected recorder would answer in its place.
  void* other = b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyDatabaseReactor_cast")(r);
  ASSERT_EQ(other, r);
  connectAll();
  // Gives back the reference that the cast added, so the count goes from 2 to 1. The fixture's
  // reference remains, and the delegates must stay connected with it.
  b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyDatabaseReactor")(other);
  EXPECT_EQ(r->numRefs(), 1);
  hostctl::clearCalls();
  r->goodbye(db);
  ASSERT_EQ(delegateCalls().size(), 1u);
  EXPECT_EQ(delegateCalls()[0].slot, 13);
  // An empty host log shows that the notification went to the delegate alone, without the host's
  // body running as well.
  EXPECT_TRUE(hostctl::calls().empty());
}

TEST_F(DatabaseReactorDirector, DeletedWhileADatabaseHoldsItStaysAliveUntilReleased) {
  connectAll();
  int live = hostctl::liveOdrxAllocs();
  // Stands for the reference a database takes. Without it the delete below would bring the count
  // to 0 and the next line would read freed memory.
  r->addRef();
  b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyDatabaseReactor")(r);
  EXPECT_EQ(r->numRefs(), 1);
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live);
  r->release();
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live - 1);
  // The release above freed the reactor, so TearDown has to find null here.
  r = nullptr;
}

// -------------------------------------------------------- document manager

class DocumentManagerReactorDirector : public DirectorTest {
 protected:
  // Same pattern as the database fixture: one owned reference, given back in TearDown unless the
  // test has cleared the pointer.
  void SetUp() override {
    DirectorTest::SetUp();
    r = create<CVyDocumentManagerReactor>("CSharp_new_CVyDocumentManagerReactor");
    ASSERT_NE(r, nullptr);
  }
  void TearDown() override {
    if (r) b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyDocumentManagerReactor")(r);
    DirectorTest::TearDown();
  }
  void connectAll() {
    // Sixteen slots: the object methods in 0 to 2, then the thirteen notifications in 3 to 15.
    connect<16>("CSharp_QORT_DOT_NET_CVyDocumentManagerReactor_director_connect", r, recorders<16>());
  }

 public:
  CVyDocumentManagerReactor* r = nullptr;
  CVyDocument* doc = reinterpret_cast<CVyDocument*>(0xD0C);
  CVyDatabase* db = reinterpret_cast<CVyDatabase*>(0xDB);
  // A real string object, because the delegates and entry points receive its address, not its
  // characters.
  CVyString file{OdString::fromUtf8("a.dwg")};
};

// Every notification: its host call, its plain and explicit entry points.
struct DocNote {
  // Besides being the label, this text is appended to the entry point prefix to look up the
  // exported symbol, so it must match the exported name exactly.
  const char* name;
  int slot;
  // The direct C++ call, as the host would make it; with delegates connected, both this route and
  // the entry point must reach the same slot.
  std::function<void(CVyDocumentManagerReactor*)> call;
  std::function<void(void* entry, void* self)> viaEntry;  // the entry point with the same arguments
  std::function<void(const uint64_t*)> args;
};

std::vector<DocNote> docNotes(DocumentManagerReactorDirector* t) {
  using R = CVyDocumentManagerReactor;
  auto docArg = [t](const uint64_t* a) { EXPECT_EQ(a[0], uint64_t(t->doc)); };
  auto dbArg = [t](const uint64_t* a) { EXPECT_EQ(a[0], uint64_t(t->db)); };
  // The looked-up symbol has no type, so the lambda casts it to the signature it really has. A
  // cast that does not fit the exported function would make the call undefined.
  auto byDoc = [t](void* e, void* s) { reinterpret_cast<void (*)(void*, void*)>(e)(s, t->doc); };
  auto byDb = [t](void* e, void* s) { reinterpret_cast<void (*)(void*, void*)>(e)(s, t->db); };
// Builds an entry for a notification that takes just the document. The label is made from the
// method name, so the two cannot drift apart. It relies on R, t, byDoc and docArg being in scope.
#define QORT_DOC_NOTE(name, slot) {#name, slot, [t](R* r) { r->name(t->doc); }, byDoc, docArg}
  // DocumentActivationModified is called with true by the host but with 7 through the entry point,
  // and both must arrive as 1: a non-zero flag is reduced to a bool. DocumentPreOpen uses -2 and
  // the largest int to show that sign and full width survive.
  return {
      QORT_DOC_NOTE(DocumentCreateStarted, 3),
      QORT_DOC_NOTE(DocumentCreated, 4),
      QORT_DOC_NOTE(DocumentToBeDestroyed, 5),
      {"DocumentDestroyed", 6, [t](R* r) { r->DocumentDestroyed(t->doc, t->file); },
       [t](void* e, void* s) { reinterpret_cast<void (*)(void*, void*, void*)>(e)(s, t->doc, &t->file); },
       [t](const uint64_t* a) { EXPECT_EQ(a[0], uint64_t(t->doc)); EXPECT_EQ(a[1], uint64_t(&t->file)); }},
      {"DatabaseAttached", 7, [t](R* r) { r->DatabaseAttached(t->db); }, byDb, dbArg},
      {"DatabaseDetached", 8, [t](R* r) { r->DatabaseDetached(t->db); }, byDb, dbArg},
      QORT_DOC_NOTE(DocumentToBeActivated, 9),
      QORT_DOC_NOTE(DocumentToBeDeactivated, 10),
      QORT_DOC_NOTE(DocumentActivated, 11),
      QORT_DOC_NOTE(DocumentCreateCanceled, 12),
      QORT_DOC_NOTE(DocumentBecameCurrent, 13),
      {"DocumentActivationModified", 14, [](R* r) { r->DocumentActivationModified(true); },
       [](void* e, void* s) { reinterpret_cast<void (*)(void*, unsigned)>(e)(s, 7); },
       [](const uint64_t* a) { EXPECT_EQ(uint32_t(a[0]), 1u); }},
      {"DocumentPreOpen", 15, [t](R* r) { r->DocumentPreOpen(t->doc, t->file, -2, 0x7FFFFFFF); },
       [t](void* e, void* s) { reinterpret_cast<void (*)(void*, void*, void*, int, int)>(e)(s, t->doc, &t->file, -2, 0x7FFFFFFF); },
       [t](const uint64_t* a) {
         EXPECT_EQ(a[0], uint64_t(t->doc));
         EXPECT_EQ(a[1], uint64_t(&t->file));
         // The 32-bit cast drops whatever the upper half of the word holds before the sign is
         // compared.
         EXPECT_EQ(int32_t(a[2]), -2);
         EXPECT_EQ(int32_t(a[3]), 0x7FFFFFFF);
       }},
  };
#undef QORT_DOC_NOTE
}

TEST_F(DocumentManagerReactorDirector, WithNothingConnectedIgnoresEveryNotification) {
  expectObjectDelegates(*this, r, CVyDocumentManagerReactor::desc());
  // The empty fallback text stands for host bodies that log nothing, so silence is the expected
  // result.
  for (const DocNote& n : docNotes(this)) expectFallback({n.name, n.slot, "", false}, [&] { n.call(r); });
}

TEST_F(DocumentManagerReactorDirector, HostCallsAndPlainEntryPointsReachTheDelegates) {
  connectAll();
  for (const DocNote& n : docNotes(this)) {
    // The same checker runs twice, first on the host's call and then on the exported entry, so
    // both routes must deliver equal arguments.
    n.args(expectDelegate({n.name, n.slot, "", false}, [&] { n.call(r); }).a);
    std::string entry = std::string("CSharp_QORT_DOT_NET_CVyDocumentManagerReactor_") + n.name;
    n.args(expectDelegate({n.name, n.slot, "", false}, [&] { n.viaEntry(b.symbol(entry.c_str()), r); }).a);
  }
}

TEST_F(DocumentManagerReactorDirector, ConnectingAgainKeepsOnlyTheSecondSet) {
  connectAll();
  connect<16>("CSharp_QORT_DOT_NET_CVyDocumentManagerReactor_director_connect", r, recorders<16, 1>());
  r->DocumentCreated(doc);
  ASSERT_EQ(delegateCalls().size(), 1u);
  EXPECT_EQ(delegateCalls()[0].family, 1);
}

TEST_F(DocumentManagerReactorDirector, ExplicitEntryPointsDoNothing) {
  connectAll();
  for (const DocNote& n : docNotes(this)) {
    std::string entry = std::string("CSharp_QORT_DOT_NET_CVyDocumentManagerReactor_") + n.name +
                        "SwigExplicitCVyDocumentManagerReactor";
    // The explicit entries skip the connected delegates and run the host's empty bodies. The calls
    // are made with valid arguments, so no argument error may be reported either.
    n.viaEntry(b.symbol(entry.c_str()), r);
    EXPECT_TRUE(delegateCalls().empty()) << entry;
  }
  EXPECT_TRUE(b.arguments.empty());
}

TEST_F(DocumentManagerReactorDirector, NullHostStringIsReportedPlainOrExplicit) {
  connectAll();
  const char* entries[] = {"DocumentDestroyed", "DocumentDestroyedSwigExplicitCVyDocumentManagerReactor"};
  for (const char* e : entries) {
    // Clears the report from the previous round; otherwise the second entry could pass on the
    // message left by the first.
    b.reset();
    std::string entry = std::string("CSharp_QORT_DOT_NET_CVyDocumentManagerReactor_") + e;
    // The string is taken by reference on the host side, so null cannot be passed on. The entry
    // must report it and return before a delegate is reached, in the plain form as well.
    b.fn<void(void*, void*, void*)>(entry.c_str())(r, doc, nullptr);
    EXPECT_EQ(harness::nullReport(), "CVyString const & type is null") << e;
  }
  const char* preOpen[] = {"DocumentPreOpen", "DocumentPreOpenSwigExplicitCVyDocumentManagerReactor"};
  for (const char* e : preOpen) {
    b.reset();
    std::string entry = std::string("CSharp_QORT_DOT_NET_CVyDocumentManagerReactor_") + e;
    b.fn<void(void*, void*, void*, int, int)>(entry.c_str())(r, doc, nullptr, 1, 2);
    EXPECT_EQ(harness::nullReport(), "CVyString const & type is null") << e;
  }
  EXPECT_TRUE(delegateCalls().empty());
}

TEST_F(DocumentManagerReactorDirector, ObjectEntryPointsAndBoxedCasts) {
  // Nothing is connected in this test, so even the plain isA and queryX entries get the host's
  // answers.
  EXPECT_EQ(b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyDocumentManagerReactor_isA")(r), CVyDocumentManagerReactor::desc());
  EXPECT_EQ(b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyDocumentManagerReactor_isASwigExplicitCVyDocumentManagerReactor")(r),
            CVyDocumentManagerReactor::desc());
  void* q = b.fn<void*(void*, void*)>("CSharp_QORT_DOT_NET_CVyDocumentManagerReactor_queryX")(r, CVyDocumentManagerReactor::desc());
  EXPECT_EQ(q, r);
  r->release();
  // Asking for a base class succeeds too and returns the same object, again with a reference to
  // release.
  q = b.fn<void*(void*, void*)>("CSharp_QORT_DOT_NET_CVyDocumentManagerReactor_queryXSwigExplicitCVyDocumentManagerReactor")(r, OdRxObject::desc());
  EXPECT_EQ(q, r);
  r->release();
  EXPECT_EQ(b.fn<void*()>("CSharp_QORT_DOT_NET_CVyDocumentManagerReactor_desc")(), CVyDocumentManagerReactor::desc());
  EXPECT_EQ(b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyDocumentManagerReactor_SWIGUpcast")(r), r);

  auto cast = b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyDocumentManagerReactor_cast");
  // Unlike the database reactor's cast, this one returns a heap-allocated holder. Deleting the
  // holder gives back its reference, so no release is called on the reactor itself.
  auto* held = static_cast<OdSmartPtr<CVyDocumentManagerReactor>*>(cast(r));
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->get(), r);
  EXPECT_EQ(r->numRefs(), 2);
  delete held;
  // Null in still gives a holder, one that holds null, so a caller must test its content and must
  // delete it in that case too.
  held = static_cast<OdSmartPtr<CVyDocumentManagerReactor>*>(cast(nullptr));
  ASSERT_NE(held, nullptr);
  EXPECT_TRUE(held->isNull());
  delete held;
  held = static_cast<OdSmartPtr<CVyDocumentManagerReactor>*>(b.fn<void*()>("CSharp_QORT_DOT_NET_CVyDocumentManagerReactor_createObject")());
  ASSERT_NE(held, nullptr);
  ASSERT_FALSE(held->isNull());
  EXPECT_EQ((*held)->numRefs(), 1);
  delete held;
}

TEST_F(DocumentManagerReactorDirector, DeletedWhileTheManagerHoldsItStaysAliveUntilReleased) {
  connectAll();
  int live = hostctl::liveOdrxAllocs();
  r->addRef();  // the document manager's AddReactor
  // Two references exist at this point, the fixture's and the manager's. Deleting drops the first,
  // and the reactor lives until the manager's release takes the count from 1 to 0.
  b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyDocumentManagerReactor")(r);
  EXPECT_EQ(r->numRefs(), 1);
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live);
  r->release();
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live - 1);
  r = nullptr;
}

// ---------------------------------------------------------- layout manager

class LayoutManagerReactorDirector : public DirectorTest {
 protected:
  // Creates the reactor with the one reference that the fixture owns; a null result stops the test
  // before its body runs.
  void SetUp() override {
    DirectorTest::SetUp();
    r = create<CVyLayoutManagerReactor>("CSharp_new_CVyLayoutManagerReactor");
    ASSERT_NE(r, nullptr);
  }
  void TearDown() override {
    if (r) b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyLayoutManagerReactor")(r);
    DirectorTest::TearDown();
  }
  void connectAll() {
    // Seventeen slots: the object methods in 0 to 2, then the layout notifications in 3 to 16.
    connect<17>("CSharp_QORT_DOT_NET_CVyLayoutManagerReactor_director_connect", r, recorders<17>());
  }

 public:
  CVyLayoutManagerReactor* r = nullptr;
  OdString first{"Layout1"};
  // Holds a character outside ASCII, so a conversion that just widened bytes would show up in the
  // compared text.
  OdString second = OdString::fromUtf8("Plan ü");
  // The host logs ids in decimal: 0x11 appears as 17 and 0x22 as 34 in the expected fallback
  // texts.
  OdDbObjectId id1 = OdDbObjectId::fromNumber(0x11);
  OdDbObjectId id2 = OdDbObjectId::fromNumber(0x22);
};

std::vector<Note<CVyLayoutManagerReactor>> layoutNotes(LayoutManagerReactorDirector* t) {
  using R = CVyLayoutManagerReactor;
  auto nameId = [t](const uint64_t* a) {
    EXPECT_EQ(a[0], uint64_t(t->first.c_str()));
    EXPECT_EQ(textAt(a[0]), "Layout1");
    EXPECT_EQ(a[1], uint64_t(&t->id1));  // the host's own id, not a copy
  };
  // For the rename notifications, which pass the old name, the new name and then the id. The names
  // are compared by text and the id by address.
  auto twoNamesId = [t](const uint64_t* a) {
    EXPECT_EQ(textAt(a[0]), "Layout1");
    EXPECT_EQ(textAt(a[1]), "Plan ü");
    EXPECT_EQ(a[2], uint64_t(&t->id1));
  };
  std::string one = "(\"Layout1\",17)";
  std::string two = "(\"Layout1\",\"Plan ü\",17)";
// The cls argument names the class whose body is expected to log the call: the last two
// notifications have theirs in CVyLayoutManagerReactor, the others in the base. The adjacent
// literals are joined before the plus, which then appends the argument text.
#define QORT_LAYOUT(name, slot, cls) \
  {#name, slot, [t](R* r) { r->name(t->first, t->id1); }, #cls "::" #name + one, nameId}
#define QORT_LAYOUT2(name, slot) \
  {#name, slot, [t](R* r) { r->name(t->first, t->second, t->id1); }, "OdDbLayoutManagerReactor::" #name + two, twoNamesId}
  // layoutCopied alternates names and ids, so its ids sit in words 1 and 3. The two different ids
  // would reveal a swap.
  return {
      QORT_LAYOUT(layoutCreated, 3, OdDbLayoutManagerReactor),
      QORT_LAYOUT(layoutToBeRemoved, 4, OdDbLayoutManagerReactor),
      QORT_LAYOUT(layoutRemoved, 5, OdDbLayoutManagerReactor),
      QORT_LAYOUT(abortLayoutRemoved, 6, OdDbLayoutManagerReactor),
      QORT_LAYOUT(layoutToBeCopied, 7, OdDbLayoutManagerReactor),
      {"layoutCopied", 8, [t](R* r) { r->layoutCopied(t->first, t->id1, t->second, t->id2); },
       "OdDbLayoutManagerReactor::layoutCopied(\"Layout1\",17,\"Plan ü\",34)",
       [t](const uint64_t* a) {
         EXPECT_EQ(textAt(a[0]), "Layout1");
         EXPECT_EQ(a[1], uint64_t(&t->id1));
         EXPECT_EQ(textAt(a[2]), "Plan ü");
         EXPECT_EQ(a[3], uint64_t(&t->id2));
       }},
      QORT_LAYOUT(abortLayoutCopied, 9, OdDbLayoutManagerReactor),
      QORT_LAYOUT2(layoutToBeRenamed, 10),
      QORT_LAYOUT2(layoutRenamed, 11),
      QORT_LAYOUT2(abortLayoutRename, 12),
      QORT_LAYOUT(layoutSwitched, 13, OdDbLayoutManagerReactor),
      QORT_LAYOUT(plotStyleTableChanged, 14, OdDbLayoutManagerReactor),
      QORT_LAYOUT(layoutToBeDeactivated, 15, CVyLayoutManagerReactor),
      QORT_LAYOUT(layoutToBeActivated, 16, CVyLayoutManagerReactor),
  };
#undef QORT_LAYOUT
#undef QORT_LAYOUT2
}

TEST_F(LayoutManagerReactorDirector, WithNothingConnectedBehavesAsTheHostReactor) {
  expectObjectDelegates(*this, r, CVyLayoutManagerReactor::desc());
  for (const auto& n : layoutNotes(this)) expectFallback({n.method, n.slot, n.fallback, false}, [&] { n.call(r); });
}

TEST_F(LayoutManagerReactorDirector, ConnectedDelegatesReceiveNamesAndTheHostsIds) {
  connectAll();
  // Read after connecting, so that whatever the set-up allocates is not charged to the
  // notifications.
  int live = hostctl::liveOdrxAllocs();
  for (const auto& n : layoutNotes(this)) {
    // Gives each notification a newly built name, so that no call depends on what an earlier one
    // did to the string.
    first = OdString("Layout1");
    n.args(expectDelegate({n.method, n.slot, "", false}, [&] { n.call(r); }).a);
  }
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live);  // nothing allocated per call
}

TEST_F(LayoutManagerReactorDirector, ConnectingAgainKeepsOnlyTheSecondSet) {
  connectAll();
  connect<17>("CSharp_QORT_DOT_NET_CVyLayoutManagerReactor_director_connect", r, recorders<17, 1>());
  r->layoutSwitched(first, id1);
  ASSERT_EQ(delegateCalls().size(), 1u);
  EXPECT_EQ(delegateCalls()[0].family, 1);
}

TEST_F(LayoutManagerReactorDirector, ActivationEntryPoints) {
  connectAll();
  const char16_t name[] = u"Layout2";
  textArguments() = 1;
  // A slot of -1 marks an explicit entry, which must leave the delegates alone and log the host
  // text instead. For the plain entries the host text is unused and stays null.
  struct Case { const char* suffix; int slot; const char* host; };
  const Case cases[] = {
      {"layoutToBeActivated", 16, nullptr},
      {"layoutToBeDeactivated", 15, nullptr},
      {"layoutToBeActivatedSwigExplicitCVyLayoutManagerReactor", -1, "CVyLayoutManagerReactor::layoutToBeActivated(\"Layout2\",17)"},
      {"layoutToBeDeactivatedSwigExplicitCVyLayoutManagerReactor", -1, "CVyLayoutManagerReactor::layoutToBeDeactivated(\"Layout2\",17)"},
  };
  for (const Case& c : cases) {
    std::string entry = std::string("CSharp_QORT_DOT_NET_CVyLayoutManagerReactor_") + c.suffix;
    auto f = b.fn<void(void*, const char16_t*, void*)>(entry.c_str());
    hostctl::clearCalls();
    delegateCalls().clear();
    f(r, name, &id1);
    if (c.slot >= 0) {
      ASSERT_EQ(delegateCalls().size(), 1u) << c.suffix;
      EXPECT_EQ(delegateCalls()[0].slot, c.slot);
      // Here the entry point converts a raw UTF-16 name, so the test compares the recorded text,
      // while the id must still be the caller's own object.
      EXPECT_EQ(delegateCalls()[0].text[0], "Layout2");
      EXPECT_EQ(delegateCalls()[0].a[1], uint64_t(&id1));
    } else {
      EXPECT_TRUE(delegateCalls().empty()) << c.suffix;
      EXPECT_EQ(hostctl::lastCall(), c.host);
    }
    // a null name is the empty one; a null id is reported and nothing runs
    b.reset();
    delegateCalls().clear();
    hostctl::clearCalls();
    // Both arguments are null at once, yet the expected report names the id. The check has to come
    // before either route starts, as the delegate and host logs must both stay empty.
    f(r, nullptr, nullptr);
    EXPECT_EQ(harness::nullReport(), "OdDbObjectId const & type is null") << c.suffix;
    EXPECT_TRUE(delegateCalls().empty());
    EXPECT_TRUE(hostctl::calls().empty());
  }
}

TEST_F(LayoutManagerReactorDirector, ObjectEntryPointsAndDetachedCasts) {
  connectAll();
  delegateResults()[1] = 0x1A;
  EXPECT_EQ(b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyLayoutManagerReactor_isA")(r), reinterpret_cast<void*>(0x1A));
  // From here on the count covers three calls: the two explicit entries, which add nothing, and
  // the plain queryX, which adds the single call expected below.
  delegateCalls().clear();
  EXPECT_EQ(b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyLayoutManagerReactor_isASwigExplicitCVyLayoutManagerReactor")(r),
            CVyLayoutManagerReactor::desc());
  void* q = b.fn<void*(void*, void*)>("CSharp_QORT_DOT_NET_CVyLayoutManagerReactor_queryXSwigExplicitCVyLayoutManagerReactor")(
      r, CVyLayoutManagerReactor::desc());
  EXPECT_EQ(q, r);
  r->release();
  // Set after the explicit queryX has run, which shows by its real answer that it does not use
  // this slot's delegate.
  delegateResults()[0] = 0x1B;
  EXPECT_EQ(b.fn<void*(void*, void*)>("CSharp_QORT_DOT_NET_CVyLayoutManagerReactor_queryX")(r, nullptr), reinterpret_cast<void*>(0x1B));
  EXPECT_EQ(delegateCalls().size(), 1u);
  EXPECT_EQ(b.fn<void*()>("CSharp_QORT_DOT_NET_CVyLayoutManagerReactor_desc")(), CVyLayoutManagerReactor::desc());
  EXPECT_EQ(b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyLayoutManagerReactor_SWIGUpcast")(r), r);
  b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyLayoutManagerReactor_getRealClassName")(r);
  ASSERT_EQ(b.strings.size(), 1u);
  EXPECT_NE(b.strings[0].find("OdRxObjectImpl"), std::string::npos) << b.strings[0];
  EXPECT_NE(b.strings[0].find("SwigDirector_CVyLayoutManagerReactor"), std::string::npos) << b.strings[0];

  // cast asks the object's queryX: with its delegate gone, the host's answers
  connect<17>("CSharp_QORT_DOT_NET_CVyLayoutManagerReactor_director_connect", r, std::vector<void*>(17, nullptr));
  auto cast = b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyLayoutManagerReactor_cast");
  // The cast returns the same bare pointer and adds a reference, so the count is 2 until the
  // release below.
  EXPECT_EQ(cast(r), r);
  EXPECT_EQ(r->numRefs(), 2);
  r->release();
  auto* made = static_cast<CVyLayoutManagerReactor*>(b.fn<void*()>("CSharp_QORT_DOT_NET_CVyLayoutManagerReactor_createObject")());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->numRefs(), 1);
  b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyLayoutManagerReactor")(made);
}

TEST_F(LayoutManagerReactorDirector, HostErrorInTheConstructorGivesNull) {
  // The error is built before the live count is read, so its construction stays out of the
  // comparison.
  OdEdCancel error;
  int live = hostctl::liveOdrxAllocs();
  // The fixture's reactor already exists, so the failure hits the second construction alone and r
  // stays usable for TearDown.
  hostctl::failNextCall([&] { throw error; });
  EXPECT_EQ(b.fn<void*()>("CSharp_new_CVyLayoutManagerReactor")(), nullptr);
  EXPECT_EQ(b.hostErrors.size(), 1u);
  // An unchanged count shows that the storage taken for the failed object was given back.
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live);
}

TEST_F(LayoutManagerReactorDirector, DeletedWhileTheHostHoldsItStaysAliveUntilReleased) {
  connectAll();
  int live = hostctl::liveOdrxAllocs();
  // Plays the part of the host's own reference. The delete entry then takes the count from 2 to 1,
  // and the allocation must remain.
  r->addRef();
  b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyLayoutManagerReactor")(r);
  EXPECT_EQ(r->numRefs(), 1);
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live);
  // The last reference goes here, so exactly one allocation disappears. The pointer is cleared
  // next so that TearDown does not delete it again.
  r->release();
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live - 1);
  r = nullptr;
}

}  // namespace
