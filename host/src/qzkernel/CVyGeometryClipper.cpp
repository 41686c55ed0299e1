// The stand-in clipper: its operations record their calls.
#include "qzkernel/CVyGeometryClipper.h"
#include "hostctl/Record.h"

CVyGeometryClipper::CVyGeometryClipper() {}
CVyGeometryClipper::~CVyGeometryClipper() {}

void CVyGeometryClipper::SetClipBoundary(const OdGiClipBoundary* pBoundary) {
  hostctl::record("CVyGeometryClipper::SetClipBoundary", "clip boundary", pBoundary);
}
void CVyGeometryClipper::SetClipBoundary(const OdArray<OdGePoint2d>* pBoundary) {
  hostctl::record("CVyGeometryClipper::SetClipBoundary", "points", pBoundary);
}
// Each matrix is shown by its x translation.
void CVyGeometryClipper::SetTransform(const OdGeMatrix3d& modelToClip, const OdGeMatrix3d& clipToModel) {
  hostctl::record("CVyGeometryClipper::SetTransform", modelToClip.entry[0][3], clipToModel.entry[0][3]);
}
// The stand-in clips nothing: its stage is the destination itself.
OdGiConveyorGeometry* CVyGeometryClipper::GetClipper(OdGiConveyorGeometry& destination) {
  hostctl::record("CVyGeometryClipper::GetClipper", &destination);
  return &destination;
}

namespace {
class CVyGeometryClipperImpl : public CVyGeometryClipper {};
}  // namespace

ODRX_DEFINE_MEMBERS_IMPL(CVyGeometryClipper, OdRxObject, CVyGeometryClipperImpl)
