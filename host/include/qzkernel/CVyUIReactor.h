// Notifications of the user-interface customisation model. The host has no
// code for this class: every method is empty and inline and there is no
// virtual destructor, so whoever uses the class carries its type
// information and table.
#pragma once

class CVyString;
class CVyWidget;
class CVyUIToolbarItem;
class CVyUIItemDefinition;
class CVyUIMenuItem;
class CVyUIToolbar;
class CVyUIMenu;

class CVyUIReactor {
 public:
  virtual void OnToolbarItemCreated(CVyUIToolbarItem* pItem) {}
  virtual void OnItemDefinitionCreated(CVyUIItemDefinition* pDefinition) {}
  virtual void OnMenuItemCreated(CVyUIMenuItem* pItem) {}
  virtual void OnToolbarItemAboutToDestroy(CVyUIToolbarItem* pItem) {}
  virtual void OnItemDefinitionAboutToDestroy(CVyUIItemDefinition* pDefinition) {}
  virtual void OnMenuItemAboutToDestroy(CVyUIMenuItem* pItem) {}
  virtual void OnToolbarVisibilityChanged(CVyUIToolbar* pToolbar, bool bVisible) {}
#ifndef SWIG
  virtual void OnWorkspaceSwitched() {}
#endif
  virtual void OnSubMenuAboutToShow(CVyUIMenu* pMenu) {}
  virtual void OnInterfaceAboutToReload() {}
  virtual void OnInterfaceReloaded() {}
  virtual void OnRibbonControlCreated(const CVyString& name, CVyWidget*& pWidget) {}
};
