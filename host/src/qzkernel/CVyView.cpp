// The stand-in view: every operation records its call (so it can be told to
// throw); the conversions write recognisable outputs; the navigation modes,
// the transaction bracket and the elevation keep what they were given. It
// holds two drawable slots, the second empty, and notifies its reactors when
// zooming changes its world-to-eye transformation.
#include "qzkernel/CVyView.h"
#include <algorithm>
#include "MarkedMatrix.h"
#include "hostctl/Record.h"
#include "hostctl/View.h"
#include "qzkernel/CVyViewReactor.h"

namespace {
// Null until setActiveView is called. The pointer is borrowed, so whoever sets it has to reset it
// before that view is destroyed.
CVyView* g_activeView = nullptr;
}  // namespace

CVyView::CVyView() {
  // Each region gets a single point, and the two differ in sign, so a caller that mixes up the
  // internal and the external region sees (-1, -1, 0) where (1, 1, 0) was due.
  m_internalRegion.push_back(OdGePoint3d(1, 1, 0));
  m_externalRegion.push_back(OdGePoint3d(-1, -1, 0));
  // Slot 0 alone is filled. Slot 1 stays a null smart pointer, which lets callers meet an index
  // that is valid but has no drawable.
  m_drawables[0] = OdRxObjectImpl<OdGiDrawableImpl<>, OdGiDrawable>::createObject();
}
CVyView::~CVyView() {}
ODRX_DEFINE_MEMBERS_IMPL(CVyView, OdGsView, CVyView)

CVyVectorizeDevice* CVyView::GetVyVectorizeDevice() {
  hostctl::record("GetVyVectorizeDevice");
  return nullptr;
}
const CVyVectorizeDevice* CVyView::GetVyVectorizeDevice() const {
  hostctl::record("GetVyVectorizeDevice const");
  return nullptr;
}
const OdGePoint3dArray& CVyView::GetViewportInternalRegionWCS() const {
  hostctl::record("GetViewportInternalRegionWCS");
  // The result refers to the view's own array, so it is good only while the view lives; a caller
  // that needs it longer must copy it.
  return m_internalRegion;
}
const OdGePoint3dArray& CVyView::GetViewportExternalRegionWCS() const {
  hostctl::record("GetViewportExternalRegionWCS");
  return m_externalRegion;
}

// Value is pasted into the method body, so it may be a constant or a member. The member form is
// read afresh at each call and follows the setters; the constant form does not change.
#define QUERY(Name, Value)          \
  bool CVyView::Name() const {      \
    hostctl::record(#Name);         \
    return Value;                   \
  }
QUERY(IsOverall, false)
QUERY(IsPaperSpaceOverall, false)
QUERY(IsActive, true)
QUERY(InsideTransaction, m_inTransaction)
QUERY(IsRectangular, true)
QUERY(IsDragging, m_dragging)
QUERY(IsPanMode, m_panMode)
QUERY(IsZoomMode, m_zoomMode)
QUERY(IsOrbitMode, m_orbitMode)
QUERY(IsPreviousVectorizationAborted, false)
QUERY(IsFieldAspectMaintained, m_fieldAspectMaintained)
#undef QUERY

#define SWITCH(Name, Member)            \
  void CVyView::Name(bool bOn) {        \
    hostctl::record(#Name, bOn);        \
    Member = bOn;                       \
  }
SWITCH(SetPanMode, m_panMode)
SWITCH(SetZoomMode, m_zoomMode)
SWITCH(SetOrbitMode, m_orbitMode)
SWITCH(SetFieldAspectMaintained, m_fieldAspectMaintained)
#undef SWITCH

#define MEASURE(Name, Value)           \
  double CVyView::Name() const {       \
    hostctl::record(#Name);            \
    return Value;                      \
  }
MEASURE(Elevation, m_elevation)
MEASURE(focalLength, 50.0)
MEASURE(screenWidth, 800.0)
MEASURE(screenHeight, 600.0)
MEASURE(visibleWidth, 780.0)
MEASURE(visibleHeight, 580.0)
#undef MEASURE

#define MATRIX(Name, Mark)                 \
  OdGeMatrix3d CVyView::Name() const {     \
    hostctl::record(#Name);                \
    return markedMatrix(Mark);                   \
  }
MATRIX(EyeToPaperSpace, 1)
MATRIX(PaperSpaceToEye, 2)
MATRIX(getWorldToEyeTransform, 3)
MATRIX(getEyeToWorldTransform, 4)
MATRIX(getEyeToScreenMatrix, 5)
MATRIX(GetCorrectionScreenMatrix, 6)
#undef MATRIX

#define BY_VIEWPORT(Name, Mark)                              \
  OdGeMatrix3d CVyView::Name(OdDbObjectId viewportId) {      \
    hostctl::record(#Name " static", viewportId.number());   \
    return markedMatrix(Mark, double(viewportId.number()));        \
  }
BY_VIEWPORT(EyeToPaperSpace, 11)
BY_VIEWPORT(PaperSpaceToEye, 12)
BY_VIEWPORT(WorldToView, 13)
#undef BY_VIEWPORT

bool CVyView::SetPreviousData(OdUInt32 nFlags) {
  hostctl::record("SetPreviousData", nFlags);
  // Any non-zero flag counts as success and zero as failure, so a test picks the outcome through
  // the argument.
  return nFlags != 0;
}
void CVyView::StartTransaction() {
  hostctl::record("StartTransaction");
  // This is a flag, not a depth count: after two starts, a single EndTransaction makes
  // InsideTransaction false again.
  m_inTransaction = true;
}
void CVyView::EndTransaction(bool bRegenerate) {
  // The argument reaches the log only; the transaction ends the same way for either value.
  hostctl::record("EndTransaction", bRegenerate);
  m_inTransaction = false;
}

// Conversions: world points take the device or screen point's coordinates
// and the plane's (or the elevation's) height; screen points take the world
// point's coordinates, truncated where they are integers.
OdInt32 CVyView::PointToWCS(const OdGsDCPoint& point, const OdGePlane& plane, OdGePoint3d& wcsPoint) const {
  hostctl::record("PointToWCS device", point.x, point.y);
  // The height is the z of the plane's reference point, with no projection along the view. Device
  // point (3, 4) and a plane whose pointOnPlane has z 7 give (3, 4, 7), and a tilted plane is
  // treated the same way.
  wcsPoint = OdGePoint3d(point.x, point.y, plane.pointOnPlane().z);
  return 1;
}
OdInt32 CVyView::PointToWCS(const CVyPointF& point, const OdGePlane& plane, OdGePoint3d& wcsPoint) const {
  hostctl::record("PointToWCS floating", point.x, point.y);
  wcsPoint = OdGePoint3d(point.x, point.y, plane.pointOnPlane().z);
  return 1;
}
OdInt32 CVyView::PointToWCSOnUCS(const OdGsDCPoint& point, OdGePoint3d& wcsPoint) const {
  hostctl::record("PointToWCSOnUCS device", point.x, point.y);
  // The height comes from the last SetElevation: after SetElevation(2.5), device point (3, 4)
  // becomes (3, 4, 2.5).
  wcsPoint = OdGePoint3d(point.x, point.y, m_elevation);
  return 1;
}
OdInt32 CVyView::PointToWCSOnUCS(const OdGePoint3d& point, OdGePoint3d& wcsPoint) const {
  hostctl::record("PointToWCSOnUCS 3d", point.x, point.y, point.z);
  // The z that came in is logged, then replaced by the elevation, so (3, 4, 9) at elevation 2.5
  // gives (3, 4, 2.5).
  wcsPoint = OdGePoint3d(point.x, point.y, m_elevation);
  return 1;
}
OdInt32 CVyView::PointToWCSOnUCS(const OdGePoint2d& point, OdGePoint3d& wcsPoint) const {
  hostctl::record("PointToWCSOnUCS 2d", point.x, point.y);
  wcsPoint = OdGePoint3d(point.x, point.y, m_elevation);
  return 1;
}
void CVyView::PointToSCS(const OdGePoint3d& wcsPoint, OdGsDCPoint& point) const {
  hostctl::record("PointToSCS device", wcsPoint.x, wcsPoint.y, wcsPoint.z);
  // The casts cut toward zero and do not round: 3.9 becomes 3 and -3.9 becomes -3. Coordinates
  // must fit in 32 bits, because converting a larger double is undefined.
  point = OdGsDCPoint(OdInt32(wcsPoint.x), OdInt32(wcsPoint.y));
}
void CVyView::PointToSCS(const OdGePoint3d& wcsPoint, CVyPoint& point) const {
  hostctl::record("PointToSCS integer", wcsPoint.x, wcsPoint.y, wcsPoint.z);
  point = CVyPoint{OdInt32(wcsPoint.x), OdInt32(wcsPoint.y)};
}
void CVyView::PointToSCS(const OdGePoint3d& wcsPoint, CVyPointF& point) const {
  hostctl::record("PointToSCS floating", wcsPoint.x, wcsPoint.y, wcsPoint.z);
  // Brace initialisation rejects a narrowing conversion, so the coordinates arrive here with their
  // fractions intact, unlike in the two integer overloads.
  point = CVyPointF{wcsPoint.x, wcsPoint.y};
}
OdInt32 CVyView::PointToView(const OdGsDCPoint& point, OdGePoint2d& viewPoint) const {
  hostctl::record("PointToView device", point.x, point.y);
  viewPoint = OdGePoint2d(point.x, point.y);
  return 1;
}
OdInt32 CVyView::PointToView(const OdGePoint2d& point, OdGePoint2d& viewPoint) const {
  hostctl::record("PointToView 2d", point.x, point.y);
  viewPoint = point;
  return 1;
}

OdUInt64 CVyView::GetVpNum() const {
  hostctl::record("GetVpNum");
  // The number needs more than 32 bits: a caller that cuts it to 32 gets 2, which shows the loss.
  return 0x100000002ull;
}
OdInt16 CVyView::GetCadWindowId() const {
  hostctl::record("GetCadWindowId");
  // The id is negative to show whether the sign survives: read as an unsigned 16-bit number it
  // would be 65534.
  return -2;
}
const CVyViewportSnapShot* CVyView::GetPreviousViewSettings() const {
  hostctl::record("GetPreviousViewSettings");
  return nullptr;
}
void CVyView::AddViewReactor(CVyViewReactor* pReactor) {
  hostctl::record("AddViewReactor", pReactor);
  // The view keeps the bare pointer and does not own it, so a reactor must be removed before it is
  // deleted. Adding one twice makes it hear each change twice.
  m_reactors.push_back(pReactor);
}
void CVyView::RemoveViewReactor(CVyViewReactor* pReactor) {
  hostctl::record("RemoveViewReactor", pReactor);
  // Every entry equal to the pointer goes, so one call is enough after repeated adds; an unknown
  // pointer changes nothing.
  m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), pReactor), m_reactors.end());
}
void CVyView::notifyWorldToEyeChanged() {
  // Reactors are called in the order they were added, from a copy of the list, so one may remove
  // itself or others during the callback. A reactor removed this way is still called in this round
  // and has to stay alive until it ends.
  for (CVyViewReactor* reactor : std::vector<CVyViewReactor*>(m_reactors)) reactor->OnWorldToEyeChanged(this);
}
void CVyView::SetElevation(double dElevation) {
  hostctl::record("SetElevation", dElevation);
  // Elevation returns this value and the PointToWCSOnUCS overloads use it as their height. Setting
  // it does not notify the reactors.
  m_elevation = dElevation;
}
bool CVyView::ViewExtentsWCS(OdGeBoundBlock3d& extents) const {
  hostctl::record("ViewExtentsWCS");
  // The block spans 800 by 600, the same numbers as screenWidth and screenHeight, with no depth.
  extents = OdGeBoundBlock3d(OdGePoint3d(0, 0, 0), OdGePoint3d(800, 600, 0));
  return true;
}
// Zooming changes the world-to-eye transformation: the reactors hear of it.
bool CVyView::ZoomExtentsWCS(OdInt32 nMargin) {
  hostctl::record("ZoomExtentsWCS", nMargin);
  // Reactors run before the method returns, and only if the record call did not throw. The margin
  // plays no part, and a reactor that asks for getWorldToEyeTransform gets the same marked matrix
  // as before the zoom.
  notifyWorldToEyeChanged();
  return true;
}
void CVyView::EnterDragMode() {
  hostctl::record("EnterDragMode");
  m_dragging = true;
}
void CVyView::LeaveDragMode() {
  hostctl::record("LeaveDragMode");
  m_dragging = false;
}
OdGeExtents3d CVyView::GetRealExtents(OdUInt32 nFlags) const {
  hostctl::record("GetRealExtents", nFlags);
  // The flags come back as the maximum z, so the result shows what was passed: flags of 5 give a
  // maximum of (10, 20, 5). The conversion is exact, as a double holds every 32-bit integer.
  return OdGeExtents3d(OdGePoint3d(-10, -20, -30), OdGePoint3d(10, 20, double(nFlags)));
}
bool CVyView::GetGeomExtents(OdGeBoundBlock3d& extents, OdUInt32 nFlags) const {
  hostctl::record("GetGeomExtents", nFlags);
  // The flags are echoed in the maximum z here too, while the smaller box keeps this result
  // distinct from GetRealExtents.
  extents = OdGeBoundBlock3d(OdGePoint3d(-1, -1, -1), OdGePoint3d(1, 1, double(nFlags)));
  return true;
}
OdGeVector3d CVyView::viewDir() const {
  hostctl::record("viewDir");
  return OdGeVector3d(0, 0, 1);
}
double CVyView::GetDeviation(OdGiDeviationType kind, const OdGePoint3d& point) const {
  hostctl::record("GetDeviation", int(kind), point.x, point.y, point.z);
  // Each kind has its own answer, a quarter per step: kind 0 gives 0.25 and kind 3 gives 1.0. The
  // point has no influence.
  return 0.25 * (int(kind) + 1);
}
void CVyView::screenRect(OdGsDCPoint& lowerLeft, OdGsDCPoint& upperRight) const {
  hostctl::record("screenRect device");
  // Device y grows downward, so the lower left corner has the larger y: 600 at the bottom and 0 at
  // the top.
  lowerLeft = OdGsDCPoint(0, 600);
  upperRight = OdGsDCPoint(800, 0);
}
void CVyView::screenRect(OdGePoint2d& lowerLeft, OdGePoint2d& upperRight) const {
  hostctl::record("screenRect 2d");
  lowerLeft = OdGePoint2d(-1, -1);
  upperRight = OdGePoint2d(1, 1);
}
OdGsDCRectDouble CVyView::visibleScreenRect() const {
  hostctl::record("visibleScreenRect");
  OdGsDCRectDouble r;
  // The rectangle is inset by 10 on each side of the 800 by 600 screen, which leaves 780 by 580
  // and agrees with visibleWidth and visibleHeight.
  r.m_min = {10, 10};
  r.m_max = {790, 590};
  return r;
}
OdGsDCRectDouble CVyView::visibleScreenRectInViewCoordinates() const {
  hostctl::record("visibleScreenRectInViewCoordinates");
  OdGsDCRectDouble r;
  // This is the middle half, in each direction, of the -1 to 1 range that the 2d screenRect
  // reports.
  r.m_min = {-0.5, -0.5};
  r.m_max = {0.5, 0.5};
  return r;
}
OdDbStub* CVyView::viewportObjectId() const {
  hostctl::record("viewportObjectId");
  // The pointer is a marker to compare, not an object, and must not be dereferenced. It uses all
  // 64 bits, so a caller that narrows it loses part of the value.
  return reinterpret_cast<OdDbStub*>(0xFEDCBA9876543210ull);
}
OdUInt64 CVyView::numDrawables() const {
  hostctl::record("numDrawables");
  // The count is that of the array's slots, the empty one included, so a loop up to it has to
  // expect a null drawable.
  return sizeof(m_drawables) / sizeof(m_drawables[0]);
}
OdSmartPtr<OdGiDrawable> CVyView::drawableAt(OdInt32 nIndex) {
  hostctl::record("drawableAt", nIndex);
  // Negative indexes are refused before the cast to unsigned. Indexes such as -1 and 2 give a null
  // pointer, the same answer as the empty slot 1, so null alone does not mean that the index was
  // out of range.
  if (nIndex < 0 || OdUInt64(nIndex) >= sizeof(m_drawables) / sizeof(m_drawables[0])) return OdSmartPtr<OdGiDrawable>();
  return m_drawables[nIndex];
}

CVyView* GetActiveVyView(OdEdCommandContext* pCmdCtx) {
  hostctl::record("GetActiveVyView", pCmdCtx);
  // The command context is logged but does not choose the view; each context gets the one view
  // last set through setActiveView.
  return g_activeView;
}

// Passing null puts GetActiveVyView back to its initial answer, which keeps one test's view from
// reaching the next.
void hostctl::setActiveView(CVyView* view) { g_activeView = view; }
