// The host's document manager reactor: document and database life events,
// all with empty bodies. Reference counted (an OdRxObject).
#pragma once
#include "oda/RxObject.h"

// Lets a listener follow documents and databases by overriding just the events it needs, since the
// rest do nothing. It is registered through CVyDocumentManager::AddReactor and taken off with
// RemoveReactor; both take raw pointers, so hold a CVyDocumentManagerReactorPtr in between.
class CVyDocument;
class CVyDatabase;
class CVyString;

class CVyDocumentManagerReactor : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(CVyDocumentManagerReactor);
#ifndef SWIG
  CVyDocumentManagerReactor();
#endif
  ~CVyDocumentManagerReactor() override;

  // Mark overrides with override: a mismatched signature would otherwise compile and leave this
  // empty body running.
  virtual void DocumentCreateStarted(CVyDocument* pDoc) {}
  virtual void DocumentCreated(CVyDocument* pDoc) {}
  virtual void DocumentToBeDestroyed(CVyDocument* pDoc) {}
  // The file name arrives as an argument, so an override need not read it from pDoc.
  virtual void DocumentDestroyed(CVyDocument* pDoc, const CVyString& fileName) {}
  virtual void DatabaseAttached(CVyDatabase* pDb) {}
  virtual void DatabaseDetached(CVyDatabase* pDb) {}
  virtual void DocumentToBeActivated(CVyDocument* pDoc) {}
  virtual void DocumentToBeDeactivated(CVyDocument* pDoc) {}
  virtual void DocumentActivated(CVyDocument* pDoc) {}
  virtual void DocumentCreateCanceled(CVyDocument* pDoc) {}
  virtual void DocumentBecameCurrent(CVyDocument* pDoc) {}
  virtual void DocumentActivationModified(bool bActivation) {}
  virtual void DocumentPreOpen(CVyDocument* pDoc, const CVyString& fileName, int openMode, int flags) {}
};

typedef OdSmartPtr<CVyDocumentManagerReactor> CVyDocumentManagerReactorPtr;
