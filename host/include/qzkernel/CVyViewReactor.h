// Notification of a view: its world-to-eye transformation changed.
#pragma once

class CVyView;

class CVyViewReactor {
 public:
  CVyViewReactor();
  virtual ~CVyViewReactor();

  virtual void OnWorldToEyeChanged(const CVyView* pView);
};
