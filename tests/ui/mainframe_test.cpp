// The main frame, its tool bars, the command-window record and the status
// bar, seen from the managed side.
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include "harness/ProfilesFixture.h"
#include "harness/VirtualPosition.h"
#include "qzkernel/CVyMainFrame.h"
#include "qzkernel/CVyRibbonContextualState.h"
#include "qzkernel/CVyStatusBar.h"

namespace {

using harness::addr;
using harness::Destructor;
using harness::virtualPosition;
typedef CVyMainFrame::CVyToolBars ToolBars;
typedef CVyMainFrame::CVyCommandWindowInfo WindowInfo;

// These four are function types, not pointers, as fn expects for its template argument. The first
// parameter is the object; flags travel as unsigned, and the export turns them into bool.
typedef void* Getter(void*);
typedef void SetText(void*, void*);
typedef void SetFlag(void*, unsigned);
typedef void Call(void*);

class MainFrameTest : public harness::ProfilesFixture {
 protected:
  void* frame = hostctl::standInMainFrame();
  void* bar = hostctl::standInStatusBar();
  void* toolBars = hostctl::standInToolBars();
};

// Guards the order of virtual functions in the headers. Adding, removing or moving one shifts all
// those after it, and calls would then reach the wrong host function without any compile error.
TEST_F(MainFrameTest, OperationsStandWhereTheHostHasThem) {
  struct Case {
    const char* name;
    int position;
    int expected;
  };
  // Says whether the class has a virtual destructor, which takes the place before the operations.
  // The frame's and status bar's first operations are therefore counted from 1, the tool bars'
  // from 0.
  const Destructor V = Destructor::Virtual, N = Destructor::None;
  // Numbers missing from the list, such as 2, 5 and 19 to 22 for the frame, are still occupied
  // places and have to stay so. The two SetVisible overloads need a cast to pick one, because the
  // bare name is ambiguous.
  const Case cases[] = {
      {"GetStatusBar", virtualPosition(&CVyMainFrame::GetStatusBar, V), 1},
      {"GetWindowHandle", virtualPosition(&CVyMainFrame::GetWindowHandle, V), 3},
      {"GetVyWidget", virtualPosition(&CVyMainFrame::GetVyWidget, V), 4},
      {"GetCommandLineWindowHandle", virtualPosition(&CVyMainFrame::GetCommandLineWindowHandle, V), 7},
      {"GetCommandHistoryWindowHandle", virtualPosition(&CVyMainFrame::GetCommandHistoryWindowHandle, V), 8},
      {"GetInput", virtualPosition(&CVyMainFrame::GetInput, V), 11},
      {"SetInput", virtualPosition(&CVyMainFrame::SetInput, V), 12},
      {"ShowPropertiesWindow", virtualPosition(&CVyMainFrame::ShowPropertiesWindow, V), 13},
      {"ShowCommandWindow", virtualPosition(&CVyMainFrame::ShowCommandWindow, V), 14},
      {"ShowMatrixToolbarWindow", virtualPosition(&CVyMainFrame::ShowMatrixToolbarWindow, V), 15},
      {"IsTextWindowVisible", virtualPosition(&CVyMainFrame::IsTextWindowVisible, V), 16},
      {"ClearCommandWindow", virtualPosition(&CVyMainFrame::ClearCommandWindow, V), 17},
      {"ShowTextWindow", virtualPosition(&CVyMainFrame::ShowTextWindow, V), 18},
      {"GetCommandWindowInfo", virtualPosition(&CVyMainFrame::GetCommandWindowInfo, V), 23},
      {"hideApplicationWindows", virtualPosition(&CVyMainFrame::hideApplicationWindows, V), 24},
      {"SetTitleSuffix", virtualPosition(&CVyMainFrame::SetTitleSuffix, V), 25},
      {"GetToolBars", virtualPosition(&CVyMainFrame::GetToolBars, V), 26},
      {"CVyToolBars::IsVisible", virtualPosition(&ToolBars::IsVisible, N), 0},
      {"CVyToolBars::SetVisible(index)",
       virtualPosition(static_cast<void (ToolBars::*)(int32_t, bool)>(&ToolBars::SetVisible), N), 1},
      {"CVyToolBars::SetVisible(name)",
       virtualPosition(static_cast<void (ToolBars::*)(const char*, bool)>(&ToolBars::SetVisible), N), 2},
      {"CVyToolBars::SaveState", virtualPosition(&ToolBars::SaveState, N), 3},
      {"CVyStatusBar::StartProgressor", virtualPosition(&CVyStatusBar::StartProgressor, V), 1},
      {"CVyStatusBar::StopProgressor", virtualPosition(&CVyStatusBar::StopProgressor, V), 2},
      {"CVyStatusBar::MeterProgress", virtualPosition(&CVyStatusBar::MeterProgress, V), 3},
      {"CVyStatusBar::GetText", virtualPosition(&CVyStatusBar::GetText, V), 4},
      {"CVyStatusBar::SetText", virtualPosition(&CVyStatusBar::SetText, V), 5},
      {"CVyStatusBar::RefreshCoords", virtualPosition(&CVyStatusBar::RefreshCoords, V), 6},
      {"CVyStatusBar::GetVyWidget", virtualPosition(&CVyStatusBar::GetVyWidget, V), 7},
      {"CVyStatusBar::GetWindowHandle", virtualPosition(&CVyStatusBar::GetWindowHandle, V), 8},
      {"CVyStatusBar::GetSubControl", virtualPosition(&CVyStatusBar::GetSubControl, V), 9},
      {"CVyRibbonContextualState::GetType", virtualPosition(&CVyRibbonContextualState::GetType, V), 1},
      {"CVyRibbonContextualState::GetData", virtualPosition(&CVyRibbonContextualState::GetData, V), 2},
  };
  for (const Case& c : cases) EXPECT_EQ(c.position, c.expected) << c.name;
}

// Lent pointers and window handles come back as the host gave them, 64 bits
// wide; after a host error, null.
TEST_F(MainFrameTest, LentPointersAndHandlesAreTheHosts) {
  auto* host = hostctl::standInMainFrame();
  auto* hostBar = hostctl::standInStatusBar();
  struct Case {
    const char* entry;
    void* self;
    // A function and not a value, so the host is asked inside the loop, right before the export is
    // tested. The lambdas capture the two local pointers by reference and so must not outlive this
    // test.
    std::function<void*()> hostAnswer;
    const char* record;
  };
  const Case cases[] = {
      {"CVyMainFrame_GetStatusBar", frame, [&] { return hostctl::standInStatusBar(); }, "CVyMainFrame::GetStatusBar()"},
      {"CVyMainFrame_GetWindowHandle", frame, [&] { return hostctl::mainFrameWindowHandle(); },
       "CVyMainFrame::GetWindowHandle()"},
      {"CVyMainFrame_GetVyWidget", frame, [&] { return host->GetVyWidget(); }, "CVyMainFrame::GetVyWidget()"},
      {"CVyMainFrame_GetCommandLineWindowHandle", frame, [&] { return hostctl::commandLineWindowHandle(); },
       "CVyMainFrame::GetCommandLineWindowHandle()"},
      {"CVyMainFrame_GetCommandHistoryWindowHandle", frame, [&] { return hostctl::commandHistoryWindowHandle(); },
       "CVyMainFrame::GetCommandHistoryWindowHandle()"},
      {"CVyMainFrame_GetToolBars", frame, [&] { return hostctl::standInToolBars(); }, "CVyMainFrame::GetToolBars()"},
      {"CVyStatusBar_GetVyWidget", bar, [&] { return hostBar->GetVyWidget(); }, "CVyStatusBar::GetVyWidget()"},
      {"CVyStatusBar_GetWindowHandle", bar, [&] { return hostctl::statusBarWindowHandle(); },
       "CVyStatusBar::GetWindowHandle()"},
      {"CVyStatusBar_GetSubControl", bar, [&] { return hostBar->GetSubControl(); }, "CVyStatusBar::GetSubControl()"},
  };
  for (const Case& c : cases) {
    // Asking the host directly may itself leave a record, which is why the calls are cleared after
    // it and before the export runs. A null answer ends the test, since it could not be told from
    // the result of a failure.
    void* expected = c.hostAnswer();
    ASSERT_NE(expected, nullptr) << c.entry;
    hostctl::clearCalls();
    // Drops the error left by the previous row, so that each row can expect exactly one.
    b.reset();
    EXPECT_EQ(fn<Getter>(c.entry)(c.self), expected) << c.entry;
    EXPECT_EQ(hostctl::calls(), std::vector<std::string>{c.record}) << c.entry;
    // Throws OdError here, while other tests throw OdEdCancel: both kinds have to be caught and
    // turned into the null result.
    hostctl::failNextCall([] { throw OdError(eNotApplicable); });
    EXPECT_EQ(fn<Getter>(c.entry)(c.self), nullptr) << c.entry;
    EXPECT_EQ(b.hostErrors.size(), 1u) << c.entry;
  }
  // The handles keep their high bits.
  EXPECT_GT(reinterpret_cast<uintptr_t>(hostctl::mainFrameWindowHandle()), uintptr_t(0xffffffffu));
}

// These two exports take no object. The widget is asked for directly first and the calls are
// cleared, so the record holds just the two exported calls in their order.
TEST_F(MainFrameTest, ModuleFunctionsLendTheHostsObjects) {
  auto widget = b.fn<void*()>("CSharp_QORT_DOT_NET_CVyMainFrame_GetMainFrameWidget");
  auto bars = b.fn<void*()>("CSharp_QORT_DOT_NET_vyToolBars");
  void* hostWidget = CVyMainFrame::GetMainFrameWidget();
  hostctl::clearCalls();
  EXPECT_EQ(widget(), hostWidget);
  EXPECT_EQ(bars(), toolBars);
  EXPECT_EQ(hostctl::calls(), (std::vector<std::string>{"CVyMainFrame::GetMainFrameWidget()", "vyToolBars()"}));
  hostctl::failNextCall([] { throw OdEdCancel(); });
  // Each failure has to be armed separately, as one arming serves one host call. Two null results
  // therefore leave two errors.
  EXPECT_EQ(widget(), nullptr);
  hostctl::failNextCall([] { throw OdEdCancel(); });
  EXPECT_EQ(bars(), nullptr);
  EXPECT_EQ(b.hostErrors.size(), 2u);
}

// The command line: the host receives the caller's own string; what it
// holds comes back as a new string per call.
TEST_F(MainFrameTest, CommandLineInputAndTitle) {
  auto setInput = fn<SetText>("CVyMainFrame_SetInput");
  auto getInput = fn<Getter>("CVyMainFrame_GetInput");
  auto suffix = fn<SetText>("CVyMainFrame_SetTitleSuffix");
  CVyString line = CVyString::from_utf8_str("LINE 0,0 10,10");
  setInput(frame, &line);
  // The address in the record shows that the host saw this very string, not a converted copy.
  EXPECT_EQ(hostctl::lastCall(), "CVyMainFrame::SetInput(" + addr(&line) + ",\"LINE 0,0 10,10\")");
  void* first = getInput(frame);
  void* second = getInput(frame);
  ASSERT_NE(first, nullptr);
  // Compared while both strings are still held, before take is called on either, so different
  // addresses really mean two separate objects.
  EXPECT_NE(first, second);
  EXPECT_EQ(take(first), "LINE 0,0 10,10");
  EXPECT_EQ(take(second), "LINE 0,0 10,10");
  CVyString title = CVyString::from_utf8_str(" - draft");
  suffix(frame, &title);
  EXPECT_EQ(hostctl::lastCall(), "CVyMainFrame::SetTitleSuffix(" + addr(&title) + ",\" - draft\")");

  // Both setters take a const reference, so null must be reported and the call stopped before the
  // host sees it.
  harness::expectNullReport([&] { setInput(frame, nullptr); }, "CVyString const & type is null", "SetInput");
  harness::expectNullReport([&] { suffix(frame, nullptr); }, "CVyString const & type is null", "SetTitleSuffix");
  hostctl::failNextCall([] { throw OdError(eNotApplicable); });
  EXPECT_EQ(getInput(frame), nullptr);
  EXPECT_EQ(b.hostErrors.size(), 1u);
}

// The switches receive an unsigned number, and any non-zero value has to reach the host as true.
TEST_F(MainFrameTest, WindowSwitchesHandTheHostABoolean) {
  struct Case {
    const char* entry;
    unsigned value;
    const char* record;
  };
  // In 0x80000000 the top bit alone is set: cutting the value to a byte, or testing its lowest
  // bit, would turn it into false. The values 2 and 7 cover other numbers that are not exactly 1.
  const Case cases[] = {
      {"CVyMainFrame_ShowPropertiesWindow", 2, "CVyMainFrame::ShowPropertiesWindow(true)"},
      {"CVyMainFrame_ShowCommandWindow", 0, "CVyMainFrame::ShowCommandWindow(false)"},
      {"CVyMainFrame_ShowMatrixToolbarWindow", 0x80000000u, "CVyMainFrame::ShowMatrixToolbarWindow(true)"},
      {"CVyMainFrame_hideApplicationWindows", 1, "CVyMainFrame::hideApplicationWindows(true)"},
      {"CVyMainFrame_ShowTextWindow", 7, "CVyMainFrame::ShowTextWindow(true)"},
  };
  for (const Case& c : cases) {
    fn<SetFlag>(c.entry)(frame, c.value);
    EXPECT_EQ(hostctl::lastCall(), c.record);
  }
  auto visible = fn<unsigned(void*)>("CVyMainFrame_IsTextWindowVisible");
  EXPECT_EQ(visible(frame), 1u);
  fn<Call>("CVyMainFrame_ClearCommandWindow")(frame);
  EXPECT_EQ(hostctl::lastCall(), "CVyMainFrame::ClearCommandWindow()");
  hostctl::failNextCall([] { throw OdEdCancel(); });
  // The same query answered 1 a moment ago, so this 0 is the result after an error, and a caller
  // needs the recorded error to tell it from a real no.
  EXPECT_EQ(visible(frame), 0u);
  EXPECT_EQ(b.hostErrors.size(), 1u);
}

// Treats the record as 12 raw bytes, because its layout is shared with the host. The checks place
// visibleSecond at byte 1 and linesCountMain at bytes 4 to 7, with unused bytes between the flags
// and the numbers.
TEST_F(MainFrameTest, CommandWindowRecordIsZeroedAndSetByteForByte) {
  auto make = fn<void*()>("new_CVyMainFrame_CVyCommandWindowInfo");
  auto free = fn<Call>("delete_CVyMainFrame_CVyCommandWindowInfo");
  auto getMain = fn<unsigned(void*)>("CVyMainFrame_CVyCommandWindowInfo_visibleMain_get");
  auto getSecond = fn<unsigned(void*)>("CVyMainFrame_CVyCommandWindowInfo_visibleSecond_get");
  auto setSecond = fn<void(void*, unsigned)>("CVyMainFrame_CVyCommandWindowInfo_visibleSecond_set");
  auto setMain = fn<void(void*, unsigned)>("CVyMainFrame_CVyCommandWindowInfo_visibleMain_set");
  auto getLines = fn<int(void*)>("CVyMainFrame_CVyCommandWindowInfo_linesCountMain_get");
  auto setLines = fn<void(void*, int)>("CVyMainFrame_CVyCommandWindowInfo_linesCountMain_set");
  auto getLines2 = fn<int(void*)>("CVyMainFrame_CVyCommandWindowInfo_linesCountSecond_get");
  auto setLines2 = fn<void(void*, int)>("CVyMainFrame_CVyCommandWindowInfo_linesCountSecond_set");

  void* record = make();
  ASSERT_NE(record, nullptr);
  unsigned char bytes[12];
  std::memcpy(bytes, record, 12);
  for (unsigned char c : bytes) EXPECT_EQ(c, 0);  // padding too
  EXPECT_EQ(getMain(record), 0u);
  EXPECT_EQ(getSecond(record), 0u);
  EXPECT_EQ(getLines(record), 0);
  EXPECT_EQ(getLines2(record), 0);

  // Fills every byte with a pattern, so that a write wider than one byte shows. After setting 7,
  // byte 1 must be exactly 1 and the other eleven must still be 0xAB.
  std::memset(record, 0xAB, 12);
  setSecond(record, 7);
  std::memcpy(bytes, record, 12);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(bytes[i], i == 1 ? 1 : 0xAB) << "byte " << i;
  setSecond(record, 0);
  EXPECT_EQ(getSecond(record), 0u);
  // The low byte of 0x100 is zero, so storing the number in a byte before testing it would give
  // false.
  setMain(record, 0x100);  // any non-zero value is true
  EXPECT_EQ(getMain(record), 1u);
  // As a 32-bit integer, -1 is four bytes of 0xFF in either byte order, which lets the next check
  // locate the field without depending on the machine.
  setLines(record, -1);
  EXPECT_EQ(getLines(record), -1);
  std::memcpy(bytes, record, 12);
  EXPECT_EQ(std::vector<unsigned char>(bytes + 4, bytes + 8), std::vector<unsigned char>(4, 0xFF));
  setLines2(record, 2147483647);
  EXPECT_EQ(getLines2(record), 2147483647);

  // Setters on a null record do nothing.
  setSecond(nullptr, 1);
  setLines(nullptr, 5);
  // The record's exports work on memory alone, so creating, reading and setting it must leave no
  // host call behind.
  EXPECT_TRUE(hostctl::calls().empty());
  free(record);
  free(nullptr);
}

// The export returns the record's size, 12, on success and 0 on failure; the data itself goes into
// the caller's record. The host's four values are all different, so swapped fields would show.
TEST_F(MainFrameTest, CommandWindowInfoFillsTheCallersRecord) {
  auto info = fn<int(void*, void*)>("CVyMainFrame_GetCommandWindowInfo");
  WindowInfo record{};
  EXPECT_EQ(info(frame, &record), 12);
  EXPECT_EQ(hostctl::lastCall(), "CVyMainFrame::GetCommandWindowInfo(" + addr(&record) + ")");
  EXPECT_TRUE(record.visibleMain);
  EXPECT_FALSE(record.visibleSecond);
  EXPECT_EQ(record.linesCountMain, 3);
  EXPECT_EQ(record.linesCountSecond, -2);

  // Starts at a value the export does not return in this test, so the 0 checked below must have
  // come from the stopped call.
  int result = -1;
  harness::expectNullReport([&] { result = info(frame, nullptr); }, "CVyMainFrame::CVyCommandWindowInfo & type is null");
  EXPECT_EQ(result, 0);
  hostctl::failNextCall([] { throw OdEdCancel(); });
  EXPECT_EQ(info(frame, &record), 0);
  EXPECT_EQ(b.hostErrors.size(), 1u);
}

// Each numbered SetVisible reaches its own overload.
TEST_F(MainFrameTest, ToolBarsReachEachOverload) {
  // The export numbers run opposite to the order of the virtual functions: suffix 0 is the
  // overload by name, which stands at position 2, and suffix 1 is the one by index, at position 1.
  auto byName = fn<void(void*, const char*, unsigned)>("CVyMainFrame_CVyToolBars_SetVisible__SWIG_0");
  auto byIndex = fn<void(void*, int, unsigned)>("CVyMainFrame_CVyToolBars_SetVisible__SWIG_1");
  auto visible = fn<unsigned(void*)>("CVyMainFrame_CVyToolBars_IsVisible");
  byName(toolBars, "Draw", 0);
  EXPECT_EQ(hostctl::lastCall(), "CVyToolBars::SetVisible(\"Draw\",false)");
  EXPECT_EQ(visible(toolBars), 0u);
  // The negative index is passed on as given, and 2 arrives as true. The visibility read next
  // changes from 0 to 1, so it follows the last switch.
  byIndex(toolBars, -3, 2);
  EXPECT_EQ(hostctl::lastCall(), "CVyToolBars::SetVisible(-3,true)");
  EXPECT_EQ(visible(toolBars), 1u);
  fn<Call>("CVyMainFrame_CVyToolBars_SaveState")(toolBars);
  EXPECT_EQ(hostctl::lastCall(), "CVyToolBars::SaveState()");
  hostctl::failNextCall([] { throw OdEdCancel(); });
  EXPECT_EQ(visible(toolBars), 0u);
  EXPECT_EQ(b.hostErrors.size(), 1u);
}

// The tool bars are lent: deleting the proxy's pointer frees nothing and
// the host's object goes on working (AddressSanitizer would see a free).
TEST_F(MainFrameTest, DeletingLentToolBarsLeavesThemAlone) {
  fn<Call>("delete_CVyMainFrame_CVyToolBars")(toolBars);
  fn<Call>("delete_CVyMainFrame_CVyToolBars")(nullptr);
  EXPECT_TRUE(hostctl::calls().empty());
  // The object still answers after the delete call, and with 1, which an export that had failed
  // would not return.
  EXPECT_EQ(fn<unsigned(void*)>("CVyMainFrame_CVyToolBars_IsVisible")(toolBars), 1u);
}

// Unlike the tool bars, these two are really destroyed by their exports, so each row makes a new
// object and leaves the fixture's shared ones alone.
TEST_F(MainFrameTest, FrameAndStatusBarDeletionRunsTheVirtualDestructor) {
  struct Case {
    const char* entry;
    std::function<void*()> make;
  };
  const Case cases[] = {
      {"delete_CVyMainFrame", [] { return static_cast<void*>(hostctl::newMainFrame()); }},
      {"delete_CVyStatusBar", [] { return static_cast<void*>(hostctl::newStatusBar()); }},
  };
  for (const Case& c : cases) {
    int before = hostctl::destroyedStandIns();
    fn<Call>(c.entry)(c.make());
    EXPECT_EQ(hostctl::destroyedStandIns(), before + 1) << c.entry;
    fn<Call>(c.entry)(nullptr);
    // The total stays where the first delete left it, so null destroys nothing.
    EXPECT_EQ(hostctl::destroyedStandIns(), before + 1) << c.entry;
  }
  EXPECT_TRUE(b.hostErrors.empty());
}

TEST_F(MainFrameTest, StatusBarTextAndProgress) {
  auto start = fn<SetText>("CVyStatusBar_StartProgressor");
  // Has its own signature, because this export takes a flag after the string and the two-argument
  // SetText type would not pass it.
  auto setText = fn<void(void*, void*, unsigned)>("CVyStatusBar_SetText");
  auto getText = fn<void*(void*, unsigned)>("CVyStatusBar_GetText");
  CVyString caption = CVyString::from_utf8_str("Regenerating");
  start(bar, &caption);
  EXPECT_EQ(hostctl::lastCall(), "CVyStatusBar::StartProgressor(" + addr(&caption) + ",\"Regenerating\")");
  fn<Call>("CVyStatusBar_MeterProgress")(bar);
  fn<Call>("CVyStatusBar_StopProgressor")(bar);
  setText(bar, &caption, 0);
  // Compares the whole list and not just the last entry, so a missing, extra or reordered call
  // between start and text shows. The same caption address appears in both records that carry a
  // string.
  EXPECT_EQ(hostctl::calls(), (std::vector<std::string>{
                                  "CVyStatusBar::StartProgressor(" + addr(&caption) + ",\"Regenerating\")",
                                  "CVyStatusBar::MeterProgress()", "CVyStatusBar::StopProgressor()",
                                  "CVyStatusBar::SetText(" + addr(&caption) + ",\"Regenerating\",false)"}));
  // The flag 2 must be recorded as true and 0 as false. The text is the one set above in both
  // cases, and each call returns a string of its own.
  void* first = getText(bar, 2);
  EXPECT_EQ(hostctl::lastCall(), "CVyStatusBar::GetText(true)");
  void* second = getText(bar, 0);
  EXPECT_EQ(hostctl::lastCall(), "CVyStatusBar::GetText(false)");
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(take(first), "Regenerating");
  EXPECT_EQ(take(second), "Regenerating");

  harness::expectNullReport([&] { setText(bar, nullptr, 1); }, "CVyString const & type is null", "SetText");
  harness::expectNullReport([&] { start(bar, nullptr); }, "CVyString const & type is null", "StartProgressor");
  // An error gives a null string, so nothing has to be released after this call.
  hostctl::failNextCall([] { throw OdError(eNotApplicable); });
  EXPECT_EQ(getText(bar, 1), nullptr);
  EXPECT_EQ(b.hostErrors.size(), 1u);
}

// The full form passes a flag and an integer after the point; the short form leaves out the
// integer, and the host then records 0 for it.
TEST_F(MainFrameTest, RefreshCoordsPassesTheCallersPoint) {
  auto full = fn<void(void*, void*, unsigned, int)>("CVyStatusBar_RefreshCoords__SWIG_0");
  auto shortForm = fn<void(void*, void*, unsigned)>("CVyStatusBar_RefreshCoords__SWIG_1");
  OdGePoint3d point(1.5, -2, 3);
  full(bar, &point, 1, -9);
  // The address shows that the point is passed by reference, and three different coordinates, one
  // of them negative and one fractional, show that none is swapped or rounded.
  EXPECT_EQ(hostctl::lastCall(), "CVyStatusBar::RefreshCoords(" + addr(&point) + ",(1.5,-2,3),true,-9)");
  shortForm(bar, &point, 0);
  EXPECT_EQ(hostctl::lastCall(), "CVyStatusBar::RefreshCoords(" + addr(&point) + ",(1.5,-2,3),false,0)");
  harness::expectNullReport([&] { full(bar, nullptr, 1, 1); }, "OdGePoint3d const & type is null", "__SWIG_0");
  harness::expectNullReport([&] { shortForm(bar, nullptr, 1); }, "OdGePoint3d const & type is null", "__SWIG_1");
}

}  // namespace
