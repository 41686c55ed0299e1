#include "qzkernel/CVyMainFrame.h"
#include <cstdint>
#include "hostctl/Profiles.h"
#include "hostctl/Record.h"
#include "qzkernel/CVyStatusBar.h"

CVyMainFrame::CVyMainFrame() {}
CVyMainFrame::~CVyMainFrame() {}
CVyMainFrame::CVyToolBars::CVyToolBars() {}
CVyMainFrame::CVyToolBars::~CVyToolBars() {}

namespace {

using hostctl::detail::fakePointer;

class StandInToolBars : public CVyMainFrame::CVyToolBars {
 public:
  bool IsVisible() override {
    hostctl::record("CVyToolBars::IsVisible");
    return m_visible;
  }
  void SetVisible(int32_t index, bool bVisible) override {
    hostctl::record("CVyToolBars::SetVisible", index, bVisible);
    // One flag stands for all toolbars: the index, or the name in the other overload, is only
    // recorded. Hiding any one toolbar makes IsVisible give false.
    m_visible = bVisible;
  }
  void SetVisible(const char* name, bool bVisible) override {
    hostctl::record("CVyToolBars::SetVisible", name, bVisible);
    m_visible = bVisible;
  }
  void SaveState() override { hostctl::record("CVyToolBars::SaveState"); }
  bool m_visible = true;
};

// Keeps what it is told (command line, text window), so a getter shows what
// a setter did.
class StandInMainFrame : public CVyMainFrame {
 public:
  ~StandInMainFrame() override { hostctl::detail::noteDestroyed(); }
  CVyStatusBar* GetStatusBar() override {
    hostctl::record("CVyMainFrame::GetStatusBar");
    return hostctl::standInStatusBar();
  }
  HWND GetWindowHandle() override {
    hostctl::record("CVyMainFrame::GetWindowHandle");
    return hostctl::mainFrameWindowHandle();
  }
  CVyWidget* GetVyWidget() override {
    hostctl::record("CVyMainFrame::GetVyWidget");
    return fakePointer<CVyWidget>(0x100);
  }
  HWND GetCommandLineWindowHandle() override {
    hostctl::record("CVyMainFrame::GetCommandLineWindowHandle");
    return hostctl::commandLineWindowHandle();
  }
  HWND GetCommandHistoryWindowHandle() override {
    hostctl::record("CVyMainFrame::GetCommandHistoryWindowHandle");
    return hostctl::commandHistoryWindowHandle();
  }
  CVyString GetInput() override {
    hostctl::record("CVyMainFrame::GetInput");
    return m_input;
  }
  void SetInput(const CVyString& input) override {
    hostctl::record("CVyMainFrame::SetInput", &input, input.utf8_str());
    m_input = input;
  }
  void ShowPropertiesWindow(bool bShow) override { hostctl::record("CVyMainFrame::ShowPropertiesWindow", bShow); }
  void ShowCommandWindow(bool bShow) override { hostctl::record("CVyMainFrame::ShowCommandWindow", bShow); }
  void ShowMatrixToolbarWindow(bool bShow) override { hostctl::record("CVyMainFrame::ShowMatrixToolbarWindow", bShow); }
  bool IsTextWindowVisible() override {
    hostctl::record("CVyMainFrame::IsTextWindowVisible");
    return m_textWindow;
  }
  void ClearCommandWindow() override { hostctl::record("CVyMainFrame::ClearCommandWindow"); }
  void ShowTextWindow(bool bShow) override {
    hostctl::record("CVyMainFrame::ShowTextWindow", bShow);
    m_textWindow = bShow;
  }
  int32_t GetCommandWindowInfo(CVyCommandWindowInfo& info) override {
    hostctl::record("CVyMainFrame::GetCommandWindowInfo", &info);
    info.visibleMain = true;
    info.visibleSecond = m_textWindow;
    info.linesCountMain = 3;
    info.linesCountSecond = -2;
    return 12;
  }
  void hideApplicationWindows(bool bHide) override { hostctl::record("CVyMainFrame::hideApplicationWindows", bHide); }
  void SetTitleSuffix(const CVyString& suffix) override {
    hostctl::record("CVyMainFrame::SetTitleSuffix", &suffix, suffix.utf8_str());
  }
  CVyToolBars* GetToolBars() override {
    hostctl::record("CVyMainFrame::GetToolBars");
    return hostctl::standInToolBars();
  }

  // Restores the values a new frame starts with while the object stays the same, so pointers
  // already handed out remain valid.
  void reset() {
    m_input = CVyString();
    m_textWindow = false;
  }

 private:
  CVyString m_input;
  bool m_textWindow = false;
};

// Made on first use and kept for the process: no destructor order to mind.
StandInMainFrame& mainFrame() {
  static StandInMainFrame* s = new StandInMainFrame();
  return *s;
}
StandInToolBars& toolBars() {
  static StandInToolBars* s = new StandInToolBars();
  return *s;
}

}  // namespace

QWidget* CVyMainFrame::GetMainFrameWidget() {
  hostctl::record("CVyMainFrame::GetMainFrameWidget");
  return fakePointer<QWidget>(0x200);
}

CVyMainFrame::CVyToolBars* vyToolBars() {
  hostctl::record("vyToolBars");
  // The object is taken directly, so the call leaves the single record "vyToolBars"; GetToolBars
  // likewise leaves only its own.
  return &toolBars();
}

namespace hostctl {
CVyMainFrame* standInMainFrame() { return &mainFrame(); }
CVyMainFrame::CVyToolBars* standInToolBars() { return &toolBars(); }
HWND mainFrameWindowHandle() { return fakePointer<HWND__>(0x10); }
HWND commandLineWindowHandle() { return fakePointer<HWND__>(0x20); }
HWND commandHistoryWindowHandle() { return fakePointer<HWND__>(0x30); }
// Makes a frame apart from the shared one, with its own input and text window state, which
// resetMainFrame does not touch. The caller owns it.
CVyMainFrame* newMainFrame() { return new StandInMainFrame(); }
namespace detail {
void resetMainFrame() {
  mainFrame().reset();
  // The toolbars are a separate object that the frame's reset does not reach, so their flag is
  // restored here.
  toolBars().m_visible = true;
}
}  // namespace detail
}  // namespace hostctl
