// Test control of the main frame and the profiles; the plain C entry points
// are for managed tests (DllImport("qort_standin_qzkernel")).
#include <atomic>
#include "hostctl/Application.h"
#include "hostctl/Profiles.h"

namespace hostctl {
namespace detail {
void resetMainFrame();
void resetStatusBar();
void resetProfileManager();

namespace {
std::atomic<int> g_destroyed{0};
}
void noteDestroyed() { ++g_destroyed; }
}  // namespace detail

int destroyedStandIns() { return detail::g_destroyed; }

std::vector<std::string> startSupportPath() { return {"C:/Host/Support", "C:/Host/Fonts"}; }

void resetProfiles() {
  detail::resetMainFrame();
  detail::resetStatusBar();
  detail::resetProfileManager();
}
}  // namespace hostctl

extern "C" {
CVyMainFrame* QortStandIn_MainFrame() { return hostctl::standInMainFrame(); }
void QortStandIn_ResetProfiles() { hostctl::resetProfiles(); }
// Whether the stand-in services lend the stand-in main frame (they lend none
// until told).
void QortStandIn_ServicesLendMainFrame(int lend) { hostctl::setMainFrame(lend ? hostctl::standInMainFrame() : nullptr); }
}  // extern "C"
