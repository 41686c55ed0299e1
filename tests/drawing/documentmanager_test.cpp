// The document manager and the document iterator.
#include <functional>
#include <sstream>
#include "DrawingFixture.h"
#include "hostctl/Live.h"
#include "qzkernel/CVyDocument.h"
#include "qzkernel/CVyDocumentManager.h"
#include "harness/VirtualPosition.h"
#include "qzkernel/CVyDocumentIterator.h"

namespace drawing {
namespace {

using harness::addr;

// Gives each test its own manager and a set of ready arguments. The entry points take strings and
// the window value by address, so these members have to stay alive through the call; the title
// alone goes over as a plain UTF-16 pointer.
class DocumentManager : public DrawingTest {
 protected:
  void TearDown() override {
    // A test that has already destroyed the manager sets the pointer to null, which makes this
    // delete do nothing.
    delete manager;
    DrawingTest::TearDown();
  }
  CVyDocumentManager* manager = new CVyDocumentManager;
  CVyString name{OdString::fromUtf8("plan.dwt")};
  CVyString profile{OdString::fromUtf8("metric")};
  std::u16string title = harness::u16("Plan 1");
  // Passed by address and read by the entry point. The host logs the value in decimal, so 0xC0FFEE
  // appears as 12648430 in the expected calls.
  uintptr_t window = 0xC0FFEE;
};

// The signatures of the NewDocument overloads. Each one down the list drops one more argument from
// the end, and the dropped argument has to reach the host as its default.
typedef CVyDocument* New0(void*, void*, void*, const char16_t*, void*);
typedef CVyDocument* New1(void*, void*, void*, const char16_t*);
typedef CVyDocument* New2(void*, void*, void*);
typedef CVyDocument* New3(void*, void*);
// The OpenDocument overloads shrink in the same way, but keep the int in every form.
typedef CVyDocument* Open0(void*, void*, int, void*, const char16_t*);
typedef CVyDocument* Open1(void*, void*, int, void*);
typedef CVyDocument* Open2(void*, void*, int);

TEST_F(DocumentManager, NewAndOpenPassTheirDefaults) {
  // The rows call entry points with different signatures, so each is wrapped in a std::function
  // that takes no arguments and yields the document.
  struct Case { std::function<CVyDocument*()> call; const char* expected; };
  // The lambdas capture by reference and run only in the loop below. Read in order, the rows show
  // each default: a missing profile or title is logged as "", a missing window as 0. A null title
  // gives the same "" as an omitted one and is not an error, unlike a null CVyString.
  const Case cases[] = {
      {[&] { return fn<New0>("CVyDocumentManager_NewDocument__SWIG_0")(manager, &name, &window, title.c_str(), &profile); },
       "NewDocument(\"plan.dwt\",12648430,\"Plan 1\",\"metric\")"},
      {[&] { return fn<New0>("CVyDocumentManager_NewDocument__SWIG_0")(manager, &name, &window, nullptr, &profile); },
       "NewDocument(\"plan.dwt\",12648430,\"\",\"metric\")"},
      {[&] { return fn<New1>("CVyDocumentManager_NewDocument__SWIG_1")(manager, &name, &window, title.c_str()); },
       "NewDocument(\"plan.dwt\",12648430,\"Plan 1\",\"\")"},
      {[&] { return fn<New2>("CVyDocumentManager_NewDocument__SWIG_2")(manager, &name, &window); },
       "NewDocument(\"plan.dwt\",12648430,\"\",\"\")"},
      {[&] { return fn<New3>("CVyDocumentManager_NewDocument__SWIG_3")(manager, &name); },
       "NewDocument(\"plan.dwt\",0,\"\",\"\")"},
      {[&] { return fn<Open0>("CVyDocumentManager_OpenDocument__SWIG_0")(manager, &name, -7, &window, title.c_str()); },
       "OpenDocument(\"plan.dwt\",-7,12648430,\"Plan 1\")"},
      {[&] { return fn<Open1>("CVyDocumentManager_OpenDocument__SWIG_1")(manager, &name, -7, &window); },
       "OpenDocument(\"plan.dwt\",-7,12648430,\"\")"},
      {[&] { return fn<Open2>("CVyDocumentManager_OpenDocument__SWIG_2")(manager, &name, 3); },
       "OpenDocument(\"plan.dwt\",3,0,\"\")"},
  };
  for (const Case& c : cases) {
    // Needed on every pass, because the call to GetActiveDocument at the end of the previous pass
    // also reaches the host.
    hostctl::clearCalls();
    CVyDocument* doc = c.call();
    EXPECT_EQ(calls(), only(c.expected));
    EXPECT_NE(doc, nullptr);
    EXPECT_EQ(doc, manager->GetActiveDocument());  // the host's pointer, unchanged
  }
  // Covers all the rows at once, including the one with the null title: none may report an
  // argument error.
  EXPECT_TRUE(b.arguments.empty());
}

TEST_F(DocumentManager, NullArgumentsAreReportedInArgumentOrder) {
  struct Case { std::function<CVyDocument*()> call; const char* message; };
  // Each row supplies valid arguments up to the one it tests. With everything null only the name
  // is reported; with a valid name the window comes next; with name, window and title given it is
  // the profile. The message names the type, not the parameter, so name and profile give the same
  // text.
  const Case cases[] = {
      {[&] { return fn<New0>("CVyDocumentManager_NewDocument__SWIG_0")(manager, nullptr, nullptr, nullptr, nullptr); },
       "CVyString const & type is null"},
      {[&] { return fn<New0>("CVyDocumentManager_NewDocument__SWIG_0")(manager, &name, nullptr, nullptr, nullptr); },
       "Attempt to dereference null uintptr_t"},
      {[&] { return fn<New0>("CVyDocumentManager_NewDocument__SWIG_0")(manager, &name, &window, title.c_str(), nullptr); },
       "CVyString const & type is null"},
      {[&] { return fn<New2>("CVyDocumentManager_NewDocument__SWIG_2")(manager, &name, nullptr); },
       "Attempt to dereference null uintptr_t"},
      {[&] { return fn<Open0>("CVyDocumentManager_OpenDocument__SWIG_0")(manager, nullptr, 0, nullptr, nullptr); },
       "CVyString const & type is null"},
      {[&] { return fn<Open1>("CVyDocumentManager_OpenDocument__SWIG_1")(manager, &name, 0, nullptr); },
       "Attempt to dereference null uintptr_t"},
      {[&] { return fn<CVyDocument*(void*, void*)>("CVyDocumentManager_GetDocumentByFileName")(manager, nullptr); },
       "CVyString const & type is null"},
  };
  // A reported null also has to yield a null document, which is why the result is checked inside
  // the callable.
  for (const Case& c : cases) harness::expectNullReport([&] { EXPECT_EQ(c.call(), nullptr); }, c.message);
  b.reset();
  // The handle is taken by address too, so null here means a missing variable and not a null
  // handle.
  fn<void(void*, void*)>("CVyDocumentManager_PushResourceHandle")(manager, nullptr);
  EXPECT_EQ(harness::nullReport(), "Attempt to dereference null HINSTANCE");
  // The null is caught before the host is called, so nothing may be logged.
  EXPECT_TRUE(calls().empty());
}

TEST_F(DocumentManager, FindingAndActivatingDocuments) {
  CVyString other(OdString::fromUtf8("site.dwg"));
  // Two documents with different names let every lookup tell them apart.
  CVyDocument* first = fn<New3>("CVyDocumentManager_NewDocument__SWIG_3")(manager, &name);
  CVyDocument* second = fn<Open2>("CVyDocumentManager_OpenDocument__SWIG_2")(manager, &other, 0);
  EXPECT_EQ(fn<short(void*)>("CVyDocumentManager_GetDocumentCount")(manager), 2);
  // An index counts from 0 and a document number from 1: index 1 is the second document, number 1
  // the first.
  EXPECT_EQ(fn<void*(void*, short)>("CVyDocumentManager_GetDocumentByIndex")(manager, 1), second);
  EXPECT_EQ(fn<void*(void*, short)>("CVyDocumentManager_GetDocumentByVyNumber")(manager, 1), first);
  EXPECT_EQ(fn<void*(void*, void*)>("CVyDocumentManager_GetDocumentByFileName")(manager, &other), second);
  // No document was given this database, so the answer is null. The log has to show that the
  // pointer itself still arrived.
  EXPECT_EQ(fn<void*(void*, const void*)>("CVyDocumentManager_GetVyDocument")(manager, db.get()), nullptr);
  EXPECT_EQ(hostctl::lastCall(), "GetVyDocument(" + addr(db.get()) + ")");

  auto active = fn<void*(void*)>("CVyDocumentManager_GetActiveDocument");
  fn<void(void*, void*)>("CVyDocumentManager_SetActiveDocument__SWIG_0")(manager, first);
  EXPECT_EQ(active(manager), first);
  // Any non-zero flag is true: 5 is logged as true.
  fn<void(void*, void*, unsigned)>("CVyDocumentManager_SetActiveDocument__SWIG_1")(manager, second, 5);
  EXPECT_EQ(hostctl::lastCall(), "SetActiveDocument(" + addr(second) + ",true)");
  EXPECT_EQ(active(manager), second);
  // The first document is not active at this point, so the check below can only pass if the number
  // was looked up.
  fn<void(void*, short)>("CVyDocumentManager_SetActivateDocumentByNumber")(manager, 1);
  EXPECT_EQ(active(manager), first);
  fn<void(void*)>("CVyDocumentManager_DeactivateActiveDocument")(manager);
  EXPECT_EQ(active(manager), nullptr);
  // From here on first serves only as an address to compare, since closing may have destroyed the
  // document. The count then falls from 2 to 1.
  fn<void(void*, void*)>("CVyDocumentManager_CloseDocument")(manager, first);
  EXPECT_EQ(hostctl::lastCall(), "CloseDocument(" + addr(first) + ")");
  EXPECT_EQ(fn<short(void*)>("CVyDocumentManager_GetDocumentCount")(manager), 1);

  HINSTANCE resource = reinterpret_cast<HINSTANCE>(0x400000);
  // The address of the variable is passed, yet the log must show 0x400000, the value stored in it.
  fn<void(void*, void*)>("CVyDocumentManager_PushResourceHandle")(manager, &resource);
  EXPECT_EQ(hostctl::lastCall(), "PushResourceHandle(0x400000)");
  fn<void(void*)>("CVyDocumentManager_PushCadResourceHandle")(manager);
  EXPECT_EQ(hostctl::lastCall(), "PushCadResourceHandle()");
  fn<void(void*)>("CVyDocumentManager_PopResourceHandle")(manager);
  EXPECT_EQ(hostctl::lastCall(), "PopResourceHandle()");
}

TEST_F(DocumentManager, ReactorsPassThroughUnchanged) {
  // A made-up address with no object behind it. It works because the pointer is only handed on and
  // logged, both when adding and when removing.
  CVyDocumentManagerReactor* reactor = reinterpret_cast<CVyDocumentManagerReactor*>(0x5150);
  fn<void(void*, void*)>("CVyDocumentManager_AddReactor")(manager, reactor);
  EXPECT_EQ(hostctl::lastCall(), "AddReactor(0x5150)");
  fn<void(void*, void*)>("CVyDocumentManager_RemoveReactor")(manager, reactor);
  EXPECT_EQ(hostctl::lastCall(), "RemoveReactor(0x5150)");
}

TEST_F(DocumentManager, DwlFileDataFillsTheCallersStrings) {
  // Takes no manager: the function is static, so the first argument is the file name and the other
  // two receive the results.
  auto dwl = fn<void(void*, void*, void*)>("CVyDocumentManager_GetDwlFileData");
  CVyString user, machine;
  dwl(&name, &user, &machine);
  EXPECT_EQ(hostctl::lastCall(), "CVyDocumentManager::GetDwlFileData(\"plan.dwt\")");
  EXPECT_EQ(user.utf8_str(), "drafter");
  EXPECT_EQ(machine.utf8_str(), "workstation-7");

  struct Case { void *file, *first, *second; const char* message; };
  // One argument is null per row. The input is reported as a const reference and the two outputs
  // as plain references, so the message tells an input from an output.
  const Case cases[] = {
      {nullptr, &user, &machine, "CVyString const & type is null"},
      {&name, nullptr, &machine, "CVyString & type is null"},
      {&name, &user, nullptr, "CVyString & type is null"},
  };
  for (const Case& c : cases) {
    // Both the errors and the log are cleared, so the checks below speak for this row alone.
    b.reset();
    hostctl::clearCalls();
    dwl(c.file, c.first, c.second);
    EXPECT_EQ(harness::nullReport(), c.message);
    // The host must not run when an output is missing, even if the file name was valid.
    EXPECT_TRUE(calls().empty());
  }
}

TEST_F(DocumentManager, HostErrorsGiveTheNeutralValue) {
  failNext();
  EXPECT_EQ(fn<New0>("CVyDocumentManager_NewDocument__SWIG_0")(manager, &name, &window, title.c_str(), &profile), nullptr);
  EXPECT_TRUE(oneHostError());
  // The earlier error has to go before the next failure is armed, as oneHostError accepts exactly
  // one.
  b.reset();
  failNext();
  EXPECT_EQ(fn<short(void*)>("CVyDocumentManager_GetDocumentCount")(manager), 0);
  EXPECT_TRUE(oneHostError());
  b.reset();
  failNext();
  // The iterator comes back as a raw pointer, so a failure gives plain null and leaves the caller
  // nothing to delete.
  EXPECT_EQ(fn<void*(void*)>("CVyDocumentManager_CreateDocumentIterator")(manager), nullptr);
  EXPECT_TRUE(oneHostError());
  b.reset();
  failNext();
  fn<void(void*)>("CVyDocumentManager_PopResourceHandle")(manager);
  EXPECT_TRUE(oneHostError());
  // No failure is armed for this call, so the 0 is a real count: the failed NewDocument at the top
  // left no document behind.
  EXPECT_EQ(fn<short(void*)>("CVyDocumentManager_GetDocumentCount")(manager), 0);  // nothing was made
}

// The manager holds the one reference of each of its documents, so they
// go with it: a delete that destroys nothing leaves them alive.
TEST_F(DocumentManager, DeleteDestroysTheManager) {
  // Taken with the manager already in place, so the rise below comes from the two documents alone.
  const int live = hostctl::liveRxObjects();
  fn<New3>("CVyDocumentManager_NewDocument__SWIG_3")(manager, &name);
  fn<New3>("CVyDocumentManager_NewDocument__SWIG_3")(manager, &name);
  const int withDocuments = hostctl::liveRxObjects();
  // Without a real rise the final comparison would pass even if the delete did nothing, so the
  // test stops here instead.
  ASSERT_GT(withDocuments, live);
  fn<void(void*)>("delete_CVyDocumentManager")(nullptr);  // nothing
  EXPECT_EQ(hostctl::liveRxObjects(), withDocuments);
  fn<void(void*)>("delete_CVyDocumentManager")(manager);
  // The entry point has destroyed the manager; TearDown would otherwise delete it a second time.
  manager = nullptr;
  EXPECT_EQ(hostctl::liveRxObjects(), live);
}

// Adds nothing to the fixture; it gives the iterator tests a suite name of their own.
class DocumentIterator : public DocumentManager {};

TEST_F(DocumentIterator, WalksTheDocumentsAndCarriesOneReference) {
  CVyDocument* docs[3];
  // All three share one file name, so only their addresses tell them apart in the walks below.
  for (CVyDocument*& d : docs) d = fn<New3>("CVyDocumentManager_NewDocument__SWIG_3")(manager, &name);
  CVyDocumentIterator* it =
      static_cast<CVyDocumentIterator*>(fn<void*(void*)>("CVyDocumentManager_CreateDocumentIterator")(manager));
  ASSERT_NE(it, nullptr);
  EXPECT_EQ(it->numRefs(), 1);  // detached: the entry point holds none

  // A non-zero flag walks from the first document to the last, zero from the last to the first.
  // Start also rewinds, so one iterator serves both walks.
  auto start = fn<void(void*, unsigned)>("CVyDocumentIterator_Start");
  auto done = fn<unsigned(void*)>("CVyDocumentIterator_Done");
  auto step = fn<void(void*)>("CVyDocumentIterator_Step");
  auto document = fn<void*(void*)>("CVyDocumentIterator_Document");
  std::vector<void*> seen;
  // The call order an iterator needs: start, then test for the end before each read, and step
  // after it. With three documents the body runs three times.
  for (start(it, 1); !done(it); step(it)) seen.push_back(document(it));
  EXPECT_EQ(seen, (std::vector<void*>{docs[0], docs[1], docs[2]}));
  seen.clear();
  for (start(it, 0); !done(it); step(it)) seen.push_back(document(it));
  EXPECT_EQ(seen, (std::vector<void*>{docs[2], docs[1], docs[0]}));
  fn<void(void*, void*)>("CVyDocumentIterator_Seek")(it, docs[1]);
  EXPECT_EQ(hostctl::lastCall(), "Seek(" + addr(docs[1]) + ")");
  EXPECT_EQ(document(it), docs[1]);
  // Seeking puts the iterator on the document itself, so it can be read at once and the walk is
  // not over.
  EXPECT_EQ(done(it), 0u);

  // Taken just before the delete, so the drop below belongs to the iterator.
  const int allocs = hostctl::liveOdrxAllocs();
  fn<void(void*)>("delete_CVyDocumentIterator")(it);  // the one reference: gone
  EXPECT_LT(hostctl::liveOdrxAllocs(), allocs);
}

TEST_F(DocumentIterator, RunTimeClassOperations) {
  // Unlike the document's createObject, this returns the object itself and no boxed holder. The
  // caller owns its single reference directly.
  CVyDocumentIterator* made = static_cast<CVyDocumentIterator*>(fn<void*()>("CVyDocumentIterator_createObject")());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->numRefs(), 1);
  EXPECT_EQ(fn<unsigned(void*)>("CVyDocumentIterator_Done")(made), 1u);  // over nothing

  auto cast = fn<void*(const void*)>("CVyDocumentIterator_cast");
  // The cast gives back the same object with one more reference, which the release below balances.
  // Null comes back as null, again without a box.
  EXPECT_EQ(cast(made), made);
  EXPECT_EQ(made->numRefs(), 2);
  made->release();
  EXPECT_EQ(cast(nullptr), nullptr);

  EXPECT_EQ(fn<void*()>("CVyDocumentIterator_desc")(), CVyDocumentIterator::desc());
  EXPECT_EQ(fn<void*(void*)>("CVyDocumentIterator_isA")(made), CVyDocumentIterator::desc());
  OdRxObject* q = fn<OdRxObject*(void*, const void*)>("CVyDocumentIterator_queryX")(made, CVyDocumentIterator::desc());
  EXPECT_EQ(q, static_cast<OdRxObject*>(made));
  // Gives back the reference that queryX added, so the count is 1 again for the delete at the end.
  q->release();
  EXPECT_EQ(fn<void*(void*)>("CVyDocumentIterator_SWIGUpcast")(made), static_cast<void*>(made));
  // The name is read from the strings recorded in b and the return value is ignored. What arrives
  // is the typeid name of the implementing template class, not of CVyDocumentIterator.
  fn<const char*(void*)>("CVyDocumentIterator_getRealClassName")(made);
  // Stops the test before the index below can read from an empty list.
  ASSERT_EQ(b.strings.size(), 1u);
  EXPECT_EQ(b.strings[0], typeid(OdRxObjectImpl<CVyDocumentIterator>).name());

  failNext();
  // The same iterator answered 1 above, so this 0 can only be the neutral value of a failed call.
  EXPECT_EQ(fn<unsigned(void*)>("CVyDocumentIterator_Done")(made), 0u);
  EXPECT_TRUE(oneHostError());
  b.reset();
  failNext();
  EXPECT_EQ(fn<void*()>("CVyDocumentIterator_createObject")(), nullptr);
  EXPECT_TRUE(oneHostError());
  fn<void(void*)>("delete_CVyDocumentIterator")(made);
}

TEST(DocumentManagerTables, EveryOperationStandsAtItsPosition) {
  typedef CVyDocumentManager M;
  using harness::at;
  // The two SetActiveDocument overloads stand in the reverse order of their suffixes: the one with
  // the bool at 6, the one without at 7. The explicit signature in at<> is what tells them apart.
  harness::expectPositions({
      {"NewDocument", at(&M::NewDocument), 1},
      {"OpenDocument", at(&M::OpenDocument), 2},
      {"CloseDocument", at(&M::CloseDocument), 3},
      {"GetActiveDocument", at(&M::GetActiveDocument), 4},
      {"DeactivateActiveDocument", at(&M::DeactivateActiveDocument), 5},
      {"SetActiveDocument__SWIG_1", at<void(CVyDocument*, bool)>(&M::SetActiveDocument), 6},
      {"SetActiveDocument__SWIG_0", at<void(CVyDocument*)>(&M::SetActiveDocument), 7},
      {"SetActivateDocumentByNumber", at(&M::SetActivateDocumentByNumber), 8},
      {"GetDocumentCount", at(&M::GetDocumentCount), 9},
      {"GetDocumentByIndex", at(&M::GetDocumentByIndex), 10},
      {"GetDocumentByVyNumber", at(&M::GetDocumentByVyNumber), 11},
      {"GetDocumentByFileName", at(&M::GetDocumentByFileName), 12},
      {"GetVyDocument", at(&M::GetVyDocument), 13},
      {"AddReactor", at(&M::AddReactor), 14},
      {"RemoveReactor", at(&M::RemoveReactor), 15},
      {"CreateDocumentIterator", at(&M::CreateDocumentIterator), 16},
      {"PushResourceHandle", at(&M::PushResourceHandle), 17},
      {"PushCadResourceHandle", at(&M::PushCadResourceHandle), 18},
      {"PopResourceHandle", at(&M::PopResourceHandle), 19},
  });
  typedef CVyDocumentIterator I;
  // The iterator's own operations begin at 11, right after the base's positions 0 to 10, just as
  // the document's do. The manager's rows begin at 1.
  harness::expectPositions({
      {"Done", at(&I::Done), 11},
      {"Step", at(&I::Step), 12},
      {"Document", at(&I::Document), 13},
      {"Seek", at(&I::Seek), 14},
      {"Start", at(&I::Start), 15},
  });
}

}  // namespace
}  // namespace drawing
