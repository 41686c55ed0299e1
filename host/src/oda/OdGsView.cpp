// The SDK view base: it keeps the render mode and the projection.
#include "oda/OdGsView.h"

OdGsView::OdGsView() : m_mode(k2DOptimized), m_projection(kParallel) {}
ODRX_DEFINE_CLASS_INFO(OdGsView, OdRxObject)

OdGsView::RenderMode OdGsView::mode() const { return m_mode; }
bool OdGsView::setMode(RenderMode mode) {
  m_mode = mode;
  return true;
}
bool OdGsView::isPerspective() const { return m_projection == kPerspective; }
void OdGsView::setProjection(Projection projection) { m_projection = projection; }
