// Groups (one customisation file each, with a collection per kind of item)
// and workspaces of the host's user interface, and the classes their
// operations hand out, which these entry points pass on unopened. Fillers
// hold the slots that no entry point reaches.
#pragma once
#include "oda/VtableFillers.h"
#include "qzkernel/CVyString.h"

// Declares abstract interfaces through which callers reach a group's or a workspace's collections
// of interface items. Both classes are tables of pure virtual calls, so the order of declaration
// fixes the slot each call uses. Collections and items come back as plain pointers to types that
// are only forward-declared here, which keeps this header independent of their definitions. Under
// SWIG the placeholder slots disappear from view, while the compiler still counts them.
class CVyUIItemDefinition;
class CVyUIMenuItem;
class CVyUIToolbarItem;
class CVyUIImageItem;
class CVyUIAccelerator;
class CVyUIButton;
class CVyUIDoubleClickAction;
class CVyUITabletMenu;
class CVyUITempOverrideKey;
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
// Ribbon collections, whose classes nothing here opens.
class CVyUIRibbonItemCollection;

#ifndef SWIG
// A ribbon item. Its row-element kind crosses as an opaque value (a pointer
// to the caller's value), so the wrapper does not see the enumeration.
class CVyUIRibbonItem {
 public:
  // A nested enumeration cannot be named from a forward declaration, so the compiler needs this
  // class body.
  enum RibbonItemType { kRowElementButton = 0, kRowElementSplitButton = 1, kRowElementComboBox = 2 };
};
#else
// SWIG gets only the incomplete type, enough to pass pointers through.
class CVyUIRibbonItem;
#endif

class CVyUIGroup {
 public:
#ifndef SWIG
  QORT_FILL1(unreached0)
#endif
  virtual const CVyString& GetName() const = 0;
  virtual const CVyString& GetFileName() const = 0;
  virtual bool IsBaseGroup() const = 0;
  virtual CVyUIItemDefinitionCollection* GetUIItemDefinitions() const = 0;
  virtual CVyUIToolbarItemCollection* GetToolbars() const = 0;
  virtual CVyUIToolbarItemCollection* GetNavigationToolbars() const = 0;
  virtual CVyUIMenuItemCollection* GetMenus() const = 0;
  virtual CVyUIMenuItemCollection* GetContextMenus() const = 0;
#ifndef SWIG
  QORT_FILL1(unreached9)
#endif
  virtual CVyUIRibbonItemCollection* GetRibbonTabSelectors() const = 0;
#ifndef SWIG
  QORT_FILL1(unreached11)
#endif
  virtual CVyUIRibbonItemCollection* GetRibbonQuickAccessBars() const = 0;
  virtual CVyUIRibbonItemCollection* GetRibbonSystemMenuItems() const = 0;
  virtual CVyUIRibbonItemCollection* GetRibbonHelpMenuItems() const = 0;
  virtual CVyUIDoubleClickActionsCollection* GetDoubleClickActions() const = 0;
  virtual CVyUIButtonsCollection* GetMouseButtons() const = 0;
  virtual CVyUIButtonsCollection* GetMouseClicks() const = 0;
  virtual CVyUIButtonsCollection* GetMouseShiftClicks() const = 0;
  virtual CVyUIButtonsCollection* GetMouseCtrlClicks() const = 0;
  virtual CVyUIButtonsCollection* GetMouseCtrlShiftClicks() const = 0;
  virtual CVyUIAcceleratorsCollection* GetAccelerators() const = 0;
  virtual CVyUITabletMenusCollection* GetTabletMenus() const = 0;
  virtual CVyUIButtonsCollection* GetTabletClicks() const = 0;
  virtual CVyUIButtonsCollection* GetTabletShiftClicks() const = 0;
  virtual CVyUIButtonsCollection* GetTabletCtrlClicks() const = 0;
  virtual CVyUIButtonsCollection* GetTabletCtrlShiftClicks() const = 0;
  virtual CVyUITempOverrideKeysCollection* GetTempOverrideKeys() const = 0;
  virtual CVyUIDoubleClickAction* GetMiddleButtonDoubleClickAction() const = 0;
  virtual void SetMiddleButtonDoubleClickAction(CVyUIDoubleClickAction* pAction) = 0;
  virtual CVyUIImageItemCollection* GetImageItems() const = 0;
  virtual bool IsRuntimeGroup() const = 0;
 protected:
  CVyUIGroup() {}
  // Protected and not virtual, so outside code cannot delete a group through this pointer.
  ~CVyUIGroup() {}
};

class CVyUIWorkspace {
 public:
#ifndef SWIG
  QORT_FILL1(unreached0)
#endif
  virtual const CVyString& GetName() const = 0;
  virtual void SetName(const CVyString& name) = 0;
  virtual const CVyString& GetLocalizedName() const = 0;
  virtual void SetLocalizedName(const CVyString& name) = 0;
  virtual const CVyString& GetFileName() const = 0;
  virtual void SetFileName(const CVyString& fileName) = 0;
  virtual const CVyString& GetDescription() const = 0;
  virtual void SetDescription(const CVyString& description) = 0;
  virtual CVyUIMenuItemCollection* GetMenus() const = 0;
  virtual CVyUIToolbarItemCollection* GetToolbars() const = 0;
  virtual CVyUIToolbarItemCollection* GetNavigationToolbars() const = 0;
#ifndef SWIG
  QORT_FILL1(unreached12)
#endif
  virtual CVyUIDockableWindowCollection* GetDockableWindows() const = 0;
  virtual bool GetStatusBarVisible() const = 0;
  virtual void SetStatusBarVisible(bool visible) = 0;
#ifndef SWIG
  QORT_FILL1(unreached16)
#endif
  virtual CVyUIRibbonItem* GetRibbonSystemMenu() const = 0;
  virtual void SetRibbonQuickAccessBar(CVyUIRibbonItem* pBar, CVyString id) = 0;
 protected:
  CVyUIWorkspace() {}
  ~CVyUIWorkspace() {}
};

