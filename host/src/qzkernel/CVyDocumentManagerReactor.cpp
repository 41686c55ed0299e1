/*
 * Gives the reactor type its runtime class and records each construction, while destruction leaves
 * no record.
 */
#include "qzkernel/CVyDocumentManagerReactor.h"
#include "hostctl/Record.h"

ODRX_DEFINE_MEMBERS_IMPL(CVyDocumentManagerReactor, OdRxObject, CVyDocumentManagerReactor)

CVyDocumentManagerReactor::CVyDocumentManagerReactor() { hostctl::record("CVyDocumentManagerReactor::CVyDocumentManagerReactor"); }
CVyDocumentManagerReactor::~CVyDocumentManagerReactor() {}
