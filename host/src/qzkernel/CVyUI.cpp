// The stand-in user-interface root: every operation records its arguments
// (strings with their address) and can be made to fail; groups, workspaces
// and items it creates keep what they are given (ending an item only
// records it); other pointer results are fixed fakes, one per operation
// (hostctl::uiFake), so a test can tell which operation answered.
#include "qzkernel/CVyUI.h"
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "hostctl/Record.h"
#include "hostctl/Services.h"
#include "hostctl/UI.h"
#include "UIRecords.h"
#include "hostctl/UIItems.h"

// Answers user-interface calls for tests: a call reaches StandInUI, is written to the record and
// then gets its answer, for instance a made-up address from fake(), the switchable g_flagAnswer, a
// new item from hostctl or state held in the object. Groups and workspaces are owned by the root's
// maps and found again under the name they were created with, so their pointers last no longer
// than the root. Tests share one root through standInUI() or make separate ones with newUI(); the
// flag and the count of destroyed roots are common to all roots.
CVyUI::CVyUI() {}
CVyUI::~CVyUI() {}

namespace {

// The single answer behind the bool operations that go through uiFlagAnswer(), in roots and groups
// alike. It is true at the start, and a change by setUIFlagAnswer lasts until the next one, so a
// test that sets false affects later tests unless it sets it back.
bool g_flagAnswer = true;
// Raised by the StandInUI destructor and never reset here, so a test should compare the value
// before and after, not expect a fixed total.
int g_destroyedRoots = 0;

using uirecords::noteIn;
using uirecords::shown;

// Fills in the class name for root operations. Groups and workspaces call noteIn themselves with
// their own class name, which keeps GetName on a group apart from GetName on a workspace.
void note(const char* op, std::initializer_list<std::string> args) { noteIn("CVyUI", op, args); }

// T changes only the pointer's type; the address comes from the order number alone. No object
// lives there, so the result may be compared or passed back, but not dereferenced or deleted.
template <class T>
T* fake(int order) { return reinterpret_cast<T*>(hostctl::uiFake(order)); }

class StandInGroup final : public CVyUIGroup {
 public:
  StandInGroup(const CVyString& name, const CVyString& fileName, bool runtime)
      : m_name(name), m_fileName(fileName), m_runtime(runtime) {}
  const CVyString& GetName() const override { noteIn("CVyUIGroup", "GetName", {}); return m_name; }
  const CVyString& GetFileName() const override { noteIn("CVyUIGroup", "GetFileName", {}); return m_fileName; }
  bool IsBaseGroup() const override { noteIn("CVyUIGroup", "IsBaseGroup", {}); return hostctl::detail::uiFlagAnswer(); }
  CVyUIItemDefinitionCollection* GetUIItemDefinitions() const override { noteIn("CVyUIGroup", "GetUIItemDefinitions", {}); return fake<CVyUIItemDefinitionCollection>(1004); }
  CVyUIToolbarItemCollection* GetToolbars() const override { noteIn("CVyUIGroup", "GetToolbars", {}); return fake<CVyUIToolbarItemCollection>(1005); }
  CVyUIToolbarItemCollection* GetNavigationToolbars() const override { noteIn("CVyUIGroup", "GetNavigationToolbars", {}); return fake<CVyUIToolbarItemCollection>(1006); }
  CVyUIMenuItemCollection* GetMenus() const override { noteIn("CVyUIGroup", "GetMenus", {}); return fake<CVyUIMenuItemCollection>(1007); }
  CVyUIMenuItemCollection* GetContextMenus() const override { noteIn("CVyUIGroup", "GetContextMenus", {}); return fake<CVyUIMenuItemCollection>(1008); }
  CVyUIRibbonItemCollection* GetRibbonTabSelectors() const override { noteIn("CVyUIGroup", "GetRibbonTabSelectors", {}); return fake<CVyUIRibbonItemCollection>(1010); }
  CVyUIRibbonItemCollection* GetRibbonQuickAccessBars() const override { noteIn("CVyUIGroup", "GetRibbonQuickAccessBars", {}); return fake<CVyUIRibbonItemCollection>(1012); }
  CVyUIRibbonItemCollection* GetRibbonSystemMenuItems() const override { noteIn("CVyUIGroup", "GetRibbonSystemMenuItems", {}); return fake<CVyUIRibbonItemCollection>(1013); }
  CVyUIRibbonItemCollection* GetRibbonHelpMenuItems() const override { noteIn("CVyUIGroup", "GetRibbonHelpMenuItems", {}); return fake<CVyUIRibbonItemCollection>(1014); }
  CVyUIDoubleClickActionsCollection* GetDoubleClickActions() const override { noteIn("CVyUIGroup", "GetDoubleClickActions", {}); return fake<CVyUIDoubleClickActionsCollection>(1015); }
  CVyUIButtonsCollection* GetMouseButtons() const override { noteIn("CVyUIGroup", "GetMouseButtons", {}); return fake<CVyUIButtonsCollection>(1016); }
  CVyUIButtonsCollection* GetMouseClicks() const override { noteIn("CVyUIGroup", "GetMouseClicks", {}); return fake<CVyUIButtonsCollection>(1017); }
  CVyUIButtonsCollection* GetMouseShiftClicks() const override { noteIn("CVyUIGroup", "GetMouseShiftClicks", {}); return fake<CVyUIButtonsCollection>(1018); }
  CVyUIButtonsCollection* GetMouseCtrlClicks() const override { noteIn("CVyUIGroup", "GetMouseCtrlClicks", {}); return fake<CVyUIButtonsCollection>(1019); }
  CVyUIButtonsCollection* GetMouseCtrlShiftClicks() const override { noteIn("CVyUIGroup", "GetMouseCtrlShiftClicks", {}); return fake<CVyUIButtonsCollection>(1020); }
  CVyUIAcceleratorsCollection* GetAccelerators() const override { noteIn("CVyUIGroup", "GetAccelerators", {}); return fake<CVyUIAcceleratorsCollection>(1021); }
  CVyUITabletMenusCollection* GetTabletMenus() const override { noteIn("CVyUIGroup", "GetTabletMenus", {}); return fake<CVyUITabletMenusCollection>(1022); }
  CVyUIButtonsCollection* GetTabletClicks() const override { noteIn("CVyUIGroup", "GetTabletClicks", {}); return fake<CVyUIButtonsCollection>(1023); }
  CVyUIButtonsCollection* GetTabletShiftClicks() const override { noteIn("CVyUIGroup", "GetTabletShiftClicks", {}); return fake<CVyUIButtonsCollection>(1024); }
  CVyUIButtonsCollection* GetTabletCtrlClicks() const override { noteIn("CVyUIGroup", "GetTabletCtrlClicks", {}); return fake<CVyUIButtonsCollection>(1025); }
  CVyUIButtonsCollection* GetTabletCtrlShiftClicks() const override { noteIn("CVyUIGroup", "GetTabletCtrlShiftClicks", {}); return fake<CVyUIButtonsCollection>(1026); }
  CVyUITempOverrideKeysCollection* GetTempOverrideKeys() const override { noteIn("CVyUIGroup", "GetTempOverrideKeys", {}); return fake<CVyUITempOverrideKeysCollection>(1027); }
  CVyUIImageItemCollection* GetImageItems() const override { noteIn("CVyUIGroup", "GetImageItems", {}); return fake<CVyUIImageItemCollection>(1030); }
  CVyUIDoubleClickAction* GetMiddleButtonDoubleClickAction() const override {
    noteIn("CVyUIGroup", "GetMiddleButtonDoubleClickAction", {});
    return m_middle;
  }
  void SetMiddleButtonDoubleClickAction(CVyUIDoubleClickAction* pAction) override {
    noteIn("CVyUIGroup", "SetMiddleButtonDoubleClickAction", {shown(static_cast<const void*>(pAction))});
    m_middle = pAction;
  }
  bool IsRuntimeGroup() const override { noteIn("CVyUIGroup", "IsRuntimeGroup", {}); return m_runtime; }

 private:
  CVyString m_name, m_fileName;
  bool m_runtime;
  CVyUIDoubleClickAction* m_middle = nullptr;
};

class StandInWorkspace final : public CVyUIWorkspace {
 public:
  StandInWorkspace(const CVyString& name, const CVyString& fileName) : m_name(name), m_fileName(fileName) {}
  const CVyString& GetName() const override { noteIn("CVyUIWorkspace", "GetName", {}); return m_name; }
  void SetName(const CVyString& text) override {
    noteIn("CVyUIWorkspace", "SetName", {shown(text)});
    m_name = text;
  }
  const CVyString& GetLocalizedName() const override { noteIn("CVyUIWorkspace", "GetLocalizedName", {}); return m_localizedName; }
  void SetLocalizedName(const CVyString& text) override {
    noteIn("CVyUIWorkspace", "SetLocalizedName", {shown(text)});
    m_localizedName = text;
  }
  const CVyString& GetFileName() const override { noteIn("CVyUIWorkspace", "GetFileName", {}); return m_fileName; }
  void SetFileName(const CVyString& text) override {
    noteIn("CVyUIWorkspace", "SetFileName", {shown(text)});
    m_fileName = text;
  }
  const CVyString& GetDescription() const override { noteIn("CVyUIWorkspace", "GetDescription", {}); return m_description; }
  void SetDescription(const CVyString& text) override {
    noteIn("CVyUIWorkspace", "SetDescription", {shown(text)});
    m_description = text;
  }
  CVyUIMenuItemCollection* GetMenus() const override { noteIn("CVyUIWorkspace", "GetMenus", {}); return fake<CVyUIMenuItemCollection>(2009); }
  CVyUIToolbarItemCollection* GetToolbars() const override { noteIn("CVyUIWorkspace", "GetToolbars", {}); return fake<CVyUIToolbarItemCollection>(2010); }
  CVyUIToolbarItemCollection* GetNavigationToolbars() const override {
    noteIn("CVyUIWorkspace", "GetNavigationToolbars", {});
    return fake<CVyUIToolbarItemCollection>(2011);
  }
  CVyUIDockableWindowCollection* GetDockableWindows() const override {
    noteIn("CVyUIWorkspace", "GetDockableWindows", {});
    return fake<CVyUIDockableWindowCollection>(2013);
  }
  bool GetStatusBarVisible() const override { noteIn("CVyUIWorkspace", "GetStatusBarVisible", {}); return m_statusBar; }
  void SetStatusBarVisible(bool visible) override {
    noteIn("CVyUIWorkspace", "SetStatusBarVisible", {shown(visible)});
    m_statusBar = visible;
  }
  CVyUIRibbonItem* GetRibbonSystemMenu() const override {
    noteIn("CVyUIWorkspace", "GetRibbonSystemMenu", {});
    return fake<CVyUIRibbonItem>(2017);
  }
  // The host works on its own copy of the text.
  void SetRibbonQuickAccessBar(CVyUIRibbonItem* pBar, CVyString id) override {
    noteIn("CVyUIWorkspace", "SetRibbonQuickAccessBar", {shown(static_cast<const void*>(pBar)), shown(id)});
    id = CVyString::from_utf8_str("changed by the host");
  }

 private:
  CVyString m_name, m_localizedName, m_fileName, m_description;
  bool m_statusBar = false;
};

// Keeps the registered reactors, the groups and workspaces, as the host does.
class StandInUI : public CVyUI {
 public:
  // Counts roots from newUI() when they are deleted, and also the shared g_ui when the program
  // ends. The maps then free the groups and workspaces, so pointers to them end with the root.
  ~StandInUI() override { ++g_destroyedRoots; }
  void LoadInterface() override {
    note("LoadInterface", {});
  }
  void SaveInterface() override {
    note("SaveInterface", {});
  }
  bool LoadResourceFile(const CVyString& fileName, int flags) override {
    note("LoadResourceFile", {shown(fileName), std::to_string(flags)});
    // No file is opened; success or failure depends on the flag alone, whatever name and flags
    // were passed.
    return hostctl::detail::uiFlagAnswer();
  }
  void* FindItem(const CVyString& groupName, const CVyString& itemId) override {
    note("FindItem", {shown(groupName), shown(itemId)});
    // The lookup is not real: any group and item name gives 0x7A0040, from order 4.
    return fake<void>(4);
  }
  CVyUIItemDefinition* CreateItemDefinition(const CVyString& id) override {
    note("CreateItemDefinition", {shown(id)});
    // The root keeps no pointer to the new item, so FindItem will not return it.
    return hostctl::newItemDefinition(id);
  }
  void DestroyItemDefinition(CVyUIItemDefinition* pDefinition) override {
    note("DestroyItemDefinition", {shown(static_cast<const void*>(pDefinition))});
  }
  bool RemoveItemDefinition(CVyUIItemDefinition* pDefinition) override {
    note("RemoveItemDefinition", {shown(static_cast<const void*>(pDefinition))});
    return hostctl::detail::uiFlagAnswer();
  }
  // Does not put the group into m_groups. GetGroup finds only groups made by CreateGroup or
  // CreateRuntimeGroup, even when this call returned true.
  bool AddGroup(CVyUIGroup* pGroup) override {
    note("AddGroup", {shown(static_cast<const void*>(pGroup))});
    return hostctl::detail::uiFlagAnswer();
  }
  // The group stays in m_groups and its pointer stays valid, so GetGroup still finds it after a
  // true answer.
  bool RemoveGroup(const CVyString& name) override {
    note("RemoveGroup", {shown(name)});
    return hostctl::detail::uiFlagAnswer();
  }
  CVyUIGroupIterator* CreateGroupIterator() override {
    note("CreateGroupIterator", {});
    // The iterator is an address only and cannot be walked, even when groups exist.
    return fake<CVyUIGroupIterator>(13);
  }
  bool AddWorkspace(CVyUIWorkspace* pWorkspace) override {
    note("AddWorkspace", {shown(static_cast<const void*>(pWorkspace))});
    return hostctl::detail::uiFlagAnswer();
  }
  // As with groups, the map is left alone: the workspace is not freed, and it stays the current
  // one if it was.
  bool RemoveWorkspace(CVyUIWorkspace* pWorkspace) override {
    note("RemoveWorkspace", {shown(static_cast<const void*>(pWorkspace))});
    return hostctl::detail::uiFlagAnswer();
  }
  CVyUIWorkspaceIterator* CreateWorkspaceIterator() override {
    note("CreateWorkspaceIterator", {});
    return fake<CVyUIWorkspaceIterator>(17);
  }
  CVyUIMenuItem* CreateMenuItem(int type, const CVyString& id, const CVyString& name, const CVyString& definitionId) override {
    note("CreateMenuItem", {std::to_string(type), shown(id), shown(name), shown(definitionId)});
    // The definition id is passed no further than the record; the item is built from type, id and
    // name.
    return hostctl::newMenuItem(type, id, name);
  }
  void DestroyMenuItem(CVyUIMenuItem* pItem) override {
    note("DestroyMenuItem", {shown(static_cast<const void*>(pItem))});
  }
  CVyUIToolbarItem* CreateToolbarItem(int type, const CVyString& id) override {
    note("CreateToolbarItem", {std::to_string(type), shown(id)});
    return hostctl::newToolbarItem(type, id);
  }
  void DestroyToolbarItem(CVyUIToolbarItem* pItem) override {
    note("DestroyToolbarItem", {shown(static_cast<const void*>(pItem))});
  }
  // The eight ribbon creators build no object and use orders 28 to 35 in sequence, this one giving
  // 0x7A01C0. Two calls to the same creator return the same pointer, even with different ids, so
  // the id can be checked only in the record.
  CVyUIRibbonItem* CreateRibbonTabItem(const CVyString& id) override {
    note("CreateRibbonTabItem", {shown(id)});
    return fake<CVyUIRibbonItem>(28);
  }
  CVyUIRibbonItem* CreateRibbonPanelItem(const CVyString& id) override {
    note("CreateRibbonPanelItem", {shown(id)});
    return fake<CVyUIRibbonItem>(29);
  }
  CVyUIRibbonItem* CreateRibbonRowItem(const CVyString& id) override {
    note("CreateRibbonRowItem", {shown(id)});
    return fake<CVyUIRibbonItem>(30);
  }
  CVyUIRibbonItem* CreateRibbonRowElementItem(CVyUIRibbonItem::RibbonItemType type, const CVyString& id) override {
    // The cast lets std::to_string take the enum, so the record shows the type as its number.
    note("CreateRibbonRowElementItem", {std::to_string(int(type)), shown(id)});
    return fake<CVyUIRibbonItem>(31);
  }
  CVyUIRibbonItem* CreateRibbonQuickAccessBar(const CVyString& id) override {
    note("CreateRibbonQuickAccessBar", {shown(id)});
    return fake<CVyUIRibbonItem>(32);
  }
  CVyUIRibbonItem* CreateRibbonSystemMenuItem(const CVyString& id) override {
    note("CreateRibbonSystemMenuItem", {shown(id)});
    return fake<CVyUIRibbonItem>(33);
  }
  CVyUIRibbonItem* CreateRibbonQuickAccessBarItem(const CVyString& id) override {
    note("CreateRibbonQuickAccessBarItem", {shown(id)});
    return fake<CVyUIRibbonItem>(34);
  }
  CVyUIRibbonItem* CreateRibbonHelpMenuItem(const CVyString& id) override {
    note("CreateRibbonHelpMenuItem", {shown(id)});
    return fake<CVyUIRibbonItem>(35);
  }
  // The ribbon destroyers use the pointer only as an address. That matters because the creators
  // above hand out fakes, and deleting one would be undefined behaviour.
  void DestroyRibbonTabItem(CVyUIRibbonItem* pItem) override {
    note("DestroyRibbonTabItem", {shown(static_cast<const void*>(pItem))});
  }
  void DestroyRibbonPanelItem(CVyUIRibbonItem* pItem) override {
    note("DestroyRibbonPanelItem", {shown(static_cast<const void*>(pItem))});
  }
  void DestroyRibbonRowItem(CVyUIRibbonItem* pItem) override {
    note("DestroyRibbonRowItem", {shown(static_cast<const void*>(pItem))});
  }
  void DestroyRibbonRowElementItem(CVyUIRibbonItem* pItem) override {
    note("DestroyRibbonRowElementItem", {shown(static_cast<const void*>(pItem))});
  }
  void DestroyRibbonQuickAccessBar(CVyUIRibbonItem* pItem) override {
    note("DestroyRibbonQuickAccessBar", {shown(static_cast<const void*>(pItem))});
  }
  void DestroyRibbonSystemMenuItem(CVyUIRibbonItem* pItem) override {
    note("DestroyRibbonSystemMenuItem", {shown(static_cast<const void*>(pItem))});
  }
  void DestroyRibbonHelpMenuItem(CVyUIRibbonItem* pItem) override {
    note("DestroyRibbonHelpMenuItem", {shown(static_cast<const void*>(pItem))});
  }
  void DestroyRibbonQuickAccessBarItem(CVyUIRibbonItem* pItem) override {
    note("DestroyRibbonQuickAccessBarItem", {shown(static_cast<const void*>(pItem))});
  }
  CVyUIDoubleClickAction* CreateDoubleClickAction(const CVyString& objectName, const CVyString& id) override {
    note("CreateDoubleClickAction", {shown(objectName), shown(id)});
    return hostctl::newDoubleClickAction(objectName, id);
  }
  void DestroyDoubleClickAction(CVyUIDoubleClickAction* pAction) override {
    note("DestroyDoubleClickAction", {shown(static_cast<const void*>(pAction))});
  }
  CVyUIAccelerator* CreateAccelerator(void* pKey, const CVyString& id) override {
    note("CreateAccelerator", {shown(static_cast<const void*>(pKey)), shown(id)});
    // The key pointer is only recorded; the accelerator is built from the id alone.
    return hostctl::newAccelerator(id);
  }
  void DestroyAccelerator(CVyUIAccelerator* pAccelerator) override {
    note("DestroyAccelerator", {shown(static_cast<const void*>(pAccelerator))});
  }
  CVyUIButton* CreateMouseButton(void* pCollection, int index, const CVyString& id) override {
    note("CreateMouseButton", {shown(static_cast<const void*>(pCollection)), std::to_string(index), shown(id)});
    // The button is not added to the collection passed in, which is only recorded. The index is
    // forwarded without a range check.
    return hostctl::newButton(index, id);
  }
  void DestroyMouseButton(CVyUIButton* pButton) override {
    note("DestroyMouseButton", {shown(static_cast<const void*>(pButton))});
  }
  CVyUITabletMenu* CreateTabletMenu(int rows, int columns) override {
    note("CreateTabletMenu", {std::to_string(rows), std::to_string(columns)});
    // Both counts are forwarded as they came, zero or negative included.
    return hostctl::newTabletMenu(rows, columns);
  }
  void DestroyTabletMenu(CVyUITabletMenu* pMenu) override {
    note("DestroyTabletMenu", {shown(static_cast<const void*>(pMenu))});
  }
  CVyUITempOverrideKey* CreateTempOverrideKey(const CVyString& id) override {
    note("CreateTempOverrideKey", {shown(id)});
    return hostctl::newTempOverrideKey(id);
  }
  void DestroyTempOverrideKey(CVyUITempOverrideKey* pKey) override {
    note("DestroyTempOverrideKey", {shown(static_cast<const void*>(pKey))});
  }
  CVyUIImageItem* CreateImageItem(const CVyString& imageId, const CVyString& id) override {
    note("CreateImageItem", {shown(imageId), shown(id)});
    return hostctl::newImageItem(imageId, id);
  }
  void DestroyImageItem(CVyUIImageItem* pItem) override {
    note("DestroyImageItem", {shown(static_cast<const void*>(pItem))});
  }
  void DestroyRuntimeToolbar(const CVyString& id) override {
    note("DestroyRuntimeToolbar", {shown(id)});
  }
  // The context menu calls keep no list, so a removal works without an earlier addition and a menu
  // added twice leaves just two records.
  void AddUserDefaultContextMenu(void* pMenu) override {
    note("AddUserDefaultContextMenu", {shown(static_cast<const void*>(pMenu))});
  }
  void RemoveUserDefaultContextMenu(void* pMenu) override {
    note("RemoveUserDefaultContextMenu", {shown(static_cast<const void*>(pMenu))});
  }
  void AddUserObjectContextMenu(const CVyString& objectName, void* pMenu) override {
    note("AddUserObjectContextMenu", {shown(objectName), shown(static_cast<const void*>(pMenu))});
  }
  void RemoveUserObjectContextMenu(const CVyString& objectName, void* pMenu) override {
    note("RemoveUserObjectContextMenu", {shown(objectName), shown(static_cast<const void*>(pMenu))});
  }
  void AddUserCommandContextMenu(const CVyString& commandName, void* pMenu) override {
    note("AddUserCommandContextMenu", {shown(commandName), shown(static_cast<const void*>(pMenu))});
  }
  void RemoveUserCommandContextMenu(const CVyString& commandName, void* pMenu) override {
    note("RemoveUserCommandContextMenu", {shown(commandName), shown(static_cast<const void*>(pMenu))});
  }
  bool DisplayContextMenu(void* pMenu, int x, int y) override {
    note("DisplayContextMenu", {shown(static_cast<const void*>(pMenu)), std::to_string(x), std::to_string(y)});
    // No menu is shown and nothing waits for a choice; the flag answers at once.
    return hostctl::detail::uiFlagAnswer();
  }
  bool CheckEvents(bool menus, bool toolbars, bool ribbon, bool accelerators) override {
    // The four switches are recorded in parameter order, so swapped arguments show up in the
    // record. They have no effect on the answer.
    note("CheckEvents", {shown(menus), shown(toolbars), shown(ribbon), shown(accelerators)});
    return hostctl::detail::uiFlagAnswer();
  }
  void ResetEvents() override {
    note("ResetEvents", {});
  }
  void Update(bool all) override {
    note("Update", {shown(all)});
  }
  void UpdateMenu() override {
    note("UpdateMenu", {});
  }
  void UpdateRibbon() override {
    note("UpdateRibbon", {});
  }
  void* UpdatePanelPreview(void* pPanel, int width, int height, const CVyString& id) override {
    note("UpdatePanelPreview", {shown(static_cast<const void*>(pPanel)), std::to_string(width), std::to_string(height), shown(id)});
    // Independent of the panel and the size: order 72 gives 0x7A0480.
    return fake<void>(72);
  }
  void SetCleanScreenState(bool clean) override {
    note("SetCleanScreenState", {shown(clean)});
  }
  CVyUIItemDefinition* CreateRuntimeItemDefinition(const CVyString& id) override {
    note("CreateRuntimeItemDefinition", {shown(id)});
    // Made by the same factory as in CreateItemDefinition, so only the operation name in the
    // record tells the two calls apart.
    return hostctl::newItemDefinition(id);
  }
  void DestroyRuntimeItemDefinition(CVyUIItemDefinition* pDefinition) override {
    note("DestroyRuntimeItemDefinition", {shown(static_cast<const void*>(pDefinition))});
  }
  CVyUIMenuItem* CreateRuntimeMenuItem(int type, const CVyString& id, const CVyString& name, const CVyString& definitionId) override {
    note("CreateRuntimeMenuItem", {std::to_string(type), shown(id), shown(name), shown(definitionId)});
    return hostctl::newMenuItem(type, id, name);
  }
  void DestroyRuntimeMenuItem(CVyUIMenuItem* pItem) override {
    note("DestroyRuntimeMenuItem", {shown(static_cast<const void*>(pItem))});
  }
  CVyUIToolbarItem* CreateRuntimeToolbarItem(int type) override {
    note("CreateRuntimeToolbarItem", {std::to_string(type)});
    // This operation has no id parameter, so the form of the factory without an id is used.
    return hostctl::newToolbarItem(type);
  }
  void DestroyRuntimeToolbarItem(CVyUIToolbarItem* pItem) override {
    note("DestroyRuntimeToolbarItem", {shown(static_cast<const void*>(pItem))});
  }
  // The six visible-element getters use orders 82 to 87. They do not reflect menus, toolbars or
  // ribbon items created earlier.
  CVyUIMenuItemCollection* GetVisibleMenuCollection() override {
    note("GetVisibleMenuCollection", {});
    return fake<CVyUIMenuItemCollection>(82);
  }
  CVyUIToolbarItemCollection* GetVisibleToolbarCollection() override {
    note("GetVisibleToolbarCollection", {});
    return fake<CVyUIToolbarItemCollection>(83);
  }
  CVyUIRibbonItemCollection* GetVisibleRibbonTabCollection() override {
    note("GetVisibleRibbonTabCollection", {});
    return fake<CVyUIRibbonItemCollection>(84);
  }
  CVyUIRibbonItem* GetVisibleRibbonSystemMenu() override {
    note("GetVisibleRibbonSystemMenu", {});
    return fake<CVyUIRibbonItem>(85);
  }
  CVyUIRibbonItem* GetVisibleRibbonQuickAccessBar() override {
    note("GetVisibleRibbonQuickAccessBar", {});
    return fake<CVyUIRibbonItem>(86);
  }
  CVyUIRibbonItem* GetVisibleRibbonHelpMenu() override {
    note("GetVisibleRibbonHelpMenu", {});
    return fake<CVyUIRibbonItem>(87);
  }

  // "STARTUP" is an ordinary key: the answer is null until a test creates a group with exactly
  // that name. The workspace version below works the same way on its own map.
  CVyUIGroup* GetStartUpGroup() override { note("GetStartUpGroup", {}); return group("STARTUP"); }
  CVyUIWorkspace* GetStartUpWorkspace() override { note("GetStartUpWorkspace", {}); return workspace("STARTUP"); }
  // The UTF-8 text is the map key, so the match is exact and case-sensitive, and an unknown name
  // gives null.
  CVyUIGroup* GetGroup(const CVyString& name) override { note("GetGroup", {shown(name)}); return group(name.utf8_str()); }
  CVyUIWorkspace* GetWorkspace(const CVyString& name) override {
    note("GetWorkspace", {shown(name)});
    return workspace(name.utf8_str());
  }
  CVyUIWorkspace* GetCurrentWorkspace() override { note("GetCurrentWorkspace", {}); return m_current; }
  void SetCurrentWorkspace(CVyUIWorkspace* pWorkspace) override {
    note("SetCurrentWorkspace", {shown(static_cast<const void*>(pWorkspace))});
    // Stored unchecked and not owned: a pointer this root did not create is accepted, and null
    // clears the current workspace.
    m_current = pWorkspace;
  }
  CVyString CreateUniqueID() override {
    note("CreateUniqueID", {});
    // The counter is raised before use, so the first id is "ID-1", then "ID-2". It belongs to the
    // root, so a root from newUI() starts again at "ID-1".
    return CVyString::from_utf8_str("ID-" + std::to_string(++m_ids));
  }
  // The root owns the result, so the caller must not delete it. Creating a second group under the
  // same name replaces and destroys the first, which leaves earlier pointers to it dangling.
  CVyUIGroup* CreateGroup(const CVyString& name, const CVyString& fileName) override {
    note("CreateGroup", {shown(name), shown(fileName)});
    return keep(m_groups, name, std::make_unique<StandInGroup>(name, fileName, false));
  }
  CVyUIGroup* CreateRuntimeGroup(const CVyString& name) override {
    note("CreateRuntimeGroup", {shown(name)});
    // Goes into the same map as ordinary groups, so a runtime group called "A" replaces an
    // ordinary "A". It has a default-built file name.
    return keep(m_groups, name, std::make_unique<StandInGroup>(name, CVyString(), true));
  }
  CVyUIWorkspace* CreateWorkspace(const CVyString& name, const CVyString& fileName) override {
    note("CreateWorkspace", {shown(name), shown(fileName)});
    // Workspaces have their own map, so a group and a workspace may share a name. Creation does
    // not make the workspace current.
    return keep(m_workspaces, name, std::make_unique<StandInWorkspace>(name, fileName));
  }
  void* CreateRuntimeToolbar(const CVyString& name, const CVyString& id) override {
    // Both overloads record the same operation name; two arguments against one tell them apart.
    note("CreateRuntimeToolbar", {shown(name), shown(id)});
    return fake<void>(56);
  }
  CVyString CreateRuntimeToolbar(const CVyString& name) override {
    note("CreateRuntimeToolbar", {shown(name)});
    // The id is derived from the name, so "Draw" gives "TB-Draw" each time, and equal names give
    // equal ids.
    return CVyString::from_utf8_str("TB-" + name.utf8_str());
  }
  // Runs nothing; writes its answer into the caller's string.
  int Menucmd(const CVyString& menu, CVyString& result) override {
    // Recorded before the result is overwritten, so the record shows what the caller's string held
    // on entry.
    note("Menucmd", {shown(menu), shown(result)});
    // A menu text of "X" leaves "done: X" in the caller's string, which shows that the reference
    // went through. The return value is fixed and does not depend on the menu.
    result = CVyString::from_utf8_str("done: " + menu.utf8_str());
    return -7;
  }
  void AddUIReactor(CVyUIReactor* pReactor) override {
    hostctl::record("CVyUI::AddUIReactor", pReactor);
    // Not checked for duplicates: a reactor added twice is listed twice. The pointer is borrowed
    // and its methods are not called here.
    m_reactors.push_back(pReactor);
  }
  void RemoveUIReactor(CVyUIReactor* pReactor) override {
    hostctl::record("CVyUI::RemoveUIReactor", pReactor);
    auto it = std::find(m_reactors.begin(), m_reactors.end(), pReactor);
    // Erases just the first match, so a reactor added twice needs two removals. The check is
    // needed because erasing end() is undefined; an unknown reactor changes nothing.
    if (it != m_reactors.end()) m_reactors.erase(it);
  }
  // Public so that uiReactors and forgetUIReactors can reach it; holds the reactors in the order
  // they were added.
  std::vector<CVyUIReactor*> m_reactors;

 private:
  // Shared by the group and workspace creators: moves the new object into the map and returns a
  // plain pointer that the map's entry keeps alive.
  template <class T, class M>
  T* keep(M& into, const CVyString& name, std::unique_ptr<T> made) {
    // Taken before the move, since made is empty afterwards.
    T* p = made.get();
    // Assigning over an existing entry destroys the object held there; a new name first gets an
    // empty entry, which is then filled.
    into[name.utf8_str()] = std::move(made);
    return p;
  }
  CVyUIGroup* group(const std::string& name) {
    // Uses find rather than [], which would add a null entry for each unknown name.
    auto it = m_groups.find(name);
    return it == m_groups.end() ? nullptr : it->second.get();
  }
  CVyUIWorkspace* workspace(const std::string& name) {
    auto it = m_workspaces.find(name);
    return it == m_workspaces.end() ? nullptr : it->second.get();
  }
  // The maps hold the concrete types, so the objects are destroyed as what they are. The key is
  // fixed at creation.
  std::map<std::string, std::unique_ptr<StandInGroup>> m_groups;
  std::map<std::string, std::unique_ptr<StandInWorkspace>> m_workspaces;
  // Points to a workspace it does not own; replacing that workspace in the map does not reset it.
  CVyUIWorkspace* m_current = nullptr;
  int m_ids = 0;
};
// The shared root lives for the whole program, so its groups, workspaces, reactors and id counter
// carry over from one test to the next.
StandInUI g_ui;

}  // namespace

namespace hostctl {
// The caller gets a borrowed pointer to a static object and must not delete it.
CVyUI* standInUI() { return &g_ui; }
// Returns a copy of the list, so the caller can go through it while reactors are added or removed.
// Reactors on roots from newUI() are not included.
std::vector<CVyUIReactor*> uiReactors() { return g_ui.m_reactors; }
// Different order numbers give addresses at least 16 bytes apart, as order 13 gives 0x7A00D0 and
// order 14 gives 0x7A00E0. A test calls this with the same number to get the pointer it expects.
void* uiFake(int order) { return reinterpret_cast<void*>(uintptr_t(0x7A0000 + order * 0x10)); }
void setUIFlagAnswer(bool answer) { g_flagAnswer = answer; }
// Ownership goes to the caller, as nothing here keeps the pointer. The new root has its own maps,
// reactors and ids but shares g_flagAnswer.
CVyUI* newUI() { return new StandInUI(); }
int destroyedUIRoots() { return g_destroyedRoots; }
namespace detail {
// Empties the shared root's list without deleting the reactors; its groups, workspaces, current
// workspace and id counter are left as they are.
void forgetUIReactors() { g_ui.m_reactors.clear(); }
bool uiFlagAnswer() { return g_flagAnswer; }
}  // namespace detail
}  // namespace hostctl
