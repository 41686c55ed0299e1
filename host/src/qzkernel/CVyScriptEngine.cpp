// The stand-in script engine: every operation records its call; nothing
// runs.
#include "qzkernel/CVyScriptEngine.h"
#include "hostctl/Record.h"
#include "hostctl/Services.h"

CVyScriptEngine::CVyScriptEngine() {}
CVyScriptEngine::~CVyScriptEngine() {}

bool CVyScriptEngine::LoadScript(const CVyString& fileName) {
  // The name is recorded as an OdString made from it; the result is true for any name.
  hostctl::record("CVyScriptEngine::LoadScript", OdString(fileName));
  return true;
}
void CVyScriptEngine::PauseScript() { hostctl::record("CVyScriptEngine::PauseScript"); }
void CVyScriptEngine::ResumeScript() { hostctl::record("CVyScriptEngine::ResumeScript"); }
void CVyScriptEngine::Restart() { hostctl::record("CVyScriptEngine::Restart"); }
bool CVyScriptEngine::IsActive() {
  hostctl::record("CVyScriptEngine::IsActive");
  return true;
}

namespace {
class StandInScriptEngine : public CVyScriptEngine {};
StandInScriptEngine g_engine;
// Not owned: nothing here deletes it, so whoever installs an engine must keep it alive until it is
// replaced.
CVyScriptEngine* g_installed = nullptr;
}  // namespace

CVyScriptEngine* GetVyScriptEngine() {
  hostctl::record("GetVyScriptEngine");
  // The fallback to g_engine means that callers don't get null, even before an engine is
  // installed.
  return g_installed ? g_installed : &g_engine;
}

namespace hostctl {
void installScriptEngine(CVyScriptEngine* engine) { g_installed = engine; }
CVyScriptEngine* standInScriptEngine() { return &g_engine; }
}  // namespace hostctl
