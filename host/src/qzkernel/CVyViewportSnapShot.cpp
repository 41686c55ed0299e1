// The stand-in's exported members of the viewport snapshot. They record
// their calls and work on the snapshot's fields.
#include "qzkernel/CVyViewportSnapShot.h"
#include <cmath>
#include "hostctl/Record.h"
#include "qzkernel/CVyView.h"
#include "qzkernel/CVyViewDrawInfo.h"

// m_worldToEye is not listed and so starts default-constructed; the pixel sizes are 0 until one of
// the two Initialize functions succeeds.
CVyViewportSnapShot::CVyViewportSnapShot()
    : m_position(0, 0, 1), m_target(0, 0, 0), m_eyeVector(0, 0, 1), m_upVector(0, 1, 0), m_fieldWidth(1),
      m_fieldHeight(1), m_focalLength(50), m_pixelWidth(0), m_pixelHeight(0), m_visibleRect() {
  hostctl::record("CVyViewportSnapShot::CVyViewportSnapShot");
}

bool CVyViewportSnapShot::InitializeFromView(const CVyView* pView) {
  hostctl::record("InitializeFromView", pView);
  // Leaves before any field is touched, so a failed call keeps the previous snapshot whole.
  if (!pView) return false;
  // Position, target, up vector and field size are not taken from the view; in a reused snapshot
  // they keep their earlier values.
  m_eyeVector = pView->viewDir();
  m_focalLength = pView->focalLength();
  m_pixelWidth = pView->screenWidth();
  m_pixelHeight = pView->screenHeight();
  m_worldToEye = pView->getWorldToEyeTransform();
  m_visibleRect = pView->visibleScreenRect();
  return true;
}
// Fills all the fields except m_worldToEye, which stays from before. Two snapshots filled from the
// same info can therefore compare unequal if one of them was first filled from a view.
bool CVyViewportSnapShot::InitializeFromViewInfo(const CVyViewDrawInfo* pInfo) {
  hostctl::record("InitializeFromViewInfo", pInfo);
  if (!pInfo) return false;
  m_position = pInfo->GetPosition();
  m_target = pInfo->GetTarget();
  m_eyeVector = pInfo->GetViewDir();
  m_upVector = pInfo->GetUpVector();
  m_fieldWidth = pInfo->GetFieldWidth();
  m_fieldHeight = pInfo->GetFieldHeight();
  m_focalLength = pInfo->GetFocalLength();
  m_pixelWidth = pInfo->GetPixelWidth();
  m_pixelHeight = pInfo->GetPixelHeight();
  m_visibleRect = pInfo->GetVisibleScreenRect();
  return true;
}
// Only the call is recorded; the view is not changed.
void CVyViewportSnapShot::ApplyToView(CVyView* pView) const { hostctl::record("ApplyToView", pView); }

bool CVyViewportSnapShot::operator==(const CVyViewportSnapShot& other) const {
  hostctl::record("CVyViewportSnapShot::operator==", &other);
  // Stops at the first difference. Plain numbers such as the field width are compared with no
  // tolerance, and the rectangle is compared coordinate by coordinate. A field added to the
  // snapshot must be added here too, or differences in it go unnoticed.
  return m_position == other.m_position && m_target == other.m_target && m_eyeVector == other.m_eyeVector &&
         m_upVector == other.m_upVector && m_fieldWidth == other.m_fieldWidth &&
         m_fieldHeight == other.m_fieldHeight && m_focalLength == other.m_focalLength &&
         m_pixelWidth == other.m_pixelWidth && m_pixelHeight == other.m_pixelHeight &&
         m_worldToEye == other.m_worldToEye && m_visibleRect.m_min.x == other.m_visibleRect.m_min.x &&
         m_visibleRect.m_min.y == other.m_visibleRect.m_min.y &&
         m_visibleRect.m_max.x == other.m_visibleRect.m_max.x && m_visibleRect.m_max.y == other.m_visibleRect.m_max.y;
}
bool CVyViewportSnapShot::operator!=(const CVyViewportSnapShot& other) const {
  hostctl::record("CVyViewportSnapShot::operator!=", &other);
  // Going through operator== keeps the two answers opposite, and it means one != call leaves two
  // records, first its own and then that of ==.
  return !(*this == other);
}
OdGePoint2d CVyViewportSnapShot::GetNumPixelsInUnitSquare(double dWidth, double dHeight, const OdGePoint3d& point,
                                                          bool bPerspective) const {
  hostctl::record("GetNumPixelsInUnitSquare", dWidth, dHeight, point.x, bPerspective);
  // Not a pixel count but a sum that shows the arguments arrived: 2, 3 and point (10,20,0) give
  // (12,23). The perspective flag appears only in the record.
  return OdGePoint2d(dWidth + point.x, dHeight + point.y);
}
bool CVyViewportSnapShot::IsViewExtentsValid(const OdGeExtents3d& extents) {
  hostctl::record("IsViewExtentsValid", extents.m_max.x);
  const OdGePoint3d& a = extents.m_min;
  const OdGePoint3d& b = extents.m_max;
  // Equal corners pass the order tests, so a flat box is allowed, but the depth must be strictly
  // below the limit. A NaN coordinate makes its comparison false and the box invalid.
  return a.x <= b.x && a.y <= b.y && a.z <= b.z && std::fabs(b.z - a.z) < kMAX_VALID_DEPTH_RANGE;
}
// Only null is refused; the view's settings are not looked at. The overload for viewports works
// alike, and the record text tells the two apart.
bool CVyViewportSnapShot::IsViewSettingsValid(const OdGsView* pView) {
  hostctl::record("IsViewSettingsValid view", pView);
  return pView != nullptr;
}
bool CVyViewportSnapShot::IsViewSettingsValid(const OdDbViewport* pViewport) {
  hostctl::record("IsViewSettingsValid viewport", pViewport);
  return pViewport != nullptr;
}
