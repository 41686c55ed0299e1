// Stand-in for the SDK's graphics view: the base of the host's views. It
// carries the render mode and the projection; its other operations are the
// SDK's and absent here.
#pragma once
#include "oda/OdGe.h"
#include "oda/RxObject.h"

class OdGsView : public OdRxObject {
 public:
  enum RenderMode {
    kBoundingBox = -1,
    k2DOptimized = 0,
    kWireframe = 1,
    kHiddenLine = 2,
    kFlatShaded = 3,
    kGouraudShaded = 4,
    kFlatShadedWithWireframe = 5,
    kGouraudShadedWithWireframe = 6
  };
  enum Projection { kParallel = 0, kPerspective = 1 };

  static OdRxClass* desc();
  OdRxClass* isA() const override;
  OdRxObject* queryX(const OdRxClass* pClass) const override;

  virtual RenderMode mode() const;
  virtual bool setMode(RenderMode mode);
  virtual bool isPerspective() const;
  virtual void setProjection(Projection projection);

 protected:
  OdGsView();

 private:
  RenderMode m_mode;
  Projection m_projection;
};

// The SDK's deviation kinds, asked of a view for one point.
enum OdGiDeviationType {
  kOdGiMaxDevForCircle = 0,
  kOdGiMaxDevForCurve = 1,
  kOdGiMaxDevForBoundary = 2,
  kOdGiMaxDevForIsoline = 3,
  kOdGiMaxDevForFacet = 4
};

// Extents that may also be a box along arbitrary axes; the view fills them.
class OdGeBoundBlock3d {
 public:
  OdGeBoundBlock3d() {}
  OdGeBoundBlock3d(const OdGePoint3d& mn, const OdGePoint3d& mx) : m_min(mn), m_max(mx) {}
  OdGePoint3d m_min, m_max;
};
