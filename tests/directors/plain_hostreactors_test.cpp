// The input context and selection set reactors: managed code reaches host
// reactors only (no director of theirs can be created), through plain and
// explicit calls, the class information and a connect that must leave a
// host reactor untouched.
#include <cstring>
#include "plain_support.h"
#include "harness/VirtualPosition.h"
#include "qzkernel/CVyInputContextReactor.h"
#include "qzkernel/CVySelectionSetReactor.h"

namespace {
using namespace plain;

// These four addresses are passed on, compared and printed but never followed. They all differ, so
// two arguments in swapped places would show up in the log.
const void* const kOptions = reinterpret_cast<const void*>(0xA001);
void* const kData = reinterpret_cast<void*>(0xA002);
CVySelectionSet* const kSet = reinterpret_cast<CVySelectionSet*>(0xA003);
CVyInputContextManager* const kManager = reinterpret_cast<CVyInputContextManager*>(0xA004);

// A host reactor whose notifications say what reached them.
class HostInputReactor : public CVyInputContextReactorExtended {
 public:
  // Fills the inherited member, so that the GetInputContextManager entry point has a known pointer
  // to return.
  HostInputReactor() { m_pInputContextManager = kManager; }
  void BeginGetPoint(const void* o) override { note("BeginGetPoint", o); }
  // Reference arguments are noted by address, not by value. A copy made between the entry point
  // and the reactor would therefore appear as a different address and fail the comparison.
  void EndGetPoint(int s, const void* o, const OdGePoint3d& p) override { note("EndGetPoint", s, o, &p); }
  void EndGetAngle(int s, const void* o, double v) override { note("EndGetAngle", s, o, v); }
  void BeginGetInteger(OdInt64 v, const void* o) override { note("BeginGetInteger", v, o); }
  void EndGetString(int s, const void* o, const CVyString& v) override { note("EndGetString", s, o, &v); }
  void EndGetFileNames(int s, const void* o, const CVyStringArray& v) override { note("EndGetFileNames", s, o, &v); }
  void EndNentsel(int s, const void* o, const OdDbFullSubentPath& path, const OdGePoint3d& p) override {
    note("EndNentsel", s, o, &path, &p);
  }
  void EndSSGet(int s, const void* o, CVySelectionSet* ss) override { note("EndSSGet", s, o, ss); }
  void EndDragSequence(int s, OdGePoint3d& p, void* a, void* b) override { note("EndDragSequence", s, &p, a, b); }
  void BeginModifier(int m) override { note("BeginModifier", m); }
  void EndModifier(int m, const CVyString& v) override { note("EndModifier", m, &v); }
};

class HostSelectionReactor : public CVySelectionSetReactor {
 public:
  // The two overloads note different names, ending in the number of their arguments, because the
  // log could not otherwise say which one an entry point had chosen.
  void OnSelectionStarted(int mode, CVySelectionSet* ss, const void* filter) override {
    note("OnSelectionStarted3", mode, ss, filter);
  }
  void OnSelectionStarted(CVySelectionSet* ss) override { note("OnSelectionStarted1", ss); }
  void OnObjectModified(const OdDbObjectId& id) override { note("OnObjectModified", &id); }
  void OnClearEnded() override { note("OnClearEnded"); }
};

const char kIcr[] = "CSharp_QORT_DOT_NET_CVyInputContextReactor_";
const char kIcrExplicit[] = "SwigExplicitCVyInputContextReactor";
const char kSsr[] = "CSharp_QORT_DOT_NET_CVySelectionSetReactor_";
const char kSsrExplicit[] = "SwigExplicitCVySelectionSetReactor";

class InputContextReactor : public PlainDirectorTest {
 protected:
  // Joins prefix, method and, for explicit calls, the suffix: EndGetPoint with true becomes
  // CSharp_QORT_DOT_NET_CVyInputContextReactor_EndGetPointSwigExplicitCVyInputContextReactor. It
  // returns a std::string, so a caller's c_str() is valid until the end of the full expression.
  std::string entry(const char* m, bool isExplicit) { return kIcr + std::string(m) + (isExplicit ? kIcrExplicit : ""); }
  // The fixture holds this object by value with a reference count of one. A test that gains a
  // reference through queryX or a boxed pointer has to give it back, and the count must not reach
  // zero, where release would delete memory that was never allocated on its own.
  OdRxObjectImpl<HostInputReactor> reactor;
};

TEST_F(InputContextReactor, PlainCallsReachTheHostReactorAndExplicitOnesDoNothing) {
  OdGePoint3d point;
  CVyString text;
  CVyStringArray names;
  OdDbFullSubentPath* path = reinterpret_cast<OdDbFullSubentPath*>(&point);  // only its address matters
  for (bool isExplicit : {false, true}) {
    SCOPED_TRACE(isExplicit ? "explicit" : "plain");
    // Both rounds use the same reactor and log, so the entries of the plain round must go before
    // the explicit round can be checked for silence.
    delegateCalls().clear();
    fn<void(void*, const void*)>(entry("BeginGetPoint", isExplicit).c_str())(&reactor, kOptions);
    fn<void(void*, int, const void*, void*)>(entry("EndGetPoint", isExplicit).c_str())(&reactor, 2, kOptions, &point);
    fn<void(void*, int, const void*, double)>(entry("EndGetAngle", isExplicit).c_str())(&reactor, -1, kOptions, 0.5);
    // 1LL << 40 is 1099511627776, which does not fit in 32 bits. If the value were narrowed on the
    // way, its low 32 bits would arrive as 0.
    fn<void(void*, long long, const void*)>(entry("BeginGetInteger", isExplicit).c_str())(&reactor, 1LL << 40, kOptions);
    fn<void(void*, int, const void*, void*)>(entry("EndGetString", isExplicit).c_str())(&reactor, 3, kOptions, &text);
    fn<void(void*, int, const void*, void*)>(entry("EndGetFileNames", isExplicit).c_str())(&reactor, 4, kOptions, &names);
    fn<void(void*, int, const void*, void*, void*)>(entry("EndNentsel", isExplicit).c_str())(&reactor, 5, kOptions, path,
                                                                                             &point);
    fn<void(void*, int, const void*, void*)>(entry("EndSSGet", isExplicit).c_str())(&reactor, 6, kOptions, kSet);
    // The two pointers after the point are plain pointers, so null is a legal value for them: it
    // is passed on and noted as null, with no report.
    fn<void(void*, int, void*, void*, void*)>(entry("EndDragSequence", isExplicit).c_str())(&reactor, 7, &point, nullptr,
                                                                                           nullptr);
    // HostInputReactor does not override this notification, so the base runs and notes nothing.
    // That is why ten plain calls leave nine entries in the log.
    fn<void(void*)>(entry("BeginQuiescentState", isExplicit).c_str())(&reactor);
    if (isExplicit) {
      EXPECT_TRUE(delegateCalls().empty());
    } else {
      EXPECT_EQ(delegateCalls(),
                (std::vector<std::string>{"BeginGetPoint(" + addr(kOptions) + ")",
                                          "EndGetPoint(2," + addr(kOptions) + "," + addr(&point) + ")",
                                          "EndGetAngle(-1," + addr(kOptions) + ",0.5)",
                                          "BeginGetInteger(1099511627776," + addr(kOptions) + ")",
                                          "EndGetString(3," + addr(kOptions) + "," + addr(&text) + ")",
                                          "EndGetFileNames(4," + addr(kOptions) + "," + addr(&names) + ")",
                                          "EndNentsel(5," + addr(kOptions) + "," + addr(path) + "," + addr(&point) + ")",
                                          "EndSSGet(6," + addr(kOptions) + "," + addr(kSet) + ")",
                                          "EndDragSequence(7," + addr(&point) + ",null,null)"}));
    }
  }
  EXPECT_TRUE(b.arguments.empty());
}

TEST_F(InputContextReactor, NullReferencesOfTheEndCallsAreReportedInArgumentOrder) {
  OdGePoint3d point;
  // The args field counts what follows the reactor: 3 means status, options and one reference, 4
  // means a second reference as well. The fourth field is not used by the rows with 3.
  struct Case { const char* method; int args; void* third; void* fourth; const char* message; };
  void* p = &point;
  // The two EndNentsel rows fix the order of the checks. With both references null the path is
  // reported; with a valid path the point is reported.
  const Case cases[] = {
      {"EndGetPoint", 3, nullptr, nullptr, "OdGePoint3d const & type is null"},
      {"EndGetCorner", 3, nullptr, nullptr, "OdGePoint3d const & type is null"},
      {"EndGetString", 3, nullptr, nullptr, "CVyString const & type is null"},
      {"EndGetKeyword", 3, nullptr, nullptr, "CVyString const & type is null"},
      {"EndGetFileName", 3, nullptr, nullptr, "CVyString const & type is null"},
      {"EndGetFileNames", 3, nullptr, nullptr, "CVyStringArray const & type is null"},
      {"EndEntsel", 3, nullptr, nullptr, "OdDbObjectId const & type is null"},
      {"EndNentsel", 4, nullptr, nullptr, "OdDbFullSubentPath const & type is null"},
      {"EndNentsel", 4, p, nullptr, "OdGePoint3d const & type is null"},
  };
  for (bool isExplicit : {false, true}) {
    for (const Case& c : cases) {
      // Clears the previous row's report, so that the message read below belongs to this call
      // alone.
      b.reset();
      std::string e = entry(c.method, isExplicit);
      // The number of parameters must match the entry point exactly, since the name lookup returns
      // a bare address and the cast is what decides how the arguments are passed.
      if (c.args == 3)
        fn<void(void*, int, const void*, void*)>(e.c_str())(&reactor, 0, kOptions, c.third);
      else
        fn<void(void*, int, const void*, void*, void*)>(e.c_str())(&reactor, 0, kOptions, c.third, c.fourth);
      EXPECT_EQ(harness::nullReport(), c.message) << e;
    }
    b.reset();
    // the drag sequence checks its second argument, not the pointers after it
    fn<void(void*, int, void*, void*, void*)>(entry("EndDragSequence", isExplicit).c_str())(&reactor, 0, nullptr, kData,
                                                                                           kData);
    EXPECT_EQ(harness::nullReport(), "OdGePoint3d & type is null");
  }
  // Reporting a null reference also ends the call. No override ran in either round, so host code
  // is never handed a reference made from null.
  EXPECT_TRUE(delegateCalls().empty());
}

TEST_F(InputContextReactor, ClassInformationManagerAndUpcasts) {
  EXPECT_EQ(fn<void*(void*)>((kIcr + std::string("GetInputContextManager")).c_str())(&reactor), kManager);
  // The class description belongs to the class, so this entry point takes no object, unlike isA,
  // which asks the reactor passed to it.
  OdRxClass* desc = fn<OdRxClass*()>((kIcr + std::string("desc")).c_str())();
  EXPECT_EQ(desc, CVyInputContextReactor::desc());
  EXPECT_EQ(fn<void*(void*)>(entry("isA", false).c_str())(&reactor), desc);
  // Explicit and plain isA agree here because HostInputReactor does not bring a class description
  // of its own; both give that of CVyInputContextReactor.
  EXPECT_EQ(fn<void*(void*)>(entry("isA", true).c_str())(&reactor), desc);
  // queryX returns the same object with one more reference, which takes the count from 1 to 2. The
  // release below brings it back to 1, and the later count after cast relies on that.
  EXPECT_EQ(fn<void*(void*, void*)>(entry("queryX", true).c_str())(&reactor, desc), &reactor);
  EXPECT_EQ(reactor.numRefs(), 2);
  reactor.release();
  for (const char* upcast : {"CSharp_QORT_DOT_NET_CVyInputContextReactor_SWIGUpcast",
                             "CSharp_QORT_DOT_NET_CVyInputContextReactorExtended_SWIGUpcast"}) {
    // The upcast must keep the address, as the managed side uses one pointer for both views of the
    // object, and it must turn null into null rather than into an offset.
    EXPECT_EQ(fn<void*(void*)>(upcast)(&reactor), &reactor);
    EXPECT_EQ(fn<void*(void*)>(upcast)(nullptr), nullptr);
  }
  // cast and createObject give boxed smart pointers to host reactors
  auto* cast = static_cast<OdSmartPtr<CVyInputContextReactor>*>(fn<void*(void*)>((kIcr + std::string("cast")).c_str())(&reactor));
  // The result is a smart pointer allocated on the heap, not the reactor itself. The box holds one
  // reference, hence the count of 2, and the caller has to delete the box to give it back.
  ASSERT_NE(cast, nullptr);
  EXPECT_EQ(cast->get(), &reactor);
  EXPECT_EQ(reactor.numRefs(), 2);
  delete cast;
  auto* made = static_cast<OdSmartPtr<CVyInputContextReactor>*>(fn<void*()>((kIcr + std::string("createObject")).c_str())());
  ASSERT_NE(made, nullptr);
  // Here the box is the sole owner of a new reactor, so deleting it also destroys the object; in
  // the cast case the fixture's reactor lives on.
  EXPECT_EQ((*made)->numRefs(), 1);
  delete made;
}

TEST_F(InputContextReactor, ExtendedModifierPair) {
  CVyString value;
  fn<void(void*, int)>("CSharp_QORT_DOT_NET_CVyInputContextReactorExtended_BeginModifier")(&reactor, 9);
  fn<void(void*, int, void*)>("CSharp_QORT_DOT_NET_CVyInputContextReactorExtended_EndModifier")(&reactor, 9, &value);
  // The third call passes a null reference. It yields the report and no log entry, so the log
  // holds the first two calls only.
  fn<void(void*, int, void*)>("CSharp_QORT_DOT_NET_CVyInputContextReactorExtended_EndModifier")(&reactor, 9, nullptr);
  EXPECT_EQ(harness::nullReport(), "CVyString const & type is null");
  EXPECT_EQ(delegateCalls(), (std::vector<std::string>{"BeginModifier(9)", "EndModifier(9," + addr(&value) + ")"}));
}

// What director_connect may write into: a host reactor followed by bytes
// that belong to nobody else.
template <class Reactor>
struct Guarded {
  // The tail is filled before connect runs, so a byte that no longer equals 0x5A afterwards was
  // written by connect.
  Guarded() { std::memset(tail, 0x5A, sizeof tail); }
  OdRxObjectImpl<Reactor> reactor;
  // It has to be declared after the reactor to lie behind it in memory. With 8-byte pointers it
  // spans 512 bytes, more than the 312 bytes that 39 delegates take, so a full set written just
  // past the object would land inside it.
  unsigned char tail[64 * sizeof(void*)];
  bool tailUntouched() const {
    for (unsigned char c : tail)
      if (c != 0x5A) return false;
    return true;
  }
};

TEST_F(InputContextReactor, ConnectLeavesAHostReactorUntouched) {
  auto* g = new Guarded<HostInputReactor>();
  std::array<void*, 39> delegates;
  // One function fills all 39 slots although the real signatures differ. This works because none
  // of them may be called; a single call would put the word delegate into the log.
  delegates.fill(delegate(+[] { note("delegate"); }));
  connect("CSharp_QORT_DOT_NET_CVyInputContextReactor_director_connect", &g->reactor, delegates);
  // A count of 1 shows that connect gave back whatever reference it may have taken while finding
  // out what kind of object it was handed.
  EXPECT_EQ(g->reactor.numRefs(), 1);
  EXPECT_TRUE(g->tailUntouched());
  // The notification still reaches the override after connect, so the object's own virtual methods
  // are in force and no delegate has taken their place.
  fn<void(void*, const void*)>(entry("BeginGetPoint", false).c_str())(&g->reactor, kOptions);
  EXPECT_EQ(delegateCalls(), std::vector<std::string>{"BeginGetPoint(" + addr(kOptions) + ")"});
  delete g;
}

TEST_F(InputContextReactor, DeleteDestroysTheHostReactorAndIgnoresNull) {
  // This reactor is allocated separately because the entry point frees it; the fixture's member
  // could not be passed there.
  auto* r = new OdRxObjectImpl<CVyInputContextReactorExtended>();
  // Drops what construction logged, leaving just the destructors for the comparison below.
  hostctl::clearCalls();
  // The object is of the extended class but is deleted through the base class's entry point. The
  // expected log, derived destructor first and then the base one, shows that the destruction is
  // virtual.
  fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyInputContextReactor")(r);
  fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyInputContextReactor")(nullptr);
  fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyInputContextReactorExtended")(nullptr);
  EXPECT_EQ(hostCalls(), (std::vector<std::string>{"CVyInputContextReactorExtended::~CVyInputContextReactorExtended()",
                                                   "CVyInputContextReactor::~CVyInputContextReactor()"}));
}

class SelectionSetReactor : public PlainDirectorTest {
 protected:
  // The overload number comes last, after the explicit suffix: OnSelectionStarted with true and
  // __SWIG_1 ends in OnSelectionStartedSwigExplicitCVySelectionSetReactor__SWIG_1. Methods with a
  // single form leave the last argument empty.
  std::string entry(const char* m, bool isExplicit, const char* overload = "") {
    return kSsr + std::string(m) + (isExplicit ? kSsrExplicit : "") + overload;
  }
  OdRxObjectImpl<HostSelectionReactor> reactor;
};

TEST_F(SelectionSetReactor, OverloadsReachTheirOwnMethodAndExplicitCallsDoNothing) {
  OdDbObjectId id = OdDbObjectId::fromNumber(77);
  for (bool isExplicit : {false, true}) {
    delegateCalls().clear();
    fn<void(void*, int, void*, const void*)>(entry("OnSelectionStarted", isExplicit, "__SWIG_0").c_str())(
        &reactor, 3, kSet, kOptions);
    fn<void(void*, void*)>(entry("OnSelectionStarted", isExplicit, "__SWIG_1").c_str())(&reactor, kSet);
    fn<void(void*, void*)>(entry("OnObjectModified", isExplicit).c_str())(&reactor, &id);
    fn<void(void*)>(entry("OnClearEnded", isExplicit).c_str())(&reactor);
    // OnSelectionEnded and OnClearStarted are not overridden by HostSelectionReactor, so the base
    // handles them without a note: six plain calls give four entries.
    fn<void(void*)>(entry("OnSelectionEnded", isExplicit).c_str())(&reactor);
    fn<void(void*)>(entry("OnClearStarted", isExplicit).c_str())(&reactor);
    if (isExplicit)
      EXPECT_TRUE(delegateCalls().empty());
    else
      EXPECT_EQ(delegateCalls(), (std::vector<std::string>{"OnSelectionStarted3(3," + addr(kSet) + "," + addr(kOptions) + ")",
                                                           "OnSelectionStarted1(" + addr(kSet) + ")",
                                                           "OnObjectModified(" + addr(&id) + ")", "OnClearEnded()"}));
  }
}

TEST_F(SelectionSetReactor, NullObjectIdIsReportedByPlainAndExplicitCalls) {
  for (const char* m : {"OnObjectAppended", "OnObjectRemoved", "OnObjectModified"}) {
    for (bool isExplicit : {false, true}) {
      b.reset();
      // The three methods share one signature, so a single cast serves them all. The null is
      // caught before either the override or the base is called, which the empty log at the end
      // confirms.
      fn<void(void*, void*)>(entry(m, isExplicit).c_str())(&reactor, nullptr);
      EXPECT_EQ(harness::nullReport(), "OdDbObjectId const & type is null") << m;
    }
  }
  EXPECT_TRUE(delegateCalls().empty());
}

TEST_F(SelectionSetReactor, ClassInformationAndConnectLeavingAHostReactorUntouched) {
  OdRxClass* desc = fn<OdRxClass*()>((kSsr + std::string("desc")).c_str())();
  EXPECT_EQ(desc, CVySelectionSetReactor::desc());
  EXPECT_EQ(fn<void*(void*)>(entry("isA", false).c_str())(&reactor), desc);
  EXPECT_EQ(fn<void*(void*, void*)>(entry("queryX", false).c_str())(&reactor, desc), &reactor);
  // Gives back the reference that queryX added, so the fixture's reactor ends the test with the
  // count it started with.
  reactor.release();
  EXPECT_EQ(fn<void*(void*)>((kSsr + std::string("SWIGUpcast")).c_str())(&reactor), &reactor);

  auto* g = new Guarded<HostSelectionReactor>();
  std::array<void*, 11> delegates;
  // As the slots are never called, one function without parameters can stand in all eleven,
  // whatever signature each slot has.
  delegates.fill(delegate(+[] { note("delegate"); }));
  connect("CSharp_QORT_DOT_NET_CVySelectionSetReactor_director_connect", &g->reactor, delegates);
  EXPECT_EQ(g->reactor.numRefs(), 1);
  EXPECT_TRUE(g->tailUntouched());
  // A real notification after connect must log the override's own note; the word delegate here
  // would mean that connect had taken the host reactor for a director.
  fn<void(void*)>(entry("OnClearEnded", false).c_str())(&g->reactor);
  EXPECT_EQ(delegateCalls(), std::vector<std::string>{"OnClearEnded()"});
  delete g;

  auto* made = static_cast<OdSmartPtr<CVySelectionSetReactor>*>(fn<void*()>((kSsr + std::string("createObject")).c_str())());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ((*made)->isA(), desc);
  // The box owns the only reference to the created reactor, so this frees both of them.
  delete made;
}

// Its own operations follow OdRxObject's positions 0 to 10; the host lays
// the two forms of OnSelectionStarted out the other way round from their
// declaration, which gives the overload numbers.
TEST(SelectionSetReactorTable, EveryOperationStandsAtItsPosition) {
  // The name OnSelectionStarted alone is ambiguous, so each cast picks one form by its signature.
  // The eight operations take positions 11 to 18 without a gap; a virtual method added or moved in
  // the class would shift those behind it and fail here.
  typedef CVySelectionSetReactor R;
  using harness::at;
  harness::expectPositions({
      {"OnSelectionStarted__SWIG_1 (one argument)",
       at(static_cast<void (R::*)(CVySelectionSet*)>(&R::OnSelectionStarted)), 11},
      {"OnSelectionStarted__SWIG_0 (three arguments)",
       at(static_cast<void (R::*)(int, CVySelectionSet*, const void*)>(&R::OnSelectionStarted)), 12},
      {"OnSelectionEnded", at(&R::OnSelectionEnded), 13},
      {"OnObjectAppended", at(&R::OnObjectAppended), 14},
      {"OnObjectRemoved", at(&R::OnObjectRemoved), 15},
      {"OnObjectModified", at(&R::OnObjectModified), 16},
      {"OnClearStarted", at(&R::OnClearStarted), 17},
      {"OnClearEnded", at(&R::OnClearEnded), 18},
  });
}

}  // namespace
