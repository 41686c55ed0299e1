// Test control for managed tests and the demo: the host's side of the
// counted directors, declared with DllImport("qort_standin_qzkernel").
// Each function plays the host calling an object that managed code
// implements.
#include <exception>
#include <string>
#include "qzkernel/CVyCommand.h"
#include "qzkernel/CVyDatabaseReactor.h"
#include "qzkernel/CVyDocumentManagerReactor.h"

namespace {
thread_local std::string g_lastException;
}

extern "C" {

// The host's command machinery running a command: the command's Execute
// with the given context. An exception the command raises (a director
// without its delegate raises one) cannot cross into managed code: it is
// caught, *raised is set and its text kept for QortStandIn_LastException.
int QortStandIn_CommandExecute(CVyCommand* command, CVyCommandContext* context, int* raised) {
  *raised = 0;
  try {
    return command->Execute(context);
  } catch (const std::exception& e) {
    *raised = 1;
    g_lastException = e.what();
    return 0;
  }
}

// The text of the last exception QortStandIn_CommandExecute caught.
const char* QortStandIn_LastException() { return g_lastException.c_str(); }

// The host registering a reactor (it keeps a reference) and dropping it.
void QortStandIn_AddRef(OdRxObject* object) { object->addRef(); }

// The document manager telling its reactors of a new document.
void QortStandIn_DocumentCreated(CVyDocumentManagerReactor* reactor, CVyDocument* document) {
  reactor->DocumentCreated(document);
}

// A drawing database telling its reactor that a header variable changed;
// the name is kept 8-bit, as the host keeps most names.
void QortStandIn_HeaderSysVarChanged(CVyDatabaseReactor* reactor, OdDbDatabase* database, const char* name) {
  reactor->headerSysVarChanged(database, OdString(name));
}

}  // extern "C"
