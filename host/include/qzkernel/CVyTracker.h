// A tracker held and called by the input-point manager.
#pragma once
#include "qzkernel/CVyString.h"

class CVyView;
class CVyHitTestInfo;
class CVyViewDrawContext;

class CVyTracker {
 public:
  CVyTracker();
  virtual ~CVyTracker();

  virtual void Update(CVyView* pView, CVyHitTestInfo* pHitTestInfo) = 0;
  virtual void DrawTracker(CVyView* pView, CVyViewDrawContext* pDrawContext) = 0;
  virtual void DrawQZTracker(CVyView* pView, CVyViewDrawContext* pDrawContext) {}
  virtual const CVyString& GetName() const;
  virtual bool IsEager(const CVyHitTestInfo* pHitTestInfo) const;
  virtual bool DoAction(const CVyHitTestInfo* pHitTestInfo);
  virtual void OnMainSelectionSetChanged(const CVyHitTestInfo* pHitTestInfo);

  // Whether the input-point manager holds this tracker; kept by the host.
  bool m_bAdded;

#ifndef SWIG
 private:
  CVyString m_name;
#endif
};
