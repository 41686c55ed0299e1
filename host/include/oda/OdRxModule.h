// Stand-in for the SDK's module: what the host loads, initialises and unloads.
#pragma once
#include "RxObject.h"
#include "OdString.h"

class OdRxModule : public OdRxObject {
 public:
  static OdRxClass* desc();
  OdRxClass* isA() const override;
  OdRxObject* queryX(const OdRxClass* pClass) const override;

  virtual void* sysData() = 0;
  virtual void deleteModule() = 0;
  virtual void initApp() = 0;
  virtual void uninitApp() = 0;
  virtual OdString moduleName() const = 0;

 protected:
  OdRxModule();
};
