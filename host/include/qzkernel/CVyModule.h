// The host's module: the SDK module with the host's event entry and its
// small event record.
#pragma once
#include "oda/OdRxModule.h"

class CVyDatabase;

class CVyModule : public OdRxModule {
 public:
  // What the host tells a module with an event: the database concerned and
  // the event's code (-1 when not given).
  struct CVyEventData {
    CVyEventData(CVyDatabase* pDatabase = nullptr, int defunCode = -1);
    CVyDatabase* m_pDatabase;
    int m_DefunCode;
  };

  ODRX_DECLARE_MEMBERS(CVyModule);
#ifndef SWIG
  CVyModule();
#endif
  ~CVyModule() override;

  virtual int event(int code, CVyEventData* pData = nullptr) = 0;
};

typedef OdSmartPtr<CVyModule> CVyModulePtr;
