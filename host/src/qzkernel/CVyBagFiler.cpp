#include "qzkernel/CVyBagFiler.h"

CVyBagFiler::CVyBagFiler() {}
CVyBagFiler::~CVyBagFiler() {}

namespace {
class CVyBagFilerImpl : public CVyBagFiler {};
}  // namespace

ODRX_DEFINE_MEMBERS_IMPL(CVyBagFiler, OdRxObject, CVyBagFilerImpl)
