// Test control: the host's side of the trackers and view reactors, for
// managed tests that implement them in C# and need the host to call them.
#include <algorithm>
#include <exception>
#include <string>
#include "qzkernel/CVyTracker.h"
#include "qzkernel/CVyViewReactor.h"

extern "C" {

// The input-point manager updates and asks a tracker, as it does on a hit.
void QortStandIn_TrackerUpdate(CVyTracker* tracker, CVyView* view, CVyHitTestInfo* hit) { tracker->Update(view, hit); }
int QortStandIn_TrackerIsEager(CVyTracker* tracker, const CVyHitTestInfo* hit) { return tracker->IsEager(hit) ? 1 : 0; }
int QortStandIn_TrackerDoAction(CVyTracker* tracker, const CVyHitTestInfo* hit) { return tracker->DoAction(hit) ? 1 : 0; }

// Whether the tracker's update raised the director exception of a pure
// method without a delegate: 1 and the message copied into buffer.
int QortStandIn_TrackerUpdateRaises(CVyTracker* tracker, char* buffer, int size) {
  try {
    tracker->Update(nullptr, nullptr);
  } catch (const std::exception& e) {
    if (buffer && size > 0) {
      std::string what = e.what();
      what.copy(buffer, size - 1);
      buffer[std::min<size_t>(what.size(), size - 1)] = 0;
    }
    return 1;
  }
  return 0;
}

// A view tells its reactor that its world-to-eye transformation changed.
void QortStandIn_ViewWorldToEyeChanged(CVyViewReactor* reactor, const CVyView* view) {
  reactor->OnWorldToEyeChanged(view);
}
}
