// The host's command state of a document, and the module function that
// finds the one behind an SDK command context. Its operations are not
// declared here yet.
#pragma once
#include "oda/RxObject.h"

class OdEdCommandContext;

class CVyCommandContext : public OdRxObject {
 public:
  ~CVyCommandContext() override;

 protected:
  CVyCommandContext();
};

// Lent: the command context that belongs to pCmdCtx (null allowed).
CVyCommandContext* GetVyCommandContext(OdEdCommandContext* pCmdCtx);
