// Notifications of a graphics device: views, redraws, regenerations,
// updates, size and background. Plain interface, not reference counted.
#pragma once

class OdGsView;

class CVyDeviceReactor {
 public:
  CVyDeviceReactor();
  virtual ~CVyDeviceReactor();

  virtual void ViewCreated(OdGsView* pView) {}
  virtual void ViewAdded(OdGsView* pView) {}
  virtual void ViewRemoved(OdGsView* pView) {}
  virtual void ViewDestroyed(OdGsView* pView) {}
  virtual void RedrawStarted() {}
  virtual void RedrawFinished() {}
  virtual void RegenStarted() {}
  virtual void RegenFinished() {}
  virtual void UpdateStarted() {}
  virtual void UpdateFinished() {}
  virtual void ViewModified(OdGsView* pView) {}
  virtual void SizeChanged(int width, int height) {}
  virtual void BackgroundChanged() {}
};
