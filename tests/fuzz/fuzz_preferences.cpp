// Preference setters with edge values: any property of any section, set
// through the boundary with a value from the input (booleans as any 32-bit
// value, integer extremes, every double bit pattern, texts with any UTF-16
// units, null pointers), then read by the host directly and through the
// boundary's getter. The host must receive the value bit for bit, and the
// getter must hand back what the host holds.
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include "FuzzInput.h"
#include "hostctl/Preferences.h"
#include "oda/OdGe.h"
#include "qzkernel/CVyPreferences.h"
#include "qzkernel/CVyString.h"

namespace {

using fuzz::check;

using fuzz::fn;
using fuzz::g_b;

// Builds a table of properties by expanding the host header's lists with macros, then lets the
// input pick a row at each step, fetch its section from the root and test it in setAndCheck.
// Values of every kind are reduced to a Value, so one equality test serves them all. The reference
// is the host's own getter, kept in the row as a callback; the exported setter and getter are
// found by names put together from class and property. Reports gathered in g_b are shared by all
// steps, so a step that provokes one must clear it before it ends.
enum Kind { kBool, kInt16, kInt32, kInt64, kDouble, kText, kPoint };

// A value as it compares: the bits of the scalars, the units of a text.
struct Value {
  // One-word kinds fill bits[0] and leave bits[1] zero; only a point uses both. Unused parts keep
  // their defaults, which is why the comparison can always cover every field.
  uint64_t bits[2] = {0, 0};
  std::u16string text;
  // Comparing bits instead of doubles lets a NaN equal itself and tells 0.0 from -0.0, neither of
  // which == on doubles would do.
  bool operator==(const Value& o) const { return bits[0] == o.bits[0] && bits[1] == o.bits[1] && text == o.text; }
};
// Copies the representation, as reading a double through an integer pointer would be undefined.
// 1.0 gives 0x3ff0000000000000.
uint64_t bitsOf(double d) {
  uint64_t b;
  std::memcpy(&b, &d, sizeof b);
  return b;
}
Value of(bool v) { Value r; r.bits[0] = v; return r; }
// Passes through the unsigned type of the same width so that the sign is not extended: -1 is held
// as 0xffff.
Value of(int16_t v) { Value r; r.bits[0] = uint16_t(v); return r; }
Value of(int32_t v) { Value r; r.bits[0] = uint32_t(v); return r; }
Value of(int64_t v) { Value r; r.bits[0] = uint64_t(v); return r; }
Value of(double v) { Value r; r.bits[0] = bitsOf(v); return r; }
// Needs a non-null pointer to 16-bit units and stops at the first zero unit.
Value of(const CVyString& v) { Value r; r.text = reinterpret_cast<const char16_t*>(v.wide_strW()); return r; }
Value of(const OdGePoint2d& v) { Value r; r.bits[0] = bitsOf(v.x); r.bits[1] = bitsOf(v.y); return r; }

// The type word of a list entry is pasted onto KIND_ to find its Kind, so a property of a type
// without a line here does not compile.
#define KIND_bool kBool
#define KIND_int16 kInt16
#define KIND_int32 kInt32
#define KIND_int64 kInt64
#define KIND_double kDouble
#define KIND_CVyString kText
#define KIND_OdGePoint2d kPoint

// One row of the table. The callback casts its void* without a check, so it must be given a
// section object of the class named in cls.
struct Property {
  std::string cls, name;
  const char* rootGetter;
  Kind kind;
  // False for a read-only property: setAndCheck then skips the setter and only compares the two
  // getters.
  bool settable;
  std::function<Value(void*)> hostValue;  // the host's getter, called directly
};

// Every property of every section, from the lists the host header declares.
#define FZ_PROPERTY(kind, Name) \
  out.push_back({cls, #Name, getter, KIND_##kind, true, [](void* s) { return of(static_cast<CLS*>(s)->Get##Name()); }});
#define FZ_GETTER(kind, Name) \
  out.push_back({cls, #Name, getter, KIND_##kind, false, [](void* s) { return of(static_cast<CLS*>(s)->Get##Name()); }});
// Entries of these two sorts add no row, as a row needs a Get method to read.
#define FZ_SETTER(kind, Name)
#define FZ_OPERATION(Name)
// The braces give each section its own scope, so CLS, cls and getter can be declared anew every
// time, and each callback casts to its own class.
#define FZ_SECTION(Class, Getter, LIST)               \
  {                                                   \
    typedef Class CLS;                                \
    const char* cls = #Class;                         \
    const char* getter = Getter;                      \
    LIST(FZ_PROPERTY, FZ_GETTER, FZ_SETTER, FZ_OPERATION) \
  }

std::vector<Property> properties() {
  std::vector<Property> out;
  // The second argument completes the name of the root's entry point and need not match the class:
  // CVyPreferencesSystem goes with "Systems".
  FZ_SECTION(CVyPreferencesDisplay, "Display", CVY_PREFERENCES_DISPLAY)
  FZ_SECTION(CVyPreferencesDrafting, "Drafting", CVY_PREFERENCES_DRAFTING)
  FZ_SECTION(CVyPreferencesDimensionPalette, "DimensionPalette", CVY_PREFERENCES_DIMENSION_PALETTE)
  FZ_SECTION(CVyPreferencesDimensionMove, "DimensionMove", CVY_PREFERENCES_DIMENSION_MOVE)
  FZ_SECTION(CVyPreferencesEntityMove, "EntityMove", CVY_PREFERENCES_ENTITY_MOVE)
  FZ_SECTION(CVyPreferencesHeadsUpDisplay, "HeadsUpDisplay", CVY_PREFERENCES_HEADS_UP_DISPLAY)
  FZ_SECTION(CVyPreferencesOLEEditor, "OLEEditor", CVY_PREFERENCES_OLE_EDITOR)
  FZ_SECTION(CVyPreferencesOpenSave, "OpenSave", CVY_PREFERENCES_OPEN_SAVE)
  FZ_SECTION(CVyPreferencesOutput, "Output", CVY_PREFERENCES_OUTPUT)
  FZ_SECTION(CVyPreferencesPlotSettings, "PlotSettings", CVY_PREFERENCES_PLOT_SETTINGS)
  FZ_SECTION(CVyPreferencesSelection, "Selection", CVY_PREFERENCES_SELECTION)
  FZ_SECTION(CVyPreferencesSystem, "Systems", CVY_PREFERENCES_SYSTEM)
  FZ_SECTION(CVyPreferencesUser, "User", CVY_PREFERENCES_USER)
  FZ_SECTION(CVyPreferencesOstrel, "Ostrel", CVY_PREFERENCES_OSTREL)
  FZ_SECTION(CVyPreferencesMatrixToolbar, "MatrixToolbar", CVY_PREFERENCES_MATRIX_TOOLBAR)
  FZ_SECTION(CVyPreferencesHatch, "Hatch", CVY_PREFERENCES_HATCH)
  FZ_SECTION(CVyPreferencesPackAndGo, "PackAndGo", CVY_PREFERENCES_PACK_AND_GO)
  FZ_SECTION(CVyPreferencesDwgStandards, "StandardCompliantDwg", CVY_PREFERENCES_DWG_STANDARDS)
  FZ_SECTION(CVyPreferencesDesignResources, "DesignResources", CVY_PREFERENCES_DESIGN_RESOURCES)
  FZ_SECTION(CVyPreferencesTablet, "Tablet", CVY_PREFERENCES_TABLET)
  FZ_SECTION(CVyPreferencesDiscardDuplicatesSettings, "DiscardDuplicatesSettings", CVY_PREFERENCES_DISCARD_DUPLICATES_SETTINGS)
  FZ_SECTION(CVyPreferencesLayerStateManager, "LayerStateSettings", CVY_PREFERENCES_LAYER_STATE_MANAGER)
  FZ_SECTION(CVyPreferencesDynamicInputs, "DynamicInputs", CVY_PREFERENCES_DYNAMIC_INPUTS)
  FZ_SECTION(CVyPreferencesAutocomplete, "AutocompleteSettings", CVY_PREFERENCES_AUTOCOMPLETE)
  FZ_SECTION(CVyPreferencesAdvancedAttEdit, "AdvancedAttEdit", CVY_PREFERENCES_ADVANCED_ATT_EDIT)
  FZ_SECTION(CVyPreferencesMLeaderSettings, "MLeaderSettings", CVY_PREFERENCES_M_LEADER_SETTINGS)
  FZ_SECTION(CVyPreferencesAutoSplitDimensions, "AutoSplitDimensions", CVY_PREFERENCES_AUTO_SPLIT_DIMENSIONS)
  FZ_SECTION(CVyPreferencesInputHistory, "InputHistory", CVY_PREFERENCES_INPUT_HISTORY)
  FZ_SECTION(CVyPreferencesLayerPallete, "LayerPallete", CVY_PREFERENCES_LAYER_PALLETE)
  FZ_SECTION(CVyPreferencesCloudCommenting, "CloudCommenting", CVY_PREFERENCES_CLOUD_COMMENTING)
  FZ_SECTION(CVyPreferencesCloudStorage, "CloudStorage", CVY_PREFERENCES_CLOUD_STORAGE)
  FZ_SECTION(CVyPreferencesContextualHelp, "ContextualHelp", CVY_PREFERENCES_CONTEXTUAL_HELP)
  FZ_SECTION(CVyPreferencesAIAssistance, "AIAssistance", CVY_PREFERENCES_AI_ASSISTANCE)
  return out;
}

// Doubles whose bits matter: zeros, infinities, NaNs, denormals, extremes.
double edgeDouble(fuzz::Input& in) {
  // Ten patterns, matched by the limit of 10 below; one added here is not reached until that limit
  // is raised too.
  static const uint64_t edges[] = {0x0ull, 0x8000000000000000ull, 0x7ff0000000000000ull, 0xfff0000000000000ull,
                                   0x7ff8000000000000ull, 0x7ff0000000000001ull, 0xfff8000000000001ull,
                                   0x0000000000000001ull, 0x000fffffffffffffull, 0x7fefffffffffffffull};
  uint8_t b = in.byte();
  if (b < 10) {
    double d;
    std::memcpy(&d, &edges[b], sizeof d);
    return d;
  }
  return in.real();
}

// Expects no reports in g_b on entry, because the counts below take in whatever has been gathered
// so far.
void setAndCheck(const Property& p, void* self, fuzz::Input& in) {
  const std::string set = std::string(FUZZ_EP("")) + p.cls + "_Set" + p.name;
  const std::string get = std::string(FUZZ_EP("")) + p.cls + "_Get" + p.name;
  const std::string what = p.cls + "::" + p.name;
  const Value before = p.hostValue(self);
  Value given;
  bool null = false;
  if (p.settable) {
    switch (p.kind) {
      case kBool: {
        // An odd first byte takes a full 32-bit value; an even one gives -1, 0 or 1, so a second
        // byte of 5 gives 5 % 3 - 1 = 1.
        int32_t v = in.byte() & 1 ? in.i32() : int32_t(in.byte() % 3) - 1;
        fn<void(void*, int32_t)>(set)(self, v);
        // Any non-zero argument must arrive as true, including 256, whose low byte is zero.
        given = of(v != 0);
        break;
      }
      case kInt16: {
        int16_t v = int16_t(in.u16());
        fn<void(void*, int16_t)>(set)(self, v);
        given = of(v);
        break;
      }
      case kInt32: {
        int32_t v = in.index(3);
        fn<void(void*, int32_t)>(set)(self, v);
        given = of(v);
        break;
      }
      case kInt64: {
        // Widened before the shift, since shifting a 32-bit value by 32 is undefined.
        int64_t v = int64_t(uint64_t(in.u32()) << 32 | in.u32());
        fn<void(void*, int64_t)>(set)(self, v);
        given = of(v);
        break;
      }
      case kDouble: {
        double v = edgeDouble(in);
        fn<void(void*, double)>(set)(self, v);
        given = of(v);
        break;
      }
      case kText: {
        null = in.byte() % 8 == 0;
        std::u16string t = in.units(8192);
        CVyString v(reinterpret_cast<const OdChar*>(t.c_str()));
        fn<void(void*, void*)>(set)(self, null ? nullptr : &v);
        // Read back from the string handed over, not from t, so that what the class itself makes
        // of the units is not blamed on the boundary.
        given = of(v);
        break;
      }
      case kPoint: {
        null = in.byte() % 8 == 0;
        OdGePoint2d v(edgeDouble(in), edgeDouble(in));
        fn<void(void*, void*)>(set)(self, null ? nullptr : &v);
        given = of(v);
        break;
      }
    }
    // Only texts and points can get here. The reset drops the expected report, which would
    // otherwise fail the getter's check at the end.
    if (null) {
      check(g_b->arguments.size() == 1 && g_b->arguments[0].kind == 1 && g_b->hostErrors.empty(),
            what + ": a null value must be one null report");
      check(p.hostValue(self) == before, what + ": a null value changed the property");
      g_b->reset();
    } else {
      check(g_b->arguments.empty() && g_b->hostErrors.empty(), what + ": the setter reported something");
      check(p.hostValue(self) == given, what + ": the host received another value");
    }
  }
  // The getter hands back what the host holds.
  const Value held = p.hostValue(self);
  Value got;
  switch (p.kind) {
    // The exported getter is called as returning one byte, and any non-zero byte counts as true.
    case kBool: got = of(bool(fn<unsigned char(void*)>(get)(self))); break;
    case kInt16: got = of(fn<int16_t(void*)>(get)(self)); break;
    case kInt32: got = of(fn<int32_t(void*)>(get)(self)); break;
    case kInt64: got = of(fn<int64_t(void*)>(get)(self)); break;
    case kDouble: got = of(fn<double(void*)>(get)(self)); break;
    case kText: {
      CVyString* s = fn<CVyString*(void*)>(get)(self);
      check(s != nullptr, what + ": no text");
      got = of(*s);
      // The text is the caller's to give back, through the exported delete; a point is freed with
      // a plain delete.
      fn<void(void*)>(FUZZ_EP("delete_CVyString"))(s);
      break;
    }
    case kPoint: {
      OdGePoint2d* pt = fn<OdGePoint2d*(void*)>(get)(self);
      check(pt != nullptr, what + ": no point");
      got = of(*pt);
      delete pt;
      break;
    }
  }
  check(got == held, what + ": the getter gave another value than the host holds");
  check(g_b->arguments.empty() && g_b->hostErrors.empty(), what + ": the getter reported something");
}

}  // namespace

void fuzz::runInput(Input& in) {
  // Built on the first input and reused by later ones.
  static const std::vector<Property> kProperties = properties();
  CVyPreferences* root = hostctl::standInPreferences();
  for (int steps = 0; !in.empty() && steps < 64; ++steps) {
    // Two bytes are drawn because one could not reach past row 255.
    const Property& p = kProperties[in.u16() % kProperties.size()];
    // The section is only borrowed from the root and is not freed here.
    void* self = fn<void*(void*)>(std::string(FUZZ_EP("CVyPreferences_")) + p.rootGetter)(root);
    check(self != nullptr, p.cls + ": the root lent no section");
    setAndCheck(p, self, in);
    hostctl::clearCalls();
  }
}
