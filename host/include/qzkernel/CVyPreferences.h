// The preferences of a profile: the root hands out its sections; every
// section is a list of typed properties, each a getter and (unless read
// only) a setter taking the value by constant reference.
//
// Each section's operations come from one list, in interface order, so the
// declarations here and the stand-in's implementation cannot drift apart.
// A list takes four macros: P(kind, Name) a property (Get then Set),
// G(kind, Name) and S(kind, Name) a lone getter or setter where the host
// declares them apart, O(Name) an operation without arguments or result.
#pragma once
#include <cstdint>
#include "oda/OdGe.h"
#include "qzkernel/CVyString.h"

// Declares a tree of abstract preference interfaces: CVyPreferences is the root, and its accessors
// return the section objects. A section's functions are generated: its class hands a list macro to
// VY_PREF_DECLARE, which calls the list with four declaring macros, and these paste types and
// names into pure virtual functions. A caller goes from the root to a section, then to a Get or
// Set function. Nothing here stores a value, so state belongs to the implementing classes. The
// order of a list is the order of the section's virtual functions, so inserting or moving an entry
// shifts those behind it.
#define VY_PREF_TYPE_bool bool
// The kind is pasted onto VY_PREF_TYPE_, so it must be a single identifier with a line in this
// table. Writing int16_t in a list would produce the undefined name VY_PREF_TYPE_int16_t and fail
// to compile.
#define VY_PREF_TYPE_int16 int16_t
#define VY_PREF_TYPE_int32 int32_t
#define VY_PREF_TYPE_int64 int64_t
#define VY_PREF_TYPE_double double
#define VY_PREF_TYPE_CVyString CVyString
#define VY_PREF_TYPE_OdGePoint2d OdGePoint2d

// P(int32, GripAlpha) arrives here with kind int32 and Name GripAlpha and becomes virtual int32_t
// GetGripAlpha() const = 0. Results are returned by value, including strings and points.
#define VY_PREF_GETTER(kind, Name) virtual VY_PREF_TYPE_##kind Get##Name() const = 0;
// The constant reference applies even to bool and the integers, so an override must spell it the
// same way; one taking the value directly would leave the class abstract. A caller may pass a
// temporary, which dies after the call, so an implementation has to copy the value, not keep its
// address.
#define VY_PREF_SETTER(kind, Name) virtual void Set##Name(const VY_PREF_TYPE_##kind& value) = 0;
// Takes two neighbouring slots, getter first. Where the two are not adjacent in that order, the
// list has to use G and S instead. The name is macro-expanded on its way through here before it is
// pasted, so a property must not share its name with a macro defined by an included header.
#define VY_PREF_PROPERTY(kind, Name) VY_PREF_GETTER(kind, Name) VY_PREF_SETTER(kind, Name)
// Uses the name as it stands, with no Get or Set in front.
#define VY_PREF_OPERATION(Name) virtual void Name() = 0;
// LIST is the name of a list macro. It expands only once it stands before the parentheses here,
// and the four macro names passed to it likewise stay inert until the list puts arguments after
// them. An implementation can call the same list with four macros of its own to produce matching
// definitions.
#define VY_PREF_DECLARE(LIST) LIST(VY_PREF_PROPERTY, VY_PREF_GETTER, VY_PREF_SETTER, VY_PREF_OPERATION)

// 3DSnapMarkerColor starts with a digit, which no C++ identifier may do. It works because the
// preprocessor accepts it as a number-like token and pasting gives the valid names
// Get3DSnapMarkerColor and Set3DSnapMarkerColor; a macro using the bare name as an identifier
// would not compile.
#define CVY_PREFERENCES_DISPLAY(P, G, S, O) \
  P(bool, LayoutDisplayMargins) P(bool, LayoutDisplayPaper) P(bool, LayoutDisplayPaperShadow) \
  P(bool, LayoutShowPlotSetup) P(bool, LayoutCreateViewport) P(bool, DisplayScrollBars) \
  P(bool, DisplayScreenMenu) P(bool, DisplayLayoutTabs) P(int32, DisplayPaletteHideDelay) \
  P(int32, DisplayPaletteShowDelay) P(bool, TrueColorImages) P(int32, DockedVisibleLines) \
  P(int32, GraphicsWinModelBackgrndColor) P(int32, ModelCrosshairColor) \
  P(int32, GraphicsWinLayoutBackgrndColor) P(int32, TextWinBackgrndColor) \
  P(int32, TextWinTextColor) P(int32, LayoutCrosshairColor) P(int32, ViewportControlColor) \
  P(int32, AutoTrackingVecColor) P(int32, LayoutAutoTrackingVecColor) P(CVyString, TextFont) \
  P(int32, TextFontStyle) P(int32, TextFontSize) P(int32, HistoryLines) \
  P(bool, CrosshairTintMode) P(int32, CrosshairXAxisColor) P(int32, CrosshairYAxisColor) \
  P(int32, CrosshairZAxisColor) P(int32, DynamicHighlightColor) P(int32, SelectedEntityColor) \
  P(bool, UseLargeToolbarsButtons) P(bool, DisplayOptionToolbar) P(bool, LineTypeShowDetails) \
  P(int32, PropertiesWindowDisplayMode) P(int32, LargeToolbarsIconSize) \
  P(int32, SmallToolbarsIconSize) P(int32, LargeRibbonBigButtonIconSize) \
  P(int32, SmallRibbonBigButtonIconSize) P(int32, LargeRibbonSmallButtonIconSize) \
  P(int32, SmallRibbonSmallButtonIconSize) P(bool, ColorComboBoxSortMode) \
  P(int32, RefeditBackgrndColor) P(int32, OptionsToolbarMode) \
  P(bool, RibbonCustomizeButtonVisible) P(bool, RibbonDisplayMode) P(bool, RibbonMinimizedMode) \
  P(bool, RibbonWorkspaceVisible) P(int32, StyleMode) P(int32, QuickInputBkgColor) \
  P(int32, QuickInputBorderColor) P(int32, QuickInputTextColor) P(int32, QuickInputDimLinesColor) \
  P(bool, CLExtensionConstantWithViewport) P(double, EntitySelectionHighlightOpacity) \
  P(double, EntitySelectionHighlightThickness) P(int32, 3DSnapMarkerColor) \
  P(bool, UseDashedEntitySelection) P(int32, GripAlpha) P(bool, AngBaseTrackerActivationValue) \
  P(bool, PaletteIcons)

// The stamp has two sets of offsets and font sizes, one with Pixel in the name and one without.
// Both are doubles, so the compiler cannot catch a mix-up. PrinterSpoolAlert is an int32 while its
// neighbour PrinterPaperSizeAlert is a bool.
#define CVY_PREFERENCES_OUTPUT(P, G, S, O) \
  P(CVyString, DefaultOutputDevice) P(int32, PrinterSpoolAlert) P(bool, PrinterPaperSizeAlert) \
  P(bool, PlotLegacy) P(bool, UseLastPlotSettings) P(CVyString, DefaultPlotStyleTable) \
  P(bool, AutoSavePlotLog) P(bool, SaveContinuousPlotLog) P(CVyString, RecentPrinterName) \
  P(bool, SaveChangesToLayout) P(CVyString, BatchPrintOutputPath) \
  P(bool, PlotStampDisplayPlotStamp) P(bool, PlotStampDisplayDrawingName) \
  P(bool, PlotStampDisplayLayoutName) P(bool, PlotStampDisplayDate) \
  P(bool, PlotStampDisplayLoginName) P(bool, PlotStampDisplayPlotDeviceName) \
  P(bool, PlotStampDisplayPaperSize) P(bool, PlotStampDisplayPlotScale) \
  P(CVyString, PlotStampUserFields) P(bool, PlotStampWriteToLogFile) \
  P(CVyString, PlotStampLogFilePath) P(int32, PlotStampLocation) P(int32, PlotStampOrientation) \
  P(bool, PlotStampUpsideDown) P(int32, PlotStampRelativity) P(double, PlotStampOffsetX) \
  P(double, PlotStampOffsetY) P(double, PlotStampPixelOffsetX) P(double, PlotStampPixelOffsetY) \
  P(CVyString, PlotStampFontName) P(double, PlotStampFontSize) P(double, PlotStampPixelFontSize) \
  P(bool, PlotStampOnSingleLine) P(int32, PlotStampUnits) P(CVyString, PlotStampFile)

// The window area and print offsets use G and S because their functions are not in Get-then-Set
// pairs. The eight properties before them give 16 functions, so GetPlotWindowAreaXMin is the 17th
// after the destructor and SetPlotWindowAreaXMin the 21st. The Z limits follow as a second group,
// and for the print offsets the setter comes before the getter. Folding any of these into P would
// reorder the slots.
#define CVY_PREFERENCES_PLOT_SETTINGS(P, G, S, O) \
  P(CVyString, PlotCfgName) P(CVyString, CanonicalMediaName) P(bool, UseStandardScale) \
  P(int32, StdScaleType) P(double, CustomPrintScaleNumerator) \
  P(double, CustomPrintScaleDenominator) P(int32, PlotType) P(int64, PlotViewHandle) \
  G(double, PlotWindowAreaXMin) G(double, PlotWindowAreaXMax) G(double, PlotWindowAreaYMin) \
  G(double, PlotWindowAreaYMax) S(double, PlotWindowAreaXMin) S(double, PlotWindowAreaXMax) \
  S(double, PlotWindowAreaYMin) S(double, PlotWindowAreaYMax) G(double, PlotWindowAreaZMin) \
  G(double, PlotWindowAreaZMax) S(double, PlotWindowAreaZMin) S(double, PlotWindowAreaZMax) \
  P(bool, PlotCentered) P(int32, PlotRotation) P(bool, PrintLineweights) P(int32, ShadePlot) \
  P(int32, ShadePlotResLevel) P(int32, ShadePlotCustomDPI) P(bool, PrintToFile) \
  P(bool, PrintStamp) P(int32, PlotPaperUnits) S(double, PrintOffsetX) G(double, PrintOffsetX) \
  S(double, PrintOffsetY) G(double, PrintOffsetY) P(CVyString, CurrentStyleSheet) \
  P(bool, PlotPlotStyles) P(bool, UsePlotTransparency) P(OdGePoint2d, PaperImageOrigin) \
  P(bool, ScaleLineWeight) P(bool, UseLayersPDF) P(bool, ReplacePDFwithPC3) P(bool, OpenPDF) \
  P(bool, UseLayersPDFExport)

// The type, format, action and option codes are int16, not int32 as in most other sections, so a
// wider value passed to a setter is narrowed into a temporary first.
#define CVY_PREFERENCES_PACK_AND_GO(P, G, S, O) \
  P(int16, PackageType) P(int16, SaveFormat) P(CVyString, DestFolder) P(CVyString, DestFile) \
  P(int16, DestAction) P(int16, FilePathOption) P(CVyString, RootFolder) P(bool, BindXRef) \
  P(int16, BindType) P(bool, PurgeDatabase) P(bool, IncludeFont) \
  P(bool, IncludeUnloadedReferences) P(bool, IncludePrintConfigs) P(CVyString, SearchPath)

#define CVY_PREFERENCES_AI_ASSISTANCE(P, G, S, O) \
  P(bool, AITextToolbarEnabled) P(int32, AITextToolbarDelayTime)

#define CVY_PREFERENCES_ADVANCED_ATT_EDIT(P, G, S, O) \
  P(bool, HideProperties)

#define CVY_PREFERENCES_AUTO_SPLIT_DIMENSIONS(P, G, S, O) \
  P(bool, AutoSplitDimensionsEnabled)

#define CVY_PREFERENCES_AUTOCOMPLETE(P, G, S, O) \
  P(bool, Alias) P(bool, ListDisplay) P(bool, Midstring) P(bool, SystemVariable) \
  P(bool, CommandWithAlias) P(bool, AutoCorrect) P(int32, MidStringCharCount)

#define CVY_PREFERENCES_CLOUD_COMMENTING(P, G, S, O) \
  P(int32, Filter)

#define CVY_PREFERENCES_CLOUD_STORAGE(P, G, S, O) \
  P(int32, XrefUploadPopup)

#define CVY_PREFERENCES_CONTEXTUAL_HELP(P, G, S, O) \
  P(bool, ContextualHelpEnabled)

#define CVY_PREFERENCES_DIMENSION_MOVE(P, G, S, O) \
  P(bool, DimensionMoveEnabled)

#define CVY_PREFERENCES_DIMENSION_PALETTE(P, G, S, O) \
  P(CVyString, LibraryPath) P(bool, DimensionPaletteEnabled)

// IgnoreObjectProperties is a 64-bit integer, whereas IgnorePolylineWidth beside it is a plain
// bool; treating the first as a switch would lose everything but zero or non-zero.
#define CVY_PREFERENCES_DISCARD_DUPLICATES_SETTINGS(P, G, S, O) \
  P(double, Tolerance) P(int64, IgnoreObjectProperties) P(bool, OptimizePolyline) \
  P(bool, IgnorePolylineWidth) P(bool, DonotBreakPolyline) P(bool, CombinePartialOverlap) \
  P(bool, CombineEndtoEndAligned) P(bool, MaintainAssociativity)

#define CVY_PREFERENCES_DYNAMIC_INPUTS(P, G, S, O) \
  P(int32, TooltipsTransparency) P(int32, TooltipsSize)

#define CVY_PREFERENCES_OSTREL(P, G, S, O) \
  P(bool, RemainOnScreen) P(bool, AngDistTogether) P(bool, PresetRelativePoint)

#define CVY_PREFERENCES_ENTITY_MOVE(P, G, S, O) \
  P(bool, EntityMoveEnabled)

// This colour is an int16, unlike the int32 colours of the display and drafting lists. Setting
// 40000 from an int would store it in a 16-bit temporary as 40000 - 65536 = -25536.
#define CVY_PREFERENCES_HATCH(P, G, S, O) \
  P(int16, DefaultGradientColor)

#define CVY_PREFERENCES_HEADS_UP_DISPLAY(P, G, S, O) \
  P(bool, HeadsUpDisplayEnabled)

// The bare name gives GetEnabled and SetEnabled, without the section's name that similar switches
// such as HeadsUpDisplayEnabled carry.
#define CVY_PREFERENCES_INPUT_HISTORY(P, G, S, O) \
  P(bool, Enabled)

#define CVY_PREFERENCES_LAYER_PALLETE(P, G, S, O) \
  P(bool, IsolateLayerBehavior) P(bool, IsoLayerBehaviorViewPort)

#define CVY_PREFERENCES_LAYER_STATE_MANAGER(P, G, S, O) \
  P(bool, HideUnusedLayers) P(bool, ViewPortOverrides) P(bool, HideDeletedLayersArea)

#define CVY_PREFERENCES_MATRIX_TOOLBAR(P, G, S, O) \
  P(bool, ExtendedView) P(int32, PreferredColumnCount)

#define CVY_PREFERENCES_OLE_EDITOR(P, G, S, O) \
  P(bool, InPlaceEditorEnabled)

#define CVY_PREFERENCES_SELECTION(P, G, S, O) \
  P(bool, PickGroup)

// Names are pasted exactly as spelled, so callers and implementations use GetTreeVisibilty and
// GetPreviewVisibilty. Changing a spelling here renames the functions for both sides.
#define CVY_PREFERENCES_DESIGN_RESOURCES(P, G, S, O) \
  P(int32, ContentViewType) P(CVyString, LastAccessedLocation) P(CVyString, HomeLocation) \
  P(CVyString, Favorites) P(bool, TreeVisibilty) P(bool, PreviewVisibilty) \
  P(bool, PortDesignLibraryFolders) P(CVyString, Properties) P(CVyString, LastBrowsePath)

#define CVY_PREFERENCES_DWG_STANDARDS(P, G, S, O) \
  P(bool, IsAutomaticallyFixedOn) P(bool, IsShowIgnoredIssuesOn) P(CVyString, PreferredDwsFile)

// The marker colour and the annotation scale value each have two properties, the second prefixed
// with Sheet, while QuavelMarkerSize is a single one.
#define CVY_PREFERENCES_DRAFTING(P, G, S, O) \
  P(int32, QuavelMarkerColor) P(int32, SheetQuavelMarkerColor) P(int32, QuavelMarkerSize) \
  P(int32, AlignmentPointAcquisition) P(int32, ModelAnnoautoscaleValue) \
  P(int32, SheetAnnoautoscaleValue)

#define CVY_PREFERENCES_M_LEADER_SETTINGS(P, G, S, O) \
  P(int32, LeaderOptions) P(int32, LeaderType) P(int32, LeaderContentType) P(int32, LeaderVertex) \
  P(double, LeaderStartAngle) P(double, LeaderEndAngle) P(CVyString, LeaderBlockName) \
  P(bool, LeaderLandingLine) P(double, LeaderLandingLineLength)

// Thirteen pairs make 26 functions, then come two lone getters and the operation, 29 in all.
// DefaultSaveAsType and DefaultSaveAsFileType can only be read; the pairs SaveAsType and
// SaveAsFileType are the writable ones. UpdateToSaveFilterIndex is the only entry in these lists
// that uses O.
#define CVY_PREFERENCES_OPEN_SAVE(P, G, S, O) \
  P(bool, FullCRCValidation) P(CVyString, TempFileExtension) P(int32, ProxyImage) \
  P(bool, AutoAudit) P(int32, SaveAsType) P(int32, SaveAsFileType) P(bool, TryRecovery) \
  P(bool, UseOriginalFormat) P(bool, PreserveOriginalFormat) P(int32, ForceOpenWithCodepage) \
  P(bool, ForceOpenWithCtbPrintMode) P(bool, AutomaticPurgeUnspecifiedData) \
  P(bool, FullFilePathInTitleBar) G(int32, DefaultSaveAsType) G(int32, DefaultSaveAsFileType) \
  O(UpdateToSaveFilterIndex)

// UseDefaultFileLocationSetting has a getter only, so it takes one slot where its neighbours take
// two. Ten pairs stand before it, which puts it at index 20, counting from zero, in a class
// without a virtual destructor. 3DMousePlugged relies on pasting to become a valid identifier, as
// in the display list.
#define CVY_PREFERENCES_SYSTEM(P, G, S, O) \
  P(bool, DisplayOLEScale) P(bool, StoreSQLIndex) P(bool, TablesReadOnly) P(bool, BeepOnError) \
  P(bool, ShowWarningMessages) P(CVyString, HelpFileName) P(bool, WebHelpEnable) \
  P(bool, UsePerformanceMonitor) P(bool, CheckForTrevikUpdates) \
  P(CVyString, AdditionalSupportPaths) G(int32, UseDefaultFileLocationSetting) P(bool, LoadMFCUI) \
  P(bool, TopLevelMode) P(bool, 3DMousePlugged) P(CVyString, ScaleListFileName) \
  P(int32, LispDebugPort) P(bool, LispDebuggerEnabled) P(bool, ScaleListIsMetric) \
  P(bool, ScaleListRstDlgUseSystem) P(int32, OutputMaxLineCount) P(int32, MaxArray) \
  P(int32, XNotifyTime) P(bool, AppCastEnabled) P(bool, ReportMissingXRefsEnabled)

// The section names change form halfway: One to Four, then Fifth to Eighth. Code that builds or
// looks up these names must follow that, for example SectFourLeft but SectFifthLeft. The 18 values
// before TabletEnabled are all strings.
#define CVY_PREFERENCES_TABLET(P, G, S, O) \
  P(CVyString, WindowLeft) P(CVyString, WindowRight) P(CVyString, SectOneLeft) \
  P(CVyString, SectOneRight) P(CVyString, SectTwoLeft) P(CVyString, SectTwoRight) \
  P(CVyString, SectThreeLeft) P(CVyString, SectThreeRight) P(CVyString, SectFourLeft) \
  P(CVyString, SectFourRight) P(CVyString, SectFifthLeft) P(CVyString, SectFifthRight) \
  P(CVyString, SectSixthLeft) P(CVyString, SectSixthRight) P(CVyString, SectSeventhLeft) \
  P(CVyString, SectSeventhRight) P(CVyString, SectEighthLeft) P(CVyString, SectEighthRight) \
  P(bool, TabletEnabled)

// UseFullPath and KeepPaperUnits are int32 although they read like switches, so an implementation
// must keep the whole number.
#define CVY_PREFERENCES_USER(P, G, S, O) \
  P(int32, KeyboardAccelerator) P(bool, HyperlinkDisplayCursor) P(bool, HyperlinkDisplayTooltip) \
  P(int32, SCMTimeValue) P(CVyString, ToggleLanguages) P(int32, UseFullPath) \
  P(int32, KeepPaperUnits) P(bool, ApplyFilterToLayersToolbar) P(CVyString, DrawingProperties) \
  P(bool, AutoSaveOnSwitchingWorksapces)

class CVyPreferencesDisplay {
 public:
  virtual ~CVyPreferencesDisplay();
  // The destructor is declared first, so the generated functions follow it in the table, beginning
  // with GetLayoutDisplayMargins. The other section classes repeat this pattern, except
  // CVyPreferencesSystem.
  VY_PREF_DECLARE(CVY_PREFERENCES_DISPLAY)
};

class CVyPreferencesDrafting {
 public:
  virtual ~CVyPreferencesDrafting();
  VY_PREF_DECLARE(CVY_PREFERENCES_DRAFTING)
};

class CVyPreferencesDimensionPalette {
 public:
  virtual ~CVyPreferencesDimensionPalette();
  VY_PREF_DECLARE(CVY_PREFERENCES_DIMENSION_PALETTE)
};

class CVyPreferencesDimensionMove {
 public:
  virtual ~CVyPreferencesDimensionMove();
  VY_PREF_DECLARE(CVY_PREFERENCES_DIMENSION_MOVE)
};

class CVyPreferencesEntityMove {
 public:
  virtual ~CVyPreferencesEntityMove();
  VY_PREF_DECLARE(CVY_PREFERENCES_ENTITY_MOVE)
};

class CVyPreferencesHeadsUpDisplay {
 public:
  virtual ~CVyPreferencesHeadsUpDisplay();
  VY_PREF_DECLARE(CVY_PREFERENCES_HEADS_UP_DISPLAY)
};

class CVyPreferencesOLEEditor {
 public:
  virtual ~CVyPreferencesOLEEditor();
  VY_PREF_DECLARE(CVY_PREFERENCES_OLE_EDITOR)
};

class CVyPreferencesOpenSave {
 public:
  virtual ~CVyPreferencesOpenSave();
  VY_PREF_DECLARE(CVY_PREFERENCES_OPEN_SAVE)
};

class CVyPreferencesOutput {
 public:
  virtual ~CVyPreferencesOutput();
  VY_PREF_DECLARE(CVY_PREFERENCES_OUTPUT)
};

class CVyPreferencesPlotSettings {
 public:
  virtual ~CVyPreferencesPlotSettings();
  VY_PREF_DECLARE(CVY_PREFERENCES_PLOT_SETTINGS)
};

class CVyPreferencesSelection {
 public:
  virtual ~CVyPreferencesSelection();
  // The smallest form of a section: this one line yields GetPickGroup and SetPickGroup, both pure
  // virtual.
  VY_PREF_DECLARE(CVY_PREFERENCES_SELECTION)
};

// No virtual destructor: its properties begin at the first slot.
class CVyPreferencesSystem {
 public:
  // GetDisplayOLEScale takes the first slot here. Adding a virtual destructor for symmetry would
  // move every function behind it, and without one an implementation must not be deleted through
  // this type.
  VY_PREF_DECLARE(CVY_PREFERENCES_SYSTEM)
};

class CVyPreferencesUser {
 public:
  virtual ~CVyPreferencesUser();
  VY_PREF_DECLARE(CVY_PREFERENCES_USER)
};

class CVyPreferencesOstrel {
 public:
  virtual ~CVyPreferencesOstrel();
  VY_PREF_DECLARE(CVY_PREFERENCES_OSTREL)
};

class CVyPreferencesMatrixToolbar {
 public:
  virtual ~CVyPreferencesMatrixToolbar();
  VY_PREF_DECLARE(CVY_PREFERENCES_MATRIX_TOOLBAR)
};

class CVyPreferencesHatch {
 public:
  virtual ~CVyPreferencesHatch();
  VY_PREF_DECLARE(CVY_PREFERENCES_HATCH)
};

class CVyPreferencesPackAndGo {
 public:
  virtual ~CVyPreferencesPackAndGo();
  VY_PREF_DECLARE(CVY_PREFERENCES_PACK_AND_GO)
};

class CVyPreferencesDwgStandards {
 public:
  virtual ~CVyPreferencesDwgStandards();
  VY_PREF_DECLARE(CVY_PREFERENCES_DWG_STANDARDS)
};

class CVyPreferencesDesignResources {
 public:
  virtual ~CVyPreferencesDesignResources();
  VY_PREF_DECLARE(CVY_PREFERENCES_DESIGN_RESOURCES)
};

class CVyPreferencesTablet {
 public:
  virtual ~CVyPreferencesTablet();
  VY_PREF_DECLARE(CVY_PREFERENCES_TABLET)
};

class CVyPreferencesDiscardDuplicatesSettings {
 public:
  virtual ~CVyPreferencesDiscardDuplicatesSettings();
  VY_PREF_DECLARE(CVY_PREFERENCES_DISCARD_DUPLICATES_SETTINGS)
};

class CVyPreferencesLayerStateManager {
 public:
  virtual ~CVyPreferencesLayerStateManager();
  VY_PREF_DECLARE(CVY_PREFERENCES_LAYER_STATE_MANAGER)
};

class CVyPreferencesDynamicInputs {
 public:
  virtual ~CVyPreferencesDynamicInputs();
  VY_PREF_DECLARE(CVY_PREFERENCES_DYNAMIC_INPUTS)
};

class CVyPreferencesAutocomplete {
 public:
  virtual ~CVyPreferencesAutocomplete();
  VY_PREF_DECLARE(CVY_PREFERENCES_AUTOCOMPLETE)
};

class CVyPreferencesAdvancedAttEdit {
 public:
  virtual ~CVyPreferencesAdvancedAttEdit();
  VY_PREF_DECLARE(CVY_PREFERENCES_ADVANCED_ATT_EDIT)
};

class CVyPreferencesMLeaderSettings {
 public:
  virtual ~CVyPreferencesMLeaderSettings();
  VY_PREF_DECLARE(CVY_PREFERENCES_M_LEADER_SETTINGS)
};

class CVyPreferencesAutoSplitDimensions {
 public:
  virtual ~CVyPreferencesAutoSplitDimensions();
  VY_PREF_DECLARE(CVY_PREFERENCES_AUTO_SPLIT_DIMENSIONS)
};

class CVyPreferencesInputHistory {
 public:
  virtual ~CVyPreferencesInputHistory();
  VY_PREF_DECLARE(CVY_PREFERENCES_INPUT_HISTORY)
};

class CVyPreferencesLayerPallete {
 public:
  virtual ~CVyPreferencesLayerPallete();
  VY_PREF_DECLARE(CVY_PREFERENCES_LAYER_PALLETE)
};

class CVyPreferencesCloudCommenting {
 public:
  virtual ~CVyPreferencesCloudCommenting();
  VY_PREF_DECLARE(CVY_PREFERENCES_CLOUD_COMMENTING)
};

class CVyPreferencesCloudStorage {
 public:
  virtual ~CVyPreferencesCloudStorage();
  VY_PREF_DECLARE(CVY_PREFERENCES_CLOUD_STORAGE)
};

class CVyPreferencesContextualHelp {
 public:
  virtual ~CVyPreferencesContextualHelp();
  VY_PREF_DECLARE(CVY_PREFERENCES_CONTEXTUAL_HELP)
};

class CVyPreferencesAIAssistance {
 public:
  virtual ~CVyPreferencesAIAssistance();
  VY_PREF_DECLARE(CVY_PREFERENCES_AI_ASSISTANCE)
};

// The plot settings of model and paper space: passed on unopened.
class CVyPlotModelSettings;
class CVyPlotPaperSettings;

// Each accessor takes one slot, in the order written, so the order here matters as much as it does
// inside the lists. The accessors are not const, so a caller needs a non-const root even to read a
// preference.
class CVyPreferences {
 public:
  virtual ~CVyPreferences();
  virtual CVyPreferencesDisplay* Display() = 0;
  virtual CVyPreferencesDrafting* Drafting() = 0;
  virtual CVyPreferencesDimensionPalette* DimensionPalette() = 0;
  virtual CVyPreferencesDimensionMove* DimensionMove() = 0;
  virtual CVyPreferencesEntityMove* EntityMove() = 0;
  virtual CVyPreferencesHeadsUpDisplay* HeadsUpDisplay() = 0;
  virtual CVyPreferencesOLEEditor* OLEEditor() = 0;
  virtual CVyPreferencesOpenSave* OpenSave() = 0;
  virtual CVyPreferencesOutput* Output() = 0;
  virtual CVyPreferencesPlotSettings* PlotSettings() = 0;
  virtual CVyPreferencesSelection* Selection() = 0;
  // The accessor's name does not always match its section's class: this one is plural,
  // StandardCompliantDwg returns CVyPreferencesDwgStandards and LayerStateSettings returns
  // CVyPreferencesLayerStateManager.
  virtual CVyPreferencesSystem* Systems() = 0;
  virtual CVyPreferencesUser* User() = 0;
  virtual CVyPreferencesOstrel* Ostrel() = 0;
  virtual CVyPreferencesMatrixToolbar* MatrixToolbar() = 0;
  virtual CVyPreferencesHatch* Hatch() = 0;
  virtual CVyPreferencesPackAndGo* PackAndGo() = 0;
  virtual CVyPreferencesDwgStandards* StandardCompliantDwg() = 0;
  virtual CVyPreferencesDesignResources* DesignResources() = 0;
  virtual CVyPreferencesTablet* Tablet() = 0;
  virtual CVyPreferencesDiscardDuplicatesSettings* DiscardDuplicatesSettings() = 0;
  virtual CVyPreferencesLayerStateManager* LayerStateSettings() = 0;
  virtual CVyPreferencesDynamicInputs* DynamicInputs() = 0;
  virtual CVyPreferencesAutocomplete* AutocompleteSettings() = 0;
  virtual CVyPreferencesAdvancedAttEdit* AdvancedAttEdit() = 0;
  virtual CVyPreferencesMLeaderSettings* MLeaderSettings() = 0;
  virtual CVyPreferencesAutoSplitDimensions* AutoSplitDimensions() = 0;
  virtual CVyPreferencesInputHistory* InputHistory() = 0;
  virtual CVyPreferencesLayerPallete* LayerPallete() = 0;
  virtual CVyPreferencesCloudCommenting* CloudCommenting() = 0;
  virtual CVyPreferencesCloudStorage* CloudStorage() = 0;
  virtual CVyPreferencesContextualHelp* ContextualHelp() = 0;
  // This and the next accessor return types that are only declared above, so a caller can hold and
  // pass the pointer but cannot call through it or delete it properly with this header alone.
  virtual CVyPlotModelSettings* PlotModelSettings() = 0;
  virtual CVyPlotPaperSettings* PlotPaperSettings() = 0;
  // The 35th and last accessor, placed after the plot settings. A further section added behind it
  // leaves the existing slots where they are.
  virtual CVyPreferencesAIAssistance* AIAssistance() = 0;
};
