// The three ClassPtrArray constructors: exported without the namespace
// part of the other entry points, so they are written here.
#include <new>
#include "frame/interop.h"
#include "oda/OdArray.h"
#include "oda/RxObject.h"

#define ARRAYTYPE OdArray<OdRxClass*, OdObjectsAllocator<OdRxClass*> >

QORT_EXPORT void* QORT_STDCALL CSharp_new_ClassPtrArray__SWIG_0() {
  try {
    return new ARRAYTYPE();
  } catch (OdError& e) {
    qortReportHostError(e);
    return nullptr;
  }
}

QORT_EXPORT void* QORT_STDCALL CSharp_new_ClassPtrArray__SWIG_1(void* other) {
  if (!other) {
    qortArgumentNull("ARRAYTYPE_const & type is null");
    return nullptr;
  }
  try {
    return new ARRAYTYPE(*static_cast<const ARRAYTYPE*>(other));
  } catch (OdError& e) {
    qortReportHostError(e);
    return nullptr;
  }
}

QORT_EXPORT void* QORT_STDCALL CSharp_new_ClassPtrArray__SWIG_2(unsigned int physicalLength) {
  void* storage = ::operator new(sizeof(ARRAYTYPE));
  try {
    return ::new (storage) ARRAYTYPE(physicalLength, 8);
  } catch (OdError& e) {
    ::operator delete(storage);  // the array object must not outlive its failed buffer
    qortReportHostError(e);
    return nullptr;
  }
}
