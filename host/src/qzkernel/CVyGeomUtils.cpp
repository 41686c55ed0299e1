#include "qzkernel/CVyGeomUtils.h"
#include "hostctl/Services.h"

CVyGeomUtils::CVyGeomUtils() {}
CVyGeomUtils::~CVyGeomUtils() {}

namespace {
class StandInGeomUtils : public CVyGeomUtils {};
StandInGeomUtils g_geomUtils;
}  // namespace

namespace hostctl {
CVyGeomUtils* standInGeomUtils() { return &g_geomUtils; }
}  // namespace hostctl
