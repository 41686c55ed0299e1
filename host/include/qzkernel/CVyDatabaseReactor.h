// The host's database reactor: the SDK's, with the host's own per-variable
// notifications after it. Reference counted (an OdRxObject).
#pragma once
#include "oda/OdDbDatabaseReactor.h"

class CVyDatabaseReactor : public OdDbDatabaseReactor {
 public:
  ODRX_DECLARE_MEMBERS(CVyDatabaseReactor);
#ifndef SWIG
  CVyDatabaseReactor();
  // The host's own overrides of some per-variable notifications, and the
  // per-variable notifications it adds for its own variables.
  void headerSysVar_CLAYER_WillChange(const OdDbDatabase* pDb) override;
  void headerSysVar_CLAYER_Changed(const OdDbDatabase* pDb) override;
  virtual void headerSysVar_GRIPSIZE_WillChange(const OdDbDatabase* pDb);
  virtual void headerSysVar_GRIPSIZE_Changed(const OdDbDatabase* pDb);
#endif
  ~CVyDatabaseReactor() override;
};

typedef OdSmartPtr<CVyDatabaseReactor> CVyDatabaseReactorPtr;
