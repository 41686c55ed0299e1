// The application services' commands, dialogs, output, files, clipboard,
// accessors, values and the parser record, seen from the managed side.
#include <gmock/gmock.h>
#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <functional>
#include <string>
#include "harness/Harness.h"
#include "harness/ServicesFixture.h"
#include "hostctl/Application.h"
#include "hostctl/Record.h"
#include "hostctl/Services.h"
#include "oda/OdResBuf.h"
#include "qzkernel/CVySystemServices.h"
#include "win/Win.h"

using ::testing::_;
using ::testing::Invoke;
using ::testing::NiceMock;

namespace {

using harness::addr;

// A literal, not a constant, so that it joins a following literal at compile time, as in the
// lookup of SendStringToExecute__SWIG_3, and can also be added to a std::string in fn.
#define SS "CSharp_QORT_DOT_NET_CVySystemServices_"

// The shape of entries that take the object and return one pointer. It does not say who owns the
// result: AccessorsLendTheHostsObjects gets lent objects through it, ValuesAndSwitches new strings
// that must be deleted.
typedef void* Accessor(void*);
typedef void Deleter(void*);

using harness::str;
using harness::vy;
// Only the pointer type changes. Nothing is copied, so the result lives as long as s, and null
// stays null, which the password table relies on for its empty slots.
const OdChar* wide(const char16_t* s) { return reinterpret_cast<const OdChar*>(s); }

// A fake that derives from the recording stand-in and overrides what a test
// must steer.
class FakeServices : public CVySystemServices {
 public:
  // The third parameter is the in/out text: an action reads what the caller's slot held and writes
  // the answer into the same string.
  MOCK_METHOD(bool, GetPassword, (const CVyString&, bool, OdString&), (override));
};

class CommandsTest : public harness::ServicesFixture {
 protected:
  // The observer set by watchFor captures the fixture, so it has to be gone before the fixture is.
  // Clearing it here also covers a test that ended with it still set.
  void TearDown() override {
    hostctl::watchStringDestruction(nullptr);
    ServicesFixture::TearDown();
  }
  void* services() const { return hostctl::standInSystemServices(); }
  // Puts the class prefix before the operation and looks the entry up as a pointer to F. Nothing
  // compares F with the real signature at compile time, so a wrong parameter list is undefined
  // behaviour at the call. The joined name is a temporary that lives until the lookup has
  // returned.
  template <class F>
  F* fn(const std::string& operation) const { return b.fn<F>((SS + operation).c_str()); }

  // Not constant: GetInitialDirPath writes a path into it, so its value depends on which calls
  // came before.
  CVyString text = vy("LINE");
  // Four different texts, so that two exchanged dialog arguments would show in the recorded call.
  CVyString t1 = vy("Open"), t2 = vy("C:/"), t3 = vy("*.dwg"), t4 = vy("dwg");
  // The elements lend distinct addresses for names, widgets, documents and devices. The tests
  // compare the addresses and put nothing in the elements.
  int anchor[4] = {};
};

// Every form with defaults, and the full forms beside them: what the host
// received, and which of its operations ran.
TEST_F(CommandsTest, ShortFormsPassTheirDefaults) {
  void* self = services();
  // Three separate addresses, so that an argument arriving in another's place changes the expected
  // text.
  void* names = &anchor[0];
  void* widget = &anchor[1];
  void* extra = &anchor[2];
  const std::string n = addr(names), w = addr(widget), x = addr(extra);
  // The four strings as the host records them, quoted and in parameter order.
  const std::string texts = "\"Open\",\"C:/\",\"*.dwg\",\"dwg\"";
  // The number in each name counts the parameters after the object: four leading ones, four
  // strings, then zero to four trailing ones. Dialog12 has all of them and Dialog8 ends after the
  // strings.
  typedef int Dialog12(void*, int, void*, void*, int, void*, void*, void*, void*, void*, void*, int, void*);
  typedef int Dialog11(void*, int, void*, void*, int, void*, void*, void*, void*, void*, void*, int);
  typedef int Dialog10(void*, int, void*, void*, int, void*, void*, void*, void*, void*, void*);
  typedef int Dialog9(void*, int, void*, void*, int, void*, void*, void*, void*, void*);
  typedef int Dialog8(void*, int, void*, void*, int, void*, void*, void*, void*);
  // The Window shapes differ from the Dialog ones in the third parameter after the object, which
  // is a 64-bit integer instead of a pointer. The calls pass 77 there.
  typedef int Window12(void*, int, void*, unsigned long long, int, void*, void*, void*, void*, void*, void*, int, void*);
  typedef int Window11(void*, int, void*, unsigned long long, int, void*, void*, void*, void*, void*, void*, int);
  typedef int Window10(void*, int, void*, unsigned long long, int, void*, void*, void*, void*, void*, void*);
  typedef int Window9(void*, int, void*, unsigned long long, int, void*, void*, void*, void*, void*);
  typedef int Window8(void*, int, void*, unsigned long long, int, void*, void*, void*, void*);
  // One exported form: its name for failure messages, the call to make, and the single line the
  // host must record for it.
  struct Case {
    const char* entry;
    // The closures hold references to the locals and to the fixture, so they may run only inside
    // this test.
    std::function<void()> call;
    std::string received;
  };
  // Left open after the four strings; each row adds its own tail. SWIG_3 passes only the first
  // trailing pointer, so its tail is that address followed by null, 0 and null.
  const std::string widgetDialog = "CVySystemServices::FileDialog[widget](3," + n + "," + w + ",4," + texts;
  const std::string windowDialog = "CVySystemServices::FileDialog[window](3," + n + ",77,4," + texts;
  // Arguments that are passed differ from the defaults where it matters: DisableUI gets 0 because
  // its omitted switches become true, and 2 shows that any nonzero value arrives as true. 1ull <<
  // 40 would lose its only set bit in 32 bits. Order counts for GetInitialDirPath: SWIG_0 still
  // receives LINE, SWIG_1 receives the path written by then, so rows expecting LINE must stand
  // before them. Returned strings are deleted and chains released within the row.
  const Case cases[] = {
      {"FileDialog__SWIG_0", [&] { fn<Dialog12>("FileDialog__SWIG_0")(self, 3, names, widget, 4, &t1, &t2, &t3, &t4, extra, extra, 9, extra); },
       widgetDialog + "," + x + "," + x + ",9," + x + ")"},
      {"FileDialog__SWIG_1", [&] { fn<Dialog11>("FileDialog__SWIG_1")(self, 3, names, widget, 4, &t1, &t2, &t3, &t4, extra, extra, 9); },
       widgetDialog + "," + x + "," + x + ",9,null)"},
      {"FileDialog__SWIG_2", [&] { fn<Dialog10>("FileDialog__SWIG_2")(self, 3, names, widget, 4, &t1, &t2, &t3, &t4, extra, extra); },
       widgetDialog + "," + x + "," + x + ",0,null)"},
      {"FileDialog__SWIG_3", [&] { fn<Dialog9>("FileDialog__SWIG_3")(self, 3, names, widget, 4, &t1, &t2, &t3, &t4, extra); },
       widgetDialog + "," + x + ",null,0,null)"},
      {"FileDialog__SWIG_4", [&] { fn<Dialog8>("FileDialog__SWIG_4")(self, 3, names, widget, 4, &t1, &t2, &t3, &t4); },
       widgetDialog + ",null,null,0,null)"},
      {"FileDialog__SWIG_5", [&] { fn<Window12>("FileDialog__SWIG_5")(self, 3, names, 77, 4, &t1, &t2, &t3, &t4, extra, extra, 9, extra); },
       windowDialog + "," + x + "," + x + ",9," + x + ")"},
      {"FileDialog__SWIG_6", [&] { fn<Window11>("FileDialog__SWIG_6")(self, 3, names, 77, 4, &t1, &t2, &t3, &t4, extra, extra, 9); },
       windowDialog + "," + x + "," + x + ",9,null)"},
      {"FileDialog__SWIG_7", [&] { fn<Window10>("FileDialog__SWIG_7")(self, 3, names, 77, 4, &t1, &t2, &t3, &t4, extra, extra); },
       windowDialog + "," + x + "," + x + ",0,null)"},
      {"FileDialog__SWIG_8", [&] { fn<Window9>("FileDialog__SWIG_8")(self, 3, names, 77, 4, &t1, &t2, &t3, &t4, extra); },
       windowDialog + "," + x + ",null,0,null)"},
      {"FileDialog__SWIG_9", [&] { fn<Window8>("FileDialog__SWIG_9")(self, 3, names, 77, 4, &t1, &t2, &t3, &t4); },
       windowDialog + ",null,null,0,null)"},
      {"DisableUI__SWIG_0", [&] { fn<void(void*, unsigned, unsigned, unsigned, unsigned)>("DisableUI__SWIG_0")(self, 2, 0, 0, 0); },
       "CVySystemServices::DisableUI(true,false,false,false)"},
      {"DisableUI__SWIG_1", [&] { fn<void(void*, unsigned, unsigned, unsigned)>("DisableUI__SWIG_1")(self, 0, 0, 0); },
       "CVySystemServices::DisableUI(false,false,false,true)"},
      {"DisableUI__SWIG_2", [&] { fn<void(void*, unsigned, unsigned)>("DisableUI__SWIG_2")(self, 0, 0); },
       "CVySystemServices::DisableUI(false,false,true,true)"},
      {"DisableUI__SWIG_3", [&] { fn<void(void*, unsigned)>("DisableUI__SWIG_3")(self, 0); },
       "CVySystemServices::DisableUI(false,true,true,true)"},
      {"Write__SWIG_0", [&] { fn<void(void*, void*, int)>("Write__SWIG_0")(self, &text, 5); }, "CVySystemServices::Write(\"LINE\",5)"},
      {"Write__SWIG_1", [&] { fn<void(void*, void*)>("Write__SWIG_1")(self, &text); }, "CVySystemServices::Write(\"LINE\",0)"},
      {"WriteLine__SWIG_0", [&] { fn<void(void*, void*, int, unsigned)>("WriteLine__SWIG_0")(self, &text, 5, 1); },
       "CVySystemServices::WriteLine(\"LINE\",5,true)"},
      {"WriteLine__SWIG_1", [&] { fn<void(void*, void*, int)>("WriteLine__SWIG_1")(self, &text, 5); },
       "CVySystemServices::WriteLine(\"LINE\",5,false)"},
      {"WriteLine__SWIG_2", [&] { fn<void(void*, void*)>("WriteLine__SWIG_2")(self, &text); },
       "CVySystemServices::WriteLine(\"LINE\",0,false)"},
      {"FindFile__SWIG_0", [&] { delete (CVyString*)fn<void*(void*, void*, unsigned, void*, int)>("FindFile__SWIG_0")(self, &text, 1, extra, 2); },
       "CVySystemServices::FindFile(\"LINE\",true," + x + ",2)"},
      {"FindFile__SWIG_1", [&] { delete (CVyString*)fn<void*(void*, void*, unsigned, void*)>("FindFile__SWIG_1")(self, &text, 1, extra); },
       "CVySystemServices::FindFile(\"LINE\",true," + x + ",0)"},
      {"FindFile__SWIG_2", [&] { delete (CVyString*)fn<void*(void*, void*, unsigned)>("FindFile__SWIG_2")(self, &text, 1); },
       "CVySystemServices::FindFile(\"LINE\",true,null,0)"},
      {"FindFile__SWIG_3", [&] { delete (CVyString*)fn<void*(void*, void*)>("FindFile__SWIG_3")(self, &text); },
       "CVySystemServices::FindFile(\"LINE\",false,null,0)"},
      {"SendStringToExecute__SWIG_0", [&] { ((OdResBuf*)fn<void*(void*, void*, int)>("SendStringToExecute__SWIG_0")(self, &text, 8))->release(); },
       "CVySystemServices::SendStringToExecute[text](\"LINE\",8)"},
      {"SendStringToExecute__SWIG_1", [&] { ((OdResBuf*)fn<void*(void*, void*)>("SendStringToExecute__SWIG_1")(self, &text))->release(); },
       "CVySystemServices::SendStringToExecute[text](\"LINE\",0)"},
      {"SendStringToExecute__SWIG_2", [&] { ((OdResBuf*)fn<void*(void*, const void*, int)>("SendStringToExecute__SWIG_2")(self, wide(u"ZOOM"), 1))->release(); },
       "CVySystemServices::SendStringToExecute[...](\"ZOOM\",1,null)"},
      {"QueueExpr__SWIG_1", [&] { fn<void(void*, void*, const void*)>("QueueExpr__SWIG_1")(self, extra, wide(u"(+ 1 2)")); },
       "CVySystemServices::QueueExpr[text](" + x + ",\"(+ 1 2)\",0)"},
      {"ExecuteStringOnPause__SWIG_0", [&] { ((OdResBuf*)fn<void*(void*, void*, void*, void*)>("ExecuteStringOnPause__SWIG_0")(self, extra, &text, widget))->release(); },
       "CVySystemServices::ExecuteStringOnPause(" + x + ",\"LINE\"," + w + ")"},
      {"ExecuteStringOnPause__SWIG_1", [&] { ((OdResBuf*)fn<void*(void*, void*, void*)>("ExecuteStringOnPause__SWIG_1")(self, extra, &text))->release(); },
       "CVySystemServices::ExecuteStringOnPause(" + x + ",\"LINE\",null)"},
      {"ExitApplication__SWIG_0", [&] { fn<void(void*, int)>("ExitApplication__SWIG_0")(self, 3); }, "CVySystemServices::ExitApplication(3)"},
      {"ExitApplication__SWIG_1", [&] { fn<void(void*)>("ExitApplication__SWIG_1")(self); }, "CVySystemServices::ExitApplication(0)"},
      {"SetUserBreak__SWIG_0", [&] { fn<void(void*, unsigned)>("SetUserBreak__SWIG_0")(self, 0); }, "CVySystemServices::SetUserBreak(false)"},
      {"SetUserBreak__SWIG_1", [&] { fn<void(void*)>("SetUserBreak__SWIG_1")(self); }, "CVySystemServices::SetUserBreak(true)"},
      {"GetInitialDirPath__SWIG_0", [&] { fn<void(void*, int, void*, int)>("GetInitialDirPath__SWIG_0")(self, 2, &text, 7); },
       "CVySystemServices::GetInitialDirPath(2,\"LINE\",7)"},
      {"GetInitialDirPath__SWIG_1", [&] { fn<void(void*, int, void*)>("GetInitialDirPath__SWIG_1")(self, 2, &text); },
       "CVySystemServices::GetInitialDirPath(2,\"C:/drawings\",0)"},
      {"GetVersion__SWIG_0", [&] { fn<unsigned(void*, void*, void*, void*, unsigned long long)>("GetVersion__SWIG_0")(self, names, widget, extra, 1ull << 40); },
       "CVySystemServices::GetVersion[numbers](" + n + "," + w + "," + x + ",1099511627776)"},
      {"GetVersion__SWIG_1", [&] { delete (CVyString*)fn<void*(void*)>("GetVersion__SWIG_1")(self); }, "CVySystemServices::GetVersion[text]()"},
  };
  for (const Case& c : cases) {
    // Without this the list would still hold the previous row's call and the comparison below
    // would fail.
    hostctl::clearCalls();
    c.call();
    // The whole list is compared, so a short form that reached the host twice, or through a second
    // operation, fails as well as one with a wrong default.
    EXPECT_EQ(hostctl::calls(), std::vector<std::string>{c.received}) << c.entry;
  }
  // Nothing resets b during the loop, so this speaks for all rows: leaving out a trailing
  // argument, or passing null for it by default, is not reported as a bad argument.
  EXPECT_TRUE(b.arguments.empty());
  EXPECT_EQ(str(text), "C:/drawings");  // the host wrote the path into the caller's string
}

// The variable-argument list reaches the host as a copy of the caller's.
void sendWithList(void* entry, void* self, const OdChar* command, int count, ...) {
  // count is the last named parameter, so the list starts at the first value after it. The callers
  // must pass at least count values of type int, because the list carries neither number nor
  // types.
  va_list args;
  va_start(args, count);
  // The entry receives the address of the list, not the list itself, as a plain pointer, which is
  // why null can be told apart there.
  auto* send = reinterpret_cast<void* (*)(void*, const void*, int, void*)>(entry);
  // The returned chain belongs to the caller and is released at once. The call has to finish
  // before va_end, after which the list may not be read.
  static_cast<OdResBuf*>(send(self, command, count, &args))->release();
  va_end(args);
}

// The host reads three values from the list, and 10;20;30 in its record shows that reading began
// at the first one and kept their order.
TEST_F(CommandsTest, ListFormReadsTheCallersList) {
  // The raw symbol is enough here, since sendWithList casts it to the function type itself.
  sendWithList(b.symbol(SS "SendStringToExecute__SWIG_3"), services(), wide(u"PLINE"), 3, 10, 20, 30);
  EXPECT_EQ(hostctl::calls(),
            std::vector<std::string>{"CVySystemServices::SendStringToExecute[va_list](\"PLINE\",3,\"10;20;30\")"});
}

// Null arguments: the exact message, the first null only, and no host call.
TEST_F(CommandsTest, NullArgumentsAreReportedBeforeTheHost) {
  void* self = services();
  typedef int Dialog8(void*, int, void*, void*, int, void*, void*, void*, void*);
  auto dialog = fn<Dialog8>("FileDialog__SWIG_4");
  // Hides the fixture's string of the same name: in this test text is the message shared by the
  // rows with a constant string reference. GetInitialDirPath writes its string, so its message
  // lacks the const.
  const char* const text = "CVyString const & type is null";
  // Each closure checks its own neutral result, 0 or null, because the return types differ; the
  // message is checked in the loop.
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;
  };
  // The dialog rows count positions after the object. The 5th row leaves all four strings null and
  // still expects one message; the next three leave out a single string each. The names and widget
  // are null in all four rows without being reported, since only references may not be null. The
  // same holds in the SWIG_3 row, where the command is null too but the message is about the list,
  // and in the GetPassword row, where the null slot goes unmentioned.
  const Case cases[] = {
      {"DoVerb", [&] { EXPECT_EQ(fn<unsigned(void*, void*)>("DoVerb")(self, nullptr), 0u); }, "OdDbObjectId const & type is null"},
      {"FileDialog 5th", [&] { EXPECT_EQ(dialog(self, 1, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr), 0); }, text},
      {"FileDialog 6th", [&] { EXPECT_EQ(dialog(self, 1, nullptr, nullptr, 0, &t1, nullptr, &t3, &t4), 0); }, text},
      {"FileDialog 7th", [&] { EXPECT_EQ(dialog(self, 1, nullptr, nullptr, 0, &t1, &t2, nullptr, &t4), 0); }, text},
      {"FileDialog 8th", [&] { EXPECT_EQ(dialog(self, 1, nullptr, nullptr, 0, &t1, &t2, &t3, nullptr), 0); }, text},
      {"FolderDialog", [&] { EXPECT_EQ(fn<int(void*, void*, void*, void*, void*)>("FolderDialog")(self, &t1, nullptr, nullptr, nullptr), 0); }, text},
      {"MessageBox", [&] { EXPECT_EQ(fn<int(void*, void*, void*, unsigned)>("MessageBox")(self, nullptr, &t2, 0), 0); }, text},
      {"SendStringToExecute__SWIG_1", [&] { EXPECT_EQ(fn<void*(void*, void*)>("SendStringToExecute__SWIG_1")(self, nullptr), nullptr); }, text},
      {"SendStringToExecute__SWIG_3", [&] { EXPECT_EQ(fn<void*(void*, void*, int, void*)>("SendStringToExecute__SWIG_3")(self, nullptr, 0, nullptr), nullptr); },
       "Attempt to dereference null va_list"},
      {"GetInitialDirPath", [&] { fn<void(void*, int, void*)>("GetInitialDirPath__SWIG_1")(self, 0, nullptr); }, "CVyString & type is null"},
      {"AddOleDataToClipboard", [&] { EXPECT_EQ(fn<unsigned(void*, void*, void*, int, int)>("AddOleDataToClipboard")(self, nullptr, nullptr, 1, 2), 0u); },
       "Attempt to dereference null CVyDatabasePtr"},
      {"CreateDrawablePreview", [&] { EXPECT_EQ(fn<void*(void*, int, int, unsigned, void*, void*)>("CreateDrawablePreview")(self, 1, 1, 0, nullptr, nullptr), nullptr); },
       "OdGiDrawableArray const & type is null"},
      {"GetPassword", [&] { EXPECT_EQ(fn<unsigned(void*, void*, unsigned, OdChar**)>("GetPassword")(self, nullptr, 0, nullptr), 0u); }, text},
  };
  for (const Case& c : cases) harness::expectNullReport(c.call, c.message, c.what);
}

// A chain handed in by value or by constant reference comes back to the
// count it had, also after a host error; the host's copy holds its own.
TEST_F(CommandsTest, ChainArgumentsKeepTheCallersCount) {
  void* self = services();
  // The test owns the single reference throughout, so the count must read 1 whenever no call is
  // running.
  OdResBufPtr chain = OdResBuf::newRb(5005);
  // Borrowed from chain; the entries take the bare address and must not use up the test's
  // reference.
  OdResBuf* raw = chain.get();
  const std::string a = addr(raw), doc = addr(&anchor[0]);
  // The closures release a returned chain only if there is one, because the same row also runs
  // with a host error, where the result is null.
  struct Case {
    const char* entry;
    std::function<void()> call;
    std::string received;  // the host's view, with the count it saw
  };
  // A by-value chain reaches the host as a copy with a reference of its own
  // (the holder's, moved into the parameter) beside the caller's.
  const Case cases[] = {
      {"SendStringToExecute__SWIG_4",
       [&] { if (void* r = fn<void*(void*, const void*, void*)>("SendStringToExecute__SWIG_4")(self, wide(u"X"), raw)) ((OdResBuf*)r)->release(); },
       "CVySystemServices::SendStringToExecute[chain](\"X\"," + a + ",2)"},
      {"SendStringToExecute__SWIG_5",
       [&] { if (void* r = fn<void*(void*, void*, const void*, void*)>("SendStringToExecute__SWIG_5")(self, &anchor[0], wide(u"X"), raw)) ((OdResBuf*)r)->release(); },
       "CVySystemServices::SendStringToExecute[document,chain](" + doc + ",\"X\"," + a + ",2)"},
      {"QueueExpr__SWIG_0", [&] { fn<void(void*, void*, void*)>("QueueExpr__SWIG_0")(self, &anchor[0], raw); },
       "CVySystemServices::QueueExpr[chain](" + doc + "," + a + ",2)"},
      {"CVyCommandContext_SetExpressionToExecute",
       [&] { b.fn<void(void*, void*)>("CSharp_QORT_DOT_NET_CVyCommandContext_SetExpressionToExecute")(hostctl::standInCommandContext(), raw); },
       "CVyCommandContext::SetExpressionToExecute(" + a + ",2)"},
  };
  for (const Case& c : cases) {
    // Both ways out of the entry are tried: a normal return and an exception that unwinds through
    // the host's copy.
    for (bool fail : {false, true}) {
      // Clears the errors of the previous round, so that the count expected below is 0 or 1 for
      // this call alone.
      b.reset();
      hostctl::clearCalls();
      // Armed last before the call, so that the entry under test is the one that meets the error.
      if (fail) hostctl::failNextCall([] { throw OdError(eInvalidInput); });
      c.call();
      // The same line is expected in both rounds, as the host records the call before it throws.
      // The 2 in it is the count seen during the call.
      EXPECT_EQ(hostctl::calls(), std::vector<std::string>{c.received}) << c.entry;
      // A leaked copy would leave 2 here. A reference released once too often would destroy the
      // chain while the test still holds it.
      EXPECT_EQ(raw->numRefs(), 1) << c.entry << (fail ? " after a host error" : "");
      EXPECT_EQ(b.hostErrors.size(), fail ? 1u : 0u) << c.entry;
    }
  }
}

TEST_F(CommandsTest, ClipboardDatabaseKeepsTheCallersCount) {
  // The entry takes the address of this smart pointer, not of the database, so a null address and
  // an empty pointer are different things to it.
  CVyDatabasePtr database = CVyDatabase::createObject();
  auto add = fn<unsigned(void*, void*, void*, int, int)>("AddOleDataToClipboard");
  // As with the chains, the copy made for the host has to be given back on a normal return and on
  // an exception alike.
  for (bool fail : {false, true}) {
    b.reset();
    hostctl::clearCalls();
    if (fail) hostctl::failNextCall([] { throw OdError(eInvalidInput); });
    // The host's true arrives as 1; after an error the neutral 0 takes its place.
    EXPECT_EQ(add(services(), &anchor[0], &database, 1, 2), fail ? 0u : 1u);
    // The host's copy holds a reference of its own beside the caller's.
    EXPECT_EQ(hostctl::calls(), std::vector<std::string>{"CVySystemServices::AddOleDataToClipboard(" + addr(&anchor[0]) +
                                                         "," + addr(database.get()) + ",2,1,2)"});
    // The recorded arguments end in 2,1,2, where the first 2 is the count during the call. Back at
    // 1, the host's copy has gone.
    EXPECT_EQ(database->numRefs(), 1);
  }
}

// Chains the host returns leave detached with its one reference.
TEST_F(CommandsTest, ReturnedChainsCarryOneReference) {
  CVyString command = vy("REGEN");
  // Taken after the command string exists, so that only what the call itself allocates can make a
  // difference.
  int live = hostctl::liveOdrxAllocs();
  auto* chain = static_cast<OdResBuf*>(fn<void*(void*, void*)>("SendStringToExecute__SWIG_1")(services(), &command));
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(chain->restype(), 17);
  // With exactly one reference the caller's single release below is what frees the chain.
  EXPECT_EQ(chain->numRefs(), 1);
  chain->release();
  // Shows that release freed the whole result and that the call left nothing else allocated.
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live);

  // A failing call has no chain to hand over, so the result is null and there is nothing to
  // release.
  hostctl::failNextCall([] { throw OdError(eInvalidInput); });
  // The first argument after the object is null and that is no argument error: the call still
  // reaches the host, as the one host error shows.
  EXPECT_EQ(fn<void*(void*, void*, void*)>("ExecuteStringOnPause__SWIG_1")(services(), nullptr, &command), nullptr);
  EXPECT_EQ(b.hostErrors.size(), 1u);
}

// Adds a steerable host and an observer of destroyed strings to the command fixture. A test sets
// an expectation on fake, calls watchFor, makes the call, and then reads what the observer
// gathered.
class PasswordTest : public CommandsTest {
 protected:
  // The last parameter is an in/out slot: it holds the initial text on entry and a new text on
  // return, which the caller frees with CoTaskMemFree.
  typedef unsigned Password(void*, void*, unsigned, OdChar**);
  // Looked up while the fixture is being constructed, before SetUp, so b must already be able to
  // find entries then.
  Password* password = fn<Password>("GetPassword");
  CVyString prompt = vy("Password:");
  // NiceMock keeps calls without an expectation from printing warnings; calls with one are checked
  // as usual.
  NiceMock<FakeServices> fake;
  // Strings destroyed during the call that still held the secret.
  std::vector<std::string> leaks;
  // The string the host wrote the secret into, and the secret; when that
  // string goes, each place of the secret in either form is looked at: a
  // wipe that stops short leaves a unit where the rest reads as empty.
  const OdString* written = nullptr;
  // Set by the mock's action during the call, because the host's form of the answer decides the
  // text. The observer reads it later in the same call.
  std::u16string secret;
  // Counts how often the watched string was destroyed; 1 proves that the look at its buffers took
  // place, and took place once.
  int writtenGone = 0;
  // How many places were compared in each form. Without these, an empty unitsLeft could also mean
  // that nothing was looked at.
  size_t unitsSeen = 0, bytesSeen = 0;
  std::vector<std::string> unitsLeft;
  // Runs inside the destruction of s, while its buffers can still be read. It compares place by
  // place and not as text, because a zero at the front would end a text search before the rest.
  void lookWhereTheSecretStood(const OdString& s) {
    ++writtenGone;
    // In the 8-bit code pages a byte is one unit, so the string's length
    // bounds both buffers.
    const size_t n = std::min(size_t(s.getLength()), secret.size());
    // A wide form marked as out of sync is not read. The table still expects every wide unit to be
    // seen in the 8-bit case, so there the wide form must be in sync by the time the string goes.
    if (!s.isUnicodeNotInSync()) {
      const OdChar* w = s.c_str();
      // The counter moves for every place, matching or not. With the 11 units of s3cr3t-wide, a
      // wipe that stopped after four would report places 4 to 10, while unitsSeen would be 11
      // either way.
      for (size_t i = 0; i < n; ++i, ++unitsSeen)
        if (char16_t(w[i]) == secret[i]) unitsLeft.push_back("UTF-16 unit " + std::to_string(i));
    }
    // Null means that the string has no 8-bit form, and bytesSeen then stays 0.
    if (const char* a = s.ansiText()) {
      // The byte goes through unsigned char before it is widened, so that a value above 127 would
      // not turn negative and miss its match.
      for (size_t i = 0; i < n; ++i, ++bytesSeen)
        if (char16_t(static_cast<unsigned char>(a[i])) == secret[i]) unitsLeft.push_back("8-bit byte " + std::to_string(i));
    }
  }
  // Starts a new observation: the counters and the watched address are cleared here, while leaks
  // is left to the test. part is copied into the callback, which outlives this function and stays
  // in force until it is replaced or cleared.
  void watchFor(const std::string& part) {
    // An address kept from an earlier call could belong to an unrelated string by now and would be
    // taken for the host's.
    written = nullptr;
    writtenGone = 0;
    unitsSeen = bytesSeen = 0;
    unitsLeft.clear();
    // Two checks run for each string destroyed: its readable text must not contain part, and the
    // one string the host wrote is also looked at unit by unit.
    hostctl::watchStringDestruction([this, part](const OdString& s) {
      const char* ansi = s.ansiText();
      if (s.toUtf8().find(part) != std::string::npos || (ansi && std::strstr(ansi, part.c_str())))
        leaks.push_back(s.toUtf8());
      // The string is known by its address. written stays null until the host has answered, so
      // strings destroyed before that never match.
      if (&s == written) lookWhereTheSecretStood(s);
    });
  }
};

TEST_F(PasswordTest, AnswerReplacesTheCallersText) {
  // The old text sits in a buffer owned by this std::u16string and not in task memory, so the
  // entry may read it but not free it.
  const std::u16string initial = u"old";
  OdChar* slot = const_cast<OdChar*>(wide(initial.c_str()));
  // The flag is passed as 2 and recorded as true; the returned 1 is the host's answer.
  EXPECT_EQ(password(services(), &prompt, 2, &slot), 1u);
  EXPECT_EQ(harness::utf8(reinterpret_cast<char16_t*>(slot)), hostctl::kStandInPassword);
  EXPECT_NE(slot, wide(initial.c_str()));
  // The new text is task memory that now belongs to the caller, so the test has to free it.
  CoTaskMemFree(slot);
  // Prompt and flag are recorded, the answer is not.
  EXPECT_EQ(hostctl::calls(), std::vector<std::string>{"CVySystemServices::GetPassword(\"Password:\",true)"});
}

// Null arrives empty; a false answer still reaches the caller; a host error
// leaves the slot; no string of the call goes with the secret in it, and
// the string the host wrote keeps no unit of it, in either of its forms.
TEST_F(PasswordTest, SecretNeverOutlivesTheCall) {
  // One way for the call to end. ansi decides which form the host writes, and the next three
  // members what happens after the writing.
  struct Case {
    const char* what;
    bool ansi;         // the host answers in the 8-bit form
    bool answer;       // what the host returns
    bool fail;         // the host throws after writing
    int taskAllocFails;
    // Null stands for an empty slot and is expected to reach the host as an empty string.
    const char16_t* initial;  // what the caller's slot holds
  };
  // The wide and 8-bit forms both succeed once, a false answer must still deliver its text, and
  // the last two rows end after the secret was written but before a copy reached the caller.
  const Case cases[] = {
      {"true", false, true, false, 0, nullptr},
      {"false", false, false, false, 0, u"previous"},
      {"8-bit answer", true, true, false, 0, nullptr},
      {"host error", false, true, true, 0, u"previous"},
      {"failed copy-out", true, true, false, 1, u"previous"},
  };
  for (const Case& c : cases) {
    leaks.clear();
    b.reset();
    // A marker that the action overwrites, so that an entry which never called the host cannot
    // pass for one that sent an empty text.
    std::string arrived = "<not called>";
    // The action works on the entry's own string through the reference. It notes what arrived
    // before it overwrites it.
    EXPECT_CALL(fake, GetPassword(_, false, _)).WillOnce(Invoke([&](const CVyString&, bool, OdString& t) {
      arrived = t.toUtf8();
      secret = c.ansi ? u"s3cr3t-8bit" : u"s3cr3t-wide";
      // Assigns the secret in one form only: given a code page, the string starts from bytes,
      // otherwise from wide units.
      t = c.ansi ? OdString("s3cr3t-8bit", CP_ANSI_1252) : OdString(wide(secret.c_str()));
      // Taken from the reference, so this is the address of the string that the entry itself will
      // destroy.
      written = &t;
      // Thrown after the writing, so that the secret also has to be cleared while an exception
      // unwinds.
      if (c.fail) throw OdError(eInvalidInput);
      return c.answer;
    }));
    // Has to come before the call, and after the previous round's results were read, because it
    // clears them.
    watchFor("s3cr3t");
    // The old text is a literal in the table, which the entry may neither write to nor free. The
    // pointer is kept for comparison after the call.
    OdChar* const initial = const_cast<OdChar*>(wide(c.initial));
    OdChar* slot = initial;
    // Armed directly before the call, so that with a count of 1 the entry's allocation for the
    // result is the one that fails.
    hostctl::failNextTaskAllocs(c.taskAllocFails);
    unsigned result = password(&fake, &prompt, 0, &slot);
    // Observation ends with the call; strings that the test destroys afterwards must not be
    // counted.
    hostctl::watchStringDestruction(nullptr);
    EXPECT_EQ(arrived, c.initial ? "previous" : "") << c.what;
    EXPECT_TRUE(leaks.empty()) << c.what << ": " << ::testing::PrintToString(leaks);
    EXPECT_EQ(writtenGone, 1) << c.what << ": the string the host wrote goes with the call";
    // In all rows each wide unit was compared: 11 for either secret.
    EXPECT_EQ(unitsSeen, secret.size()) << c.what;
    // Only the 8-bit answer has bytes to look at, 11 of them; a wide answer must not have gained
    // an 8-bit form.
    EXPECT_EQ(bytesSeen, c.ansi ? secret.size() : 0u) << c.what;
    EXPECT_TRUE(unitsLeft.empty()) << c.what << ": " << ::testing::PrintToString(unitsLeft);
    // A failed copy-out does not change the result: the host answered true, so 1 is returned even
    // though no text could be delivered.
    EXPECT_EQ(result, c.fail ? 0u : unsigned(c.answer)) << c.what;
    if (c.fail) {
      // The pointer itself is compared: after a host error the caller still holds its old text.
      EXPECT_EQ(slot, initial) << c.what;
    } else if (c.taskAllocFails) {
      // The old pointer is replaced by null, so the caller cannot mistake its previous text for
      // the answer.
      EXPECT_EQ(slot, nullptr) << c.what;
    } else {
      ASSERT_NE(slot, nullptr) << c.what;
      EXPECT_EQ(harness::utf8(reinterpret_cast<char16_t*>(slot)), c.ansi ? "s3cr3t-8bit" : "s3cr3t-wide") << c.what;
      CoTaskMemFree(slot);
    }
    // Only an exception from the host is counted as a host error; the failed allocation is not.
    EXPECT_EQ(b.hostErrors.size(), c.fail ? 1u : 0u) << c.what;
    ::testing::Mock::VerifyAndClearExpectations(&fake);
  }

}

// A null slot reads as empty and receives nothing (the frame's in/out form).
TEST_F(PasswordTest, NullSlotReadsAsEmpty) {
  // The expectation inside the action checks that the missing slot became an empty string and not
  // a failed call.
  EXPECT_CALL(fake, GetPassword(_, _, _)).WillOnce(Invoke([](const CVyString&, bool, OdString& t) {
    EXPECT_TRUE(t.isEmpty());
    return true;
  }));
  // With nowhere to put the text, the host is still asked and its true still comes back as 1.
  EXPECT_EQ(password(&fake, &prompt, 1, nullptr), 1u);
}

// The accessors lend what the host returns, unchanged.
TEST_F(CommandsTest, AccessorsLendTheHostsObjects) {
  // Only the address of this integer is used: it stands for the main frame and is compared, never
  // opened.
  int frame = 0;
  hostctl::setMainFrame(reinterpret_cast<CVyMainFrame*>(&frame));
  struct Case {
    const char* entry;
    void* lent;
  };
  const Case cases[] = {
      {"GetMainFrame", &frame},
      {"GetHostAppServices", hostctl::standInHostAppServices()},
      {"GetSystemServices", hostctl::opaqueService(11)},
      {"GetVyProfileManager", hostctl::standInProfileManager()},
      {"GetVyIO", hostctl::opaqueService(24)},
      {"GetVyApplications", hostctl::standInApplications()},
      {"GetVSTA", hostctl::standInVSTA()},
      {"GetIApplication", hostctl::opaqueService(28)},
      {"GetVyUI", hostctl::standInUI()},
      {"GetVyNetworkAccessManager", hostctl::opaqueService(36)},
      {"GetObjectManager", hostctl::opaqueService(40)},
      {"GetVyAPI", hostctl::standInVyAPI()},
  };
  for (const Case& c : cases) {
    hostctl::clearCalls();
    EXPECT_EQ(fn<Accessor>(c.entry)(services()), c.lent) << c.entry;
    // The entry name doubles as the name of the host operation, so this also catches an entry
    // wired to its neighbour.
    EXPECT_EQ(hostctl::calls(), std::vector<std::string>{std::string("CVySystemServices::") + c.entry + "()"}) << c.entry;
    // Armed after the successful call, so each row shows both outcomes; a failing accessor returns
    // null, not the earlier pointer.
    hostctl::failNextCall([] { throw OdError(eInvalidInput); });
    EXPECT_EQ(fn<Accessor>(c.entry)(services()), nullptr) << c.entry;
  }
}

// The calls are made in the order of the list below. That list is compared once as a whole, so a
// call added in one place needs its line in the same position of the other.
TEST_F(CommandsTest, ValuesAndSwitches) {
  void* self = services();
  EXPECT_EQ(fn<int(void*)>("GetSystemCodepage")(self), int(CP_ANSI_1252));
  fn<void(void*, int)>("SetSystemCodepage")(self, 30);
  EXPECT_EQ(fn<int(void*)>("GetRibbonTheme")(self), 3);
  // A negative value shows that the integer keeps its sign on the way.
  fn<void(void*, int)>("SetRibbonTheme")(self, -1);
  // Switches arrive as unsigned numbers; 7 must reach the host as true.
  fn<void(void*, unsigned)>("ActivateRibbon")(self, 7);
  EXPECT_EQ(fn<unsigned(void*)>("userBreak")(self), 1u);
  EXPECT_EQ(fn<unsigned(void*)>("IsApplicationExiting")(self), 0u);
  EXPECT_EQ(fn<int(void*)>("GetModelerManufacture")(self), 2);
  // The entry takes the address of the id, while the host's record shows the stub inside it, so
  // the id was read and not merely passed on.
  OdDbObjectId id = OdDbObjectId::fromNumber(42);
  EXPECT_EQ(fn<unsigned(void*, void*)>("DoVerb")(self, &id), 1u);
  fn<void(void*, void*)>("AddOutputDevice")(self, &anchor[0]);
  // A null device is passed through to the host, unlike a null string reference, which would be
  // reported.
  fn<void(void*, void*)>("RemoveOutputDevice")(self, nullptr);
  CVyString oem = vy("OEM 2");
  fn<void(void*, void*)>("SetOEMVersion")(self, &oem);
  fn<void(void*, void*)>("Help")(self, &oem);
  fn<void(void*, void*, void*)>("AuditPrintReport")(self, nullptr, &oem);
  fn<void(void*, int, void*)>("SetInitialDirPath")(self, 1, &oem);
  EXPECT_EQ(fn<unsigned(void*, void*)>("IsValidFileName")(self, &oem), 1u);
  EXPECT_EQ(fn<int(void*, void*, void*, unsigned)>("MessageBox")(self, &oem, &oem, 4), 6);
  EXPECT_EQ(fn<int(void*, void*, void*, void*, void*)>("FolderDialog")(self, &oem, &oem, nullptr, nullptr), 1);
  EXPECT_EQ(hostctl::calls(),
            (std::vector<std::string>{
                "CVySystemServices::GetSystemCodepage()", "CVySystemServices::SetSystemCodepage(30)",
                "CVySystemServices::GetRibbonTheme()", "CVySystemServices::SetRibbonTheme(-1)",
                "CVySystemServices::ActivateRibbon(true)", "CVySystemServices::userBreak()",
                "CVySystemServices::IsApplicationExiting()", "CVySystemServices::GetModelerManufacture()",
                "CVySystemServices::DoVerb(" + addr(id.stub()) + ")",
                "CVySystemServices::AddOutputDevice(" + addr(&anchor[0]) + ")",
                "CVySystemServices::RemoveOutputDevice(null)", "CVySystemServices::SetOEMVersion(\"OEM 2\")",
                "CVySystemServices::Help(\"OEM 2\")", "CVySystemServices::AuditPrintReport(null,\"OEM 2\")",
                "CVySystemServices::SetInitialDirPath(1,\"OEM 2\")", "CVySystemServices::IsValidFileName(\"OEM 2\")",
                "CVySystemServices::MessageBox(\"OEM 2\",\"OEM 2\",4)",
                "CVySystemServices::FolderDialog(\"OEM 2\",\"OEM 2\",null,null)"}));

  // Texts leave as new strings the caller owns; null after a host error.
  auto del = b.fn<Deleter>("CSharp_QORT_DOT_NET_delete_CVyString");
  // Entry and expected text. All four entries take only the object, so one signature serves them.
  const std::pair<const char*, const char*> texts[] = {
      {"GetVersion__SWIG_1", "24.1"}, {"GetOEMVersion", "OEM 1"}, {"GetAppDataVersion", "R24"}, {"GetOpenDefaultExtension", "dwg"}};
  for (const auto& t : texts) {
    auto* s = static_cast<CVyString*>(fn<Accessor>(t.first)(self));
    ASSERT_NE(s, nullptr) << t.first;
    EXPECT_EQ(str(*s), t.second) << t.first;
    // Freed through the exported delete, so the same library that made the string also destroys
    // it.
    del(s);
    // After the error there is no string, so this second call leaves nothing to delete.
    hostctl::failNextCall([] { throw OdError(eInvalidInput); });
    EXPECT_EQ(fn<Accessor>(t.first)(self), nullptr) << t.first;
  }
}

// The font list shares the host's buffer and holds one reference of it; the
// host's own returned array gave its reference back.
TEST_F(CommandsTest, FontsShareTheHostsBuffer) {
  // A reference to the host's own list, not a copy, since a copy would share the buffer and raise
  // the count being measured.
  const OdArray<CVyString>& kept = hostctl::availableFonts();
  int before = kept.bufferHeader()->m_nRefCounter.load();
  auto* fonts = static_cast<OdArray<CVyString>*>(fn<void*(void*, int)>("GetAvailableFonts")(services(), 1));
  ASSERT_NE(fonts, nullptr);
  // Equal data pointers mean that the array was shared and its strings were not duplicated.
  EXPECT_EQ(fonts->getPtr(), kept.getPtr());
  // One more than before is the reference held by fonts. If the array the host returned by value
  // had kept its own, this would read before + 2.
  EXPECT_EQ(kept.bufferHeader()->m_nRefCounter.load(), before + 1);
  ASSERT_EQ(fonts->size(), 2u);
  EXPECT_EQ(str((*fonts)[1]), "qzplain.shx");
  // Destroying the returned array gives back its one reference; the host's list and its strings
  // stay.
  delete fonts;
  EXPECT_EQ(kept.bufferHeader()->m_nRefCounter.load(), before);
  EXPECT_EQ(hostctl::calls(), std::vector<std::string>{"CVySystemServices::GetAvailableFonts(1)"});
}

TEST_F(CommandsTest, PreviewIsBoxedWithOneReference) {
  OdGiDrawableArray drawables;
  // One null element gives the array a length of 1, which the host's record shows after the
  // array's address.
  drawables.append(nullptr);
  auto preview = fn<void*(void*, int, int, unsigned, void*, void*)>("CreateDrawablePreview");
  // The result is a smart pointer on the heap, so there are two levels: boxed must not be null,
  // and neither must the object it holds. The colour argument 0xFFFFFF is recorded in decimal as
  // 16777215.
  auto* boxed = static_cast<OdRxObjectPtr*>(preview(services(), 64, 48, 0xFFFFFFu, &drawables, &anchor[0]));
  ASSERT_NE(boxed, nullptr);
  ASSERT_FALSE(boxed->isNull());
  // The box holds the only reference; a temporary that had kept its own would make this 2.
  EXPECT_EQ((*boxed)->numRefs(), 1);
  EXPECT_EQ(hostctl::calls(), std::vector<std::string>{"CVySystemServices::CreateDrawablePreview(64,48,16777215," +
                                                       addr(&drawables) + ",1," + addr(&anchor[0]) + ")"});
  // Deleting the box also releases the preview it holds.
  delete boxed;
  hostctl::failNextCall([] { throw OdError(eInvalidInput); });
  EXPECT_EQ(preview(services(), 1, 1, 0, &drawables, nullptr), nullptr);
}

// delete_ runs the deleting destructor of a heap object; null does nothing.
TEST_F(CommandsTest, DeleteRunsTheVirtualDestructor) {
  // Deleted through the base class, its destructor counts only if the call is virtual. The counter
  // is a reference to a local that outlives the object.
  struct Counted : CVySystemServices {
    explicit Counted(int& n) : gone(n) {}
    ~Counted() override { ++gone; }
    int& gone;
  };
  int gone = 0;
  auto del = b.fn<Deleter>("CSharp_QORT_DOT_NET_delete_CVySystemServices");
  del(new Counted(gone));
  del(nullptr);
  // Exactly one: the object was destroyed once, and the null call destroyed nothing.
  EXPECT_EQ(gone, 1);
}

// The parser record: host constructor and destructor, 15 one-byte switches.
TEST_F(CommandsTest, ParserRecordSwitches) {
  typedef CVySystemServices::CVyExpressionParserData Record;
  // The test reads and writes the record as raw bytes, so any padding or added field would make
  // the offsets below wrong.
  static_assert(sizeof(Record) == 15, "15 one-byte switches");
  auto make = b.fn<void*()>("CSharp_QORT_DOT_NET_new_CVySystemServices_CVyExpressionParserData");
  auto del = b.fn<Deleter>("CSharp_QORT_DOT_NET_delete_CVySystemServices_CVyExpressionParserData");
  // The position in this list is the byte offset of the field: m_bUCS is at 9, for example, and
  // m_bUsePickFirst at 13. Reordering the names breaks the test.
  const char* const fields[15] = {
      "m_bSuppressSystemOutput", "m_bSuppressCommandOutput", "m_bSuppressCommandNames", "m_bIgnoreLISP",
      "m_bIgnoreMacroSymbols", "m_bDisableHistory", "m_bSelectionSetModificationsProhibited", "m_bIgnoreDoubleQuotes",
      "m_bHiddenCommandAllowed", "m_bUCS", "m_bLispResultWanted", "m_bIgnoreWhiteSpace", "m_bContinuousCommand",
      "m_bUsePickFirst", "m_bUseHoverSelection"};

  auto* record = static_cast<unsigned char*>(make());
  ASSERT_NE(record, nullptr);
  // Must be read before the loop clears the bytes. Byte 13 is m_bUsePickFirst, which the
  // constructor turns on.
  EXPECT_EQ(record[13], 1);  // the host's constructor ran
  for (int offset = 0; offset < 15; ++offset) {
    const std::string prefix = std::string("CSharp_QORT_DOT_NET_CVySystemServices_CVyExpressionParserData_") + fields[offset];
    auto set = b.fn<void(void*, unsigned)>((prefix + "_set").c_str());
    auto get = b.fn<unsigned(void*)>((prefix + "_get").c_str());
    // All bytes start at 0, so the one a setter changes stands alone.
    std::memset(record, 0, 15);
    set(record, 2);
    // The value 2 must be stored as 1, at this offset only; a setter that wrote a wider type would
    // spoil its neighbours.
    for (int k = 0; k < 15; ++k) EXPECT_EQ(record[k], k == offset ? 1 : 0) << fields[offset] << " byte " << k;
    EXPECT_EQ(get(record), 1u) << fields[offset];
    set(record, 0);
    EXPECT_EQ(get(record), 0u) << fields[offset];
    set(nullptr, 1);  // ignored
  }
  del(record);
  del(nullptr);
  // Only the constructor and one destructor are recorded: setters and getters do not call the
  // host, nor does deleting null. The address is used here as text only, since the record is
  // already gone.
  EXPECT_EQ(hostctl::calls(), (std::vector<std::string>{"CVyExpressionParserData::CVyExpressionParserData(" + addr(record) + ")",
                                                        "CVyExpressionParserData::~CVyExpressionParserData(" + addr(record) + ")"}));

  // If the constructor throws, no record is handed out, so there is nothing to delete.
  hostctl::failNextCall([] { throw OdError(eInvalidInput); });
  EXPECT_EQ(make(), nullptr);
  EXPECT_EQ(b.hostErrors.size(), 1u);
}

}  // namespace
