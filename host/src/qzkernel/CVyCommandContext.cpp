#include "qzkernel/CVyCommandContext.h"
#include "hostctl/Record.h"
#include "hostctl/Services.h"

CVyCommandContext::CVyCommandContext() {}
CVyCommandContext::~CVyCommandContext() {}

namespace {
class StandInCommandContext : public CVyCommandContext {};
OdStaticRxObject<StandInCommandContext> g_context;
CVyCommandContext* g_installed = nullptr;
}  // namespace

CVyCommandContext* GetVyCommandContext(OdEdCommandContext* pCmdCtx) {
  hostctl::record("GetVyCommandContext", pCmdCtx);
  return g_installed ? g_installed : &g_context;
}

namespace hostctl {
void installCommandContext(CVyCommandContext* context) { g_installed = context; }
CVyCommandContext* standInCommandContext() { return &g_context; }
}  // namespace hostctl
