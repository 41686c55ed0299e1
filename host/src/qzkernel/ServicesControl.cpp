// Test control of the service objects for managed tests and the demo: plain
// C entry points, declared there with DllImport("qort_standin_qzkernel").
#include <vector>
#include "hostctl/Application.h"
#include "hostctl/Record.h"
#include "hostctl/Services.h"
#include "qzkernel/CVyRibbonContextualState.h"

namespace hostctl {
namespace detail {
void forgetProfileManagerReactors();
void forgetUIReactors();
}  // namespace detail

void resetServices() {
  installVyAPI(nullptr);
  installSystemServices(nullptr);
  installCommandContext(nullptr);
  installScriptEngine(nullptr);
  setDocumentManager(nullptr);
  setMainFrame(nullptr);
  detail::forgetProfileManagerReactors();
  detail::forgetUIReactors();
}
}  // namespace hostctl

namespace {
// A state as the host's input-point manager would hand out; its calls are
// recorded.
class StandInRibbonContextualState : public CVyRibbonContextualState {
 public:
  StandInRibbonContextualState(int type, void* data) : m_type(type), m_data(data) {}
  ~StandInRibbonContextualState() override { ++s_destroyed; }
  int GetType() override {
    hostctl::record("CVyRibbonContextualState::GetType");
    return m_type;
  }
  void* GetData() override {
    hostctl::record("CVyRibbonContextualState::GetData");
    return m_data;
  }
  static int s_destroyed;

 private:
  int m_type;
  void* m_data;
};
int StandInRibbonContextualState::s_destroyed = 0;
}  // namespace

extern "C" {

CVyProfileManager* QortStandIn_ProfileManager() { return hostctl::standInProfileManager(); }
CVyUI* QortStandIn_UI() { return hostctl::standInUI(); }
CVyVectorizeDevice* QortStandIn_GDIDevice() { return hostctl::standInGDIDevice(); }
void QortStandIn_SetDocumentManager(CVyDocumentManager* manager) { hostctl::setDocumentManager(manager); }
int QortStandIn_RegisteredProfileReactors() { return int(hostctl::profileManagerReactors().size()); }
int QortStandIn_RegisteredUIReactors() { return int(hostctl::uiReactors().size()); }

CVyRibbonContextualState* QortStandIn_NewRibbonContextualState(int type, void* data) {
  return new StandInRibbonContextualState(type, data);
}
// How many states made above have been destroyed.
int QortStandIn_DestroyedRibbonContextualStates() { return StandInRibbonContextualState::s_destroyed; }

}  // extern "C"
