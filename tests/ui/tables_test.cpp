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

using harness::virtualPosition;

// Each row gives a label, the position computed from the member pointer and the number it must
// equal. The numbers run from 1 to 87 without a gap, so a virtual added, dropped or moved in CVyUI
// upsets its own row and those behind it. One more virtual ahead of GetGroup, for example, would
// make GetGroup 13 instead of 12, and CreateGroupIterator 14 instead of 13.
TEST(UiTables, UI) {
  // CreateRuntimeToolbar is overloaded, so &C::CreateRuntimeToolbar alone does not say which
  // function is meant. The function type given to virtualPosition decides: two strings returning a
  // pointer is the one at 56, one string returning a CVyString is the one at 57. The suffixes run
  // the other way, __SWIG_1 before __SWIG_0, so they must not be read as the order in the table.
  typedef CVyUI C;
  // The destructor counts as position 0 here, and LoadInterface therefore starts at 1. The
  // constant has to agree with how the class is declared, because it is passed to every row and a
  // wrong choice would affect them all.
  const harness::Destructor D = harness::Destructor::Virtual;
  // Menu and toolbar items have Create and Destroy side by side, at 24 and 25 and at 26 and 27.
  // The ribbon does not: its creators fill 28 to 35 and its destroyers 36 to 43. The first six
  // pairs lie 8 apart, such as CreateRibbonTabItem at 28 and DestroyRibbonTabItem at 36. The last
  // two are crossed: the quick access bar item goes from 34 to 43 and the help menu item from 35
  // to 42. Sorting the declarations into matching order would break these rows.
  harness::expectPositions({
      {"LoadInterface", virtualPosition(&C::LoadInterface, D), 1},
      {"SaveInterface", virtualPosition(&C::SaveInterface, D), 2},
      {"LoadResourceFile", virtualPosition(&C::LoadResourceFile, D), 3},
      {"FindItem", virtualPosition(&C::FindItem, D), 4},
      {"CreateItemDefinition", virtualPosition(&C::CreateItemDefinition, D), 5},
      {"DestroyItemDefinition", virtualPosition(&C::DestroyItemDefinition, D), 6},
      {"RemoveItemDefinition", virtualPosition(&C::RemoveItemDefinition, D), 7},
      {"AddGroup", virtualPosition(&C::AddGroup, D), 8},
      {"RemoveGroup", virtualPosition(&C::RemoveGroup, D), 9},
      {"GetStartUpGroup", virtualPosition(&C::GetStartUpGroup, D), 10},
      {"GetStartUpWorkspace", virtualPosition(&C::GetStartUpWorkspace, D), 11},
      {"GetGroup", virtualPosition(&C::GetGroup, D), 12},
      {"CreateGroupIterator", virtualPosition(&C::CreateGroupIterator, D), 13},
      {"AddWorkspace", virtualPosition(&C::AddWorkspace, D), 14},
      {"RemoveWorkspace", virtualPosition(&C::RemoveWorkspace, D), 15},
      {"GetWorkspace", virtualPosition(&C::GetWorkspace, D), 16},
      {"CreateWorkspaceIterator", virtualPosition(&C::CreateWorkspaceIterator, D), 17},
      {"GetCurrentWorkspace", virtualPosition(&C::GetCurrentWorkspace, D), 18},
      {"SetCurrentWorkspace", virtualPosition(&C::SetCurrentWorkspace, D), 19},
      {"CreateUniqueID", virtualPosition(&C::CreateUniqueID, D), 20},
      {"CreateGroup", virtualPosition(&C::CreateGroup, D), 21},
      {"CreateRuntimeGroup", virtualPosition(&C::CreateRuntimeGroup, D), 22},
      {"CreateWorkspace", virtualPosition(&C::CreateWorkspace, D), 23},
      {"CreateMenuItem", virtualPosition(&C::CreateMenuItem, D), 24},
      {"DestroyMenuItem", virtualPosition(&C::DestroyMenuItem, D), 25},
      {"CreateToolbarItem", virtualPosition(&C::CreateToolbarItem, D), 26},
      {"DestroyToolbarItem", virtualPosition(&C::DestroyToolbarItem, D), 27},
      {"CreateRibbonTabItem", virtualPosition(&C::CreateRibbonTabItem, D), 28},
      {"CreateRibbonPanelItem", virtualPosition(&C::CreateRibbonPanelItem, D), 29},
      {"CreateRibbonRowItem", virtualPosition(&C::CreateRibbonRowItem, D), 30},
      {"CreateRibbonRowElementItem", virtualPosition(&C::CreateRibbonRowElementItem, D), 31},
      {"CreateRibbonQuickAccessBar", virtualPosition(&C::CreateRibbonQuickAccessBar, D), 32},
      {"CreateRibbonSystemMenuItem", virtualPosition(&C::CreateRibbonSystemMenuItem, D), 33},
      {"CreateRibbonQuickAccessBarItem", virtualPosition(&C::CreateRibbonQuickAccessBarItem, D), 34},
      {"CreateRibbonHelpMenuItem", virtualPosition(&C::CreateRibbonHelpMenuItem, D), 35},
      {"DestroyRibbonTabItem", virtualPosition(&C::DestroyRibbonTabItem, D), 36},
      {"DestroyRibbonPanelItem", virtualPosition(&C::DestroyRibbonPanelItem, D), 37},
      {"DestroyRibbonRowItem", virtualPosition(&C::DestroyRibbonRowItem, D), 38},
      {"DestroyRibbonRowElementItem", virtualPosition(&C::DestroyRibbonRowElementItem, D), 39},
      {"DestroyRibbonQuickAccessBar", virtualPosition(&C::DestroyRibbonQuickAccessBar, D), 40},
      {"DestroyRibbonSystemMenuItem", virtualPosition(&C::DestroyRibbonSystemMenuItem, D), 41},
      {"DestroyRibbonHelpMenuItem", virtualPosition(&C::DestroyRibbonHelpMenuItem, D), 42},
      {"DestroyRibbonQuickAccessBarItem", virtualPosition(&C::DestroyRibbonQuickAccessBarItem, D), 43},
      {"CreateDoubleClickAction", virtualPosition(&C::CreateDoubleClickAction, D), 44},
      {"DestroyDoubleClickAction", virtualPosition(&C::DestroyDoubleClickAction, D), 45},
      {"CreateAccelerator", virtualPosition(&C::CreateAccelerator, D), 46},
      {"DestroyAccelerator", virtualPosition(&C::DestroyAccelerator, D), 47},
      {"CreateMouseButton", virtualPosition(&C::CreateMouseButton, D), 48},
      {"DestroyMouseButton", virtualPosition(&C::DestroyMouseButton, D), 49},
      {"CreateTabletMenu", virtualPosition(&C::CreateTabletMenu, D), 50},
      {"DestroyTabletMenu", virtualPosition(&C::DestroyTabletMenu, D), 51},
      {"CreateTempOverrideKey", virtualPosition(&C::CreateTempOverrideKey, D), 52},
      {"DestroyTempOverrideKey", virtualPosition(&C::DestroyTempOverrideKey, D), 53},
      {"CreateImageItem", virtualPosition(&C::CreateImageItem, D), 54},
      {"DestroyImageItem", virtualPosition(&C::DestroyImageItem, D), 55},
      {"CreateRuntimeToolbar__SWIG_1 (pointer)",
       virtualPosition<void*(const CVyString&, const CVyString&)>(&C::CreateRuntimeToolbar, D), 56},
      {"CreateRuntimeToolbar__SWIG_0 (text)", virtualPosition<CVyString(const CVyString&)>(&C::CreateRuntimeToolbar, D), 57},
      {"DestroyRuntimeToolbar", virtualPosition(&C::DestroyRuntimeToolbar, D), 58},
      {"AddUserDefaultContextMenu", virtualPosition(&C::AddUserDefaultContextMenu, D), 59},
      {"RemoveUserDefaultContextMenu", virtualPosition(&C::RemoveUserDefaultContextMenu, D), 60},
      {"AddUserObjectContextMenu", virtualPosition(&C::AddUserObjectContextMenu, D), 61},
      {"RemoveUserObjectContextMenu", virtualPosition(&C::RemoveUserObjectContextMenu, D), 62},
      {"AddUserCommandContextMenu", virtualPosition(&C::AddUserCommandContextMenu, D), 63},
      {"RemoveUserCommandContextMenu", virtualPosition(&C::RemoveUserCommandContextMenu, D), 64},
      {"DisplayContextMenu", virtualPosition(&C::DisplayContextMenu, D), 65},
      {"Menucmd", virtualPosition(&C::Menucmd, D), 66},
      {"CheckEvents", virtualPosition(&C::CheckEvents, D), 67},
      {"ResetEvents", virtualPosition(&C::ResetEvents, D), 68},
      {"Update", virtualPosition(&C::Update, D), 69},
      {"UpdateMenu", virtualPosition(&C::UpdateMenu, D), 70},
      {"UpdateRibbon", virtualPosition(&C::UpdateRibbon, D), 71},
      {"UpdatePanelPreview", virtualPosition(&C::UpdatePanelPreview, D), 72},
      {"SetCleanScreenState", virtualPosition(&C::SetCleanScreenState, D), 73},
      {"AddUIReactor", virtualPosition(&C::AddUIReactor, D), 74},
      {"RemoveUIReactor", virtualPosition(&C::RemoveUIReactor, D), 75},
      {"CreateRuntimeItemDefinition", virtualPosition(&C::CreateRuntimeItemDefinition, D), 76},
      {"DestroyRuntimeItemDefinition", virtualPosition(&C::DestroyRuntimeItemDefinition, D), 77},
      {"CreateRuntimeMenuItem", virtualPosition(&C::CreateRuntimeMenuItem, D), 78},
      {"DestroyRuntimeMenuItem", virtualPosition(&C::DestroyRuntimeMenuItem, D), 79},
      {"CreateRuntimeToolbarItem", virtualPosition(&C::CreateRuntimeToolbarItem, D), 80},
      {"DestroyRuntimeToolbarItem", virtualPosition(&C::DestroyRuntimeToolbarItem, D), 81},
      {"GetVisibleMenuCollection", virtualPosition(&C::GetVisibleMenuCollection, D), 82},
      {"GetVisibleToolbarCollection", virtualPosition(&C::GetVisibleToolbarCollection, D), 83},
      {"GetVisibleRibbonTabCollection", virtualPosition(&C::GetVisibleRibbonTabCollection, D), 84},
      {"GetVisibleRibbonSystemMenu", virtualPosition(&C::GetVisibleRibbonSystemMenu, D), 85},
      {"GetVisibleRibbonQuickAccessBar", virtualPosition(&C::GetVisibleRibbonQuickAccessBar, D), 86},
      {"GetVisibleRibbonHelpMenu", virtualPosition(&C::GetVisibleRibbonHelpMenu, D), 87},
  });
}

TEST(UiTables, UIGroup) {
  typedef CVyUIGroup C;
  const harness::Destructor D = harness::Destructor::None;
  harness::expectPositions({
      {"(not reached)", virtualPosition(&C::unreached0, D), 0},
      {"GetName", virtualPosition(&C::GetName, D), 1},
      {"GetFileName", virtualPosition(&C::GetFileName, D), 2},
      {"IsBaseGroup", virtualPosition(&C::IsBaseGroup, D), 3},
      {"GetUIItemDefinitions", virtualPosition(&C::GetUIItemDefinitions, D), 4},
      {"GetToolbars", virtualPosition(&C::GetToolbars, D), 5},
      {"GetNavigationToolbars", virtualPosition(&C::GetNavigationToolbars, D), 6},
      {"GetMenus", virtualPosition(&C::GetMenus, D), 7},
      {"GetContextMenus", virtualPosition(&C::GetContextMenus, D), 8},
      {"(not reached)", virtualPosition(&C::unreached9, D), 9},
      {"GetRibbonTabSelectors", virtualPosition(&C::GetRibbonTabSelectors, D), 10},
      {"(not reached)", virtualPosition(&C::unreached11, D), 11},
      {"GetRibbonQuickAccessBars", virtualPosition(&C::GetRibbonQuickAccessBars, D), 12},
      {"GetRibbonSystemMenuItems", virtualPosition(&C::GetRibbonSystemMenuItems, D), 13},
      {"GetRibbonHelpMenuItems", virtualPosition(&C::GetRibbonHelpMenuItems, D), 14},
      {"GetDoubleClickActions", virtualPosition(&C::GetDoubleClickActions, D), 15},
      {"GetMouseButtons", virtualPosition(&C::GetMouseButtons, D), 16},
      {"GetMouseClicks", virtualPosition(&C::GetMouseClicks, D), 17},
      {"GetMouseShiftClicks", virtualPosition(&C::GetMouseShiftClicks, D), 18},
      {"GetMouseCtrlClicks", virtualPosition(&C::GetMouseCtrlClicks, D), 19},
      {"GetMouseCtrlShiftClicks", virtualPosition(&C::GetMouseCtrlShiftClicks, D), 20},
      {"GetAccelerators", virtualPosition(&C::GetAccelerators, D), 21},
      {"GetTabletMenus", virtualPosition(&C::GetTabletMenus, D), 22},
      {"GetTabletClicks", virtualPosition(&C::GetTabletClicks, D), 23},
      {"GetTabletShiftClicks", virtualPosition(&C::GetTabletShiftClicks, D), 24},
      {"GetTabletCtrlClicks", virtualPosition(&C::GetTabletCtrlClicks, D), 25},
      {"GetTabletCtrlShiftClicks", virtualPosition(&C::GetTabletCtrlShiftClicks, D), 26},
      {"GetTempOverrideKeys", virtualPosition(&C::GetTempOverrideKeys, D), 27},
      {"GetMiddleButtonDoubleClickAction", virtualPosition(&C::GetMiddleButtonDoubleClickAction, D), 28},
      {"SetMiddleButtonDoubleClickAction", virtualPosition(&C::SetMiddleButtonDoubleClickAction, D), 29},
      {"GetImageItems", virtualPosition(&C::GetImageItems, D), 30},
      {"IsRuntimeGroup", virtualPosition(&C::IsRuntimeGroup, D), 31},
  });
}

TEST(UiTables, UIWorkspace) {
  typedef CVyUIWorkspace C;
  const harness::Destructor D = harness::Destructor::None;
  harness::expectPositions({
      {"(not reached)", virtualPosition(&C::unreached0, D), 0},
      {"GetName", virtualPosition(&C::GetName, D), 1},
      {"SetName", virtualPosition(&C::SetName, D), 2},
      {"GetLocalizedName", virtualPosition(&C::GetLocalizedName, D), 3},
      {"SetLocalizedName", virtualPosition(&C::SetLocalizedName, D), 4},
      {"GetFileName", virtualPosition(&C::GetFileName, D), 5},
      {"SetFileName", virtualPosition(&C::SetFileName, D), 6},
      {"GetDescription", virtualPosition(&C::GetDescription, D), 7},
      {"SetDescription", virtualPosition(&C::SetDescription, D), 8},
      {"GetMenus", virtualPosition(&C::GetMenus, D), 9},
      {"GetToolbars", virtualPosition(&C::GetToolbars, D), 10},
      {"GetNavigationToolbars", virtualPosition(&C::GetNavigationToolbars, D), 11},
      {"(not reached)", virtualPosition(&C::unreached12, D), 12},
      {"GetDockableWindows", virtualPosition(&C::GetDockableWindows, D), 13},
      {"GetStatusBarVisible", virtualPosition(&C::GetStatusBarVisible, D), 14},
      {"SetStatusBarVisible", virtualPosition(&C::SetStatusBarVisible, D), 15},
      {"(not reached)", virtualPosition(&C::unreached16, D), 16},
      {"GetRibbonSystemMenu", virtualPosition(&C::GetRibbonSystemMenu, D), 17},
      {"SetRibbonQuickAccessBar", virtualPosition(&C::SetRibbonQuickAccessBar, D), 18},
  });
}

TEST(UiTables, UIItemDefinition) {
  typedef CVyUIItemDefinition C;
  const harness::Destructor D = harness::Destructor::None;
  harness::expectPositions({
      {"(not reached)", virtualPosition(&C::unreached0, D), 0},
      {"SetID", virtualPosition(&C::SetID, D), 1},
      {"GetID", virtualPosition(&C::GetID, D), 2},
      {"GetContext", virtualPosition(&C::GetContext, D), 3},
      {"GetName", virtualPosition(&C::GetName, D), 4},
      {"SetName", virtualPosition(&C::SetName, D), 5},
      {"GetCommand", virtualPosition(&C::GetCommand, D), 6},
      {"SetCommand", virtualPosition(&C::SetCommand, D), 7},
      {"GetIcon", virtualPosition(&C::GetIcon, D), 8},
      {"GetDarkIcon", virtualPosition(&C::GetDarkIcon, D), 9},
      {"GetLightIcon", virtualPosition(&C::GetLightIcon, D), 10},
      {"GetDarkIconInfo", virtualPosition(&C::GetDarkIconInfo, D), 11},
      {"SetDarkIconInfo", virtualPosition(&C::SetDarkIconInfo, D), 12},
      {"GetLightIconInfo", virtualPosition(&C::GetLightIconInfo, D), 13},
      {"SetLightIconInfo", virtualPosition(&C::SetLightIconInfo, D), 14},
      {"GetDescription", virtualPosition(&C::GetDescription, D), 15},
      {"SetDescription", virtualPosition(&C::SetDescription, D), 16},
      {"IsObsolete", virtualPosition(&C::IsObsolete, D), 17},
      {"SetObsolete", virtualPosition(&C::SetObsolete, D), 18},
      {"IsRuntime", virtualPosition(&C::IsRuntime, D), 19},
  });
}

TEST(UiTables, UIMenuItem) {
  typedef CVyUIMenuItem C;
  const harness::Destructor D = harness::Destructor::None;
  harness::expectPositions({
      {"(not reached)", virtualPosition(&C::unreached0, D), 0},
      {"GetUID", virtualPosition(&C::GetUID, D), 1},
      {"SetUID", virtualPosition(&C::SetUID, D), 2},
      {"GetName", virtualPosition(&C::GetName, D), 3},
      {"SetName", virtualPosition(&C::SetName, D), 4},
      {"GetAliases", virtualPosition(&C::GetAliases, D), 5},
      {"AddAlias", virtualPosition(&C::AddAlias, D), 6},
      {"SetDefinition", virtualPosition(&C::SetDefinition, D), 7},
      {"GetDefinition", virtualPosition(&C::GetDefinition, D), 8},
      {"GetParent", virtualPosition(&C::GetParent, D), 9},
      {"GetChildren", virtualPosition(&C::GetChildren, D), 10},
      {"IsAction", virtualPosition(&C::IsAction, D), 11},
      {"IsSeparator", virtualPosition(&C::IsSeparator, D), 12},
      {"SetToSeparator", virtualPosition(&C::SetToSeparator, D), 13},
      {"GetType", virtualPosition(&C::GetType, D), 14},
      {"SetType", virtualPosition(&C::SetType, D), 15},
      {"IsObsolete", virtualPosition(&C::IsObsolete, D), 16},
      {"SetObsolete", virtualPosition(&C::SetObsolete, D), 17},
      {"IsRuntime", virtualPosition(&C::IsRuntime, D), 18},
  });
}

TEST(UiTables, UIToolbarItem) {
  typedef CVyUIToolbarItem C;
  const harness::Destructor D = harness::Destructor::None;
  harness::expectPositions({
      {"(not reached)", virtualPosition(&C::unreached0, D), 0},
      {"GetUID", virtualPosition(&C::GetUID, D), 1},
      {"SetUID", virtualPosition(&C::SetUID, D), 2},
      {"GetName", virtualPosition(&C::GetName, D), 3},
      {"SetName", virtualPosition(&C::SetName, D), 4},
      {"GetAliases", virtualPosition(&C::GetAliases, D), 5},
      {"AddAlias", virtualPosition(&C::AddAlias, D), 6},
      {"SetDefinition", virtualPosition(&C::SetDefinition, D), 7},
      {"GetDefinition", virtualPosition(&C::GetDefinition, D), 8},
      {"GetParent", virtualPosition(&C::GetParent, D), 9},
      {"GetChildren", virtualPosition(&C::GetChildren, D), 10},
      {"GetType", virtualPosition(&C::GetType, D), 11},
      {"IsAction", virtualPosition(&C::IsAction, D), 12},
      {"IsSeparator", virtualPosition(&C::IsSeparator, D), 13},
      {"SetToSeparator", virtualPosition(&C::SetToSeparator, D), 14},
      {"GetOnByDefault", virtualPosition(&C::GetOnByDefault, D), 15},
      {"SetOnByDefault", virtualPosition(&C::SetOnByDefault, D), 16},
      {"GetOrientation", virtualPosition(&C::GetOrientation, D), 17},
      {"SetOrientation", virtualPosition(&C::SetOrientation, D), 18},
      {"GetMovable", virtualPosition(&C::GetMovable, D), 19},
      {"SetMovable", virtualPosition(&C::SetMovable, D), 20},
      {"GetDefXLocation", virtualPosition(&C::GetDefXLocation, D), 21},
      {"SetDefXLocation", virtualPosition(&C::SetDefXLocation, D), 22},
      {"GetDefYLocation", virtualPosition(&C::GetDefYLocation, D), 23},
      {"SetDefYLocation", virtualPosition(&C::SetDefYLocation, D), 24},
      {"IsInMatrixToolbar", virtualPosition(&C::IsInMatrixToolbar, D), 25},
      {"SetInMatrixToolbar", virtualPosition(&C::SetInMatrixToolbar, D), 26},
      {"GetMatrixToolbarIndex", virtualPosition(&C::GetMatrixToolbarIndex, D), 27},
      {"SetMatrixToolbarIndex", virtualPosition(&C::SetMatrixToolbarIndex, D), 28},
      {"IsExpanded", virtualPosition(&C::IsExpanded, D), 29},
      {"SetExpanded", virtualPosition(&C::SetExpanded, D), 30},
      {"GetRows", virtualPosition(&C::GetRows, D), 31},
      {"SetRows", virtualPosition(&C::SetRows, D), 32},
      {"IsObsolete", virtualPosition(&C::IsObsolete, D), 33},
      {"SetObsolete", virtualPosition(&C::SetObsolete, D), 34},
      {"GetFlyoutID", virtualPosition(&C::GetFlyoutID, D), 35},
      {"SetFlyoutID", virtualPosition(&C::SetFlyoutID, D), 36},
      {"GetDockRow", virtualPosition(&C::GetDockRow, D), 37},
      {"SetDockRow", virtualPosition(&C::SetDockRow, D), 38},
      {"GetDockColumn", virtualPosition(&C::GetDockColumn, D), 39},
      {"SetDockColumn", virtualPosition(&C::SetDockColumn, D), 40},
      {"IsRuntime", virtualPosition(&C::IsRuntime, D), 41},
  });
}

TEST(UiTables, UIImageItem) {
  typedef CVyUIImageItem C;
  const harness::Destructor D = harness::Destructor::None;
  harness::expectPositions({
      {"(not reached)", virtualPosition(&C::unreached0, D), 0},
      {"GetUID", virtualPosition(&C::GetUID, D), 1},
      {"SetUID", virtualPosition(&C::SetUID, D), 2},
      {"GetName", virtualPosition(&C::GetName, D), 3},
      {"SetName", virtualPosition(&C::SetName, D), 4},
      {"GetUITitleName", virtualPosition(&C::GetUITitleName, D), 5},
      {"SetUITitleName", virtualPosition(&C::SetUITitleName, D), 6},
      {"GetImageLibFile", virtualPosition(&C::GetImageLibFile, D), 7},
      {"SetImageLibFile", virtualPosition(&C::SetImageLibFile, D), 8},
      {"GetImageName", virtualPosition(&C::GetImageName, D), 9},
      {"SetImageName", virtualPosition(&C::SetImageName, D), 10},
      {"SetDefinition", virtualPosition(&C::SetDefinition, D), 11},
      {"GetDefinition", virtualPosition(&C::GetDefinition, D), 12},
      {"IsObsolete", virtualPosition(&C::IsObsolete, D), 13},
      {"SetObsolete", virtualPosition(&C::SetObsolete, D), 14},
      {"GetParent", virtualPosition(&C::GetParent, D), 15},
      {"GetChildren", virtualPosition(&C::GetChildren, D), 16},
      {"IsSeparator", virtualPosition(&C::IsSeparator, D), 17},
      {"SetToSeparator", virtualPosition(&C::SetToSeparator, D), 18},
      {"IsRuntime", virtualPosition(&C::IsRuntime, D), 19},
      {"GetColumns", virtualPosition(&C::GetColumns, D), 20},
      {"SetColumns", virtualPosition(&C::SetColumns, D), 21},
      {"GetRows", virtualPosition(&C::GetRows, D), 22},
      {"SetRows", virtualPosition(&C::SetRows, D), 23},
  });
}

// This collection has no row for a count or for access by index. Its contents are reached through
// CreateIterator at 2 or FindItem at 3, and Has therefore stands at 4, not at 7 as in the menu
// item collection.
TEST(UiTables, UIItemDefinitionCollection) {
  typedef CVyUIItemDefinitionCollection C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"Add", virtualPosition(&C::Add, D), 1},
      {"CreateIterator", virtualPosition(&C::CreateIterator, D), 2},
      {"FindItem", virtualPosition(&C::FindItem, D), 3},
      {"Has", virtualPosition(&C::Has, D), 4},
  });
}

// InsertAfter comes before Add and takes position 1. It moves the common operations up by one
// compared with the image item collection: Add is 2 here and 1 there, GetItem 5 here and 4 there.
TEST(UiTables, UIMenuItemCollection) {
  typedef CVyUIMenuItemCollection C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"InsertAfter", virtualPosition(&C::InsertAfter, D), 1},
      {"Add", virtualPosition(&C::Add, D), 2},
      {"Remove", virtualPosition(&C::Remove, D), 3},
      {"GetCount", virtualPosition(&C::GetCount, D), 4},
      {"GetItem", virtualPosition(&C::GetItem, D), 5},
      {"Clear", virtualPosition(&C::Clear, D), 6},
      {"Has", virtualPosition(&C::Has, D), 7},
  });
}

// The seven positions are the same as for the menu item collection, yet the two classes are
// declared separately. A change to one does not carry over to the other, so each needs its own
// check.
TEST(UiTables, UIToolbarItemCollection) {
  typedef CVyUIToolbarItemCollection C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"InsertAfter", virtualPosition(&C::InsertAfter, D), 1},
      {"Add", virtualPosition(&C::Add, D), 2},
      {"Remove", virtualPosition(&C::Remove, D), 3},
      {"GetCount", virtualPosition(&C::GetCount, D), 4},
      {"GetItem", virtualPosition(&C::GetItem, D), 5},
      {"Clear", virtualPosition(&C::Clear, D), 6},
      {"Has", virtualPosition(&C::Has, D), 7},
  });
}

// There is no InsertAfter here, so the table starts with Add at 1 and ends with Has at 6. Adding
// InsertAfter in front for the sake of likeness with the menu and toolbar collections would shift
// all six rows.
TEST(UiTables, UIImageItemCollection) {
  typedef CVyUIImageItemCollection C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"Add", virtualPosition(&C::Add, D), 1},
      {"Remove", virtualPosition(&C::Remove, D), 2},
      {"GetCount", virtualPosition(&C::GetCount, D), 3},
      {"GetItem", virtualPosition(&C::GetItem, D), 4},
      {"Clear", virtualPosition(&C::Clear, D), 5},
      {"Has", virtualPosition(&C::Has, D), 6},
  });
}

TEST(UiTables, UIAccelerator) {
  typedef CVyUIAccelerator C;
  const harness::Destructor D = harness::Destructor::None;
  harness::expectPositions({
      {"(not reached)", virtualPosition(&C::unreached0, D), 0},
      {"GetUID", virtualPosition(&C::GetUID, D), 1},
      {"SetUID", virtualPosition(&C::SetUID, D), 2},
      {"GetName", virtualPosition(&C::GetName, D), 3},
      {"SetName", virtualPosition(&C::SetName, D), 4},
      {"SetDefinition", virtualPosition(&C::SetDefinition, D), 5},
      {"GetDefinition", virtualPosition(&C::GetDefinition, D), 6},
      {"GetKeySequence", virtualPosition(&C::GetKeySequence, D), 7},
      {"SetKeySequence", virtualPosition(&C::SetKeySequence, D), 8},
      {"IsObsolete", virtualPosition(&C::IsObsolete, D), 9},
      {"SetObsolete", virtualPosition(&C::SetObsolete, D), 10},
      {"IsRuntime", virtualPosition(&C::IsRuntime, D), 11},
  });
}

TEST(UiTables, UITempOverrideKey) {
  typedef CVyUITempOverrideKey C;
  const harness::Destructor D = harness::Destructor::None;
  harness::expectPositions({
      {"(not reached)", virtualPosition(&C::unreached0, D), 0},
      {"GetUID", virtualPosition(&C::GetUID, D), 1},
      {"SetUID", virtualPosition(&C::SetUID, D), 2},
      {"GetName", virtualPosition(&C::GetName, D), 3},
      {"SetName", virtualPosition(&C::SetName, D), 4},
      {"GetDescription", virtualPosition(&C::GetDescription, D), 5},
      {"SetDescription", virtualPosition(&C::SetDescription, D), 6},
      {"GetKeySequence", virtualPosition(&C::GetKeySequence, D), 7},
      {"SetKeySequence", virtualPosition(&C::SetKeySequence, D), 8},
      {"GetKeyDownMacro", virtualPosition(&C::GetKeyDownMacro, D), 9},
      {"SetKeyDownMacro", virtualPosition(&C::SetKeyDownMacro, D), 10},
      {"GetKeyUpMacro", virtualPosition(&C::GetKeyUpMacro, D), 11},
      {"SetKeyUpMacro", virtualPosition(&C::SetKeyUpMacro, D), 12},
      {"IsObsolete", virtualPosition(&C::IsObsolete, D), 13},
      {"SetObsolete", virtualPosition(&C::SetObsolete, D), 14},
      {"IsRuntime", virtualPosition(&C::IsRuntime, D), 15},
  });
}

TEST(UiTables, UIButton) {
  typedef CVyUIButton C;
  const harness::Destructor D = harness::Destructor::None;
  harness::expectPositions({
      {"(not reached)", virtualPosition(&C::unreached0, D), 0},
      {"GetUID", virtualPosition(&C::GetUID, D), 1},
      {"SetUID", virtualPosition(&C::SetUID, D), 2},
      {"GetName", virtualPosition(&C::GetName, D), 3},
      {"SetName", virtualPosition(&C::SetName, D), 4},
      {"SetDefinition", virtualPosition(&C::SetDefinition, D), 5},
      {"GetDefinition", virtualPosition(&C::GetDefinition, D), 6},
      {"GetButtonNumber", virtualPosition(&C::GetButtonNumber, D), 7},
      {"IsObsolete", virtualPosition(&C::IsObsolete, D), 8},
      {"SetObsolete", virtualPosition(&C::SetObsolete, D), 9},
      {"IsRuntime", virtualPosition(&C::IsRuntime, D), 10},
  });
}

TEST(UiTables, UIDoubleClickAction) {
  typedef CVyUIDoubleClickAction C;
  const harness::Destructor D = harness::Destructor::None;
  harness::expectPositions({
      {"(not reached)", virtualPosition(&C::unreached0, D), 0},
      {"GetUID", virtualPosition(&C::GetUID, D), 1},
      {"SetUID", virtualPosition(&C::SetUID, D), 2},
      {"GetName", virtualPosition(&C::GetName, D), 3},
      {"SetName", virtualPosition(&C::SetName, D), 4},
      {"GetDxfClassName", virtualPosition(&C::GetDxfClassName, D), 5},
      {"SetDefinition", virtualPosition(&C::SetDefinition, D), 6},
      {"GetDefinition", virtualPosition(&C::GetDefinition, D), 7},
      {"IsObsolete", virtualPosition(&C::IsObsolete, D), 8},
      {"SetObsolete", virtualPosition(&C::SetObsolete, D), 9},
      {"IsRuntime", virtualPosition(&C::IsRuntime, D), 10},
  });
}

TEST(UiTables, UITabletMenu) {
  typedef CVyUITabletMenu C;
  const harness::Destructor D = harness::Destructor::None;
  harness::expectPositions({
      {"(not reached)", virtualPosition(&C::unreached0, D), 0},
      {"GetRowsNumber", virtualPosition(&C::GetRowsNumber, D), 1},
      {"SetRowsNumber", virtualPosition(&C::SetRowsNumber, D), 2},
      {"GetColumnsNumber", virtualPosition(&C::GetColumnsNumber, D), 3},
      {"SetColumnsNumber", virtualPosition(&C::SetColumnsNumber, D), 4},
      {"GetItem", virtualPosition(&C::GetItem, D), 5},
      {"SetItem", virtualPosition(&C::SetItem, D), 6},
      {"GetName", virtualPosition(&C::GetName, D), 7},
      {"IsObsolete", virtualPosition(&C::IsObsolete, D), 8},
      {"SetObsolete", virtualPosition(&C::SetObsolete, D), 9},
      {"IsRuntime", virtualPosition(&C::IsRuntime, D), 10},
  });
}

// Unlike the item classes, this one is counted with a virtual destructor, so GetShow at 1 is its
// first operation and there is no placeholder. Changing the destructor to a plain one would also
// change what stands at 0.
TEST(UiTables, UIDockableWindow) {
  typedef CVyUIDockableWindow C;
  const harness::Destructor D = harness::Destructor::Virtual;
  // GetAvailableOrientations at 3 has no setter and separates the show pair at 1 and 2 from the
  // orientation pair at 4 and 5. The last four rows, 8 to 11, are getters only.
  harness::expectPositions({
      {"GetShow", virtualPosition(&C::GetShow, D), 1},
      {"SetShow", virtualPosition(&C::SetShow, D), 2},
      {"GetAvailableOrientations", virtualPosition(&C::GetAvailableOrientations, D), 3},
      {"GetOrientation", virtualPosition(&C::GetOrientation, D), 4},
      {"SetOrientation", virtualPosition(&C::SetOrientation, D), 5},
      {"GetAllowDocking", virtualPosition(&C::GetAllowDocking, D), 6},
      {"SetAllowDocking", virtualPosition(&C::SetAllowDocking, D), 7},
      {"GetName", virtualPosition(&C::GetName, D), 8},
      {"GetObjectName", virtualPosition(&C::GetObjectName, D), 9},
      {"GetDescription", virtualPosition(&C::GetDescription, D), 10},
      {"GetIconResPath", virtualPosition(&C::GetIconResPath, D), 11},
  });
}

// GetMenuContext stands between the two On operations, at 2. Grouping OnCommand and OnUpdateMenu
// together in the class would exchange the positions 2 and 3, and both rows would fail.
TEST(UiTables, UIContext) {
  typedef CVyUIContext C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"OnCommand", virtualPosition(&C::OnCommand, D), 1},
      {"GetMenuContext", virtualPosition(&C::GetMenuContext, D), 2},
      {"OnUpdateMenu", virtualPosition(&C::OnUpdateMenu, D), 3},
  });
}

// The smaller collections share a start of Add, Remove and GetCount at 1 to 3. Here GetItem
// follows at 4, and there is no row for Clear or Has, which the menu, toolbar and image
// collections do have.
TEST(UiTables, UIAcceleratorsCollection) {
  typedef CVyUIAcceleratorsCollection C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"Add", virtualPosition(&C::Add, D), 1},
      {"Remove", virtualPosition(&C::Remove, D), 2},
      {"GetCount", virtualPosition(&C::GetCount, D), 3},
      {"GetItem", virtualPosition(&C::GetItem, D), 4},
  });
}

// The four positions match those of the accelerators collection. They are checked again because
// this class declares its own virtuals, and a change in one of the two would leave the other test
// passing.
TEST(UiTables, UIButtonsCollection) {
  typedef CVyUIButtonsCollection C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"Add", virtualPosition(&C::Add, D), 1},
      {"Remove", virtualPosition(&C::Remove, D), 2},
      {"GetCount", virtualPosition(&C::GetCount, D), 3},
      {"GetItem", virtualPosition(&C::GetItem, D), 4},
  });
}

// GetItem is a single function here, so its plain member pointer is enough. The double-click
// collection has two of that name and must spell out the type.
TEST(UiTables, UITabletMenusCollection) {
  typedef CVyUITabletMenusCollection C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"Add", virtualPosition(&C::Add, D), 1},
      {"Remove", virtualPosition(&C::Remove, D), 2},
      {"GetCount", virtualPosition(&C::GetCount, D), 3},
      {"GetItem", virtualPosition(&C::GetItem, D), 4},
  });
}

// GetItem is overloaded, and the function type in each row selects one form. The const at the end
// belongs to that type: without it the type would not match the const member functions. The text
// form stands at 4 and the index form at 5, although their suffixes are __SWIG_1 and __SWIG_0.
// Exchanging the two declarations would send a number to the function that expects a string
// reference.
TEST(UiTables, UIDoubleClickActionsCollection) {
  typedef CVyUIDoubleClickActionsCollection C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"Add", virtualPosition(&C::Add, D), 1},
      {"Remove", virtualPosition(&C::Remove, D), 2},
      {"GetCount", virtualPosition(&C::GetCount, D), 3},
      {"GetItem__SWIG_1 (by text)", virtualPosition<CVyUIDoubleClickAction*(const CVyString&) const>(&C::GetItem, D), 4},
      {"GetItem__SWIG_0 (by index)", virtualPosition<CVyUIDoubleClickAction*(int) const>(&C::GetItem, D), 5},
  });
}

// The rows stop at GetCount, with no GetItem as in the accelerator, button and tablet menu
// collections. The first three positions are the same as theirs.
TEST(UiTables, UITempOverrideKeysCollection) {
  typedef CVyUITempOverrideKeysCollection C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"Add", virtualPosition(&C::Add, D), 1},
      {"Remove", virtualPosition(&C::Remove, D), 2},
      {"GetCount", virtualPosition(&C::GetCount, D), 3},
  });
}

// This collection has no Add or Remove rows, so GetCount is at 1 and GetItem at 2, against 3 and 4
// in the accelerators collection. Giving the class the same leading operations as its siblings
// would move all three rows.
TEST(UiTables, UIDockableWindowCollection) {
  typedef CVyUIDockableWindowCollection C;
  const harness::Destructor D = harness::Destructor::Virtual;
  harness::expectPositions({
      {"GetCount", virtualPosition(&C::GetCount, D), 1},
      {"GetItem", virtualPosition(&C::GetItem, D), 2},
      {"UpdateCurrentState", virtualPosition(&C::UpdateCurrentState, D), 3},
  });
}

}  // namespace
