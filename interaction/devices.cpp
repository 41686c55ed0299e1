// The vectorize device's draw-context factory, without the namespace part
// in its name: the managed caller gives the first argument and the mode;
// the other two are always null.
#include "frame/interop.h"
#include "qzkernel/CVyVectorizeDevice.h"

QORT_EXPORT void* QORT_STDCALL CSharp_CVyVectorizeDevice_CreateDrawContext(void* self, void* view, int mode) {
  try {
    return static_cast<CVyVectorizeDevice*>(self)->CreateDrawContext(static_cast<OdGsView*>(view), nullptr, mode, nullptr);
  } catch (OdError& e) {
    qortReportHostError(e);
    return nullptr;
  }
}
