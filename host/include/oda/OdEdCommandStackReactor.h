// Stand-in for the SDK's command stack reactor.
#pragma once
#include "RxObject.h"
#include "OdString.h"

// Passes notices about commands being added, removed and run to a derived class, which overrides
// just the handlers it needs. unknownCommand alone returns a value, a command pointer, so it can
// answer as well as observe.
class OdEdCommand;
class OdEdCommandContext;

class OdEdCommandStackReactor : public OdRxObject {
 public:
  virtual void commandAdded(OdEdCommand* pCmd);
  virtual void commandWillBeRemoved(OdEdCommand* pCmd);
  virtual void commandWillStart(OdEdCommand* pCmd, OdEdCommandContext* pCmdCtx);
  virtual void commandEnded(OdEdCommand* pCmd, OdEdCommandContext* pCmdCtx);
  virtual void commandCancelled(OdEdCommand* pCmd, OdEdCommandContext* pCmdCtx);
  virtual void commandFailed(OdEdCommand* pCmd, OdEdCommandContext* pCmdCtx);
  virtual OdEdCommand* unknownCommand(const OdString& commandName, OdEdCommandContext* pCmdCtx);

 protected:
  OdEdCommandStackReactor();
};
