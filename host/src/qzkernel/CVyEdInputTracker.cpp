// The host's edit-input tracker: base implementations that record calls.
#include "qzkernel/CVyEdInputTracker.h"
#include "hostctl/Record.h"

// Preview starts enabled and changes only through EnablePreview; the name is set here and only
// read afterwards.
CVyEdInputTracker::CVyEdInputTracker() : m_bPreview(true), m_name(OdString(u"HostEdInputTracker")) {
  hostctl::record("CVyEdInputTracker::CVyEdInputTracker");
}
// Destruction is recorded as well, so the record shows both ends of a tracker's life.
CVyEdInputTracker::~CVyEdInputTracker() { hostctl::record("CVyEdInputTracker::~CVyEdInputTracker"); }

bool CVyEdInputTracker::IsDrawInAllViewports() const {
  hostctl::record("CVyEdInputTracker::IsDrawInAllViewports");
  return true;
}
// The tracker is its own drawable. The pointer is lent, with no reference added, so it is good
// only while the tracker lives.
const OdGiDrawable* CVyEdInputTracker::drawable() const {
  hostctl::record("CVyEdInputTracker::drawable");
  return this;
}
OdUInt32 CVyEdInputTracker::subSetAttributes(OdGiDrawableTraits* pTraits) const {
  hostctl::record("CVyEdInputTracker::subSetAttributes", pTraits);
  return 3;
}
bool CVyEdInputTracker::subWorldDraw(OdGiWorldDraw* pWd) const {
  hostctl::record("CVyEdInputTracker::subWorldDraw", pWd);
  return false;
}
// The point is recorded as three coordinates and not kept, so no later call can return it.
void CVyEdInputTracker::setValueFinal(const OdGePoint3d& value) {
  hostctl::record("CVyEdInputTracker::setValueFinal", value.x, value.y, value.z);
}
bool CVyEdInputTracker::IsSuitableForContext(const CVyView* pView) const {
  hostctl::record("CVyEdInputTracker::IsSuitableForContext", pView);
  return true;
}
const CVyDocument* CVyEdInputTracker::GetVyDocument() const {
  hostctl::record("CVyEdInputTracker::GetVyDocument");
  return nullptr;
}
// The plane is parallel to the world XY plane at z = 5, so a point such as (1, 2, 5) lies on it
// and the origin does not.
OdGePlane CVyEdInputTracker::GetWorkingPlane() const {
  hostctl::record("CVyEdInputTracker::GetWorkingPlane");
  return OdGePlane(OdGePoint3d(0, 0, 5), OdGeVector3d(0, 0, 1));
}
void CVyEdInputTracker::EnablePreview(bool bEnable) {
  hostctl::record("CVyEdInputTracker::EnablePreview", bEnable);
  m_bPreview = bEnable;
}
bool CVyEdInputTracker::IsPreviewEnabled() const {
  hostctl::record("CVyEdInputTracker::IsPreviewEnabled");
  return m_bPreview;
}
// Returns a reference to the member, which must not be used after the tracker is gone.
const CVyString& CVyEdInputTracker::GetName() const {
  hostctl::record("CVyEdInputTracker::GetName");
  return m_name;
}
CVyViewDrawInfo::DrawDecoration CVyEdInputTracker::GetDrawDecoration() const {
  hostctl::record("CVyEdInputTracker::GetDrawDecoration");
  return CVyViewDrawInfo::kDecorationHighlight;
}
// The count is fixed: nothing is added to pView, and removeDrawables has nothing to take away.
int CVyEdInputTracker::addDrawables(OdGsView* pView) {
  hostctl::record("CVyEdInputTracker::addDrawables", pView);
  return 1;
}
void CVyEdInputTracker::removeDrawables(OdGsView* pView) {
  hostctl::record("CVyEdInputTracker::removeDrawables", pView);
}
