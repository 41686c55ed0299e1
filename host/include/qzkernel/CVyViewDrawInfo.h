// What one vectorization pass needs to know about a view: output size,
// palette, camera, display switches, the database and view it belongs to,
// frozen layers, the eye-to-output transform and the screen rectangles.
// A concrete record shared with the host byte for byte (1632 bytes): the
// inline accessors read and write its fields in place, the exported members
// work on the same fields.
#pragma once
#include <cstddef>
#include "oda/OdArray.h"
#include "oda/OdDb.h"
#include "oda/OdGe.h"
#include "oda/OdGsView.h"
#include "oda/OdString.h"

// Holds the settings of one drawing pass in a single flat record, which the Initialize and Set
// members fill and drawing code reads back. The inline accessors touch one field each and
// recompute nothing, so related values such as a clip distance and its flag are not kept in step
// by them. Field order, types and padding are fixed by the layout shared with the host, and the
// friend struct at the end turns a shifted field into a compile error. The matrix helpers are
// static and take the record as an argument.
class CVyDatabase;
class CVyView;
class OdGiClipBoundary;
class OdGiVisualStyle;

class CVyViewDrawInfo {
 public:
  // The values 1 and 2 are distinct bits, but no combined value is named. The layout check at the
  // end requires the enumeration to occupy 4 bytes, because it is stored directly in the record.
  enum DrawDecoration {
    kDecorationNone = 0,
    kDecorationHighlight = 1,
    kDecorationDashed = 2
  };

  // The fields have no initialisers in the class, so their starting values depend on the
  // constructor's body; a new field has to be set there.
  CVyViewDrawInfo();
  ~CVyViewDrawInfo();

  // Inline field accessors.
  double GetPixelWidth() const { return m_pixelWidth; }
  double GetPixelHeight() const { return m_pixelHeight; }
  double GetVisiblePixelWidth() const { return m_visiblePixelWidth; }
  double GetVisiblePixelHeight() const { return m_visiblePixelHeight; }
  // Points into the record itself, at 256 entries. It is valid while the record lives and shows
  // later palette changes.
  const OdUInt32* GetPalette() const { return m_palette; }
  // Entries outside the palette read as 0.
  OdUInt32 GetColor(OdUInt16 index) const { return index < kPaletteSize ? m_palette[index] : 0; }
  // Background and foreground are not stored separately: they are palette entries 0 and 7, so
  // GetColor(0) and GetColor(7) return the same values. GetColor's index is unsigned, hence its
  // single upper bound: 255 reads the last entry, 256 gives 0.
  OdUInt32 GetBackground() const { return m_palette[0]; }
  OdUInt32 GetForeground() const { return m_palette[7]; }
  // A reference into the record, which follows later changes; GetPosition and GetTarget return
  // copies, which do not.
  const OdGeVector3d& GetViewDir() const { return m_viewDir; }
  OdGePoint3d GetPosition() const { return m_position; }
  const OdGeVector3d& GetUpVector() const { return m_upVector; }
  OdGePoint3d GetTarget() const { return m_target; }
  double GetFieldWidth() const { return m_fieldWidth; }
  double GetFieldHeight() const { return m_fieldHeight; }
  double GetLensLength() const { return m_lensLength; }
  // Changes the lens length alone. The focal length and the field size are separate fields and
  // stay as they were.
  void SetLensLength(double value) { m_lensLength = value; }
  OdGsView::RenderMode GetRenderMode() const { return m_renderMode; }
  bool IsInsideSelect() const { return m_insideSelect; }
  void SetInsideSelect(bool value) { m_insideSelect = value; }
  OdInt32 GetPDFFRAME() const { return m_PDFFRAME; }
  OdInt16 GetVIEWRES() const { return m_VIEWRES; }
  bool IsPerspective() const { return m_perspective; }
  bool IsInitialUpdate() const { return m_initialUpdate; }
  bool GetFILLMODE() const { return m_FILLMODE; }
  bool GetTEXTFILL() const { return m_TEXTFILL; }
  bool GetQTEXTMODE() const { return m_QTEXTMODE; }
  bool GetXCLIPFRAME() const { return m_XCLIPFRAME; }
  bool GetDrawImages() const { return m_drawImages; }
  void SetDrawImages(bool value) { m_drawImages = value; }
  OdInt16 GetVyCadWindowId() const { return m_cadWindowId; }
  OdDbObjectId GetViewportId() const { return m_viewportId; }
  bool IsDrawSkipped() const { return m_drawSkipped; }
  void SetDrawSkipped(bool value) { m_drawSkipped = value; }
  const OdGeExtents3d& GetInitialActiveAreaInViewCoordinates() const { return m_initialActiveArea; }
  double GetFrontClip() const { return m_frontClip; }
  // Stores the distance without touching m_frontClipped, so setting a distance does not by itself
  // make IsFrontClipped return true. The back clip works the same way.
  void SetFrontClip(double value) { m_frontClip = value; }
  double GetBackClip() const { return m_backClip; }
  void SetBackClip(double value) { m_backClip = value; }
  bool IsFrontClipped() const { return m_frontClipped; }
  bool IsBackClipped() const { return m_backClipped; }
  double GetFocalLength() const { return m_focalLength; }
  bool IsRapidMode() const { return m_rapidMode; }
  OdInt32 GetIMAGEFRAME() const { return m_IMAGEFRAME; }
  void SetIMAGEFRAME(OdInt32 value) { m_IMAGEFRAME = value; }
  // Takes effect in UseGsModel just while a database is set. After SetUseGsModel(false), a record
  // with a null m_pDatabase still reports true; once a database is present it reports false.
  void SetUseGsModel(bool value) { m_useGsModel = value; }
  // Without a database there is no model to bypass.
  bool UseGsModel() const { return m_pDatabase == nullptr || m_useGsModel; }
  bool IsFadeMode() const { return m_fadeMode; }
  void SetFadeMode(bool value) { m_fadeMode = value; }
  bool IsDragging() const { return m_dragging; }
  void SetIsDragging(bool value) { m_dragging = value; }
  bool IsExtentsCalculationActive() const { return m_extentsCalculationActive; }
  void SetExtentsCalculationActive(bool value) { m_extentsCalculationActive = value; }
  DrawDecoration GetDrawDecoration() const { return m_drawDecoration; }
  void SetDrawDecoration(DrawDecoration value) { m_drawDecoration = value; }
  OdInt32 GetDebugMode() const { return m_debugMode; }
  const CVyDatabase* GetVyDatabase() const { return m_pDatabase; }
  // Returns the ids by reference. GetFrozenLayerListNames and GetFrozenLayerStubs offer the frozen
  // layers as names and as stubs, the latter in a new array.
  const OdArray<OdDbObjectId>& GetFrozenLayerList() const { return m_frozenLayers; }
  bool UseLinetyper() const { return m_useLinetyper; }
  void SetUseLinetyper(bool value) { m_useLinetyper = value; }
  bool UseLineWeights() const { return m_useLineWeights; }
  void SetUseLineWeights(bool value) { m_useLineWeights = value; }
  bool IsOrbitMode() const { return m_orbitMode; }
  void SetOrbitMode(bool value) { m_orbitMode = value; }
  const CVyView* GetVyView() const { return m_pView; }
  const OdGeMatrix3d& GetEyeToOutput() const { return m_eyeToOutput; }
  // Replaces the matrix and leaves the three screen rectangles alone; a caller that changes the
  // output mapping has to consider them separately.
  void SetEyeToOutput(const OdGeMatrix3d& matrix) { m_eyeToOutput = matrix; }
  const OdGsDCRectDouble& GetScreenRect() const { return m_screenRect; }
  const OdGsDCRectDouble& GetVisibleScreenRect() const { return m_visibleScreenRect; }
  const OdGsDCRectDouble& GetVisibleScreenRectInViewCoordinates() const { return m_visibleScreenRectInView; }
  bool HardwareTransformationsAllowed() const { return m_hardwareTransformations; }
  bool UseTransparency() const { return m_useTransparency; }
  void SetUseTransparency(bool value) { m_useTransparency = value; }
  bool UseLineSmoothing() const { return m_useLineSmoothing; }
  double GetLineweightToDcScaleOverride() const { return m_lineweightToDcScale; }
  // Called without an argument it puts the override back to 0.0.
  void SetLineweightToDCScaleOverride(double value = 0.0) { m_lineweightToDcScale = value; }

  // Exported members of the host.
  void AllowHardwareTransformations(bool bAllow);
  void SetRenderMode(OdGsView::RenderMode mode);
  void SetScalePixelSize(double size);
  void InitializeOutputSize(double width, double height);
  // No count accompanies the pointer, while the palette has room for 256 entries of 4 bytes.
  void InitializePalette(const OdUInt32* pColors);
  void InitializeDatabase(const CVyDatabase* pDatabase);
  // Reports success as a bool, as does InitializeFromDbViewport; the result should be checked
  // before the record is used for drawing.
  bool InitializeFromVyView(const CVyView* pView);
  bool InitializeFromDbViewport(OdDbObjectId viewportId, OdInt32 nWidth, OdInt32 nHeight, bool bPlot);
  // Takes neither a view direction nor a lens length, although the record has fields for both. The
  // projection is parallel unless the caller says otherwise.
  void InitializeView(const OdGePoint3d& position, const OdGePoint3d& target, const OdGeVector3d& upVector,
                      double fieldWidth, double fieldHeight, OdGsView::Projection projection = OdGsView::kParallel);
  void InitializeViewByExtents(const OdGeExtents3d& extents);
  void InitializeViewByExtentsAndDirection(const OdGeExtents3d& extents, const OdGeVector3d& direction);
  void SetInitialActiveAreaInViewCoordinates(const OdGeExtents3d& extents);
  void ResetInitialActiveAreaInViewCoordinates();
  void SetInitialActiveAreaByViewport(const CVyView* pView);
  // The contour is given as 3D world points with their count; the EYE variant takes 2D points
  // instead.
  void SetInitialActiveAreaByWCSContour(const CVyView* pView, const OdGePoint3d* pPoints, OdInt32 nPoints);
  void SetInitialActiveAreaByEYEContour(const CVyView* pView, const OdGePoint2d* pPoints, OdInt32 nPoints);
  const OdGiClipBoundary* GetClipBoundary() const;
  void SetClipBoundary(const OdGiClipBoundary* pBoundary);
  const OdArray<OdString>& GetFrozenLayerListNames() const;
  OdArray<OdDbStub*> GetFrozenLayerStubs() const;
  void SetFrozenLayerList(const OdArray<OdDbObjectId>& layers);
  // Has two results: the layout id as a reference, and a flag through pbModelLayout.
  const OdDbObjectId& GetLayoutId(bool* pbModelLayout) const;
  const OdGiVisualStyle* GetVisualStyle() const;
  OdUInt64 GetVpNum() const;
  // Whole device pixels as a 32-bit integer, whereas GetVisiblePixelWidth returns the stored
  // double.
  OdInt32 GetVisibleWidthInDevicePixels() const;
  OdInt32 GetVisibleHeightInDevicePixels() const;
  OdGsDCRect GetVisibleRectInDevicePixels() const;
  bool IsPlotGeneration() const;
  bool IsScalingLineweights() const;
  static OdGeMatrix3d GetAdjustedProjectionMatrix(const CVyViewDrawInfo* pInfo, double dNear, double dFar);
  static OdGeMatrix3d GetAdjustedViewportMatrix(const CVyViewDrawInfo* pInfo);
  static OdGeMatrix3d GetViewportMatrix(const CVyViewDrawInfo* pInfo);
  static OdGeMatrix3d GetWorldToEyeMatrix(const CVyViewDrawInfo* pInfo);
  // Looks up by viewport id and needs no record. It returns 32 bits, while GetVyCadWindowId reads
  // the 16-bit field.
  static OdInt32 GetCadWindowId(OdDbObjectId viewportId);

#ifndef SWIG
  // Must stay above m_palette, whose array bound needs it already declared; the inline GetColor
  // may use it earlier because member bodies are compiled once the class is complete. As a static
  // it adds no bytes to the record.
  static const int kPaletteSize = 256;

 private:
  // Copying is barred, so the record is handed around by pointer or reference.
  CVyViewDrawInfo(const CVyViewDrawInfo&) = delete;
  CVyViewDrawInfo& operator=(const CVyViewDrawInfo&) = delete;
  // offsetof needs access to the private fields, which this friendship grants to the checking
  // struct.
  friend struct CVyViewDrawInfoLayout;

  // From here on, order and types are the shared layout. The four doubles fill 4 * 8 = 32 bytes,
  // which puts the palette at 0x020.
  double m_pixelWidth;
  double m_pixelHeight;
  double m_visiblePixelWidth;
  double m_visiblePixelHeight;
  // 256 entries of 4 bytes take 0x400 bytes, so the next field starts at 0x020 + 0x400 = 0x420.
  // Another palette size would move everything after it.
  OdUInt32 m_palette[kPaletteSize];
  OdGeVector3d m_viewDir;
  OdGePoint3d m_position;
  OdGeVector3d m_upVector;
  OdGePoint3d m_target;
  double m_fieldWidth;
  double m_fieldHeight;
  double m_lensLength;
  OdGsView::RenderMode m_renderMode;
  // One byte at 0x49C, followed by three bytes of padding so that the next 32-bit field lands on
  // 0x4A0.
  bool m_insideSelect;
  OdInt32 m_PDFFRAME;
  OdInt16 m_VIEWRES;
  bool m_perspective;
  bool m_initialUpdate;
  // Has no accessor and no offset check of its own, but it must stay: it fills byte 0x4A8 between
  // m_initialUpdate at 0x4A7 and m_FILLMODE at 0x4A9.
  OdUInt8 m_hostFlags;  // host only
  bool m_FILLMODE;
  bool m_TEXTFILL;
  bool m_QTEXTMODE;
  bool m_XCLIPFRAME;
  bool m_drawImages;
  OdInt16 m_cadWindowId;
  // Fills the 8 bytes from 0x4B0 to the viewport id at 0x4B8; removing it would shift the later
  // fields.
  const OdGiVisualStyle* m_pVisualStyle;  // host only
  OdDbObjectId m_viewportId;
  bool m_drawSkipped;
  // Six doubles, 0x30 bytes: 0x4C8 + 0x30 = 0x4F8, where the front clip begins.
  OdGeExtents3d m_initialActiveArea;
  double m_frontClip;
  double m_backClip;
  bool m_frontClipped;
  bool m_backClipped;
  double m_focalLength;
  bool m_rapidMode;
  OdInt32 m_IMAGEFRAME;
  // Four one-byte flags fill 0x520 to 0x523 without a gap, leaving the 4-byte decoration aligned
  // at 0x524.
  bool m_useGsModel;
  bool m_fadeMode;
  bool m_dragging;
  bool m_extentsCalculationActive;
  DrawDecoration m_drawDecoration;
  OdInt32 m_debugMode;
  const CVyDatabase* m_pDatabase;
  OdArray<OdDbObjectId> m_frozenLayers;
  // host only: plot generation, scaling lineweights, then reserved bytes
  bool m_plotGeneration;
  // Together with the flag before it and the seven reserved bytes this makes 9 bytes, from 0x540
  // to 0x548, so m_useLinetyper falls on the odd offset 0x549. A new flag here would have to
  // replace a reserved byte.
  bool m_scalingLineweights;
  OdUInt8 m_hostReserved[7];
  bool m_useLinetyper;
  bool m_useLineWeights;
  bool m_orbitMode;
  const CVyView* m_pView;
  // Sixteen doubles take 0x80 bytes: 0x558 + 0x80 = 0x5D8, the start of the first rectangle. Each
  // rectangle then adds 0x20.
  OdGeMatrix3d m_eyeToOutput;
  OdGsDCRectDouble m_screenRect;
  OdGsDCRectDouble m_visibleScreenRect;
  OdGsDCRectDouble m_visibleScreenRectInView;
  bool m_hardwareTransformations;
  bool m_useTransparency;
  bool m_useLineSmoothing;
  // Starts at 0x640, after the three flags and five bytes of padding, and ends where the
  // lineweight scale begins at 0x648.
  const OdGiClipBoundary* m_pClipBoundary;  // host only
  double m_lineweightToDcScale;
  // host only
  OdArray<OdString> m_frozenLayerNames;
  // The last field, 8 bytes at 0x658, which brings the record to 0x660.
  OdDbObjectId m_layoutId;
#endif
};

#ifndef SWIG
// The layout the host shares, checked where the fields are visible.
struct CVyViewDrawInfoLayout {
  // A short name for the checks below. They are evaluated at compile time and generate no code.
  typedef CVyViewDrawInfo T;
  // Also guards the tail: the layer names and the layout id have no offset checks, so growth there
  // is caught by the total size, 0x660 = 1632.
  static_assert(sizeof(T) == 0x660, "the drawing information spans 1632 bytes");
  static_assert(offsetof(T, m_pixelWidth) == 0x000, "pixel width");
  static_assert(offsetof(T, m_pixelHeight) == 0x008, "pixel height");
  static_assert(offsetof(T, m_visiblePixelWidth) == 0x010, "visible pixel width");
  static_assert(offsetof(T, m_visiblePixelHeight) == 0x018, "visible pixel height");
  static_assert(offsetof(T, m_palette) == 0x020, "palette");
  static_assert(offsetof(T, m_viewDir) == 0x420, "view direction");
  static_assert(offsetof(T, m_position) == 0x438, "position");
  static_assert(offsetof(T, m_upVector) == 0x450, "up vector");
  static_assert(offsetof(T, m_target) == 0x468, "target");
  static_assert(offsetof(T, m_fieldWidth) == 0x480, "field width");
  static_assert(offsetof(T, m_fieldHeight) == 0x488, "field height");
  static_assert(offsetof(T, m_lensLength) == 0x490, "lens length");
  static_assert(offsetof(T, m_renderMode) == 0x498, "render mode");
  static_assert(offsetof(T, m_insideSelect) == 0x49C, "inside select");
  static_assert(offsetof(T, m_PDFFRAME) == 0x4A0, "PDFFRAME");
  static_assert(offsetof(T, m_VIEWRES) == 0x4A4, "VIEWRES");
  static_assert(offsetof(T, m_perspective) == 0x4A6, "perspective");
  static_assert(offsetof(T, m_initialUpdate) == 0x4A7, "initial update");
  static_assert(offsetof(T, m_FILLMODE) == 0x4A9, "FILLMODE");
  static_assert(offsetof(T, m_TEXTFILL) == 0x4AA, "TEXTFILL");
  static_assert(offsetof(T, m_QTEXTMODE) == 0x4AB, "QTEXTMODE");
  static_assert(offsetof(T, m_XCLIPFRAME) == 0x4AC, "XCLIPFRAME");
  static_assert(offsetof(T, m_drawImages) == 0x4AD, "draw images");
  static_assert(offsetof(T, m_cadWindowId) == 0x4AE, "window id");
  // The jump from 0x4AE to 0x4B8 covers the 2-byte window id and the 8-byte visual style pointer,
  // so this check also pins a field that has none of its own.
  static_assert(offsetof(T, m_viewportId) == 0x4B8, "viewport id");
  static_assert(offsetof(T, m_drawSkipped) == 0x4C0, "draw skipped");
  static_assert(offsetof(T, m_initialActiveArea) == 0x4C8, "initial active area");
  static_assert(offsetof(T, m_frontClip) == 0x4F8, "front clip");
  static_assert(offsetof(T, m_backClip) == 0x500, "back clip");
  static_assert(offsetof(T, m_frontClipped) == 0x508, "front clipped");
  static_assert(offsetof(T, m_backClipped) == 0x509, "back clipped");
  static_assert(offsetof(T, m_focalLength) == 0x510, "focal length");
  static_assert(offsetof(T, m_rapidMode) == 0x518, "rapid mode");
  static_assert(offsetof(T, m_IMAGEFRAME) == 0x51C, "IMAGEFRAME");
  static_assert(offsetof(T, m_useGsModel) == 0x520, "use GS model");
  static_assert(offsetof(T, m_fadeMode) == 0x521, "fade mode");
  static_assert(offsetof(T, m_dragging) == 0x522, "dragging");
  static_assert(offsetof(T, m_extentsCalculationActive) == 0x523, "extents calculation");
  static_assert(offsetof(T, m_drawDecoration) == 0x524, "draw decoration");
  static_assert(offsetof(T, m_debugMode) == 0x528, "debug mode");
  static_assert(offsetof(T, m_pDatabase) == 0x530, "database");
  static_assert(offsetof(T, m_frozenLayers) == 0x538, "frozen layers");
  static_assert(offsetof(T, m_useLinetyper) == 0x549, "use linetyper");
  static_assert(offsetof(T, m_useLineWeights) == 0x54A, "use line weights");
  static_assert(offsetof(T, m_orbitMode) == 0x54B, "orbit mode");
  static_assert(offsetof(T, m_pView) == 0x550, "view");
  static_assert(offsetof(T, m_eyeToOutput) == 0x558, "eye to output");
  static_assert(offsetof(T, m_screenRect) == 0x5D8, "screen rectangle");
  static_assert(offsetof(T, m_visibleScreenRect) == 0x5F8, "visible screen rectangle");
  static_assert(offsetof(T, m_visibleScreenRectInView) == 0x618, "visible screen rectangle in view");
  static_assert(offsetof(T, m_hardwareTransformations) == 0x638, "hardware transformations");
  static_assert(offsetof(T, m_useTransparency) == 0x639, "use transparency");
  static_assert(offsetof(T, m_useLineSmoothing) == 0x63A, "use line smoothing");
  // Covers the clip boundary pointer indirectly, since that lies between the flags ending at 0x63A
  // and this offset.
  static_assert(offsetof(T, m_lineweightToDcScale) == 0x648, "lineweight scale override");
  // The compiler chooses the size of an enumeration without a fixed underlying type; another width
  // would break the offsets around m_renderMode and m_drawDecoration.
  static_assert(sizeof(OdGsView::RenderMode) == 4 && sizeof(T::DrawDecoration) == 4, "32-bit enumerations");
};
#endif
