/*
 * Implements the SDK's errors as handles to a reference-counted context that holds the code and
 * description. Copies of an error share one context, and the last release lets it go. The derived
 * exceptions mostly just choose a code, and a live-context counter lets tests detect leaked
 * references.
 */
#include "oda/OdError.h"
#include <atomic>
#include "hostctl/Live.h"

ODRX_DEFINE_MEMBERS_IMPL(OdErrorContext, OdRxObject, OdErrorContext)

namespace {
std::atomic<int> g_liveContexts{0};
}
int hostctl::liveErrorContexts() { return g_liveContexts.load(); }

OdErrorContext::OdErrorContext() { ++g_liveContexts; }
OdErrorContext::~OdErrorContext() { --g_liveContexts; }
OdString OdErrorContext::description() const { return m_description; }
OdResult OdErrorContext::code() const { return m_code; }
OdErrorContext* OdErrorContext::previousError() const { return nullptr; }

OdError::OdError(OdResult code) : m_pContext(nullptr) {
  // detach hands the new context's reference to this error, so no addRef is needed; the destructor
  // releases it.
  m_pContext = OdErrorContext::createObject().detach();
  if (!m_pContext) throw std::bad_alloc();
  m_pContext->m_code = code;
}
OdError::OdError(const OdString& description) : OdError(eInvalidInput, description) {}
OdError::OdError(OdResult code, const OdString& description) : OdError(code) {
  m_pContext->m_description = description;
}
// Takes a reference of its own; the caller keeps the one it had.
OdError::OdError(OdErrorContext* pContext) : m_pContext(pContext) {
  if (m_pContext) m_pContext->addRef();
}
OdError::OdError(const OdError& o) : m_pContext(o.m_pContext) {
  if (m_pContext) m_pContext->addRef();
}
OdError& OdError::operator=(const OdError& o) {
  // Adding the new reference before releasing the old one keeps self-assignment from destroying
  // the context.
  if (o.m_pContext) o.m_pContext->addRef();
  if (m_pContext) m_pContext->release();
  m_pContext = o.m_pContext;
  return *this;
}
OdError::~OdError() {
  if (m_pContext) m_pContext->release();
}
// An error without a context reads as eOk with an empty description.
OdResult OdError::code() const { return m_pContext ? m_pContext->code() : eOk; }
OdString OdError::description() const { return m_pContext ? m_pContext->description() : OdString(); }
OdErrorContext* OdError::context() const { return m_pContext; }

OdError_InvalidIndex::OdError_InvalidIndex() : OdError(eInvalidIndex) {}
OdEdException::OdEdException(OdResult code) : OdError(code) {}
OdEdCancel::OdEdCancel() : OdEdException(eUserBreak) {}
OdEdEmptyInput::OdEdEmptyInput() {}
OdEdOtherInput::OdEdOtherInput(const OdString& input) : m_input(input) {}
// A keyword is input rather than a failure, hence eOk; handlers read the index and text.
OdEdKeyword::OdEdKeyword(int keywordIndex, const OdString& keyword)
    : OdEdException(eOk), m_index(keywordIndex), m_keyword(keyword) {}
