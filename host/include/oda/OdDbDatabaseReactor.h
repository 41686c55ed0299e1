// Stand-in for the SDK's database reactor: object events, the two generic
// header-variable notifications and, between them, the per-variable ones.
#pragma once
#include "RxObject.h"
#include "OdString.h"
#include "OdDbObjectIdArray.h"

// Receives a database's events through virtual methods that a derived class can override; each
// event carries the database as a const pointer. Declaration order fixes the virtual table, so
// adding, removing or moving a method shifts the slots after it, and callers built against the old
// order would reach the wrong one.
class OdDbDatabase;
class OdDbObject;

class OdDbDatabaseReactor : public OdRxObject {
 public:
  static OdRxClass* desc();
  OdRxClass* isA() const override;
  OdRxObject* queryX(const OdRxClass* pClass) const override;

  virtual void objectAppended(const OdDbDatabase* pDb, const OdDbObject* pObject);
  virtual void objectUnAppended(const OdDbDatabase* pDb, const OdDbObject* pObject);
  virtual void objectReAppended(const OdDbDatabase* pDb, const OdDbObject* pObject);
  virtual void objectOpenedForModify(const OdDbDatabase* pDb, const OdDbObject* pObject);
  virtual void objectModified(const OdDbDatabase* pDb, const OdDbObject* pObject);
  virtual void objectErased(const OdDbDatabase* pDb, const OdDbObject* pObject, bool erased = true);
  virtual void headerSysVarWillChange(const OdDbDatabase* pDb, const OdString& name);
#ifndef SWIG
  // One notification per header variable; the stand-in carries a few of
  // the SDK's long list.
  virtual void headerSysVar_CLAYER_WillChange(const OdDbDatabase* pDb);
  virtual void headerSysVar_LTSCALE_WillChange(const OdDbDatabase* pDb);
  virtual void headerSysVar_TEXTSTYLE_WillChange(const OdDbDatabase* pDb);
#endif
  virtual void headerSysVarChanged(const OdDbDatabase* pDb, const OdString& name);
#ifndef SWIG
  // The guard hides these from the SWIG wrapper generator only; the compiled class still has their
  // slots, which keeps the later methods in place.
  virtual void headerSysVar_CLAYER_Changed(const OdDbDatabase* pDb);
  virtual void headerSysVar_LTSCALE_Changed(const OdDbDatabase* pDb);
  virtual void headerSysVar_TEXTSTYLE_Changed(const OdDbDatabase* pDb);
#endif
  // The array comes by non-const reference, so an override can change the caller's list.
  virtual void proxyResurrectionCompleted(const OdDbDatabase* pDb, const OdString& appName,
                                          OdDbObjectIdArray& objects);
  virtual void goodbye(const OdDbDatabase* pDb);

 protected:
  OdDbDatabaseReactor();
};
