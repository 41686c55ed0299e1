// The command's two host operations that are not directed, without the
// namespace part in their names.
#include "frame/interop.h"
#include "qzkernel/CVyCommand.h"

QORT_EXPORT void QORT_STDCALL CSharp_CVyCommand_execute(void* self, void* context) {
  try {
    static_cast<CVyCommand*>(self)->execute(static_cast<OdEdCommandContext*>(context));
  } catch (OdError& e) {
    qortReportHostError(e);
  }
}

// Starts from an empty name, so a host error still gives a (empty) string.
QORT_EXPORT OdChar* QORT_STDCALL CSharp_CVyCommand_groupName(void* self) {
  OdString name;
  try {
    name = static_cast<CVyCommand*>(self)->groupName();
  } catch (OdError& e) {
    qortReportHostError(e);
  }
  return qortWideResult(name);
}
