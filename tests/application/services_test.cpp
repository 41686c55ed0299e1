// The application services, the profile-manager reactors, the command
// context and the script engine, seen from the managed side.
#include <gmock/gmock.h>
#include <functional>
#include <sstream>
#include "harness/Harness.h"
#include "harness/ServicesFixture.h"
#include "harness/VirtualPosition.h"
#include "hostctl/Record.h"
#include "hostctl/Services.h"
#include "qzkernel/CVyBagFiler.h"
#include "qzkernel/CVyCommandContext.h"
#include "qzkernel/CVyGeometryClipper.h"
#include "qzkernel/CVyProfileManager.h"
#include "qzkernel/CVyScriptEngine.h"
#include "qzkernel/CVySystemServices.h"

using ::testing::NiceMock;
using ::testing::Return;

namespace {

using harness::addr;

// These shapes mirror the exported entry points as the managed side calls them, with handles as
// plain void pointers. An export is looked up by a string name, so the compiler cannot check that
// the shape given to b.fn fits it. A changed export needs its typedef changed by hand.
typedef void* Getter();
typedef void* Accessor(void*);
// The four overloads drop their trailing arguments one at a time, from five parameters down to the
// services object and the source. The last parameter of the longest form crosses the boundary as
// an unsigned integer and becomes a bool before the host sees it.
typedef void* BagFiler0(void*, void*, int, void*, unsigned);
typedef void* BagFiler1(void*, void*, int, void*);
typedef void* BagFiler2(void*, void*, int);
typedef void* BagFiler3(void*, void*);
typedef void Release(void*);
typedef void Register(void*, void*);

// A gmock double for the six operations that these tests redirect. Wrapped in NiceMock, a call
// without an expectation is accepted quietly and yields the default of its return type, which is a
// null pointer or an empty smart pointer.
class FakeServices : public CVySystemServices {
 public:
  MOCK_METHOD(CVyDocumentManager*, GetVyDocumentManager, (), (override));
  MOCK_METHOD(OdSmartPtr<CVyVectorizeDevice>, GetVyGDIDevice, (), (override));
  MOCK_METHOD(OdGiRasterImagePtr, CreateRasterImage, (), (override));
  MOCK_METHOD(OdSmartPtr<CVyGeometryClipper>, CreateGeometryClipper, (), (override));
  // The mock always takes four arguments, whichever exported overload was called, because the
  // overloads all end in this one virtual. Expectations on it therefore also pin the defaults that
  // were filled in.
  MOCK_METHOD(OdSmartPtr<CVyBagFiler>, CreateBagFiler, (OdRxObject*, int, void*, bool), (override));
  MOCK_METHOD(CVyGeomUtils*, GetGeomUtils, (), (override));
};

class ServicesTest : public harness::ServicesFixture {
 protected:
  void* services() const { return hostctl::standInSystemServices(); }
  // Any object: the bag filer's source is handed through unopened.
  OdSmartPtr<CVyGeometryClipper> source = CVyGeometryClipper::createObject();
  // Used for its address alone, as a distinct non-null pointer standing for a context, a document
  // manager or a reactor. Nothing may be called through such a pointer, since there is only an int
  // behind it.
  int anchor = 0;
};

TEST_F(ServicesTest, ModuleGettersLendTheHostsObjects) {
  // This local hides the fixture's services() for the rest of the test, so services() below calls
  // the exported getter and not the helper.
  auto services = b.fn<Getter>("CSharp_QORT_DOT_NET_GetVySystemServices");
  auto engine = b.fn<Getter>("CSharp_QORT_DOT_NET_GetVyScriptEngine");
  auto context = b.fn<void*(void*)>("CSharp_QORT_DOT_NET_GetVyCommandContext");

  EXPECT_EQ(services(), hostctl::standInSystemServices());
  EXPECT_EQ(engine(), hostctl::standInScriptEngine());
  // The argument is opaque to the getter. A real address and null both give the same command
  // context, and only the call log shows that each value was passed on as it came.
  void* odaContext = &anchor;
  EXPECT_EQ(context(odaContext), hostctl::standInCommandContext());
  EXPECT_EQ(context(nullptr), hostctl::standInCommandContext());
  EXPECT_EQ(hostctl::calls(), (std::vector<std::string>{"GetVySystemServices()", "GetVyScriptEngine()",
                                                        "GetVyCommandContext(" + addr(odaContext) + ")",
                                                        "GetVyCommandContext(null)"}));

  // Whatever the host hands out comes back unchanged.
  NiceMock<FakeServices> fake;
  hostctl::installSystemServices(&fake);
  // The cast gives the address of the CVySystemServices part of the mock, which is the pointer the
  // host was given and so the one that has to come back.
  EXPECT_EQ(services(), static_cast<CVySystemServices*>(&fake));
}

TEST_F(ServicesTest, AccessorsLendWhatTheHostReturns) {
  auto manager = b.fn<Accessor>("CSharp_QORT_DOT_NET_CVySystemServices_GetVyDocumentManager");
  auto geomUtils = b.fn<Accessor>("CSharp_QORT_DOT_NET_CVySystemServices_GetGeomUtils");
  CVyDocumentManager* someManager = reinterpret_cast<CVyDocumentManager*>(&anchor);

  // No document manager has been set yet, so the host returns null and the entry point hands that
  // on as an ordinary result. The second call sees the newly set pointer, and the log holds both
  // calls, which rules out a cached first answer.
  EXPECT_EQ(manager(services()), nullptr);
  hostctl::setDocumentManager(someManager);
  EXPECT_EQ(manager(services()), someManager);
  EXPECT_EQ(geomUtils(services()), hostctl::standInGeomUtils());
  EXPECT_EQ(hostctl::calls(), (std::vector<std::string>{"CVySystemServices::GetVyDocumentManager()",
                                                        "CVySystemServices::GetVyDocumentManager()",
                                                        "CVySystemServices::GetGeomUtils()"}));
}

// Runs each overload and compares the full argument list that reached the host. What the shorter
// forms leave out must arrive as 33 for the integer, null for the pointer and false for the flag.
TEST_F(ServicesTest, BagFilerOverloadsPassTheirDefaults) {
  const std::string obj = addr(source.get());
  const std::string ctx = addr(&anchor);
  struct Case {
    const char* entry;
    std::function<void*()> call;
    // The argument list as the call log prints it, with null pointers written as null. The
    // __SWIG_1 row, called with the source, 7 and the anchor, expects the source address, 7, the
    // anchor address and false.
    std::string received;
  };
  // The first row passes 2 for the flag and expects true, so any nonzero value has to count. A
  // conversion that kept only the lowest bit would turn 2 into false. The calls are wrapped in
  // lambdas so that they run inside the loop, after the log has been cleared.
  const Case cases[] = {
      {"__SWIG_0", [&] { return b.fn<BagFiler0>("CSharp_QORT_DOT_NET_CVySystemServices_CreateBagFiler__SWIG_0")(services(), source.get(), 7, &anchor, 2); },
       obj + ",7," + ctx + ",true"},
      {"__SWIG_0", [&] { return b.fn<BagFiler0>("CSharp_QORT_DOT_NET_CVySystemServices_CreateBagFiler__SWIG_0")(services(), nullptr, -1, nullptr, 0); },
       "null,-1,null,false"},
      {"__SWIG_1", [&] { return b.fn<BagFiler1>("CSharp_QORT_DOT_NET_CVySystemServices_CreateBagFiler__SWIG_1")(services(), source.get(), 7, &anchor); },
       obj + ",7," + ctx + ",false"},
      {"__SWIG_2", [&] { return b.fn<BagFiler2>("CSharp_QORT_DOT_NET_CVySystemServices_CreateBagFiler__SWIG_2")(services(), source.get(), 0); },
       obj + ",0,null,false"},
      {"__SWIG_3", [&] { return b.fn<BagFiler3>("CSharp_QORT_DOT_NET_CVySystemServices_CreateBagFiler__SWIG_3")(services(), source.get()); },
       obj + ",33,null,false"},
  };
  auto release = b.fn<Release>("CSharp_QORT_DOT_NET_delete_CVyBagFiler");
  for (const Case& c : cases) {
    // The log accumulates across calls. Clearing it here lets the comparison demand exactly one
    // entry, the one made by this case.
    hostctl::clearCalls();
    CVyBagFiler* filer = static_cast<CVyBagFiler*>(c.call());
    EXPECT_EQ(hostctl::calls(), std::vector<std::string>{"CVySystemServices::CreateBagFiler(" + c.received + ")"}) << c.entry;
    ASSERT_NE(filer, nullptr) << c.entry;
    // The cast from a void pointer checks nothing, so the object's own runtime class is asked
    // whether it really is a bag filer.
    EXPECT_TRUE(filer->isKindOf(CVyBagFiler::desc())) << c.entry;
    // The host returned a smart pointer, whose destructor would have dropped the reference. A
    // count of 1 shows that the reference was moved out to the caller, neither lost nor doubled.
    // The release below gives it back, so the filer must not be touched after that.
    EXPECT_EQ(filer->numRefs(), 1) << c.entry;
    release(filer);
  }
  EXPECT_EQ(source->numRefs(), 1);  // the source is handed through, not held
}

// Each detached result carries the one reference of its creation; giving it
// back once frees it.
TEST_F(ServicesTest, DetachedResultsCarryExactlyOneReference) {
  struct Case {
    const char* entry;
    // Each maker first casts the void pointer to the concrete class and only then converts it to
    // OdRxObject. Going straight from void to the base would skip any pointer adjustment between
    // the two types.
    std::function<OdRxObject*()> make;
    const char* deleter;  // null: the caller releases it directly
  };
  const Case cases[] = {
      {"CreateGeometryClipper",
       [&] { return static_cast<OdRxObject*>(static_cast<CVyGeometryClipper*>(
                 b.fn<Accessor>("CSharp_QORT_DOT_NET_CVySystemServices_CreateGeometryClipper")(services()))); },
       "CSharp_QORT_DOT_NET_delete_CVyGeometryClipper"},
      {"CreateBagFiler__SWIG_3",
       [&] { return static_cast<OdRxObject*>(static_cast<CVyBagFiler*>(
                 b.fn<BagFiler3>("CSharp_QORT_DOT_NET_CVySystemServices_CreateBagFiler__SWIG_3")(services(), nullptr))); },
       "CSharp_QORT_DOT_NET_delete_CVyBagFiler"},
      {"CreateRasterImage",
       [&] { return static_cast<OdRxObject*>(static_cast<OdGiRasterImage*>(
                 b.fn<Accessor>("CSharp_QORT_DOT_NET_CVySystemServices_CreateRasterImage")(services()))); },
       nullptr},
  };
  for (const Case& c : cases) {
    // The baseline is taken anew for each case, so objects that already exist, such as the
    // fixture's source, cancel out. With 5 live objects before the call, there must be 6 after it
    // and 5 again once the reference is given back.
    int live = hostctl::liveOdrxAllocs();
    OdRxObject* object = c.make();
    ASSERT_NE(object, nullptr) << c.entry;
    EXPECT_EQ(object->numRefs(), 1) << c.entry;
    EXPECT_EQ(hostctl::liveOdrxAllocs(), live + 1) << c.entry;
    if (c.deleter)
      b.fn<Release>(c.deleter)(object);
    else
      object->release();
    EXPECT_EQ(hostctl::liveOdrxAllocs(), live) << c.entry;
  }
}

// The device is returned in another form than the detached results. The caller gets a
// heap-allocated smart pointer that holds its own reference, and must delete that holder rather
// than release the device.
TEST_F(ServicesTest, GDIDeviceComesBoxedWithOneReference) {
  auto device = b.fn<Accessor>("CSharp_QORT_DOT_NET_CVySystemServices_GetVyGDIDevice");
  CVyVectorizeDevice* host = hostctl::standInGDIDevice();
  // The host keeps this device for itself, so its absolute count is not fixed here. The test
  // compares against the starting count instead.
  int before = host->numRefs();
  auto* boxed = static_cast<OdSmartPtr<CVyVectorizeDevice>*>(device(services()));
  ASSERT_NE(boxed, nullptr);
  EXPECT_EQ(boxed->get(), host);
  EXPECT_EQ(host->numRefs(), before + 1);
  // The first holder is still alive at this point, so its address cannot be reused and the
  // comparison below is meaningful.
  auto* second = static_cast<OdSmartPtr<CVyVectorizeDevice>*>(device(services()));
  EXPECT_NE(second, boxed);  // a new holder per call
  // Both holders are deleted through their real type, because deleting a void pointer would not
  // run the destructor that drops the reference. The count then falls back to where it began.
  delete second;
  delete boxed;
  EXPECT_EQ(host->numRefs(), before);
}

TEST_F(ServicesTest, EmptyResultsFromTheHost) {
  NiceMock<FakeServices> fake;  // every factory returns an empty smart pointer
  void* self = &fake;
  // An empty result would come back without this expectation too. It is here to pin the defaults,
  // so that a null source still arrives together with 33, null and false.
  EXPECT_CALL(fake, CreateBagFiler(nullptr, 33, nullptr, false)).WillOnce(Return(OdSmartPtr<CVyBagFiler>()));
  EXPECT_EQ(b.fn<Accessor>("CSharp_QORT_DOT_NET_CVySystemServices_CreateGeometryClipper")(self), nullptr);
  EXPECT_EQ(b.fn<Accessor>("CSharp_QORT_DOT_NET_CVySystemServices_CreateRasterImage")(self), nullptr);
  EXPECT_EQ(b.fn<BagFiler3>("CSharp_QORT_DOT_NET_CVySystemServices_CreateBagFiler__SWIG_3")(self, nullptr), nullptr);
  // A boxed result is a holder even when it holds nothing.
  auto* boxed = static_cast<OdSmartPtr<CVyVectorizeDevice>*>(
      b.fn<Accessor>("CSharp_QORT_DOT_NET_CVySystemServices_GetVyGDIDevice")(self));
  ASSERT_NE(boxed, nullptr);
  EXPECT_TRUE(boxed->isNull());
  delete boxed;
  // An empty result is a valid answer and must not be reported as a host error.
  EXPECT_TRUE(b.hostErrors.empty());
}

// When the host hands out an object it also holds, the caller's detached
// pointer adds exactly one reference to it.
TEST_F(ServicesTest, DetachedExistingObjectGainsOneReference) {
  NiceMock<FakeServices> fake;
  OdSmartPtr<CVyGeometryClipper> clipper = CVyGeometryClipper::createObject();
  OdSmartPtr<CVyBagFiler> filer = CVyBagFiler::createObject();
  // Differs from the default 33, so a match shows that the caller's value got through.
  int anyMode = 12;
  EXPECT_CALL(fake, CreateGeometryClipper()).WillOnce(Return(clipper));
  EXPECT_CALL(fake, CreateBagFiler(source.get(), anyMode, &anchor, true)).WillOnce(Return(filer));

  void* c = b.fn<Accessor>("CSharp_QORT_DOT_NET_CVySystemServices_CreateGeometryClipper")(&fake);
  void* f = b.fn<BagFiler0>("CSharp_QORT_DOT_NET_CVySystemServices_CreateBagFiler__SWIG_0")(&fake, source.get(), anyMode,
                                                                                          &anchor, 1);
  EXPECT_EQ(c, clipper.get());
  EXPECT_EQ(f, filer.get());
  // One reference belongs to the local smart pointer and the other to the raw pointer the caller
  // received. Without the second, the deletion below would free the object while the local still
  // points to it.
  EXPECT_EQ(clipper->numRefs(), 2);
  EXPECT_EQ(filer->numRefs(), 2);
  b.fn<Release>("CSharp_QORT_DOT_NET_delete_CVyGeometryClipper")(c);
  b.fn<Release>("CSharp_QORT_DOT_NET_delete_CVyBagFiler")(f);
  EXPECT_EQ(clipper->numRefs(), 1);
  EXPECT_EQ(filer->numRefs(), 1);
}

// A counted object that records its reference counting.
class RecordingFiler : public CVyBagFiler {
 public:
  // Neither override touches the real count, so nothing ever deletes the object through it. That
  // is what allows the tests to place these objects on the stack.
  void addRef() override { hostctl::record("CVyBagFiler::addRef"); }
  void release() override { hostctl::record("CVyBagFiler::release"); }
};
class RecordingClipper : public CVyGeometryClipper {
 public:
  void addRef() override { hostctl::record("CVyGeometryClipper::addRef"); }
  void release() override { hostctl::record("CVyGeometryClipper::release"); }
};

TEST_F(ServicesTest, DeletionGivesBackOneReference) {
  RecordingFiler filer;
  RecordingClipper clipper;
  b.fn<Release>("CSharp_QORT_DOT_NET_delete_CVyBagFiler")(&filer);
  b.fn<Release>("CSharp_QORT_DOT_NET_delete_CVyGeometryClipper")(&clipper);
  b.fn<Release>("CSharp_QORT_DOT_NET_delete_CVyBagFiler")(nullptr);
  b.fn<Release>("CSharp_QORT_DOT_NET_delete_CVyGeometryClipper")(nullptr);
  // Two entries for four deletions: the null handles reach no object, and no addRef is made on the
  // way to a release.
  EXPECT_EQ(hostctl::calls(), (std::vector<std::string>{"CVyBagFiler::release()", "CVyGeometryClipper::release()"}));

  // A host error in the release is translated like any other.
  hostctl::failNextCall([] { throw OdError(eInvalidInput); });
  // The override of release does nothing but record the call, so the armed failure has to surface
  // from there. The single report checked next also shows that the earlier deletions, null ones
  // included, reported nothing.
  b.fn<Release>("CSharp_QORT_DOT_NET_delete_CVyBagFiler")(&filer);
  ASSERT_EQ(b.hostErrors.size(), 1u);
  EXPECT_EQ(b.hostErrors[0].context->code(), eInvalidInput);
}

TEST_F(ServicesTest, ProfileReactorsReachTheHostUnchanged) {
  auto add = b.fn<Register>("CSharp_QORT_DOT_NET_CVyProfileManager_addReactor");
  auto remove = b.fn<Register>("CSharp_QORT_DOT_NET_CVyProfileManager_removeReactor");
  void* manager = hostctl::standInProfileManager();
  auto* reactor = reinterpret_cast<CVyProfileManagerReactor*>(&anchor);

  add(manager, reactor);
  add(manager, nullptr);  // not checked
  // The host's list keeps registration order and holds the null entry like any other. Removing the
  // reactor then takes out only its own entry and leaves the null one.
  EXPECT_EQ(hostctl::profileManagerReactors(), (std::vector<CVyProfileManagerReactor*>{reactor, nullptr}));
  remove(manager, reactor);
  EXPECT_EQ(hostctl::profileManagerReactors(), std::vector<CVyProfileManagerReactor*>{nullptr});
  EXPECT_EQ(hostctl::calls(), (std::vector<std::string>{"CVyProfileManager::addReactor(" + addr(reactor) + ")",
                                                        "CVyProfileManager::addReactor(null)",
                                                        "CVyProfileManager::removeReactor(" + addr(reactor) + ")"}));
  EXPECT_TRUE(b.arguments.empty());
}

// A host error in each result form: the neutral value, one report of the
// error's context with a reference added, nothing left behind.
TEST_F(ServicesTest, HostErrorGivesTheNeutralValue) {
  void* manager = hostctl::standInProfileManager();
  struct Case {
    const char* entry;
    std::function<void*()> call;  // the result, or a marker for void entry points
  };
  void* const none = &anchor;
  // The rows cover the result forms: lent pointers, detached references, the boxed holder and no
  // result at all. The two reactor rows return null by themselves, so for them the proof lies in
  // the error report and in the reactor list checked at the end.
  const Case cases[] = {
      {"GetVySystemServices (lent)", [&] { return b.fn<Getter>("CSharp_QORT_DOT_NET_GetVySystemServices")(); }},
      {"GetVyScriptEngine (lent)", [&] { return b.fn<Getter>("CSharp_QORT_DOT_NET_GetVyScriptEngine")(); }},
      {"GetVyCommandContext (lent)", [&] { return b.fn<void*(void*)>("CSharp_QORT_DOT_NET_GetVyCommandContext")(nullptr); }},
      {"GetVyDocumentManager (lent)", [&] { return b.fn<Accessor>("CSharp_QORT_DOT_NET_CVySystemServices_GetVyDocumentManager")(services()); }},
      {"GetGeomUtils (lent)", [&] { return b.fn<Accessor>("CSharp_QORT_DOT_NET_CVySystemServices_GetGeomUtils")(services()); }},
      {"CreateGeometryClipper (detached)", [&] { return b.fn<Accessor>("CSharp_QORT_DOT_NET_CVySystemServices_CreateGeometryClipper")(services()); }},
      {"CreateRasterImage (detached)", [&] { return b.fn<Accessor>("CSharp_QORT_DOT_NET_CVySystemServices_CreateRasterImage")(services()); }},
      {"CreateBagFiler__SWIG_0 (detached)", [&] { return b.fn<BagFiler0>("CSharp_QORT_DOT_NET_CVySystemServices_CreateBagFiler__SWIG_0")(services(), nullptr, 1, nullptr, 1); }},
      {"CreateBagFiler__SWIG_1 (detached)", [&] { return b.fn<BagFiler1>("CSharp_QORT_DOT_NET_CVySystemServices_CreateBagFiler__SWIG_1")(services(), nullptr, 1, nullptr); }},
      {"CreateBagFiler__SWIG_2 (detached)", [&] { return b.fn<BagFiler2>("CSharp_QORT_DOT_NET_CVySystemServices_CreateBagFiler__SWIG_2")(services(), nullptr, 1); }},
      {"CreateBagFiler__SWIG_3 (detached)", [&] { return b.fn<BagFiler3>("CSharp_QORT_DOT_NET_CVySystemServices_CreateBagFiler__SWIG_3")(services(), nullptr); }},
      {"GetVyGDIDevice (boxed)", [&] { return b.fn<Accessor>("CSharp_QORT_DOT_NET_CVySystemServices_GetVyGDIDevice")(services()); }},
      {"addReactor (none)", [&] { b.fn<Register>("CSharp_QORT_DOT_NET_CVyProfileManager_addReactor")(manager, none); return nullptr; }},
      {"removeReactor (none)", [&] { b.fn<Register>("CSharp_QORT_DOT_NET_CVyProfileManager_removeReactor")(manager, none); return nullptr; }},
  };
  // The device exists before the loop, so a leaked reference to it would not change the number of
  // live allocations. Its count is therefore compared separately after the loop.
  CVyVectorizeDevice* device = hostctl::standInGDIDevice();
  int deviceRefs = device->numRefs();
  for (const Case& c : cases) {
    // Drops the reports of the previous case, so that exactly one report can be demanded from this
    // one.
    b.reset();
    OdEdCancel cancel;
    int refs = cancel.context()->numRefs();
    // Taken after the exception object is built, so that anything its context allocates is already
    // part of the baseline.
    int live = hostctl::liveOdrxAllocs();
    // Throwing copies the exception, while the local one lives to the end of the iteration. Its
    // context can therefore still be compared and counted after the call, and the one extra
    // reference is the report's own.
    hostctl::failNextCall([&] { throw cancel; });
    EXPECT_EQ(c.call(), nullptr) << c.entry;
    ASSERT_EQ(b.hostErrors.size(), 1u) << c.entry;
    EXPECT_EQ(b.hostErrors[0].context, cancel.context()) << c.entry;
    EXPECT_EQ(cancel.context()->numRefs(), refs + 1) << c.entry;
    EXPECT_TRUE(b.arguments.empty()) << c.entry;
    EXPECT_EQ(hostctl::liveOdrxAllocs(), live) << c.entry;
  }
  EXPECT_EQ(device->numRefs(), deviceRefs);
  EXPECT_TRUE(hostctl::profileManagerReactors().empty());
}

// Pins the place of each virtual operation, counted from 1, using member pointers alone and no
// service object. Adding, removing or moving a virtual shifts those behind it: one inserted ahead
// of CreateBagFiler would turn its 41 into 42 and fail every later row too.
TEST(SystemServicesTable, EveryOperationStandsAtItsOrder) {
  typedef CVySystemServices S;
  using harness::at;
  using harness::virtualPosition;
  const harness::Destructor V = harness::Destructor::Virtual;
  // The two dialog signatures differ only in the third parameter, a widget here and an integer
  // window handle in the next one. Spelling out the whole type is what selects the right
  // FileDialog overload.
  typedef int Dialog(const int&, CVyStringArray*, QWidget*, int, const CVyString&, const CVyString&, const CVyString&,
                     const CVyString&, CVyString*, void*, int, void*);
  typedef int WindowDialog(const int&, CVyStringArray*, OdUInt64, int, const CVyString&, const CVyString&,
                           const CVyString&, const CVyString&, CVyString*, void*, int, void*);
  // Overloaded names need their signature written out, while single ones go straight to at. Entry
  // points that differ only in omitted default arguments share a row, as __SWIG_0 and __SWIG_1 of
  // SendStringToExecute do at 17. The rows marked as not exposed have no entry point but still
  // occupy a position, so they must stay in the table for the numbering to remain complete.
  harness::expectPositions({
      {"GetPassword", at(&S::GetPassword), 1},
      {"AuditPrintReport", at(&S::AuditPrintReport), 2},
      {"FindFile", at(&S::FindFile), 3},
      {"IsValidFileName", at(&S::IsValidFileName), 4},
      {"Write", at(&S::Write), 5},
      {"WriteLine", at(&S::WriteLine), 6},
      {"GetMainFrame", at(&S::GetMainFrame), 7},
      {"MessageBox", at(&S::MessageBox), 8},
      {"GetVyDocumentManager", at(&S::GetVyDocumentManager), 9},
      {"GetHostAppServices", at(&S::GetHostAppServices), 10},
      {"GetSystemServices", at(&S::GetSystemServices), 11},
      {"(not exposed)", at(&S::unreached12), 12},
      {"SendStringToExecute__SWIG_5",
       virtualPosition<OdResBufPtr(CVyDocument*, const OdChar*, OdResBufPtr)>(&S::SendStringToExecute, V), 13},
      {"SendStringToExecute__SWIG_4",
       virtualPosition<OdResBufPtr(const OdChar*, OdResBufPtr)>(&S::SendStringToExecute, V), 14},
      {"SendStringToExecute__SWIG_3",
       virtualPosition<OdResBufPtr(const OdChar*, int, va_list)>(&S::SendStringToExecute, V), 15},
      {"SendStringToExecute__SWIG_2",
       at(static_cast<OdResBufPtr (S::*)(const OdChar*, int, ...)>(&S::SendStringToExecute)), 16},
      {"SendStringToExecute__SWIG_0, __SWIG_1",
       virtualPosition<OdResBufPtr(const CVyString&, int)>(&S::SendStringToExecute, V), 17},
      {"QueueExpr__SWIG_1", virtualPosition<void(CVyDocument*, const OdChar*, int)>(&S::QueueExpr, V), 18},
      {"QueueExpr__SWIG_0", virtualPosition<void(CVyDocument*, const OdResBufPtr&)>(&S::QueueExpr, V), 19},
      {"GetVyGDIDevice", at(&S::GetVyGDIDevice), 20},
      {"CreateRasterImage", at(&S::CreateRasterImage), 21},
      {"GetAvailableFonts", at(&S::GetAvailableFonts), 22},
      {"GetVyProfileManager", at(&S::GetVyProfileManager), 23},
      {"GetVyIO", at(&S::GetVyIO), 24},
      {"GetVyApplications", at(&S::GetVyApplications), 25},
      {"GetVSTA", at(&S::GetVSTA), 26},
      {"ActivateRibbon", at(&S::ActivateRibbon), 27},
      {"GetIApplication", at(&S::GetIApplication), 28},
      {"FileDialog__SWIG_5 to 9 (window handle)", virtualPosition<WindowDialog>(&S::FileDialog, V), 29},
      {"FileDialog__SWIG_0 to 4 (widget)", virtualPosition<Dialog>(&S::FileDialog, V), 30},
      {"FolderDialog", at(&S::FolderDialog), 31},
      {"GetVyUI", at(&S::GetVyUI), 32},
      {"Help", at(&S::Help), 33},
      {"ExitApplication", at(&S::ExitApplication), 34},
      {"IsApplicationExiting", at(&S::IsApplicationExiting), 35},
      {"GetVyNetworkAccessManager", at(&S::GetVyNetworkAccessManager), 36},
      {"CreateGeometryClipper", at(&S::CreateGeometryClipper), 37},
      {"GetInitialDirPath", at(&S::GetInitialDirPath), 38},
      {"SetInitialDirPath", at(&S::SetInitialDirPath), 39},
      {"GetObjectManager", at(&S::GetObjectManager), 40},
      {"CreateBagFiler", at(&S::CreateBagFiler), 41},
      {"userBreak", at(&S::userBreak), 42},
      {"SetUserBreak", at(&S::SetUserBreak), 43},
      {"(not exposed)", at(&S::unreached44), 44},
      {"GetSystemCodepage", at(&S::GetSystemCodepage), 45},
      {"SetSystemCodepage", at(&S::SetSystemCodepage), 46},
      {"DoVerb", at(&S::DoVerb), 47},
      {"AddOleDataToClipboard", at(&S::AddOleDataToClipboard), 48},
      {"GetGeomUtils", at(&S::GetGeomUtils), 49},
      {"GetModelerManufacture", at(&S::GetModelerManufacture), 50},
      {"GetVersion__SWIG_1", virtualPosition<CVyString()>(&S::GetVersion, V), 51},
      {"GetVersion__SWIG_0", virtualPosition<bool(OdInt32*, OdInt32*, OdInt32*, OdUInt64)>(&S::GetVersion, V), 52},
      {"SetOEMVersion", at(&S::SetOEMVersion), 53},
      {"GetOEMVersion", at(&S::GetOEMVersion), 54},
      {"GetAppDataVersion", at(&S::GetAppDataVersion), 55},
      {"GetOpenDefaultExtension", at(&S::GetOpenDefaultExtension), 56},
      {"DisableUI", at(&S::DisableUI), 57},
      {"(not exposed)", at(&S::unreached58aa), 58},
      {"(not exposed)", at(&S::unreached58ab), 59},
      {"(not exposed)", at(&S::unreached58ba), 60},
      {"(not exposed)", at(&S::unreached58bb), 61},
      {"CreateDrawablePreview", at(&S::CreateDrawablePreview), 62},
      {"GetVyAPI", at(&S::GetVyAPI), 63},
      {"(not exposed)", at(&S::unreached64), 64},
      {"GetRibbonTheme", at(&S::GetRibbonTheme), 65},
      {"SetRibbonTheme", at(&S::SetRibbonTheme), 66},
      {"AddOutputDevice", at(&S::AddOutputDevice), 67},
      {"RemoveOutputDevice", at(&S::RemoveOutputDevice), 68},
      {"ExecuteStringOnPause", at(&S::ExecuteStringOnPause), 69},
  });
}

}  // namespace
