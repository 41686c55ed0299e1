// Where the operations of the preference root and of every preference
// section stand in their tables: the position each entry point's virtual
// call takes. Written from the host's documented lists, property by
// property, not from the lists the stand-in is made from.
#include <gtest/gtest.h>
#include <type_traits>

#include "harness/VirtualPosition.h"
#include "qzkernel/CVyPreferences.h"

namespace {

// Counted from the virtual destructor at 0 where the interface has one;
// the system section has none, so its first property takes position 0.
template <class M, class C>
int at(M C::*member) {
  // M deduces as the operation's function type and C as the class that declares it, so the row's
  // own pointer decides which count applies. In the Itanium C++ ABI a virtual destructor takes two
  // vtable slots, while the tables count it as the single Order 0; the second argument tells the
  // harness whether those slots come first. With a virtual destructor the first operation after it
  // is 1, without one it is 0. Because the answer comes from the class itself, a change to a
  // destructor shifts the measured numbers and not the expected ones.
  return harness::virtualPosition<M>(
      member, std::has_virtual_destructor<C>::value ? harness::Destructor::Virtual : harness::Destructor::None);
}

// Property k under the general rule: its getter at Order 2k-1, its setter
// at 2k. The other forms give the Orders their section states.
#define PROPERTY_AT(get, set, Name) \
  {"Get" #Name, at(&Section::Get##Name), get}, {"Set" #Name, at(&Section::Set##Name), set},
// k is the property's place in the section's list, counted from 1 because Order 0 belongs to the
// destructor. PROPERTY(22, TextFont) gives GetTextFont at 2*22-1 = 43 and SetTextFont at 44. Each
// row brings its own trailing comma, so the uses stand side by side with none between them.
// Section is looked up where the macro expands, so a test body has to declare that alias before it
// uses these rows.
#define PROPERTY(k, Name) PROPERTY_AT(2 * (k)-1, 2 * (k), Name)
// One getter row at an Order written out, for a property whose getter and setter are not
// neighbours or that has no setter. GETTER(17, PlotWindowAreaXMin) becomes a row labelled
// GetPlotWindowAreaXMin with 17 expected, while its setter is listed apart at 21. The label and
// the member pointer are built from the same name, so they cannot disagree.
#define GETTER(order, Name) {"Get" #Name, at(&Section::Get##Name), order},
// The setter's counterpart, needed also where the setter comes first. For PrintOffsetX the general
// rule with k = 24 would give the getter 47 and the setter 48; the expected Orders are the other
// way round, so PROPERTY cannot state them and the two rows are written singly.
#define SETTER(order, Name) {"Set" #Name, at(&Section::Set##Name), order},
// A row for an operation that is not half of a property: the name is taken as it stands, without
// Get or Set. UpdateToSaveFilterIndex is its one use here, at 29, right after the two read-only
// getters at 27 and 28.
#define OPERATION(order, Name) {#Name, at(&Section::Name), order},

// One test per section whose Order 0 is its virtual destructor.
#define SECTION_TABLE(Name, ...)                                         \
  TEST(PreferenceSectionTables, Name) {                                  \
    using Section = CVyPreferences##Name;                                \
    EXPECT_TRUE(std::has_virtual_destructor<Section>::value) << "Order 0"; \
    harness::expectPositions({__VA_ARGS__});                             \
  }

// Each row holds a label, the position measured by at() and the position expected. The root has
// one getter for a section and no setter, so each takes a single Order and the 2k-1 and 2k rule of
// the properties does not apply. The label is plain text and only the member pointer decides what
// is measured; no macro builds the two from one name here, so they have to be kept in step by
// hand.
TEST(PreferenceRootTable, EveryOperationStandsAtItsOrder) {
  typedef CVyPreferences R;
  // C++ does not let a destructor's address be taken, so Order 0 cannot have a row and is checked
  // through the type trait. The check is an EXPECT, so the rows are still compared when it fails.
  // If the destructor stopped being virtual, at() would also switch to counting from 0 and Display
  // would measure 0 against the expected 1, so the rows would fail together with this line.
  EXPECT_TRUE(std::has_virtual_destructor<R>::value) << "Order 0";
  // The expected numbers run from 1 to 35 without a gap. A virtual operation added in the middle
  // of the class moves those declared after it: one placed between Output and PlotSettings would
  // make PlotSettings measure 11 against 10, and so on down to AIAssistance at 36. One added after
  // the last changes no row here, so it needs a row of its own to be held in place.
  harness::expectPositions({
      {"Display", at(&R::Display), 1},
      {"Drafting", at(&R::Drafting), 2},
      {"DimensionPalette", at(&R::DimensionPalette), 3},
      {"DimensionMove", at(&R::DimensionMove), 4},
      {"EntityMove", at(&R::EntityMove), 5},
      {"HeadsUpDisplay", at(&R::HeadsUpDisplay), 6},
      {"OLEEditor", at(&R::OLEEditor), 7},
      {"OpenSave", at(&R::OpenSave), 8},
      {"Output", at(&R::Output), 9},
      {"PlotSettings", at(&R::PlotSettings), 10},
      {"Selection", at(&R::Selection), 11},
      {"Systems", at(&R::Systems), 12},
      {"User", at(&R::User), 13},
      {"Ostrel", at(&R::Ostrel), 14},
      {"MatrixToolbar", at(&R::MatrixToolbar), 15},
      {"Hatch", at(&R::Hatch), 16},
      {"PackAndGo", at(&R::PackAndGo), 17},
      {"StandardCompliantDwg", at(&R::StandardCompliantDwg), 18},
      {"DesignResources", at(&R::DesignResources), 19},
      {"Tablet", at(&R::Tablet), 20},
      {"DiscardDuplicatesSettings", at(&R::DiscardDuplicatesSettings), 21},
      {"LayerStateSettings", at(&R::LayerStateSettings), 22},
      {"DynamicInputs", at(&R::DynamicInputs), 23},
      {"AutocompleteSettings", at(&R::AutocompleteSettings), 24},
      {"AdvancedAttEdit", at(&R::AdvancedAttEdit), 25},
      {"MLeaderSettings", at(&R::MLeaderSettings), 26},
      {"AutoSplitDimensions", at(&R::AutoSplitDimensions), 27},
      {"InputHistory", at(&R::InputHistory), 28},
      {"LayerPallete", at(&R::LayerPallete), 29},
      {"CloudCommenting", at(&R::CloudCommenting), 30},
      {"CloudStorage", at(&R::CloudStorage), 31},
      {"ContextualHelp", at(&R::ContextualHelp), 32},
      {"PlotModelSettings (no entry point)", at(&R::PlotModelSettings), 33},
      {"PlotPaperSettings (no entry point)", at(&R::PlotPaperSettings), 34},
      {"AIAssistance", at(&R::AIAssistance), 35},
  });
}

// 61 properties under the general rule fill Orders 1 to 122, from GetLayoutDisplayMargins to
// SetPaletteIcons. A row's expected numbers come from its k alone, not from where the row is
// written. 3DSnapMarkerColor is not a valid identifier by itself, but the preprocessor reads it as
// a number token, and pasting Get or Set in front makes a valid name of it.
SECTION_TABLE(Display,
    PROPERTY(1, LayoutDisplayMargins) PROPERTY(2, LayoutDisplayPaper)
    PROPERTY(3, LayoutDisplayPaperShadow) PROPERTY(4, LayoutShowPlotSetup)
    PROPERTY(5, LayoutCreateViewport) PROPERTY(6, DisplayScrollBars)
    PROPERTY(7, DisplayScreenMenu) PROPERTY(8, DisplayLayoutTabs)
    PROPERTY(9, DisplayPaletteHideDelay) PROPERTY(10, DisplayPaletteShowDelay)
    PROPERTY(11, TrueColorImages) PROPERTY(12, DockedVisibleLines)
    PROPERTY(13, GraphicsWinModelBackgrndColor) PROPERTY(14, ModelCrosshairColor)
    PROPERTY(15, GraphicsWinLayoutBackgrndColor) PROPERTY(16, TextWinBackgrndColor)
    PROPERTY(17, TextWinTextColor) PROPERTY(18, LayoutCrosshairColor)
    PROPERTY(19, ViewportControlColor) PROPERTY(20, AutoTrackingVecColor)
    PROPERTY(21, LayoutAutoTrackingVecColor) PROPERTY(22, TextFont) PROPERTY(23, TextFontStyle)
    PROPERTY(24, TextFontSize) PROPERTY(25, HistoryLines) PROPERTY(26, CrosshairTintMode)
    PROPERTY(27, CrosshairXAxisColor) PROPERTY(28, CrosshairYAxisColor)
    PROPERTY(29, CrosshairZAxisColor) PROPERTY(30, DynamicHighlightColor)
    PROPERTY(31, SelectedEntityColor) PROPERTY(32, UseLargeToolbarsButtons)
    PROPERTY(33, DisplayOptionToolbar) PROPERTY(34, LineTypeShowDetails)
    PROPERTY(35, PropertiesWindowDisplayMode) PROPERTY(36, LargeToolbarsIconSize)
    PROPERTY(37, SmallToolbarsIconSize) PROPERTY(38, LargeRibbonBigButtonIconSize)
    PROPERTY(39, SmallRibbonBigButtonIconSize) PROPERTY(40, LargeRibbonSmallButtonIconSize)
    PROPERTY(41, SmallRibbonSmallButtonIconSize) PROPERTY(42, ColorComboBoxSortMode)
    PROPERTY(43, RefeditBackgrndColor) PROPERTY(44, OptionsToolbarMode)
    PROPERTY(45, RibbonCustomizeButtonVisible) PROPERTY(46, RibbonDisplayMode)
    PROPERTY(47, RibbonMinimizedMode) PROPERTY(48, RibbonWorkspaceVisible) PROPERTY(49, StyleMode)
    PROPERTY(50, QuickInputBkgColor) PROPERTY(51, QuickInputBorderColor)
    PROPERTY(52, QuickInputTextColor) PROPERTY(53, QuickInputDimLinesColor)
    PROPERTY(54, CLExtensionConstantWithViewport) PROPERTY(55, EntitySelectionHighlightOpacity)
    PROPERTY(56, EntitySelectionHighlightThickness) PROPERTY(57, 3DSnapMarkerColor)
    PROPERTY(58, UseDashedEntitySelection) PROPERTY(59, GripAlpha)
    PROPERTY(60, AngBaseTrackerActivationValue) PROPERTY(61, PaletteIcons))

SECTION_TABLE(Output,
    PROPERTY(1, DefaultOutputDevice) PROPERTY(2, PrinterSpoolAlert)
    PROPERTY(3, PrinterPaperSizeAlert) PROPERTY(4, PlotLegacy) PROPERTY(5, UseLastPlotSettings)
    PROPERTY(6, DefaultPlotStyleTable) PROPERTY(7, AutoSavePlotLog)
    PROPERTY(8, SaveContinuousPlotLog) PROPERTY(9, RecentPrinterName)
    PROPERTY(10, SaveChangesToLayout) PROPERTY(11, BatchPrintOutputPath)
    PROPERTY(12, PlotStampDisplayPlotStamp) PROPERTY(13, PlotStampDisplayDrawingName)
    PROPERTY(14, PlotStampDisplayLayoutName) PROPERTY(15, PlotStampDisplayDate)
    PROPERTY(16, PlotStampDisplayLoginName) PROPERTY(17, PlotStampDisplayPlotDeviceName)
    PROPERTY(18, PlotStampDisplayPaperSize) PROPERTY(19, PlotStampDisplayPlotScale)
    PROPERTY(20, PlotStampUserFields) PROPERTY(21, PlotStampWriteToLogFile)
    PROPERTY(22, PlotStampLogFilePath) PROPERTY(23, PlotStampLocation)
    PROPERTY(24, PlotStampOrientation) PROPERTY(25, PlotStampUpsideDown)
    PROPERTY(26, PlotStampRelativity) PROPERTY(27, PlotStampOffsetX)
    PROPERTY(28, PlotStampOffsetY) PROPERTY(29, PlotStampPixelOffsetX)
    PROPERTY(30, PlotStampPixelOffsetY) PROPERTY(31, PlotStampFontName)
    PROPERTY(32, PlotStampFontSize) PROPERTY(33, PlotStampPixelFontSize)
    PROPERTY(34, PlotStampOnSingleLine) PROPERTY(35, PlotStampUnits) PROPERTY(36, PlotStampFile))

// The window area's x and y bounds are four getters, then their four
// setters; the z bounds two and two; each print offset its setter first.
SECTION_TABLE(PlotSettings,
    PROPERTY(1, PlotCfgName) PROPERTY(2, CanonicalMediaName) PROPERTY(3, UseStandardScale)
    PROPERTY(4, StdScaleType) PROPERTY(5, CustomPrintScaleNumerator)
    PROPERTY(6, CustomPrintScaleDenominator) PROPERTY(7, PlotType) PROPERTY(8, PlotViewHandle)
    GETTER(17, PlotWindowAreaXMin) GETTER(18, PlotWindowAreaXMax)
    GETTER(19, PlotWindowAreaYMin) GETTER(20, PlotWindowAreaYMax)
    SETTER(21, PlotWindowAreaXMin) SETTER(22, PlotWindowAreaXMax)
    SETTER(23, PlotWindowAreaYMin) SETTER(24, PlotWindowAreaYMax)
    GETTER(25, PlotWindowAreaZMin) GETTER(26, PlotWindowAreaZMax)
    SETTER(27, PlotWindowAreaZMin) SETTER(28, PlotWindowAreaZMax)
    PROPERTY(15, PlotCentered) PROPERTY(16, PlotRotation) PROPERTY(17, PrintLineweights)
    PROPERTY(18, ShadePlot) PROPERTY(19, ShadePlotResLevel) PROPERTY(20, ShadePlotCustomDPI)
    PROPERTY(21, PrintToFile) PROPERTY(22, PrintStamp) PROPERTY(23, PlotPaperUnits)
    SETTER(47, PrintOffsetX) GETTER(48, PrintOffsetX)
    SETTER(49, PrintOffsetY) GETTER(50, PrintOffsetY)
    PROPERTY(26, CurrentStyleSheet) PROPERTY(27, PlotPlotStyles)
    PROPERTY(28, UsePlotTransparency) PROPERTY(29, PaperImageOrigin) PROPERTY(30, ScaleLineWeight)
    PROPERTY(31, UseLayersPDF) PROPERTY(32, ReplacePDFwithPC3) PROPERTY(33, OpenPDF)
    PROPERTY(34, UseLayersPDFExport))

SECTION_TABLE(PackAndGo,
    PROPERTY(1, PackageType) PROPERTY(2, SaveFormat) PROPERTY(3, DestFolder) PROPERTY(4, DestFile)
    PROPERTY(5, DestAction) PROPERTY(6, FilePathOption) PROPERTY(7, RootFolder)
    PROPERTY(8, BindXRef) PROPERTY(9, BindType) PROPERTY(10, PurgeDatabase)
    PROPERTY(11, IncludeFont) PROPERTY(12, IncludeUnloadedReferences)
    PROPERTY(13, IncludePrintConfigs) PROPERTY(14, SearchPath))

// The small sections.
SECTION_TABLE(AIAssistance, PROPERTY(1, AITextToolbarEnabled) PROPERTY(2, AITextToolbarDelayTime))
SECTION_TABLE(AdvancedAttEdit, PROPERTY(1, HideProperties))
SECTION_TABLE(AutoSplitDimensions, PROPERTY(1, AutoSplitDimensionsEnabled))
SECTION_TABLE(Autocomplete,
    PROPERTY(1, Alias) PROPERTY(2, ListDisplay) PROPERTY(3, Midstring) PROPERTY(4, SystemVariable)
    PROPERTY(5, CommandWithAlias) PROPERTY(6, AutoCorrect) PROPERTY(7, MidStringCharCount))
SECTION_TABLE(CloudCommenting, PROPERTY(1, Filter))
SECTION_TABLE(CloudStorage, PROPERTY(1, XrefUploadPopup))
SECTION_TABLE(ContextualHelp, PROPERTY(1, ContextualHelpEnabled))
SECTION_TABLE(DimensionMove, PROPERTY(1, DimensionMoveEnabled))
SECTION_TABLE(DimensionPalette, PROPERTY(1, LibraryPath) PROPERTY(2, DimensionPaletteEnabled))
SECTION_TABLE(DiscardDuplicatesSettings,
    PROPERTY(1, Tolerance) PROPERTY(2, IgnoreObjectProperties) PROPERTY(3, OptimizePolyline)
    PROPERTY(4, IgnorePolylineWidth) PROPERTY(5, DonotBreakPolyline)
    PROPERTY(6, CombinePartialOverlap) PROPERTY(7, CombineEndtoEndAligned)
    PROPERTY(8, MaintainAssociativity))
SECTION_TABLE(DynamicInputs, PROPERTY(1, TooltipsTransparency) PROPERTY(2, TooltipsSize))
SECTION_TABLE(Ostrel,
    PROPERTY(1, RemainOnScreen) PROPERTY(2, AngDistTogether) PROPERTY(3, PresetRelativePoint))
SECTION_TABLE(EntityMove, PROPERTY(1, EntityMoveEnabled))
SECTION_TABLE(Hatch, PROPERTY(1, DefaultGradientColor))
SECTION_TABLE(HeadsUpDisplay, PROPERTY(1, HeadsUpDisplayEnabled))
SECTION_TABLE(InputHistory, PROPERTY(1, Enabled))
SECTION_TABLE(LayerPallete, PROPERTY(1, IsolateLayerBehavior) PROPERTY(2, IsoLayerBehaviorViewPort))
SECTION_TABLE(LayerStateManager,
    PROPERTY(1, HideUnusedLayers) PROPERTY(2, ViewPortOverrides) PROPERTY(3, HideDeletedLayersArea))
SECTION_TABLE(MatrixToolbar, PROPERTY(1, ExtendedView) PROPERTY(2, PreferredColumnCount))
SECTION_TABLE(OLEEditor, PROPERTY(1, InPlaceEditorEnabled))
SECTION_TABLE(Selection, PROPERTY(1, PickGroup))

// Design resources, drawing standards, drafting, multileaders.
SECTION_TABLE(DesignResources,
    PROPERTY(1, ContentViewType) PROPERTY(2, LastAccessedLocation) PROPERTY(3, HomeLocation)
    PROPERTY(4, Favorites) PROPERTY(5, TreeVisibilty) PROPERTY(6, PreviewVisibilty)
    PROPERTY(7, PortDesignLibraryFolders) PROPERTY(8, Properties) PROPERTY(9, LastBrowsePath))
SECTION_TABLE(DwgStandards,
    PROPERTY(1, IsAutomaticallyFixedOn) PROPERTY(2, IsShowIgnoredIssuesOn) PROPERTY(3, PreferredDwsFile))
SECTION_TABLE(Drafting,
    PROPERTY(1, QuavelMarkerColor) PROPERTY(2, SheetQuavelMarkerColor) PROPERTY(3, QuavelMarkerSize)
    PROPERTY(4, AlignmentPointAcquisition) PROPERTY(5, ModelAnnoautoscaleValue)
    PROPERTY(6, SheetAnnoautoscaleValue))
SECTION_TABLE(MLeaderSettings,
    PROPERTY(1, LeaderOptions) PROPERTY(2, LeaderType) PROPERTY(3, LeaderContentType)
    PROPERTY(4, LeaderVertex) PROPERTY(5, LeaderStartAngle) PROPERTY(6, LeaderEndAngle)
    PROPERTY(7, LeaderBlockName) PROPERTY(8, LeaderLandingLine) PROPERTY(9, LeaderLandingLineLength))

// The last two properties are read only; an operation follows them.
SECTION_TABLE(OpenSave,
    PROPERTY(1, FullCRCValidation) PROPERTY(2, TempFileExtension) PROPERTY(3, ProxyImage)
    PROPERTY(4, AutoAudit) PROPERTY(5, SaveAsType) PROPERTY(6, SaveAsFileType) PROPERTY(7, TryRecovery)
    PROPERTY(8, UseOriginalFormat) PROPERTY(9, PreserveOriginalFormat)
    PROPERTY(10, ForceOpenWithCodepage) PROPERTY(11, ForceOpenWithCtbPrintMode)
    PROPERTY(12, AutomaticPurgeUnspecifiedData) PROPERTY(13, FullFilePathInTitleBar)
    GETTER(27, DefaultSaveAsType) GETTER(28, DefaultSaveAsFileType)
    OPERATION(29, UpdateToSaveFilterIndex))

SECTION_TABLE(Tablet,
    PROPERTY(1, WindowLeft) PROPERTY(2, WindowRight) PROPERTY(3, SectOneLeft) PROPERTY(4, SectOneRight)
    PROPERTY(5, SectTwoLeft) PROPERTY(6, SectTwoRight) PROPERTY(7, SectThreeLeft)
    PROPERTY(8, SectThreeRight) PROPERTY(9, SectFourLeft) PROPERTY(10, SectFourRight)
    PROPERTY(11, SectFifthLeft) PROPERTY(12, SectFifthRight) PROPERTY(13, SectSixthLeft)
    PROPERTY(14, SectSixthRight) PROPERTY(15, SectSeventhLeft) PROPERTY(16, SectSeventhRight)
    PROPERTY(17, SectEighthLeft) PROPERTY(18, SectEighthRight) PROPERTY(19, TabletEnabled))

SECTION_TABLE(User,
    PROPERTY(1, KeyboardAccelerator) PROPERTY(2, HyperlinkDisplayCursor)
    PROPERTY(3, HyperlinkDisplayTooltip) PROPERTY(4, SCMTimeValue) PROPERTY(5, ToggleLanguages)
    PROPERTY(6, UseFullPath) PROPERTY(7, KeepPaperUnits) PROPERTY(8, ApplyFilterToLayersToolbar)
    PROPERTY(9, DrawingProperties) PROPERTY(10, AutoSaveOnSwitchingWorksapces))

// No virtual destructor: every item at Orders of its own, from 0; the
// eleventh is read only.
TEST(PreferenceSectionTables, System) {
  using Section = CVyPreferencesSystem;
  // SECTION_TABLE cannot serve here, because it expects a virtual destructor. at() reads the same
  // trait: should the class gain a virtual destructor, this line fails and the measured positions
  // start at 1, so GetDisplayOLEScale would no longer match 0. The expectation and the numbers
  // below have to change together.
  EXPECT_FALSE(std::has_virtual_destructor<Section>::value);
  // Counting from 0, the first ten properties have their getters at even Orders and their setters
  // at odd ones; the tenth has 18 and 19. UseDefaultFileLocationSetting takes the single Order 20,
  // so from LoadMFCUI on the getters are the odd ones, beginning with 21 and 22. Ten pairs, one
  // getter and thirteen pairs make 20 + 1 + 26 = 47 operations, which is why the last one stands
  // at 46.
  harness::expectPositions({
      PROPERTY_AT(0, 1, DisplayOLEScale) PROPERTY_AT(2, 3, StoreSQLIndex)
      PROPERTY_AT(4, 5, TablesReadOnly) PROPERTY_AT(6, 7, BeepOnError)
      PROPERTY_AT(8, 9, ShowWarningMessages) PROPERTY_AT(10, 11, HelpFileName)
      PROPERTY_AT(12, 13, WebHelpEnable) PROPERTY_AT(14, 15, UsePerformanceMonitor)
      PROPERTY_AT(16, 17, CheckForTrevikUpdates) PROPERTY_AT(18, 19, AdditionalSupportPaths)
      GETTER(20, UseDefaultFileLocationSetting)
      PROPERTY_AT(21, 22, LoadMFCUI) PROPERTY_AT(23, 24, TopLevelMode)
      PROPERTY_AT(25, 26, 3DMousePlugged) PROPERTY_AT(27, 28, ScaleListFileName)
      PROPERTY_AT(29, 30, LispDebugPort) PROPERTY_AT(31, 32, LispDebuggerEnabled)
      PROPERTY_AT(33, 34, ScaleListIsMetric) PROPERTY_AT(35, 36, ScaleListRstDlgUseSystem)
      PROPERTY_AT(37, 38, OutputMaxLineCount) PROPERTY_AT(39, 40, MaxArray)
      PROPERTY_AT(41, 42, XNotifyTime) PROPERTY_AT(43, 44, AppCastEnabled)
      PROPERTY_AT(45, 46, ReportMissingXRefsEnabled)
  });
}

}  // namespace
