// Stand-in for the SDK's command: names, the context-taking execute, the
// module that defines it, and its flags.
#pragma once
#include "RxObject.h"
#include "OdString.h"

class OdEdCommandContext;
class OdRxModule;

class OdEdCommand : public OdRxObject {
 public:
  static OdRxClass* desc();
  OdRxClass* isA() const override;
  OdRxObject* queryX(const OdRxClass* pClass) const override;

  virtual OdString groupName() const = 0;
  virtual OdString globalName() const = 0;
  // The SDK's untranslated name.
  virtual OdString localName() const;
  virtual void execute(OdEdCommandContext* pCmdCtx) = 0;
  virtual const OdRxModule* module() const;
  virtual void undefine(bool undefIt);
  virtual OdInt32 flags() const;

 protected:
  OdEdCommand();
};
