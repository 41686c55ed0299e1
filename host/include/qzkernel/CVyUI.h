// The root of the host's customisable user interface: loading and saving,
// creating and destroying items, groups and workspaces, context menus, menu
// commands, refreshes, events and the reactors the host notifies. Every
// operation is pure; the stand-in implements them.
#pragma once
#include "qzkernel/CVyString.h"
#include "qzkernel/CVyUIGroup.h"

// Declares the abstract interface through which callers build, look up, show and tear down the
// parts of the user interface. A part is made by a Create call, handled as a raw pointer, and
// given back to the Destroy call of the same kind. Groups and workspaces are instead registered
// with Add and withdrawn with Remove. Runtime variants have their own Create and Destroy names but
// share the pointer types of the ordinary ones, so callers must remember which call made an
// object. Since everything is virtual, the order of the declarations fixes the table slots and
// must stay as it is.
class CVyUIReactor;
class CVyUIGroupIterator;
class CVyUIWorkspaceIterator;

class CVyUI {
 public:
  virtual ~CVyUI();
  // Loading and saving the interface return nothing, so the call itself does not tell a caller
  // about a failure; LoadResourceFile does return a bool.
  virtual void LoadInterface() = 0;
  virtual void SaveInterface() = 0;
  virtual bool LoadResourceFile(const CVyString& fileName, int flags = 0) = 0;
  // The result is untyped. Cast it back to exactly the type it was made from, because a cast from
  // void* adjusts nothing for base classes.
  virtual void* FindItem(const CVyString& groupName, const CVyString& itemId) = 0;
  virtual CVyUIItemDefinition* CreateItemDefinition(const CVyString& id) = 0;
  virtual void DestroyItemDefinition(CVyUIItemDefinition* pDefinition) = 0;
  virtual bool RemoveItemDefinition(CVyUIItemDefinition* pDefinition) = 0;
  virtual bool AddGroup(CVyUIGroup* pGroup) = 0;
  // Takes the name, while AddGroup takes the pointer; for workspaces both calls take the pointer.
  virtual bool RemoveGroup(const CVyString& name) = 0;
  virtual CVyUIGroup* GetStartUpGroup() = 0;
  virtual CVyUIWorkspace* GetStartUpWorkspace() = 0;
  virtual CVyUIGroup* GetGroup(const CVyString& name) = 0;
  // The iterator type is only forward-declared here. Include its full definition before using or
  // deleting one, as deleting an incomplete type can skip its destructor.
  virtual CVyUIGroupIterator* CreateGroupIterator() = 0;
  virtual bool AddWorkspace(CVyUIWorkspace* pWorkspace) = 0;
  virtual bool RemoveWorkspace(CVyUIWorkspace* pWorkspace) = 0;
  virtual CVyUIWorkspace* GetWorkspace(const CVyString& name) = 0;
  virtual CVyUIWorkspaceIterator* CreateWorkspaceIterator() = 0;
  virtual CVyUIWorkspace* GetCurrentWorkspace() = 0;
  virtual void SetCurrentWorkspace(CVyUIWorkspace* pWorkspace) = 0;
  virtual CVyString CreateUniqueID() = 0;
  virtual CVyUIGroup* CreateGroup(const CVyString& name, const CVyString& fileName) = 0;
  virtual CVyUIGroup* CreateRuntimeGroup(const CVyString& name) = 0;
  virtual CVyUIWorkspace* CreateWorkspace(const CVyString& name, const CVyString& fileName) = 0;
  // The three texts have the same type, so the compiler will not notice id and name being swapped.
  // The default argument is a temporary that lives until the end of the calling statement; an
  // implementation that needs the text later must copy it.
  virtual CVyUIMenuItem* CreateMenuItem(int type, const CVyString& id, const CVyString& name, const CVyString& definitionId = CVyString()) = 0;
  virtual void DestroyMenuItem(CVyUIMenuItem* pItem) = 0;
  // Default arguments are taken from the static type of the pointer: a call through CVyUI uses
  // type 0 and the empty id given here, whatever an override declares.
  virtual CVyUIToolbarItem* CreateToolbarItem(int type = 0, const CVyString& id = CVyString()) = 0;
  virtual void DestroyToolbarItem(CVyUIToolbarItem* pItem) = 0;
  virtual CVyUIRibbonItem* CreateRibbonTabItem(const CVyString& id = CVyString()) = 0;
  virtual CVyUIRibbonItem* CreateRibbonPanelItem(const CVyString& id = CVyString()) = 0;
  virtual CVyUIRibbonItem* CreateRibbonRowItem(const CVyString& id = CVyString()) = 0;
  // The kind is a checked enumeration and has no default, unlike the plain int type of the menu
  // and toolbar items.
  virtual CVyUIRibbonItem* CreateRibbonRowElementItem(CVyUIRibbonItem::RibbonItemType type, const CVyString& id = CVyString()) = 0;
  virtual CVyUIRibbonItem* CreateRibbonQuickAccessBar(const CVyString& id = CVyString()) = 0;
  virtual CVyUIRibbonItem* CreateRibbonSystemMenuItem(const CVyString& id = CVyString()) = 0;
  virtual CVyUIRibbonItem* CreateRibbonQuickAccessBarItem(const CVyString& id = CVyString()) = 0;
  virtual CVyUIRibbonItem* CreateRibbonHelpMenuItem(const CVyString& id = CVyString()) = 0;
  // The ribbon Destroy calls all take a CVyUIRibbonItem*, so a panel passed to the tab form still
  // compiles. The caller has to pair each one with the Create call that made the item.
  virtual void DestroyRibbonTabItem(CVyUIRibbonItem* pItem) = 0;
  virtual void DestroyRibbonPanelItem(CVyUIRibbonItem* pItem) = 0;
  virtual void DestroyRibbonRowItem(CVyUIRibbonItem* pItem) = 0;
  virtual void DestroyRibbonRowElementItem(CVyUIRibbonItem* pItem) = 0;
  virtual void DestroyRibbonQuickAccessBar(CVyUIRibbonItem* pItem) = 0;
  virtual void DestroyRibbonSystemMenuItem(CVyUIRibbonItem* pItem) = 0;
  virtual void DestroyRibbonHelpMenuItem(CVyUIRibbonItem* pItem) = 0;
  virtual void DestroyRibbonQuickAccessBarItem(CVyUIRibbonItem* pItem) = 0;
  virtual CVyUIDoubleClickAction* CreateDoubleClickAction(const CVyString& objectName, const CVyString& id = CVyString()) = 0;
  virtual void DestroyDoubleClickAction(CVyUIDoubleClickAction* pAction) = 0;
  // Any object pointer converts to void* silently, so a wrong pKey is not caught at compile time.
  virtual CVyUIAccelerator* CreateAccelerator(void* pKey, const CVyString& id = CVyString()) = 0;
  virtual void DestroyAccelerator(CVyUIAccelerator* pAccelerator) = 0;
  virtual CVyUIButton* CreateMouseButton(void* pCollection, int index, const CVyString& id = CVyString()) = 0;
  virtual void DestroyMouseButton(CVyUIButton* pButton) = 0;
  virtual CVyUITabletMenu* CreateTabletMenu(int rows, int columns) = 0;
  virtual void DestroyTabletMenu(CVyUITabletMenu* pMenu) = 0;
  virtual CVyUITempOverrideKey* CreateTempOverrideKey(const CVyString& id = CVyString()) = 0;
  virtual void DestroyTempOverrideKey(CVyUITempOverrideKey* pKey) = 0;
  virtual CVyUIImageItem* CreateImageItem(const CVyString& imageId, const CVyString& id = CVyString()) = 0;
  virtual void DestroyImageItem(CVyUIImageItem* pItem) = 0;
  virtual void* CreateRuntimeToolbar(const CVyString& name, const CVyString& id) = 0;
  // The id must not be given a default in the form above, or a call with one argument would be
  // ambiguous. This form returns a CVyString, the type DestroyRuntimeToolbar takes, whereas
  // callers of the other form supply the id themselves.
  virtual CVyString CreateRuntimeToolbar(const CVyString& name) = 0;
  virtual void DestroyRuntimeToolbar(const CVyString& id) = 0;
  virtual void AddUserDefaultContextMenu(void* pMenu) = 0;
  virtual void RemoveUserDefaultContextMenu(void* pMenu) = 0;
  virtual void AddUserObjectContextMenu(const CVyString& objectName, void* pMenu) = 0;
  // Removal takes both the name and the menu, so keep the pair that was given to the matching Add
  // call.
  virtual void RemoveUserObjectContextMenu(const CVyString& objectName, void* pMenu) = 0;
  virtual void AddUserCommandContextMenu(const CVyString& commandName, void* pMenu) = 0;
  virtual void RemoveUserCommandContextMenu(const CVyString& commandName, void* pMenu) = 0;
  virtual bool DisplayContextMenu(void* pMenu, int x, int y) = 0;
  // The text comes back through result, which must be a named variable because a temporary does
  // not bind to it; the int is returned separately.
  virtual int Menucmd(const CVyString& menu, CVyString& result) = 0;
  // Four bools in a row are easy to mix up: CheckEvents(false, false, true, false) sets only the
  // ribbon flag.
  virtual bool CheckEvents(bool menus, bool toolbars, bool ribbon, bool accelerators) = 0;
  virtual void ResetEvents() = 0;
  virtual void Update(bool all = false) = 0;
  virtual void UpdateMenu() = 0;
  virtual void UpdateRibbon() = 0;
  virtual void* UpdatePanelPreview(void* pPanel, int width, int height, const CVyString& id) = 0;
  virtual void SetCleanScreenState(bool clean) = 0;
  // The host keeps the pointer, not a reference: the reactor's owner removes
  // it before deleting it.
  virtual void AddUIReactor(CVyUIReactor* pReactor) = 0;
  // Pass the same pointer that was given to AddUIReactor.
  virtual void RemoveUIReactor(CVyUIReactor* pReactor) = 0;
  virtual CVyUIItemDefinition* CreateRuntimeItemDefinition(const CVyString& id) = 0;
  // Takes the same type as DestroyItemDefinition, so the compiler cannot tell a runtime definition
  // from an ordinary one.
  virtual void DestroyRuntimeItemDefinition(CVyUIItemDefinition* pDefinition) = 0;
  virtual CVyUIMenuItem* CreateRuntimeMenuItem(int type, const CVyString& id, const CVyString& name, const CVyString& definitionId = CVyString()) = 0;
  virtual void DestroyRuntimeMenuItem(CVyUIMenuItem* pItem) = 0;
  virtual CVyUIToolbarItem* CreateRuntimeToolbarItem(int type = 0) = 0;
  virtual void DestroyRuntimeToolbarItem(CVyUIToolbarItem* pItem) = 0;
  virtual CVyUIMenuItemCollection* GetVisibleMenuCollection() = 0;
  virtual CVyUIToolbarItemCollection* GetVisibleToolbarCollection() = 0;
  virtual CVyUIRibbonItemCollection* GetVisibleRibbonTabCollection() = 0;
  virtual CVyUIRibbonItem* GetVisibleRibbonSystemMenu() = 0;
  virtual CVyUIRibbonItem* GetVisibleRibbonQuickAccessBar() = 0;
  virtual CVyUIRibbonItem* GetVisibleRibbonHelpMenu() = 0;

 protected:
  CVyUI();

 private:
  // With copying deleted, passing the interface by value does not compile; it is handled by
  // pointer or reference.
  CVyUI(const CVyUI&) = delete;
  CVyUI& operator=(const CVyUI&) = delete;
};
