// The status bar of the host's main window: a progress indicator, the status
// text, the coordinate display and its controls. The host owns it.
#pragma once
#include <cstdint>
#include "oda/OdGe.h"
#include "qzkernel/CVyString.h"
#include "win/Win.h"

class CVyWidget;

class CVyStatusBar {
 public:
  virtual ~CVyStatusBar();
  virtual void StartProgressor(const CVyString& text) = 0;
  virtual void StopProgressor() = 0;
  virtual void MeterProgress() = 0;
  virtual CVyString GetText(bool bFlag) = 0;
  virtual void SetText(const CVyString& text, bool bFlag) = 0;
  // Shows the point in the coordinate display.
  virtual void RefreshCoords(const OdGePoint3d& point, bool bFlag, int32_t nMode = 0) = 0;
  // Lent: the bar's widget.
  virtual CVyWidget* GetVyWidget() = 0;
  virtual HWND GetWindowHandle() = 0;
  // Lent: the bar's sub-control.
  virtual void* GetSubControl() = 0;

 protected:
  CVyStatusBar();

 private:
  CVyStatusBar(const CVyStatusBar&) = delete;
  CVyStatusBar& operator=(const CVyStatusBar&) = delete;
};
