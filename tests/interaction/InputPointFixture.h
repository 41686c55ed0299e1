// What the input-point tests share with the drawing tests: entry points by
// their short names, the record of host calls and an error the host can be
// told to throw.
#pragma once
#include <cstdint>
#include "drawing/DrawingFixture.h"

namespace inputpoint {

typedef drawing::DrawingTest InputPointTest;

template <class T>
T* fake(uintptr_t n) { return reinterpret_cast<T*>(n); }

}  // namespace inputpoint
