// The stand-in draw context: every operation records its call; it lends
// the drawing information it was made with.
#include "qzkernel/CVyViewDrawContext.h"
#include "hostctl/Record.h"

// The context only lends pInfo, and the destructor body below just records its call, so whoever
// made the info must keep it alive while GetViewDrawInfo can still hand it out.
CVyViewDrawContext::CVyViewDrawContext(CVyViewDrawInfo* pInfo) : m_pInfo(pInfo) {}
CVyViewDrawContext::~CVyViewDrawContext() { hostctl::record("CVyViewDrawContext::~CVyViewDrawContext"); }

// Only the three addresses are recorded; the device, the info and the view are left as they came.
void CVyViewDrawContext::AdjustBeforeUpdate(CVyVectorizeDevice& device, CVyViewDrawInfo& info, CVyView& view) {
  hostctl::record("AdjustBeforeUpdate", &device, &info, &view);
}
void CVyViewDrawContext::BeginUpdate(const CVyViewDrawInfo& info) { hostctl::record("BeginUpdate", &info); }
void CVyViewDrawContext::DrawObject(const OdGiDrawable* pDrawable) { hostctl::record("DrawObject", pDrawable); }
void CVyViewDrawContext::EndUpdate(OdInt32 nStatus) { hostctl::record("EndUpdate", nStatus); }
CVyViewDrawInfo* CVyViewDrawContext::GetViewDrawInfo() {
  hostctl::record("GetViewDrawInfo");
  return m_pInfo;
}
// Recorded under its own name, so the call log shows which of the two overloads the caller's
// constness picked.
const CVyViewDrawInfo* CVyViewDrawContext::GetViewDrawInfo() const {
  hostctl::record("GetViewDrawInfo const");
  return m_pInfo;
}
void CVyViewDrawContext::ClearBackground(OdUInt32 color) { hostctl::record("ClearBackground", color); }
void CVyViewDrawContext::SetClipPath(OdUInt32 nPoints, const OdGsDCPoint* pPoints) {
  hostctl::record("SetClipPath", nPoints, pPoints);
}
// The result is null on each call, so a caller must test it before drawing through it.
OdGiGeometry* CVyViewDrawContext::GetGiGeometry() {
  hostctl::record("GetGiGeometry");
  return nullptr;
}
