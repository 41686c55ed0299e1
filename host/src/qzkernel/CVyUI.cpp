#include "qzkernel/CVyUI.h"
#include <algorithm>
#include "hostctl/Record.h"
#include "hostctl/Services.h"

CVyUI::CVyUI() {}
CVyUI::~CVyUI() {}

namespace {
// Keeps the registered reactors, as the host does, so tests can notify them.
class StandInUI : public CVyUI {
 public:
  void AddUIReactor(CVyUIReactor* pReactor) override {
    hostctl::record("CVyUI::AddUIReactor", pReactor);
    m_reactors.push_back(pReactor);
  }
  void RemoveUIReactor(CVyUIReactor* pReactor) override {
    hostctl::record("CVyUI::RemoveUIReactor", pReactor);
    auto it = std::find(m_reactors.begin(), m_reactors.end(), pReactor);
    if (it != m_reactors.end()) m_reactors.erase(it);
  }
  std::vector<CVyUIReactor*> m_reactors;
};
StandInUI g_ui;
}  // namespace

namespace hostctl {
CVyUI* standInUI() { return &g_ui; }
std::vector<CVyUIReactor*> uiReactors() { return g_ui.m_reactors; }
namespace detail {
void forgetUIReactors() { g_ui.m_reactors.clear(); }
}  // namespace detail
}  // namespace hostctl
