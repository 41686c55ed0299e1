// The stand-in iterator: walks over the documents it was given, forwards
// from the first or backwards from the last.
#include "qzkernel/CVyDocumentIterator.h"
#include <vector>
#include "hostctl/Record.h"

// The list holds bare pointers and no references, so the documents must outlive the iterator's use
// of them.
struct CVyDocumentIterator::State {
  std::vector<CVyDocument*> documents;
  int position = 0;
  int step = 1;
};

CVyDocumentIterator::CVyDocumentIterator() : m_pState(new State) {}
CVyDocumentIterator::~CVyDocumentIterator() { delete m_pState; }

ODRX_DEFINE_CLASS_INFO(CVyDocumentIterator, OdRxObject)
OdSmartPtr<CVyDocumentIterator> CVyDocumentIterator::cast(const OdRxObject* pObj) {
  hostctl::record("CVyDocumentIterator::cast", pObj);
  if (!pObj) return OdSmartPtr<CVyDocumentIterator>();
  // queryX returns an object with a reference already added; attaching takes that reference over
  // instead of adding a second.
  return OdSmartPtr<CVyDocumentIterator>(
      static_cast<CVyDocumentIterator*>(pObj->queryX(CVyDocumentIterator::desc())), kOdRxObjAttach);
}
OdSmartPtr<CVyDocumentIterator> CVyDocumentIterator::createObject() {
  hostctl::record("CVyDocumentIterator::createObject");
  return OdRxObjectImpl<CVyDocumentIterator>::createObject();
}

// Copies the pointers, so the caller's array may go afterwards. A count of 0 gives a walk that is
// done at once.
void CVyDocumentIterator::setDocuments(CVyDocument* const* documents, int count) {
  m_pState->documents.assign(documents, documents + count);
  m_pState->position = 0;
  m_pState->step = 1;
}

// Tests both ends, because a backward walk finishes at -1.
bool CVyDocumentIterator::Done() {
  hostctl::record("Done");
  return m_pState->position < 0 || m_pState->position >= int(m_pState->documents.size());
}
void CVyDocumentIterator::Step() {
  hostctl::record("Step");
  m_pState->position += m_pState->step;
}
CVyDocument* CVyDocumentIterator::Document() {
  hostctl::record("Document");
  const int p = m_pState->position;
  return p < 0 || p >= int(m_pState->documents.size()) ? nullptr : m_pState->documents[p];
}
// A document not in the list leaves the position at the list's size, so Done is true. The
// direction stays as it was.
void CVyDocumentIterator::Seek(CVyDocument* pDocument) {
  hostctl::record("Seek", pDocument);
  const auto& d = m_pState->documents;
  int p = 0;
  while (p < int(d.size()) && d[p] != pDocument) ++p;
  m_pState->position = p;
}
// With three documents, forward starts at 0 and backward at 2; backward over an empty list starts
// at -1, already done.
void CVyDocumentIterator::Start(bool bForward) {
  hostctl::record("Start", bForward);
  m_pState->step = bForward ? 1 : -1;
  m_pState->position = bForward ? 0 : int(m_pState->documents.size()) - 1;
}
