// Test control for managed tests: the answers of a hit-test object and an
// input-point manager driving its trackers, as plain C entry points.
#include "hostctl/InputPoint.h"
#include "qzkernel/CVyInputPointManager.h"

extern "C" {

void QortStandIn_SetHitAnswer(const CVyHitTestInfo* hit, const char* operation, OdUInt64 value) {
  hostctl::setHitAnswer(hit, operation, value);
}
void QortStandIn_SetHitMousePosition(const CVyHitTestInfo* hit, OdInt32 x, OdInt32 y, double fx, double fy) {
  hostctl::setHitMousePosition(hit, CVyPoint{x, y}, CVyPointF{fx, fy});
}
// The manager updates its trackers with its hit-test object and lets the
// eager ones act; gives the number whose action returned true.
int QortStandIn_DriveTrackers(CVyInputPointManager* manager, CVyView* view) { return manager->driveTrackers(view); }
}
