// The device reactor director: thirteen notifications with empty
// fallbacks, driven by a host device and by the managed side.
#include "plain_support.h"
#include "qzkernel/CVyDeviceReactor.h"

namespace {
using namespace plain;

// Sends each notification of the device reactor by two routes, the host's virtual call and the
// exported entry point, and compares what the delegates noted. rows() holds both routes with the
// expected text, and allDelegates() lists the delegates in the order connect passes them. The
// first fixture makes a fresh object for each test and clears the constructor's record. The second
// one leaves creation and deletion to its tests, which check exactly those.
OdGsView* const kView = reinterpret_cast<OdGsView*>(0x5150);
const char kPrefix[] = "CSharp_QORT_DOT_NET_CVyDeviceReactor_";

struct Row {
  // Completes the entry point's name after kPrefix, so it must match the exported spelling.
  const char* method;
  std::function<void(CVyDeviceReactor*)> host;         // the device calls it
  // Gets the bare symbol and casts it to the signature of its own method; nothing checks that
  // cast.
  std::function<void(void* entry, void* self)> entry;  // the managed side calls it
  std::string delegateSees;
};

std::vector<Row> rows() {
  // Leaves host null, to be filled in by position further down.
  auto view = [](const char* m) {
    return Row{m, nullptr, [](void* e, void* s) { reinterpret_cast<void (*)(void*, void*)>(e)(s, kView); },
               std::string(m) + "(" + addr(kView) + ")"};
  };
  auto none = [](const char* m) {
    return Row{m, nullptr, [](void* e, void* s) { reinterpret_cast<void (*)(void*)>(e)(s); }, std::string(m) + "()"};
  };
  // The order is that of allDelegates(), and the indices below rely on it: slot 11 is SizeChanged
  // in both.
  std::vector<Row> r = {view("ViewCreated"),    view("ViewAdded"),      view("ViewRemoved"),   view("ViewDestroyed"),
                        none("RedrawStarted"),  none("RedrawFinished"), none("RegenStarted"),  none("RegenFinished"),
                        none("UpdateStarted"),  none("UpdateFinished"), view("ViewModified"),
                        Row{"SizeChanged", nullptr,
                            [](void* e, void* s) { reinterpret_cast<void (*)(void*, int, int)>(e)(s, 640, -480); },
                            "SizeChanged(640,-480)"},
                        none("BackgroundChanged")};
  // Each row needs its host call set here, as calling an empty std::function throws
  // std::bad_function_call.
  r[0].host = [](CVyDeviceReactor* d) { d->ViewCreated(kView); };
  r[1].host = [](CVyDeviceReactor* d) { d->ViewAdded(kView); };
  r[2].host = [](CVyDeviceReactor* d) { d->ViewRemoved(kView); };
  r[3].host = [](CVyDeviceReactor* d) { d->ViewDestroyed(kView); };
  r[4].host = [](CVyDeviceReactor* d) { d->RedrawStarted(); };
  r[5].host = [](CVyDeviceReactor* d) { d->RedrawFinished(); };
  r[6].host = [](CVyDeviceReactor* d) { d->RegenStarted(); };
  r[7].host = [](CVyDeviceReactor* d) { d->RegenFinished(); };
  r[8].host = [](CVyDeviceReactor* d) { d->UpdateStarted(); };
  r[9].host = [](CVyDeviceReactor* d) { d->UpdateFinished(); };
  r[10].host = [](CVyDeviceReactor* d) { d->ViewModified(kView); };
  // A negative height shows that the sign survives: both routes must note SizeChanged(640,-480).
  r[11].host = [](CVyDeviceReactor* d) { d->SizeChanged(640, -480); };
  r[12].host = [](CVyDeviceReactor* d) { d->BackgroundChanged(); };
  return r;
}

// The plus turns a captureless lambda into a plain function pointer. Such a function carries no
// state, so it reports through note().
std::array<void*, 13> allDelegates() {
  return {delegate(+[](void* v) { note("ViewCreated", v); }),
          delegate(+[](void* v) { note("ViewAdded", v); }),
          delegate(+[](void* v) { note("ViewRemoved", v); }),
          delegate(+[](void* v) { note("ViewDestroyed", v); }),
          delegate(+[] { note("RedrawStarted"); }),
          delegate(+[] { note("RedrawFinished"); }),
          delegate(+[] { note("RegenStarted"); }),
          delegate(+[] { note("RegenFinished"); }),
          delegate(+[] { note("UpdateStarted"); }),
          delegate(+[] { note("UpdateFinished"); }),
          delegate(+[](void* v) { note("ViewModified", v); }),
          delegate(+[](int w, int h) { note("SizeChanged", w, h); }),
          delegate(+[] { note("BackgroundChanged"); })};
}

class DeviceReactor : public PlainDirectorTest {
 protected:
  void SetUp() override {
    PlainDirectorTest::SetUp();
    self = fn<void*()>("CSharp_QORT_DOT_NET_new_CVyDeviceReactor")();
    // On failure the test body is skipped but TearDown still runs, and the delete entry point then
    // gets null, which it has to accept.
    ASSERT_NE(self, nullptr);
    hostctl::clearCalls();
  }
  void TearDown() override {
    // Deleted while the base fixture is still up, because the host's destructor leaves a record as
    // well.
    fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyDeviceReactor")(self);
    PlainDirectorTest::TearDown();
  }
  CVyDeviceReactor* host() { return static_cast<CVyDeviceReactor*>(self); }
  void* self = nullptr;
};

TEST_F(DeviceReactor, EveryNotificationWithoutDelegatesDoesNothing) {
  for (const Row& r : rows()) {
    r.host(host());
    r.entry(b.symbol((kPrefix + std::string(r.method)).c_str()), self);
  }
  EXPECT_TRUE(delegateCalls().empty());
  EXPECT_TRUE(hostCalls().empty());
  EXPECT_TRUE(b.arguments.empty());
}

TEST_F(DeviceReactor, ConnectedDelegatesGetTheArgumentsAndExplicitCallsNever) {
  connect("CSharp_QORT_DOT_NET_CVyDeviceReactor_director_connect", self, allDelegates());
  for (const Row& r : rows()) {
    SCOPED_TRACE(r.method);
    delegateCalls().clear();
    r.host(host());
    r.entry(b.symbol((kPrefix + std::string(r.method)).c_str()), self);
    // One note from the host's call and one from the plain entry point, with equal text.
    EXPECT_EQ(delegateCalls(), (std::vector<std::string>{r.delegateSees, r.delegateSees}));
    delegateCalls().clear();
    // The suffixed entry point goes to the host's base directly, so even a connected delegate must
    // stay silent.
    r.entry(b.symbol((kPrefix + std::string(r.method) + "SwigExplicitCVyDeviceReactor").c_str()), self);
    EXPECT_TRUE(delegateCalls().empty());
  }
}

TEST_F(DeviceReactor, ConnectingAgainReplacesEveryDelegate) {
  connect("CSharp_QORT_DOT_NET_CVyDeviceReactor_director_connect", self, allDelegates());
  // All slots start null and only 11 is filled, so the second connect also has to remove the
  // twelve others.
  std::array<void*, 13> second{};
  second[11] = delegate(+[](int w, int h) { note("second", w, h); });
  connect("CSharp_QORT_DOT_NET_CVyDeviceReactor_director_connect", self, second);
  // Slot 0 is null by now, so this gives no note; the first set's delegate would have left one.
  host()->ViewCreated(kView);
  host()->SizeChanged(1, 2);
  EXPECT_EQ(delegateCalls(), std::vector<std::string>{"second(1,2)"});
}

// Has no object of its own, since its constructor record would be cleared and its lifetime would
// mix with the one tested.
class DeviceReactorLife : public PlainDirectorTest {};

TEST_F(DeviceReactorLife, HostConstructorAndDestructorRunAndNullIsIgnored) {
  void* r = fn<void*()>("CSharp_QORT_DOT_NET_new_CVyDeviceReactor")();
  ASSERT_NE(r, nullptr);
  fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyDeviceReactor")(r);
  // Adds nothing to the list below, which holds just the pair from the real object.
  fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyDeviceReactor")(nullptr);
  EXPECT_EQ(hostCalls(), (std::vector<std::string>{"CVyDeviceReactor::CVyDeviceReactor()",
                                                   "CVyDeviceReactor::~CVyDeviceReactor()"}));
}

TEST_F(DeviceReactorLife, HostErrorInTheConstructorGivesNull) {
  // Armed right before creation, so the host's constructor is the call that throws.
  hostctl::failNextCall([] { throw OdError(eInvalidInput); });
  EXPECT_EQ(fn<void*()>("CSharp_QORT_DOT_NET_new_CVyDeviceReactor")(), nullptr);
  ASSERT_EQ(b.hostErrors.size(), 1u);
  EXPECT_EQ(b.hostErrors[0].context->code(), eInvalidInput);
}

}  // namespace
