// The conversion from the ODA snap mode to the host's, without the
// namespace part in its name.
#include "frame/interop.h"
#include "qzkernel/CVyOsnapPoint.h"

QORT_EXPORT int QORT_STDCALL CSharp_CVyOsnapPoint_ConvertOsnapMode__SWIG_1(int mode) {
  const OdDb::OsnapMode odaMode = static_cast<OdDb::OsnapMode>(mode);
  try {
    return static_cast<int>(CVyOsnapPoint::ConvertOsnapMode(odaMode));
  } catch (OdError& e) {
    qortReportHostError(e);
    return 0;
  }
}
