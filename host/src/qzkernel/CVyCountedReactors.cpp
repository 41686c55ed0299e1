// The input-context and selection-set reactors: ODA objects with class
// information; their notifications are empty in the host.
#include "hostctl/Record.h"
#include "qzkernel/CVyInputContextReactor.h"
#include "qzkernel/CVySelectionSetReactor.h"

// Registers the two reactor classes with the ODA runtime as children of OdRxObject and records
// when their objects are created and destroyed, which makes lifetimes visible in the call log.
// Each class is named as its own implementation, so the runtime creates the class itself and not a
// hidden subclass.
ODRX_DEFINE_MEMBERS_IMPL(CVyInputContextReactor, OdRxObject, CVyInputContextReactor)

CVyInputContextReactor::CVyInputContextReactor() : m_pInputContextManager(nullptr) {
  hostctl::record("CVyInputContextReactor::CVyInputContextReactor");
}
CVyInputContextReactor::~CVyInputContextReactor() {
  hostctl::record("CVyInputContextReactor::~CVyInputContextReactor");
}
CVyInputContextReactorExtended::~CVyInputContextReactorExtended() {
  hostctl::record("CVyInputContextReactorExtended::~CVyInputContextReactorExtended");
}

ODRX_DEFINE_MEMBERS_IMPL(CVySelectionSetReactor, OdRxObject, CVySelectionSetReactor)

CVySelectionSetReactor::CVySelectionSetReactor() {
  hostctl::record("CVySelectionSetReactor::CVySelectionSetReactor");
}
CVySelectionSetReactor::~CVySelectionSetReactor() {
  hostctl::record("CVySelectionSetReactor::~CVySelectionSetReactor");
}
