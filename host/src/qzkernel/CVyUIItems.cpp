// The stand-in user-interface items and collections: every operation
// records its arguments (strings with their address) and can be made to
// fail; items keep what they are given, collections keep their items in
// order. Pointers an item has nothing of its own for are fixed fakes, one
// per order (hostctl::uiItemFake).
#include "qzkernel/CVyUIItems.h"
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include "hostctl/Record.h"
#include "hostctl/UI.h"
#include "hostctl/UIItems.h"
#include "UIRecords.h"

// Gives the interface classes their destructor bodies and implements them as objects that hold
// their state in memory. Each operation first passes its name and arguments to Recorder::note and
// only then reads or changes state. Macros stamp out the properties, which live in maps keyed by
// operation name, so constructors and lookups must use the same keys. Items come from keep and
// belong to one static list, while windows, contexts and collections are plain heap objects whose
// destruction is counted. Collections hold bare pointers and own nothing.
CVyUIDockableWindow::~CVyUIDockableWindow() {}
CVyUIContext::~CVyUIContext() {}
CVyUIItemDefinitionCollection::~CVyUIItemDefinitionCollection() {}
CVyUIMenuItemCollection::~CVyUIMenuItemCollection() {}
CVyUIToolbarItemCollection::~CVyUIToolbarItemCollection() {}
CVyUIImageItemCollection::~CVyUIImageItemCollection() {}
CVyUIAcceleratorsCollection::~CVyUIAcceleratorsCollection() {}
CVyUIButtonsCollection::~CVyUIButtonsCollection() {}
CVyUITabletMenusCollection::~CVyUITabletMenusCollection() {}
CVyUIDoubleClickActionsCollection::~CVyUIDoubleClickActionsCollection() {}
CVyUITempOverrideKeysCollection::~CVyUITempOverrideKeysCollection() {}
CVyUIDockableWindowCollection::~CVyUIDockableWindowCollection() {}

namespace {

// Raised by the destructors of windows, contexts and collections. Items made through keep do not
// count.
int g_destroyed = 0;

using uirecords::shown;
// Joins the overloads brought in from uirecords. It has to stand before Recorder::note, whose
// unqualified call would not find it otherwise. PortableText keeps the recorded keys the same on
// every platform.
std::string shown(const QKeySequence& keys) { return '"' + keys.toString(QKeySequence::PortableText).toStdString() + '"'; }

CVyString text(const char* utf8) { return CVyString::from_utf8_str(utf8); }
// Asked anew on each call, so a test can change the answer between two operations on one object.
bool flagAnswer() { return hostctl::detail::uiFlagAnswer(); }
// The result is an address to compare, not an object to use: nothing of type T was built there.
// The type plays no part in the address, so order 9 gives the same pointer for a parent menu item
// and for a dark icon.
template <class T>
T* fake(int order) { return static_cast<T*>(hostctl::uiItemFake(order)); }

// What every stand-in object shares: its class name for the records and its
// properties, kept by the name of the operation that sets them.
class Recorder {
 public:
  // Keeps the pointer and not a copy, so the name must outlive the object. The callers here pass
  // string literals.
  explicit Recorder(const char* cls) : m_cls(cls) {}
  // Must stay virtual: keptItems deletes items through Recorder pointers, and byText needs a
  // polymorphic type for its cast.
  virtual ~Recorder() = default;
  // A key that was never set is added with an empty text. The reference stays good while other
  // keys are added, because std::map does not move its nodes.
  const CVyString& stored(const char* key) const { return m_texts[key]; }

 protected:
  // Records "<Class>::<operation>(<arguments>)", then runs an armed failure.
  template <class... A>
  void note(const char* op, const A&... args) const {
    // The arguments become text here, before the operation changes anything, so the record shows
    // the values as they came in. If an armed failure throws, the rest of the operation is skipped
    // and the state stays as it was.
    uirecords::noteIn(m_cls, op, {shown(args)...});
  }
  // The part before "::" in each record.
  const char* m_cls;
  // Mutable because the const getters use operator[], which adds an empty text for a key not yet
  // set.
  mutable std::map<std::string, CVyString> m_texts;
  // A flag that was never set reads as false, since operator[] value-initialises it.
  mutable std::map<std::string, bool> m_flags;
  // A number that was never set reads as 0.
  mutable std::map<std::string, int> m_ints;
};

// The shapes the item operations come in.
#define TEXT_PROPERTY(Get, Set)                                                      \
  const CVyString& Get() const override { note(#Get); return m_texts[#Set]; }        \
  void Set(const CVyString& v) override { note(#Set, v); m_texts[#Set] = v; }
// Stored under the getter's own name because there is no setter. The constructor must fill that
// key, or the text is empty.
#define TEXT_READ(Get) \
  const CVyString& Get() const override { note(#Get); return m_texts[#Get]; }
// Both halves use the setter's name as the key: SetShow(true) stores m_flags["SetShow"], and
// GetShow reads that same entry.
#define FLAG_PROPERTY(Get, Set)                                          \
  bool Get() const override { note(#Get); return m_flags[#Set]; }        \
  void Set(bool v) override { note(#Set, v); m_flags[#Set] = v; }
// Answers the shared flag and not anything stored in the item, so no operation on the item changes
// the result.
#define FLAG_READ(Get) \
  bool Get() const override { note(#Get); return flagAnswer(); }
// The key is the setter's name, so a constructor that presets the value must write under "SetType"
// and not "GetType".
#define INT_PROPERTY(Get, Set)                                         \
  int Get() const override { note(#Get); return m_ints[#Set]; }        \
  void Set(int v) override { note(#Set, v); m_ints[#Set] = v; }
// A setter the host may refuse: it keeps the value and answers the flag.
#define INT_CHECKED_PROPERTY(Get, Set)                                              \
  int Get() const override { note(#Get); return m_ints[#Set]; }                     \
  bool Set(int v) override { note(#Set, v); m_ints[#Set] = v; return flagAnswer(); }
// The counterpart of TEXT_READ for numbers: the key is the getter's name, and only a constructor
// fills it.
#define INT_READ(Get) \
  int Get() const override { note(#Get); return m_ints[#Get]; }
// The order numbers are part of what callers can compare, so changing one changes the pointer they
// get.
#define POINTER_READ(Type, Get, order) \
  Type* Get() const override { note(#Get); return fake<Type>(order); }
// Keeps the bare pointer without owning it; it is null until SetDefinition is called. The macro
// also declares the member, so a class can use it only once.
#define DEFINITION_LINK                                                                             \
  void SetDefinition(CVyUIItemDefinition* p) override { note("SetDefinition", p); m_definition = p; } \
  CVyUIItemDefinition* GetDefinition() const override { note("GetDefinition"); return m_definition; } \
  CVyUIItemDefinition* m_definition = nullptr;
// The UID usually arrives through the constructor, which writes "SetUID" directly and so leaves no
// record of a SetUID call.
#define IDENTITY TEXT_PROPERTY(GetUID, SetUID) TEXT_PROPERTY(GetName, SetName)
// IsObsolete gives back what was set, while IsRuntime follows the shared flag.
#define STATUS FLAG_PROPERTY(IsObsolete, SetObsolete) FLAG_READ(IsRuntime)
// SetToSeparator leaves only a record. IsSeparator goes on answering the shared flag afterwards.
#define SEPARATOR \
  FLAG_READ(IsSeparator) void SetToSeparator() override { note("SetToSeparator"); }
// GetAliases hands out the address of the item's own array, so a change made through it shows in
// the item without an AddAlias record.
#define ALIASES                                                                       \
  CVyStringArray* GetAliases() override { note("GetAliases"); return &m_aliases; }    \
  void AddAlias(const CVyString& a) override { note("AddAlias", a); m_aliases.push_back(a); } \
  CVyStringArray m_aliases;
// The host fills the caller's string with the first text it was given.
#define ICON_INFO(Get, Set, order)                                                        \
  void* Get(CVyString& info) override { note(#Get, info); info = m_texts[#Set]; return fake<void>(order); } \
  void Set(const CVyString& first, const CVyString& second) override {                   \
    note(#Set, first, second);                                                            \
    m_texts[#Set] = first;                                                                \
  }
// The getter returns a reference to the member, so a caller holding it sees a later
// SetKeySequence.
#define KEY_SEQUENCE                                                                            \
  const QKeySequence& GetKeySequence() const override { note("GetKeySequence"); return m_keys; } \
  void SetKeySequence(const QKeySequence& keys) override { note("SetKeySequence", keys); m_keys = keys; } \
  QKeySequence m_keys;

class StandInItemDefinition final : public CVyUIItemDefinition, public Recorder {
 public:
  explicit StandInItemDefinition(const CVyString& id) : Recorder("CVyUIItemDefinition") { m_texts["SetID"] = id; }
  TEXT_PROPERTY(GetID, SetID)
  POINTER_READ(CVyUIContext, GetContext, 3)
  TEXT_PROPERTY(GetName, SetName)
  TEXT_PROPERTY(GetCommand, SetCommand)
  POINTER_READ(void, GetIcon, 8)
  POINTER_READ(void, GetDarkIcon, 9)
  POINTER_READ(void, GetLightIcon, 10)
  ICON_INFO(GetDarkIconInfo, SetDarkIconInfo, 11)
  ICON_INFO(GetLightIconInfo, SetLightIconInfo, 13)
  TEXT_PROPERTY(GetDescription, SetDescription)
  STATUS
};

class StandInMenuItem final : public CVyUIMenuItem, public Recorder {
 public:
  StandInMenuItem(int type, const CVyString& uid, const CVyString& name) : Recorder("CVyUIMenuItem") {
    m_ints["SetType"] = type;
    m_texts["SetUID"] = uid;
    m_texts["SetName"] = name;
  }
  IDENTITY
  ALIASES
  DEFINITION_LINK
  POINTER_READ(CVyUIMenuItem, GetParent, 9)
  POINTER_READ(CVyUIMenuItemCollection, GetChildren, 10)
  FLAG_READ(IsAction)
  SEPARATOR
  INT_PROPERTY(GetType, SetType)
  STATUS
};

class StandInToolbarItem final : public CVyUIToolbarItem, public Recorder {
 public:
  StandInToolbarItem(int type, const CVyString& uid) : Recorder("CVyUIToolbarItem") {
    m_ints["GetType"] = type;
    m_texts["SetUID"] = uid;
  }
  IDENTITY
  ALIASES
  DEFINITION_LINK
  POINTER_READ(CVyUIToolbarItem, GetParent, 9)
  POINTER_READ(CVyUIToolbarItemCollection, GetChildren, 10)
  INT_READ(GetType)
  FLAG_READ(IsAction)
  SEPARATOR
  FLAG_PROPERTY(GetOnByDefault, SetOnByDefault)
  INT_PROPERTY(GetOrientation, SetOrientation)
  FLAG_PROPERTY(GetMovable, SetMovable)
  INT_PROPERTY(GetDefXLocation, SetDefXLocation)
  INT_PROPERTY(GetDefYLocation, SetDefYLocation)
  FLAG_PROPERTY(IsInMatrixToolbar, SetInMatrixToolbar)
  INT_PROPERTY(GetMatrixToolbarIndex, SetMatrixToolbarIndex)
  FLAG_PROPERTY(IsExpanded, SetExpanded)
  INT_PROPERTY(GetRows, SetRows)
  STATUS
  const CVyString& GetFlyoutID() const override { note("GetFlyoutID"); return m_texts["SetFlyoutID"]; }
  // Keeps the text, then changes its own copy.
  void SetFlyoutID(CVyString id) override {
    note("SetFlyoutID", id);
    m_texts["SetFlyoutID"] = id;
    id = text("changed by the host");
  }
  INT_PROPERTY(GetDockRow, SetDockRow)
  INT_PROPERTY(GetDockColumn, SetDockColumn)
};

class StandInImageItem final : public CVyUIImageItem, public Recorder {
 public:
  StandInImageItem(const CVyString& imageName, const CVyString& uid) : Recorder("CVyUIImageItem") {
    m_texts["SetImageName"] = imageName;
    m_texts["SetUID"] = uid;
  }
  IDENTITY
  TEXT_PROPERTY(GetUITitleName, SetUITitleName)
  TEXT_PROPERTY(GetImageLibFile, SetImageLibFile)
  TEXT_PROPERTY(GetImageName, SetImageName)
  DEFINITION_LINK
  STATUS
  POINTER_READ(CVyUIImageItem, GetParent, 15)
  POINTER_READ(CVyUIImageItemCollection, GetChildren, 16)
  SEPARATOR
  INT_PROPERTY(GetColumns, SetColumns)
  INT_PROPERTY(GetRows, SetRows)
};

class StandInAccelerator final : public CVyUIAccelerator, public Recorder {
 public:
  explicit StandInAccelerator(const CVyString& uid) : Recorder("CVyUIAccelerator") { m_texts["SetUID"] = uid; }
  IDENTITY
  DEFINITION_LINK
  KEY_SEQUENCE
  STATUS
};

class StandInTempOverrideKey final : public CVyUITempOverrideKey, public Recorder {
 public:
  explicit StandInTempOverrideKey(const CVyString& uid) : Recorder("CVyUITempOverrideKey") { m_texts["SetUID"] = uid; }
  IDENTITY
  TEXT_PROPERTY(GetDescription, SetDescription)
  KEY_SEQUENCE
  TEXT_PROPERTY(GetKeyDownMacro, SetKeyDownMacro)
  TEXT_PROPERTY(GetKeyUpMacro, SetKeyUpMacro)
  STATUS
};

class StandInButton final : public CVyUIButton, public Recorder {
 public:
  StandInButton(int number, const CVyString& uid) : Recorder("CVyUIButton") {
    m_ints["GetButtonNumber"] = number;
    m_texts["SetUID"] = uid;
  }
  IDENTITY
  DEFINITION_LINK
  INT_READ(GetButtonNumber)
  STATUS
};

class StandInDoubleClickAction final : public CVyUIDoubleClickAction, public Recorder {
 public:
  StandInDoubleClickAction(const CVyString& dxfClassName, const CVyString& uid) : Recorder("CVyUIDoubleClickAction") {
    m_texts["GetDxfClassName"] = dxfClassName;
    m_texts["SetUID"] = uid;
  }
  IDENTITY
  TEXT_READ(GetDxfClassName)
  DEFINITION_LINK
  STATUS
};

class StandInTabletMenu final : public CVyUITabletMenu, public Recorder {
 public:
  StandInTabletMenu(int rows, int columns) : Recorder("CVyUITabletMenu") {
    m_ints["SetRowsNumber"] = rows;
    m_ints["SetColumnsNumber"] = columns;
    m_texts["GetName"] = text("GetName");
  }
  INT_CHECKED_PROPERTY(GetRowsNumber, SetRowsNumber)
  INT_CHECKED_PROPERTY(GetColumnsNumber, SetColumnsNumber)
  CVyUIItemDefinition* GetItem(int row, int column) const override {
    note("GetItem", row, column);
    auto it = m_cells.find({row, column});
    return it == m_cells.end() ? nullptr : it->second;
  }
  bool SetItem(int row, int column, CVyUIItemDefinition* p) override {
    note("SetItem", row, column, p);
    m_cells[{row, column}] = p;
    return flagAnswer();
  }
  TEXT_READ(GetName)
  STATUS

 private:
  // Keyed by row, then column, and holds only the cells that were set. The definitions are not
  // owned.
  std::map<std::pair<int, int>, CVyUIItemDefinition*> m_cells;
};

// Not kept in the items' list: whoever calls newDockableWindow gets an object of its own to
// delete.
class StandInDockableWindow final : public CVyUIDockableWindow, public Recorder {
 public:
  explicit StandInDockableWindow(int available) : Recorder("CVyUIDockableWindow") {
    m_ints["GetAvailableOrientations"] = available;
    // Each text answers with its operation's name, so GetIconResPath returns "GetIconResPath" and
    // a mixed-up getter shows at once.
    for (const char* op : {"GetName", "GetObjectName", "GetDescription", "GetIconResPath"}) m_texts[op] = text(op);
  }
  // Lets a test see through destroyedUIObjects whether the window was really deleted.
  ~StandInDockableWindow() override { ++g_destroyed; }
  FLAG_PROPERTY(GetShow, SetShow)
  INT_READ(GetAvailableOrientations)
  INT_CHECKED_PROPERTY(GetOrientation, SetOrientation)
  FLAG_PROPERTY(GetAllowDocking, SetAllowDocking)
  TEXT_READ(GetName)
  TEXT_READ(GetObjectName)
  TEXT_READ(GetDescription)
  TEXT_READ(GetIconResPath)
};

// Holds no state beyond the recorder: its operations leave records and GetMenuContext returns a
// fixed pointer.
class StandInContext final : public CVyUIContext, public Recorder {
 public:
  StandInContext() : Recorder("CVyUIContext") {}
  ~StandInContext() override { ++g_destroyed; }
  void OnCommand(int commandId) override { note("OnCommand", commandId); }
  void* GetMenuContext(const CVyString& menuName) override {
    // The menu name affects the record only; the same fake comes back for each name.
    note("GetMenuContext", menuName);
    return fake<void>(2);
  }
  void OnUpdateMenu(void* pMenu) override { note("OnUpdateMenu", pMenu); }
};

// One stand-in for every collection: each member is an operation that some
// collection declares, so it overrides where Base declares it and is never
// instantiated elsewhere. Base being abstract otherwise, a missing or
// misspelt operation does not compile.
template <class Base, class Item>
class StandInCollection final : public Base, public Recorder {
 public:
  // Takes over the list without recording an Add for each entry, so a collection can start filled
  // with no records.
  explicit StandInCollection(const char* cls, std::vector<Item*> items = {}) : Recorder(cls), m_items(std::move(items)) {}
  // Counts the collection alone; the items it points to are left as they are.
  ~StandInCollection() { ++g_destroyed; }
  bool InsertAfter(Item* p, Item* after) {
    note("InsertAfter", p, after);
    // Finds the first match when the same pointer is in the list twice. If after is absent the
    // list stays unchanged and the answer is false.
    auto it = std::find(m_items.begin(), m_items.end(), after);
    if (it == m_items.end()) return false;
    // With items a, b and after = a, the new item lands between them: a, p, b. After the last
    // item, it + 1 is end(), which insert accepts.
    m_items.insert(it + 1, p);
    return true;
  }
  bool Add(Item* p) {
    note("Add", p);
    // Accepts duplicates and null, so GetCount counts entries and not distinct items.
    m_items.push_back(p);
    return true;
  }
  bool Remove(Item* p) {
    note("Remove", p);
    auto it = std::find(m_items.begin(), m_items.end(), p);
    if (it == m_items.end()) return false;
    // Takes out one entry only: removing a from a, b, a leaves b, a. The item itself is not
    // deleted.
    m_items.erase(it);
    return true;
  }
  int GetCount() const {
    note("GetCount");
    return int(m_items.size());
  }
  Item* GetItem(int index) const {
    note("GetItem", index);
    // The sign is tested before the conversion to size_t, which would turn -1 into a huge index.
    // An index outside the list gives null.
    return index >= 0 && index < int(m_items.size()) ? m_items[size_t(index)] : nullptr;
  }
  void Clear(bool destroyItems) {
    // The flag is recorded and has no other effect: the list is emptied and the items stay alive
    // either way.
    note("Clear", destroyItems);
    m_items.clear();
  }
  bool Has(Item* p) const {
    note("Has", p);
    // Compares addresses, so another item with the same UID does not count as present.
    return std::find(m_items.begin(), m_items.end(), p) != m_items.end();
  }
  // The double-click actions by the class name of their objects.
  Item* GetItem(const CVyString& key) const {
    note("GetItem", key);
    return byText("GetDxfClassName", key);
  }
  Item* FindItem(const CVyString& id) const {
    note("FindItem", id);
    // Item definitions hold their ID under "SetID", whether it came from the constructor or a
    // later SetID call.
    return byText("SetID", id);
  }
  CVyUIItemDefinitionIterator* CreateIterator() const {
    note("CreateIterator");
    // Nothing can be walked through this pointer; it only shows that the call's result was passed
    // on.
    return fake<CVyUIItemDefinitionIterator>(2);
  }
  void UpdateCurrentState(void* pMainWindow) { note("UpdateCurrentState", pMainWindow); }

 private:
  // Looks only into stand-in items.
  Item* byText(const char* key, const CVyString& value) const {
    // Goes through the items in list order, so the first of several items with the same text wins.
    for (Item* p : m_items) {
      // A cast sideways, from the item's interface to its other base. It gives null for an item
      // that is no Recorder and for a null entry, and both are then skipped.
      const Recorder* r = dynamic_cast<const Recorder*>(p);
      if (r && r->stored(key) == value) return p;
    }
    return nullptr;
  }
  // Bare pointers in order of insertion. An item must outlive its use through the list.
  std::vector<Item*> m_items;
};

// The items, kept as the host keeps them until it ends them.
std::vector<std::unique_ptr<Recorder>>& keptItems() {
  // Built on first use, so a factory may be called while other static objects are still being set
  // up.
  static std::vector<std::unique_ptr<Recorder>> items;
  return items;
}
// Makes an item that the static list owns. Nothing takes entries out, so the pointer stays good
// until the list is destroyed at exit, and callers must not delete it.
template <class T, class... A>
T* keep(A&&... args) {
  auto made = std::make_unique<T>(std::forward<A>(args)...);
  // Taken before the move, which leaves made empty. The list's pointer is to the Recorder base, so
  // the full type has to be saved here.
  T* p = made.get();
  keptItems().push_back(std::move(made));
  return p;
}

}  // namespace

namespace hostctl {
// Like the other item factories, returns a pointer the list owns and leaves no record.
CVyUIItemDefinition* newItemDefinition(const CVyString& id) { return keep<StandInItemDefinition>(id); }
CVyUIMenuItem* newMenuItem(int type, const CVyString& uid, const CVyString& name) { return keep<StandInMenuItem>(type, uid, name); }
CVyUIToolbarItem* newToolbarItem(int type, const CVyString& uid) { return keep<StandInToolbarItem>(type, uid); }
CVyUIImageItem* newImageItem(const CVyString& imageName, const CVyString& uid) { return keep<StandInImageItem>(imageName, uid); }
CVyUIAccelerator* newAccelerator(const CVyString& uid) { return keep<StandInAccelerator>(uid); }
CVyUITempOverrideKey* newTempOverrideKey(const CVyString& uid) { return keep<StandInTempOverrideKey>(uid); }
CVyUIButton* newButton(int buttonNumber, const CVyString& uid) { return keep<StandInButton>(buttonNumber, uid); }
CVyUIDoubleClickAction* newDoubleClickAction(const CVyString& dxfClassName, const CVyString& uid) {
  return keep<StandInDoubleClickAction>(dxfClassName, uid);
}
CVyUITabletMenu* newTabletMenu(int rows, int columns) { return keep<StandInTabletMenu>(rows, columns); }

// Plain new, unlike the items: the caller owns the window, and deleting it raises g_destroyed.
CVyUIDockableWindow* newDockableWindow(int availableOrientations) { return new StandInDockableWindow(availableOrientations); }
// Owned by the caller, as with the window above.
CVyUIContext* newUIContext() { return new StandInContext(); }

// Builds the function name, the types and the recorded class name from one word: ButtonsCollection
// with Button gives newButtonsCollection, whose records start with "CVyUIButtonsCollection". The
// caller owns the result.
#define NEW_COLLECTION(Name, Item) \
  CVyUI##Name* new##Name() { return new StandInCollection<CVyUI##Name, CVyUI##Item>("CVyUI" #Name); }
NEW_COLLECTION(ItemDefinitionCollection, ItemDefinition)
NEW_COLLECTION(MenuItemCollection, MenuItem)
NEW_COLLECTION(ToolbarItemCollection, ToolbarItem)
NEW_COLLECTION(ImageItemCollection, ImageItem)
NEW_COLLECTION(AcceleratorsCollection, Accelerator)
NEW_COLLECTION(ButtonsCollection, Button)
NEW_COLLECTION(DoubleClickActionsCollection, DoubleClickAction)
NEW_COLLECTION(TabletMenusCollection, TabletMenu)
NEW_COLLECTION(TempOverrideKeysCollection, TempOverrideKey)
#undef NEW_COLLECTION
CVyUIDockableWindowCollection* newDockableWindowCollection(const std::vector<CVyUIDockableWindow*>& windows) {
  // Copies the list of pointers, so later changes to the caller's vector do not reach the
  // collection. The windows still belong to their owner.
  return new StandInCollection<CVyUIDockableWindowCollection, CVyUIDockableWindow>("CVyUIDockableWindowCollection", windows);
}
// A running total that is not reset, so compare the values before and after the step of interest.
int destroyedUIObjects() { return g_destroyed; }
// The offset gives the items a number range of their own: order 9 asks uiFake for 3009.
void* uiItemFake(int order) { return uiFake(3000 + order); }
}  // namespace hostctl
