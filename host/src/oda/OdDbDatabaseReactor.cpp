// The SDK's database reactor: every notification records itself.
#include "oda/OdDbDatabaseReactor.h"
#include "hostctl/Record.h"

// Construction leaves no record, so the log holds notifications only.
OdDbDatabaseReactor::OdDbDatabaseReactor() {}

ODRX_DEFINE_CLASS_INFO(OdDbDatabaseReactor, OdRxObject)

void OdDbDatabaseReactor::objectAppended(const OdDbDatabase* pDb, const OdDbObject* pObject) {
  // Both pointers go to record without being followed here. The database always comes first and
  // the object second, an order the object events below share.
  hostctl::record("OdDbDatabaseReactor::objectAppended", pDb, pObject);
}
void OdDbDatabaseReactor::objectUnAppended(const OdDbDatabase* pDb, const OdDbObject* pObject) {
  // Un-append and re-append have names of their own, so a test can follow an object through
  // append, removal and return by reading the records in order.
  hostctl::record("OdDbDatabaseReactor::objectUnAppended", pDb, pObject);
}
void OdDbDatabaseReactor::objectReAppended(const OdDbDatabase* pDb, const OdDbObject* pObject) {
  hostctl::record("OdDbDatabaseReactor::objectReAppended", pDb, pObject);
}
void OdDbDatabaseReactor::objectOpenedForModify(const OdDbDatabase* pDb, const OdDbObject* pObject) {
  // Recorded separately from objectModified, which lets a test check that the opening was
  // announced before the change.
  hostctl::record("OdDbDatabaseReactor::objectOpenedForModify", pDb, pObject);
}
void OdDbDatabaseReactor::objectModified(const OdDbDatabase* pDb, const OdDbObject* pObject) {
  hostctl::record("OdDbDatabaseReactor::objectModified", pDb, pObject);
}
void OdDbDatabaseReactor::objectErased(const OdDbDatabase* pDb, const OdDbObject* pObject, bool erased) {
  // Erasing and unerasing share this name; the final flag is what tells them apart.
  hostctl::record("OdDbDatabaseReactor::objectErased", pDb, pObject, erased);
}
void OdDbDatabaseReactor::headerSysVarWillChange(const OdDbDatabase* pDb, const OdString& name) {
  // The general form carries the variable's name as a value. It doesn't call the per-variable
  // methods below, so a test sees a record from one of those only if the sender called it too.
  hostctl::record("OdDbDatabaseReactor::headerSysVarWillChange", pDb, name);
}
void OdDbDatabaseReactor::headerSysVar_CLAYER_WillChange(const OdDbDatabase* pDb) {
  // For CLAYER, LTSCALE and TEXTSTYLE the variable is part of the method name, so the database is
  // the only value recorded.
  hostctl::record("OdDbDatabaseReactor::headerSysVar_CLAYER_WillChange", pDb);
}
void OdDbDatabaseReactor::headerSysVar_LTSCALE_WillChange(const OdDbDatabase* pDb) {
  hostctl::record("OdDbDatabaseReactor::headerSysVar_LTSCALE_WillChange", pDb);
}
void OdDbDatabaseReactor::headerSysVar_TEXTSTYLE_WillChange(const OdDbDatabase* pDb) {
  hostctl::record("OdDbDatabaseReactor::headerSysVar_TEXTSTYLE_WillChange", pDb);
}
void OdDbDatabaseReactor::headerSysVarChanged(const OdDbDatabase* pDb, const OdString& name) {
  // The counterpart of headerSysVarWillChange with the same values, so a before and after pair can
  // be matched by database and name.
  hostctl::record("OdDbDatabaseReactor::headerSysVarChanged", pDb, name);
}
void OdDbDatabaseReactor::headerSysVar_CLAYER_Changed(const OdDbDatabase* pDb) {
  hostctl::record("OdDbDatabaseReactor::headerSysVar_CLAYER_Changed", pDb);
}
void OdDbDatabaseReactor::headerSysVar_LTSCALE_Changed(const OdDbDatabase* pDb) {
  hostctl::record("OdDbDatabaseReactor::headerSysVar_LTSCALE_Changed", pDb);
}
void OdDbDatabaseReactor::headerSysVar_TEXTSTYLE_Changed(const OdDbDatabase* pDb) {
  hostctl::record("OdDbDatabaseReactor::headerSysVar_TEXTSTYLE_Changed", pDb);
}
void OdDbDatabaseReactor::proxyResurrectionCompleted(const OdDbDatabase* pDb, const OdString& appName,
                                                     OdDbObjectIdArray& objects) {
  // The array is recorded by address and left unchanged, though the reference would allow edits.
  // The address is good for comparing, not for reading later.
  hostctl::record("OdDbDatabaseReactor::proxyResurrectionCompleted", pDb, appName, &objects);
}
void OdDbDatabaseReactor::goodbye(const OdDbDatabase* pDb) {
  // Only the pointer value is noted; the reactor doesn't touch the departing database.
  hostctl::record("OdDbDatabaseReactor::goodbye", pDb);
}
