#include "qzkernel/CVyAPI.h"
#include "hostctl/Record.h"
#include "hostctl/Services.h"

CVyAPI::CVyAPI() {}
CVyAPI::~CVyAPI() {}

namespace {
class StandInVyAPI : public CVyAPI {};
StandInVyAPI g_api;
CVyAPI* g_installed = nullptr;
}  // namespace

CVyAPI* VYAPI() {
  hostctl::record("VYAPI");
  return g_installed ? g_installed : &g_api;
}

namespace hostctl {
void installVyAPI(CVyAPI* api) { g_installed = api; }
CVyAPI* standInVyAPI() { return &g_api; }
}  // namespace hostctl
