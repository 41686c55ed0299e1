// Test control of the stand-in selection sets. The wrapper never includes
// this header.
#pragma once

class CVySelectionSet;

namespace hostctl {
// The set the last selector or CreateSelectionSet handed out.
CVySelectionSet* lastCreatedSelectionSet();
}  // namespace hostctl
