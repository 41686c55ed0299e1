// The camera of a view at one moment, to compare with a later state or to
// apply back to a view. A concrete record shared with the host byte for
// byte (296 bytes); destroying one runs no code.
#pragma once
#include <cstddef>
#include <type_traits>
#include "oda/OdDb.h"
#include "oda/OdGe.h"

// Keeps one view's camera as plain values: fill it from a view or from its draw info, compare it
// with another, or apply it to a view. The getters are compiled into the caller and read the
// fields at fixed offsets, while the other members are only declared here and run in the host.
// Both sides must therefore agree on the layout, which the checks at the end enforce at compile
// time.
class CVyView;
class CVyViewDrawInfo;
class OdGsView;
class OdDbViewport;

class CVyViewportSnapShot {
 public:
  CVyViewportSnapShot();
  ~CVyViewportSnapShot() = default;

  // Inline field accessors.
  OdGePoint3d GetPosition() const { return m_position; }
  OdGePoint3d GetTarget() const { return m_target; }
  // The vectors, matrix and rectangle are returned by reference into this object, so a caller must
  // not keep them beyond the snapshot's life; the two points come back as copies.
  const OdGeVector3d& GetEyeVector() const { return m_eyeVector; }
  const OdGeVector3d& GetUpVector() const { return m_upVector; }
  double GetFieldWidth() const { return m_fieldWidth; }
  double GetFieldHeight() const { return m_fieldHeight; }
  double GetFocalLength() const { return m_focalLength; }
  double GetPixelWidth() const { return m_pixelWidth; }
  double GetPixelHeight() const { return m_pixelHeight; }
  const OdGeMatrix3d& GetWorldToEyeMatrix() const { return m_worldToEye; }
  const OdGsDCRectDouble& GetVisibleRect() const { return m_visibleRect; }

  // Exported members of the host.
  bool InitializeFromView(const CVyView* pView);
  bool InitializeFromViewInfo(const CVyViewDrawInfo* pInfo);
  void ApplyToView(CVyView* pView) const;
  bool operator==(const CVyViewportSnapShot& other) const;
  bool operator!=(const CVyViewportSnapShot& other) const;
  OdGePoint2d GetNumPixelsInUnitSquare(double dWidth, double dHeight, const OdGePoint3d& point, bool bPerspective) const;
  static bool IsViewExtentsValid(const OdGeExtents3d& extents);
  static bool IsViewSettingsValid(const OdGsView* pView);
  static bool IsViewSettingsValid(const OdDbViewport* pViewport);

#ifndef SWIG
 private:
  // Lets the checks below take offsetof of private fields without making them public.
  friend struct CVyViewportSnapShotLayout;

  // Declaration order is the layout: inserting, removing or reordering a field shifts those after
  // it.
  OdGePoint3d m_position;
  OdGePoint3d m_target;
  OdGeVector3d m_eyeVector;
  OdGeVector3d m_upVector;
  double m_fieldWidth;
  double m_fieldHeight;
  double m_focalLength;
  double m_pixelWidth;
  double m_pixelHeight;
  OdGeMatrix3d m_worldToEye;
  OdGsDCRectDouble m_visibleRect;
#endif
};

// The null viewport key and the largest valid depth range.
const OdUInt64 NullViewportKey = 0;
const double kMAX_VALID_DEPTH_RANGE = 1.0e250;

#ifndef SWIG
struct CVyViewportSnapShotLayout {
  typedef CVyViewportSnapShot T;
  // Four 24-byte points and vectors take 96 bytes, five doubles 40, the 4x4 matrix 128 and the
  // rectangle 32: 96 + 40 + 128 + 32 = 296, with no padding.
  static_assert(sizeof(T) == 0x128, "the snapshot spans 296 bytes");
  static_assert(std::is_trivially_destructible<T>::value, "destroying a snapshot runs no code");
  static_assert(offsetof(T, m_position) == 0x000, "position");
  static_assert(offsetof(T, m_target) == 0x018, "target");
  static_assert(offsetof(T, m_eyeVector) == 0x030, "eye vector");
  static_assert(offsetof(T, m_upVector) == 0x048, "up vector");
  static_assert(offsetof(T, m_fieldWidth) == 0x060, "field width");
  static_assert(offsetof(T, m_fieldHeight) == 0x068, "field height");
  static_assert(offsetof(T, m_focalLength) == 0x070, "focal length");
  static_assert(offsetof(T, m_pixelWidth) == 0x078, "pixel width");
  static_assert(offsetof(T, m_pixelHeight) == 0x080, "pixel height");
  static_assert(offsetof(T, m_worldToEye) == 0x088, "world to eye");
  static_assert(offsetof(T, m_visibleRect) == 0x108, "visible rectangle");
};
#endif
