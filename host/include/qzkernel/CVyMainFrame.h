// The host's main application window: its status bar, widgets and window
// handles, the command line and command window, the side windows and the
// tool bars. The host owns it and lends it out.
#pragma once
#include <cstddef>
#include <cstdint>
#include "oda/VtableFillers.h"
#include "qzkernel/CVyString.h"
#include "win/Win.h"

class CVyStatusBar;
class CVyWidget;
class QWidget;

class CVyMainFrame {
 public:
  // The visibility and line counts of the command window's two panes, as
  // GetCommandWindowInfo fills them. Laid out as the host's record.
  struct CVyCommandWindowInfo {
    bool visibleMain;
    bool visibleSecond;
    int32_t linesCountMain;
    int32_t linesCountSecond;
  };

  // The main window's tool bars. The host owns the object; the interface has
  // no virtual destructor.
  class CVyToolBars {
   public:
    virtual bool IsVisible() = 0;
    // One tool bar by its index, or by its name.
    virtual void SetVisible(int32_t index, bool bVisible) = 0;
    virtual void SetVisible(const char* name, bool bVisible) = 0;
    virtual void SaveState() = 0;

   protected:
    CVyToolBars();
    ~CVyToolBars();

   private:
    CVyToolBars(const CVyToolBars&) = delete;
    CVyToolBars& operator=(const CVyToolBars&) = delete;
  };

  virtual ~CVyMainFrame();
  // Lent: the window's status bar.
  virtual CVyStatusBar* GetStatusBar() = 0;
#ifndef SWIG
  QORT_FILL1(unreached2)
#endif
  virtual HWND GetWindowHandle() = 0;
  // Lent: the window's own widget.
  virtual CVyWidget* GetVyWidget() = 0;
#ifndef SWIG
  QORT_FILL2(unreached5)
#endif
  virtual HWND GetCommandLineWindowHandle() = 0;
  virtual HWND GetCommandHistoryWindowHandle() = 0;
#ifndef SWIG
  QORT_FILL2(unreached9)
#endif
  // What the command line holds, and filling it.
  virtual CVyString GetInput() = 0;
  virtual void SetInput(const CVyString& input) = 0;
  virtual void ShowPropertiesWindow(bool bShow) = 0;
  virtual void ShowCommandWindow(bool bShow) = 0;
  virtual void ShowMatrixToolbarWindow(bool bShow) = 0;
  virtual bool IsTextWindowVisible() = 0;
  virtual void ClearCommandWindow() = 0;
  virtual void ShowTextWindow(bool bShow) = 0;
#ifndef SWIG
  QORT_FILL4(unreached19)
#endif
  // Fills the caller's record; the result is the host's.
  virtual int32_t GetCommandWindowInfo(CVyCommandWindowInfo& info) = 0;
  virtual void hideApplicationWindows(bool bHide) = 0;
  virtual void SetTitleSuffix(const CVyString& suffix) = 0;
  // Lent: the window's tool bars.
  virtual CVyToolBars* GetToolBars() = 0;

  // Lent: the application's main widget.
  static QWidget* GetMainFrameWidget();

 protected:
  CVyMainFrame();

 private:
  CVyMainFrame(const CVyMainFrame&) = delete;
  CVyMainFrame& operator=(const CVyMainFrame&) = delete;
};

#ifndef SWIG
static_assert(sizeof(CVyMainFrame::CVyCommandWindowInfo) == 12, "command-window record size");
static_assert(alignof(CVyMainFrame::CVyCommandWindowInfo) == 4, "command-window record alignment");
static_assert(offsetof(CVyMainFrame::CVyCommandWindowInfo, visibleMain) == 0, "visibleMain offset");
static_assert(offsetof(CVyMainFrame::CVyCommandWindowInfo, visibleSecond) == 1, "visibleSecond offset");
static_assert(offsetof(CVyMainFrame::CVyCommandWindowInfo, linesCountMain) == 4, "linesCountMain offset");
static_assert(offsetof(CVyMainFrame::CVyCommandWindowInfo, linesCountSecond) == 8, "linesCountSecond offset");
#endif

// Lent: the main window's tool bars.
CVyMainFrame::CVyToolBars* vyToolBars();
