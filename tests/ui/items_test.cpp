// Items of the customisable interface, their collections, dockable windows
// and contexts: one table per kind of operation, null arguments, the
// by-value flyout text, collections in order and their deletes, key
// sequences and the style's byte.
#include <QKeySequence>
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>
#include "harness/Harness.h"
#include "hostctl/Record.h"
#include "hostctl/UI.h"
#include "hostctl/UIItems.h"
#include "oda/OdError.h"
#include "qzkernel/CVyString.h"
#include "qzkernel/CVyUIItems.h"
#include "ui/UiTest.h"

namespace {

using harness::addr;

using uitest::text;
CVyString utf8(const char* s) { return CVyString::from_utf8_str(s); }
// A pointer no item would hand out, with its high bits set.
void* const kHighPointer = reinterpret_cast<void*>(~uintptr_t(0xFFF));

// Holds one object per class name for the table-driven tests. A fresh fixture is built for each
// test, so a value set in one test is not there in the next.
class UiItems : public uitest::Test {
 protected:
  // Joins the two parts into the export's name: "CVyUIMenuItem" and "SetName" give
  // "CVyUIMenuItem_SetName", and "delete" with "CVyUIContext" gives "delete_CVyUIContext". F must
  // match the export's real signature, because neither the compiler nor this lookup can compare
  // them, and a call through a wrong function type is undefined.
  template <class F>
  F* ep(const std::string& cls, const std::string& op) {
    return fn<F>(cls + "_" + op);
  }
  // Builds the text the host is expected to record. For example "CVyUITabletMenu", "GetItem" and
  // "-1,3" give "CVyUITabletMenu::GetItem(-1,3)"; without arguments the parentheses stay empty.
  static std::string call(const std::string& cls, const std::string& op, const std::string& args = "") {
    return cls + "::" + op + "(" + args + ")";
  }
  // Uses at(), so a class name missing from the map throws std::out_of_range instead of passing a
  // null object to an export.
  void* item(const std::string& cls) { return items.at(cls); }

  // This and the context must be declared before the map below: members are initialised in
  // declaration order, and the map copies their raw pointers. The -5 comes back later through
  // GetAvailableOrientations.
  std::unique_ptr<CVyUIDockableWindow> window{hostctl::newDockableWindow(-5)};
  std::unique_ptr<CVyUIContext> context{hostctl::newUIContext()};
  // The map holds plain pointers and deletes nothing itself; the window and the context belong to
  // the two unique_ptrs above. The arguments given here are expected values elsewhere: -3 is read
  // through the toolbar item's GetType, -4 through GetButtonNumber and "Line" through
  // GetDxfClassName. Change them together with those tables.
  const std::map<std::string, void*> items = {
      {"CVyUIItemDefinition", hostctl::newItemDefinition()},
      {"CVyUIMenuItem", hostctl::newMenuItem()},
      {"CVyUIToolbarItem", hostctl::newToolbarItem(-3)},
      {"CVyUIImageItem", hostctl::newImageItem()},
      {"CVyUIAccelerator", hostctl::newAccelerator()},
      {"CVyUITempOverrideKey", hostctl::newTempOverrideKey()},
      {"CVyUIButton", hostctl::newButton(-4)},
      {"CVyUIDoubleClickAction", hostctl::newDoubleClickAction(utf8("Line"))},
      {"CVyUITabletMenu", hostctl::newTabletMenu()},
      {"CVyUIDockableWindow", window.get()},
      {"CVyUIContext", context.get()},
  };
};

// A getter and a setter that work on the same value of one class. The text and flag tables both
// use it, and the tests rely on the getter reading back what the setter stored.
struct Pair {
  const char* cls;
  const char* get;
  const char* set;
};

// The recorded argument holds the address and the text, so a match shows that the host saw the
// caller's own string and not a copy. The getter must then return another object with equal text,
// and the same one on a second call: it belongs to the host, so the test never frees it.
TEST_F(UiItems, TextSettersHandOverTheCallersObjectAndGettersLendTheHosts) {
  const Pair rows[] = {
      {"CVyUIItemDefinition", "GetID", "SetID"}, {"CVyUIItemDefinition", "GetName", "SetName"},
      {"CVyUIItemDefinition", "GetCommand", "SetCommand"}, {"CVyUIItemDefinition", "GetDescription", "SetDescription"},
      {"CVyUIMenuItem", "GetUID", "SetUID"}, {"CVyUIMenuItem", "GetName", "SetName"},
      {"CVyUIToolbarItem", "GetUID", "SetUID"}, {"CVyUIToolbarItem", "GetName", "SetName"},
      {"CVyUIImageItem", "GetUID", "SetUID"}, {"CVyUIImageItem", "GetName", "SetName"},
      {"CVyUIImageItem", "GetUITitleName", "SetUITitleName"}, {"CVyUIImageItem", "GetImageLibFile", "SetImageLibFile"},
      {"CVyUIImageItem", "GetImageName", "SetImageName"},
      {"CVyUIAccelerator", "GetUID", "SetUID"}, {"CVyUIAccelerator", "GetName", "SetName"},
      {"CVyUITempOverrideKey", "GetUID", "SetUID"}, {"CVyUITempOverrideKey", "GetName", "SetName"},
      {"CVyUITempOverrideKey", "GetDescription", "SetDescription"},
      {"CVyUITempOverrideKey", "GetKeyDownMacro", "SetKeyDownMacro"},
      {"CVyUITempOverrideKey", "GetKeyUpMacro", "SetKeyUpMacro"},
      {"CVyUIButton", "GetUID", "SetUID"}, {"CVyUIButton", "GetName", "SetName"},
      {"CVyUIDoubleClickAction", "GetUID", "SetUID"}, {"CVyUIDoubleClickAction", "GetName", "SetName"},
  };
  // Each pass runs set, get, get again, then a getter that fails. The failing call stands last
  // because it leaves one host error behind, which the count after the loop expects.
  for (const Pair& r : rows) {
    const std::string what = std::string(r.cls) + "::" + r.set;
    // The setter's own name serves as the text. Within a class every row therefore writes
    // something different, and a getter wired to a neighbouring field returns the wrong name.
    CVyString value = utf8(r.set);
    ep<void(void*, void*)>(r.cls, r.set)(item(r.cls), &value);
    EXPECT_EQ(last(), call(r.cls, r.set, text(value))) << what;
    CVyString* got = ep<CVyString*(void*)>(r.cls, r.get)(item(r.cls));
    EXPECT_EQ(last(), call(r.cls, r.get)) << what;
    ASSERT_NE(got, nullptr) << what;
    // An equal pointer would mean that the item refers to the caller's local string, which dies at
    // the end of this pass.
    EXPECT_NE(got, &value) << what;
    EXPECT_EQ(got->utf8_str(), r.set) << what;
    EXPECT_EQ(ep<CVyString*(void*)>(r.cls, r.get)(item(r.cls)), got) << what << ": the same lent object";
    // The exception must not leave the export, since its caller may be managed code. It is turned
    // into a null result and one entry in hostErrors.
    hostctl::failNextCall([] { throw OdEdCancel(); });
    EXPECT_EQ(ep<CVyString*(void*)>(r.cls, r.get)(item(r.cls)), nullptr) << what;
  }
  // The table has 24 rows with one forced failure each, so 24 errors are expected. An extra one
  // would mean that an ordinary set or get had thrown as well.
  EXPECT_EQ(b.hostErrors.size(), std::size(rows));
  EXPECT_TRUE(b.arguments.empty());

  // Read-only texts: what the stand-in was made with, or its operation's name.
  const std::tuple<const char*, const char*, const char*> readOnly[] = {
      {"CVyUIDoubleClickAction", "GetDxfClassName", "Line"},
      {"CVyUITabletMenu", "GetName", "GetName"},
      {"CVyUIDockableWindow", "GetName", "GetName"},
      {"CVyUIDockableWindow", "GetObjectName", "GetObjectName"},
      {"CVyUIDockableWindow", "GetDescription", "GetDescription"},
      {"CVyUIDockableWindow", "GetIconResPath", "GetIconResPath"},
  };
  for (const auto& [cls, get, expected] : readOnly) {
    CVyString* got = ep<CVyString*(void*)>(cls, get)(item(cls));
    ASSERT_NE(got, nullptr) << cls << "::" << get;
    EXPECT_EQ(got->utf8_str(), expected) << cls << "::" << get;
    EXPECT_EQ(last(), call(cls, get));
  }
}

// Flags cross the boundary as integers, so the exports have to turn them into a real bool on the
// way in and into exactly 0 or 1 on the way out.
TEST_F(UiItems, FlagSettersHandTheHostTrueForAnyNonZeroValue) {
  const Pair rows[] = {
      {"CVyUIItemDefinition", "IsObsolete", "SetObsolete"}, {"CVyUIMenuItem", "IsObsolete", "SetObsolete"},
      {"CVyUIToolbarItem", "GetOnByDefault", "SetOnByDefault"}, {"CVyUIToolbarItem", "GetMovable", "SetMovable"},
      {"CVyUIToolbarItem", "IsInMatrixToolbar", "SetInMatrixToolbar"}, {"CVyUIToolbarItem", "IsExpanded", "SetExpanded"},
      {"CVyUIToolbarItem", "IsObsolete", "SetObsolete"}, {"CVyUIImageItem", "IsObsolete", "SetObsolete"},
      {"CVyUIAccelerator", "IsObsolete", "SetObsolete"}, {"CVyUITempOverrideKey", "IsObsolete", "SetObsolete"},
      {"CVyUIButton", "IsObsolete", "SetObsolete"}, {"CVyUIDoubleClickAction", "IsObsolete", "SetObsolete"},
      {"CVyUITabletMenu", "IsObsolete", "SetObsolete"}, {"CVyUIDockableWindow", "GetShow", "SetShow"},
      {"CVyUIDockableWindow", "GetAllowDocking", "SetAllowDocking"},
  };
  for (const Pair& r : rows) {
    const std::string what = std::string(r.cls) + "::" + r.set;
    // The value 2 has its lowest bit clear, so a test of that bit alone would wrongly give false;
    // -1 covers negative input. With 0 between them the stored flag changes on every step, and a
    // getter with a constant answer fails.
    for (int value : {2, 0, -1}) {
      ep<void(void*, int)>(r.cls, r.set)(item(r.cls), value);
      EXPECT_EQ(last(), call(r.cls, r.set, value ? "true" : "false")) << what << " " << value;
      // The general flag answer is true during this loop, so the 0 expected after setting 0 can
      // come only from the item's stored flag.
      EXPECT_EQ(ep<unsigned(void*)>(r.cls, r.get)(item(r.cls)), value ? 1u : 0u) << what;
      EXPECT_EQ(last(), call(r.cls, r.get)) << what;
    }
  }

  const std::pair<const char*, const char*> readOnly[] = {
      {"CVyUIItemDefinition", "IsRuntime"}, {"CVyUIMenuItem", "IsAction"}, {"CVyUIMenuItem", "IsSeparator"},
      {"CVyUIMenuItem", "IsRuntime"}, {"CVyUIToolbarItem", "IsAction"}, {"CVyUIToolbarItem", "IsSeparator"},
      {"CVyUIToolbarItem", "IsRuntime"}, {"CVyUIImageItem", "IsSeparator"}, {"CVyUIImageItem", "IsRuntime"},
      {"CVyUIAccelerator", "IsRuntime"}, {"CVyUITempOverrideKey", "IsRuntime"}, {"CVyUIButton", "IsRuntime"},
      {"CVyUIDoubleClickAction", "IsRuntime"}, {"CVyUITabletMenu", "IsRuntime"},
  };
  // Flags without a setter follow the host-wide answer. Running the whole table with both answers
  // rules out a constant result. The last pass leaves the answer false, which TearDown sets back
  // to true.
  for (bool answer : {true, false}) {
    hostctl::setUIFlagAnswer(answer);
    for (const auto& r : readOnly) {
      EXPECT_EQ(ep<unsigned(void*)>(r.first, r.second)(item(r.first)), answer ? 1u : 0u) << r.first << "::" << r.second;
      EXPECT_EQ(last(), call(r.first, r.second));
    }
  }
}

// Covers plain integer properties, for which the setters come in two forms: some return nothing
// and some return the host's bool as 0 or 1.
TEST_F(UiItems, IntegersPassUnchangedAndCheckedSettersReturnTheHostsBool) {
  struct Row {
    const char* cls;
    const char* get;
    const char* set;
    // Tells which signature the setter is called with. True means that the export returns
    // unsigned, false that it returns void; reading a result from a void export would give a
    // meaningless number.
    bool setterAnswers;
  };
  const Row rows[] = {
      {"CVyUIMenuItem", "GetType", "SetType", false},
      {"CVyUIToolbarItem", "GetOrientation", "SetOrientation", false},
      {"CVyUIToolbarItem", "GetDefXLocation", "SetDefXLocation", false},
      {"CVyUIToolbarItem", "GetDefYLocation", "SetDefYLocation", false},
      {"CVyUIToolbarItem", "GetMatrixToolbarIndex", "SetMatrixToolbarIndex", false},
      {"CVyUIToolbarItem", "GetRows", "SetRows", false},
      {"CVyUIToolbarItem", "GetDockRow", "SetDockRow", false},
      {"CVyUIToolbarItem", "GetDockColumn", "SetDockColumn", false},
      {"CVyUIImageItem", "GetColumns", "SetColumns", false},
      {"CVyUIImageItem", "GetRows", "SetRows", false},
      {"CVyUITabletMenu", "GetRowsNumber", "SetRowsNumber", true},
      {"CVyUITabletMenu", "GetColumnsNumber", "SetColumnsNumber", true},
      {"CVyUIDockableWindow", "GetOrientation", "SetOrientation", true},
  };
  for (const Row& r : rows) {
    const std::string what = std::string(r.cls) + "::" + r.set;
    // Both values are negative, so a range check or clamp on the way would show. INT_MIN also has
    // all its low bits clear, so cutting it to 16 bits would leave 0.
    for (int value : {-7, INT_MIN}) {
      // Ties the host's answer to the value: -7 gets false and INT_MIN gets true. A checking
      // setter must therefore return 0 and then 1, independently of the number passed.
      hostctl::setUIFlagAnswer(value == INT_MIN);
      if (r.setterAnswers) {
        EXPECT_EQ(ep<unsigned(void*, int)>(r.cls, r.set)(item(r.cls), value), value == INT_MIN ? 1u : 0u) << what;
      } else {
        ep<void(void*, int)>(r.cls, r.set)(item(r.cls), value);
      }
      EXPECT_EQ(last(), call(r.cls, r.set, std::to_string(value))) << what;
      EXPECT_EQ(ep<int(void*)>(r.cls, r.get)(item(r.cls)), value) << what;
      EXPECT_EQ(last(), call(r.cls, r.get)) << what;
    }
  }

  // read only: what the stand-ins were made with
  const std::tuple<const char*, const char*, int> readOnly[] = {
      {"CVyUIToolbarItem", "GetType", -3}, {"CVyUIButton", "GetButtonNumber", -4},
      {"CVyUIDockableWindow", "GetAvailableOrientations", -5}};
  for (const auto& [cls, op, value] : readOnly) {
    EXPECT_EQ(ep<int(void*)>(cls, op)(item(cls)), value) << cls << "::" << op;
    EXPECT_EQ(last(), call(cls, op));
  }
  // The loop above left INT_MIN in the dock row, so the 0 expected here is the result after an
  // error and not the stored number.
  hostctl::failNextCall([] { throw OdEdCancel(); });
  EXPECT_EQ(ep<int(void*)>("CVyUIToolbarItem", "GetDockRow")(item("CVyUIToolbarItem")), 0);
  EXPECT_EQ(b.hostErrors.size(), 1u);
}

// Pointers are compared as bare addresses here. The fakes and the high pointer stand for no real
// object, so nothing in this test may dereference them.
TEST_F(UiItems, PointersAndOtherArgumentsPassUnchanged) {
  // what the host lends
  const std::tuple<const char*, const char*, int> getters[] = {
      {"CVyUIItemDefinition", "GetContext", 3}, {"CVyUIItemDefinition", "GetIcon", 8},
      {"CVyUIItemDefinition", "GetDarkIcon", 9}, {"CVyUIItemDefinition", "GetLightIcon", 10},
      {"CVyUIMenuItem", "GetParent", 9}, {"CVyUIMenuItem", "GetChildren", 10},
      {"CVyUIToolbarItem", "GetParent", 9}, {"CVyUIToolbarItem", "GetChildren", 10},
      {"CVyUIImageItem", "GetParent", 15}, {"CVyUIImageItem", "GetChildren", 16}};
  // Within one class the numbers differ, so two getters that reach each other's operation return
  // the wrong fake. The record check then names the operation that really ran.
  for (const auto& [cls, op, order] : getters) {
    EXPECT_EQ(ep<void*(void*)>(cls, op)(item(cls)), hostctl::uiItemFake(order)) << cls << "::" << op;
    EXPECT_EQ(last(), call(cls, op));
  }

  // the definition link, setter before getter
  for (const char* cls : {"CVyUIMenuItem", "CVyUIToolbarItem", "CVyUIImageItem", "CVyUIAccelerator", "CVyUIButton",
                          "CVyUIDoubleClickAction"}) {
    // On a 64-bit build this address does not fit in 32 bits, so an export that passed it through
    // an unsigned int would lose the upper half and fail both the record and the read-back.
    ep<void(void*, void*)>(cls, "SetDefinition")(item(cls), kHighPointer);
    EXPECT_EQ(last(), call(cls, "SetDefinition", addr(kHighPointer))) << cls;
    EXPECT_EQ(ep<void*(void*)>(cls, "GetDefinition")(item(cls)), kHighPointer) << cls;
    EXPECT_EQ(last(), call(cls, "GetDefinition")) << cls;
  }

  CVyString alias = utf8("ALIAS");
  for (const char* cls : {"CVyUIMenuItem", "CVyUIToolbarItem"}) {
    ep<void(void*, void*)>(cls, "AddAlias")(item(cls), &alias);
    EXPECT_EQ(last(), call(cls, "AddAlias", text(alias)));
    // The array is lent by the item, so the test reads it and does not delete it. Its size is
    // exactly 1 because the fixture's item is new and one alias was added.
    auto* aliases = ep<CVyStringArray*(void*)>(cls, "GetAliases")(item(cls));
    ASSERT_NE(aliases, nullptr);
    ASSERT_EQ(aliases->size(), 1u);
    EXPECT_EQ(aliases->front().utf8_str(), "ALIAS");
  }
  for (const char* cls : {"CVyUIMenuItem", "CVyUIToolbarItem", "CVyUIImageItem"}) {
    ep<void(void*)>(cls, "SetToSeparator")(item(cls));
    EXPECT_EQ(last(), call(cls, "SetToSeparator")) << cls;
  }

  // the tablet menu's cells and the context
  void* menu = item("CVyUITabletMenu");
  // The two cell numbers differ, so swapped arguments would be recorded as "3,-1". The negative
  // one shows that the export does no range check of its own and leaves that to the host.
  EXPECT_EQ(ep<unsigned(void*, int, int, void*)>("CVyUITabletMenu", "SetItem")(menu, -1, 3, kHighPointer), 1u);
  EXPECT_EQ(last(), call("CVyUITabletMenu", "SetItem", "-1,3," + addr(kHighPointer)));
  EXPECT_EQ(ep<void*(void*, int, int)>("CVyUITabletMenu", "GetItem")(menu, -1, 3), kHighPointer);
  EXPECT_EQ(last(), call("CVyUITabletMenu", "GetItem", "-1,3"));
  // With the answer false the setter returns 0. The null item is a plain pointer argument and not
  // a reference, so it reaches the host without an argument report, as the last check of this test
  // confirms.
  hostctl::setUIFlagAnswer(false);
  EXPECT_EQ(ep<unsigned(void*, int, int, void*)>("CVyUITabletMenu", "SetItem")(menu, 0, 0, nullptr), 0u);

  void* ctx = item("CVyUIContext");
  ep<void(void*, int)>("CVyUIContext", "OnCommand")(ctx, -9);
  EXPECT_EQ(last(), call("CVyUIContext", "OnCommand", "-9"));
  ep<void(void*, void*)>("CVyUIContext", "OnUpdateMenu")(ctx, kHighPointer);
  EXPECT_EQ(last(), call("CVyUIContext", "OnUpdateMenu", addr(kHighPointer)));
  CVyString menuName = utf8("MENU");
  // The menu name is passed by reference, so its address appears in the record, while the result
  // is a lent pointer that is compared and not freed.
  EXPECT_EQ(ep<void*(void*, void*)>("CVyUIContext", "GetMenuContext")(ctx, &menuName), hostctl::uiItemFake(2));
  EXPECT_EQ(last(), call("CVyUIContext", "GetMenuContext", text(menuName)));
  EXPECT_TRUE(b.arguments.empty());
}

// The setter takes two strings by reference. The getter has two results at once: a returned
// pointer and a text written into the string the caller supplies.
TEST_F(UiItems, IconInformationTakesTwoTextsAndFillsTheCallersString) {
  void* definition = item("CVyUIItemDefinition");
  const std::pair<const char*, int> kinds[] = {{"Dark", 11}, {"Light", 13}};
  for (const auto& [kind, order] : kinds) {
    // Gives the names "SetDarkIconInfo" and "GetDarkIconInfo" on the first pass and the light pair
    // on the second, so both kinds run through the same checks.
    const std::string set = std::string("Set") + kind + "IconInfo", get = std::string("Get") + kind + "IconInfo";
    CVyString small = utf8("small.png"), large = utf8("large.png"), filled;
    ep<void(void*, void*, void*)>("CVyUIItemDefinition", set)(definition, &small, &large);
    EXPECT_EQ(last(), call("CVyUIItemDefinition", set, text(small) + "," + text(large)));
    EXPECT_EQ(ep<void*(void*, void*)>("CVyUIItemDefinition", get)(definition, &filled), hostctl::uiItemFake(order));
    // The first text given to the setter comes back in the caller's string; the large one is seen
    // only in the setter's record. Swapped setter arguments would put "large.png" here.
    EXPECT_EQ(filled.utf8_str(), "small.png");
    EXPECT_NE(last().find(addr(&filled)), std::string::npos) << "the caller's own string: " << last();
  }
}

// An export tests its reference arguments before it calls the host. The message depends on how the
// parameter is declared: const reference, plain reference or by value each have their own text.
TEST_F(UiItems, NullArgumentsAreReportedOnceAndStopTheCall) {
  CVyString valid = utf8("VALID");
  void* definition = item("CVyUIItemDefinition");
  std::unique_ptr<CVyUIDoubleClickActionsCollection> actions{hostctl::newDoubleClickActionsCollection()};
  const std::string constRef = "CVyString const & type is null";
  harness::expectNullReport(
      [&] { ep<void(void*, void*, void*)>("CVyUIItemDefinition", "SetDarkIconInfo")(definition, &valid, nullptr); },
      constRef, "SetDarkIconInfo(valid, null)");
  // Both arguments are null, yet one report is expected: the export has to return at the first
  // null and not go on to check the second.
  harness::expectNullReport(
      [&] { ep<void(void*, void*, void*)>("CVyUIItemDefinition", "SetLightIconInfo")(definition, nullptr, nullptr); },
      constRef, "SetLightIconInfo(null, null)");
  // This string is an output parameter, so the message has no "const". The inner check makes sure
  // that the stopped call also returns null.
  harness::expectNullReport(
      [&] { EXPECT_EQ(ep<void*(void*, void*)>("CVyUIItemDefinition", "GetLightIconInfo")(definition, nullptr), nullptr); },
      "CVyString & type is null", "GetLightIconInfo(null)");
  // The parameter is taken by value, so the export must dereference the pointer to make its copy.
  // That is why the wording differs from the reference cases.
  harness::expectNullReport(
      [&] { ep<void(void*, void*)>("CVyUIToolbarItem", "SetFlyoutID")(item("CVyUIToolbarItem"), nullptr); },
      "Attempt to dereference null CVyString", "SetFlyoutID(null)");
  harness::expectNullReport(
      [&] {
        EXPECT_EQ(ep<void*(void*, void*)>("CVyUIDoubleClickActionsCollection", "GetItem__SWIG_1")(actions.get(), nullptr),
                  nullptr);
      },
      constRef, "GetItem__SWIG_1(null)");
  harness::expectNullReport(
      [&] { ep<void(void*, void*)>("CVyUITempOverrideKey", "SetKeyUpMacro")(item("CVyUITempOverrideKey"), nullptr); },
      constRef, "SetKeyUpMacro(null)");
  // These exports start with "CSharp_" and lack the "QORT_DOT_NET_" part that other full names in
  // these tests have, so they are fetched by their complete name and not through ep.
  for (const char* cls : {"CVyUIAccelerator", "CVyUITempOverrideKey"})
    harness::expectNullReport(
        [&] { b.fn<void(void*, void*)>((std::string("CSharp_") + cls + "_SetKeySequence").c_str())(item(cls), nullptr); },
        constRef, std::string(cls) + " key sequence");
}

// The host's operation takes this string by value, unlike the other text setters. The caller's
// address must therefore be absent from the record, and the caller's text must survive the call.
TEST_F(UiItems, TheFlyoutTextReachesTheHostAsItsOwnCopy) {
  void* toolbar = item("CVyUIToolbarItem");
  CVyString id = utf8("FLYOUT");
  ep<void(void*, void*)>("CVyUIToolbarItem", "SetFlyoutID")(toolbar, &id);
  EXPECT_EQ(last().find(addr(&id)), std::string::npos) << last();
  // The copy's address is not known here, so the comparison starts at the equals sign: a record
  // ending in ="FLYOUT") leaves exactly that tail.
  EXPECT_EQ(last().substr(last().find('=')), "=\"FLYOUT\")");
  EXPECT_EQ(id.utf8_str(), "FLYOUT");  // the host changed only its copy
  EXPECT_EQ(ep<CVyString*(void*)>("CVyUIToolbarItem", "GetFlyoutID")(toolbar)->utf8_str(), "FLYOUT");
  // The setter returns nothing, so the error count is the one visible sign that the exception was
  // caught inside the export.
  hostctl::failNextCall([] { throw OdEdCancel(); });
  ep<void(void*, void*)>("CVyUIToolbarItem", "SetFlyoutID")(toolbar, &id);
  EXPECT_EQ(b.hostErrors.size(), 1u);
}

// The collections of one shape: add, count, index, membership, removal,
// insertion and clearing, as far as each has them.
TEST_F(UiItems, CollectionsKeepTheirItemsInOrderAndAnswerOutsideIndexesWithNull) {
  // Describes which operations a collection has, so that one loop can serve them all. getItem is
  // the export's name and may carry an overload suffix, or be null where there is no access by
  // index; the four flags switch optional steps on.
  struct Row {
    const char* cls;
    std::function<void*()> make;
    std::function<void*()> makeItem;
    const char* getItem;
    bool removes, has, clears, insertsAfter;
  };
  const Row rows[] = {
      {"CVyUIMenuItemCollection", [] { return hostctl::newMenuItemCollection(); }, [] { return hostctl::newMenuItem(); },
       "GetItem", true, true, true, true},
      {"CVyUIToolbarItemCollection", [] { return hostctl::newToolbarItemCollection(); },
       [] { return hostctl::newToolbarItem(); }, "GetItem", true, true, true, true},
      {"CVyUIImageItemCollection", [] { return hostctl::newImageItemCollection(); }, [] { return hostctl::newImageItem(); },
       "GetItem", true, true, true, false},
      {"CVyUIAcceleratorsCollection", [] { return hostctl::newAcceleratorsCollection(); },
       [] { return hostctl::newAccelerator(); }, "GetItem", true, false, false, false},
      {"CVyUIButtonsCollection", [] { return hostctl::newButtonsCollection(); }, [] { return hostctl::newButton(); },
       "GetItem", true, false, false, false},
      {"CVyUITabletMenusCollection", [] { return hostctl::newTabletMenusCollection(); },
       [] { return hostctl::newTabletMenu(); }, "GetItem", true, false, false, false},
      {"CVyUIDoubleClickActionsCollection", [] { return hostctl::newDoubleClickActionsCollection(); },
       [] { return hostctl::newDoubleClickAction(); }, "GetItem__SWIG_0", true, false, false, false},
      {"CVyUITempOverrideKeysCollection", [] { return hostctl::newTempOverrideKeysCollection(); },
       [] { return hostctl::newTempOverrideKey(); }, nullptr, true, false, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.cls);
    // The counter runs on across rows, so each row compares against its own starting value.
    const int destroyedBefore = hostctl::destroyedUIObjects();
    // Kept as a raw pointer because the collection is destroyed by its delete export at the end of
    // the row; an owning pointer here would delete it a second time.
    void* c = r.make();
    void* first = r.makeItem();
    void* second = r.makeItem();
    auto add = ep<unsigned(void*, void*)>(r.cls, "Add");
    auto count = ep<int(void*)>(r.cls, "GetCount");
    EXPECT_EQ(add(c, first), 1u);
    EXPECT_EQ(last(), call(r.cls, "Add", addr(first)));
    EXPECT_EQ(add(c, second), 1u);
    EXPECT_EQ(count(c), 2);
    EXPECT_EQ(last(), call(r.cls, "GetCount"));
    if (r.getItem) {
      auto at = ep<void*(void*, int)>(r.cls, r.getItem);
      EXPECT_EQ(at(c, 0), first);
      EXPECT_EQ(at(c, 1), second);
      // Two items were added, so 2 is the first index past the end. The host answers null there,
      // and this is no error: neither hostErrors nor arguments grows.
      EXPECT_EQ(at(c, 2), nullptr);
      EXPECT_EQ(at(c, -1), nullptr);
      EXPECT_EQ(last(), call(r.cls, "GetItem", "-1"));  // unchecked, as given
    }
    if (r.has) {
      EXPECT_EQ(ep<unsigned(void*, void*)>(r.cls, "Has")(c, first), 1u);
    }
    auto remove = ep<unsigned(void*, void*)>(r.cls, "Remove");
    EXPECT_EQ(remove(c, first), 1u);
    EXPECT_EQ(last(), call(r.cls, "Remove", addr(first)));
    // The item is already gone, so the second removal returns 0 and the count stays at 1.
    EXPECT_EQ(remove(c, first), 0u);
    EXPECT_EQ(count(c), 1);
    if (r.has) {
      EXPECT_EQ(ep<unsigned(void*, void*)>(r.cls, "Has")(c, first), 0u);
    }
    if (r.insertsAfter) {
      // Only the second item is left at this point. The new item comes first and the existing one
      // after it, so the order becomes second, first, and index 1 holds the first item.
      EXPECT_EQ(ep<unsigned(void*, void*, void*)>(r.cls, "InsertAfter")(c, first, second), 1u);
      EXPECT_EQ(last(), call(r.cls, "InsertAfter", addr(first) + "," + addr(second)));
      EXPECT_EQ(ep<void*(void*, int)>(r.cls, "GetItem")(c, 1), first);
    }
    if (r.clears) {
      // The argument is a flag passed as an integer: 2 must arrive as true.
      ep<void(void*, int)>(r.cls, "Clear")(c, 2);
      EXPECT_EQ(last(), call(r.cls, "Clear", "true"));
      EXPECT_EQ(count(c), 0);
    }
    // A host error makes Add return 0, the same number as a refusal, so the caller can tell them
    // apart only by the recorded error. The eight rows give the eight errors expected after the
    // loop.
    hostctl::failNextCall([] { throw OdEdCancel(); });
    EXPECT_EQ(add(c, first), 0u);
    ep<void(void*)>("delete", r.cls)(c);
    // The rise over the whole row is one, the collection itself. Neither Remove, Clear nor the
    // delete destroys the items, even where one is still in the collection.
    EXPECT_EQ(hostctl::destroyedUIObjects(), destroyedBefore + 1);
  }
  EXPECT_EQ(b.hostErrors.size(), std::size(rows));
  EXPECT_TRUE(b.arguments.empty());
}

// Covers lookups by content: the searched text is held in a separate string object, so a match has
// to come from comparing texts and not addresses.
TEST_F(UiItems, DefinitionsAreFoundByIdAndActionsByTextOrIndex) {
  std::unique_ptr<CVyUIItemDefinitionCollection> definitions{hostctl::newItemDefinitionCollection()};
  void* line = hostctl::newItemDefinition(utf8("ID_Line"));
  void* circle = hostctl::newItemDefinition(utf8("ID_Circle"));
  const std::string cls = "CVyUIItemDefinitionCollection";
  for (void* d : {line, circle}) EXPECT_EQ(ep<unsigned(void*, void*)>(cls, "Add")(definitions.get(), d), 1u);
  CVyString id = utf8("ID_Circle"), unknown = utf8("ID_Arc");
  EXPECT_EQ(ep<void*(void*, void*)>(cls, "FindItem")(definitions.get(), &id), circle);
  EXPECT_EQ(last(), call(cls, "FindItem", text(id)));
  EXPECT_EQ(ep<void*(void*, void*)>(cls, "FindItem")(definitions.get(), &unknown), nullptr);
  EXPECT_EQ(ep<unsigned(void*, void*)>(cls, "Has")(definitions.get(), line), 1u);
  // This address was never added, so the answer is 0. The host can only compare it, as there is no
  // object behind it.
  EXPECT_EQ(ep<unsigned(void*, void*)>(cls, "Has")(definitions.get(), kHighPointer), 0u);
  EXPECT_EQ(ep<void*(void*)>(cls, "CreateIterator")(definitions.get()), hostctl::uiItemFake(2));
  EXPECT_EQ(last(), call(cls, "CreateIterator"));

  // the double-click actions: __SWIG_0 by index (the later slot), __SWIG_1 by text
  std::unique_ptr<CVyUIDoubleClickActionsCollection> actions{hostctl::newDoubleClickActionsCollection()};
  void* onLine = hostctl::newDoubleClickAction(utf8("Line"));
  void* onText = hostctl::newDoubleClickAction(utf8("Text"));
  const std::string dca = "CVyUIDoubleClickActionsCollection";
  for (void* a : {onLine, onText}) ep<unsigned(void*, void*)>(dca, "Add")(actions.get(), a);
  // The actions were added as Line, Text, so index 1 is the second one. The record says plain
  // GetItem because the overload suffix belongs to the export's name alone.
  EXPECT_EQ(ep<void*(void*, int)>(dca, "GetItem__SWIG_0")(actions.get(), 1), onText);
  EXPECT_EQ(last(), call(dca, "GetItem", "1"));
  CVyString key = utf8("Line");
  EXPECT_EQ(ep<void*(void*, void*)>(dca, "GetItem__SWIG_1")(actions.get(), &key), onLine);
  EXPECT_EQ(last(), call(dca, "GetItem", text(key)));

  // dockable windows: lent by their collection
  std::unique_ptr<CVyUIDockableWindow> other{hostctl::newDockableWindow()};
  // The collection borrows both windows. It is declared after them and so is destroyed first,
  // which keeps its pointers valid for its whole life.
  std::unique_ptr<CVyUIDockableWindowCollection> windows{hostctl::newDockableWindowCollection({window.get(), other.get()})};
  const std::string dwc = "CVyUIDockableWindowCollection";
  EXPECT_EQ(ep<int(void*)>(dwc, "GetCount")(windows.get()), 2);
  EXPECT_EQ(ep<void*(void*, int)>(dwc, "GetItem")(windows.get(), 1), other.get());
  EXPECT_EQ(ep<void*(void*, int)>(dwc, "GetItem")(windows.get(), -1), nullptr);
  EXPECT_EQ(last(), call(dwc, "GetItem", "-1"));
  ep<void(void*, void*)>(dwc, "UpdateCurrentState")(windows.get(), kHighPointer);
  EXPECT_EQ(last(), call(dwc, "UpdateCurrentState", addr(kHighPointer)));
}

// Each delete export must destroy exactly one object and accept null. The objects are made fresh
// for this, since deleting the fixture's window or context would leave its unique_ptr with a dead
// pointer.
TEST_F(UiItems, DeletesDoNothingForNullAndDestroyWhatTheTestMadeOnce) {
  const std::pair<const char*, std::function<void*()>> rows[] = {
      {"CVyUIItemDefinitionCollection", [] { return hostctl::newItemDefinitionCollection(); }},
      {"CVyUIMenuItemCollection", [] { return hostctl::newMenuItemCollection(); }},
      {"CVyUIToolbarItemCollection", [] { return hostctl::newToolbarItemCollection(); }},
      {"CVyUIImageItemCollection", [] { return hostctl::newImageItemCollection(); }},
      {"CVyUIAcceleratorsCollection", [] { return hostctl::newAcceleratorsCollection(); }},
      {"CVyUIButtonsCollection", [] { return hostctl::newButtonsCollection(); }},
      {"CVyUIDoubleClickActionsCollection", [] { return hostctl::newDoubleClickActionsCollection(); }},
      {"CVyUITabletMenusCollection", [] { return hostctl::newTabletMenusCollection(); }},
      {"CVyUITempOverrideKeysCollection", [] { return hostctl::newTempOverrideKeysCollection(); }},
      {"CVyUIDockableWindowCollection", [] { return hostctl::newDockableWindowCollection({}); }},
      {"CVyUIDockableWindow", [] { return hostctl::newDockableWindow(); }},
      {"CVyUIContext", [] { return hostctl::newUIContext(); }},
  };
  for (const auto& [cls, make] : rows) {
    auto del = ep<void(void*)>("delete", cls);
    del(nullptr);
    const int before = hostctl::destroyedUIObjects();
    del(make());
    EXPECT_EQ(hostctl::destroyedUIObjects(), before + 1) << cls;
  }
  EXPECT_TRUE(b.arguments.empty() && b.hostErrors.empty());
  EXPECT_TRUE(hostctl::calls().empty());
}

// Key sequences cross the boundary as text, while the host works with QKeySequence. Unlike the
// lent texts of the items, a string returned by read belongs to the caller and has to go to
// release.
class KeySequences : public UiItems {
 protected:
  CVyString* read(const char* cls) {
    return b.fn<CVyString*(void*)>((std::string("CSharp_") + cls + "_GetKeySequence").c_str())(item(cls));
  }
  void write(const char* cls, CVyString* keys) {
    b.fn<void(void*, void*)>((std::string("CSharp_") + cls + "_SetKeySequence").c_str())(item(cls), keys);
  }
  // Uses the module's own delete export, so the string is freed by the same side that allocated
  // it.
  void release(CVyString* s) { b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyString")(s); }
};

TEST_F(KeySequences, TheGetterGivesANewStringOfThePortableText) {
  // Sets the sequence on the host object directly, without the exported setter, so a fault in the
  // text conversion of the getter cannot be hidden by a matching one in the setter.
  static_cast<CVyUIAccelerator*>(item("CVyUIAccelerator"))->SetKeySequence(QKeySequence(int(Qt::CTRL) | int(Qt::Key_S)));
  CVyString* got = read("CVyUIAccelerator");
  EXPECT_EQ(last(), "CVyUIAccelerator::GetKeySequence()");
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->utf8_str(), "Ctrl+S");
  // Read before the first string is released: otherwise the allocator could reuse the same
  // address, and the comparison would fail without reason.
  CVyString* again = read("CVyUIAccelerator");
  EXPECT_NE(again, got);  // each call a string of its own
  release(got);
  release(again);

  // A failing host call gives null, so there is no string to release. The setter's failure below
  // shows only in the count, which makes two errors in all.
  hostctl::failNextCall([] { throw OdEdCancel(); });
  EXPECT_EQ(read("CVyUITempOverrideKey"), nullptr);
  hostctl::failNextCall([] { throw OdEdCancel(); });
  CVyString keys = utf8("Ctrl+S");
  write("CVyUITempOverrideKey", &keys);
  EXPECT_EQ(b.hostErrors.size(), 2u);
}

// The list includes several modifiers and a sequence of two chords. The same text must come back
// unchanged after the host has held it as a key sequence.
TEST_F(KeySequences, TextsRoundTripThroughTheHost) {
  for (const char* cls : {"CVyUIAccelerator", "CVyUITempOverrideKey"}) {
    for (const char* sequence : {"Ctrl+S", "Ctrl+Shift+F5", "Ctrl+K, Ctrl+C", ""}) {
      SCOPED_TRACE(std::string(cls) + " \"" + sequence + "\"");
      CVyString keys = utf8(sequence);
      write(cls, &keys);
      // The record has the text without an address: the host receives a converted sequence and not
      // the caller's string.
      EXPECT_EQ(last(), std::string(cls) + "::SetKeySequence(\"" + sequence + "\")");
      CVyString* got = read(cls);
      ASSERT_NE(got, nullptr);
      EXPECT_EQ(got->utf8_str(), sequence);
      release(got);
    }
  }
  // Looks at the host's own value after the loop, which is the one left by the last text in the
  // list, so the order of that list matters here.
  EXPECT_TRUE(static_cast<CVyUIAccelerator*>(item("CVyUIAccelerator"))->GetKeySequence().isEmpty());
  EXPECT_TRUE(b.arguments.empty() && b.hostErrors.empty());
}

// The style is created and destroyed entirely through exports, and neither a null report nor a
// host error may come from it.
TEST_F(UiItems, TheStyleIsOneByteOfItsOwn) {
  void* style = b.fn<void*()>("CSharp_QORT_DOT_NET_new_CVyUIStyle")();
  ASSERT_NE(style, nullptr);
  auto del = b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyUIStyle");
  del(style);  // a sized delete of one byte: the sanitizer build checks the size
  del(nullptr);
  EXPECT_TRUE(b.arguments.empty() && b.hostErrors.empty());
}

}  // namespace
