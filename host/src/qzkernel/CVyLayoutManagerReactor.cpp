/*
 * Records the creation of a layout manager reactor and the two notices about a layout going out of
 * or coming into use, each with the layout's name and the number of its id, and does nothing else
 * with them.
 */
#include "qzkernel/CVyLayoutManagerReactor.h"
#include "hostctl/Record.h"

ODRX_DEFINE_MEMBERS_IMPL(CVyLayoutManagerReactor, OdDbLayoutManagerReactor, CVyLayoutManagerReactor)

CVyLayoutManagerReactor::CVyLayoutManagerReactor() { hostctl::record("CVyLayoutManagerReactor::CVyLayoutManagerReactor"); }
CVyLayoutManagerReactor::~CVyLayoutManagerReactor() {}

void CVyLayoutManagerReactor::layoutToBeDeactivated(const OdString& layoutName, const OdDbObjectId& layoutId) {
  hostctl::record("CVyLayoutManagerReactor::layoutToBeDeactivated", layoutName, layoutId.number());
}
void CVyLayoutManagerReactor::layoutToBeActivated(const OdString& layoutName, const OdDbObjectId& layoutId) {
  hostctl::record("CVyLayoutManagerReactor::layoutToBeActivated", layoutName, layoutId.number());
}
