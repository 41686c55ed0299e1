// The stand-in's exported members of the drawing information. They record
// their calls (so the constructor and every member can be told to throw) and
// work on the same fields the inline accessors read.
#include "qzkernel/CVyViewDrawInfo.h"
#include <cstring>
#include "MarkedMatrix.h"
#include "hostctl/Record.h"
#include "qzkernel/CVyView.h"

// The defaults describe a viewer at (0,0,1) looking at the origin: m_viewDir (0,0,-1) is target
// minus position, the same rule InitializeView follows, so keep the three in step when changing
// one. The pixel sizes stay 0 until InitializeOutputSize or InitializeFromDbViewport sets them.
CVyViewDrawInfo::CVyViewDrawInfo()
    : m_pixelWidth(0), m_pixelHeight(0), m_visiblePixelWidth(0), m_visiblePixelHeight(0),
      m_viewDir(0, 0, -1), m_position(0, 0, 1), m_upVector(0, 1, 0), m_target(0, 0, 0),
      m_fieldWidth(1), m_fieldHeight(1), m_lensLength(50), m_renderMode(OdGsView::k2DOptimized),
      m_insideSelect(false), m_PDFFRAME(1), m_VIEWRES(1000), m_perspective(false), m_initialUpdate(true),
      m_hostFlags(0), m_FILLMODE(true), m_TEXTFILL(true), m_QTEXTMODE(false), m_XCLIPFRAME(false),
      m_drawImages(true), m_cadWindowId(0), m_pVisualStyle(nullptr), m_drawSkipped(false),
      m_frontClip(0), m_backClip(0), m_frontClipped(false), m_backClipped(false), m_focalLength(50),
      m_rapidMode(false), m_IMAGEFRAME(1), m_useGsModel(false), m_fadeMode(false), m_dragging(false),
      m_extentsCalculationActive(false), m_drawDecoration(kDecorationNone), m_debugMode(0),
      m_pDatabase(nullptr), m_plotGeneration(false), m_scalingLineweights(false), m_hostReserved{},
      m_useLinetyper(true), m_useLineWeights(true), m_orbitMode(false), m_pView(nullptr),
      m_screenRect(), m_visibleScreenRect(), m_visibleScreenRectInView(), m_hardwareTransformations(false),
      m_useTransparency(false), m_useLineSmoothing(false), m_pClipBoundary(nullptr), m_lineweightToDcScale(0) {
  // A grey ramp: black background (entry 0) and white foreground (entry 7).
  for (int i = 0; i < kPaletteSize; ++i) m_palette[i] = OdUInt32(i) * 0x010101u;
  // Must come after the loop, which would otherwise overwrite entry 7 with its ramp value 7 *
  // 0x010101 = 0x070707, a near-black.
  m_palette[7] = 0xFFFFFFu;
  // Recorded last, once the fields are set. If the record is told to throw, construction fails, so
  // the destructor does not run and the caller gets no object.
  hostctl::record("CVyViewDrawInfo::CVyViewDrawInfo");
}
CVyViewDrawInfo::~CVyViewDrawInfo() {}

// As in the other setters, the record comes before the assignment: when it is told to throw, the
// field still holds its old value.
void CVyViewDrawInfo::AllowHardwareTransformations(bool bAllow) {
  hostctl::record("AllowHardwareTransformations", bAllow);
  m_hardwareTransformations = bAllow;
}
void CVyViewDrawInfo::SetRenderMode(OdGsView::RenderMode mode) {
  hostctl::record("SetRenderMode", int(mode));
  m_renderMode = mode;
}
// The size goes into the record only; no field keeps it, so later getters are unaffected.
void CVyViewDrawInfo::SetScalePixelSize(double size) { hostctl::record("SetScalePixelSize", size); }
// Full and visible size are set together, so after 800 by 600 the visible getters also answer 800
// and 600.
void CVyViewDrawInfo::InitializeOutputSize(double width, double height) {
  hostctl::record("InitializeOutputSize", width, height);
  m_pixelWidth = m_visiblePixelWidth = width;
  m_pixelHeight = m_visiblePixelHeight = height;
}
void CVyViewDrawInfo::InitializePalette(const OdUInt32* pColors) {
  hostctl::record("InitializePalette", pColors);
  // Copies the whole palette at once, so pColors must point to at least kPaletteSize entries. A
  // null pointer leaves the current palette in place, which is the grey ramp if none was set
  // before.
  if (pColors) std::memcpy(m_palette, pColors, sizeof(m_palette));
}
void CVyViewDrawInfo::InitializeDatabase(const CVyDatabase* pDatabase) {
  hostctl::record("InitializeDatabase", pDatabase);
  m_pDatabase = pDatabase;
}
bool CVyViewDrawInfo::InitializeFromVyView(const CVyView* pView) {
  hostctl::record("InitializeFromVyView", pView);
  // Stored before the null test, so a null view also clears the view kept from an earlier call,
  // while the render mode and projection stay as they were.
  m_pView = pView;
  if (!pView) return false;
  // Only the mode and the perspective flag are taken over; position, target, field and pixel sizes
  // keep their earlier values.
  m_renderMode = pView->mode();
  m_perspective = pView->isPerspective();
  return true;
}
// The fields are filled even for a null id; the result only tells whether the id was non-null, so
// false does not mean that the old sizes and plot flag survived.
bool CVyViewDrawInfo::InitializeFromDbViewport(OdDbObjectId viewportId, OdInt32 nWidth, OdInt32 nHeight, bool bPlot) {
  hostctl::record("InitializeFromDbViewport", viewportId.number(), nWidth, nHeight, bPlot);
  m_viewportId = viewportId;
  m_pixelWidth = m_visiblePixelWidth = nWidth;
  m_pixelHeight = m_visiblePixelHeight = nHeight;
  m_plotGeneration = bPlot;
  return !viewportId.isNull();
}
void CVyViewDrawInfo::InitializeView(const OdGePoint3d& position, const OdGePoint3d& target,
                                     const OdGeVector3d& upVector, double fieldWidth, double fieldHeight,
                                     OdGsView::Projection projection) {
  hostctl::record("InitializeView", position.x, target.x, upVector.y, fieldWidth, fieldHeight, int(projection));
  m_position = position;
  m_target = target;
  m_upVector = upVector;
  // The direction runs from the viewer to the target and is not normalised: position (0,0,10) and
  // target (0,0,0) give (0,0,-10). Equal points give a zero vector.
  m_viewDir = OdGeVector3d(target.x - position.x, target.y - position.y, target.z - position.z);
  m_fieldWidth = fieldWidth;
  m_fieldHeight = fieldHeight;
  m_perspective = projection == OdGsView::kPerspective;
}
// Only the field size follows the box: corners (0,0,0) and (20,10,5) give a field of 20 by 10. The
// depth is ignored, and position, target and direction stay unchanged.
void CVyViewDrawInfo::InitializeViewByExtents(const OdGeExtents3d& extents) {
  hostctl::record("InitializeViewByExtents", extents.m_max.x);
  m_fieldWidth = extents.m_max.x - extents.m_min.x;
  m_fieldHeight = extents.m_max.y - extents.m_min.y;
}
void CVyViewDrawInfo::InitializeViewByExtentsAndDirection(const OdGeExtents3d& extents, const OdGeVector3d& direction) {
  hostctl::record("InitializeViewByExtentsAndDirection", extents.m_max.x, direction.z);
  m_fieldWidth = extents.m_max.x - extents.m_min.x;
  m_fieldHeight = extents.m_max.y - extents.m_min.y;
  // Stored as given, without moving position or target, so after this call the direction need not
  // equal target minus position.
  m_viewDir = direction;
}
void CVyViewDrawInfo::SetInitialActiveAreaInViewCoordinates(const OdGeExtents3d& extents) {
  hostctl::record("SetInitialActiveAreaInViewCoordinates", extents.m_max.x);
  m_initialActiveArea = extents;
}
void CVyViewDrawInfo::ResetInitialActiveAreaInViewCoordinates() {
  hostctl::record("ResetInitialActiveAreaInViewCoordinates");
  // A default-constructed box takes the place of the stored one, the same state a newly made info
  // has, since the constructor does not list this field.
  m_initialActiveArea = OdGeExtents3d();
}
// This call and the two contour variants below only record their arguments; m_initialActiveArea
// changes only through the two functions above.
void CVyViewDrawInfo::SetInitialActiveAreaByViewport(const CVyView* pView) {
  hostctl::record("SetInitialActiveAreaByViewport", pView);
}
void CVyViewDrawInfo::SetInitialActiveAreaByWCSContour(const CVyView* pView, const OdGePoint3d* pPoints, OdInt32 nPoints) {
  hostctl::record("SetInitialActiveAreaByWCSContour", pView, pPoints, nPoints);
}
void CVyViewDrawInfo::SetInitialActiveAreaByEYEContour(const CVyView* pView, const OdGePoint2d* pPoints, OdInt32 nPoints) {
  hostctl::record("SetInitialActiveAreaByEYEContour", pView, pPoints, nPoints);
}
const OdGiClipBoundary* CVyViewDrawInfo::GetClipBoundary() const {
  hostctl::record("GetClipBoundary");
  return m_pClipBoundary;
}
void CVyViewDrawInfo::SetClipBoundary(const OdGiClipBoundary* pBoundary) {
  hostctl::record("SetClipBoundary", pBoundary);
  // The pointer is kept and the boundary is not copied, so it must outlive its use through
  // GetClipBoundary. Passing null removes it.
  m_pClipBoundary = pBoundary;
}
// The reference is to the member itself, so the next SetFrozenLayerList changes what the caller
// sees; copy the array to keep the old names.
const OdArray<OdString>& CVyViewDrawInfo::GetFrozenLayerListNames() const {
  hostctl::record("GetFrozenLayerListNames");
  return m_frozenLayerNames;
}
// Builds a new array on each call, with one stub per id in the order SetFrozenLayerList received
// them.
OdArray<OdDbStub*> CVyViewDrawInfo::GetFrozenLayerStubs() const {
  hostctl::record("GetFrozenLayerStubs");
  OdArray<OdDbStub*> stubs;
  for (const OdDbObjectId& id : m_frozenLayers) stubs.push_back(id.stub());
  return stubs;
}
// The names stand for the layers: "Layer" and the id's number.
void CVyViewDrawInfo::SetFrozenLayerList(const OdArray<OdDbObjectId>& layers) {
  hostctl::record("SetFrozenLayerList", layers.size());
  m_frozenLayers = layers;
  // Without this the names of an earlier list would stay in front, and names and ids would no
  // longer match by index. With it, ids 5 and 9 always give exactly "Layer5" and "Layer9".
  m_frozenLayerNames.clear();
  for (const OdDbObjectId& id : layers) m_frozenLayerNames.push_back(OdString::fromUtf8("Layer" + std::to_string(id.number())));
}
const OdDbObjectId& CVyViewDrawInfo::GetLayoutId(bool* pbModelLayout) const {
  hostctl::record("GetLayoutId", pbModelLayout);
  *pbModelLayout = m_layoutId.isNull();
  return m_layoutId;
}
const OdGiVisualStyle* CVyViewDrawInfo::GetVisualStyle() const {
  hostctl::record("GetVisualStyle");
  return m_pVisualStyle;
}
OdUInt64 CVyViewDrawInfo::GetVpNum() const {
  hostctl::record("GetVpNum");
  // A fixed number that needs more than 32 bits: a caller that cuts it to 32 bits reads 3 instead,
  // which makes the loss visible.
  return 0x200000003ull;
}
OdInt32 CVyViewDrawInfo::GetVisibleWidthInDevicePixels() const {
  hostctl::record("GetVisibleWidthInDevicePixels");
  // The size is kept as a floating-point number and the cast drops the fraction, so 799.9 gives
  // 799. The height and the rectangle below are cut the same way.
  return OdInt32(m_visiblePixelWidth);
}
OdInt32 CVyViewDrawInfo::GetVisibleHeightInDevicePixels() const {
  hostctl::record("GetVisibleHeightInDevicePixels");
  return OdInt32(m_visiblePixelHeight);
}
OdGsDCRect CVyViewDrawInfo::GetVisibleRectInDevicePixels() const {
  hostctl::record("GetVisibleRectInDevicePixels");
  // Only m_max is set; m_min keeps what the rectangle's default constructor gives it.
  OdGsDCRect r;
  r.m_max = OdGsDCPoint(OdInt32(m_visiblePixelWidth), OdInt32(m_visiblePixelHeight));
  return r;
}
bool CVyViewDrawInfo::IsPlotGeneration() const {
  hostctl::record("IsPlotGeneration");
  return m_plotGeneration;
}
bool CVyViewDrawInfo::IsScalingLineweights() const {
  hostctl::record("IsScalingLineweights");
  return m_scalingLineweights;
}
OdGeMatrix3d CVyViewDrawInfo::GetAdjustedProjectionMatrix(const CVyViewDrawInfo* pInfo, double dNear, double dFar) {
  hostctl::record("GetAdjustedProjectionMatrix", pInfo, dNear, dFar);
  // No projection is computed. The two distances land in the last column, so near 1 and far 100
  // give entry[0][3] = 1 and entry[1][3] = 100, and a caller can check that both arrived in the
  // right order.
  return markedMatrix(dNear, dFar);
}
OdGeMatrix3d CVyViewDrawInfo::GetAdjustedViewportMatrix(const CVyViewDrawInfo* pInfo) {
  hostctl::record("GetAdjustedViewportMatrix", pInfo);
  // The marks 21, 22 and 23 differ so that a test can tell which of the three matrix functions
  // answered. In all three pInfo is recorded but never read through here, so the result does not
  // depend on it.
  return markedMatrix(21);
}
OdGeMatrix3d CVyViewDrawInfo::GetViewportMatrix(const CVyViewDrawInfo* pInfo) {
  hostctl::record("GetViewportMatrix", pInfo);
  return markedMatrix(22);
}
OdGeMatrix3d CVyViewDrawInfo::GetWorldToEyeMatrix(const CVyViewDrawInfo* pInfo) {
  hostctl::record("GetWorldToEyeMatrix", pInfo);
  return markedMatrix(23);
}
OdInt32 CVyViewDrawInfo::GetCadWindowId(OdDbObjectId viewportId) {
  hostctl::record("GetCadWindowId", viewportId.number());
  // The mask keeps the low 31 bits, so the result is never negative: id 0x80000005 gives 5. Ids
  // that differ only in higher bits share a window number.
  return OdInt32(viewportId.number() & 0x7FFFFFFF);
}
