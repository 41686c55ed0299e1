/*
 * Records its construction and the notices sent before and after the CLAYER and GRIPSIZE header
 * variables change, handing on the database pointer each time; no handler calls the
 * OdDbDatabaseReactor version, so the record is its only effect.
 */
#include "qzkernel/CVyDatabaseReactor.h"
#include "hostctl/Record.h"

ODRX_DEFINE_MEMBERS_IMPL(CVyDatabaseReactor, OdDbDatabaseReactor, CVyDatabaseReactor)

CVyDatabaseReactor::CVyDatabaseReactor() { hostctl::record("CVyDatabaseReactor::CVyDatabaseReactor"); }
// Destruction leaves no record, unlike construction.
CVyDatabaseReactor::~CVyDatabaseReactor() {}

void CVyDatabaseReactor::headerSysVar_CLAYER_WillChange(const OdDbDatabase* pDb) {
  hostctl::record("CVyDatabaseReactor::headerSysVar_CLAYER_WillChange", pDb);
}
void CVyDatabaseReactor::headerSysVar_CLAYER_Changed(const OdDbDatabase* pDb) {
  hostctl::record("CVyDatabaseReactor::headerSysVar_CLAYER_Changed", pDb);
}
void CVyDatabaseReactor::headerSysVar_GRIPSIZE_WillChange(const OdDbDatabase* pDb) {
  hostctl::record("CVyDatabaseReactor::headerSysVar_GRIPSIZE_WillChange", pDb);
}
void CVyDatabaseReactor::headerSysVar_GRIPSIZE_Changed(const OdDbDatabase* pDb) {
  hostctl::record("CVyDatabaseReactor::headerSysVar_GRIPSIZE_Changed", pDb);
}
