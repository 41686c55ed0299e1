// The stand-in document manager: it owns the documents it creates or opens
// (one reference each), tells its reactors about new ones and keeps the
// resource-handle stack. Every operation records its call.
#include "qzkernel/CVyDocumentManager.h"
#include <algorithm>
#include <vector>
#include "hostctl/Record.h"
#include "qzkernel/CVyDocument.h"

// The manager's whole state, deleted with it. Only the document entries hold references; the
// active document and the reactors are bare pointers that must stay valid for as long as they are
// kept here.
struct CVyDocumentManager::State {
  struct Entry {
    OdSmartPtr<CVyDocument> document;
    // The name GetDocumentByFileName matches: the file name, title or template name the document
    // was added under.
    OdString fileName;
    CVyDocument* get() const { return document.get(); }
  };
  // Kept in creation order, because lookups by index and number go by position. Closing a document
  // moves the later ones down by one.
  std::vector<Entry> documents;
  CVyDocument* active = nullptr;
  std::vector<CVyDocumentManagerReactor*> reactors;
  std::vector<HINSTANCE> resources;

  // Made without recording, so that a test sees only the manager's call.
  CVyDocument* add(const OdString& fileName) {
    OdSmartPtr<CVyDocument> doc = OdRxObjectImpl<CVyDocument>::createObject();
    if (doc.isNull()) return nullptr;
    // The entry is stored and made active before the reactors are told, so a reactor that asks for
    // the active document or the count already sees the new one.
    documents.push_back(Entry{doc, fileName});
    active = doc.get();
    // A reactor must not add or remove reactors from inside DocumentCreated, since that would
    // change the vector under this loop.
    for (CVyDocumentManagerReactor* r : reactors) r->DocumentCreated(doc.get());
    return doc.get();
  }
};

CVyDocumentManager::CVyDocumentManager() : m_pState(new State) {}
CVyDocumentManager::~CVyDocumentManager() { delete m_pState; }

CVyDocument* CVyDocumentManager::NewDocument(const CVyString& templateName, uintptr_t parentWindow,
                                             const OdString& title, const CVyString& profileName) {
  hostctl::record("NewDocument", OdString(templateName), OdUInt64(parentWindow), title, OdString(profileName));
  // An untitled document goes under its template's name, so it can still be looked up. The parent
  // window and profile name are only recorded.
  return m_pState->add(title.isEmpty() ? OdString(templateName) : title);
}
// Reads no file. Each call adds a new document, even for a name that is already open.
CVyDocument* CVyDocumentManager::OpenDocument(const CVyString& fileName, OdInt32 openMode, uintptr_t parentWindow,
                                              const OdString& password) {
  hostctl::record("OpenDocument", OdString(fileName), openMode, OdUInt64(parentWindow), password);
  return m_pState->add(OdString(fileName));
}
void CVyDocumentManager::CloseDocument(CVyDocument* pDocument) {
  hostctl::record("CloseDocument", pDocument);
  auto& d = m_pState->documents;
  d.erase(std::remove_if(d.begin(), d.end(), [&](const State::Entry& e) { return e.get() == pDocument; }),
          d.end());
  // The active pointer holds no reference, so it must not go on naming a document just released.
  // No other document becomes active in its place.
  if (m_pState->active == pDocument) m_pState->active = nullptr;
}
CVyDocument* CVyDocumentManager::GetActiveDocument() {
  hostctl::record("GetActiveDocument");
  return m_pState->active;
}
void CVyDocumentManager::DeactivateActiveDocument() {
  hostctl::record("DeactivateActiveDocument");
  m_pState->active = nullptr;
}
// Takes the pointer as given, without looking it up in the list or adding a reference. Null leaves
// no document active.
void CVyDocumentManager::SetActiveDocument(CVyDocument* pDocument) {
  hostctl::record("SetActiveDocument", pDocument);
  m_pState->active = pDocument;
}
void CVyDocumentManager::SetActiveDocument(CVyDocument* pDocument, bool bFocus) {
  hostctl::record("SetActiveDocument", pDocument, bFocus);
  m_pState->active = pDocument;
}
// With two documents, 1 and 2 pick entries 0 and 1; any other number leaves the active document
// unchanged.
void CVyDocumentManager::SetActivateDocumentByNumber(OdInt16 number) {
  hostctl::record("SetActivateDocumentByNumber", number);
  const auto& d = m_pState->documents;
  if (number >= 1 && number <= OdInt16(d.size())) m_pState->active = d[number - 1].get();
}
OdInt16 CVyDocumentManager::GetDocumentCount() {
  hostctl::record("GetDocumentCount");
  return OdInt16(m_pState->documents.size());
}
// Counts from 0, unlike the lookup by number below: index 0 and number 1 are the same document.
CVyDocument* CVyDocumentManager::GetDocumentByIndex(OdInt16 index) {
  hostctl::record("GetDocumentByIndex", index);
  const auto& d = m_pState->documents;
  return index >= 0 && index < OdInt16(d.size()) ? d[index].get() : nullptr;
}
// Documents are numbered from 1 in the order they were made.
CVyDocument* CVyDocumentManager::GetDocumentByVyNumber(OdInt16 number) {
  hostctl::record("GetDocumentByVyNumber", number);
  const auto& d = m_pState->documents;
  return number >= 1 && number <= OdInt16(d.size()) ? d[number - 1].get() : nullptr;
}
// When several documents share a name, the earliest one still open is returned.
CVyDocument* CVyDocumentManager::GetDocumentByFileName(const CVyString& fileName) {
  hostctl::record("GetDocumentByFileName", OdString(fileName));
  for (const auto& e : m_pState->documents)
    if (e.fileName == OdString(fileName)) return e.get();
  return nullptr;
}
// The stand-in's documents carry no database of their own.
CVyDocument* CVyDocumentManager::GetVyDocument(const OdDbDatabase* pDatabase) {
  hostctl::record("GetVyDocument", pDatabase);
  return nullptr;
}
// Duplicates are not filtered: a reactor added twice is told twice about each new document.
void CVyDocumentManager::AddReactor(CVyDocumentManagerReactor* pReactor) {
  hostctl::record("AddReactor", pReactor);
  m_pState->reactors.push_back(pReactor);
}
// Drops every entry for the reactor, however often it was added. Call it before the reactor is
// destroyed, as the list does not keep it alive.
void CVyDocumentManager::RemoveReactor(CVyDocumentManagerReactor* pReactor) {
  hostctl::record("RemoveReactor", pReactor);
  auto& r = m_pState->reactors;
  r.erase(std::remove(r.begin(), r.end(), pReactor), r.end());
}
OdSmartPtr<CVyDocumentIterator> CVyDocumentManager::CreateDocumentIterator() {
  hostctl::record("CreateDocumentIterator");
  // Made through OdRxObjectImpl because the iterator's own createObject would add a record. The
  // iterator gets a snapshot: documents made later do not appear in it, and closing one does not
  // remove it.
  OdSmartPtr<CVyDocumentIterator> it = OdRxObjectImpl<CVyDocumentIterator>::createObject();
  if (!it.isNull()) {
    std::vector<CVyDocument*> docs;
    for (const auto& e : m_pState->documents) docs.push_back(e.get());
    it->setDocuments(docs.data(), int(docs.size()));
  }
  return it;
}
void CVyDocumentManager::PushResourceHandle(HINSTANCE hResource) {
  hostctl::record("PushResourceHandle", hResource);
  m_pState->resources.push_back(hResource);
}
void CVyDocumentManager::PushCadResourceHandle() {
  hostctl::record("PushCadResourceHandle");
  // The null entry makes this push need one PopResourceHandle, like any other.
  m_pState->resources.push_back(nullptr);
}
void CVyDocumentManager::PopResourceHandle() {
  hostctl::record("PopResourceHandle");
  // Calling pop_back on an empty vector is undefined, so a surplus pop is ignored.
  if (!m_pState->resources.empty()) m_pState->resources.pop_back();
}

void CVyDocumentManager::GetDwlFileData(const CVyString& fileName, CVyString& userName, CVyString& machineName) {
  hostctl::record("CVyDocumentManager::GetDwlFileData", OdString(fileName));
  userName = CVyString(OdString::fromUtf8("drafter"));
  machineName = CVyString(OdString::fromUtf8("workstation-7"));
}
