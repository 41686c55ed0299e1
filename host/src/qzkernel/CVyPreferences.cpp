// Stand-in preference sections: each stores what its setter gets for its
// getter and records every call (setters with the address and the value),
// so a failure can be armed on any of them. Built from the header's lists.
#include "qzkernel/CVyPreferences.h"
#include <atomic>
#include <cstdio>
#include <sstream>
#include <string>
#include "hostctl/Preferences.h"
#include "hostctl/Record.h"

namespace {

// Tally behind preferenceSectionsDestroyed(). It is atomic, so sections deleted on different
// threads are not lost from the count. Nothing here sets it back to 0, so a caller has to compare
// the figure before and after a delete.
std::atomic<int> g_destroyed{0};

// The shown() overloads turn a setter's value into the text of its record. SI_SETTER picks one by
// the property's type, so a new property kind in the header's lists needs an overload here that
// matches it without ambiguity.
std::string shown(bool v) { return v ? "true" : "false"; }
std::string shown(int16_t v) { return std::to_string(v); }
std::string shown(int32_t v) { return std::to_string(v); }
std::string shown(int64_t v) { return std::to_string(v); }
// Seventeen significant digits are enough to tell any two doubles apart, so two different values
// never share a record: 0.5 is written as 0.5, but 0.1 as 0.10000000000000001.
std::string shown(double v) {
  // The longest finite value, such as -1.7976931348623157e+308, takes 24 characters plus the
  // terminator, so 32 leaves room.
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}
// The quotes mark where the text starts and ends, so an empty value still shows up in the record
// as a pair of quotes. Quotes inside the value are not escaped.
std::string shown(const CVyString& v) { return '"' + v.utf8_str() + '"'; }
// Has to stand after the double overload, which writes both coordinates. The point 1, 2.5 becomes
// (1,2.5); the brackets keep its comma apart from the one between address and value in a setter's
// record.
std::string shown(const OdGePoint2d& v) { return "(" + shown(v.x) + "," + shown(v.y) + ")"; }

// The address text comes from hostctl's put, not from a format chosen here. A test that expects a
// certain address in a setter's record should build its text through the same function.
std::string shown(const void* p) {
  std::ostringstream o;
  hostctl::detail::put(o, p);
  return o.str();
}

// Records "<section>::<operation>(<arguments>)", then runs an armed failure.
void note(const char* section, const char* operation, const std::string& arguments = std::string()) {
  // The brackets are written even without arguments: note("CVyPreferences", "Display") appends
  // CVyPreferences::Display(). Tests that compare records depend on this exact spelling.
  hostctl::detail::append(std::string(section) + "::" + operation + "(" + arguments + ")");
}

}  // namespace

// Makes the getter and also the member that holds the value. The empty braces value-initialise it,
// so before the first set a number reads 0 and a bool false. The call is recorded before the value
// is read, and a getter records although it is const.
#define SI_GETTER(kind, Name)                                   \
  VY_PREF_TYPE_##kind Get##Name() const override {             \
    note(kName, "Get" #Name);                                   \
    return m_##Name;                                            \
  }                                                             \
  VY_PREF_TYPE_##kind m_##Name{};
// Relies on the m_ member that SI_GETTER declares, so a name listed with a setter needs its getter
// in the same class or it will not compile. The record comes before the assignment: if an armed
// failure leaves note() by an exception, the old value stays. The address shows which object the
// caller passed by reference, the text after the comma what it held; the cast selects the address
// overload of shown() outright.
#define SI_SETTER(kind, Name)                                   \
  void Set##Name(const VY_PREF_TYPE_##kind& value) override {  \
    note(kName, "Set" #Name, shown(static_cast<const void*>(&value)) + "," + shown(value)); \
    m_##Name = value;                                           \
  }
// A property that can be read and written. The getter half brings the one shared member, which is
// why the setter half declares none.
#define SI_PROPERTY(kind, Name) SI_GETTER(kind, Name) SI_SETTER(kind, Name)
// An operation without arguments or result. Its record is its whole effect; stored properties stay
// as they are.
#define SI_OPERATION(Name) \
  void Name() override { note(kName, #Name); }
#define SI_SECTION(Class, LIST)                                              \
  class StandIn##Class final : public Class {                                \
   public:                                                                   \
    ~StandIn##Class() override { ++g_destroyed; }                            \
    LIST(SI_PROPERTY, SI_GETTER, SI_SETTER, SI_OPERATION)                    \
    static constexpr const char* kName = #Class;                             \
  };

CVyPreferencesDisplay::~CVyPreferencesDisplay() {}
CVyPreferencesDrafting::~CVyPreferencesDrafting() {}
CVyPreferencesDimensionPalette::~CVyPreferencesDimensionPalette() {}
CVyPreferencesDimensionMove::~CVyPreferencesDimensionMove() {}
CVyPreferencesEntityMove::~CVyPreferencesEntityMove() {}
CVyPreferencesHeadsUpDisplay::~CVyPreferencesHeadsUpDisplay() {}
CVyPreferencesOLEEditor::~CVyPreferencesOLEEditor() {}
CVyPreferencesOpenSave::~CVyPreferencesOpenSave() {}
CVyPreferencesOutput::~CVyPreferencesOutput() {}
CVyPreferencesPlotSettings::~CVyPreferencesPlotSettings() {}
CVyPreferencesSelection::~CVyPreferencesSelection() {}
CVyPreferencesUser::~CVyPreferencesUser() {}
CVyPreferencesOstrel::~CVyPreferencesOstrel() {}
CVyPreferencesMatrixToolbar::~CVyPreferencesMatrixToolbar() {}
CVyPreferencesHatch::~CVyPreferencesHatch() {}
CVyPreferencesPackAndGo::~CVyPreferencesPackAndGo() {}
CVyPreferencesDwgStandards::~CVyPreferencesDwgStandards() {}
CVyPreferencesDesignResources::~CVyPreferencesDesignResources() {}
CVyPreferencesTablet::~CVyPreferencesTablet() {}
CVyPreferencesDiscardDuplicatesSettings::~CVyPreferencesDiscardDuplicatesSettings() {}
CVyPreferencesLayerStateManager::~CVyPreferencesLayerStateManager() {}
CVyPreferencesDynamicInputs::~CVyPreferencesDynamicInputs() {}
CVyPreferencesAutocomplete::~CVyPreferencesAutocomplete() {}
CVyPreferencesAdvancedAttEdit::~CVyPreferencesAdvancedAttEdit() {}
CVyPreferencesMLeaderSettings::~CVyPreferencesMLeaderSettings() {}
CVyPreferencesAutoSplitDimensions::~CVyPreferencesAutoSplitDimensions() {}
CVyPreferencesInputHistory::~CVyPreferencesInputHistory() {}
CVyPreferencesLayerPallete::~CVyPreferencesLayerPallete() {}
CVyPreferencesCloudCommenting::~CVyPreferencesCloudCommenting() {}
CVyPreferencesCloudStorage::~CVyPreferencesCloudStorage() {}
CVyPreferencesContextualHelp::~CVyPreferencesContextualHelp() {}
CVyPreferencesAIAssistance::~CVyPreferencesAIAssistance() {}
CVyPreferences::~CVyPreferences() {}

namespace {

// Each use pairs an interface with its own list. Given the list of another section, the generated
// overrides would find nothing to override and the build would stop. The classes have to come
// before StandInPreferences, which holds them by value.
SI_SECTION(CVyPreferencesDisplay, CVY_PREFERENCES_DISPLAY)
SI_SECTION(CVyPreferencesDrafting, CVY_PREFERENCES_DRAFTING)
SI_SECTION(CVyPreferencesDimensionPalette, CVY_PREFERENCES_DIMENSION_PALETTE)
SI_SECTION(CVyPreferencesDimensionMove, CVY_PREFERENCES_DIMENSION_MOVE)
SI_SECTION(CVyPreferencesEntityMove, CVY_PREFERENCES_ENTITY_MOVE)
SI_SECTION(CVyPreferencesHeadsUpDisplay, CVY_PREFERENCES_HEADS_UP_DISPLAY)
SI_SECTION(CVyPreferencesOLEEditor, CVY_PREFERENCES_OLE_EDITOR)
SI_SECTION(CVyPreferencesOpenSave, CVY_PREFERENCES_OPEN_SAVE)
SI_SECTION(CVyPreferencesOutput, CVY_PREFERENCES_OUTPUT)
SI_SECTION(CVyPreferencesPlotSettings, CVY_PREFERENCES_PLOT_SETTINGS)
SI_SECTION(CVyPreferencesSelection, CVY_PREFERENCES_SELECTION)
// The system section has no virtual destructor: a stand-in object of its
// own class is never deleted through the interface.
class StandInCVyPreferencesSystem final : public CVyPreferencesSystem {
 public:
  // The same four macros as in SI_SECTION, applied by hand because that macro would also add a
  // destructor marked override. As a result the end of this section is not counted in g_destroyed,
  // and kName has to be spelled out for the records.
  CVY_PREFERENCES_SYSTEM(SI_PROPERTY, SI_GETTER, SI_SETTER, SI_OPERATION)
  static constexpr const char* kName = "CVyPreferencesSystem";
};
SI_SECTION(CVyPreferencesUser, CVY_PREFERENCES_USER)
SI_SECTION(CVyPreferencesOstrel, CVY_PREFERENCES_OSTREL)
SI_SECTION(CVyPreferencesMatrixToolbar, CVY_PREFERENCES_MATRIX_TOOLBAR)
SI_SECTION(CVyPreferencesHatch, CVY_PREFERENCES_HATCH)
SI_SECTION(CVyPreferencesPackAndGo, CVY_PREFERENCES_PACK_AND_GO)
SI_SECTION(CVyPreferencesDwgStandards, CVY_PREFERENCES_DWG_STANDARDS)
SI_SECTION(CVyPreferencesDesignResources, CVY_PREFERENCES_DESIGN_RESOURCES)
SI_SECTION(CVyPreferencesTablet, CVY_PREFERENCES_TABLET)
SI_SECTION(CVyPreferencesDiscardDuplicatesSettings, CVY_PREFERENCES_DISCARD_DUPLICATES_SETTINGS)
SI_SECTION(CVyPreferencesLayerStateManager, CVY_PREFERENCES_LAYER_STATE_MANAGER)
SI_SECTION(CVyPreferencesDynamicInputs, CVY_PREFERENCES_DYNAMIC_INPUTS)
SI_SECTION(CVyPreferencesAutocomplete, CVY_PREFERENCES_AUTOCOMPLETE)
SI_SECTION(CVyPreferencesAdvancedAttEdit, CVY_PREFERENCES_ADVANCED_ATT_EDIT)
SI_SECTION(CVyPreferencesMLeaderSettings, CVY_PREFERENCES_M_LEADER_SETTINGS)
SI_SECTION(CVyPreferencesAutoSplitDimensions, CVY_PREFERENCES_AUTO_SPLIT_DIMENSIONS)
SI_SECTION(CVyPreferencesInputHistory, CVY_PREFERENCES_INPUT_HISTORY)
SI_SECTION(CVyPreferencesLayerPallete, CVY_PREFERENCES_LAYER_PALLETE)
SI_SECTION(CVyPreferencesCloudCommenting, CVY_PREFERENCES_CLOUD_COMMENTING)
SI_SECTION(CVyPreferencesCloudStorage, CVY_PREFERENCES_CLOUD_STORAGE)
SI_SECTION(CVyPreferencesContextualHelp, CVY_PREFERENCES_CONTEXTUAL_HELP)
SI_SECTION(CVyPreferencesAIAssistance, CVY_PREFERENCES_AI_ASSISTANCE)

char g_plotModelSettings, g_plotPaperSettings;

// The root that hands out the sections. It owns one of each as a member, so an accessor gives the
// same address on every call and the pointer is valid as long as the root is. Callers borrow these
// pointers and must not delete them. An accessor records its own name first, so the log shows the
// step to the section ahead of the calls made on it.
class StandInPreferences final : public CVyPreferences {
 public:
  CVyPreferencesDisplay* Display() override { note("CVyPreferences", "Display"); return &m_Display; }
  CVyPreferencesDrafting* Drafting() override { note("CVyPreferences", "Drafting"); return &m_Drafting; }
  CVyPreferencesDimensionPalette* DimensionPalette() override { note("CVyPreferences", "DimensionPalette"); return &m_DimensionPalette; }
  CVyPreferencesDimensionMove* DimensionMove() override { note("CVyPreferences", "DimensionMove"); return &m_DimensionMove; }
  CVyPreferencesEntityMove* EntityMove() override { note("CVyPreferences", "EntityMove"); return &m_EntityMove; }
  CVyPreferencesHeadsUpDisplay* HeadsUpDisplay() override { note("CVyPreferences", "HeadsUpDisplay"); return &m_HeadsUpDisplay; }
  CVyPreferencesOLEEditor* OLEEditor() override { note("CVyPreferences", "OLEEditor"); return &m_OLEEditor; }
  CVyPreferencesOpenSave* OpenSave() override { note("CVyPreferences", "OpenSave"); return &m_OpenSave; }
  CVyPreferencesOutput* Output() override { note("CVyPreferences", "Output"); return &m_Output; }
  CVyPreferencesPlotSettings* PlotSettings() override { note("CVyPreferences", "PlotSettings"); return &m_PlotSettings; }
  CVyPreferencesSelection* Selection() override { note("CVyPreferences", "Selection"); return &m_Selection; }
  // The accessor is recorded as Systems, while calls on the section it returns are recorded under
  // CVyPreferencesSystem. Tests need both spellings.
  CVyPreferencesSystem* Systems() override { note("CVyPreferences", "Systems"); return &m_Systems; }
  CVyPreferencesUser* User() override { note("CVyPreferences", "User"); return &m_User; }
  CVyPreferencesOstrel* Ostrel() override { note("CVyPreferences", "Ostrel"); return &m_Ostrel; }
  CVyPreferencesMatrixToolbar* MatrixToolbar() override { note("CVyPreferences", "MatrixToolbar"); return &m_MatrixToolbar; }
  CVyPreferencesHatch* Hatch() override { note("CVyPreferences", "Hatch"); return &m_Hatch; }
  CVyPreferencesPackAndGo* PackAndGo() override { note("CVyPreferences", "PackAndGo"); return &m_PackAndGo; }
  // Accessor and class differ in name here: the step is logged as StandardCompliantDwg, the
  // section's own calls as CVyPreferencesDwgStandards.
  CVyPreferencesDwgStandards* StandardCompliantDwg() override { note("CVyPreferences", "StandardCompliantDwg"); return &m_StandardCompliantDwg; }
  CVyPreferencesDesignResources* DesignResources() override { note("CVyPreferences", "DesignResources"); return &m_DesignResources; }
  CVyPreferencesTablet* Tablet() override { note("CVyPreferences", "Tablet"); return &m_Tablet; }
  CVyPreferencesDiscardDuplicatesSettings* DiscardDuplicatesSettings() override { note("CVyPreferences", "DiscardDuplicatesSettings"); return &m_DiscardDuplicatesSettings; }
  // Another pair of names: LayerStateSettings in the root's record,
  // CVyPreferencesLayerStateManager in the section's.
  CVyPreferencesLayerStateManager* LayerStateSettings() override { note("CVyPreferences", "LayerStateSettings"); return &m_LayerStateSettings; }
  CVyPreferencesDynamicInputs* DynamicInputs() override { note("CVyPreferences", "DynamicInputs"); return &m_DynamicInputs; }
  CVyPreferencesAutocomplete* AutocompleteSettings() override { note("CVyPreferences", "AutocompleteSettings"); return &m_AutocompleteSettings; }
  CVyPreferencesAdvancedAttEdit* AdvancedAttEdit() override { note("CVyPreferences", "AdvancedAttEdit"); return &m_AdvancedAttEdit; }
  CVyPreferencesMLeaderSettings* MLeaderSettings() override { note("CVyPreferences", "MLeaderSettings"); return &m_MLeaderSettings; }
  CVyPreferencesAutoSplitDimensions* AutoSplitDimensions() override { note("CVyPreferences", "AutoSplitDimensions"); return &m_AutoSplitDimensions; }
  CVyPreferencesInputHistory* InputHistory() override { note("CVyPreferences", "InputHistory"); return &m_InputHistory; }
  CVyPreferencesLayerPallete* LayerPallete() override { note("CVyPreferences", "LayerPallete"); return &m_LayerPallete; }
  CVyPreferencesCloudCommenting* CloudCommenting() override { note("CVyPreferences", "CloudCommenting"); return &m_CloudCommenting; }
  CVyPreferencesCloudStorage* CloudStorage() override { note("CVyPreferences", "CloudStorage"); return &m_CloudStorage; }
  CVyPreferencesContextualHelp* ContextualHelp() override { note("CVyPreferences", "ContextualHelp"); return &m_ContextualHelp; }
  CVyPlotModelSettings* PlotModelSettings() override {
    note("CVyPreferences", "PlotModelSettings");
    // The result is only a marker: the address of a one-byte variable, never null and the same on
    // every call. No settings object stands behind it, so it may be compared or recorded, but not
    // dereferenced or used for a call.
    return reinterpret_cast<CVyPlotModelSettings*>(&g_plotModelSettings);
  }
  CVyPlotPaperSettings* PlotPaperSettings() override {
    note("CVyPreferences", "PlotPaperSettings");
    // A variable of its own gives this marker a different address from the model one, so a test
    // can tell which accessor an entry point used.
    return reinterpret_cast<CVyPlotPaperSettings*>(&g_plotPaperSettings);
  }
  CVyPreferencesAIAssistance* AIAssistance() override { note("CVyPreferences", "AIAssistance"); return &m_AIAssistance; }

 private:
  // The sections are held by value and nothing in this class restores their defaults. What one
  // test sets through the shared root is still there for the next one to read.
  StandInCVyPreferencesDisplay m_Display;
  StandInCVyPreferencesDrafting m_Drafting;
  StandInCVyPreferencesDimensionPalette m_DimensionPalette;
  StandInCVyPreferencesDimensionMove m_DimensionMove;
  StandInCVyPreferencesEntityMove m_EntityMove;
  StandInCVyPreferencesHeadsUpDisplay m_HeadsUpDisplay;
  StandInCVyPreferencesOLEEditor m_OLEEditor;
  StandInCVyPreferencesOpenSave m_OpenSave;
  StandInCVyPreferencesOutput m_Output;
  StandInCVyPreferencesPlotSettings m_PlotSettings;
  StandInCVyPreferencesSelection m_Selection;
  // Being a member, it is destroyed as its own class, so it can do without a virtual destructor.
  StandInCVyPreferencesSystem m_Systems;
  StandInCVyPreferencesUser m_User;
  StandInCVyPreferencesOstrel m_Ostrel;
  StandInCVyPreferencesMatrixToolbar m_MatrixToolbar;
  StandInCVyPreferencesHatch m_Hatch;
  StandInCVyPreferencesPackAndGo m_PackAndGo;
  StandInCVyPreferencesDwgStandards m_StandardCompliantDwg;
  StandInCVyPreferencesDesignResources m_DesignResources;
  StandInCVyPreferencesTablet m_Tablet;
  StandInCVyPreferencesDiscardDuplicatesSettings m_DiscardDuplicatesSettings;
  StandInCVyPreferencesLayerStateManager m_LayerStateSettings;
  StandInCVyPreferencesDynamicInputs m_DynamicInputs;
  StandInCVyPreferencesAutocomplete m_AutocompleteSettings;
  StandInCVyPreferencesAdvancedAttEdit m_AdvancedAttEdit;
  StandInCVyPreferencesMLeaderSettings m_MLeaderSettings;
  StandInCVyPreferencesAutoSplitDimensions m_AutoSplitDimensions;
  StandInCVyPreferencesInputHistory m_InputHistory;
  StandInCVyPreferencesLayerPallete m_LayerPallete;
  StandInCVyPreferencesCloudCommenting m_CloudCommenting;
  StandInCVyPreferencesCloudStorage m_CloudStorage;
  StandInCVyPreferencesContextualHelp m_ContextualHelp;
  StandInCVyPreferencesAIAssistance m_AIAssistance;
};

}  // namespace

namespace hostctl {

// Every caller gets the same root, including the profiles, whose GetPreferences() lends it out. It
// belongs to this function and must not be deleted.
CVyPreferences* standInPreferences() {
  // Built on the first call, and by the language's rules only once even if threads race for it.
  // Its sections are destroyed at normal program exit, so they do not add to the count while tests
  // run.
  static StandInPreferences root;
  return &root;
}

void* newPreferenceSection(const char* section) {
  std::string name(section);
  // The cast to the interface comes before the pointer turns into void*, because a void* may only
  // be cast back to the type it was made from. The caller has to cast it to the named interface,
  // not to any other class.
  if (name == "CVyPreferencesDisplay") return static_cast<CVyPreferencesDisplay*>(new StandInCVyPreferencesDisplay());
  if (name == "CVyPreferencesDrafting") return static_cast<CVyPreferencesDrafting*>(new StandInCVyPreferencesDrafting());
  if (name == "CVyPreferencesDimensionPalette") return static_cast<CVyPreferencesDimensionPalette*>(new StandInCVyPreferencesDimensionPalette());
  if (name == "CVyPreferencesDimensionMove") return static_cast<CVyPreferencesDimensionMove*>(new StandInCVyPreferencesDimensionMove());
  if (name == "CVyPreferencesEntityMove") return static_cast<CVyPreferencesEntityMove*>(new StandInCVyPreferencesEntityMove());
  if (name == "CVyPreferencesHeadsUpDisplay") return static_cast<CVyPreferencesHeadsUpDisplay*>(new StandInCVyPreferencesHeadsUpDisplay());
  if (name == "CVyPreferencesOLEEditor") return static_cast<CVyPreferencesOLEEditor*>(new StandInCVyPreferencesOLEEditor());
  if (name == "CVyPreferencesOpenSave") return static_cast<CVyPreferencesOpenSave*>(new StandInCVyPreferencesOpenSave());
  if (name == "CVyPreferencesOutput") return static_cast<CVyPreferencesOutput*>(new StandInCVyPreferencesOutput());
  if (name == "CVyPreferencesPlotSettings") return static_cast<CVyPreferencesPlotSettings*>(new StandInCVyPreferencesPlotSettings());
  if (name == "CVyPreferencesSelection") return static_cast<CVyPreferencesSelection*>(new StandInCVyPreferencesSelection());
  // CVyPreferencesSystem is left out between the selection and user sections: the caller could not
  // delete it through its interface. Asking for it yields null.
  if (name == "CVyPreferencesUser") return static_cast<CVyPreferencesUser*>(new StandInCVyPreferencesUser());
  if (name == "CVyPreferencesOstrel") return static_cast<CVyPreferencesOstrel*>(new StandInCVyPreferencesOstrel());
  if (name == "CVyPreferencesMatrixToolbar") return static_cast<CVyPreferencesMatrixToolbar*>(new StandInCVyPreferencesMatrixToolbar());
  if (name == "CVyPreferencesHatch") return static_cast<CVyPreferencesHatch*>(new StandInCVyPreferencesHatch());
  if (name == "CVyPreferencesPackAndGo") return static_cast<CVyPreferencesPackAndGo*>(new StandInCVyPreferencesPackAndGo());
  // The class name is what counts here, not the root's accessor name: StandardCompliantDwg would
  // find nothing.
  if (name == "CVyPreferencesDwgStandards") return static_cast<CVyPreferencesDwgStandards*>(new StandInCVyPreferencesDwgStandards());
  if (name == "CVyPreferencesDesignResources") return static_cast<CVyPreferencesDesignResources*>(new StandInCVyPreferencesDesignResources());
  if (name == "CVyPreferencesTablet") return static_cast<CVyPreferencesTablet*>(new StandInCVyPreferencesTablet());
  if (name == "CVyPreferencesDiscardDuplicatesSettings") return static_cast<CVyPreferencesDiscardDuplicatesSettings*>(new StandInCVyPreferencesDiscardDuplicatesSettings());
  if (name == "CVyPreferencesLayerStateManager") return static_cast<CVyPreferencesLayerStateManager*>(new StandInCVyPreferencesLayerStateManager());
  if (name == "CVyPreferencesDynamicInputs") return static_cast<CVyPreferencesDynamicInputs*>(new StandInCVyPreferencesDynamicInputs());
  if (name == "CVyPreferencesAutocomplete") return static_cast<CVyPreferencesAutocomplete*>(new StandInCVyPreferencesAutocomplete());
  if (name == "CVyPreferencesAdvancedAttEdit") return static_cast<CVyPreferencesAdvancedAttEdit*>(new StandInCVyPreferencesAdvancedAttEdit());
  if (name == "CVyPreferencesMLeaderSettings") return static_cast<CVyPreferencesMLeaderSettings*>(new StandInCVyPreferencesMLeaderSettings());
  if (name == "CVyPreferencesAutoSplitDimensions") return static_cast<CVyPreferencesAutoSplitDimensions*>(new StandInCVyPreferencesAutoSplitDimensions());
  if (name == "CVyPreferencesInputHistory") return static_cast<CVyPreferencesInputHistory*>(new StandInCVyPreferencesInputHistory());
  if (name == "CVyPreferencesLayerPallete") return static_cast<CVyPreferencesLayerPallete*>(new StandInCVyPreferencesLayerPallete());
  if (name == "CVyPreferencesCloudCommenting") return static_cast<CVyPreferencesCloudCommenting*>(new StandInCVyPreferencesCloudCommenting());
  if (name == "CVyPreferencesCloudStorage") return static_cast<CVyPreferencesCloudStorage*>(new StandInCVyPreferencesCloudStorage());
  if (name == "CVyPreferencesContextualHelp") return static_cast<CVyPreferencesContextualHelp*>(new StandInCVyPreferencesContextualHelp());
  if (name == "CVyPreferencesAIAssistance") return static_cast<CVyPreferencesAIAssistance*>(new StandInCVyPreferencesAIAssistance());
  // An unknown or empty name ends here, with nothing allocated.
  return nullptr;
}

// Covers the sections made by SI_SECTION, whether they came from newPreferenceSection() or belong
// to the root. The system section and the root object itself are not counted.
int preferenceSectionsDestroyed() { return g_destroyed.load(); }

}  // namespace hostctl

// C linkage keeps the symbol's name plain, so it can be found by that name without C++ mangling.
// It hands out the same root as standInPreferences().
extern "C" CVyPreferences* QortStandIn_Preferences() { return hostctl::standInPreferences(); }
