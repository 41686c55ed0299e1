/*
 * Records the calls made on a status bar without drawing anything. One shared bar, made on first
 * use, stands behind standInStatusBar and resetStatusBar, while newStatusBar gives its caller a
 * separate one. The text is the only state; the widget, window and sub-control are fixed pointer
 * values, fit for comparing but not for use as objects.
 */
#include "qzkernel/CVyStatusBar.h"
#include <cstdint>
#include "hostctl/Profiles.h"
#include "hostctl/Record.h"
#include "hostctl/Show.h"

CVyStatusBar::CVyStatusBar() {}
CVyStatusBar::~CVyStatusBar() {}

namespace {

using hostctl::detail::fakePointer;

// Keeps its text, so GetText shows what SetText did.
class StandInStatusBar : public CVyStatusBar {
 public:
  ~StandInStatusBar() override { hostctl::detail::noteDestroyed(); }
  void StartProgressor(const CVyString& text) override {
    hostctl::record("CVyStatusBar::StartProgressor", &text, text.utf8_str());
  }
  void StopProgressor() override { hostctl::record("CVyStatusBar::StopProgressor"); }
  void MeterProgress() override { hostctl::record("CVyStatusBar::MeterProgress"); }
  CVyString GetText(bool bFlag) override {
    hostctl::record("CVyStatusBar::GetText", bFlag);
    return m_text;
  }
  void SetText(const CVyString& text, bool bFlag) override {
    hostctl::record("CVyStatusBar::SetText", &text, text.utf8_str(), bFlag);
    // Stored for either value of bFlag, which is recorded and otherwise ignored.
    m_text = text;
  }
  void RefreshCoords(const OdGePoint3d& point, bool bFlag, int32_t nMode) override {
    hostctl::record("CVyStatusBar::RefreshCoords", &point, hostctl::show(point), bFlag, nMode);
  }
  CVyWidget* GetVyWidget() override {
    hostctl::record("CVyStatusBar::GetVyWidget");
    return fakePointer<CVyWidget>(0x110);
  }
  HWND GetWindowHandle() override {
    hostctl::record("CVyStatusBar::GetWindowHandle");
    return hostctl::statusBarWindowHandle();
  }
  void* GetSubControl() override {
    hostctl::record("CVyStatusBar::GetSubControl");
    return fakePointer<void>(0x300);
  }
  CVyString m_text;
};

StandInStatusBar& statusBar() {
  // Made with new and not deleted, so the shared bar outlives static objects that may still use it
  // at exit, and its destructor never reports.
  static StandInStatusBar* s = new StandInStatusBar();
  return *s;
}

}  // namespace

namespace hostctl {
CVyStatusBar* standInStatusBar() { return &statusBar(); }
HWND statusBarWindowHandle() { return fakePointer<HWND__>(0x40); }
CVyStatusBar* newStatusBar() { return new StandInStatusBar(); }
namespace detail {
// Clears the shared bar alone; bars from newStatusBar keep their text.
void resetStatusBar() { statusBar().m_text = CVyString(); }
}  // namespace detail
}  // namespace hostctl
