// The input context and selection set reactor directors driven as the host
// drives them: fallbacks without delegates, each delegate with what it
// receives, explicit calls never reaching them.
#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include "harness/Harness.h"
#include "hostctl/Record.h"
#include "qzkernel/CVyInputContextReactor.h"
#include "qzkernel/CVySelectionSetReactor.h"

namespace {

// Two directors are driven through their virtual methods and their entry points, with delegates
// that log a slot number and their arguments into g_calls. The slot is the delegate's position in
// the connect call, so a log text such as "5(...)" proves both which delegate ran and what it got.
// Base methods that reach the host log into hostctl's record instead, and the tests compare both
// lists. The delegates of the larger reactor are generated from the slot number, and a table of
// events pairs each host call with the text expected for it. Each fixture starts with an
// unconnected director and empty logs.
std::vector<std::string> g_calls;

// The fold runs from left to right, so the comma is left out before the first argument alone:
// note(22, 9, o, -7) gives "22(9,o,-7)" with the address in place of o. Text arguments are written
// in quotes.
template <class... A>
void note(int slot, const A&... args) {
  std::ostringstream o;
  o << slot << '(';
  bool first = true;
  ((o << (first ? "" : ","), hostctl::detail::put(o, args), first = false), ...);
  o << ')';
  g_calls.push_back(o.str());
}
using harness::addr;

// These addresses are made up. They may be passed on and compared, but nothing may read through
// them or count references on them.
const void* const kOptions = reinterpret_cast<const void*>(0xF001);
void* const kPtr = reinterpret_cast<void*>(0xF002);
OdRxClass* const kClass = reinterpret_cast<OdRxClass*>(0xF003);
OdRxObject* const kObject = reinterpret_cast<OdRxObject*>(0xF004);
// It has to be read while the delegate runs, because the address belongs to the override's own
// copy, which ends when the override returns.
OdInt64 g_seenValue = 0;  // what an 8-byte value's address held during the call

// The delegates of the input context reactor, typed by connect slot: 0-2
// queryX, isA, copyFrom; then Begin (3 + 2k) and End (4 + 2k) of kind k.
constexpr bool beginTakesValue(int k) { return k == 9 || k == 12 || k == 13; }
// These tables must agree with the reactor's method signatures. Common 64-bit calling conventions
// pass a double in another register than an integer or pointer, so a delegate of the wrong type
// would log an unrelated value. Kind 2, for example, is the angle pair in slots 7 and 8.
constexpr bool endTakesDouble(int k) { return k == 2 || k == 3 || k == 4 || k == 6 || k == 13; }
// Kind 9 is the integer pair with its end in slot 22, and kind 12 the color pair with its end in
// slot 28.
constexpr bool endTakesInt(int k) { return k == 9 || k == 12; }
// Slot 34 is passed a path and a point, and slot 38 a point and two pointers, so these delegates
// have one pointer more than the other ends.
constexpr bool endTakesTwo(int k) { return k == 15 || k == 17; }

// The branches have to be chosen at compile time, as each makes a function of another signature.
// Slot 21 is odd, so its kind is (21 - 3) / 2 = 9, which takes a value; slot 22 is even, with kind
// (22 - 4) / 2 = 9, which takes an int. Slots 3 and 4 come before the parity test because kind 0
// has no arguments.
template <int S>
void* icrDelegate() {
  if constexpr (S == 0) return reinterpret_cast<void*>(+[](void* c) -> void* { note(0, c); return kObject; });
  else if constexpr (S == 1) return reinterpret_cast<void*>(+[]() -> void* { note(1); return kClass; });
  else if constexpr (S == 2) return reinterpret_cast<void*>(+[](void* src) { note(2, src); });
  else if constexpr (S == 3 || S == 4) return reinterpret_cast<void*>(+[] { note(S); });
  else if constexpr (S % 2 == 1) {
    if constexpr (beginTakesValue((S - 3) / 2))
      return reinterpret_cast<void*>(+[](long long v, void* o) {
        // The long long carries an address and not the value. The log gets the fixed word
        // "address" instead, since where the copy lies can't be known in advance.
        g_seenValue = *reinterpret_cast<const OdInt64*>(static_cast<intptr_t>(v));
        note(S, "address", o);
      });
    else
      return reinterpret_cast<void*>(+[](void* o) { note(S, o); });
  } else {
    // A kind found in none of the three tables ends in the last branch, with a status, the options
    // and one pointer to the result.
    constexpr int k = (S - 4) / 2;
    if constexpr (endTakesDouble(k)) return reinterpret_cast<void*>(+[](int s, void* o, double v) { note(S, s, o, v); });
    else if constexpr (endTakesInt(k)) return reinterpret_cast<void*>(+[](int s, void* o, int v) { note(S, s, o, v); });
    else if constexpr (endTakesTwo(k))
      return reinterpret_cast<void*>(+[](int s, void* a, void* b, void* c) { note(S, s, a, b, c); });
    else return reinterpret_cast<void*>(+[](int s, void* o, void* r) { note(S, s, o, r); });
  }
}
// The pack expands in index order, so the element at position n is the delegate for slot n.
template <size_t... S>
std::array<void*, sizeof...(S)> icrDelegates(std::index_sequence<S...>) { return {icrDelegate<S>()...}; }

template <size_t N, size_t... I>
void callConnect(void* entry, void* self, const std::array<void*, N>& d, std::index_sequence<I...>) {
  using F = void(void*, decltype((void)I, static_cast<void*>(nullptr))...);
  reinterpret_cast<F*>(entry)(self, d[I]...);
}
template <size_t N>
void connect(const char* name, void* self, const std::array<void*, N>& d) {
  callConnect(harness::Boundary::get().symbol(name), self, d, std::make_index_sequence<N>());
}

// One row per event: how the host sends it, and what its delegate records.
struct Event {
  // Used in the failure message alone; the check itself compares the text in seen, which begins
  // with the same number.
  int slot;
  std::function<void(CVyInputContextReactor*)> send;
  std::string seen;
};

// The lambdas keep references to the four arguments, so these must outlive the returned vector.
// The expected texts are built here from their addresses, because a delegate gets a reference
// argument as a pointer to the caller's own object.
std::vector<Event> events(OdGePoint3d& point, CVyString& text, CVyStringArray& names, OdDbObjectId& id) {
  const std::string o = addr(kOptions), p = addr(&point), t = addr(&text), n = addr(&names), i = addr(&id);
  // path and ss are locals, so the lambdas that use them copy the pointers; references to them
  // would dangle once this function returns.
  auto* path = reinterpret_cast<const OdDbFullSubentPath*>(kPtr);
  auto* ss = static_cast<CVySelectionSet*>(kPtr);
  using R = CVyInputContextReactor;
  // The rows follow the connect slots from 3 to 38. The doubles, such as 0.25 and 1.5, are exact
  // in binary and print without rounding, and a null pointer prints as null.
  return {
      {3, [](R* r) { r->BeginQuiescentState(); }, "3()"},
      {4, [](R* r) { r->EndQuiescentState(); }, "4()"},
      {5, [](R* r) { r->BeginGetPoint(kOptions); }, "5(" + o + ")"},
      {6, [&](R* r) { r->EndGetPoint(1, kOptions, point); }, "6(1," + o + "," + p + ")"},
      {7, [](R* r) { r->BeginGetAngle(kOptions); }, "7(" + o + ")"},
      {8, [](R* r) { r->EndGetAngle(2, kOptions, 0.25); }, "8(2," + o + ",0.25)"},
      {9, [](R* r) { r->BeginGetDistance(kOptions); }, "9(" + o + ")"},
      {10, [](R* r) { r->EndGetDistance(3, kOptions, 1.5); }, "10(3," + o + ",1.5)"},
      {11, [](R* r) { r->BeginGetOrientation(kOptions); }, "11(" + o + ")"},
      {12, [](R* r) { r->EndGetOrientation(4, kOptions, -2); }, "12(4," + o + ",-2)"},
      {13, [](R* r) { r->BeginGetCorner(kOptions); }, "13(" + o + ")"},
      {14, [&](R* r) { r->EndGetCorner(5, kOptions, point); }, "14(5," + o + "," + p + ")"},
      {15, [](R* r) { r->BeginGetScaleFactor(kOptions); }, "15(" + o + ")"},
      {16, [](R* r) { r->EndGetScaleFactor(6, kOptions, 3); }, "16(6," + o + ",3)"},
      {17, [](R* r) { r->BeginGetString(kOptions); }, "17(" + o + ")"},
      {18, [&](R* r) { r->EndGetString(7, kOptions, text); }, "18(7," + o + "," + t + ")"},
      {19, [](R* r) { r->BeginGetKeyword(kOptions); }, "19(" + o + ")"},
      {20, [&](R* r) { r->EndGetKeyword(8, kOptions, text); }, "20(8," + o + "," + t + ")"},
      {21, [](R* r) { r->BeginGetInteger(1LL << 40, kOptions); }, "21(\"address\"," + o + ")"},
      {22, [](R* r) { r->EndGetInteger(9, kOptions, -7); }, "22(9," + o + ",-7)"},
      {23, [](R* r) { r->BeginGetFileName(kOptions); }, "23(" + o + ")"},
      {24, [&](R* r) { r->EndGetFileName(10, kOptions, text); }, "24(10," + o + "," + t + ")"},
      {25, [](R* r) { r->BeginGetFileNames(kOptions); }, "25(" + o + ")"},
      {26, [&](R* r) { r->EndGetFileNames(11, kOptions, names); }, "26(11," + o + "," + n + ")"},
      {27, [](R* r) { r->BeginGetColor(256, kOptions); }, "27(\"address\"," + o + ")"},
      {28, [](R* r) { r->EndGetColor(12, kOptions, 5); }, "28(12," + o + ",5)"},
      {29, [](R* r) { r->BeginGetReal(-1, kOptions); }, "29(\"address\"," + o + ")"},
      {30, [](R* r) { r->EndGetReal(13, kOptions, 0.5); }, "30(13," + o + ",0.5)"},
      {31, [](R* r) { r->BeginEntsel(kOptions); }, "31(" + o + ")"},
      {32, [&](R* r) { r->EndEntsel(14, kOptions, id); }, "32(14," + o + "," + i + ")"},
      {33, [](R* r) { r->BeginNentsel(kOptions); }, "33(" + o + ")"},
      {34, [&, path](R* r) { r->EndNentsel(15, kOptions, *path, point); },
       "34(15," + o + "," + addr(path) + "," + p + ")"},
      {35, [](R* r) { r->BeginSSGet(kOptions); }, "35(" + o + ")"},
      {36, [ss](R* r) { r->EndSSGet(16, kOptions, ss); }, "36(16," + o + "," + addr(ss) + ")"},
      {37, [](R* r) { r->BeginDragSequence(kOptions); }, "37(" + o + ")"},
      {38, [&](R* r) { r->EndDragSequence(17, point, kPtr, nullptr); }, "38(17," + p + "," + addr(kPtr) + ",null)"},
  };
}

class InputContextReactorDirector : public harness::BoundaryTest {
 protected:
  void SetUp() override {
    BoundaryTest::SetUp();
    g_calls.clear();
    self = static_cast<CVyInputContextReactor*>(b.fn<void*()>("probe_newInputContextReactorDirector")());
    // Removes whatever making the director recorded, so the tests can compare the whole list.
    hostctl::clearCalls();
  }
  void TearDown() override {
    b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyInputContextReactor")(self);
    BoundaryTest::TearDown();
  }
  CVyInputContextReactor* self = nullptr;
  // The arguments are members so that their addresses stay the same from building the event table
  // to the last call.
  OdGePoint3d point{1, 2, 3};
  CVyString text;
  CVyStringArray names;
  OdDbObjectId id = OdDbObjectId::fromNumber(5);
};

TEST_F(InputContextReactorDirector, WithoutDelegatesTheHostBasesAndEmptyEvents) {
  EXPECT_EQ(self->isA(), CVyInputContextReactor::desc());
  EXPECT_EQ(self->queryX(CVyInputContextReactor::desc()), self);
  // The fallback of queryX handed out a counted reference to the object, which is given back here.
  self->release();
  self->copyFrom(kObject);
  for (const Event& e : events(point, text, names, id)) e.send(self);
  // Of all these calls just copyFrom leaves a record: the 36 events fall back to empty methods.
  EXPECT_EQ(hostctl::calls(), std::vector<std::string>{"OdRxObject::copyFrom(" + addr(kObject) + ")"});
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(InputContextReactorDirector, EachDelegateReceivesItsArgumentsInOrder) {
  // The 39 slots are the three object methods plus a begin and an end for each of 18 kinds.
  connect("CSharp_QORT_DOT_NET_CVyInputContextReactor_director_connect", self, icrDelegates(std::make_index_sequence<39>()));
  // There is nothing to release here: the delegate returned a made-up address that carries no
  // reference.
  EXPECT_EQ(self->queryX(kClass), kObject);
  EXPECT_EQ(self->isA(), kClass);
  self->copyFrom(kObject);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"0(" + addr(kClass) + ")", "1()", "2(" + addr(kObject) + ")"}));
  for (const Event& e : events(point, text, names, id)) {
    // Clearing before each event keeps one wrong row from failing the rows after it, and lets the
    // comparison prove that exactly one delegate ran.
    g_calls.clear();
    e.send(self);
    EXPECT_EQ(g_calls, std::vector<std::string>{e.seen}) << "slot " << e.slot;
  }
  EXPECT_TRUE(hostctl::calls().empty());
}

TEST_F(InputContextReactorDirector, EightByteValuesArriveAsTheAddressOfTheOverridesCopy) {
  connect("CSharp_QORT_DOT_NET_CVyInputContextReactor_director_connect", self, icrDelegates(std::make_index_sequence<39>()));
  // Bit 40 lies above the low 32 bits, so a value cut to 32 bits would arrive as 0.
  self->BeginGetInteger(1LL << 40, kOptions);
  EXPECT_EQ(g_seenValue, 1LL << 40);
  // The entry point takes the value itself; the address is made on the way to the delegate. The
  // negative number shows that the sign survives.
  b.fn<void(void*, long long, const void*)>("CSharp_QORT_DOT_NET_CVyInputContextReactor_BeginGetReal")(self, -9, kOptions);
  EXPECT_EQ(g_seenValue, -9);
}

TEST_F(InputContextReactorDirector, PlainEntryPointsReachTheDelegatesExplicitOnesNever) {
  connect("CSharp_QORT_DOT_NET_CVyInputContextReactor_director_connect", self, icrDelegates(std::make_index_sequence<39>()));
  const std::string e = "CSharp_QORT_DOT_NET_CVyInputContextReactor_";
  const std::string x = "SwigExplicitCVyInputContextReactor";
  // The empty suffix names the plain entry points and the second one the explicit ones. Ten calls
  // are made in all, but the expected list has the five of the first pass.
  for (const std::string& suffix : {std::string(), x}) {
    // In the first pass the delegate answers with kObject, which must not be released. In the
    // second the host's own queryX answers and adds a reference to self.
    b.fn<void*(void*, void*)>((e + "queryX" + suffix).c_str())(self, CVyInputContextReactor::desc());
    b.fn<void*(void*)>((e + "isA" + suffix).c_str())(self);
    b.fn<void(void*, const void*)>((e + "BeginGetPoint" + suffix).c_str())(self, kOptions);
    b.fn<void(void*, int, const void*, void*)>((e + "EndGetString" + suffix).c_str())(self, 1, kOptions, &text);
    b.fn<void(void*)>((e + "EndQuiescentState" + suffix).c_str())(self);
  }
  self->release();  // the explicit queryX's reference
  EXPECT_EQ(g_calls, (std::vector<std::string>{"0(" + addr(CVyInputContextReactor::desc()) + ")", "1()",
                                               "5(" + addr(kOptions) + ")",
                                               "18(1," + addr(kOptions) + "," + addr(&text) + ")", "4()"}));
}

TEST_F(InputContextReactorDirector, ConnectingAgainReplacesTheDelegates) {
  connect("CSharp_QORT_DOT_NET_CVyInputContextReactor_director_connect", self, icrDelegates(std::make_index_sequence<39>()));
  // The array holds 39 null pointers, and a null slot counts as not connected. Connecting
  // overwrites the slots and doesn't merge with what was there, so the fallbacks come back.
  connect("CSharp_QORT_DOT_NET_CVyInputContextReactor_director_connect", self, std::array<void*, 39>{});
  self->BeginGetPoint(kOptions);
  EXPECT_EQ(self->isA(), CVyInputContextReactor::desc());
  EXPECT_TRUE(g_calls.empty());
}

// ---- selection set reactor

std::array<void*, 11> ssrDelegates() {
  // Slots 0 to 2 are the object methods again, and 3 and 4 are the two overloads of
  // OnSelectionStarted, told apart by their arguments. The rest follow the order of the calls in
  // sendAll().
  return {reinterpret_cast<void*>(+[](void* c) -> void* { note(0, c); return kObject; }),
          reinterpret_cast<void*>(+[]() -> void* { note(1); return kClass; }),
          reinterpret_cast<void*>(+[](void* s) { note(2, s); }),
          reinterpret_cast<void*>(+[](int m, void* s, void* f) { note(3, m, s, f); }),
          reinterpret_cast<void*>(+[](void* s) { note(4, s); }),
          reinterpret_cast<void*>(+[] { note(5); }),
          reinterpret_cast<void*>(+[](void* id) { note(6, id); }),
          reinterpret_cast<void*>(+[](void* id) { note(7, id); }),
          reinterpret_cast<void*>(+[](void* id) { note(8, id); }),
          reinterpret_cast<void*>(+[] { note(9); }),
          reinterpret_cast<void*>(+[] { note(10); })};
}

class SelectionSetReactorDirector : public harness::BoundaryTest {
 protected:
  void SetUp() override {
    BoundaryTest::SetUp();
    g_calls.clear();
    self = static_cast<CVySelectionSetReactor*>(b.fn<void*()>("probe_newSelectionSetReactorDirector")());
    hostctl::clearCalls();
  }
  void TearDown() override {
    b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVySelectionSetReactor")(self);
    BoundaryTest::TearDown();
  }
  // The calls run in slot order from 3 to 10, so a connected run logs rising numbers. A change in
  // this order has to be made in the expected list too.
  void sendAll() {
    self->OnSelectionStarted(2, static_cast<CVySelectionSet*>(kPtr), kOptions);
    self->OnSelectionStarted(static_cast<CVySelectionSet*>(kPtr));
    self->OnSelectionEnded();
    self->OnObjectAppended(id);
    self->OnObjectRemoved(id);
    self->OnObjectModified(id);
    self->OnClearStarted();
    self->OnClearEnded();
  }
  CVySelectionSetReactor* self = nullptr;
  // The id is passed by reference and the delegates log its address, so the expected texts use the
  // address of this member.
  OdDbObjectId id = OdDbObjectId::fromNumber(8);
};

TEST_F(SelectionSetReactorDirector, WithoutDelegatesTheHostBasesAndEmptyEvents) {
  EXPECT_EQ(self->isA(), CVySelectionSetReactor::desc());
  self->copyFrom(kObject);
  sendAll();
  // The eight events of sendAll() fall back to empty methods and leave no record.
  EXPECT_EQ(hostctl::calls(), std::vector<std::string>{"OdRxObject::copyFrom(" + addr(kObject) + ")"});
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(SelectionSetReactorDirector, EachDelegateReceivesItsArguments) {
  connect("CSharp_QORT_DOT_NET_CVySelectionSetReactor_director_connect", self, ssrDelegates());
  EXPECT_EQ(self->queryX(kClass), kObject);
  EXPECT_EQ(self->isA(), kClass);
  self->copyFrom(kObject);
  sendAll();
  const std::string s = addr(kPtr), i = addr(&id);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"0(" + addr(kClass) + ")", "1()", "2(" + addr(kObject) + ")",
                                               "3(2," + s + "," + addr(kOptions) + ")", "4(" + s + ")", "5()",
                                               "6(" + i + ")", "7(" + i + ")", "8(" + i + ")", "9()", "10()"}));
  // From here the calls go in through the entry points, and what the virtual calls logged must not
  // mix with them.
  g_calls.clear();
  const std::string e = "CSharp_QORT_DOT_NET_CVySelectionSetReactor_";
  // Overloads are told apart by the number at the end of the name; in the explicit form the class
  // suffix comes before that number.
  b.fn<void(void*, int, void*, const void*)>((e + "OnSelectionStarted__SWIG_0").c_str())(self, 1, kPtr, nullptr);
  b.fn<void(void*, void*)>((e + "OnSelectionStarted__SWIG_1").c_str())(self, kPtr);
  b.fn<void(void*, int, void*, const void*)>((e + "OnSelectionStartedSwigExplicitCVySelectionSetReactor__SWIG_0").c_str())(
      self, 1, kPtr, nullptr);
  b.fn<void(void*, void*)>((e + "OnObjectAppendedSwigExplicitCVySelectionSetReactor").c_str())(self, &id);
  // Four calls were made, but the two explicit ones stop at the empty base methods and log
  // nothing.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"3(1," + s + ",null)", "4(" + s + ")"}));
}

}  // namespace
