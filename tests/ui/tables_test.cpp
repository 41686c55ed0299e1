// Where the operations of the user-interface root, its groups and
// workspaces, the items and their collections stand in their tables: the
// position each entry point's virtual call takes. Items count from an
// operation at 0 that nothing reaches; the root, the collections, dockable
// windows and contexts from their virtual destructor.
#include <gtest/gtest.h>

#include "harness/VirtualPosition.h"
#include "qzkernel/CVyUI.h"
#include "qzkernel/CVyUIGroup.h"
#include "qzkernel/CVyUIItems.h"

namespace {

template <class M, class C>
int at(M C::*member, harness::Destructor destructor) {
  return harness::virtualPosition<M>(member, destructor);
}

TEST(UiTables, UI) {
  typedef CVyUI C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"LoadInterface", at(&C::LoadInterface, D), 1},
      {"SaveInterface", at(&C::SaveInterface, D), 2},
      {"LoadResourceFile", at(&C::LoadResourceFile, D), 3},
      {"FindItem", at(&C::FindItem, D), 4},
      {"CreateItemDefinition", at(&C::CreateItemDefinition, D), 5},
      {"DestroyItemDefinition", at(&C::DestroyItemDefinition, D), 6},
      {"RemoveItemDefinition", at(&C::RemoveItemDefinition, D), 7},
      {"AddGroup", at(&C::AddGroup, D), 8},
      {"RemoveGroup", at(&C::RemoveGroup, D), 9},
      {"GetStartUpGroup", at(&C::GetStartUpGroup, D), 10},
      {"GetStartUpWorkspace", at(&C::GetStartUpWorkspace, D), 11},
      {"GetGroup", at(&C::GetGroup, D), 12},
      {"CreateGroupIterator", at(&C::CreateGroupIterator, D), 13},
      {"AddWorkspace", at(&C::AddWorkspace, D), 14},
      {"RemoveWorkspace", at(&C::RemoveWorkspace, D), 15},
      {"GetWorkspace", at(&C::GetWorkspace, D), 16},
      {"CreateWorkspaceIterator", at(&C::CreateWorkspaceIterator, D), 17},
      {"GetCurrentWorkspace", at(&C::GetCurrentWorkspace, D), 18},
      {"SetCurrentWorkspace", at(&C::SetCurrentWorkspace, D), 19},
      {"CreateUniqueID", at(&C::CreateUniqueID, D), 20},
      {"CreateGroup", at(&C::CreateGroup, D), 21},
      {"CreateRuntimeGroup", at(&C::CreateRuntimeGroup, D), 22},
      {"CreateWorkspace", at(&C::CreateWorkspace, D), 23},
      {"CreateMenuItem", at(&C::CreateMenuItem, D), 24},
      {"DestroyMenuItem", at(&C::DestroyMenuItem, D), 25},
      {"CreateToolbarItem", at(&C::CreateToolbarItem, D), 26},
      {"DestroyToolbarItem", at(&C::DestroyToolbarItem, D), 27},
      {"CreateRibbonTabItem", at(&C::CreateRibbonTabItem, D), 28},
      {"CreateRibbonPanelItem", at(&C::CreateRibbonPanelItem, D), 29},
      {"CreateRibbonRowItem", at(&C::CreateRibbonRowItem, D), 30},
      {"CreateRibbonRowElementItem", at(&C::CreateRibbonRowElementItem, D), 31},
      {"CreateRibbonQuickAccessBar", at(&C::CreateRibbonQuickAccessBar, D), 32},
      {"CreateRibbonSystemMenuItem", at(&C::CreateRibbonSystemMenuItem, D), 33},
      {"CreateRibbonQuickAccessBarItem", at(&C::CreateRibbonQuickAccessBarItem, D), 34},
      {"CreateRibbonHelpMenuItem", at(&C::CreateRibbonHelpMenuItem, D), 35},
      {"DestroyRibbonTabItem", at(&C::DestroyRibbonTabItem, D), 36},
      {"DestroyRibbonPanelItem", at(&C::DestroyRibbonPanelItem, D), 37},
      {"DestroyRibbonRowItem", at(&C::DestroyRibbonRowItem, D), 38},
      {"DestroyRibbonRowElementItem", at(&C::DestroyRibbonRowElementItem, D), 39},
      {"DestroyRibbonQuickAccessBar", at(&C::DestroyRibbonQuickAccessBar, D), 40},
      {"DestroyRibbonSystemMenuItem", at(&C::DestroyRibbonSystemMenuItem, D), 41},
      {"DestroyRibbonHelpMenuItem", at(&C::DestroyRibbonHelpMenuItem, D), 42},
      {"DestroyRibbonQuickAccessBarItem", at(&C::DestroyRibbonQuickAccessBarItem, D), 43},
      {"CreateDoubleClickAction", at(&C::CreateDoubleClickAction, D), 44},
      {"DestroyDoubleClickAction", at(&C::DestroyDoubleClickAction, D), 45},
      {"CreateAccelerator", at(&C::CreateAccelerator, D), 46},
      {"DestroyAccelerator", at(&C::DestroyAccelerator, D), 47},
      {"CreateMouseButton", at(&C::CreateMouseButton, D), 48},
      {"DestroyMouseButton", at(&C::DestroyMouseButton, D), 49},
      {"CreateTabletMenu", at(&C::CreateTabletMenu, D), 50},
      {"DestroyTabletMenu", at(&C::DestroyTabletMenu, D), 51},
      {"CreateTempOverrideKey", at(&C::CreateTempOverrideKey, D), 52},
      {"DestroyTempOverrideKey", at(&C::DestroyTempOverrideKey, D), 53},
      {"CreateImageItem", at(&C::CreateImageItem, D), 54},
      {"DestroyImageItem", at(&C::DestroyImageItem, D), 55},
      {"CreateRuntimeToolbar__SWIG_1 (pointer)",
       at<void*(const CVyString&, const CVyString&)>(&C::CreateRuntimeToolbar, D), 56},
      {"CreateRuntimeToolbar__SWIG_0 (text)", at<CVyString(const CVyString&)>(&C::CreateRuntimeToolbar, D), 57},
      {"DestroyRuntimeToolbar", at(&C::DestroyRuntimeToolbar, D), 58},
      {"AddUserDefaultContextMenu", at(&C::AddUserDefaultContextMenu, D), 59},
      {"RemoveUserDefaultContextMenu", at(&C::RemoveUserDefaultContextMenu, D), 60},
      {"AddUserObjectContextMenu", at(&C::AddUserObjectContextMenu, D), 61},
      {"RemoveUserObjectContextMenu", at(&C::RemoveUserObjectContextMenu, D), 62},
      {"AddUserCommandContextMenu", at(&C::AddUserCommandContextMenu, D), 63},
      {"RemoveUserCommandContextMenu", at(&C::RemoveUserCommandContextMenu, D), 64},
      {"DisplayContextMenu", at(&C::DisplayContextMenu, D), 65},
      {"Menucmd", at(&C::Menucmd, D), 66},
      {"CheckEvents", at(&C::CheckEvents, D), 67},
      {"ResetEvents", at(&C::ResetEvents, D), 68},
      {"Update", at(&C::Update, D), 69},
      {"UpdateMenu", at(&C::UpdateMenu, D), 70},
      {"UpdateRibbon", at(&C::UpdateRibbon, D), 71},
      {"UpdatePanelPreview", at(&C::UpdatePanelPreview, D), 72},
      {"SetCleanScreenState", at(&C::SetCleanScreenState, D), 73},
      {"AddUIReactor", at(&C::AddUIReactor, D), 74},
      {"RemoveUIReactor", at(&C::RemoveUIReactor, D), 75},
      {"CreateRuntimeItemDefinition", at(&C::CreateRuntimeItemDefinition, D), 76},
      {"DestroyRuntimeItemDefinition", at(&C::DestroyRuntimeItemDefinition, D), 77},
      {"CreateRuntimeMenuItem", at(&C::CreateRuntimeMenuItem, D), 78},
      {"DestroyRuntimeMenuItem", at(&C::DestroyRuntimeMenuItem, D), 79},
      {"CreateRuntimeToolbarItem", at(&C::CreateRuntimeToolbarItem, D), 80},
      {"DestroyRuntimeToolbarItem", at(&C::DestroyRuntimeToolbarItem, D), 81},
      {"GetVisibleMenuCollection", at(&C::GetVisibleMenuCollection, D), 82},
      {"GetVisibleToolbarCollection", at(&C::GetVisibleToolbarCollection, D), 83},
      {"GetVisibleRibbonTabCollection", at(&C::GetVisibleRibbonTabCollection, D), 84},
      {"GetVisibleRibbonSystemMenu", at(&C::GetVisibleRibbonSystemMenu, D), 85},
      {"GetVisibleRibbonQuickAccessBar", at(&C::GetVisibleRibbonQuickAccessBar, D), 86},
      {"GetVisibleRibbonHelpMenu", at(&C::GetVisibleRibbonHelpMenu, D), 87},
  });
}

TEST(UiTables, UIGroup) {
  typedef CVyUIGroup C;
  const harness::Destructor D = harness::Destructor::None;
  harness::expectPositions({
      {"(not reached)", at(&C::Unexposed0, D), 0},
      {"GetName", at(&C::GetName, D), 1},
      {"GetFileName", at(&C::GetFileName, D), 2},
      {"IsBaseGroup", at(&C::IsBaseGroup, D), 3},
      {"GetUIItemDefinitions", at(&C::GetUIItemDefinitions, D), 4},
      {"GetToolbars", at(&C::GetToolbars, D), 5},
      {"GetNavigationToolbars", at(&C::GetNavigationToolbars, D), 6},
      {"GetMenus", at(&C::GetMenus, D), 7},
      {"GetContextMenus", at(&C::GetContextMenus, D), 8},
      {"(not reached)", at(&C::Unexposed9, D), 9},
      {"GetRibbonTabSelectors", at(&C::GetRibbonTabSelectors, D), 10},
      {"(not reached)", at(&C::Unexposed11, D), 11},
      {"GetRibbonQuickAccessBars", at(&C::GetRibbonQuickAccessBars, D), 12},
      {"GetRibbonSystemMenuItems", at(&C::GetRibbonSystemMenuItems, D), 13},
      {"GetRibbonHelpMenuItems", at(&C::GetRibbonHelpMenuItems, D), 14},
      {"GetDoubleClickActions", at(&C::GetDoubleClickActions, D), 15},
      {"GetMouseButtons", at(&C::GetMouseButtons, D), 16},
      {"GetMouseClicks", at(&C::GetMouseClicks, D), 17},
      {"GetMouseShiftClicks", at(&C::GetMouseShiftClicks, D), 18},
      {"GetMouseCtrlClicks", at(&C::GetMouseCtrlClicks, D), 19},
      {"GetMouseCtrlShiftClicks", at(&C::GetMouseCtrlShiftClicks, D), 20},
      {"GetAccelerators", at(&C::GetAccelerators, D), 21},
      {"GetTabletMenus", at(&C::GetTabletMenus, D), 22},
      {"GetTabletClicks", at(&C::GetTabletClicks, D), 23},
      {"GetTabletShiftClicks", at(&C::GetTabletShiftClicks, D), 24},
      {"GetTabletCtrlClicks", at(&C::GetTabletCtrlClicks, D), 25},
      {"GetTabletCtrlShiftClicks", at(&C::GetTabletCtrlShiftClicks, D), 26},
      {"GetTempOverrideKeys", at(&C::GetTempOverrideKeys, D), 27},
      {"GetMiddleButtonDoubleClickAction", at(&C::GetMiddleButtonDoubleClickAction, D), 28},
      {"SetMiddleButtonDoubleClickAction", at(&C::SetMiddleButtonDoubleClickAction, D), 29},
      {"GetImageItems", at(&C::GetImageItems, D), 30},
      {"IsRuntimeGroup", at(&C::IsRuntimeGroup, D), 31},
  });
}

TEST(UiTables, UIWorkspace) {
  typedef CVyUIWorkspace C;
  const harness::Destructor D = harness::Destructor::None;
  harness::expectPositions({
      {"(not reached)", at(&C::Unexposed0, D), 0},
      {"GetName", at(&C::GetName, D), 1},
      {"SetName", at(&C::SetName, D), 2},
      {"GetLocalizedName", at(&C::GetLocalizedName, D), 3},
      {"SetLocalizedName", at(&C::SetLocalizedName, D), 4},
      {"GetFileName", at(&C::GetFileName, D), 5},
      {"SetFileName", at(&C::SetFileName, D), 6},
      {"GetDescription", at(&C::GetDescription, D), 7},
      {"SetDescription", at(&C::SetDescription, D), 8},
      {"GetMenus", at(&C::GetMenus, D), 9},
      {"GetToolbars", at(&C::GetToolbars, D), 10},
      {"GetNavigationToolbars", at(&C::GetNavigationToolbars, D), 11},
      {"(not reached)", at(&C::Unexposed12, D), 12},
      {"GetDockableWindows", at(&C::GetDockableWindows, D), 13},
      {"GetStatusBarVisible", at(&C::GetStatusBarVisible, D), 14},
      {"SetStatusBarVisible", at(&C::SetStatusBarVisible, D), 15},
      {"(not reached)", at(&C::Unexposed16, D), 16},
      {"GetRibbonSystemMenu", at(&C::GetRibbonSystemMenu, D), 17},
      {"SetRibbonQuickAccessBar", at(&C::SetRibbonQuickAccessBar, D), 18},
  });
}

TEST(UiTables, UIItemDefinition) {
  typedef CVyUIItemDefinition C;
  const harness::Destructor D = harness::Destructor::None;
  harness::expectPositions({
      {"(not reached)", at(&C::Unexposed0, D), 0},
      {"SetID", at(&C::SetID, D), 1},
      {"GetID", at(&C::GetID, D), 2},
      {"GetContext", at(&C::GetContext, D), 3},
      {"GetName", at(&C::GetName, D), 4},
      {"SetName", at(&C::SetName, D), 5},
      {"GetCommand", at(&C::GetCommand, D), 6},
      {"SetCommand", at(&C::SetCommand, D), 7},
      {"GetIcon", at(&C::GetIcon, D), 8},
      {"GetDarkIcon", at(&C::GetDarkIcon, D), 9},
      {"GetLightIcon", at(&C::GetLightIcon, D), 10},
      {"GetDarkIconInfo", at(&C::GetDarkIconInfo, D), 11},
      {"SetDarkIconInfo", at(&C::SetDarkIconInfo, D), 12},
      {"GetLightIconInfo", at(&C::GetLightIconInfo, D), 13},
      {"SetLightIconInfo", at(&C::SetLightIconInfo, D), 14},
      {"GetDescription", at(&C::GetDescription, D), 15},
      {"SetDescription", at(&C::SetDescription, D), 16},
      {"IsObsolete", at(&C::IsObsolete, D), 17},
      {"SetObsolete", at(&C::SetObsolete, D), 18},
      {"IsRuntime", at(&C::IsRuntime, D), 19},
  });
}

TEST(UiTables, UIMenuItem) {
  typedef CVyUIMenuItem C;
  const harness::Destructor D = harness::Destructor::None;
  harness::expectPositions({
      {"(not reached)", at(&C::Unexposed0, D), 0},
      {"GetUID", at(&C::GetUID, D), 1},
      {"SetUID", at(&C::SetUID, D), 2},
      {"GetName", at(&C::GetName, D), 3},
      {"SetName", at(&C::SetName, D), 4},
      {"GetAliases", at(&C::GetAliases, D), 5},
      {"AddAlias", at(&C::AddAlias, D), 6},
      {"SetDefinition", at(&C::SetDefinition, D), 7},
      {"GetDefinition", at(&C::GetDefinition, D), 8},
      {"GetParent", at(&C::GetParent, D), 9},
      {"GetChildren", at(&C::GetChildren, D), 10},
      {"IsAction", at(&C::IsAction, D), 11},
      {"IsSeparator", at(&C::IsSeparator, D), 12},
      {"SetToSeparator", at(&C::SetToSeparator, D), 13},
      {"GetType", at(&C::GetType, D), 14},
      {"SetType", at(&C::SetType, D), 15},
      {"IsObsolete", at(&C::IsObsolete, D), 16},
      {"SetObsolete", at(&C::SetObsolete, D), 17},
      {"IsRuntime", at(&C::IsRuntime, D), 18},
  });
}

TEST(UiTables, UIToolbarItem) {
  typedef CVyUIToolbarItem C;
  const harness::Destructor D = harness::Destructor::None;
  harness::expectPositions({
      {"(not reached)", at(&C::Unexposed0, D), 0},
      {"GetUID", at(&C::GetUID, D), 1},
      {"SetUID", at(&C::SetUID, D), 2},
      {"GetName", at(&C::GetName, D), 3},
      {"SetName", at(&C::SetName, D), 4},
      {"GetAliases", at(&C::GetAliases, D), 5},
      {"AddAlias", at(&C::AddAlias, D), 6},
      {"SetDefinition", at(&C::SetDefinition, D), 7},
      {"GetDefinition", at(&C::GetDefinition, D), 8},
      {"GetParent", at(&C::GetParent, D), 9},
      {"GetChildren", at(&C::GetChildren, D), 10},
      {"GetType", at(&C::GetType, D), 11},
      {"IsAction", at(&C::IsAction, D), 12},
      {"IsSeparator", at(&C::IsSeparator, D), 13},
      {"SetToSeparator", at(&C::SetToSeparator, D), 14},
      {"GetOnByDefault", at(&C::GetOnByDefault, D), 15},
      {"SetOnByDefault", at(&C::SetOnByDefault, D), 16},
      {"GetOrientation", at(&C::GetOrientation, D), 17},
      {"SetOrientation", at(&C::SetOrientation, D), 18},
      {"GetMovable", at(&C::GetMovable, D), 19},
      {"SetMovable", at(&C::SetMovable, D), 20},
      {"GetDefXLocation", at(&C::GetDefXLocation, D), 21},
      {"SetDefXLocation", at(&C::SetDefXLocation, D), 22},
      {"GetDefYLocation", at(&C::GetDefYLocation, D), 23},
      {"SetDefYLocation", at(&C::SetDefYLocation, D), 24},
      {"IsInMatrixToolbar", at(&C::IsInMatrixToolbar, D), 25},
      {"SetInMatrixToolbar", at(&C::SetInMatrixToolbar, D), 26},
      {"GetMatrixToolbarIndex", at(&C::GetMatrixToolbarIndex, D), 27},
      {"SetMatrixToolbarIndex", at(&C::SetMatrixToolbarIndex, D), 28},
      {"IsExpanded", at(&C::IsExpanded, D), 29},
      {"SetExpanded", at(&C::SetExpanded, D), 30},
      {"GetRows", at(&C::GetRows, D), 31},
      {"SetRows", at(&C::SetRows, D), 32},
      {"IsObsolete", at(&C::IsObsolete, D), 33},
      {"SetObsolete", at(&C::SetObsolete, D), 34},
      {"GetFlyoutID", at(&C::GetFlyoutID, D), 35},
      {"SetFlyoutID", at(&C::SetFlyoutID, D), 36},
      {"GetDockRow", at(&C::GetDockRow, D), 37},
      {"SetDockRow", at(&C::SetDockRow, D), 38},
      {"GetDockColumn", at(&C::GetDockColumn, D), 39},
      {"SetDockColumn", at(&C::SetDockColumn, D), 40},
      {"IsRuntime", at(&C::IsRuntime, D), 41},
  });
}

TEST(UiTables, UIImageItem) {
  typedef CVyUIImageItem C;
  const harness::Destructor D = harness::Destructor::None;
  harness::expectPositions({
      {"(not reached)", at(&C::Unexposed0, D), 0},
      {"GetUID", at(&C::GetUID, D), 1},
      {"SetUID", at(&C::SetUID, D), 2},
      {"GetName", at(&C::GetName, D), 3},
      {"SetName", at(&C::SetName, D), 4},
      {"GetUITitleName", at(&C::GetUITitleName, D), 5},
      {"SetUITitleName", at(&C::SetUITitleName, D), 6},
      {"GetImageLibFile", at(&C::GetImageLibFile, D), 7},
      {"SetImageLibFile", at(&C::SetImageLibFile, D), 8},
      {"GetImageName", at(&C::GetImageName, D), 9},
      {"SetImageName", at(&C::SetImageName, D), 10},
      {"SetDefinition", at(&C::SetDefinition, D), 11},
      {"GetDefinition", at(&C::GetDefinition, D), 12},
      {"IsObsolete", at(&C::IsObsolete, D), 13},
      {"SetObsolete", at(&C::SetObsolete, D), 14},
      {"GetParent", at(&C::GetParent, D), 15},
      {"GetChildren", at(&C::GetChildren, D), 16},
      {"IsSeparator", at(&C::IsSeparator, D), 17},
      {"SetToSeparator", at(&C::SetToSeparator, D), 18},
      {"IsRuntime", at(&C::IsRuntime, D), 19},
      {"GetColumns", at(&C::GetColumns, D), 20},
      {"SetColumns", at(&C::SetColumns, D), 21},
      {"GetRows", at(&C::GetRows, D), 22},
      {"SetRows", at(&C::SetRows, D), 23},
  });
}

TEST(UiTables, UIItemDefinitionCollection) {
  typedef CVyUIItemDefinitionCollection C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"Add", at(&C::Add, D), 1},
      {"CreateIterator", at(&C::CreateIterator, D), 2},
      {"FindItem", at(&C::FindItem, D), 3},
      {"Has", at(&C::Has, D), 4},
  });
}

TEST(UiTables, UIMenuItemCollection) {
  typedef CVyUIMenuItemCollection C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"InsertAfter", at(&C::InsertAfter, D), 1},
      {"Add", at(&C::Add, D), 2},
      {"Remove", at(&C::Remove, D), 3},
      {"GetCount", at(&C::GetCount, D), 4},
      {"GetItem", at(&C::GetItem, D), 5},
      {"Clear", at(&C::Clear, D), 6},
      {"Has", at(&C::Has, D), 7},
  });
}

TEST(UiTables, UIToolbarItemCollection) {
  typedef CVyUIToolbarItemCollection C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"InsertAfter", at(&C::InsertAfter, D), 1},
      {"Add", at(&C::Add, D), 2},
      {"Remove", at(&C::Remove, D), 3},
      {"GetCount", at(&C::GetCount, D), 4},
      {"GetItem", at(&C::GetItem, D), 5},
      {"Clear", at(&C::Clear, D), 6},
      {"Has", at(&C::Has, D), 7},
  });
}

TEST(UiTables, UIImageItemCollection) {
  typedef CVyUIImageItemCollection C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"Add", at(&C::Add, D), 1},
      {"Remove", at(&C::Remove, D), 2},
      {"GetCount", at(&C::GetCount, D), 3},
      {"GetItem", at(&C::GetItem, D), 4},
      {"Clear", at(&C::Clear, D), 5},
      {"Has", at(&C::Has, D), 6},
  });
}

TEST(UiTables, UIAccelerator) {
  typedef CVyUIAccelerator C;
  const harness::Destructor D = harness::Destructor::None;
  harness::expectPositions({
      {"(not reached)", at(&C::Unexposed0, D), 0},
      {"GetUID", at(&C::GetUID, D), 1},
      {"SetUID", at(&C::SetUID, D), 2},
      {"GetName", at(&C::GetName, D), 3},
      {"SetName", at(&C::SetName, D), 4},
      {"SetDefinition", at(&C::SetDefinition, D), 5},
      {"GetDefinition", at(&C::GetDefinition, D), 6},
      {"GetKeySequence", at(&C::GetKeySequence, D), 7},
      {"SetKeySequence", at(&C::SetKeySequence, D), 8},
      {"IsObsolete", at(&C::IsObsolete, D), 9},
      {"SetObsolete", at(&C::SetObsolete, D), 10},
      {"IsRuntime", at(&C::IsRuntime, D), 11},
  });
}

TEST(UiTables, UITempOverrideKey) {
  typedef CVyUITempOverrideKey C;
  const harness::Destructor D = harness::Destructor::None;
  harness::expectPositions({
      {"(not reached)", at(&C::Unexposed0, D), 0},
      {"GetUID", at(&C::GetUID, D), 1},
      {"SetUID", at(&C::SetUID, D), 2},
      {"GetName", at(&C::GetName, D), 3},
      {"SetName", at(&C::SetName, D), 4},
      {"GetDescription", at(&C::GetDescription, D), 5},
      {"SetDescription", at(&C::SetDescription, D), 6},
      {"GetKeySequence", at(&C::GetKeySequence, D), 7},
      {"SetKeySequence", at(&C::SetKeySequence, D), 8},
      {"GetKeyDownMacro", at(&C::GetKeyDownMacro, D), 9},
      {"SetKeyDownMacro", at(&C::SetKeyDownMacro, D), 10},
      {"GetKeyUpMacro", at(&C::GetKeyUpMacro, D), 11},
      {"SetKeyUpMacro", at(&C::SetKeyUpMacro, D), 12},
      {"IsObsolete", at(&C::IsObsolete, D), 13},
      {"SetObsolete", at(&C::SetObsolete, D), 14},
      {"IsRuntime", at(&C::IsRuntime, D), 15},
  });
}

TEST(UiTables, UIButton) {
  typedef CVyUIButton C;
  const harness::Destructor D = harness::Destructor::None;
  harness::expectPositions({
      {"(not reached)", at(&C::Unexposed0, D), 0},
      {"GetUID", at(&C::GetUID, D), 1},
      {"SetUID", at(&C::SetUID, D), 2},
      {"GetName", at(&C::GetName, D), 3},
      {"SetName", at(&C::SetName, D), 4},
      {"SetDefinition", at(&C::SetDefinition, D), 5},
      {"GetDefinition", at(&C::GetDefinition, D), 6},
      {"GetButtonNumber", at(&C::GetButtonNumber, D), 7},
      {"IsObsolete", at(&C::IsObsolete, D), 8},
      {"SetObsolete", at(&C::SetObsolete, D), 9},
      {"IsRuntime", at(&C::IsRuntime, D), 10},
  });
}

TEST(UiTables, UIDoubleClickAction) {
  typedef CVyUIDoubleClickAction C;
  const harness::Destructor D = harness::Destructor::None;
  harness::expectPositions({
      {"(not reached)", at(&C::Unexposed0, D), 0},
      {"GetUID", at(&C::GetUID, D), 1},
      {"SetUID", at(&C::SetUID, D), 2},
      {"GetName", at(&C::GetName, D), 3},
      {"SetName", at(&C::SetName, D), 4},
      {"GetDxfClassName", at(&C::GetDxfClassName, D), 5},
      {"SetDefinition", at(&C::SetDefinition, D), 6},
      {"GetDefinition", at(&C::GetDefinition, D), 7},
      {"IsObsolete", at(&C::IsObsolete, D), 8},
      {"SetObsolete", at(&C::SetObsolete, D), 9},
      {"IsRuntime", at(&C::IsRuntime, D), 10},
  });
}

TEST(UiTables, UITabletMenu) {
  typedef CVyUITabletMenu C;
  const harness::Destructor D = harness::Destructor::None;
  harness::expectPositions({
      {"(not reached)", at(&C::Unexposed0, D), 0},
      {"GetRowsNumber", at(&C::GetRowsNumber, D), 1},
      {"SetRowsNumber", at(&C::SetRowsNumber, D), 2},
      {"GetColumnsNumber", at(&C::GetColumnsNumber, D), 3},
      {"SetColumnsNumber", at(&C::SetColumnsNumber, D), 4},
      {"GetItem", at(&C::GetItem, D), 5},
      {"SetItem", at(&C::SetItem, D), 6},
      {"GetName", at(&C::GetName, D), 7},
      {"IsObsolete", at(&C::IsObsolete, D), 8},
      {"SetObsolete", at(&C::SetObsolete, D), 9},
      {"IsRuntime", at(&C::IsRuntime, D), 10},
  });
}

TEST(UiTables, UIDockableWindow) {
  typedef CVyUIDockableWindow C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"GetShow", at(&C::GetShow, D), 1},
      {"SetShow", at(&C::SetShow, D), 2},
      {"GetAvailableOrientations", at(&C::GetAvailableOrientations, D), 3},
      {"GetOrientation", at(&C::GetOrientation, D), 4},
      {"SetOrientation", at(&C::SetOrientation, D), 5},
      {"GetAllowDocking", at(&C::GetAllowDocking, D), 6},
      {"SetAllowDocking", at(&C::SetAllowDocking, D), 7},
      {"GetName", at(&C::GetName, D), 8},
      {"GetObjectName", at(&C::GetObjectName, D), 9},
      {"GetDescription", at(&C::GetDescription, D), 10},
      {"GetIconResPath", at(&C::GetIconResPath, D), 11},
  });
}

TEST(UiTables, UIContext) {
  typedef CVyUIContext C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"OnCommand", at(&C::OnCommand, D), 1},
      {"GetMenuContext", at(&C::GetMenuContext, D), 2},
      {"OnUpdateMenu", at(&C::OnUpdateMenu, D), 3},
  });
}

TEST(UiTables, UIAcceleratorsCollection) {
  typedef CVyUIAcceleratorsCollection C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"Add", at(&C::Add, D), 1},
      {"Remove", at(&C::Remove, D), 2},
      {"GetCount", at(&C::GetCount, D), 3},
      {"GetItem", at(&C::GetItem, D), 4},
  });
}

TEST(UiTables, UIButtonsCollection) {
  typedef CVyUIButtonsCollection C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"Add", at(&C::Add, D), 1},
      {"Remove", at(&C::Remove, D), 2},
      {"GetCount", at(&C::GetCount, D), 3},
      {"GetItem", at(&C::GetItem, D), 4},
  });
}

TEST(UiTables, UITabletMenusCollection) {
  typedef CVyUITabletMenusCollection C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"Add", at(&C::Add, D), 1},
      {"Remove", at(&C::Remove, D), 2},
      {"GetCount", at(&C::GetCount, D), 3},
      {"GetItem", at(&C::GetItem, D), 4},
  });
}

TEST(UiTables, UIDoubleClickActionsCollection) {
  typedef CVyUIDoubleClickActionsCollection C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"Add", at(&C::Add, D), 1},
      {"Remove", at(&C::Remove, D), 2},
      {"GetCount", at(&C::GetCount, D), 3},
      {"GetItem__SWIG_1 (by text)", at<CVyUIDoubleClickAction*(const CVyString&) const>(&C::GetItem, D), 4},
      {"GetItem__SWIG_0 (by index)", at<CVyUIDoubleClickAction*(int) const>(&C::GetItem, D), 5},
  });
}

TEST(UiTables, UITempOverrideKeysCollection) {
  typedef CVyUITempOverrideKeysCollection C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"Add", at(&C::Add, D), 1},
      {"Remove", at(&C::Remove, D), 2},
      {"GetCount", at(&C::GetCount, D), 3},
  });
}

TEST(UiTables, UIDockableWindowCollection) {
  typedef CVyUIDockableWindowCollection C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"GetCount", at(&C::GetCount, D), 1},
      {"GetItem", at(&C::GetItem, D), 2},
      {"UpdateCurrentState", at(&C::UpdateCurrentState, D), 3},
  });
}

}  // namespace
