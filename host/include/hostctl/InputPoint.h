// Test control of the stand-in's point input: what a hit-test object
// answers. (An input-point manager shows its trackers and reactors and
// drives its trackers through members the wrapper does not see.) The
// wrapper never includes this header.
#pragma once
#include <string>
#include "oda/OdaCommon.h"
#include "qzkernel/CVyPoint.h"

class CVyHitTestInfo;

namespace hostctl {

// The answer of a stand-in hit-test object for the operation of this name,
// 0 until set: a bool is true when nonzero, a pointer is the value as an
// address, a double is set with setHitDouble.
void setHitAnswer(const CVyHitTestInfo* hit, const std::string& operation, OdUInt64 value);
void setHitDouble(const CVyHitTestInfo* hit, const std::string& operation, double value);
void setHitMousePosition(const CVyHitTestInfo* hit, CVyPoint position, CVyPointF positionF);

}  // namespace hostctl
