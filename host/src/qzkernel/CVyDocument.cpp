// The stand-in document: it keeps the database attached to it and lends its
// own view and the stand-in user input; its other services are the host's
// and absent here (null). Every operation records its call.
#include "qzkernel/CVyDocument.h"
#include "hostctl/Record.h"
#include "hostctl/UserIO.h"
#include "qzkernel/CVyView.h"
#include "qzkernel/CVyInputPointManager.h"

CVyDocument::CVyDocument() : m_pView(CVyView::createObject()) {}
CVyDocument::~CVyDocument() {}

ODRX_DEFINE_CLASS_INFO(CVyDocument, OdRxObject)
OdSmartPtr<CVyDocument> CVyDocument::cast(const OdRxObject* pObj) {
  hostctl::record("CVyDocument::cast", pObj);
  if (!pObj) return OdSmartPtr<CVyDocument>();
  return OdSmartPtr<CVyDocument>(static_cast<CVyDocument*>(pObj->queryX(CVyDocument::desc())), kOdRxObjAttach);
}
OdSmartPtr<CVyDocument> CVyDocument::createObject() {
  hostctl::record("CVyDocument::createObject");
  return OdRxObjectImpl<CVyDocument>::createObject();
}

#define SERVICE(Type, Name)           \
  Type* CVyDocument::Name() {         \
    hostctl::record(#Name);           \
    return nullptr;                   \
  }
SERVICE(CVyDisplayDevice, GetVyDisplayDevice)
SERVICE(CVyAPI, GetVyAPI)
SERVICE(CVySelectionSet, GetVyMainSelectionSet)
SERVICE(CVySelectionSet, GetVyWorkingSelectionSet)
SERVICE(CVyDocumentHistory, GetHistory)
SERVICE(CVyScriptEngine, GetVyScriptEngine)
SERVICE(CVyCommandContext, GetVyCommandContext)

// Each document has its own input-point manager, made on first use.
CVyInputPointManager* CVyDocument::GetVyInputPointManager() {
  hostctl::record("GetVyInputPointManager");
  if (!m_pInputPointManager) m_pInputPointManager = CVyInputPointManager::createFor(this);
  return m_pInputPointManager.get();
}

// Every stand-in document lends the stand-in's one user input.
CVyUserIO* CVyDocument::GetVyUserIO() {
  hostctl::record("GetVyUserIO");
  return hostctl::standInUserIO();
}

CVyDatabase* CVyDocument::GetVyDatabase() {
  hostctl::record("GetVyDatabase");
  return m_pDatabase.get();
}
const CVyDatabase* CVyDocument::GetVyDatabase() const {
  hostctl::record("GetVyDatabase const");
  return m_pDatabase.get();
}
// The document lends its one view.
CVyView* CVyDocument::GetActiveVyView() {
  hostctl::record("GetActiveVyView");
  return m_pView.get();
}
CVySelectionSet* CVyDocument::CreateSelectionSet(bool bFirst, bool bSecond) {
  hostctl::record("CreateSelectionSet", bFirst, bSecond);
  return nullptr;
}
CVyString CVyDocument::GetCommandWindowHistory() {
  hostctl::record("GetCommandWindowHistory");
  return CVyString(OdString::fromUtf8("Command: LINE"));
}
// The document keeps the smart pointer it was given.
void CVyDocument::AttachDatabase(OdSmartPtr<CVyDatabase> pDatabase) {
  hostctl::record("AttachDatabase", pDatabase.get());
  m_pDatabase = pDatabase;
}
OdUInt64 CVyDocument::GetOverallWindowHandle() {
  hostctl::record("GetOverallWindowHandle");
  return 0;
}
OdUInt64 CVyDocument::GetDocumentWindowHandle() {
  hostctl::record("GetDocumentWindowHandle");
  return 0;
}
OdInt16 CVyDocument::GetVyNumber() {
  hostctl::record("GetVyNumber");
  return 1;
}

#define QUERY(Name, Value)      \
  bool CVyDocument::Name() {    \
    hostctl::record(#Name);     \
    return Value;               \
  }
QUERY(IsInsideSelect, false)
QUERY(IsInsideEntsel, false)
QUERY(IsInsideNEntsel, false)
QUERY(IsInsideDragSelectSequence, false)
QUERY(IsInsideDragDropSequence, false)
QUERY(IsValid, true)
QUERY(IsRefeditActive, false)
QUERY(IsBEditActive, false)

void CVyDocument::Redraw() { hostctl::record("Redraw"); }
void CVyDocument::ShrinkMemory() { hostctl::record("ShrinkMemory"); }

namespace {
CVyDocument* g_activeDocument = nullptr;
}

CVyDocument* ACTIVE_DOCUMENT() {
  hostctl::record("ACTIVE_DOCUMENT");
  return g_activeDocument;
}

// Test control, for C++ and managed tests alike.
extern "C" {
// The document ACTIVE_DOCUMENT returns (lent; the caller keeps it alive).
void QortStandIn_SetActiveDocument(CVyDocument* document) { g_activeDocument = document; }
}
