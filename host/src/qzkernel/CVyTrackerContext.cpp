// The stand-in tracker context: a fixed drawing area that lends the manager
// and document it was made for; every operation records its call.
#include "qzkernel/CVyTrackerContext.h"
#include "hostctl/Record.h"
#include "hostctl/Show.h"
#include "oda/OdDbFullSubentPath.h"

namespace {
// Backs a drawing context for tests: each numbered getter, setter and draw call is recorded first,
// then answered with a constant, a null or one of the two pointers given at construction. The draw
// calls put nothing on a screen; what a test can observe is the record, which showExtents helps to
// write by turning optional extents into text. The two stored pointers are borrowed, so the
// manager and document must outlive their use through this object.
hostctl::Shown showExtents(const std::optional<OdGeExtents3d>& extents) {
  // The test for absence comes first because the next line reads through the optional; extents
  // that are present show as [min,max].
  if (!extents) return hostctl::Shown{"none"};
  return hostctl::showAll('[', hostctl::show(extents->minPoint()), ',', hostctl::show(extents->maxPoint()), ']');
}
}  // namespace

CVyTrackerContext::CVyTrackerContext(CVyInputPointManager* pManager, CVyDocument* pDocument)
    : m_pManager(pManager), m_pDocument(pDocument) {}
CVyTrackerContext::~CVyTrackerContext() {}

double CVyTrackerContext::GetWidth() const {
  hostctl::record("CVyTrackerContext::GetWidth");
  return 640.5;
}
double CVyTrackerContext::GetHeight() const {
  hostctl::record("CVyTrackerContext::GetHeight");
  return 480.25;
}
// No views in the stand-in.
CVyView* CVyTrackerContext::GetVyView() {
  hostctl::record("CVyTrackerContext::GetVyView");
  return nullptr;
}
const CVyView* CVyTrackerContext::GetVyView() const {
  hostctl::record("CVyTrackerContext::GetVyView const");
  return nullptr;
}
bool CVyTrackerContext::IsForActiveView() const {
  hostctl::record("CVyTrackerContext::IsForActiveView");
  return true;
}
// The host works on its own copy of the extents; what it leaves there is
// not the caller's.
void CVyTrackerContext::DrawDrawable(const OdGiDrawable* pDrawable, bool bFlag, OdInt32 third, OdInt32 fourth,
                                     OdIntPtr fifth, std::optional<OdGeExtents3d> extents) {
  hostctl::record("CVyTrackerContext::DrawDrawable", pDrawable, bFlag, third, fourth, fifth, showExtents(extents));
  if (extents) extents->m_min = OdGePoint3d(-1, -1, -1);
}
void CVyTrackerContext::DrawDrawable(const OdDbFullSubentPath& path, bool bFlag, OdInt32 third, OdInt32 fourth,
                                     OdIntPtr fifth) {
  hostctl::record("CVyTrackerContext::DrawDrawable", &path, bFlag, third, fourth, fifth);
}
CVyInputPointManager* CVyTrackerContext::GetVyInputPointManager() {
  hostctl::record("CVyTrackerContext::GetVyInputPointManager");
  return m_pManager;
}
CVyDocument* CVyTrackerContext::GetVyDocument() {
  hostctl::record("CVyTrackerContext::GetVyDocument");
  return m_pDocument;
}
OdUInt32 CVyTrackerContext::GetBackground() const {
  hostctl::record("CVyTrackerContext::GetBackground");
  return 0xFF202020u;
}
OdUInt32 CVyTrackerContext::GetForeground() const {
  hostctl::record("CVyTrackerContext::GetForeground");
  return 0xFFFFFFFFu;
}
void CVyTrackerContext::AllowRegenAbort(bool bAllow) { hostctl::record("CVyTrackerContext::AllowRegenAbort", bAllow); }
void CVyTrackerContext::CacheMe(const void* pData, bool bCache) {
  hostctl::record("CVyTrackerContext::CacheMe", pData, bCache);
}
OdGiGeometry* CVyTrackerContext::GetGiGeometry() {
  hostctl::record("CVyTrackerContext::GetGiGeometry");
  return nullptr;
}
