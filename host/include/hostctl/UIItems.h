// Test control of the stand-in user-interface items and collections. Every
// operation of them records "<Class>::<operation>(<arguments>)" (strings with
// their address) and runs an armed failure; bool answers of items come from
// hostctl::setUIFlagAnswer.
#pragma once
#include <vector>
#include "qzkernel/CVyString.h"

class CVyUIItemDefinition;
class CVyUIMenuItem;
class CVyUIToolbarItem;
class CVyUIImageItem;
class CVyUIAccelerator;
class CVyUITempOverrideKey;
class CVyUIButton;
class CVyUIDoubleClickAction;
class CVyUITabletMenu;
class CVyUIDockableWindow;
class CVyUIContext;
class CVyUIItemDefinitionCollection;
class CVyUIMenuItemCollection;
class CVyUIToolbarItemCollection;
class CVyUIImageItemCollection;
class CVyUIAcceleratorsCollection;
class CVyUIButtonsCollection;
class CVyUIDoubleClickActionsCollection;
class CVyUITabletMenusCollection;
class CVyUITempOverrideKeysCollection;
class CVyUIDockableWindowCollection;

namespace hostctl {

// Items as the root makes them, from what its creators are given. The
// stand-in keeps them until the process ends (ending one only records).
CVyUIItemDefinition* newItemDefinition(const CVyString& id = CVyString());
CVyUIMenuItem* newMenuItem(int type = 0, const CVyString& uid = CVyString(), const CVyString& name = CVyString());
CVyUIToolbarItem* newToolbarItem(int type = 0, const CVyString& uid = CVyString());
CVyUIImageItem* newImageItem(const CVyString& imageName = CVyString(), const CVyString& uid = CVyString());
CVyUIAccelerator* newAccelerator(const CVyString& uid = CVyString());
CVyUITempOverrideKey* newTempOverrideKey(const CVyString& uid = CVyString());
CVyUIButton* newButton(int buttonNumber = 0, const CVyString& uid = CVyString());
CVyUIDoubleClickAction* newDoubleClickAction(const CVyString& dxfClassName = CVyString(), const CVyString& uid = CVyString());
CVyUITabletMenu* newTabletMenu(int rows = 0, int columns = 0);

// Owned by the caller, ended by their delete_ entry points. A window's and
// a tablet menu's read-only texts are the names of their operations.
CVyUIDockableWindow* newDockableWindow(int availableOrientations = 0);
CVyUIContext* newUIContext();
CVyUIItemDefinitionCollection* newItemDefinitionCollection();
CVyUIMenuItemCollection* newMenuItemCollection();
CVyUIToolbarItemCollection* newToolbarItemCollection();
CVyUIImageItemCollection* newImageItemCollection();
CVyUIAcceleratorsCollection* newAcceleratorsCollection();
CVyUIButtonsCollection* newButtonsCollection();
CVyUIDoubleClickActionsCollection* newDoubleClickActionsCollection();
CVyUITabletMenusCollection* newTabletMenusCollection();
CVyUITempOverrideKeysCollection* newTempOverrideKeysCollection();
// Holds the given windows (it does not own them).
CVyUIDockableWindowCollection* newDockableWindowCollection(const std::vector<CVyUIDockableWindow*>& windows);
// How many collections, windows and contexts have been destroyed.
int destroyedUIObjects();

// The fixed pointer an item operation of the given order returns where the
// item has nothing of its own to lend (icons, parents, children, contexts).
void* uiItemFake(int order);

}  // namespace hostctl
