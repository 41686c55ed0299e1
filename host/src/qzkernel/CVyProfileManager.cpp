#include "qzkernel/CVyProfileManager.h"
#include <algorithm>
#include "hostctl/Record.h"
#include "hostctl/Services.h"

CVyProfileManager::CVyProfileManager() {}
CVyProfileManager::~CVyProfileManager() {}

namespace {
// Keeps the registered reactors, as the host does, so tests can notify them.
class StandInProfileManager : public CVyProfileManager {
 public:
  void addReactor(CVyProfileManagerReactor* pReactor) override {
    hostctl::record("CVyProfileManager::addReactor", pReactor);
    m_reactors.push_back(pReactor);
  }
  void removeReactor(CVyProfileManagerReactor* pReactor) override {
    hostctl::record("CVyProfileManager::removeReactor", pReactor);
    auto it = std::find(m_reactors.begin(), m_reactors.end(), pReactor);
    if (it != m_reactors.end()) m_reactors.erase(it);
  }
  std::vector<CVyProfileManagerReactor*> m_reactors;
};
StandInProfileManager g_profileManager;
}  // namespace

namespace hostctl {
CVyProfileManager* standInProfileManager() { return &g_profileManager; }
std::vector<CVyProfileManagerReactor*> profileManagerReactors() { return g_profileManager.m_reactors; }
namespace detail {
void forgetProfileManagerReactors() { g_profileManager.m_reactors.clear(); }
}  // namespace detail
}  // namespace hostctl
