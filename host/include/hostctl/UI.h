// Test control of the stand-in user-interface root.
#pragma once

class CVyUI;

namespace hostctl {
// The fixed pointer an operation of the given order returns (root orders
// as they are, group operations 1000 + order, workspace ones 2000 + order).
void* uiFake(int order);
// What the root's, groups' and items' bool operations answer (true at first).
void setUIFlagAnswer(bool answer);
// A root of the test's own, for deleting; and how many were destroyed.
CVyUI* newUI();
int destroyedUIRoots();
namespace detail {
bool uiFlagAnswer();
}
}  // namespace hostctl
