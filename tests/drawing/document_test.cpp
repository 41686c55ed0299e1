// Documents: lent services, the selection-set factory, window handles and
// state queries, attaching a database, boxed smart pointers, deletion.
#include <functional>
#include "DrawingFixture.h"
#include "qzkernel/CVyDocument.h"
#include "harness/VirtualPosition.h"

extern "C" void QortStandIn_SetActiveDocument(CVyDocument* document);

namespace drawing {
namespace {

// Makes a pointer out of a plain number. The result has no object behind it, so it may be compared
// but not dereferenced.
template <class T>
T* fake(uintptr_t n) { return reinterpret_cast<T*>(n); }

// A document whose every answer is recognisable.
class FakeDocument : public CVyDocument {
 public:
  // Each service answers with its own number, so an entry point wired to a neighbour shows up at
  // once: reaching GetVyUserIO in place of GetVyAPI would give 0x2004, not 0x2003.
  CVyDisplayDevice* GetVyDisplayDevice() override { return fake<CVyDisplayDevice>(0x2001); }
  CVyDatabase* GetVyDatabase() override { return fake<CVyDatabase>(0x2002); }
  CVyAPI* GetVyAPI() override { return fake<CVyAPI>(0x2003); }
  CVyUserIO* GetVyUserIO() override { return fake<CVyUserIO>(0x2004); }
  CVyView* GetActiveVyView() override { return fake<CVyView>(0x2005); }
  CVySelectionSet* GetVyMainSelectionSet() override { return fake<CVySelectionSet>(0x2006); }
  CVySelectionSet* GetVyWorkingSelectionSet() override { return fake<CVySelectionSet>(0x2007); }
  CVyInputPointManager* GetVyInputPointManager() override { return fake<CVyInputPointManager>(0x2008); }
  CVyDocumentHistory* GetHistory() override { return fake<CVyDocumentHistory>(0x2009); }
  CVyScriptEngine* GetVyScriptEngine() override { return fake<CVyScriptEngine>(0x200a); }
  CVyCommandContext* GetVyCommandContext() override { return fake<CVyCommandContext>(0x200b); }
  // Both handles have bits set at the top and the bottom of the 64. Cut to 32 bits this one would
  // read 1, so a narrowed return type fails the comparison.
  OdUInt64 GetOverallWindowHandle() override { return 0xA000000000000001ull; }
  OdUInt64 GetDocumentWindowHandle() override { return 0xB000000000000002ull; }
  // Negative, so that a lost sign is seen: -3 read as an unsigned 16-bit value would be 65533.
  OdInt16 GetVyNumber() override { return -3; }
  bool IsInsideSelect() override { return true; }
  bool IsInsideEntsel() override { return true; }
  bool IsInsideNEntsel() override { return true; }
  bool IsInsideDragSelectSequence() override { return true; }
  bool IsInsideDragDropSequence() override { return true; }
  bool IsValid() override { return true; }
  bool IsRefeditActive() override { return true; }
  bool IsBEditActive() override { return true; }
};

class Documents : public DrawingTest {
 protected:
  // The log is cleared last, so that nothing logged while the document was made counts against a
  // test.
  void SetUp() override {
    DrawingTest::SetUp();
    doc = CVyDocument::createObject();
    hostctl::clearCalls();
  }
  // Drops the document before the base fixture goes, because it may still hold a reference to the
  // fixture's database.
  void TearDown() override {
    doc.release();
    DrawingTest::TearDown();
  }
  OdSmartPtr<CVyDocument> doc;
};

TEST_F(Documents, ServicesAreTheHostsPointersLent) {
  // The smart pointer owns the fake for the length of the test; the entry points only borrow the
  // raw pointer from d.get().
  OdSmartPtr<CVyDocument> d = OdRxObjectImpl<FakeDocument, CVyDocument>::createObject();
  struct Case { const char* entry; uintptr_t expected; };
  const Case cases[] = {
      {"GetVyDisplayDevice", 0x2001}, {"GetVyDatabase__SWIG_0", 0x2002}, {"GetVyAPI", 0x2003},
      {"GetVyUserIO", 0x2004}, {"GetActiveVyView", 0x2005}, {"GetVyMainSelectionSet", 0x2006},
      {"GetVyWorkingSelectionSet", 0x2007}, {"GetVyInputPointManager", 0x2008}, {"GetHistory", 0x2009},
      {"GetVyScriptEngine", 0x200a}, {"GetVyCommandContext", 0x200b},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fn<void*(void*)>(std::string("CVyDocument_") + c.entry)(d.get()), fake<void>(c.expected)) << c.entry;
  // The handles are returned by value as full 64-bit integers, not as pointers to them.
  EXPECT_EQ(fn<uint64_t(void*)>("CVyDocument_GetOverallWindowHandle")(d.get()), 0xA000000000000001ull);
  EXPECT_EQ(fn<uint64_t(void*)>("CVyDocument_GetDocumentWindowHandle")(d.get()), 0xB000000000000002ull);
  EXPECT_EQ(fn<short(void*)>("CVyDocument_GetVyNumber")(d.get()), -3);
  // A bool crosses the C boundary as an unsigned int, and true has to be exactly 1, not just some
  // non-zero value.
  for (const char* q : {"IsInsideSelect", "IsInsideEntsel", "IsInsideNEntsel", "IsInsideDragSelectSequence",
                        "IsInsideDragDropSequence", "IsValid", "IsRefeditActive", "IsBEditActive"})
    EXPECT_EQ(fn<unsigned(void*)>(std::string("CVyDocument_") + q)(d.get()), 1u) << q;
}

TEST_F(Documents, EachCallReachesTheNamedOperation) {
  // the non-const GetVyDatabase is the one reached
  for (const char* op : {"GetVyDisplayDevice", "GetVyAPI", "GetVyUserIO", "GetActiveVyView", "GetVyMainSelectionSet",
                         "GetVyWorkingSelectionSet", "GetVyInputPointManager", "GetHistory", "GetVyScriptEngine",
                         "GetVyCommandContext", "GetOverallWindowHandle", "GetDocumentWindowHandle", "GetVyNumber",
                         "IsInsideSelect", "IsValid", "IsBEditActive", "Redraw", "ShrinkMemory"}) {
    // Cleared on every pass, because only() expects the log to hold that single call and nothing
    // from the pass before.
    hostctl::clearCalls();
    fn<void(void*)>(std::string("CVyDocument_") + op)(doc.get());
    // The host logs the bare method name, so the entry CVyDocument_Redraw has to leave exactly
    // "Redraw()".
    EXPECT_EQ(calls(), only(std::string(op) + "()"));
  }
  // Kept out of the loop because the names differ: the entry point carries the overload suffix
  // __SWIG_0, while the host logs plain GetVyDatabase.
  hostctl::clearCalls();
  fn<void*(void*)>("CVyDocument_GetVyDatabase__SWIG_0")(doc.get());
  EXPECT_EQ(calls(), only("GetVyDatabase()"));
}

TEST_F(Documents, CreateSelectionSetFlags) {
  auto create0 = fn<void*(void*, unsigned, unsigned)>("CVyDocument_CreateSelectionSet__SWIG_0");
  auto create1 = fn<void*(void*, unsigned)>("CVyDocument_CreateSelectionSet__SWIG_1");
  // Flags arrive as unsigned ints and any non-zero value means true. 4 and 2 both have a clear
  // lowest bit, so a conversion that looked at that bit alone would log false for them.
  create0(doc.get(), 4, 2);
  EXPECT_EQ(hostctl::lastCall(), "CreateSelectionSet(true,true)");
  create0(doc.get(), 0, 1);
  EXPECT_EQ(hostctl::lastCall(), "CreateSelectionSet(false,true)");
  // The shorter overload takes one flag; 9 becomes true and the omitted second flag is logged as
  // false.
  create1(doc.get(), 9);
  EXPECT_EQ(hostctl::lastCall(), "CreateSelectionSet(true,false)");
}

TEST_F(Documents, CommandWindowHistoryIsANewHostString) {
  CVyString* history = static_cast<CVyString*>(fn<void*(void*)>("CVyDocument_GetCommandWindowHistory")(doc.get()));
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(history->utf8_str(), "Command: LINE");
  delete history;  // the caller's, as delete_CVyString would
  // Arms a failure for the next host call. The entry point then has to return null instead of a
  // string, with exactly one host error recorded.
  failNext();
  EXPECT_EQ(fn<void*(void*)>("CVyDocument_GetCommandWindowHistory")(doc.get()), nullptr);
  EXPECT_TRUE(oneHostError());
}

TEST_F(Documents, AttachDatabaseLeavesTheReferencesTheHostKept) {
  auto attach = fn<void(void*, void*)>("CVyDocument_AttachDatabase");
  // The counts below are compared with this baseline, since the fixture already holds references
  // of its own to the database.
  const int before = db->numRefs();
  attach(doc.get(), db.get());  // the stand-in document keeps its smart pointer
  EXPECT_EQ(db->numRefs(), before + 1);
  EXPECT_EQ(doc->GetVyDatabase(), db.get());
  // Drops the first attach from the log, so that only() sees the null one alone.
  hostctl::clearCalls();
  attach(doc.get(), nullptr);  // a null database is an empty smart pointer
  EXPECT_EQ(calls(), only("AttachDatabase(null)"));
  // Attaching null replaced the pointer kept by the document, so the reference taken by the first
  // attach has been given back.
  EXPECT_EQ(db->numRefs(), before);
  // Null is a valid argument here and must not be reported as a null-argument error.
  EXPECT_TRUE(b.arguments.empty());

  failNext();
  attach(doc.get(), db.get());
  EXPECT_TRUE(oneHostError());
  EXPECT_EQ(db->numRefs(), before);  // the entry point's temporaries are given back
}

TEST_F(Documents, CastAndCreateObjectAreBoxedHolders) {
  // These entry points return the address of a smart pointer on the heap, not the document itself.
  // The caller has to delete that box, and deleting it gives back the reference inside.
  typedef OdSmartPtr<CVyDocument> Holder;
  const int before = doc->numRefs();
  Holder* same = static_cast<Holder*>(fn<void*(const void*)>("CVyDocument_cast")(doc.get()));
  ASSERT_NE(same, nullptr);
  EXPECT_EQ(same->get(), doc.get());
  EXPECT_EQ(doc->numRefs(), before + 1);
  delete same;
  EXPECT_EQ(doc->numRefs(), before);

  // no document: a holder that holds null, not a null result
  Holder* none = static_cast<Holder*>(fn<void*(const void*)>("CVyDocument_cast")(nullptr));
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->isNull());
  delete none;

  Holder* made = static_cast<Holder*>(fn<void*()>("CVyDocument_createObject")());
  ASSERT_NE(made, nullptr);
  // The box holds the sole reference, so the delete below frees the new document along with it.
  EXPECT_EQ((*made)->numRefs(), 1);
  delete made;

  failNext();
  EXPECT_EQ(fn<void*()>("CVyDocument_createObject")(), nullptr);
  EXPECT_TRUE(oneHostError());
}

TEST_F(Documents, RunTimeClassAndUpcast) {
  EXPECT_EQ(fn<void*()>("CVyDocument_desc")(), CVyDocument::desc());
  EXPECT_EQ(fn<void*(void*)>("CVyDocument_isA")(doc.get()), CVyDocument::desc());
  OdRxObject* q = fn<OdRxObject*(void*, const void*)>("CVyDocument_queryX")(doc.get(), CVyDocument::desc());
  EXPECT_EQ(q, static_cast<OdRxObject*>(doc.get()));
  // queryX returns its result with a reference added for the caller; without this release the
  // document would outlive the fixture.
  q->release();
  EXPECT_EQ(fn<void*(void*)>("CVyDocument_SWIGUpcast")(doc.get()), static_cast<void*>(doc.get()));
}

TEST_F(Documents, DeleteDestroysThroughTheVirtualDestructor) {
  auto del = fn<void(void*)>("delete_CVyDocument");
  del(nullptr);  // nothing
  // Taken before the object is made, so the count can only match again if the memory of the new
  // document was returned.
  const int allocs = hostctl::liveOdrxAllocs();
  // detach gives up the smart pointer's hold without releasing the object, which leaves del as the
  // one thing that can free it.
  del(OdRxObjectImpl<CVyDocument>::createObject().detach());
  EXPECT_EQ(hostctl::liveOdrxAllocs(), allocs);
}

TEST_F(Documents, ActiveDocumentIsTheHostsPointer) {
  auto active = fn<void*()>("ACTIVE_DOCUMENT");
  // The active document is state outside the fixture, so the test sets its starting value instead
  // of relying on what an earlier test left.
  QortStandIn_SetActiveDocument(nullptr);
  EXPECT_EQ(active(), nullptr);
  QortStandIn_SetActiveDocument(doc.get());
  EXPECT_EQ(active(), doc.get());
  // A document is still set at this point, so the null comes from the failure and not from an
  // empty slot.
  failNext();
  EXPECT_EQ(active(), nullptr);
  EXPECT_TRUE(oneHostError());
  // TearDown releases the document, and the host must not be left with a pointer to it.
  QortStandIn_SetActiveDocument(nullptr);
}

TEST_F(Documents, HostErrorsGiveTheNeutralValue) {
  for (const char* lent : {"GetVyAPI", "GetVyDatabase__SWIG_0", "GetVyCommandContext"}) {
    // Clears the error of the pass before; otherwise oneHostError would find more than one.
    b.reset();
    failNext();
    EXPECT_EQ(fn<void*(void*)>(std::string("CVyDocument_") + lent)(doc.get()), nullptr) << lent;
    EXPECT_TRUE(oneHostError());
  }
  b.reset();
  failNext();
  EXPECT_EQ(fn<void*(void*, unsigned)>("CVyDocument_CreateSelectionSet__SWIG_1")(doc.get(), 1), nullptr);
  EXPECT_TRUE(oneHostError());
  b.reset();
  failNext();
  // The neutral value follows the return type: null for pointers, 0 for a bool, a number or a
  // handle. Redraw returns nothing, so only its recorded error can be checked.
  EXPECT_EQ(fn<unsigned(void*)>("CVyDocument_IsValid")(doc.get()), 0u);
  EXPECT_TRUE(oneHostError());
  b.reset();
  failNext();
  EXPECT_EQ(fn<short(void*)>("CVyDocument_GetVyNumber")(doc.get()), 0);
  EXPECT_TRUE(oneHostError());
  b.reset();
  failNext();
  EXPECT_EQ(fn<uint64_t(void*)>("CVyDocument_GetDocumentWindowHandle")(doc.get()), 0u);
  EXPECT_TRUE(oneHostError());
  b.reset();
  failNext();
  fn<void(void*)>("CVyDocument_Redraw")(doc.get());
  EXPECT_TRUE(oneHostError());
}

// Exact from the base's positions 0 to 10 up to the overall window handle;
// a count the host leaves open stands after it, so from the document window
// handle on the rows are placed relative to that one.
TEST(DocumentTable, EveryOperationStandsAtItsPosition) {
  typedef CVyDocument D;
  using harness::at;
  // The anchor for the later rows. If it were 27, GetVyNumber would be expected at 30, because its
  // row asks for a distance of 3.
  const int window = at(&D::GetDocumentWindowHandle);
  // A row gives a label, the measured position and the expected one. GetVyDatabase is overloaded,
  // so at<> has to spell out the signature to pick one. No row stands for 24 or for distance 12,
  // yet both are counted: AttachDatabase is at 23 and the next row at 25.
  harness::expectPositions({
      {"GetVyDisplayDevice", at(&D::GetVyDisplayDevice), 11},
      {"(not reached: GetVyDatabase const)", at<const CVyDatabase*() const>(&D::GetVyDatabase), 12},
      {"GetVyDatabase__SWIG_0", at<CVyDatabase*()>(&D::GetVyDatabase), 13},
      {"GetVyAPI", at(&D::GetVyAPI), 14},
      {"GetVyUserIO", at(&D::GetVyUserIO), 15},
      {"GetActiveVyView", at(&D::GetActiveVyView), 16},
      {"GetVyMainSelectionSet", at(&D::GetVyMainSelectionSet), 17},
      {"GetVyWorkingSelectionSet", at(&D::GetVyWorkingSelectionSet), 18},
      {"CreateSelectionSet", at(&D::CreateSelectionSet), 19},
      {"GetVyInputPointManager", at(&D::GetVyInputPointManager), 20},
      {"GetHistory", at(&D::GetHistory), 21},
      {"GetCommandWindowHistory", at(&D::GetCommandWindowHistory), 22},
      {"AttachDatabase", at(&D::AttachDatabase), 23},
      {"GetOverallWindowHandle", at(&D::GetOverallWindowHandle), 25},
      {"GetVyScriptEngine", at(&D::GetVyScriptEngine) - window, 1},
      {"GetVyCommandContext", at(&D::GetVyCommandContext) - window, 2},
      {"GetVyNumber", at(&D::GetVyNumber) - window, 3},
      {"IsInsideSelect", at(&D::IsInsideSelect) - window, 4},
      {"IsInsideEntsel", at(&D::IsInsideEntsel) - window, 5},
      {"IsInsideNEntsel", at(&D::IsInsideNEntsel) - window, 6},
      {"IsInsideDragSelectSequence", at(&D::IsInsideDragSelectSequence) - window, 7},
      {"IsInsideDragDropSequence", at(&D::IsInsideDragDropSequence) - window, 8},
      {"IsValid", at(&D::IsValid) - window, 9},
      {"Redraw", at(&D::Redraw) - window, 10},
      {"ShrinkMemory", at(&D::ShrinkMemory) - window, 11},
      {"IsRefeditActive", at(&D::IsRefeditActive) - window, 13},
      {"IsBEditActive", at(&D::IsBEditActive) - window, 14},
  });
  // The relative rows would pass wherever the group stood; this ties it to a place after the
  // overall window handle.
  EXPECT_GT(window, 25);
}

}  // namespace
}  // namespace drawing
