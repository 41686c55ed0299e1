// Walks over the documents of the document manager. Reference counted.
#pragma once
#include "oda/RxObject.h"

class CVyDocument;

class CVyDocumentIterator : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(CVyDocumentIterator);

  virtual bool Done();
  virtual void Step();
  virtual CVyDocument* Document();
  virtual void Seek(CVyDocument* pDocument);
  virtual void Start(bool bForward);

#ifndef SWIG
  // The documents to walk over, lent; the stand-in manager fills them in.
  void setDocuments(CVyDocument* const* documents, int count);

 protected:
  CVyDocumentIterator();
  ~CVyDocumentIterator() override;

 private:
  struct State;
  State* m_pState;
#endif
};

typedef OdSmartPtr<CVyDocumentIterator> CVyDocumentIteratorPtr;
