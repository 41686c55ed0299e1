// Callback slots, their hand-written registration exports, the DLL entry
// function and the shared text conversions.
#include "frame/interop.h"
#include <cstring>
#include "win/Win.h"

CustomExceptionCallback_t customExceptionCallback = nullptr;
SWIG_CSharpWStringHelperCallback SWIG_csharp_wstring_callback = nullptr;

QORT_EXPORT void QORT_STDCALL CustomExceptionRegisterCallback(CustomExceptionCallback_t callback) {
  customExceptionCallback = callback;
}

// One wide callback, registered by one export (not SWIG's two-argument form).
QORT_EXPORT void QORT_STDCALL SWIGRegisterWStringCallback_QORTGlobals(SWIG_CSharpWStringHelperCallback callback) {
  SWIG_csharp_wstring_callback = callback;
}

// Load-time work is static initialisation; the entry function does nothing.
QORT_EXPORT BOOL QORT_STDCALL DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }

void qortReportHostError(const OdError& error) {
  OdErrorContext* context = error.context();
  if (context) context->addRef();  // the managed side owns this reference
  customExceptionCallback(context);
}

OdString OdStringFromWide(const OdChar* text) { return text ? OdString(text) : OdString(OdString::kEmpty); }

OdChar* qortWideResult(const OdString& text) {
  if (text.isUnicodeNotInSync()) text.syncUnicode();
  const int32_t length = text.getLength();
  OdChar* buffer = static_cast<OdChar*>(CoTaskMemAlloc((size_t(length) + 1) * sizeof(OdChar)));
  // The managed side takes null as "no string"; never copy into a failed allocation.
  if (!buffer) return nullptr;
  std::memcpy(buffer, text.c_str(), (size_t(length) + 1) * sizeof(OdChar));
  return buffer;
}
