// The tracker director: pure, empty and host-base fallbacks, the bool and
// class-reference conversions, the shared empty name and the flag field.
#include "plain_support.h"
#include "qzkernel/CVyTracker.h"

namespace {
using namespace plain;

// The tests play both neighbours of the director: they look up its entry points by name as managed
// code would, and call its virtual methods as the host would. Delegates log into delegateCalls()
// and the host's base methods into hostctl's record, so comparing the two lists shows which side
// handled a call. SetUp leaves the director unconnected, and a test that wants delegates calls
// connectAll() first. What the delegates answer is read from two globals at the time of the call,
// so a test can change it while connected.
CVyView* const kView = reinterpret_cast<CVyView*>(0x7101);
CVyHitTestInfo* const kHit = reinterpret_cast<CVyHitTestInfo*>(0x7102);
CVyViewDrawContext* const kDraw = reinterpret_cast<CVyViewDrawContext*>(0x7103);
const char kPrefix[] = "CSharp_QORT_DOT_NET_CVyTracker_";

// The delegates have to become plain function pointers and so can't capture anything, which is why
// their answers live in globals. SetUp puts both back, or one test's answer would leak into the
// next.
int g_flagResult = 0;
CVyString* g_nameResult = nullptr;

// The array order is the connect order, and a delegate is known by its position alone: two swapped
// entries would still compile, because each is passed as void*. The unary plus turns a lambda into
// the function pointer that delegate() needs.
std::array<void*, 7> allDelegates() {
  return {delegate(+[](void* a, void* b) { note("Update", a, b); }),
          delegate(+[](void* a, void* b) { note("DrawTracker", a, b); }),
          delegate(+[](void* a, void* b) { note("DrawQZTracker", a, b); }),
          delegate(+[]() -> void* { note("GetName"); return g_nameResult; }),
          delegate(+[](void* h) -> unsigned { note("IsEager", h); return g_flagResult; }),
          delegate(+[](void* h) -> unsigned { note("DoAction", h); return g_flagResult; }),
          delegate(+[](void* h) { note("OnMainSelectionSetChanged", h); })};
}

class Tracker : public PlainDirectorTest {
 protected:
  void SetUp() override {
    PlainDirectorTest::SetUp();
    self = fn<void*()>("CSharp_QORT_DOT_NET_new_CVyTracker")();
    // When this fails, the test body is skipped but TearDown still runs, and its delete entry
    // point then gets null, which it ignores.
    ASSERT_NE(self, nullptr);
    // Drops the record the constructor left, so that the expected lists hold just the calls a test
    // makes itself.
    hostctl::clearCalls();
    g_flagResult = 0;
    g_nameResult = nullptr;
  }
  void TearDown() override {
    fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyTracker")(self);
    PlainDirectorTest::TearDown();
  }
  CVyTracker* host() { return static_cast<CVyTracker*>(self); }
  void connectAll() { connect("CSharp_QORT_DOT_NET_CVyTracker_director_connect", self, allDelegates()); }
  // For example, entry("GetName", true) gives
  // "CSharp_QORT_DOT_NET_CVyTracker_GetNameSwigExplicitCVyTracker".
  std::string entry(const char* method, bool isExplicit = false) {
    return kPrefix + std::string(method) + (isExplicit ? "SwigExplicitCVyTracker" : "");
  }
  void* self = nullptr;
};

TEST_F(Tracker, WithoutDelegatesPureMethodsRaiseAndTheRestFallBack) {
  EXPECT_EQ(raised([&] { host()->Update(kView, kHit); }), "Attempt to invoke pure virtual method CVyTracker::Update");
  EXPECT_EQ(raised([&] { host()->DrawTracker(kView, kDraw); }),
            "Attempt to invoke pure virtual method CVyTracker::DrawTracker");
  // the plain entry points translate host errors only
  EXPECT_EQ(raised([&] { fn<void(void*, void*, void*)>(entry("Update").c_str())(self, kView, kHit); }),
            "Attempt to invoke pure virtual method CVyTracker::Update");
  // The pure-virtual exception passed through the entry point to the caller, so the host error
  // callback saw nothing.
  EXPECT_TRUE(b.hostErrors.empty());

  // This fallback is empty: five calls are made from here on, but the expected list has four
  // records.
  host()->DrawQZTracker(kView, kDraw);
  EXPECT_EQ(host()->GetName().toQString(), "HostTracker");
  EXPECT_FALSE(host()->IsEager(kHit));
  EXPECT_TRUE(host()->DoAction(kHit));
  host()->OnMainSelectionSetChanged(kHit);
  EXPECT_EQ(hostCalls(), (std::vector<std::string>{"CVyTracker::GetName()", "CVyTracker::IsEager(" + addr(kHit) + ")",
                                                   "CVyTracker::DoAction(" + addr(kHit) + ")",
                                                   "CVyTracker::OnMainSelectionSetChanged(" + addr(kHit) + ")"}));
  EXPECT_TRUE(delegateCalls().empty());
}

TEST_F(Tracker, DelegatesGetTheArgumentsAndTheirResultsAreConverted) {
  connectAll();
  CVyString name(OdString(u"Managed"));
  g_nameResult = &name;
  host()->Update(kView, kHit);
  host()->DrawTracker(kView, kDraw);
  host()->DrawQZTracker(kView, kDraw);
  EXPECT_EQ(&host()->GetName(), &name);  // the delegate's string itself, not a copy
  host()->OnMainSelectionSetChanged(kHit);
  EXPECT_EQ(delegateCalls(), (std::vector<std::string>{
                                 "Update(" + addr(kView) + "," + addr(kHit) + ")",
                                 "DrawTracker(" + addr(kView) + "," + addr(kDraw) + ")",
                                 "DrawQZTracker(" + addr(kView) + "," + addr(kDraw) + ")", "GetName()",
                                 "OnMainSelectionSetChanged(" + addr(kHit) + ")"}));
  struct Flag { int delegateReturns; bool hostSees; };
  // The values 2 and -1 show that the conversion tests against zero and doesn't compare with 1.
  // The entry point gives the normalised result: a delegate's 2 reaches the host as true and comes
  // back here as 1.
  for (Flag f : {Flag{0, false}, Flag{1, true}, Flag{2, true}, Flag{-1, true}}) {
    g_flagResult = f.delegateReturns;
    EXPECT_EQ(host()->IsEager(kHit), f.hostSees) << f.delegateReturns;
    EXPECT_EQ(host()->DoAction(kHit), f.hostSees) << f.delegateReturns;
    EXPECT_EQ(fn<unsigned(void*, void*)>(entry("IsEager").c_str())(self, kHit), f.hostSees ? 1u : 0u);
  }
  // A connected delegate replaces the host's base method; it doesn't run in addition to it.
  EXPECT_TRUE(hostCalls().empty());
  EXPECT_EQ(fn<void*(void*)>(entry("GetName").c_str())(self), &name);
}

TEST_F(Tracker, ExplicitCallsReachTheHostNeverTheDelegate) {
  connectAll();
  // The qualified call skips the director's override and so yields the host's own string. It is
  // recorded too, hence the clearing that follows.
  const CVyString& hostName = host()->CVyTracker::GetName();
  hostctl::clearCalls();
  delegateCalls().clear();
  EXPECT_EQ(fn<void*(void*)>(entry("GetName", true).c_str())(self), &hostName);
  EXPECT_EQ(fn<unsigned(void*, void*)>(entry("IsEager", true).c_str())(self, kHit), 0u);
  EXPECT_EQ(fn<unsigned(void*, void*)>(entry("DoAction", true).c_str())(self, kHit), 1u);
  fn<void(void*, void*)>(entry("OnMainSelectionSetChanged", true).c_str())(self, kHit);
  fn<void(void*, void*, void*)>(entry("DrawQZTracker", true).c_str())(self, kView, kDraw);
  EXPECT_TRUE(delegateCalls().empty());
  EXPECT_EQ(hostCalls(), (std::vector<std::string>{"CVyTracker::GetName()", "CVyTracker::IsEager(" + addr(kHit) + ")",
                                                   "CVyTracker::DoAction(" + addr(kHit) + ")",
                                                   "CVyTracker::OnMainSelectionSetChanged(" + addr(kHit) + ")"}));
  // the plain twin does reach it
  fn<void(void*, void*, void*)>(entry("DrawQZTracker").c_str())(self, kView, kDraw);
  EXPECT_EQ(delegateCalls().size(), 1u);
}

TEST_F(Tracker, NullNameIsReportedAndGivesOneSharedEmptyString) {
  connectAll();
  // A second director is needed to show that the empty string is shared between objects and not
  // kept in each one.
  void* other = fn<void*()>("CSharp_QORT_DOT_NET_new_CVyTracker")();
  connect("CSharp_QORT_DOT_NET_CVyTracker_director_connect", other, allDelegates());

  const CVyString& first = host()->GetName();
  EXPECT_EQ(harness::nullReport(), "Unexpected null return for type CVyString const &");
  EXPECT_FALSE(onlyArgumentReport().hasParam);
  EXPECT_TRUE(first.isEmpty());
  // Empties the reports, so the count of one below belongs to the other director's call alone.
  b.reset();
  EXPECT_EQ(&static_cast<CVyTracker*>(other)->GetName(), &first);
  EXPECT_EQ(b.arguments.size(), 1u);

  // a real result afterwards is the delegate's own string
  CVyString name(OdString(u"Later"));
  g_nameResult = &name;
  EXPECT_EQ(&host()->GetName(), &name);
  // The later result was returned by reference and not written into the shared string, which
  // earlier callers may still hold.
  EXPECT_TRUE(first.isEmpty());
  fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyTracker")(other);
}

TEST_F(Tracker, AddedFlagIsTheHostsField) {
  auto get = fn<unsigned(void*)>("CSharp_QORT_DOT_NET_CVyTracker_m_bAdded_get");
  auto set = fn<void(void*, unsigned)>("CSharp_QORT_DOT_NET_CVyTracker_m_bAdded_set");
  // The fixture has new objects made on memory filled with 0xAB, so zero here means that
  // construction set the field.
  EXPECT_EQ(get(self), 0u);
  set(self, 5);
  EXPECT_TRUE(host()->m_bAdded);
  // The 5 was stored as a bool, so it reads back as 1.
  EXPECT_EQ(get(self), 1u);
  set(self, 0);
  EXPECT_FALSE(host()->m_bAdded);
  set(nullptr, 1);  // no effect
}

// It makes no director in SetUp, because here the constructor call is the one that has to fail.
class TrackerLife : public PlainDirectorTest {};

TEST_F(TrackerLife, ConstructorErrorGivesNullAndDeleteIgnoresNull) {
  hostctl::failNextCall([] { throw OdError(eNotApplicable); });
  EXPECT_EQ(fn<void*()>("CSharp_QORT_DOT_NET_new_CVyTracker")(), nullptr);
  ASSERT_EQ(b.hostErrors.size(), 1u);
  fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyTracker")(nullptr);
  // The call is recorded although it threw, and deleting null added nothing to the list.
  EXPECT_EQ(hostCalls(), std::vector<std::string>{"CVyTracker::CVyTracker()"});
}

}  // namespace
