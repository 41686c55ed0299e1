// The host's registry of open documents: counts and finds them, changes the
// active one, creates, opens and closes them, notifies reactors and hands
// out iterators. Not reference counted.
#pragma once
#include <cstdint>
#include "oda/OdString.h"
#include "qzkernel/CVyDocumentIterator.h"
#include "qzkernel/CVyDocumentManagerReactor.h"
#include "qzkernel/CVyString.h"
#include "win/Win.h"

class CVyDocument;
class OdDbDatabase;

class CVyDocumentManager {
 public:
  virtual ~CVyDocumentManager();

  virtual CVyDocument* NewDocument(const CVyString& templateName, uintptr_t parentWindow = 0,
                                   const OdString& title = OdString::kEmpty,
                                   const CVyString& profileName = CVyString());
  virtual CVyDocument* OpenDocument(const CVyString& fileName, OdInt32 openMode, uintptr_t parentWindow = 0,
                                    const OdString& password = OdString::kEmpty);
  virtual void CloseDocument(CVyDocument* pDocument);
  virtual CVyDocument* GetActiveDocument();
  virtual void DeactivateActiveDocument();
  // Twin declarations: see oda/VtableFillers.h.
#ifndef SWIG
  virtual void SetActiveDocument(CVyDocument* pDocument, bool bFocus);
#endif
  virtual void SetActiveDocument(CVyDocument* pDocument);
#ifdef SWIG
  virtual void SetActiveDocument(CVyDocument* pDocument, bool bFocus);
#endif
  virtual void SetActivateDocumentByNumber(OdInt16 number);
  virtual OdInt16 GetDocumentCount();
  virtual CVyDocument* GetDocumentByIndex(OdInt16 index);
  virtual CVyDocument* GetDocumentByVyNumber(OdInt16 number);
  virtual CVyDocument* GetDocumentByFileName(const CVyString& fileName);
  virtual CVyDocument* GetVyDocument(const OdDbDatabase* pDatabase);
  virtual void AddReactor(CVyDocumentManagerReactor* pReactor);
  virtual void RemoveReactor(CVyDocumentManagerReactor* pReactor);
  virtual OdSmartPtr<CVyDocumentIterator> CreateDocumentIterator();
  virtual void PushResourceHandle(HINSTANCE hResource);
  virtual void PushCadResourceHandle();
  virtual void PopResourceHandle();

  // Reads the lock file of a drawing: who holds it and on which machine.
  static void GetDwlFileData(const CVyString& fileName, CVyString& userName, CVyString& machineName);

#ifndef SWIG
  CVyDocumentManager();

 private:
  CVyDocumentManager(const CVyDocumentManager&) = delete;
  CVyDocumentManager& operator=(const CVyDocumentManager&) = delete;
  struct State;
  State* m_pState;
#endif
};
