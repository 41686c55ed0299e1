// Host constructors, destructors and base implementations of the plain
// notification interfaces and trackers. They record their calls.
#include "hostctl/Record.h"
#include "qzkernel/CVyDeviceReactor.h"
#include "qzkernel/CVyHistoryStack.h"
#include "qzkernel/CVyProfileManagerReactor.h"
#include "qzkernel/CVyTracker.h"
#include "qzkernel/CVyViewReactor.h"

// Construction and destruction are both recorded, so a test can follow the lifetime of a derived
// reactor. The base destructor runs after the derived one, so its entry comes last.
CVyDeviceReactor::CVyDeviceReactor() { hostctl::record("CVyDeviceReactor::CVyDeviceReactor"); }
CVyDeviceReactor::~CVyDeviceReactor() { hostctl::record("CVyDeviceReactor::~CVyDeviceReactor"); }

CVyHistoryStack::CVyHistoryStack() { hostctl::record("CVyHistoryStack::CVyHistoryStack"); }
CVyHistoryStack::~CVyHistoryStack() { hostctl::record("CVyHistoryStack::~CVyHistoryStack"); }

CVyProfileManagerReactor::CVyProfileManagerReactor() {
  hostctl::record("CVyProfileManagerReactor::CVyProfileManagerReactor");
}
CVyProfileManagerReactor::~CVyProfileManagerReactor() {
  hostctl::record("CVyProfileManagerReactor::~CVyProfileManagerReactor");
}

CVyViewReactor::CVyViewReactor() { hostctl::record("CVyViewReactor::CVyViewReactor"); }
CVyViewReactor::~CVyViewReactor() { hostctl::record("CVyViewReactor::~CVyViewReactor"); }
// A derived reactor that overrides this leaves the record out unless it calls the base.
void CVyViewReactor::OnWorldToEyeChanged(const CVyView* pView) {
  hostctl::record("CVyViewReactor::OnWorldToEyeChanged", pView);
}

// m_bAdded starts false and is then kept by the manager's AddTracker and RemoveTracker. The name
// is the same for each tracker.
CVyTracker::CVyTracker() : m_bAdded(false), m_name(OdString(u"HostTracker")) {
  hostctl::record("CVyTracker::CVyTracker");
}
CVyTracker::~CVyTracker() { hostctl::record("CVyTracker::~CVyTracker"); }
const CVyString& CVyTracker::GetName() const {
  hostctl::record("CVyTracker::GetName");
  return m_name;
}
bool CVyTracker::IsEager(const CVyHitTestInfo* pHitTestInfo) const {
  hostctl::record("CVyTracker::IsEager", pHitTestInfo);
  // With this default, driveTrackers calls Update but never DoAction; a tracker that is to act
  // must override it.
  return false;
}
bool CVyTracker::DoAction(const CVyHitTestInfo* pHitTestInfo) {
  hostctl::record("CVyTracker::DoAction", pHitTestInfo);
  // A derived tracker that is eager but keeps this version counts as having acted in
  // driveTrackers.
  return true;
}
void CVyTracker::OnMainSelectionSetChanged(const CVyHitTestInfo* pHitTestInfo) {
  hostctl::record("CVyTracker::OnMainSelectionSetChanged", pHitTestInfo);
}
