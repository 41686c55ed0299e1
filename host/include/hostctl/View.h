// Test control of the stand-in views. The wrapper never includes this header.
#pragma once

class CVyView;

namespace hostctl {

// What the module function GetActiveVyView returns (lent; null to forget).
void setActiveView(CVyView* view);

}  // namespace hostctl
