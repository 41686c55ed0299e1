// The item entry points SWIG cannot express. Key sequences cross as the
// host's string, without the namespace part in their names: Qt's portable
// text out, its native text in. The style is one byte with no constructor
// or destructor to run.
#include <QKeySequence>
#include "frame/interop.h"
#include "qzkernel/CVyUIItems.h"

namespace {

// A new string the caller owns; after a host error null, nothing allocated.
template <class Item>
CVyString* keySequenceText(void* self) {
  try {
    const QKeySequence keys = static_cast<Item*>(self)->GetKeySequence();
    return new CVyString(keys.toString(QKeySequence::PortableText));
  } catch (OdError& e) {
    qortReportHostError(e);
    return nullptr;
  }
}

// Qt fills its table of modifier names, without a lock, the first time a
// process reads native key text: threads reading their first sequences at
// once race on it. One sequence read under the guard of a local static
// fills it before any caller's; later calls only test the guard.
void fillQtModifierNames() {
  static const bool filled = !QKeySequence(QStringLiteral("Ctrl+A"), QKeySequence::NativeText).isEmpty();
  (void)filled;
}

// An empty text gives the empty sequence; what Qt cannot read reaches the
// host as Qt's unknown key, for the host to judge.
template <class Item>
void setKeySequenceText(void* self, void* text) {
  if (!text) {
    qortArgumentNull("CVyString const & type is null");
    return;
  }
  fillQtModifierNames();
  try {
    const QKeySequence keys(static_cast<const CVyString*>(text)->toQString(), QKeySequence::NativeText);
    static_cast<Item*>(self)->SetKeySequence(keys);
  } catch (OdError& e) {
    qortReportHostError(e);
  }
}

}  // namespace

QORT_EXPORT void* QORT_STDCALL CSharp_CVyUIAccelerator_GetKeySequence(void* self) {
  return keySequenceText<CVyUIAccelerator>(self);
}
QORT_EXPORT void QORT_STDCALL CSharp_CVyUIAccelerator_SetKeySequence(void* self, void* text) {
  setKeySequenceText<CVyUIAccelerator>(self, text);
}
QORT_EXPORT void* QORT_STDCALL CSharp_CVyUITempOverrideKey_GetKeySequence(void* self) {
  return keySequenceText<CVyUITempOverrideKey>(self);
}
QORT_EXPORT void QORT_STDCALL CSharp_CVyUITempOverrideKey_SetKeySequence(void* self, void* text) {
  setKeySequenceText<CVyUITempOverrideKey>(self, text);
}

// The byte is left as the allocator gives it: the class has no state.
QORT_EXPORT void* QORT_STDCALL CSharp_QORT_DOT_NET_new_CVyUIStyle() {
  try {
    return new CVyUIStyle;
  } catch (OdError& e) {
    qortReportHostError(e);
    return nullptr;
  }
}
QORT_EXPORT void QORT_STDCALL CSharp_QORT_DOT_NET_delete_CVyUIStyle(void* self) {
  if (self) ::operator delete(self, sizeof(CVyUIStyle));
}
