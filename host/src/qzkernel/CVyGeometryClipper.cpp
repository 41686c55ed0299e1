#include "qzkernel/CVyGeometryClipper.h"

CVyGeometryClipper::CVyGeometryClipper() {}
CVyGeometryClipper::~CVyGeometryClipper() {}

namespace {
class CVyGeometryClipperImpl : public CVyGeometryClipper {};
}  // namespace

ODRX_DEFINE_MEMBERS_IMPL(CVyGeometryClipper, OdRxObject, CVyGeometryClipperImpl)
