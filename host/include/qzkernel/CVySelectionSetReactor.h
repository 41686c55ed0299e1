// Notifications of a selection set. Empty default handlers.
#pragma once
#include "oda/RxObject.h"
#include "oda/OdDb.h"

class CVySelectionSet;

class CVySelectionSetReactor : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(CVySelectionSetReactor);
  CVySelectionSetReactor();
  ~CVySelectionSetReactor() override;

  // Twin declarations: see oda/VtableFillers.h.
#ifndef SWIG
  virtual void OnSelectionStarted(CVySelectionSet* pSelectionSet) {}
#endif
  virtual void OnSelectionStarted(int selectionMode, CVySelectionSet* pSelectionSet, const void* pFilter) {}
#ifdef SWIG
  virtual void OnSelectionStarted(CVySelectionSet* pSelectionSet) {}
#endif
  virtual void OnSelectionEnded() {}
  virtual void OnObjectAppended(const OdDbObjectId& id) {}
  virtual void OnObjectRemoved(const OdDbObjectId& id) {}
  virtual void OnObjectModified(const OdDbObjectId& id) {}
  virtual void OnClearStarted() {}
  virtual void OnClearEnded() {}
};

typedef OdSmartPtr<CVySelectionSetReactor> CVySelectionSetReactorPtr;
