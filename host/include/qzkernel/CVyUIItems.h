// The items of the host's customisable user interface (command definitions,
// menu, toolbar and image items, accelerators, temporary override keys,
// buttons, double-click actions, tablet menus), their collections, dockable
// windows, the interface context and the empty style class.
//
// Items are made and ended only by the root (CVyUI): their first slot is a
// filler, and they have no public constructor or destructor. Collections,
// dockable windows and contexts start with a public virtual destructor.
// Every other operation is pure; the stand-in implements them.
#pragma once
#include "oda/VtableFillers.h"
#include "qzkernel/CVyString.h"
#include "qzkernel/CVyUIGroup.h"
#ifndef SWIG
#include <QKeySequence>
#endif

class CVyUIContext;
class CVyUIDockableWindow;
// Handed out by the definitions' collection; nothing here opens it.
class CVyUIItemDefinitionIterator;

// A command definition that menu, toolbar and image items, accelerators,
// buttons and double-click actions refer to.
class CVyUIItemDefinition {
 public:
#ifndef SWIG
  QORT_FILL1(unreached0)
#endif
  virtual void SetID(const CVyString& id) = 0;
  virtual const CVyString& GetID() const = 0;
  virtual CVyUIContext* GetContext() const = 0;
  virtual const CVyString& GetName() const = 0;
  virtual void SetName(const CVyString& name) = 0;
  virtual const CVyString& GetCommand() const = 0;
  virtual void SetCommand(const CVyString& command) = 0;
  virtual void* GetIcon() const = 0;
  virtual void* GetDarkIcon() const = 0;
  virtual void* GetLightIcon() const = 0;
  // The host fills the caller's string.
  virtual void* GetDarkIconInfo(CVyString& info) = 0;
  virtual void SetDarkIconInfo(const CVyString& smallIcon, const CVyString& largeIcon) = 0;
  virtual void* GetLightIconInfo(CVyString& info) = 0;
  virtual void SetLightIconInfo(const CVyString& smallIcon, const CVyString& largeIcon) = 0;
  virtual const CVyString& GetDescription() const = 0;
  virtual void SetDescription(const CVyString& description) = 0;
  virtual bool IsObsolete() const = 0;
  virtual void SetObsolete(bool obsolete) = 0;
  virtual bool IsRuntime() const = 0;

 protected:
  CVyUIItemDefinition() {}
  ~CVyUIItemDefinition() {}
};

// An entry of a menu, context menu or submenu.
class CVyUIMenuItem {
 public:
#ifndef SWIG
  QORT_FILL1(unreached0)
#endif
  virtual const CVyString& GetUID() const = 0;
  virtual void SetUID(const CVyString& uid) = 0;
  virtual const CVyString& GetName() const = 0;
  virtual void SetName(const CVyString& name) = 0;
  virtual CVyStringArray* GetAliases() = 0;
  virtual void AddAlias(const CVyString& alias) = 0;
  virtual void SetDefinition(CVyUIItemDefinition* pDefinition) = 0;
  virtual CVyUIItemDefinition* GetDefinition() const = 0;
  virtual CVyUIMenuItem* GetParent() const = 0;
  virtual CVyUIMenuItemCollection* GetChildren() const = 0;
  virtual bool IsAction() const = 0;
  virtual bool IsSeparator() const = 0;
  virtual void SetToSeparator() = 0;
  virtual int GetType() const = 0;
  virtual void SetType(int type) = 0;
  virtual bool IsObsolete() const = 0;
  virtual void SetObsolete(bool obsolete) = 0;
  virtual bool IsRuntime() const = 0;

 protected:
  CVyUIMenuItem() {}
  ~CVyUIMenuItem() {}
};

// A toolbar, or an entry of one (button, flyout, separator).
class CVyUIToolbarItem {
 public:
#ifndef SWIG
  QORT_FILL1(unreached0)
#endif
  virtual const CVyString& GetUID() const = 0;
  virtual void SetUID(const CVyString& uid) = 0;
  virtual const CVyString& GetName() const = 0;
  virtual void SetName(const CVyString& name) = 0;
  virtual CVyStringArray* GetAliases() = 0;
  virtual void AddAlias(const CVyString& alias) = 0;
  virtual void SetDefinition(CVyUIItemDefinition* pDefinition) = 0;
  virtual CVyUIItemDefinition* GetDefinition() const = 0;
  virtual CVyUIToolbarItem* GetParent() const = 0;
  virtual CVyUIToolbarItemCollection* GetChildren() const = 0;
  virtual int GetType() const = 0;
  virtual bool IsAction() const = 0;
  virtual bool IsSeparator() const = 0;
  virtual void SetToSeparator() = 0;
  virtual bool GetOnByDefault() const = 0;
  virtual void SetOnByDefault(bool on) = 0;
  virtual int GetOrientation() const = 0;
  virtual void SetOrientation(int orientation) = 0;
  virtual bool GetMovable() const = 0;
  virtual void SetMovable(bool movable) = 0;
  virtual int GetDefXLocation() const = 0;
  virtual void SetDefXLocation(int x) = 0;
  virtual int GetDefYLocation() const = 0;
  virtual void SetDefYLocation(int y) = 0;
  virtual bool IsInMatrixToolbar() const = 0;
  virtual void SetInMatrixToolbar(bool inMatrix) = 0;
  virtual int GetMatrixToolbarIndex() const = 0;
  virtual void SetMatrixToolbarIndex(int index) = 0;
  virtual bool IsExpanded() const = 0;
  virtual void SetExpanded(bool expanded) = 0;
  virtual int GetRows() const = 0;
  virtual void SetRows(int rows) = 0;
  virtual bool IsObsolete() const = 0;
  virtual void SetObsolete(bool obsolete) = 0;
  virtual const CVyString& GetFlyoutID() const = 0;
  // By value: the host keeps its own copy.
  virtual void SetFlyoutID(CVyString id) = 0;
  virtual int GetDockRow() const = 0;
  virtual void SetDockRow(int row) = 0;
  virtual int GetDockColumn() const = 0;
  virtual void SetDockColumn(int column) = 0;
  virtual bool IsRuntime() const = 0;

 protected:
  CVyUIToolbarItem() {}
  ~CVyUIToolbarItem() {}
};

// An item shown by an image taken from an image library file.
class CVyUIImageItem {
 public:
#ifndef SWIG
  QORT_FILL1(unreached0)
#endif
  virtual const CVyString& GetUID() const = 0;
  virtual void SetUID(const CVyString& uid) = 0;
  virtual const CVyString& GetName() const = 0;
  virtual void SetName(const CVyString& name) = 0;
  virtual const CVyString& GetUITitleName() const = 0;
  virtual void SetUITitleName(const CVyString& title) = 0;
  virtual const CVyString& GetImageLibFile() const = 0;
  virtual void SetImageLibFile(const CVyString& fileName) = 0;
  virtual const CVyString& GetImageName() const = 0;
  virtual void SetImageName(const CVyString& imageName) = 0;
  virtual void SetDefinition(CVyUIItemDefinition* pDefinition) = 0;
  virtual CVyUIItemDefinition* GetDefinition() const = 0;
  virtual bool IsObsolete() const = 0;
  virtual void SetObsolete(bool obsolete) = 0;
  virtual CVyUIImageItem* GetParent() const = 0;
  virtual CVyUIImageItemCollection* GetChildren() const = 0;
  virtual bool IsSeparator() const = 0;
  virtual void SetToSeparator() = 0;
  virtual bool IsRuntime() const = 0;
  virtual int GetColumns() const = 0;
  virtual void SetColumns(int columns) = 0;
  virtual int GetRows() const = 0;
  virtual void SetRows(int rows) = 0;

 protected:
  CVyUIImageItem() {}
  ~CVyUIImageItem() {}
};

// A keyboard shortcut. Its key sequence crosses as text through entry
// points of their own, so the wrapper does not see the Qt type.
class CVyUIAccelerator {
 public:
#ifndef SWIG
  QORT_FILL1(unreached0)
#endif
  virtual const CVyString& GetUID() const = 0;
  virtual void SetUID(const CVyString& uid) = 0;
  virtual const CVyString& GetName() const = 0;
  virtual void SetName(const CVyString& name) = 0;
  virtual void SetDefinition(CVyUIItemDefinition* pDefinition) = 0;
  virtual CVyUIItemDefinition* GetDefinition() const = 0;
#ifndef SWIG
  virtual const QKeySequence& GetKeySequence() const = 0;
  virtual void SetKeySequence(const QKeySequence& keys) = 0;
#endif
  virtual bool IsObsolete() const = 0;
  virtual void SetObsolete(bool obsolete) = 0;
  virtual bool IsRuntime() const = 0;

 protected:
  CVyUIAccelerator() {}
  ~CVyUIAccelerator() {}
};

// A key held down to switch a mode for as long as it is held.
class CVyUITempOverrideKey {
 public:
#ifndef SWIG
  QORT_FILL1(unreached0)
#endif
  virtual const CVyString& GetUID() const = 0;
  virtual void SetUID(const CVyString& uid) = 0;
  virtual const CVyString& GetName() const = 0;
  virtual void SetName(const CVyString& name) = 0;
  virtual const CVyString& GetDescription() const = 0;
  virtual void SetDescription(const CVyString& description) = 0;
#ifndef SWIG
  virtual const QKeySequence& GetKeySequence() const = 0;
  virtual void SetKeySequence(const QKeySequence& keys) = 0;
#endif
  virtual const CVyString& GetKeyDownMacro() const = 0;
  virtual void SetKeyDownMacro(const CVyString& macro) = 0;
  virtual const CVyString& GetKeyUpMacro() const = 0;
  virtual void SetKeyUpMacro(const CVyString& macro) = 0;
  virtual bool IsObsolete() const = 0;
  virtual void SetObsolete(bool obsolete) = 0;
  virtual bool IsRuntime() const = 0;

 protected:
  CVyUITempOverrideKey() {}
  ~CVyUITempOverrideKey() {}
};

// A mouse or tablet button.
class CVyUIButton {
 public:
#ifndef SWIG
  QORT_FILL1(unreached0)
#endif
  virtual const CVyString& GetUID() const = 0;
  virtual void SetUID(const CVyString& uid) = 0;
  virtual const CVyString& GetName() const = 0;
  virtual void SetName(const CVyString& name) = 0;
  virtual void SetDefinition(CVyUIItemDefinition* pDefinition) = 0;
  virtual CVyUIItemDefinition* GetDefinition() const = 0;
  virtual int GetButtonNumber() const = 0;
  virtual bool IsObsolete() const = 0;
  virtual void SetObsolete(bool obsolete) = 0;
  virtual bool IsRuntime() const = 0;

 protected:
  CVyUIButton() {}
  ~CVyUIButton() {}
};

// What a double click on an object of one class runs.
class CVyUIDoubleClickAction {
 public:
#ifndef SWIG
  QORT_FILL1(unreached0)
#endif
  virtual const CVyString& GetUID() const = 0;
  virtual void SetUID(const CVyString& uid) = 0;
  virtual const CVyString& GetName() const = 0;
  virtual void SetName(const CVyString& name) = 0;
  virtual const CVyString& GetDxfClassName() const = 0;
  virtual void SetDefinition(CVyUIItemDefinition* pDefinition) = 0;
  virtual CVyUIItemDefinition* GetDefinition() const = 0;
  virtual bool IsObsolete() const = 0;
  virtual void SetObsolete(bool obsolete) = 0;
  virtual bool IsRuntime() const = 0;

 protected:
  CVyUIDoubleClickAction() {}
  ~CVyUIDoubleClickAction() {}
};

// A tablet menu area: rows and columns of cells, each running a command.
class CVyUITabletMenu {
 public:
#ifndef SWIG
  QORT_FILL1(unreached0)
#endif
  virtual int GetRowsNumber() const = 0;
  virtual bool SetRowsNumber(int rows) = 0;
  virtual int GetColumnsNumber() const = 0;
  virtual bool SetColumnsNumber(int columns) = 0;
  virtual CVyUIItemDefinition* GetItem(int row, int column) const = 0;
  virtual bool SetItem(int row, int column, CVyUIItemDefinition* pDefinition) = 0;
  virtual const CVyString& GetName() const = 0;
  virtual bool IsObsolete() const = 0;
  virtual void SetObsolete(bool obsolete) = 0;
  virtual bool IsRuntime() const = 0;

 protected:
  CVyUITabletMenu() {}
  ~CVyUITabletMenu() {}
};

// A palette window of a workspace.
class CVyUIDockableWindow {
 public:
  virtual ~CVyUIDockableWindow();
  virtual bool GetShow() const = 0;
  virtual void SetShow(bool show) = 0;
  virtual int GetAvailableOrientations() const = 0;
  virtual int GetOrientation() const = 0;
  virtual bool SetOrientation(int orientation) = 0;
  virtual bool GetAllowDocking() const = 0;
  virtual void SetAllowDocking(bool allow) = 0;
  virtual const CVyString& GetName() const = 0;
  virtual const CVyString& GetObjectName() const = 0;
  virtual const CVyString& GetDescription() const = 0;
  virtual const CVyString& GetIconResPath() const = 0;
};

// Where a definition's commands run and its menus are updated.
class CVyUIContext {
 public:
  virtual ~CVyUIContext();
  virtual void OnCommand(int commandId) = 0;
  virtual void* GetMenuContext(const CVyString& menuName) = 0;
  virtual void OnUpdateMenu(void* pMenu) = 0;
};

// The interface style: no state, nothing the wrapper calls. Its two entry
// points are written by hand (one byte, no constructor or destructor run).
class CVyUIStyle {};
#ifndef SWIG
static_assert(sizeof(CVyUIStyle) == 1, "the style is one byte");
#endif

// Collections hold items of one class in order; the item is the host's, not
// the collection's. An index outside them answers null.
class CVyUIItemDefinitionCollection {
 public:
  virtual ~CVyUIItemDefinitionCollection();
  virtual bool Add(CVyUIItemDefinition* pDefinition) = 0;
  virtual CVyUIItemDefinitionIterator* CreateIterator() const = 0;
  virtual CVyUIItemDefinition* FindItem(const CVyString& id) const = 0;
  virtual bool Has(CVyUIItemDefinition* pDefinition) const = 0;
};

class CVyUIMenuItemCollection {
 public:
  virtual ~CVyUIMenuItemCollection();
  virtual bool InsertAfter(CVyUIMenuItem* pItem, CVyUIMenuItem* pAfter) = 0;
  virtual bool Add(CVyUIMenuItem* pItem) = 0;
  virtual bool Remove(CVyUIMenuItem* pItem) = 0;
  virtual int GetCount() const = 0;
  virtual CVyUIMenuItem* GetItem(int index) const = 0;
  virtual void Clear(bool destroyItems) = 0;
  virtual bool Has(CVyUIMenuItem* pItem) const = 0;
};

class CVyUIToolbarItemCollection {
 public:
  virtual ~CVyUIToolbarItemCollection();
  virtual bool InsertAfter(CVyUIToolbarItem* pItem, CVyUIToolbarItem* pAfter) = 0;
  virtual bool Add(CVyUIToolbarItem* pItem) = 0;
  virtual bool Remove(CVyUIToolbarItem* pItem) = 0;
  virtual int GetCount() const = 0;
  virtual CVyUIToolbarItem* GetItem(int index) const = 0;
  virtual void Clear(bool destroyItems) = 0;
  virtual bool Has(CVyUIToolbarItem* pItem) const = 0;
};

class CVyUIImageItemCollection {
 public:
  virtual ~CVyUIImageItemCollection();
  virtual bool Add(CVyUIImageItem* pItem) = 0;
  virtual bool Remove(CVyUIImageItem* pItem) = 0;
  virtual int GetCount() const = 0;
  virtual CVyUIImageItem* GetItem(int index) const = 0;
  virtual void Clear(bool destroyItems) = 0;
  virtual bool Has(CVyUIImageItem* pItem) const = 0;
};

class CVyUIAcceleratorsCollection {
 public:
  virtual ~CVyUIAcceleratorsCollection();
  virtual bool Add(CVyUIAccelerator* pItem) = 0;
  virtual bool Remove(CVyUIAccelerator* pItem) = 0;
  virtual int GetCount() const = 0;
  virtual CVyUIAccelerator* GetItem(int index) const = 0;
};

class CVyUIButtonsCollection {
 public:
  virtual ~CVyUIButtonsCollection();
  virtual bool Add(CVyUIButton* pItem) = 0;
  virtual bool Remove(CVyUIButton* pItem) = 0;
  virtual int GetCount() const = 0;
  virtual CVyUIButton* GetItem(int index) const = 0;
};

class CVyUITabletMenusCollection {
 public:
  virtual ~CVyUITabletMenusCollection();
  virtual bool Add(CVyUITabletMenu* pItem) = 0;
  virtual bool Remove(CVyUITabletMenu* pItem) = 0;
  virtual int GetCount() const = 0;
  virtual CVyUITabletMenu* GetItem(int index) const = 0;
};

// Found by the class name of the objects they act on, or by index.
class CVyUIDoubleClickActionsCollection {
 public:
  virtual ~CVyUIDoubleClickActionsCollection();
  virtual bool Add(CVyUIDoubleClickAction* pItem) = 0;
  virtual bool Remove(CVyUIDoubleClickAction* pItem) = 0;
  virtual int GetCount() const = 0;
  virtual CVyUIDoubleClickAction* GetItem(const CVyString& dxfClassName) const = 0;
  virtual CVyUIDoubleClickAction* GetItem(int index) const = 0;
};

// Nothing here reaches its items.
class CVyUITempOverrideKeysCollection {
 public:
  virtual ~CVyUITempOverrideKeysCollection();
  virtual bool Add(CVyUITempOverrideKey* pItem) = 0;
  virtual bool Remove(CVyUITempOverrideKey* pItem) = 0;
  virtual int GetCount() const = 0;
};

class CVyUIDockableWindowCollection {
 public:
  virtual ~CVyUIDockableWindowCollection();
  virtual int GetCount() const = 0;
  virtual CVyUIDockableWindow* GetItem(int index) const = 0;
  virtual void UpdateCurrentState(void* pMainWindow) = 0;
};
