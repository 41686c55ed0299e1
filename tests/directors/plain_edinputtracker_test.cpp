// The edit-input tracker director, reached as the host reaches it: through
// its input-tracker part and its drawable part.
#include <new>
#include "plain_support.h"
#include "qzkernel/CVyEdInputTracker.h"

namespace {
using namespace plain;

// Drives a director that has two host base parts, through the virtual methods of each part and
// through the exported entry points. The delegates note their arguments and answer from the g_
// variables, which a test sets before its calls and SetUp resets. The fixture counts live
// allocations before creation and again after deletion, so a test that keeps SDK memory fails in
// TearDown. The last suite creates its objects itself, because there creation is what fails.
CVyView* const kView = reinterpret_cast<CVyView*>(0xE101);
// The made-up addresses all differ, so an argument handed to the wrong method shows in the noted
// text. They must not be dereferenced.
OdGsView* const kGsView = reinterpret_cast<OdGsView*>(0xE102);
OdGiDrawableTraits* const kTraits = reinterpret_cast<OdGiDrawableTraits*>(0xE103);
OdGiWorldDraw* const kWorldDraw = reinterpret_cast<OdGiWorldDraw*>(0xE104);
CVyDocument* const kDocument = reinterpret_cast<CVyDocument*>(0xE105);
const char kPrefix[] = "CSharp_QORT_DOT_NET_CVyEdInputTracker_";

// What the delegates return.
unsigned g_flag = 0;
unsigned g_attributes = 0;
// Points at a local of the running test, as g_name does; SetUp clears both so that no later test
// sees a dead object.
OdGePlane* g_plane = nullptr;
CVyString* g_name = nullptr;
int g_decoration = 0;
int g_drawables = 0;

// The position is the slot number, so the order has to match the connect entry point. The four
// yes-or-no delegates share g_flag.
std::array<void*, 14> allDelegates() {
  return {delegate(+[]() -> unsigned { note("IsDrawInAllViewports"); return g_flag; }),
          delegate(+[](void* t) -> unsigned { note("subSetAttributes", t); return g_attributes; }),
          delegate(+[](void* w) -> unsigned { note("subWorldDraw", w); return g_flag; }),
          delegate(+[](void* p) { note("setValue", p); }),
          delegate(+[](void* p) { note("setValueFinal", p); }),
          delegate(+[](void* v) -> unsigned { note("IsSuitableForContext", v); return g_flag; }),
          delegate(+[]() -> void* { note("GetVyDocument"); return kDocument; }),
          delegate(+[]() -> void* { note("GetWorkingPlane"); return g_plane; }),
          delegate(+[](unsigned on) { note("EnablePreview", on); }),
          delegate(+[]() -> unsigned { note("IsPreviewEnabled"); return g_flag; }),
          delegate(+[]() -> void* { note("GetName"); return g_name; }),
          delegate(+[]() -> int { note("GetDrawDecoration"); return g_decoration; }),
          delegate(+[](void* v) -> int { note("addDrawables", v); return g_drawables; }),
          delegate(+[](void* v) { note("removeDrawables", v); })};
}

class EdInputTracker : public PlainDirectorTest {
 protected:
  void SetUp() override {
    PlainDirectorTest::SetUp();
    // Taken before creation, so the object itself counts as one more.
    liveBefore = hostctl::liveOdrxAllocs();
    self = fn<void*()>("CSharp_QORT_DOT_NET_new_CVyEdInputTracker")();
    ASSERT_NE(self, nullptr);
    // The second part has another address than self, so it is kept as a separate pointer; casting
    // self to it would be wrong.
    drawable = tracker()->drawable();
    hostctl::clearCalls();
    g_flag = g_attributes = 0;
    g_plane = nullptr;
    g_name = nullptr;
    g_decoration = g_drawables = 0;
  }
  void TearDown() override {
    fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyEdInputTracker")(self);
    // Read after the delete. A plane handed to a test must be freed by then, or the counts differ.
    EXPECT_EQ(hostctl::liveOdrxAllocs(), liveBefore);
    PlainDirectorTest::TearDown();
  }
  CVyEdInputTracker* tracker() { return static_cast<CVyEdInputTracker*>(self); }
  // The host's two views of the object.
  OdEdInputTracker* inputPart() { return tracker(); }
  const OdGiDrawable* drawablePart() { return drawable; }
  void connectAll() { connect("CSharp_QORT_DOT_NET_CVyEdInputTracker_director_connect", self, allDelegates()); }
  // Builds, for example, kPrefix + "addDrawables" + "SwigExplicitCVyEdInputTracker". The temporary
  // string lives until fn returns. F is taken on trust, so it must spell the exported signature.
  template <class F>
  F* entry(const char* method, bool isExplicit = false) {
    return fn<F>((kPrefix + std::string(method) + (isExplicit ? "SwigExplicitCVyEdInputTracker" : "")).c_str());
  }
  void* self = nullptr;
  const OdGiDrawable* drawable = nullptr;
  int liveBefore = 0;
};

TEST_F(EdInputTracker, LivesInSdkMemoryWithTwoHostParts) {
  // One more than before: the whole object, both parts included, is a single SDK block.
  EXPECT_EQ(hostctl::liveOdrxAllocs(), liveBefore + 1);
  EXPECT_NE(static_cast<const void*>(drawablePart()), self);  // the second base subobject
  EXPECT_EQ(static_cast<void*>(inputPart()), self);
}

TEST_F(EdInputTracker, WithoutDelegatesSetValueRaisesAndTheRestIsTheHosts) {
  OdGePoint3d point(1, 2, 3);
  // The pure method raises instead of reaching the host, so it leaves no host record.
  EXPECT_EQ(raised([&] { tracker()->setValue(point); }),
            "Attempt to invoke pure virtual method CVyEdInputTracker::setValue");
  EXPECT_EQ(inputPart()->addDrawables(kGsView), 1);
  inputPart()->removeDrawables(kGsView);
  // Called on the drawable part, this has to find its way to the tracker's subSetAttributes; 3 is
  // the host's answer.
  EXPECT_EQ(drawablePart()->setAttributes(kTraits), 3u);
  EXPECT_FALSE(drawablePart()->worldDraw(kWorldDraw));
  EXPECT_TRUE(tracker()->IsDrawInAllViewports());
  tracker()->setValueFinal(point);
  EXPECT_TRUE(tracker()->IsSuitableForContext(kView));
  EXPECT_EQ(tracker()->GetVyDocument(), nullptr);
  EXPECT_EQ(tracker()->GetWorkingPlane(), OdGePlane(OdGePoint3d(0, 0, 5), OdGeVector3d(0, 0, 1)));
  tracker()->EnablePreview(false);
  EXPECT_FALSE(tracker()->IsPreviewEnabled());
  EXPECT_EQ(tracker()->GetName().toQString(), "HostEdInputTracker");
  EXPECT_EQ(tracker()->GetDrawDecoration(), CVyViewDrawInfo::kDecorationHighlight);
  EXPECT_TRUE(delegateCalls().empty());
  // Fourteen slots less setValue, which raised.
  EXPECT_EQ(hostCalls().size(), 13u);  // one per operation
}

TEST_F(EdInputTracker, DelegatesGetTheArgumentsAndTheirResultsAreConverted) {
  connectAll();
  OdGePoint3d point(1, 2, 3);
  // Neither 0 nor 1, to show that any non-zero answer counts as true. The entry point further down
  // gives back 1, not 7.
  g_flag = 7;
  // All bits set, so a result that was narrowed or turned into a flag on the way would be noticed.
  g_attributes = 0xFFFFFFFFu;
  g_drawables = 42;
  g_decoration = CVyViewDrawInfo::kDecorationDashed;
  CVyString name(OdString(u"Managed"));
  g_name = &name;
  EXPECT_EQ(inputPart()->addDrawables(kGsView), 42);
  inputPart()->removeDrawables(kGsView);
  EXPECT_EQ(drawablePart()->setAttributes(kTraits), 0xFFFFFFFFu);
  EXPECT_TRUE(drawablePart()->worldDraw(kWorldDraw));
  EXPECT_TRUE(tracker()->IsDrawInAllViewports());
  tracker()->setValue(point);
  tracker()->setValueFinal(point);
  EXPECT_TRUE(tracker()->IsSuitableForContext(kView));
  EXPECT_EQ(tracker()->GetVyDocument(), kDocument);
  tracker()->EnablePreview(true);
  EXPECT_TRUE(tracker()->IsPreviewEnabled());
  // Compares addresses: the managed side's string itself comes back, not a copy.
  EXPECT_EQ(&tracker()->GetName(), &name);
  EXPECT_EQ(tracker()->GetDrawDecoration(), CVyViewDrawInfo::kDecorationDashed);
  // GetWorkingPlane is not among the calls, as g_plane is null here and a test of its own covers
  // it.
  EXPECT_EQ(delegateCalls(),
            (std::vector<std::string>{"addDrawables(" + addr(kGsView) + ")", "removeDrawables(" + addr(kGsView) + ")",
                                      "subSetAttributes(" + addr(kTraits) + ")", "subWorldDraw(" + addr(kWorldDraw) + ")",
                                      "IsDrawInAllViewports()", "setValue(" + addr(&point) + ")",
                                      "setValueFinal(" + addr(&point) + ")", "IsSuitableForContext(" + addr(kView) + ")",
                                      "GetVyDocument()", "EnablePreview(1)", "IsPreviewEnabled()", "GetName()",
                                      "GetDrawDecoration()"}));
  // the drawable part reached through the managed side's entry points
  EXPECT_EQ(entry<unsigned(void*, void*)>("subWorldDraw")(self, kWorldDraw), 1u);
  EXPECT_EQ(entry<unsigned(void*, void*)>("subSetAttributes")(self, kTraits), 0xFFFFFFFFu);
  // The two entry point calls above left notes that would spoil the next comparison.
  delegateCalls().clear();
  // The 5 becomes true on the way in and reaches the delegate as 1.
  entry<void(void*, unsigned)>("EnablePreview")(self, 5);
  EXPECT_EQ(delegateCalls(), std::vector<std::string>{"EnablePreview(1)"});
  EXPECT_TRUE(hostCalls().empty());
}

TEST_F(EdInputTracker, ExplicitCallsReachTheHostNeverTheDelegate) {
  connectAll();
  OdGePoint3d point(4, 5, 6);
  // The qualified call skips virtual dispatch and gives the address of the host's own name, for
  // the comparison below. It leaves a host record, hence the clearing that follows.
  const CVyString* hostName = &tracker()->CVyEdInputTracker::GetName();
  hostctl::clearCalls();
  EXPECT_EQ(entry<unsigned(void*)>("IsDrawInAllViewports", true)(self), 1u);
  EXPECT_EQ(entry<unsigned(void*, void*)>("subSetAttributes", true)(self, kTraits), 3u);
  EXPECT_EQ(entry<unsigned(void*, void*)>("subWorldDraw", true)(self, kWorldDraw), 0u);
  entry<void(void*, void*)>("setValueFinal", true)(self, &point);
  EXPECT_EQ(entry<unsigned(void*, void*)>("IsSuitableForContext", true)(self, kView), 1u);
  EXPECT_EQ(entry<void*(void*)>("GetVyDocument", true)(self), nullptr);
  entry<void(void*, unsigned)>("EnablePreview", true)(self, 0);
  EXPECT_EQ(entry<unsigned(void*)>("IsPreviewEnabled", true)(self), 0u);
  EXPECT_EQ(entry<void*(void*)>("GetName", true)(self), hostName);
  EXPECT_EQ(entry<int(void*)>("GetDrawDecoration", true)(self), CVyViewDrawInfo::kDecorationHighlight);
  EXPECT_EQ(entry<int(void*, void*)>("addDrawables", true)(self, kGsView), 1);
  entry<void(void*, void*)>("removeDrawables", true)(self, kGsView);
  OdGePlane* plane = static_cast<OdGePlane*>(entry<void*(void*)>("GetWorkingPlane", true)(self));
  ASSERT_NE(plane, nullptr);
  EXPECT_EQ(plane->pointOnPlane(), OdGePoint3d(0, 0, 5));
  // The entry point returns a new plane that belongs to the caller.
  delete plane;
  EXPECT_TRUE(delegateCalls().empty());
  // Twelve calls above and GetWorkingPlane, each reaching the host once.
  EXPECT_EQ(hostCalls().size(), 13u);
  // the protected operations' plain entry points reach the delegates
  g_drawables = 9;
  // 9 comes from the delegate; the host would have answered 1.
  EXPECT_EQ(entry<int(void*, void*)>("addDrawables")(self, kGsView), 9);
  entry<void(void*, void*)>("removeDrawables")(self, kGsView);
  EXPECT_EQ(delegateCalls().size(), 2u);
}

TEST_F(EdInputTracker, WorkingPlaneIsCopiedAndANullOneIsTheDefaultPlane) {
  connectAll();
  OdGePlane managed(OdGePoint3d(1, 1, 1), OdGeVector3d(1, 0, 0));
  g_plane = &managed;
  EXPECT_EQ(tracker()->GetWorkingPlane(), managed);
  // Taken after the by-value call, so only the boxed plane can raise the count.
  int live = hostctl::liveOdrxAllocs();
  OdGePlane* boxed = static_cast<OdGePlane*>(entry<void*(void*)>("GetWorkingPlane")(self));
  ASSERT_NE(boxed, nullptr);
  // A separate copy, so the caller may delete it without touching the managed side's plane.
  EXPECT_NE(boxed, &managed);
  EXPECT_EQ(*boxed, managed);
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live + 1);  // the SDK allocator's
  delete boxed;
  EXPECT_TRUE(b.arguments.empty());

  g_plane = nullptr;
  // There is nothing to copy from a null answer, so the result is a default-built plane and the
  // null is reported.
  EXPECT_EQ(tracker()->GetWorkingPlane(), OdGePlane());
  EXPECT_EQ(harness::nullReport(), "Unexpected null return for type OdGePlane");
}

TEST_F(EdInputTracker, FailedPlaneAllocationCallsTheNewHandlerOnceOrThrows) {
  // Static, so that the captureless handler can reach it; set to zero separately because a
  // repeated run keeps the old value.
  static int handlerCalls;
  handlerCalls = 0;
  // The handler returns without freeing memory. A standard operator new would try again after it,
  // while here one call and a null result are expected.
  std::new_handler previous = std::set_new_handler(+[] { ++handlerCalls; });
  hostctl::failNextAllocs(1);
  EXPECT_EQ(entry<void*(void*)>("GetWorkingPlane")(self), nullptr);
  EXPECT_EQ(handlerCalls, 1);
  // With no handler installed the same failure comes out as bad_alloc, here through the explicit
  // entry point.
  std::set_new_handler(nullptr);
  hostctl::failNextAllocs(1);
  EXPECT_THROW(entry<void*(void*)>("GetWorkingPlaneSwigExplicitCVyEdInputTracker")(self), std::bad_alloc);
  // The handler is global to the process, so the former one has to be put back for later tests.
  std::set_new_handler(previous);
}

TEST_F(EdInputTracker, NullNameIsReportedAndGivesItsOwnSharedEmptyString) {
  connectAll();
  const CVyString& first = tracker()->GetName();
  EXPECT_TRUE(first.isEmpty());
  EXPECT_EQ(harness::nullReport(), "Unexpected null return for type CVyString const &");
  // The second call gives the same address, so the empty string is not made anew for each null
  // answer.
  EXPECT_EQ(&tracker()->GetName(), &first);
}

TEST_F(EdInputTracker, NullPointIsReportedAndNothingIsCalled) {
  connectAll();
  for (const char* e : {"CSharp_QORT_DOT_NET_CVyEdInputTracker_setValue", "CSharp_QORT_DOT_NET_CVyEdInputTracker_setValueFinal",
                        "CSharp_QORT_DOT_NET_CVyEdInputTracker_setValueFinalSwigExplicitCVyEdInputTracker"}) {
    // Clears the report of the previous round, so each entry point has to produce its own.
    b.reset();
    fn<void(void*, void*)>(e)(self, nullptr);
    EXPECT_EQ(harness::nullReport(), "OdGePoint3d const & type is null") << e;
  }
  EXPECT_TRUE(delegateCalls().empty());
  EXPECT_TRUE(hostCalls().empty());
}

// Without an object from SetUp, so the failures armed here hit the creation under test.
class EdInputTrackerLife : public PlainDirectorTest {};

TEST_F(EdInputTrackerLife, CreationFailuresGiveNullAndGiveTheMemoryBack) {
  auto create = fn<void*()>("CSharp_QORT_DOT_NET_new_CVyEdInputTracker");
  int live = hostctl::liveOdrxAllocs();
  // The block is already allocated when the host's constructor throws, so creation has to release
  // it before returning null.
  hostctl::failNextCall([] { throw OdError(eInvalidContext); });
  EXPECT_EQ(create(), nullptr);
  ASSERT_EQ(b.hostErrors.size(), 1u);
  b.reset();  // gives the error context back
  // Checked after the reset, as the error context counts as a live allocation until then.
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live);

  static int handlerCalls;
  handlerCalls = 0;
  std::new_handler previous = std::set_new_handler(+[] { ++handlerCalls; });
  // Now the allocation itself fails, so no constructor runs and the handler is called once.
  hostctl::failNextAllocs(1);
  EXPECT_EQ(create(), nullptr);
  EXPECT_EQ(handlerCalls, 1);
  std::set_new_handler(previous);
  fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyEdInputTracker")(nullptr);
}

}  // namespace
