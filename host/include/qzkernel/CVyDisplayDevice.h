// The on-screen device of a document: draw hooks, regeneration and redraw,
// the maximised view, the slide image, scene updating, display context.
#pragma once
#include "oda/OdGiRasterImage.h"
#include "qzkernel/CVyVectorizeDevice.h"
#include "oda/VtableFillers.h"

// Carries the screen side of a document's drawing: hooks are added and removed by pointer, and
// views, document and display context are passed as raw pointers. Only the slide image travels in
// a counted pointer.
class CVyDocument;
class CVyDrawHook;
class CVyDisplayContext;

class CVyDisplayDevice : public CVyVectorizeDevice {
 public:
  ~CVyDisplayDevice() override;

  virtual CVyDocument* GetVyDocument();
  virtual void AddDrawHook(CVyDrawHook* pHook);
  virtual void RemoveDrawHook(CVyDrawHook* pHook);
  virtual void Regen(OdInt32 nMode);
  virtual void Redraw(OdInt32 nMode);
#ifndef SWIG
  // Holds one table position; without it InvalidateAllViewports and the virtual functions after it
  // would move up a slot.
  QORT_FILL1(displayUnreached6)
#endif
  virtual void InvalidateAllViewports(OdInt32 nFlags);
  virtual CVyView* GetMaximizedView();
  virtual void SetMaximizedView(CVyView* pView);
  virtual OdGiRasterImagePtr GetSlideImage(const CVyView* pView);
  virtual void SetSlideImage(OdGiRasterImagePtr pImage, const CVyView* pView);
  virtual OdUInt32 GetEffectiveBackgroundColor();
  virtual bool IsSceneUpdatingActive();
  virtual void SetSceneUpdatingActive(bool bActive);
  virtual void ShrinkMemory(OdInt32 nLevel);
  virtual CVyDisplayContext* GetDisplayContext();

 protected:
  CVyDisplayDevice();

#ifndef SWIG
 private:
  // One counted image for the device; this class keeps no image per view.
  OdGiRasterImagePtr m_slideImage;
#endif
};
