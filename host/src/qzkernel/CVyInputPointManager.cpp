// The stand-in input-point manager: it keeps its trackers and input-context
// reactors in order, lends its own hit-test object and snap, tracking and
// ortho points, keeps its switches and the points it is given, and drives
// its trackers on request. Every operation records its call.
#include "qzkernel/CVyInputPointManager.h"
#include <algorithm>
#include "hostctl/Record.h"
#include "hostctl/Show.h"
#include "qzkernel/CVyTracker.h"

namespace {
// Each value is a separate bit because all the switches share m_switches; a new one must be the
// next unused power of two, or two switches would change together.
enum Switch : unsigned { kOsnap = 1, kOtrack = 2, kOtrackPolar = 4, kOrtho = 8, kGrips = 16, kSnap = 32, kAbort = 64 };
// Indexes into m_points, which therefore needs at least six entries, kCursorClick being 5.
enum PointIndex { kPrimary, kPrimaryClick, kRubberLine, kRubberLineClick, kCursor, kCursorClick };

// Takes out one entry at most and keeps the order of the rest. An item that was added twice stays
// in the list once, and an absent one changes nothing.
template <class T>
void removeFirst(std::vector<T*>& items, T* item) {
  auto it = std::find(items.begin(), items.end(), item);
  if (it != items.end()) items.erase(it);
}

// What the three view statics write: an origin that tells them apart and
// the x and y axes.
void writeSystem(double originX, OdGePoint3d& origin, OdGeVector3d& xAxis, OdGeVector3d& yAxis) {
  // Overwrites all three outputs, so callers need not prepare them. GetWorkingPlaneSystem passes
  // 0, GetWorkPlane 1, GetCursorSystem 2 and GetElevatedUcsPlane 3, so the origin's x tells which
  // one answered.
  origin = OdGePoint3d(originX, 0, 0);
  xAxis = OdGeVector3d::kXAxis;
  yAxis = OdGeVector3d::kYAxis;
}
}  // namespace

// Starts with every switch off, no base point and no document; only createFor fills in the
// document, so a manager from createObject answers null to GetVyDocument.
CVyInputPointManager::CVyInputPointManager()
    : m_pDocument(nullptr),
      m_pRibbonState(nullptr),
      m_pDraggingPreview(nullptr),
      m_hasBase(false),
      m_osmode(0),
      m_updating(false),
      m_switches(0) {}
CVyInputPointManager::~CVyInputPointManager() {}

ODRX_DEFINE_CLASS_INFO(CVyInputPointManager, OdRxObject)
OdSmartPtr<CVyInputPointManager> CVyInputPointManager::cast(const OdRxObject* pObj) {
  hostctl::record("CVyInputPointManager::cast", pObj);
  if (!pObj) return OdSmartPtr<CVyInputPointManager>();
  // The reference that queryX adds is handed to the smart pointer by kOdRxObjAttach. Without it
  // the pointer would add a second reference and the object would never be freed. An object of
  // another class gives a null pointer.
  return OdSmartPtr<CVyInputPointManager>(
      static_cast<CVyInputPointManager*>(pObj->queryX(CVyInputPointManager::desc())), kOdRxObjAttach);
}
OdSmartPtr<CVyInputPointManager> CVyInputPointManager::createObject() {
  hostctl::record("CVyInputPointManager::createObject");
  return OdRxObjectImpl<CVyInputPointManager>::createObject();
}
// Called by the document on first use of its manager. The link back is a raw pointer that adds no
// reference, so it is good only while the document lives.
OdSmartPtr<CVyInputPointManager> CVyInputPointManager::createFor(CVyDocument* pDocument) {
  OdSmartPtr<CVyInputPointManager> manager = OdRxObjectImpl<CVyInputPointManager>::createObject();
  if (manager) manager->m_pDocument = pDocument;
  return manager;
}

// The trackers are updated in order with the manager's hit-test object; an
// eager one acts. Gives the number whose action returned true.
int CVyInputPointManager::driveTrackers(CVyView* pView) {
  // Holds m_updating true for the length of the pass. The destructor resets it on every way out,
  // including an exception thrown by a tracker.
  struct Updating {
    bool& flag;
    explicit Updating(bool& f) : flag(f) { flag = true; }
    ~Updating() { flag = false; }
  } updating(m_updating);
  int acted = 0;
  // The loop runs over a copy, so a tracker may add or remove trackers from inside Update or
  // DoAction without invalidating the iteration. One added during the pass is first driven in the
  // next pass; one removed during it is still visited, so it must stay alive until the pass ends.
  const std::vector<CVyTracker*> trackers = m_trackers;
  for (CVyTracker* tracker : trackers) {
    // All trackers get the same m_hit, so whatever one writes there is seen by its own IsEager and
    // DoAction and by the trackers after it.
    tracker->Update(pView, &m_hit);
    // DoAction runs only for an eager tracker, and a successful action does not stop the loop.
    // With three trackers, the first not eager, the second eager but returning false and the third
    // eager and returning true, the result is 1.
    if (tracker->IsEager(&m_hit) && tracker->DoAction(&m_hit)) ++acted;
  }
  return acted;
}

// Turns the method name into the recorded text. The ## before __VA_ARGS__ drops the comma when
// there are no further arguments, so RECORD(GetHitTestInfo) still compiles.
#define RECORD(Name, ...) hostctl::record("CVyInputPointManager::" #Name, ##__VA_ARGS__)

// Raw pointers, as the host keeps them: removing before deleting is the
// owner's duty.
void CVyInputPointManager::AddInputContextReactor(CVyInputContextReactor* pReactor) {
  RECORD(AddInputContextReactor, pReactor);
  // Null is recorded but not stored. Duplicates are not filtered: a reactor added twice needs two
  // removals.
  if (pReactor) m_reactors.push_back(pReactor);
}
void CVyInputPointManager::RemoveInputContextReactor(CVyInputContextReactor* pReactor) {
  RECORD(RemoveInputContextReactor, pReactor);
  removeFirst(m_reactors, pReactor);
}
void CVyInputPointManager::AddTracker(CVyTracker* pTracker, bool bFlag) {
  RECORD(AddTracker, pTracker, bFlag);
  // Must come before m_bAdded is set, and it also keeps null out of the list that driveTrackers
  // dereferences.
  if (!pTracker) return;
  m_trackers.push_back(pTracker);
  pTracker->m_bAdded = true;
}
void CVyInputPointManager::RemoveTracker(CVyTracker* pTracker) {
  RECORD(RemoveTracker, pTracker);
  // The flag is cleared only for a tracker found in this manager's list. A null or unlisted
  // pointer is thus never dereferenced, and a tracker listed elsewhere keeps its flag.
  if (std::find(m_trackers.begin(), m_trackers.end(), pTracker) == m_trackers.end()) return;
  removeFirst(m_trackers, pTracker);
  pTracker->m_bAdded = false;
}
// The same object that driveTrackers hands to the trackers, so changes made through this pointer
// reach the next pass.
CVyHitTestInfo* CVyInputPointManager::GetHitTestInfo() {
  RECORD(GetHitTestInfo);
  return &m_hit;
}
bool CVyInputPointManager::IsUpdateTrackersActive() const {
  RECORD(IsUpdateTrackersActive);
  // True only when asked from within driveTrackers, for example by a tracker in its Update.
  return m_updating;
}
bool CVyInputPointManager::IsDrawTrackersActive() const {
  RECORD(IsDrawTrackersActive);
  return false;
}
void CVyInputPointManager::AddGrVecsVector(CVyView* pView, OdUInt32 color, const OdGePoint3d& from,
                                           const OdGePoint3d& to, OdInt32 highlight) {
  RECORD(AddGrVecsVector, pView, color, hostctl::show(from), hostctl::show(to), highlight);
}

// Returns a reference into m_points, not a copy: a caller that needs the old value after a later
// set must copy it first.
#define POINT_GETTER(Name, Index)                                    \
  const OdGePoint3d& CVyInputPointManager::Name() const {            \
    RECORD(Name);                                                    \
    return m_points[Index];                                          \
  }
// Each getter reads its own slot, so SetPrimaryPoint moves what GetPrimaryPoint gives and leaves
// GetPrimaryClickPoint as it was.
POINT_GETTER(GetPrimaryPoint, kPrimary)
POINT_GETTER(GetPrimaryClickPoint, kPrimaryClick)
POINT_GETTER(GetRubberLinePoint, kRubberLine)
POINT_GETTER(GetRubberLineClickPoint, kRubberLineClick)
POINT_GETTER(GetCursorPoint, kCursor)
POINT_GETTER(GetCursorClickPoint, kCursorClick)

const OdGePoint3d* CVyInputPointManager::GetBasePoint() const {
  RECORD(GetBasePoint);
  // Null means that no base point is set. The separate flag is needed because the origin is itself
  // a valid base point.
  return m_hasBase ? &m_base : nullptr;
}
void CVyInputPointManager::SetBasePoint(const OdGePoint3d* pPoint) {
  RECORD(SetBasePoint, pPoint);
  // Null clears the base point: m_base keeps its old coordinates, but GetBasePoint no longer lends
  // them. A given point is copied, so the caller's may go away afterwards.
  m_hasBase = pPoint != nullptr;
  if (pPoint) m_base = *pPoint;
}
void CVyInputPointManager::SetRubberLinePoint(const OdGePoint3d* pPoint) {
  RECORD(SetRubberLinePoint, pPoint);
  // Unlike SetBasePoint, null does not clear anything here; the previous point stays.
  if (pPoint) m_points[kRubberLine] = *pPoint;
}
CVyOtrackPoint* CVyInputPointManager::GetOtrackPoint() {
  RECORD(GetOtrackPoint);
  return &m_otrack;
}
CVyOrthoPoint* CVyInputPointManager::GetOrthoPoint() {
  RECORD(GetOrthoPoint);
  return &m_ortho;
}
// The flag is only recorded; both values lend the same object.
CVyOsnapPoint* CVyInputPointManager::GetOsnapPoint(bool bFlag) {
  RECORD(GetOsnapPoint, bFlag);
  return &m_osnap;
}
void CVyInputPointManager::SetOsnapPoint(const CVyOsnapPoint* pPoint) { RECORD(SetOsnapPoint, pPoint); }
void CVyInputPointManager::SetOsnapPoint(CVyOsnapPoint::OsnapMode mode, const OdGePoint3d& point,
                                         const OdDbFullSubentPath& path, const OdDbFullSubentPath& secondPath) {
  RECORD(SetOsnapPoint, int(mode), hostctl::show(point), &path, &secondPath);
}
// No selection sets in the stand-in.
CVySelectionSet* CVyInputPointManager::GetSelectionSet(OdInt32 which) {
  RECORD(GetSelectionSet, which);
  return nullptr;
}
CVySelectionSet* CVyInputPointManager::GetSelectionSetCopy() {
  RECORD(GetSelectionSetCopy);
  return nullptr;
}

// Defines a setter and getter pair over one bit, leaving the other bits alone. With osnap and
// polar tracking on, m_switches is 1 | 4 = 5; EnableOsnapCalculation(false) gives 5 & ~1 = 4, so
// polar tracking stays on.
#define SWITCH(Enable, Is, Bit)                                      \
  void CVyInputPointManager::Enable(bool bEnable) {                  \
    RECORD(Enable, bEnable);                                         \
    m_switches = bEnable ? (m_switches | Bit) : (m_switches & ~Bit); \
  }                                                                  \
  bool CVyInputPointManager::Is() const {                            \
    RECORD(Is);                                                      \
    return (m_switches & Bit) != 0;                                  \
  }
SWITCH(EnableOsnapCalculation, IsOsnapCalculationEnabled, kOsnap)
SWITCH(EnableOtrackCalculation, IsOtrackCalculationEnabled, kOtrack)
SWITCH(EnableOrthoCalculation, IsOrthoCalculationEnabled, kOrtho)
SWITCH(EnableGripsCalculation, IsGripsCalculationEnabled, kGrips)
SWITCH(EnableSnapCalculation, IsSnapCalculationEnabled, kSnap)
SWITCH(EnableOtrackPolarCalculation, IsOtrackPolarCalculationEnabled, kOtrackPolar)

bool CVyInputPointManager::IsCursorSnapping() const {
  RECORD(IsCursorSnapping);
  return false;
}
OdInt16 CVyInputPointManager::GetCurrentOSMODE() const {
  RECORD(GetCurrentOSMODE);
  return m_osmode;
}
void CVyInputPointManager::SetCurrentOSMODE(OdInt16 osmode) {
  RECORD(SetCurrentOSMODE, osmode);
  // Kept apart from the kOsnap switch: setting a mode does not enable the calculation, and
  // disabling the calculation does not reset the mode.
  m_osmode = osmode;
}
const OdGePlane* CVyInputPointManager::GetWorkingPlane() const {
  RECORD(GetWorkingPlane);
  return &m_workingPlane;
}
void CVyInputPointManager::AddOtrackBasePoint(const OdGePoint3d* pPoint, bool bFlag) {
  RECORD(AddOtrackBasePoint, pPoint, bFlag);
}
void CVyInputPointManager::ClearOtrackBasePoints() { RECORD(ClearOtrackBasePoints); }
void CVyInputPointManager::SkipCurrentInputPoint(bool bSkip) { RECORD(SkipCurrentInputPoint, bSkip); }
CVyDocument* CVyInputPointManager::GetVyDocument() {
  RECORD(GetVyDocument);
  return m_pDocument;
}
// The working plane lies five units below the world's XY plane.
OdGeMatrix3d CVyInputPointManager::WorldToWorkingPlaneMatrix() const {
  RECORD(WorldToWorkingPlaneMatrix);
  OdGeMatrix3d m;
  m.entry[2][3] = -5;
  return m;
}
void CVyInputPointManager::GetWorkingPlaneSystem(OdGePoint3d& origin, OdGeVector3d& xAxis,
                                                 OdGeVector3d& yAxis) const {
  RECORD(GetWorkingPlaneSystem, &origin, &xAxis, &yAxis);
  writeSystem(0, origin, xAxis, yAxis);
}
void CVyInputPointManager::AllowAbortOperation(bool bAllow) {
  RECORD(AllowAbortOperation, bAllow);
  // Shares m_switches with the SWITCH pairs, so it too must change only its own bit.
  m_switches = bAllow ? (m_switches | kAbort) : (m_switches & ~kAbort);
}
// Nothing aborts in the stand-in.
bool CVyInputPointManager::OperationAborted() const {
  RECORD(OperationAborted);
  return false;
}
void CVyInputPointManager::ResetAbortOperation(bool bFlag) { RECORD(ResetAbortOperation, bFlag); }
// The snap matrix moves the snap point to the origin.
bool CVyInputPointManager::CalculateWCSToSnapMatrix(const OdGePoint2d& point, OdGeMatrix3d& matrix, OdInt32 third,
                                                    OdIntPtr fourth) {
  RECORD(CalculateWCSToSnapMatrix, hostctl::show(point), &matrix, third, fourth);
  // Resets the caller's matrix to identity first, so nothing it held before remains. For the point
  // (3, 4) the translation becomes (-3, -4, 0), which takes (3, 4, 0) to (0, 0, 0). The last two
  // arguments are only recorded.
  matrix = OdGeMatrix3d();
  matrix.entry[0][3] = -point.x;
  matrix.entry[1][3] = -point.y;
  return true;
}
void CVyInputPointManager::SetPrimaryPoint(const OdGePoint3d& point, bool bFlag) {
  RECORD(SetPrimaryPoint, hostctl::show(point), bFlag);
  m_points[kPrimary] = point;
}
void CVyInputPointManager::CacheMe(const void* pData, bool bCache) { RECORD(CacheMe, pData, bCache); }
CVyRibbonContextualState* CVyInputPointManager::GetRibbonContextualState() {
  RECORD(GetRibbonContextualState);
  return m_pRibbonState;
}
void CVyInputPointManager::SetRibbonContextualState(CVyRibbonContextualState* pState) {
  RECORD(SetRibbonContextualState, pState);
  // Only the raw pointer is kept. Whoever sets it must keep the state alive, or set null before it
  // goes, since the getter hands it out again.
  m_pRibbonState = pState;
}
OdGiDrawable* CVyInputPointManager::GetDraggingPreview() {
  RECORD(GetDraggingPreview);
  return m_pDraggingPreview;
}
void CVyInputPointManager::SetDraggingPreview(OdGiDrawable* pPreview) {
  RECORD(SetDraggingPreview, pPreview);
  // Adds no reference to the drawable, so the preview must outlive its use here or be replaced
  // with null first.
  m_pDraggingPreview = pPreview;
}
const CVyOsnapPoint* CVyInputPointManager::GetLastOsnapPoint() const {
  RECORD(GetLastOsnapPoint);
  // A separate object from the one GetOsnapPoint lends, so changes made through that pointer do
  // not show here.
  return &m_lastOsnap;
}

void CVyInputPointManager::GetWorkPlane(const CVyView* pView, OdGePoint3d& origin, OdGeVector3d& xAxis,
                                        OdGeVector3d& yAxis) {
  RECORD(GetWorkPlane, pView, &origin, &xAxis, &yAxis);
  // The view is only recorded, so the system written is the same for any view, null included; this
  // also holds for the two functions below.
  writeSystem(1, origin, xAxis, yAxis);
}
void CVyInputPointManager::GetCursorSystem(const CVyView* pView, OdGePoint3d& origin, OdGeVector3d& xAxis,
                                           OdGeVector3d& yAxis) {
  RECORD(GetCursorSystem, pView, &origin, &xAxis, &yAxis);
  writeSystem(2, origin, xAxis, yAxis);
}
void CVyInputPointManager::GetElevatedUcsPlane(const CVyView* pView, OdGePoint3d& origin, OdGeVector3d& xAxis,
                                               OdGeVector3d& yAxis) {
  RECORD(GetElevatedUcsPlane, pView, &origin, &xAxis, &yAxis);
  writeSystem(3, origin, xAxis, yAxis);
}
