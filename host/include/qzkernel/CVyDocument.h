// One open drawing in the host: its database and the services that work on
// it. Documents belong to the host; every pointer to one is lent.
#pragma once
#include "oda/RxObject.h"
#include "qzkernel/CVyDatabase.h"
#include "qzkernel/CVyString.h"
#include "oda/VtableFillers.h"

class CVyDisplayDevice;
class CVyAPI;
class CVyUserIO;
class CVyView;
class CVySelectionSet;
class CVyInputPointManager;
class CVyDocumentHistory;
class CVyScriptEngine;
class CVyCommandContext;

class CVyDocument : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(CVyDocument);
  ~CVyDocument() override;

  virtual CVyDisplayDevice* GetVyDisplayDevice();
  // Twin declarations: see oda/VtableFillers.h.
#ifndef SWIG
  virtual const CVyDatabase* GetVyDatabase() const;
#endif
  virtual CVyDatabase* GetVyDatabase();
#ifdef SWIG
  virtual const CVyDatabase* GetVyDatabase() const;
#endif
  virtual CVyAPI* GetVyAPI();
  virtual CVyUserIO* GetVyUserIO();
  virtual CVyView* GetActiveVyView();
  virtual CVySelectionSet* GetVyMainSelectionSet();
  virtual CVySelectionSet* GetVyWorkingSelectionSet();
  virtual CVySelectionSet* CreateSelectionSet(bool bFirst, bool bSecond = false);
  virtual CVyInputPointManager* GetVyInputPointManager();
  virtual CVyDocumentHistory* GetHistory();
  virtual CVyString GetCommandWindowHistory();
  virtual void AttachDatabase(OdSmartPtr<CVyDatabase> pDatabase);
#ifndef SWIG
  QORT_FILL1(unreached24)
#endif
  virtual OdUInt64 GetOverallWindowHandle();
  virtual OdUInt64 GetDocumentWindowHandle();
  virtual CVyScriptEngine* GetVyScriptEngine();
  virtual CVyCommandContext* GetVyCommandContext();
  virtual OdInt16 GetVyNumber();
  virtual bool IsInsideSelect();
  virtual bool IsInsideEntsel();
  virtual bool IsInsideNEntsel();
  virtual bool IsInsideDragSelectSequence();
  virtual bool IsInsideDragDropSequence();
  virtual bool IsValid();
  virtual void Redraw();
  virtual void ShrinkMemory();
#ifndef SWIG
  QORT_FILL1(unreached38)
#endif
  virtual bool IsRefeditActive();
  virtual bool IsBEditActive();

#ifndef SWIG
 protected:
  CVyDocument();

 private:
  OdSmartPtr<CVyDatabase> m_pDatabase;
  OdSmartPtr<CVyView> m_pView;  // the document's one view
  OdSmartPtr<CVyInputPointManager> m_pInputPointManager;
#endif
};

typedef OdSmartPtr<CVyDocument> CVyDocumentPtr;

// The active document, lent; null when there is none.
CVyDocument* ACTIVE_DOCUMENT();
