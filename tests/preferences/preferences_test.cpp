// The preference sections: every property of the sections offered, in one
// table written by kind, each value kind's shape at the boundary, null
// arguments, host errors, the root's getters and the deletes.
#include <dlfcn.h>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <sstream>
#include <set>
#include <string>
#include <vector>
#include "harness/Harness.h"
#include "harness/VirtualPosition.h"
#include "hostctl/Preferences.h"
#include "hostctl/Record.h"
#include "oda/OdError.h"
#include "oda/OdGe.h"
#include "qzkernel/CVyPreferences.h"
#include "qzkernel/CVyString.h"

namespace {
// One address whose frees the test program's operator delete counts instead
// of passing on: the system section the profile holds, which its delete must
// not free (on freed memory, using it afterwards still works).
std::atomic<const void*> g_watched{nullptr};
// Counts the frees held back by the two operator deletes below. The delete test sets it to zero
// before it arms g_watched and reads it after disarming.
std::atomic<int> g_freedWatched{0};

// Finds the definition of a symbol that comes after this program's own in the loader's search
// order. The replaced operators can then forward a free without calling themselves. The name has
// to be the mangled one, since dlsym knows nothing of C++ signatures.
template <class F>
F* nextDefinition(const char* name) {
  return reinterpret_cast<F*>(dlsym(RTLD_NEXT, name));
}
}  // namespace

// Every other address goes on to the next definition: the C++ runtime's,
// or the sanitizer's, so its allocator still pairs each free.
void operator delete(void* p) noexcept {
  // The static makes the lookup happen once, at the first free. _ZdlPv is the mangled name of
  // operator delete(void*).
  static auto* const next = nextDefinition<void(void*)>("_ZdlPv");
  // The test of p matters because g_watched is null for nearly the whole run: without it, deleting
  // a null pointer would match the idle watch and be counted.
  if (p && p == g_watched.load()) { ++g_freedWatched; return; }
  next(p);
}
// The sized form has to be replaced as well, because a delete expression may call either one,
// depending on the type and the compiler's settings. With only one of them replaced, a free of the
// watched object could pass unseen.
void operator delete(void* p, std::size_t size) noexcept {
  // The final m in the name stands for unsigned long, so this lookup holds where std::size_t is
  // that type.
  static auto* const next = nextDefinition<void(void*, std::size_t)>("_ZdlPvm");
  if (p && p == g_watched.load()) { ++g_freedWatched; return; }
  next(p, size);
}

namespace {

using harness::addr;
// A macro and not a constant, so that it joins with the literal after it: EP "delete_CVyString" is
// a single string at compile time.
#define EP "CSharp_QORT_DOT_NET_"

// The kind decides which signature an entry point is called through and which edge value is tried.
// Adding one needs a new case in the switch of the property test.
enum Kind { Bool, Int16, Int32, Int64, Double, String, Point2d };

// One run of properties that share a kind.
struct KindNames {
  Kind kind;
  // Property names separated by spaces, without Get or Set. The table's adjacent literals are
  // joined before they are split, so each literal must end in a space or two names would run
  // together.
  const char* names;
};
struct Section {
  // Used in three ways: as the start of the entry point names, as the key for rootGetter, and as
  // the class name expected in the host's call record.
  const char* cls;
  std::vector<KindNames> kinds;
};

// The properties of each section, by kind.
const Section kSections[] = {
    {"CVyPreferencesDisplay",
     {{Bool,
       "LayoutDisplayMargins LayoutDisplayPaper LayoutDisplayPaperShadow "
       "LayoutShowPlotSetup LayoutCreateViewport DisplayScrollBars DisplayScreenMenu "
       "DisplayLayoutTabs TrueColorImages CrosshairTintMode UseLargeToolbarsButtons "
       "DisplayOptionToolbar LineTypeShowDetails ColorComboBoxSortMode "
       "RibbonCustomizeButtonVisible RibbonDisplayMode RibbonMinimizedMode "
       "RibbonWorkspaceVisible CLExtensionConstantWithViewport UseDashedEntitySelection "
       "AngBaseTrackerActivationValue PaletteIcons "},
      {Int32,
       "DisplayPaletteHideDelay DisplayPaletteShowDelay DockedVisibleLines "
       "GraphicsWinModelBackgrndColor ModelCrosshairColor "
       "GraphicsWinLayoutBackgrndColor TextWinBackgrndColor TextWinTextColor "
       "LayoutCrosshairColor ViewportControlColor AutoTrackingVecColor "
       "LayoutAutoTrackingVecColor TextFontStyle TextFontSize HistoryLines "
       "CrosshairXAxisColor CrosshairYAxisColor CrosshairZAxisColor "
       "DynamicHighlightColor SelectedEntityColor PropertiesWindowDisplayMode "
       "LargeToolbarsIconSize SmallToolbarsIconSize LargeRibbonBigButtonIconSize "
       "SmallRibbonBigButtonIconSize LargeRibbonSmallButtonIconSize "
       "SmallRibbonSmallButtonIconSize RefeditBackgrndColor OptionsToolbarMode "
       "StyleMode QuickInputBkgColor QuickInputBorderColor QuickInputTextColor "
       "QuickInputDimLinesColor 3DSnapMarkerColor GripAlpha "},
      {Double,
       "EntitySelectionHighlightOpacity EntitySelectionHighlightThickness "},
      {String,
       "TextFont "}}},
    {"CVyPreferencesOutput",
     {{Bool,
       "PrinterPaperSizeAlert PlotLegacy UseLastPlotSettings AutoSavePlotLog "
       "SaveContinuousPlotLog SaveChangesToLayout PlotStampDisplayPlotStamp "
       "PlotStampDisplayDrawingName PlotStampDisplayLayoutName PlotStampDisplayDate "
       "PlotStampDisplayLoginName PlotStampDisplayPlotDeviceName "
       "PlotStampDisplayPaperSize PlotStampDisplayPlotScale PlotStampWriteToLogFile "
       "PlotStampUpsideDown PlotStampOnSingleLine "},
      {Int32,
       "PrinterSpoolAlert PlotStampLocation PlotStampOrientation PlotStampRelativity "
       "PlotStampUnits "},
      {Double,
       "PlotStampOffsetX PlotStampOffsetY PlotStampPixelOffsetX PlotStampPixelOffsetY "
       "PlotStampFontSize PlotStampPixelFontSize "},
      {String,
       "DefaultOutputDevice DefaultPlotStyleTable RecentPrinterName "
       "BatchPrintOutputPath PlotStampUserFields PlotStampLogFilePath PlotStampFontName "
       "PlotStampFile "}}},
    {"CVyPreferencesPlotSettings",
     {{Bool,
       "UseStandardScale PlotCentered PrintLineweights PrintToFile PrintStamp "
       "PlotPlotStyles UsePlotTransparency ScaleLineWeight UseLayersPDF "
       "ReplacePDFwithPC3 OpenPDF UseLayersPDFExport "},
      {Int32,
       "StdScaleType PlotType PlotRotation ShadePlot ShadePlotResLevel "
       "ShadePlotCustomDPI PlotPaperUnits "},
      {Int64,
       "PlotViewHandle "},
      {Double,
       "CustomPrintScaleNumerator CustomPrintScaleDenominator PlotWindowAreaXMin "
       "PlotWindowAreaXMax PlotWindowAreaYMin PlotWindowAreaYMax PlotWindowAreaZMin "
       "PlotWindowAreaZMax PrintOffsetX PrintOffsetY "},
      {String,
       "PlotCfgName CanonicalMediaName CurrentStyleSheet "},
      {Point2d,
       "PaperImageOrigin "}}},
    {"CVyPreferencesPackAndGo",
     {{Bool,
       "BindXRef PurgeDatabase IncludeFont IncludeUnloadedReferences "
       "IncludePrintConfigs "},
      {Int16,
       "PackageType SaveFormat DestAction FilePathOption BindType "},
      {String,
       "DestFolder DestFile RootFolder SearchPath "}}},
    {"CVyPreferencesAIAssistance",
     {{Bool,
       "AITextToolbarEnabled "},
      {Int32,
       "AITextToolbarDelayTime "}}},
    {"CVyPreferencesAdvancedAttEdit",
     {{Bool,
       "HideProperties "}}},
    {"CVyPreferencesAutoSplitDimensions",
     {{Bool,
       "AutoSplitDimensionsEnabled "}}},
    {"CVyPreferencesAutocomplete",
     {{Bool,
       "Alias ListDisplay Midstring SystemVariable CommandWithAlias AutoCorrect "},
      {Int32,
       "MidStringCharCount "}}},
    {"CVyPreferencesCloudCommenting",
     {{Int32,
       "Filter "}}},
    {"CVyPreferencesCloudStorage",
     {{Int32,
       "XrefUploadPopup "}}},
    {"CVyPreferencesContextualHelp",
     {{Bool,
       "ContextualHelpEnabled "}}},
    {"CVyPreferencesDimensionMove",
     {{Bool,
       "DimensionMoveEnabled "}}},
    {"CVyPreferencesDimensionPalette",
     {{Bool,
       "DimensionPaletteEnabled "},
      {String,
       "LibraryPath "}}},
    {"CVyPreferencesDiscardDuplicatesSettings",
     {{Bool,
       "OptimizePolyline IgnorePolylineWidth DonotBreakPolyline CombinePartialOverlap "
       "CombineEndtoEndAligned MaintainAssociativity "},
      {Int64,
       "IgnoreObjectProperties "},
      {Double,
       "Tolerance "}}},
    {"CVyPreferencesDynamicInputs",
     {{Int32,
       "TooltipsTransparency TooltipsSize "}}},
    {"CVyPreferencesOstrel",
     {{Bool,
       "RemainOnScreen AngDistTogether PresetRelativePoint "}}},
    {"CVyPreferencesEntityMove",
     {{Bool,
       "EntityMoveEnabled "}}},
    {"CVyPreferencesHatch",
     {{Int16,
       "DefaultGradientColor "}}},
    {"CVyPreferencesHeadsUpDisplay",
     {{Bool,
       "HeadsUpDisplayEnabled "}}},
    {"CVyPreferencesInputHistory",
     {{Bool,
       "Enabled "}}},
    {"CVyPreferencesLayerPallete",
     {{Bool,
       "IsolateLayerBehavior IsoLayerBehaviorViewPort "}}},
    {"CVyPreferencesLayerStateManager",
     {{Bool,
       "HideUnusedLayers ViewPortOverrides HideDeletedLayersArea "}}},
    {"CVyPreferencesMatrixToolbar",
     {{Bool,
       "ExtendedView "},
      {Int32,
       "PreferredColumnCount "}}},
    {"CVyPreferencesOLEEditor",
     {{Bool,
       "InPlaceEditorEnabled "}}},
    {"CVyPreferencesSelection",
     {{Bool,
       "PickGroup "}}},
    {"CVyPreferencesDesignResources",
     {{Bool,
       "TreeVisibilty PreviewVisibilty PortDesignLibraryFolders "},
      {Int32,
       "ContentViewType "},
      {String,
       "LastAccessedLocation HomeLocation Favorites Properties LastBrowsePath "}}},
    {"CVyPreferencesDwgStandards",
     {{Bool,
       "IsAutomaticallyFixedOn IsShowIgnoredIssuesOn "},
      {String,
       "PreferredDwsFile "}}},
    {"CVyPreferencesDrafting",
     {{Int32,
       "QuavelMarkerColor SheetQuavelMarkerColor QuavelMarkerSize "
       "AlignmentPointAcquisition ModelAnnoautoscaleValue SheetAnnoautoscaleValue "}}},
    {"CVyPreferencesMLeaderSettings",
     {{Bool,
       "LeaderLandingLine "},
      {Int32,
       "LeaderOptions LeaderType LeaderContentType LeaderVertex "},
      {Double,
       "LeaderStartAngle LeaderEndAngle LeaderLandingLineLength "},
      {String,
       "LeaderBlockName "}}},
    {"CVyPreferencesOpenSave",
     {{Bool,
       "FullCRCValidation AutoAudit TryRecovery UseOriginalFormat "
       "PreserveOriginalFormat ForceOpenWithCtbPrintMode AutomaticPurgeUnspecifiedData "
       "FullFilePathInTitleBar "},
      {Int32,
       "ProxyImage SaveAsType SaveAsFileType ForceOpenWithCodepage DefaultSaveAsType "
       "DefaultSaveAsFileType "},
      {String,
       "TempFileExtension "}}},
    {"CVyPreferencesSystem",
     {{Bool,
       "DisplayOLEScale StoreSQLIndex TablesReadOnly BeepOnError ShowWarningMessages "
       "WebHelpEnable UsePerformanceMonitor CheckForTrevikUpdates LoadMFCUI "
       "TopLevelMode 3DMousePlugged LispDebuggerEnabled ScaleListIsMetric "
       "ScaleListRstDlgUseSystem AppCastEnabled ReportMissingXRefsEnabled "},
      {Int32,
       "UseDefaultFileLocationSetting LispDebugPort OutputMaxLineCount MaxArray "
       "XNotifyTime "},
      {String,
       "HelpFileName AdditionalSupportPaths ScaleListFileName "}}},
    {"CVyPreferencesTablet",
     {{Bool,
       "TabletEnabled "},
      {String,
       "WindowLeft WindowRight SectOneLeft SectOneRight SectTwoLeft SectTwoRight "
       "SectThreeLeft SectThreeRight SectFourLeft SectFourRight SectFifthLeft "
       "SectFifthRight SectSixthLeft SectSixthRight SectSeventhLeft SectSeventhRight "
       "SectEighthLeft SectEighthRight "}}},
    {"CVyPreferencesUser",
     {{Bool,
       "HyperlinkDisplayCursor HyperlinkDisplayTooltip ApplyFilterToLayersToolbar "
       "AutoSaveOnSwitchingWorksapces "},
      {Int32,
       "KeyboardAccelerator SCMTimeValue UseFullPath KeepPaperUnits "},
      {String,
       "ToggleLanguages DrawingProperties "}}},
};

// Properties without a setter.
const std::set<std::string> kReadOnly = {"CVyPreferencesOpenSave::DefaultSaveAsType", "CVyPreferencesOpenSave::DefaultSaveAsFileType", "CVyPreferencesSystem::UseDefaultFileLocationSetting"};

// The root getter that lends each section above.
const char* rootGetter(const std::string& cls) {
  // The names are spelled out because cutting off CVyPreferences does not give the getter in four
  // cases: System is lent by Systems, DwgStandards by StandardCompliantDwg, LayerStateManager by
  // LayerStateSettings and Autocomplete by AutocompleteSettings.
  if (cls == "CVyPreferencesDisplay") return "Display";
  if (cls == "CVyPreferencesDrafting") return "Drafting";
  if (cls == "CVyPreferencesDimensionPalette") return "DimensionPalette";
  if (cls == "CVyPreferencesDimensionMove") return "DimensionMove";
  if (cls == "CVyPreferencesEntityMove") return "EntityMove";
  if (cls == "CVyPreferencesHeadsUpDisplay") return "HeadsUpDisplay";
  if (cls == "CVyPreferencesOLEEditor") return "OLEEditor";
  if (cls == "CVyPreferencesOpenSave") return "OpenSave";
  if (cls == "CVyPreferencesOutput") return "Output";
  if (cls == "CVyPreferencesPlotSettings") return "PlotSettings";
  if (cls == "CVyPreferencesSelection") return "Selection";
  if (cls == "CVyPreferencesSystem") return "Systems";
  if (cls == "CVyPreferencesUser") return "User";
  if (cls == "CVyPreferencesOstrel") return "Ostrel";
  if (cls == "CVyPreferencesMatrixToolbar") return "MatrixToolbar";
  if (cls == "CVyPreferencesHatch") return "Hatch";
  if (cls == "CVyPreferencesPackAndGo") return "PackAndGo";
  if (cls == "CVyPreferencesDwgStandards") return "StandardCompliantDwg";
  if (cls == "CVyPreferencesDesignResources") return "DesignResources";
  if (cls == "CVyPreferencesTablet") return "Tablet";
  if (cls == "CVyPreferencesDiscardDuplicatesSettings") return "DiscardDuplicatesSettings";
  if (cls == "CVyPreferencesLayerStateManager") return "LayerStateSettings";
  if (cls == "CVyPreferencesDynamicInputs") return "DynamicInputs";
  if (cls == "CVyPreferencesAutocomplete") return "AutocompleteSettings";
  if (cls == "CVyPreferencesAdvancedAttEdit") return "AdvancedAttEdit";
  if (cls == "CVyPreferencesMLeaderSettings") return "MLeaderSettings";
  if (cls == "CVyPreferencesAutoSplitDimensions") return "AutoSplitDimensions";
  if (cls == "CVyPreferencesInputHistory") return "InputHistory";
  if (cls == "CVyPreferencesLayerPallete") return "LayerPallete";
  if (cls == "CVyPreferencesCloudCommenting") return "CloudCommenting";
  if (cls == "CVyPreferencesCloudStorage") return "CloudStorage";
  if (cls == "CVyPreferencesContextualHelp") return "ContextualHelp";
  if (cls == "CVyPreferencesAIAssistance") return "AIAssistance";
  // A class without a line above gets an empty name, and section() would then ask for an entry
  // point called just "CVyPreferences_". A new section in kSections therefore needs its line here
  // too.
  return "";
}

// Splits on whitespace. Extraction skips leading blanks and fails at the end of the text, so the
// trailing space in the table's lists adds no empty word: "TextFont " gives one name.
std::vector<std::string> words(const char* text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Holds the root object and the helpers that turn a class and an operation into an entry point
// call, then compare the host's record of that call. The helpers look at the latest record, so a
// check has to follow its call directly.
class Preferences : public harness::BoundaryTest {
 protected:
  // The tests borrow this object and do not pass it to a delete; the delete entry point of its
  // class is tried with null alone.
  CVyPreferences* root = hostctl::standInPreferences();

  // Goes through the exported root getter, so fetching a section is itself a host call. It
  // replaces the latest record and would use up a failure armed with failNextCall, which is why
  // tests fetch the section first. The pointer is lent and must not be freed.
  void* section(const std::string& cls) {
    return fn<void*(void*)>(std::string("CVyPreferences_") + rootGetter(cls))(root);
  }
  template <class F>
  F* ep(const std::string& cls, const std::string& op) {
    // For example, CVyPreferencesHatch and GetDefaultGradientColor give
    // "CVyPreferencesHatch_GetDefaultGradientColor". The fixture's fn is given names without the
    // EP prefix, while b.fn is given the whole exported name.
    return fn<F>(cls + "_" + op);
  }
  static std::string last() { return hostctl::lastCall(); }
  // The setter's record: "<cls>::Set<name>(<address>,<value>)"; the
  // address is checked where the host gets the caller's own object.
  static void expectSet(const std::string& cls, const std::string& name, const std::string& value,
                        const void* address = nullptr) {
    // Copied once, so the checks below all judge the same record.
    const std::string rec = last();
    const std::string head = cls + "::Set" + name + "(";
    EXPECT_EQ(rec.substr(0, head.size()), head) << rec;
    // The 2 covers the comma and the closing parenthesis. For the value true, the last six
    // characters must be ",true)". Matching the comma as well keeps a longer value with the same
    // ending from passing.
    EXPECT_EQ(rec.substr(rec.size() - value.size() - 2), "," + value + ")") << rec;
    // With an address known, the whole record is compared. This shows that the host received the
    // caller's own object and not a copy made on the way.
    if (address) {
      EXPECT_EQ(rec, head + addr(address) + "," + value + ")");
    }
  }
  void expectGot(const std::string& cls, const std::string& name) { EXPECT_EQ(last(), cls + "::Get" + name + "()"); }
  // String getters hand the caller a new CVyString, which goes back through the library's own
  // delete entry point.
  void deleteString(void* s) { b.fn<void(void*)>(EP "delete_CVyString")(s); }
};

// Walks the whole table. For each property with a setter, it sets an edge value, checks the host's
// record, reads the value back and checks the getter's record.
TEST_F(Preferences, EveryPropertyCarriesEdgeValuesBothWays) {
  int count = 0;
  for (const Section& s : kSections) {
    void* self = section(s.cls);
    ASSERT_NE(self, nullptr) << s.cls;
    for (const KindNames& k : s.kinds) {
      for (const std::string& n : words(k.names)) {
        SCOPED_TRACE(std::string(s.cls) + "::" + n);
        // Counted before the read-only branch, so properties without a setter are part of the
        // total checked at the end.
        ++count;
        if (kReadOnly.count(std::string(s.cls) + "::" + n)) {
          // no setter entry point (the exports check holds that); the getter
          // reads the host's value
          ASSERT_EQ(k.kind, Int32);
          // Nothing in this test sets the property, so the value read is the host's initial zero.
          EXPECT_EQ(ep<int32_t(void*)>(s.cls, "Get" + n)(self), 0);
          expectGot(s.cls, n);
          // Skips the switch, whose cases would all ask for a setter that is not exported.
          continue;
        }
        switch (k.kind) {
          case Bool: {
            // A flag goes in as an int and comes back as an unsigned, so neither side depends on
            // the size of a C++ bool.
            auto set = ep<void(void*, int)>(s.cls, "Set" + n);
            auto get = ep<unsigned(void*)>(s.cls, "Get" + n);
            // 2 has its lowest bit clear and -1 is negative, so a setter that kept one bit or
            // tested for greater than zero would fail. Both must read back as exactly 1. Zero
            // comes last to show that a set flag can be cleared again.
            for (int v : {2, -1, 0}) {
              set(self, v);
              expectSet(s.cls, n, v ? "true" : "false");
              EXPECT_EQ(get(self), v ? 1u : 0u);
              expectGot(s.cls, n);
            }
            break;
          }
          case Int16: {
            // The lowest 16-bit value, -32768. The host must print it with its sign, which shows
            // that it was not widened as an unsigned 32768.
            ep<void(void*, int16_t)>(s.cls, "Set" + n)(self, int16_t(0x8000));
            expectSet(s.cls, n, "-32768");
            // The cast keeps the comparison to 16 bits. Without it the negative result would be
            // converted to 0xFFFF8000 and would not equal 0x8000.
            EXPECT_EQ(uint16_t(ep<int16_t(void*)>(s.cls, "Get" + n)(self)), 0x8000u);
            expectGot(s.cls, n);
            break;
          }
          case Int32: {
            // Negative and too large for 16 bits, so both a narrowed value and a lost sign would
            // show.
            ep<void(void*, int32_t)>(s.cls, "Set" + n)(self, -123456789);
            expectSet(s.cls, n, "-123456789");
            EXPECT_EQ(ep<int32_t(void*)>(s.cls, "Get" + n)(self), -123456789);
            expectGot(s.cls, n);
            break;
          }
          case Int64: {
            // Bits 63, 32 and 0 are set. Cut to 32 bits the value would be 1, so a loss of the
            // upper half cannot go unnoticed. As a signed number it is -9223372032559808511, the
            // text expected in the record.
            const int64_t v = int64_t(0x8000000100000001ull);
            ep<void(void*, int64_t)>(s.cls, "Set" + n)(self, v);
            expectSet(s.cls, n, std::to_string(v));
            EXPECT_EQ(ep<int64_t(void*)>(s.cls, "Get" + n)(self), v);
            expectGot(s.cls, n);
            break;
          }
          case Double: {
            // This number has no exact binary form, so a trip through float would change its bits.
            const double v = -0.1;
            ep<void(void*, double)>(s.cls, "Set" + n)(self, v);
            // Seventeen significant digits are enough to identify a double exactly, hence the 1 at
            // the end.
            expectSet(s.cls, n, "-0.10000000000000001");
            const double got = ep<double(void*)>(s.cls, "Get" + n)(self);
            // Compares the bytes, which is stricter than ==: that would, for instance, take 0.0
            // and -0.0 as equal.
            EXPECT_EQ(std::memcmp(&got, &v, sizeof v), 0);
            expectGot(s.cls, n);
            break;
          }
          case String: {
            // The text holds a two-byte and a three-byte UTF-8 character, so a conversion to an
            // 8-bit code page would show. Ending it with the property's name gives each property
            // of a section its own value. The space after \x93 also ends the hex escape, which
            // would otherwise take in any hex digit that followed.
            CVyString text = CVyString::from_utf8_str("Süd \xe2\x9c\x93 " + n);
            ep<void(void*, void*)>(s.cls, "Set" + n)(self, &text);
            // The record puts strings in double quotes. The address of text is passed too, so the
            // whole record is compared.
            expectSet(s.cls, n, '"' + text.utf8_str() + '"', &text);
            auto get = ep<CVyString*(void*)>(s.cls, "Get" + n);
            CVyString* first = get(self);
            expectGot(s.cls, n);
            // Read again while the first copy is still alive. If the first were freed before this
            // call, the allocator could give out the same address again and the inequality below
            // would prove nothing.
            CVyString* second = get(self);
            // Has to stop the test on null, since both pointers are dereferenced next.
            ASSERT_TRUE(first && second);
            EXPECT_NE(first, second);
            EXPECT_EQ(first->utf8_str(), text.utf8_str());
            EXPECT_EQ(second->utf8_str(), text.utf8_str());
            deleteString(first);
            deleteString(second);
            break;
          }
          case Point2d: {
            // Both coordinates are exact in binary, so the recorded text is short and == can be
            // used. They differ in sign and size, so swapped coordinates would show.
            OdGePoint2d p(-1.5, 2.25);
            ep<void(void*, void*)>(s.cls, "Set" + n)(self, &p);
            expectSet(s.cls, n, "(-1.5,2.25)", &p);
            auto get = ep<OdGePoint2d*(void*)>(s.cls, "Get" + n);
            OdGePoint2d* first = get(self);
            OdGePoint2d* second = get(self);
            ASSERT_TRUE(first && second);
            EXPECT_NE(first, second);
            EXPECT_TRUE(*first == p);
            // Points are freed with a plain delete, unlike strings, so the getter has to allocate
            // them with new.
            delete first;
            delete second;
            break;
          }
        }
      }
    }
  }
  // The terms follow the table: Display 61, Output 36, PlotSettings 34, PackAndGo 14, then 43 for
  // the small sections from AIAssistance to Selection, 27 for DesignResources to MLeaderSettings,
  // OpenSave 15, System 24, Tablet 19 and User 10. The sum is 283. A name lost from the table, or
  // two run together, changes the count, so a new property must be added here as well.
  EXPECT_EQ(count, 61 + 36 + 34 + 14 + 43 + 27 + 15 + 24 + 19 + 10);
  // Checked once for the whole walk: no valid argument was reported as null, and no host call
  // failed.
  EXPECT_TRUE(b.arguments.empty());
  EXPECT_TRUE(b.hostErrors.empty());
}

// The interface Order of a virtual operation (the virtual destructor is
// Order 0).
template <class M>
int order(M member) {
  // Destructor::Virtual has the destructor counted as one position, so the first operation
  // declared after it is at 1.
  return harness::virtualPosition(member, harness::Destructor::Virtual);
}

// Code built against these interfaces calls by position, so an operation added or moved in the
// middle would send callers to the wrong one. Mostly a getter is followed by its setter, which
// puts the last setter at twice the number of properties: 61 in Display give 122, 36 in Output
// give 72. Checking that last position therefore catches an addition or loss anywhere before it.
TEST_F(Preferences, OperationsStandAtTheirOrders) {
  using PS = CVyPreferencesPlotSettings;
  using D = CVyPreferencesDisplay;
  EXPECT_EQ(order(&D::GetLayoutDisplayMargins), 1);
  EXPECT_EQ(order(&D::SetTextFont), 44);
  EXPECT_EQ(order(&D::SetPaletteIcons), 122);
  EXPECT_EQ(order(&CVyPreferencesOutput::SetPlotStampFile), 72);
  EXPECT_EQ(order(&PS::GetPlotViewHandle), 15);
  // Here the pairs are broken up: the four X and Y getters take 17 to 20 and their setters 21 to
  // 24. The Z operations form a group of their own from 25 to 28.
  EXPECT_EQ(order(&PS::GetPlotWindowAreaXMin), 17);
  EXPECT_EQ(order(&PS::GetPlotWindowAreaYMax), 20);
  EXPECT_EQ(order(&PS::SetPlotWindowAreaXMin), 21);
  EXPECT_EQ(order(&PS::SetPlotWindowAreaYMax), 24);
  EXPECT_EQ(order(&PS::GetPlotWindowAreaZMin), 25);
  EXPECT_EQ(order(&PS::SetPlotWindowAreaZMax), 28);
  EXPECT_EQ(order(&PS::GetPlotCentered), 29);
  // The print offsets are declared setter first, so 47 sets X and 48 reads it.
  EXPECT_EQ(order(&PS::SetPrintOffsetX), 47);
  EXPECT_EQ(order(&PS::GetPrintOffsetX), 48);
  EXPECT_EQ(order(&PS::GetPrintOffsetY), 50);
  EXPECT_EQ(order(&PS::SetUseLayersPDFExport), 68);
  EXPECT_EQ(order(&CVyPreferencesPackAndGo::SetSearchPath), 28);
  using OS = CVyPreferencesOpenSave;
  // Thirteen properties with both operations fill 1 to 26. The two read-only ones take a single
  // position each, and the filter update comes last.
  EXPECT_EQ(order(&OS::GetDefaultSaveAsType), 27);
  EXPECT_EQ(order(&OS::GetDefaultSaveAsFileType), 28);
  EXPECT_EQ(order(&OS::UpdateToSaveFilterIndex), 29);
  EXPECT_EQ(order(&CVyPreferencesUser::SetAutoSaveOnSwitchingWorksapces), 20);
  EXPECT_EQ(order(&CVyPreferencesTablet::GetSectFifthLeft), 21);
  EXPECT_EQ(order(&CVyPreferencesTablet::SetTabletEnabled), 38);
  EXPECT_EQ(order(&CVyPreferences::Display), 1);
  // The two further plot settings getters stand just before AIAssistance, which makes 35 getters
  // in the root.
  EXPECT_EQ(order(&CVyPreferences::PlotPaperSettings), 34);
  EXPECT_EQ(order(&CVyPreferences::AIAssistance), 35);
}

// The system section has no virtual destructor: its first property stands
// in the first slot (no destructor slots before it).
TEST_F(Preferences, TheSystemSectionBeginsWithItsFirstProperty) {
  // A generic lambda, because the members passed to it have different types. With Destructor::None
  // the count starts at 0.
  auto slot = [](auto member) { return harness::virtualPosition(member, harness::Destructor::None); };
  using S = CVyPreferencesSystem;
  EXPECT_EQ(slot(&S::GetDisplayOLEScale), 0);
  EXPECT_EQ(slot(&S::SetDisplayOLEScale), 1);
  // This property has no setter, so it takes one slot and the next getter follows directly at 21.
  // The section's 24 properties thus have 47 operations, in slots 0 to 46.
  EXPECT_EQ(slot(&S::GetUseDefaultFileLocationSetting), 20);
  EXPECT_EQ(slot(&S::GetLoadMFCUI), 21);
  EXPECT_EQ(slot(&S::SetReportMissingXRefsEnabled), 46);
}

TEST_F(Preferences, TheSaveFilterUpdateCallsTheHostAndReturnsAfterAnError) {
  // Fetched before the failure is armed, since fetching a section calls the host as well.
  void* self = section("CVyPreferencesOpenSave");
  auto update = ep<void(void*)>("CVyPreferencesOpenSave", "UpdateToSaveFilterIndex");
  update(self);
  EXPECT_EQ(last(), "CVyPreferencesOpenSave::UpdateToSaveFilterIndex()");
  // The exception is thrown from within the host call. The entry point has to catch and report it,
  // because it must not travel on into a caller that knows no C++ exceptions.
  hostctl::failNextCall([] { throw OdEdCancel(); });
  update(self);
  // Reaching this line already shows that the call returned normally; the count shows that the
  // error was reported once.
  EXPECT_EQ(b.hostErrors.size(), 1u);
}

TEST_F(Preferences, PlotWindowAreaAndOffsetsReachTheirOwnOperations) {
  // declared out of the default order: each entry point still reaches the
  // operation of its own name
  void* self = section("CVyPreferencesPlotSettings");
  // If the usual getter and setter pairs were assumed, the setter of PlotWindowAreaXMin would be
  // looked for at 18, among the getters, while it stands at 21. The value is the same for all five
  // names, so it is the name in the record that tells the operations apart.
  for (const char* n : {"PlotWindowAreaXMin", "PlotWindowAreaYMax", "PlotWindowAreaZMin", "PrintOffsetX", "PrintOffsetY"}) {
    ep<void(void*, double)>("CVyPreferencesPlotSettings", std::string("Set") + n)(self, 4.5);
    expectSet("CVyPreferencesPlotSettings", n, "4.5");
    EXPECT_EQ(ep<double(void*)>("CVyPreferencesPlotSettings", std::string("Get") + n)(self), 4.5) << n;
    expectGot("CVyPreferencesPlotSettings", n);
  }
}

// The section passed is valid and just the argument is null, so the report can come from the
// argument check alone.
TEST_F(Preferences, NullReferencesAreReportedAndTheHostIsNotCalled) {
  struct Case {
    const char* cls;
    const char* setter;
    // The text names the C++ parameter type, so it differs between strings and points.
    const char* message;
  };
  const Case cases[] = {
      {"CVyPreferencesDisplay", "SetTextFont", "CVyString const & type is null"},
      {"CVyPreferencesOutput", "SetPlotStampFile", "CVyString const & type is null"},
      {"CVyPreferencesPlotSettings", "SetCurrentStyleSheet", "CVyString const & type is null"},
      {"CVyPreferencesPlotSettings", "SetPaperImageOrigin", "OdGePoint2d const & type is null"},
      {"CVyPreferencesPackAndGo", "SetSearchPath", "CVyString const & type is null"},
      {"CVyPreferencesDimensionPalette", "SetLibraryPath", "CVyString const & type is null"},
      {"CVyPreferencesMLeaderSettings", "SetLeaderBlockName", "CVyString const & type is null"},
      {"CVyPreferencesOpenSave", "SetTempFileExtension", "CVyString const & type is null"},
      {"CVyPreferencesSystem", "SetScaleListFileName", "CVyString const & type is null"},
      {"CVyPreferencesTablet", "SetSectEighthRight", "CVyString const & type is null"},
      {"CVyPreferencesUser", "SetDrawingProperties", "CVyString const & type is null"},
  };
  for (const Case& c : cases) {
    void* self = section(c.cls);
    harness::expectNullReport([&] { ep<void(void*, void*)>(c.cls, c.setter)(self, nullptr); }, c.message, c.setter);
  }
}

// Makes one getter of each kind fail and checks three things: the value returned, the single
// report, and the reference count of the error that was passed on.
TEST_F(Preferences, AHostErrorGivesEachKindItsNeutralValueAndAllocatesNothing) {
  struct Case {
    const char* cls;
    const char* getter;
    // Makes the call and compares the result in one step. The return types differ from kind to
    // kind, so hiding the call in a function that returns bool lets the cases share one table.
    std::function<bool(void*)> neutral;
  };
  // Builds the whole exported name for b.fn. The temporary string lives until the end of the full
  // expression, so its c_str() is still valid during the lookup.
  auto call = [](const char* cls, const char* op) { return std::string(EP) + cls + "_" + op; };
  const Case cases[] = {
      {"CVyPreferencesDisplay", "GetTrueColorImages",
       [&](void* s) { return b.fn<unsigned(void*)>(call("CVyPreferencesDisplay", "GetTrueColorImages").c_str())(s) == 0; }},
      {"CVyPreferencesPackAndGo", "GetBindType",
       [&](void* s) { return b.fn<int16_t(void*)>(call("CVyPreferencesPackAndGo", "GetBindType").c_str())(s) == 0; }},
      {"CVyPreferencesDisplay", "GetHistoryLines",
       [&](void* s) { return b.fn<int32_t(void*)>(call("CVyPreferencesDisplay", "GetHistoryLines").c_str())(s) == 0; }},
      {"CVyPreferencesPlotSettings", "GetPlotViewHandle",
       [&](void* s) { return b.fn<int64_t(void*)>(call("CVyPreferencesPlotSettings", "GetPlotViewHandle").c_str())(s) == 0; }},
      {"CVyPreferencesOutput", "GetPlotStampOffsetX",
       [&](void* s) { return b.fn<double(void*)>(call("CVyPreferencesOutput", "GetPlotStampOffsetX").c_str())(s) == 0.0; }},
      {"CVyPreferencesPackAndGo", "GetDestFile",
       [&](void* s) { return b.fn<void*(void*)>(call("CVyPreferencesPackAndGo", "GetDestFile").c_str())(s) == nullptr; }},
      {"CVyPreferencesPlotSettings", "GetPaperImageOrigin",
       [&](void* s) { return b.fn<void*(void*)>(call("CVyPreferencesPlotSettings", "GetPaperImageOrigin").c_str())(s) == nullptr; }},
  };
  for (const Case& c : cases) {
    // Must come before failNextCall, or the root getter would take the failure meant for the
    // property getter.
    void* self = section(c.cls);
    // Clears the reports of the previous case, so that the count below is this case's own.
    b.reset();
    OdEdCancel cancel;
    // The starting point for the two counts below, taken while the test holds its own object and
    // nothing has been thrown.
    const int refs = cancel.context()->numRefs();
    // Throwing a named object throws a copy of it, which shares the context and adds one
    // reference.
    hostctl::failNextCall([&] { throw cancel; });
    EXPECT_TRUE(c.neutral(self)) << c.getter;
    ASSERT_EQ(b.hostErrors.size(), 1u) << c.getter;
    // The callback must get the context of the error that was thrown, not a new one with the same
    // content.
    EXPECT_EQ(b.hostErrors[0].context, cancel.context());
    EXPECT_EQ(b.hostErrors[0].refsAtCallback, refs + 2) << c.getter;  // the thrown copy's and the callback's
    // Once the call has returned, the thrown copy is gone and the reference given to the callback
    // remains. Starting from 1, the count is 3 during the callback and 2 here. An entry point that
    // released the callback's reference itself would leave 1.
    EXPECT_EQ(cancel.context()->numRefs(), refs + 1) << c.getter;
  }
}

TEST_F(Preferences, TheRootLendsEverySectionAndNullAfterAHostError) {
  // Has the 33 getters that rootGetter knows, plus PlotModelSettings and PlotPaperSettings, which
  // lend further plot settings and are not in the property table. The order matters to the indexes
  // used at the end of the test.
  const char* getters[] = {"Display", "Drafting", "DimensionPalette", "DimensionMove", "EntityMove", "HeadsUpDisplay",
                           "OLEEditor", "OpenSave", "Output", "PlotSettings", "Selection", "Systems", "User", "Ostrel",
                           "MatrixToolbar", "Hatch", "PackAndGo", "StandardCompliantDwg", "DesignResources", "Tablet",
                           "DiscardDuplicatesSettings", "LayerStateSettings", "DynamicInputs", "AutocompleteSettings",
                           "AdvancedAttEdit", "MLeaderSettings", "AutoSplitDimensions", "InputHistory", "LayerPallete",
                           "CloudCommenting", "CloudStorage", "ContextualHelp", "PlotModelSettings", "PlotPaperSettings",
                           "AIAssistance"};
  std::vector<void*> seen;
  for (const char* g : getters) {
    auto get = b.fn<void*(void*)>((std::string(EP "CVyPreferences_") + g).c_str());
    void* p = get(root);
    EXPECT_NE(p, nullptr) << g;
    EXPECT_EQ(last(), std::string("CVyPreferences::") + g + "()");
    // Compares with every earlier pointer, so two getters that lend the same section would be
    // caught.
    for (void* q : seen) EXPECT_NE(p, q) << g;
    seen.push_back(p);
    // Clears the reports before the failing call, so the count of one belongs to this getter.
    b.reset();
    hostctl::failNextCall([] { throw OdEdCancel(); });
    EXPECT_EQ(get(root), nullptr) << g;
    EXPECT_EQ(b.hostErrors.size(), 1u) << g;
  }
  // The entry point must pass on the host's own pointer, not a wrapper around it. The indexes are
  // places in getters: 0 is Display and 11 is Systems, so they have to change if names before them
  // are added or moved.
  EXPECT_EQ(seen[0], static_cast<void*>(root->Display()));
  EXPECT_EQ(seen[11], static_cast<void*>(root->Systems()));
}

TEST_F(Preferences, DeletesDestroyOnlyWhatATestMade) {
  const char* sections[] = {"CVyPreferencesDisplay", "CVyPreferencesOutput", "CVyPreferencesHatch",
                            "CVyPreferencesSystem", "CVyPreferences"};
  for (const char* s : sections) {
    b.reset();
    hostctl::clearCalls();
    // Deleting null has to do nothing at all: no host call, and no null report either, unlike a
    // null reference argument.
    b.fn<void(void*)>((std::string(EP "delete_") + s).c_str())(nullptr);
    EXPECT_TRUE(hostctl::calls().empty()) << s;
    EXPECT_TRUE(b.arguments.empty() && b.hostErrors.empty()) << s;
  }
  for (const char* s : {"CVyPreferencesDisplay", "CVyPreferencesPackAndGo", "CVyPreferencesAIAssistance"}) {
    // Made for this test and owned by it, so the entry point may really destroy it. The sections
    // lent by the root must stay alive for their host.
    void* made = hostctl::newPreferenceSection(s);
    ASSERT_NE(made, nullptr) << s;
    // The counter runs on from one deletion to the next, so the difference is checked and not its
    // total.
    const int before = hostctl::preferenceSectionsDestroyed();
    b.fn<void(void*)>((std::string(EP "delete_") + s).c_str())(made);
    EXPECT_EQ(hostctl::preferenceSectionsDestroyed(), before + 1) << s;
  }
  // The system section has no virtual destructor: its delete frees nothing
  // and calls none of its operations; the object stays usable.
  CVyPreferencesSystem* system = root->Systems();
  // Clears the records made so far, so the empty list expected below speaks for the delete alone.
  hostctl::clearCalls();
  const int destroyed = hostctl::preferenceSectionsDestroyed();
  g_freedWatched = 0;
  // Armed just around the one call: a free of this address is counted and held back, so the object
  // survives for the checks that follow even if the delete did try to free it.
  g_watched = system;
  b.fn<void(void*)>(EP "delete_CVyPreferencesSystem")(system);
  // Disarmed before the checks, so that later frees go on to the next definition as usual.
  g_watched = nullptr;
  EXPECT_EQ(g_freedWatched, 0) << "the profile's system section was given to operator delete";
  EXPECT_EQ(hostctl::preferenceSectionsDestroyed(), destroyed);
  EXPECT_TRUE(hostctl::calls().empty());
  // Writing and reading back through virtual calls shows that the object's function table and its
  // storage are still in place.
  system->SetMaxArray(77);
  EXPECT_EQ(system->GetMaxArray(), 77);
}

}  // namespace
