// The user-interface root, its groups and workspaces: the defaults the
// shorter forms pass, null arguments in order, flags, string results, the
// two runtime-toolbar forms, the getters by name and the root's delete.
#include <functional>
#include <string>
#include <vector>
#include "harness/Harness.h"
#include "hostctl/Record.h"
#include "hostctl/Services.h"
#include "hostctl/UI.h"
#include "oda/OdError.h"
#include "qzkernel/CVyString.h"
#include "qzkernel/CVyUI.h"
#include "ui/UiTest.h"

namespace {

using harness::addr;
// Drives the exported entry points of the UI root, its groups and its workspaces, and compares
// each result with the host's call record, the pointers hostctl::uiFake gives, and the lists of
// reported errors. EP joins the common prefix to a literal at compile time, and UiRoot::ep turns
// the resulting name into a typed function pointer. A call passes from there through the entry
// point to the host, where last() shows the arguments as they arrived. Since the record and the
// armed failures are shared state, a test reads last() right after the call it is about and arms a
// failure right before it.
#define EP(name) "CSharp_QORT_DOT_NET_" name

using uitest::text;
// An empty string the entry point made for the call: its address varies.
bool emptyDefaultIn(const std::string& rec) { return rec.find("=\"\")") != std::string::npos; }

class UiRoot : public uitest::Test {
 protected:
  // F has to spell out the entry point's parameters and result exactly, because the lookup is
  // given nothing but a name.
  template <class F>
  F* ep(const char* name) { return b.fn<F>(name); }
  void* ui = hostctl::standInUI();
  CVyString name = CVyString::from_utf8_str("NAME");
  CVyString second = CVyString::from_utf8_str("SECOND");
  // A made-up address that is passed along and compared but must never be dereferenced.
  void* item = reinterpret_cast<void*>(0x4444);
};

TEST_F(UiRoot, ShorterFormsPassTheirDefaults) {
  // One short form per row: the call to make and the record it should leave. Results that are not
  // pointers are cast or replaced by null so that every call fits one function type.
  struct Row {
    const char* what;
    std::function<void*()> call;
    std::string recordStart;  // what the host got before the default string, or the whole record
    // Chooses the comparison. An empty default string is recorded with an address that varies, so
    // those rows check the start and the ending separately; the others must match the whole
    // record.
    bool endsWithEmptyString;
  };
  // Passed by address, yet the row expects 2 in the record, so the entry point has to read the
  // value through the pointer.
  int kind = 2;
  const std::vector<Row> rows = {
      {"CreateToolbarItem__SWIG_2", [&] { return ep<void*(void*)>(EP("CVyUI_CreateToolbarItem__SWIG_2"))(ui); },
       "CVyUI::CreateToolbarItem(0,", true},
      {"CreateToolbarItem__SWIG_1", [&] { return ep<void*(void*, int)>(EP("CVyUI_CreateToolbarItem__SWIG_1"))(ui, -5); },
       "CVyUI::CreateToolbarItem(-5,", true},
      {"CreateToolbarItem__SWIG_0",
       [&] { return ep<void*(void*, int, void*)>(EP("CVyUI_CreateToolbarItem__SWIG_0"))(ui, 3, &name); },
       "CVyUI::CreateToolbarItem(3," + text(name) + ")", false},
      {"LoadResourceFile__SWIG_1",
       [&] { return reinterpret_cast<void*>(uintptr_t(ep<unsigned(void*, void*)>(EP("CVyUI_LoadResourceFile__SWIG_1"))(ui, &name))); },
       "CVyUI::LoadResourceFile(" + text(name) + ",0)", false},
      {"CreateRuntimeToolbarItem__SWIG_1", [&] { return ep<void*(void*)>(EP("CVyUI_CreateRuntimeToolbarItem__SWIG_1"))(ui); },
       "CVyUI::CreateRuntimeToolbarItem(0)", false},
      {"Update__SWIG_1", [&] { ep<void(void*)>(EP("CVyUI_Update__SWIG_1"))(ui); return nullptr; }, "CVyUI::Update(false)", false},
      {"CreateMenuItem__SWIG_1",
       [&] { return ep<void*(void*, int, void*, void*)>(EP("CVyUI_CreateMenuItem__SWIG_1"))(ui, 7, &name, &second); },
       "CVyUI::CreateMenuItem(7," + text(name) + "," + text(second) + ",", true},
      {"CreateRuntimeMenuItem__SWIG_1",
       [&] { return ep<void*(void*, int, void*, void*)>(EP("CVyUI_CreateRuntimeMenuItem__SWIG_1"))(ui, 7, &name, &second); },
       "CVyUI::CreateRuntimeMenuItem(7," + text(name) + "," + text(second) + ",", true},
      {"CreateRibbonTabItem__SWIG_1", [&] { return ep<void*(void*)>(EP("CVyUI_CreateRibbonTabItem__SWIG_1"))(ui); },
       "CVyUI::CreateRibbonTabItem(", true},
      {"CreateRibbonHelpMenuItem__SWIG_1", [&] { return ep<void*(void*)>(EP("CVyUI_CreateRibbonHelpMenuItem__SWIG_1"))(ui); },
       "CVyUI::CreateRibbonHelpMenuItem(", true},
      {"CreateTempOverrideKey__SWIG_1", [&] { return ep<void*(void*)>(EP("CVyUI_CreateTempOverrideKey__SWIG_1"))(ui); },
       "CVyUI::CreateTempOverrideKey(", true},
      {"CreateRibbonRowElementItem__SWIG_1",
       [&] { return ep<void*(void*, int*)>(EP("CVyUI_CreateRibbonRowElementItem__SWIG_1"))(ui, &kind); },
       "CVyUI::CreateRibbonRowElementItem(2,", true},
      {"CreateDoubleClickAction__SWIG_1",
       [&] { return ep<void*(void*, void*)>(EP("CVyUI_CreateDoubleClickAction__SWIG_1"))(ui, &name); },
       "CVyUI::CreateDoubleClickAction(" + text(name) + ",", true},
      {"CreateImageItem__SWIG_1", [&] { return ep<void*(void*, void*)>(EP("CVyUI_CreateImageItem__SWIG_1"))(ui, &name); },
       "CVyUI::CreateImageItem(" + text(name) + ",", true},
      {"CreateAccelerator__SWIG_1", [&] { return ep<void*(void*, void*)>(EP("CVyUI_CreateAccelerator__SWIG_1"))(ui, item); },
       "CVyUI::CreateAccelerator(" + addr(item) + ",", true},
      {"CreateMouseButton__SWIG_1",
       [&] { return ep<void*(void*, void*, int)>(EP("CVyUI_CreateMouseButton__SWIG_1"))(ui, item, 4); },
       "CVyUI::CreateMouseButton(" + addr(item) + ",4,", true},
  };
  for (const Row& r : rows) {
    // Without this, a call that recorded nothing would be judged by the previous row's record.
    hostctl::clearCalls();
    r.call();
    const std::string rec = last();
    // Taking a prefix from position 0 is fine even when the record is shorter than expected: it
    // yields the shorter text and the comparison fails.
    EXPECT_EQ(rec.substr(0, r.recordStart.size()), r.recordStart) << r.what;
    // For CreateToolbarItem__SWIG_2 the record must begin with "CVyUI::CreateToolbarItem(0," and
    // also contain ="") for the string that was filled in.
    if (r.endsWithEmptyString) EXPECT_TRUE(emptyDefaultIn(rec)) << r.what << ": " << rec;
    else EXPECT_EQ(rec, r.recordStart) << r.what;
  }
  EXPECT_TRUE(b.arguments.empty());

  // the host throws while the entry point holds its default string
  hostctl::failNextCall([] { throw OdEdCancel(); });
  // The failure must come back as a null result and a single host error, even with a temporary
  // string alive during the call.
  EXPECT_EQ(ep<void*(void*)>(EP("CVyUI_CreateToolbarItem__SWIG_2"))(ui), nullptr);
  EXPECT_EQ(b.hostErrors.size(), 1u);
}

// Each lambda makes one call and checks its null or zero result, while expectNullReport is given
// the message to expect and a label. The message tells which argument was examined first when
// several are null.
TEST_F(UiRoot, NullArgumentsAreReportedInOrderAndStopTheCall) {
  int kind = 1;
  harness::expectNullReport(
      [&] { EXPECT_EQ(ep<void*(void*, int, void*, void*, void*)>(EP("CVyUI_CreateMenuItem__SWIG_0"))(ui, 1, &name, nullptr, nullptr), nullptr); },
      "CVyString const & type is null", "CreateMenuItem: two null strings, one report");
  // Both arguments are null here, and the message names the item type, so the type is examined
  // before the string. The next call supplies a type and gets as far as the string.
  harness::expectNullReport(
      [&] { EXPECT_EQ(ep<void*(void*, int*, void*)>(EP("CVyUI_CreateRibbonRowElementItem__SWIG_0"))(ui, nullptr, nullptr), nullptr); },
      "Attempt to dereference null CVyUIRibbonItem::RibbonItemType", "row element: the type first");
  harness::expectNullReport(
      [&] { EXPECT_EQ(ep<void*(void*, int*, void*)>(EP("CVyUI_CreateRibbonRowElementItem__SWIG_0"))(ui, &kind, nullptr), nullptr); },
      "CVyString const & type is null", "row element: then the string");
  harness::expectNullReport([&] { EXPECT_EQ(ep<int(void*, void*, void*)>(EP("CVyUI_Menucmd"))(ui, &name, nullptr), 0); },
                            "CVyString & type is null", "Menucmd");
  harness::expectNullReport([&] { EXPECT_EQ(ep<void*(void*, void*)>(EP("CVyUI_CreateRuntimeToolbar__SWIG_0"))(ui, nullptr), nullptr); },
                            "CVyString const & type is null", "CreateRuntimeToolbar__SWIG_0");

  // The setters below need an existing workspace, so that the null string is the one thing left to
  // report.
  void* ws = ep<void*(void*, void*, void*)>(EP("CVyUI_CreateWorkspace"))(ui, &name, &second);
  harness::expectNullReport([&] { ep<void(void*, void*)>(EP("CVyUIWorkspace_SetDescription"))(ws, nullptr); },
                            "CVyString const & type is null", "workspace text setter");
  // The report is the same with a null bar and with a non-null one, which shows that a null bar is
  // not itself reported. The string's message uses the "dereference" wording, unlike the other
  // string arguments here.
  for (void* bar : {static_cast<void*>(nullptr), item})
    harness::expectNullReport([&] { ep<void(void*, void*, void*)>(EP("CVyUIWorkspace_SetRibbonQuickAccessBar"))(ws, bar, nullptr); },
                              "Attempt to dereference null CVyString", "quick-access bar");
}

TEST_F(UiRoot, FlagsAndMenuCommands) {
  // Flags travel as int, and any nonzero value counts as true: 2,0,-1,0 reaches the host as
  // true,false,true,false. The answer comes back as unsigned 1 or 0.
  EXPECT_EQ(ep<unsigned(void*, int, int, int, int)>(EP("CVyUI_CheckEvents"))(ui, 2, 0, -1, 0), 1u);
  EXPECT_EQ(last(), "CVyUI::CheckEvents(true,false,true,false)");
  // Switches the host's answer so that the zero result is seen too, not just the 1 above.
  hostctl::setUIFlagAnswer(false);
  EXPECT_EQ(ep<unsigned(void*, int, int, int, int)>(EP("CVyUI_CheckEvents"))(ui, 0, 0, 0, 0), 0u);
  ep<void(void*, int)>(EP("CVyUI_SetCleanScreenState"))(ui, -1);
  EXPECT_EQ(last(), "CVyUI::SetCleanScreenState(true)");
  ep<void(void*, int)>(EP("CVyUI_Update__SWIG_0"))(ui, 5);
  EXPECT_EQ(last(), "CVyUI::Update(true)");

  // the second string is the host's to change
  CVyString result;
  // The int result is the host's own, negative sign kept, while the text is delivered through the
  // caller's result object.
  EXPECT_EQ(ep<int(void*, void*, void*)>(EP("CVyUI_Menucmd"))(ui, &name, &result), -7);
  EXPECT_EQ(result.utf8_str(), "done: NAME");
  // a pointer-sized result comes back whole
  EXPECT_EQ(ep<void*(void*, void*, int, int, void*)>(EP("CVyUI_UpdatePanelPreview"))(ui, item, 16, 32, &name),
            hostctl::uiFake(72));
  EXPECT_EQ(last(), "CVyUI::UpdatePanelPreview(" + addr(item) + ",16,32," + text(name) + ")");
}

// Each call hands back a separate string that the caller owns and must release through
// delete_CVyString. Different addresses and different texts rule out one shared buffer being
// returned twice.
TEST_F(UiRoot, StringResultsAreNewObjectsAndNullAfterAHostError) {
  auto unique = ep<CVyString*(void*)>(EP("CVyUI_CreateUniqueID"));
  CVyString* a = unique(ui);
  CVyString* c = unique(ui);
  // Both pointers are dereferenced below, so a null must end the test here.
  ASSERT_TRUE(a && c);
  EXPECT_NE(a, c);
  EXPECT_NE(a->utf8_str(), c->utf8_str());
  b.fn<void(void*)>(EP("delete_CVyString"))(a);
  b.fn<void(void*)>(EP("delete_CVyString"))(c);
  // Armed only after both deletes, directly before the call that is meant to fail.
  hostctl::failNextCall([] { throw OdEdCancel(); });
  EXPECT_EQ(unique(ui), nullptr);
  EXPECT_EQ(b.hostErrors.size(), 1u);

  // the two runtime-toolbar forms reach their own operations
  CVyString* id = ep<CVyString*(void*, void*)>(EP("CVyUI_CreateRuntimeToolbar__SWIG_0"))(ui, &name);
  ASSERT_NE(id, nullptr);
  // The form with one string returns a new string, which has to be deleted; the form with two
  // returns a host pointer, which is compared and left alone.
  EXPECT_EQ(id->utf8_str(), "TB-NAME");
  EXPECT_EQ(last(), "CVyUI::CreateRuntimeToolbar(" + text(name) + ")");
  b.fn<void(void*)>(EP("delete_CVyString"))(id);
  EXPECT_EQ(ep<void*(void*, void*, void*)>(EP("CVyUI_CreateRuntimeToolbar__SWIG_1"))(ui, &name, &second), hostctl::uiFake(56));
  EXPECT_EQ(last(), "CVyUI::CreateRuntimeToolbar(" + text(name) + "," + text(second) + ")");
}

TEST_F(UiRoot, GroupAndWorkspaceGettersReturnTheirOperationsPointers) {
  void* group = ep<void*(void*, void*, void*)>(EP("CVyUI_CreateGroup"))(ui, &name, &second);
  ASSERT_NE(group, nullptr);
  // Looking the group up by its name must give the very pointer that creating it returned.
  EXPECT_EQ(ep<void*(void*, void*)>(EP("CVyUI_GetGroup"))(ui, &name), group);
  // The number beside each name selects a distinct pointer: GetMenus has 7 and must return
  // uiFake(1007). A getter wired to a neighbour's operation would return a different one.
  const std::pair<const char*, int> groupGetters[] = {
      {"GetUIItemDefinitions", 4}, {"GetToolbars", 5}, {"GetNavigationToolbars", 6}, {"GetMenus", 7},
      {"GetContextMenus", 8}, {"GetRibbonTabSelectors", 10}, {"GetRibbonQuickAccessBars", 12},
      {"GetRibbonSystemMenuItems", 13}, {"GetRibbonHelpMenuItems", 14}, {"GetDoubleClickActions", 15},
      {"GetMouseButtons", 16}, {"GetMouseClicks", 17}, {"GetMouseShiftClicks", 18}, {"GetMouseCtrlClicks", 19},
      {"GetMouseCtrlShiftClicks", 20}, {"GetAccelerators", 21}, {"GetTabletMenus", 22}, {"GetTabletClicks", 23},
      {"GetTabletShiftClicks", 24}, {"GetTabletCtrlClicks", 25}, {"GetTabletCtrlShiftClicks", 26},
      {"GetTempOverrideKeys", 27}, {"GetImageItems", 30}};
  for (const auto& g : groupGetters) {
    // The name is put together at run time, so b.fn is used directly on the finished string.
    EXPECT_EQ(b.fn<void*(void*)>((std::string(EP("CVyUIGroup_")) + g.first).c_str())(group), hostctl::uiFake(1000 + g.second))
        << g.first;
    // Checks the operation's name as well as its pointer.
    EXPECT_EQ(last(), std::string("CVyUIGroup::") + g.first + "()");
  }
  // The group keeps this string, so unlike the result of CreateUniqueID it must not be deleted
  // here.
  EXPECT_EQ(ep<CVyString*(void*)>(EP("CVyUIGroup_GetName"))(group)->utf8_str(), "NAME");  // lent
  EXPECT_EQ(ep<CVyString*(void*)>(EP("CVyUIGroup_GetFileName"))(group)->utf8_str(), "SECOND");
  EXPECT_EQ(ep<unsigned(void*)>(EP("CVyUIGroup_IsBaseGroup"))(group), 1u);
  // From here on the host answers false, which both group flags must pass on as 0.
  hostctl::setUIFlagAnswer(false);
  EXPECT_EQ(ep<unsigned(void*)>(EP("CVyUIGroup_IsBaseGroup"))(group), 0u);
  EXPECT_EQ(ep<unsigned(void*)>(EP("CVyUIGroup_IsRuntimeGroup"))(group), 0u);
  ep<void(void*, void*)>(EP("CVyUIGroup_SetMiddleButtonDoubleClickAction"))(group, item);
  EXPECT_EQ(ep<void*(void*)>(EP("CVyUIGroup_GetMiddleButtonDoubleClickAction"))(group), item);

  void* ws = ep<void*(void*, void*, void*)>(EP("CVyUI_CreateWorkspace"))(ui, &name, &second);
  // Workspace pointers are based on 2000, so GetMenus here gives uiFake(2009), and a mix-up with
  // the group's getter of the same name would show.
  const std::pair<const char*, int> wsGetters[] = {
      {"GetMenus", 9}, {"GetToolbars", 10}, {"GetNavigationToolbars", 11}, {"GetDockableWindows", 13}, {"GetRibbonSystemMenu", 17}};
  for (const auto& g : wsGetters)
    EXPECT_EQ(b.fn<void*(void*)>((std::string(EP("CVyUIWorkspace_")) + g.first).c_str())(ws), hostctl::uiFake(2000 + g.second))
        << g.first;
  ep<void(void*, int)>(EP("CVyUIWorkspace_SetStatusBarVisible"))(ws, -1);
  EXPECT_EQ(last(), "CVyUIWorkspace::SetStatusBarVisible(true)");
  // Gives 1 although the host's flag answer was set to false above, so the value is the one stored
  // by the setter.
  EXPECT_EQ(ep<unsigned(void*)>(EP("CVyUIWorkspace_GetStatusBarVisible"))(ws), 1u);
  ep<void(void*, int)>(EP("CVyUIWorkspace_SetStatusBarVisible"))(ws, 0);
  EXPECT_EQ(ep<unsigned(void*)>(EP("CVyUIWorkspace_GetStatusBarVisible"))(ws), 0u);

  // the host changes its own copy of the quick-access bar's text
  ep<void(void*, void*, void*)>(EP("CVyUIWorkspace_SetRibbonQuickAccessBar"))(ws, item, &second);
  // The caller's text must be unchanged, and the next check makes sure the recorded address is not
  // that of second either.
  EXPECT_EQ(second.utf8_str(), "SECOND");
  EXPECT_EQ(last().find(addr(&second)), std::string::npos);  // not the caller's object

  hostctl::failNextCall([] { throw OdEdCancel(); });
  // A lent string also comes back as null when the host throws.
  EXPECT_EQ(ep<void*(void*)>(EP("CVyUIWorkspace_GetName"))(ws), nullptr);
  EXPECT_EQ(b.hostErrors.size(), 1u);
}

TEST_F(UiRoot, DeletingARootTheTestMadeDestroysItOnce) {
  auto del = ep<void(void*)>(EP("delete_CVyUI"));
  // Deleting null must do nothing and report nothing.
  del(nullptr);
  EXPECT_TRUE(b.arguments.empty() && b.hostErrors.empty());
  // The count is compared with its value before the delete, so roots destroyed earlier do not
  // matter.
  const int before = hostctl::destroyedUIRoots();
  // A root made for this test is used instead of the fixture's ui, because the delete ends its
  // life.
  del(hostctl::newUI());
  EXPECT_EQ(hostctl::destroyedUIRoots(), before + 1);
}

}  // namespace
