#include "qzkernel/CVyScriptEngine.h"
#include "hostctl/Record.h"
#include "hostctl/Services.h"

CVyScriptEngine::CVyScriptEngine() {}
CVyScriptEngine::~CVyScriptEngine() {}

namespace {
class StandInScriptEngine : public CVyScriptEngine {};
StandInScriptEngine g_engine;
CVyScriptEngine* g_installed = nullptr;
}  // namespace

CVyScriptEngine* GetVyScriptEngine() {
  hostctl::record("GetVyScriptEngine");
  return g_installed ? g_installed : &g_engine;
}

namespace hostctl {
void installScriptEngine(CVyScriptEngine* engine) { g_installed = engine; }
CVyScriptEngine* standInScriptEngine() { return &g_engine; }
}  // namespace hostctl
