// The command director: the host calling a command that managed code
// implements, its fallbacks, its entry points and its reference count.
#include <sstream>
#include "counted_support.h"
#include "oda/OdAlloc.h"
#include "qzkernel/CVyCommand.h"
#include "win/Win.h"

using namespace counted;

namespace {

using harness::addr;
// Takes over a text returned by an entry point: converts it from UTF-16 and frees it with
// CoTaskMemFree. The pointer is dead afterwards, so each result may be passed here once. Null
// becomes a visible marker, which keeps it distinct from an empty text.
std::string wide(OdChar* p) {
  if (!p) return "<null>";
  std::string s = harness::utf8(reinterpret_cast<const char16_t*>(p));
  CoTaskMemFree(p);
  return s;
}

// These stand in for texts that managed delegates return. Their addresses are stored as plain
// integers in the delegate results, so the arrays need static lifetime.
const char16_t kGlobal[] = u"MYCMD";
const char16_t kLocal[] = u"MeinBefehl";
const char16_t kDisplay[] = u"My command";

// Each test gets a command created through the exported constructor, with one reference that the
// fixture holds. Nothing is connected at first, so calls take their fallbacks until a test calls
// connectAll().
class CommandDirector : public DirectorTest {
 protected:
  void SetUp() override {
    DirectorTest::SetUp();
    cmd = create<CVyCommand>("CSharp_new_CVyCommand");
    ASSERT_NE(cmd, nullptr);
  }
  void TearDown() override {
    // TearDown also runs when SetUp failed, and cmd is still null then. The reference is given
    // back before the base class takes down its own state.
    if (cmd) b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyCommand")(cmd);
    DirectorTest::TearDown();
  }
  // The family picks one of two sets of twelve recorders. Each recorded call carries its family
  // number, so a test can tell which set was connected when the call arrived.
  void connectAll(int family = 0) {
    connect<12>("CSharp_QORT_DOT_NET_CVyCommand_director_connect", cmd,
                family == 0 ? recorders<12, 0>() : recorders<12, 1>());
  }

 public:
  // These members are public because rows(), a free function, reads them to build its
  // expectations.
  CVyCommand* cmd = nullptr;
  // Invented addresses for checking that a pointer arrives unchanged. No object lies behind them,
  // so they may be compared and printed but not dereferenced.
  OdRxObject* source = reinterpret_cast<OdRxObject*>(0x5150);
  CVyCommandContext* context = reinterpret_cast<CVyCommandContext*>(0xC0C0);
  OdRxModule* hostModule = reinterpret_cast<OdRxModule*>(0x3333);
};

// One row per delegate, in connect order: the host's call, what the
// fallback gives, what the delegate receives and what its result becomes.
struct Row {
  // Holds the method's name, its delegate slot, the host call expected in the log, and whether the
  // method is pure. A pure method has no host implementation to fall back on.
  Expect e;
  std::function<std::string(CVyCommand*)> call;
  std::string fallbackResult;
  // The raw 64 bits a delegate returns, whatever the real type: a pointer, a number or the address
  // of a text. The field after it is what the host should see once that has been converted.
  uint64_t delegateResult;
  std::string connectedResult;
  std::function<void(const DelegateCall&)> args;
};

// GCC 12 at -O2 and above warns that the exception-cleanup path of this
// list may destroy a string member that is not built yet; it cannot be (the
// cleanup destroys only built elements), and the warning moves to any form
// of the same aggregate initialisation. Silenced for this function only.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// Needs the running fixture, because several expected texts contain addresses known only at run
// time, such as that of the command itself. Both table tests go through these same rows, once
// without delegates and once with them.
std::vector<Row> rows(CommandDirector* t) {
  auto none = [](const DelegateCall&) {};
  OdRxClass* cls = OdEdCommand::desc();
  // If queryX answers with the command itself, that answer carries a reference of its own, so the
  // row releases it; 0x7777 is no object and is left alone. The edge values test the conversions:
  // flags must bring back -5 from 32 unsigned bits, and GetHelpId must keep 0xFFFFFFFF as
  // 4294967295 and not turn it into -1.
  return {
      {{"queryX", 0, "", false},
       [cls](CVyCommand* c) { OdRxObject* r = c->queryX(cls); if (r == c) c->release(); return addr(r); },
       addr(t->cmd), 0x7777, addr(reinterpret_cast<void*>(0x7777)),
       [cls](const DelegateCall& d) { EXPECT_EQ(d.a[0], uint64_t(cls)); }},
      {{"isA", 1, "", false}, [](CVyCommand* c) { return addr(c->isA()); }, addr(OdEdCommand::desc()), 0x8888,
       addr(reinterpret_cast<void*>(0x8888)), none},
      {{"copyFrom", 2, "OdRxObject::copyFrom(" + addr(t->source) + ")", false},
       [t](CVyCommand* c) { c->copyFrom(t->source); return std::string(); }, "", 0, "",
       [t](const DelegateCall& d) { EXPECT_EQ(d.a[0], uint64_t(t->source)); }},
      {{"globalName", 3, "CVyCommand::globalName", true},
       [](CVyCommand* c) { return c->globalName().toUtf8(); }, "", uint64_t(kGlobal), "MYCMD", none},
      {{"localName", 4, "OdEdCommand::localName()", false}, [](CVyCommand* c) { return c->localName().toUtf8(); },
       "host local name", uint64_t(kLocal), "MeinBefehl", none},
      {{"module", 5, "OdEdCommand::module()", false}, [](CVyCommand* c) { return addr(c->module()); },
       addr(nullptr), uint64_t(t->hostModule), addr(t->hostModule), none},
      {{"undefine", 6, "CVyCommand::undefine(true)", false},
       [](CVyCommand* c) { c->undefine(true); return std::string(); }, "", 0, "",
       [](const DelegateCall& d) { EXPECT_EQ(uint32_t(d.a[0]), 1u); }},
      {{"flags", 7, "CVyCommand::flags()", false}, [](CVyCommand* c) { return std::to_string(c->flags()); }, "33",
       uint64_t(uint32_t(-5)), "-5", none},
      {{"Execute", 8, "CVyCommand::Execute", true},
       [t](CVyCommand* c) { return std::to_string(c->Execute(t->context)); }, "", 42, "42",
       [t](const DelegateCall& d) { EXPECT_EQ(d.a[0], uint64_t(t->context)); }},
      {{"Help", 9, "CVyCommand::Help()", false}, [](CVyCommand* c) { c->Help(); return std::string(); }, "", 0, "",
       none},
      {{"GetHelpId", 10, "CVyCommand::GetHelpId()", false},
       [](CVyCommand* c) { return std::to_string(c->GetHelpId()); }, "4711", 0xFFFFFFFFu, "4294967295", none},
      {{"displayName", 11, "CVyCommand::displayName()", false},
       [](CVyCommand* c) { return c->displayName().toUtf8(); }, "Host command", uint64_t(kDisplay), "My command",
       none},
  };
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif

TEST_F(CommandDirector, WithNothingConnectedEveryMethodTakesItsFallback) {
  for (const Row& r : rows(this)) {
    std::string result;
    expectFallback(r.e, [&] { result = r.call(cmd); });
    // A pure method has no fallback result to compare; for those rows expectFallback does all the
    // checking.
    if (!r.e.pure) {
      EXPECT_EQ(result, r.fallbackResult) << r.e.method;
    }
  }
}

TEST_F(CommandDirector, ConnectedDelegatesGetConvertedArgumentsAndResults) {
  connectAll();
  for (const Row& r : rows(this)) {
    // Set before the call, and only for this row's slot, since the recorder looks its answer up by
    // slot number.
    delegateResults()[r.e.slot] = r.delegateResult;
    std::string result;
    // The reference points at the recorded call, so its arguments are checked straight away,
    // before the next row makes another call.
    const DelegateCall& d = expectDelegate(r.e, [&] { result = r.call(cmd); });
    r.args(d);
    EXPECT_EQ(result, r.connectedResult) << r.e.method;
  }
}

TEST_F(CommandDirector, NullTextResultsBecomeEmptyNames) {
  // No results are set in this test, so the recorders answer 0, which for a text is a null
  // pointer. The host must get an empty string from it, without a report of a bad argument.
  connectAll();
  EXPECT_EQ(cmd->globalName().getLength(), 0);
  EXPECT_EQ(cmd->displayName().getLength(), 0);
  EXPECT_TRUE(b.arguments.empty());
}

TEST_F(CommandDirector, ConnectingAgainReplacesEveryDelegate) {
  connectAll(0);
  connectAll(1);
  // A single recorded call, from family 1, shows that the second set replaced the first and was
  // not added to it.
  cmd->Help();
  ASSERT_EQ(delegateCalls().size(), 1u);
  EXPECT_EQ(delegateCalls()[0].family, 1);
  // a set of nulls brings the fallbacks back
  connect<12>("CSharp_QORT_DOT_NET_CVyCommand_director_connect", cmd, std::vector<void*>(12, nullptr));
  delegateCalls().clear();
  cmd->Help();
  EXPECT_TRUE(delegateCalls().empty());
  EXPECT_EQ(hostctl::lastCall(), "CVyCommand::Help()");
}

TEST_F(CommandDirector, PlainEntryPointsReachTheDelegates) {
  connectAll();
  // The indexes are the slots from the table: 8 is Execute, 10 GetHelpId, 7 flags and 11
  // displayName. The results travel from the delegate through the C++ virtual call and back out of
  // the entry point.
  delegateResults()[8] = 7;
  EXPECT_EQ(b.fn<int(void*, void*)>("CSharp_QORT_DOT_NET_CVyCommand_Execute")(cmd, context), 7);
  delegateResults()[10] = 99;
  EXPECT_EQ(b.fn<unsigned(void*)>("CSharp_QORT_DOT_NET_CVyCommand_GetHelpId")(cmd), 99u);
  delegateResults()[7] = 12;
  EXPECT_EQ(b.fn<int(void*)>("CSharp_QORT_DOT_NET_CVyCommand_flags")(cmd), 12);
  delegateResults()[11] = uint64_t(kDisplay);
  EXPECT_EQ(wide(b.fn<OdChar*(void*)>("CSharp_QORT_DOT_NET_CVyCommand_displayName")(cmd)), "My command");
  delegateCalls().clear();
  // The entry point takes an unsigned number, and any non-zero value counts as true: the 7 reaches
  // the delegate as 1.
  b.fn<void(void*, unsigned)>("CSharp_QORT_DOT_NET_CVyCommand_undefine")(cmd, 7);
  ASSERT_EQ(delegateCalls().size(), 1u);
  EXPECT_EQ(uint32_t(delegateCalls()[0].a[0]), 1u);
  delegateCalls().clear();
  b.fn<void(void*)>("CSharp_QORT_DOT_NET_CVyCommand_Help")(cmd);
  EXPECT_EQ(delegateCalls().size(), 1u);
}

TEST_F(CommandDirector, ExplicitEntryPointsNeverReachTheDelegates) {
  connectAll();
  // Each case carries its own call, since the entry points differ in signature and result type.
  // The result is turned into text so that one loop can compare them all.
  struct Case { const char* entry; std::function<std::string()> call; const char* host; std::string result; };
  const Case cases[] = {
      {"GetHelpIdSwigExplicitCVyCommand",
       [&] { return std::to_string(b.fn<unsigned(void*)>("CSharp_QORT_DOT_NET_CVyCommand_GetHelpIdSwigExplicitCVyCommand")(cmd)); },
       "CVyCommand::GetHelpId()", "4711"},
      {"HelpSwigExplicitCVyCommand",
       [&] { b.fn<void(void*)>("CSharp_QORT_DOT_NET_CVyCommand_HelpSwigExplicitCVyCommand")(cmd); return std::string(); },
       "CVyCommand::Help()", ""},
      {"displayNameSwigExplicitCVyCommand",
       [&] { return wide(b.fn<OdChar*(void*)>("CSharp_QORT_DOT_NET_CVyCommand_displayNameSwigExplicitCVyCommand")(cmd)); },
       "CVyCommand::displayName()", "Host command"},
      {"flagsSwigExplicitCVyCommand",
       [&] { return std::to_string(b.fn<int(void*)>("CSharp_QORT_DOT_NET_CVyCommand_flagsSwigExplicitCVyCommand")(cmd)); },
       "CVyCommand::flags()", "33"},
      {"undefineSwigExplicitCVyCommand",
       [&] { b.fn<void(void*, unsigned)>("CSharp_QORT_DOT_NET_CVyCommand_undefineSwigExplicitCVyCommand")(cmd, 2); return std::string(); },
       "CVyCommand::undefine(true)", ""},
  };
  for (const Case& c : cases) {
    // Both logs are cleared for each case, so that exactly one host call and no delegate call can
    // be required.
    hostctl::clearCalls();
    delegateCalls().clear();
    EXPECT_EQ(c.call(), c.result) << c.entry;
    EXPECT_EQ(hostctl::calls(), std::vector<std::string>{c.host}) << c.entry;
    EXPECT_TRUE(delegateCalls().empty()) << c.entry;
  }
}

TEST_F(CommandDirector, HostOperationsOutsideTheDirector) {
  connectAll();
  // The lower-case execute is a separate host operation. It must not end up in the delegate for
  // Execute, although delegates are connected.
  b.fn<void(void*, void*)>("CSharp_CVyCommand_execute")(cmd, reinterpret_cast<void*>(0xE0));
  EXPECT_EQ(hostctl::lastCall(), "CVyCommand::execute(" + addr(reinterpret_cast<void*>(0xE0)) + ")");
  // the host's group name is an 8-bit string: it leaves as UTF-16
  EXPECT_EQ(wide(b.fn<OdChar*(void*)>("CSharp_CVyCommand_groupName")(cmd)), "QZ_USER");
  EXPECT_TRUE(delegateCalls().empty());

  // HasFlag asks the (directed) flags
  delegateResults()[7] = 0x24;
  // 0x24 has the bits 0x20 and 0x04. Asking for 0x20 succeeds; asking for 0x21 fails, because 0x01
  // is missing. All the requested bits must be set, not just one of them.
  EXPECT_EQ(b.fn<unsigned(void*, int)>("CSharp_QORT_DOT_NET_CVyCommand_HasFlag")(cmd, 0x20), 1u);
  EXPECT_EQ(b.fn<unsigned(void*, int)>("CSharp_QORT_DOT_NET_CVyCommand_HasFlag")(cmd, 0x21), 0u);
  b.fn<void()>("CSharp_QORT_DOT_NET_CVyCommand_OpenHelp")();
  EXPECT_EQ(hostctl::lastCall(), "CVyCommand::OpenHelp()");
  auto* builtIn = static_cast<CVyString*>(b.fn<void*()>("CSharp_QORT_DOT_NET_CVyCommand_GetBuiltInGroupName")());
  ASSERT_NE(builtIn, nullptr);
  EXPECT_EQ(builtIn->utf8_str(), "QZ_BUILTIN");
  // The returned string is a new object that belongs to the caller, as is the one below.
  delete builtIn;
  // Null is a valid argument here: it is passed on to the host, which logs it as null, and no bad
  // argument is reported.
  auto* lisp = static_cast<CVyString*>(b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyCommand_GetLISPGroupName")(nullptr));
  ASSERT_NE(lisp, nullptr);
  EXPECT_EQ(lisp->utf8_str(), "QZ_LISP");
  EXPECT_EQ(hostctl::lastCall(), "CVyCommand::GetLISPGroupName(null)");
  delete lisp;
  EXPECT_TRUE(b.arguments.empty());
}

TEST_F(CommandDirector, HostErrorsGiveNeutralResultsButGroupNameIsNeverNull) {
  // One armed error is used up by one host call, so it is armed again before each of the three
  // calls. No delegates are connected, so displayName reaches the host as well.
  hostctl::failNextCall([] { throw OdEdCancel(); });
  OdChar* group = b.fn<OdChar*(void*)>("CSharp_CVyCommand_groupName")(cmd);
  ASSERT_NE(group, nullptr);
  // After the error the caller still gets an allocated text, of length zero, and has to free it
  // like any other.
  EXPECT_EQ(group[0], 0);
  CoTaskMemFree(group);
  hostctl::failNextCall([] { throw OdEdCancel(); });
  EXPECT_EQ(b.fn<OdChar*(void*)>("CSharp_QORT_DOT_NET_CVyCommand_displayName")(cmd), nullptr);
  hostctl::failNextCall([] { throw OdEdCancel(); });
  EXPECT_EQ(b.fn<void*()>("CSharp_QORT_DOT_NET_CVyCommand_GetBuiltInGroupName")(), nullptr);
  EXPECT_EQ(b.hostErrors.size(), 3u);
}

TEST_F(CommandDirector, PureFallbackPassesThroughEntryPoints) {
  try {
    // With no delegate connected, the pure method's exception leaves the entry point itself. It is
    // not turned into a neutral return value.
    b.fn<int(void*, void*)>("CSharp_QORT_DOT_NET_CVyCommand_Execute")(cmd, context);
    // Reached only if the call returned normally, which counts as a failure.
    ADD_FAILURE() << "returned";
  } catch (const std::exception& e) {
    EXPECT_EQ(pureText(e), "Attempt to invoke pure virtual method CVyCommand::Execute");
  }
  // The exception went to the caller alone and was not recorded as a host error too.
  EXPECT_TRUE(b.hostErrors.empty());
}

TEST_F(CommandDirector, UpcastGivesItsArgumentBack) {
  // Converting to the base class must not move the address, so managed code may use one pointer
  // for both types.
  EXPECT_EQ(b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyCommand_SWIGUpcast")(cmd), cmd);
}

// Creation and the reference count.

class CommandLifetime : public DirectorTest {};

TEST_F(CommandLifetime, CreatedWithOneReferenceHeldByTheCaller) {
  // Allocations are compared with this starting count, not with zero, so blocks that were already
  // alive do not matter.
  int live = hostctl::liveOdrxAllocs();
  auto* cmd = static_cast<CVyCommand*>(b.fn<void*()>("CSharp_new_CVyCommand")());
  ASSERT_NE(cmd, nullptr);
  EXPECT_EQ(hostctl::calls(), std::vector<std::string>{"CVyCommand::CVyCommand()"});
  EXPECT_EQ(cmd->numRefs(), 1);
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live + 1);
  // The caller's reference was the only one, so giving it up destroys the command and the count of
  // live blocks falls back to the start.
  b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyCommand")(cmd);
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live);
}

TEST_F(CommandLifetime, DeletedWhileTheHostHoldsItStaysAliveUntilTheHostReleasesIt) {
  int live = hostctl::liveOdrxAllocs();
  auto* cmd = static_cast<CVyCommand*>(b.fn<void*()>("CSharp_new_CVyCommand")());
  connect<12>("CSharp_QORT_DOT_NET_CVyCommand_director_connect", cmd, recorders<12>());
  cmd->addRef();  // the host registers the command
  b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyCommand")(cmd);
  // The count was 2, one reference for the caller and one for the host. Deleting drops only the
  // caller's, so the object must still be alive here.
  EXPECT_EQ(cmd->numRefs(), 1);
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live + 1);
  // still connected: the delegates are the managed side's to keep
  delegateResults()[8] = 5;
  // Slot 8 is Execute: the call still goes to the delegate after the managed side has given up its
  // reference.
  EXPECT_EQ(cmd->Execute(nullptr), 5);
  EXPECT_EQ(delegateCalls().size(), 1u);
  // Brings the count to zero. After this line cmd no longer points to an object.
  cmd->release();  // the host's last reference
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live);
}

TEST_F(CommandLifetime, DeleteIgnoresNull) {
  b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyCommand")(nullptr);
  EXPECT_TRUE(b.hostErrors.empty());
}

TEST_F(CommandLifetime, HostErrorInTheConstructorIsReportedAndFreesTheMemory) {
  OdEdCancel error;  // its context is counted memory too, kept alive here
  // Read after the error object exists, so that its memory is part of the starting count and does
  // not look like a leak.
  int live = hostctl::liveOdrxAllocs();
  hostctl::failNextCall([&] { throw error; });
  EXPECT_EQ(b.fn<void*()>("CSharp_new_CVyCommand")(), nullptr);
  ASSERT_EQ(b.hostErrors.size(), 1u);
  // The very same context must arrive in the report, which shows that the original error was
  // passed on and not replaced by a new one.
  EXPECT_EQ(b.hostErrors[0].context, error.context());
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live);
}

int g_handlerCalls = 0;
// Counts and returns without freeing any memory. std::set_new_handler takes a plain function
// pointer, so the counter has to be a global, and the test resets it before use.
void countingHandler() { ++g_handlerCalls; }

TEST_F(CommandLifetime, FailedAllocationCallsTheNewHandlerOnceOrThrows) {
  g_handlerCalls = 0;
  // The handler belongs to the whole process, so the previous one is kept and put back before the
  // test ends.
  std::new_handler previous = std::set_new_handler(countingHandler);
  // Only one allocation is made to fail. Had the code tried again after the handler returned, as
  // the standard operator new does, it would have succeeded; the null result and the count of 1
  // show that it gives up after one call.
  hostctl::failNextAllocs(1);
  EXPECT_EQ(b.fn<void*()>("CSharp_new_CVyCommand")(), nullptr);
  EXPECT_EQ(g_handlerCalls, 1);
  // Without a handler the same failure must come out of the entry point as std::bad_alloc, not as
  // null.
  std::set_new_handler(nullptr);
  hostctl::failNextAllocs(1);
  EXPECT_THROW(b.fn<void*()>("CSharp_new_CVyCommand")(), std::bad_alloc);
  // Reached even when a check above has failed, since EXPECT lets the test go on.
  std::set_new_handler(previous);
  EXPECT_TRUE(hostctl::calls().empty());  // no constructor ran
  EXPECT_TRUE(b.hostErrors.empty());
}

}  // namespace
