// Test control for managed tests and the demo: plain C entry points of the
// stand-in, declared by the managed code with DllImport("qort_standin_oda").
#include <cstdlib>
#include <cstring>
#include "hostctl/Record.h"
#include "oda/OdError.h"

extern "C" {

// The next recorded host call throws OdError(code, description).
void QortStandIn_FailNextCall(int code, const char16_t* description) {
  OdString d = description ? OdString(reinterpret_cast<const OdChar*>(description)) : OdString();
  OdResult r = static_cast<OdResult>(code);
  hostctl::failNextCall([r, d] { throw OdError(r, d); });
}

int QortStandIn_ErrorCode(OdErrorContext* context) { return context ? context->code() : -1; }

// A malloc'd UTF-16 copy of the context's description (the managed
// marshaller frees it).
char16_t* QortStandIn_ErrorDescription(OdErrorContext* context) {
  OdString d = context ? context->description() : OdString();
  d.syncUnicode();
  size_t n = size_t(d.getLength()) + 1;
  char16_t* out = static_cast<char16_t*>(std::malloc(n * sizeof(char16_t)));
  if (out) std::memcpy(out, d.c_str(), n * sizeof(char16_t));
  return out;
}

void QortStandIn_Release(OdRxObject* object) {
  if (object) object->release();
}

int QortStandIn_NumRefs(OdRxObject* object) { return object ? object->numRefs() : 0; }

void QortStandIn_ClearCalls() { hostctl::clearCalls(); }

// Whether host calls are recorded (measurements switch it off).
void QortStandIn_SetRecording(int on) { hostctl::setRecording(on != 0); }

// The last recorded host call, "name(args)", valid until the next call here.
const char* QortStandIn_LastCall() {
  static thread_local std::string last;
  last = hostctl::lastCall();
  return last.c_str();
}

}  // extern "C"
