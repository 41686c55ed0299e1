// The stand-in selection set: the merge records' members record their calls;
// the selectors and CreateSelectionSet hand out a new, empty set whose merge
// records its call and reports its options back in the result.
#include "qzkernel/CVySelectionSet.h"
#include "hostctl/Record.h"
#include "hostctl/Selection.h"

CVySelectionSet::CVySelectionSet() {}
CVySelectionSet::~CVySelectionSet() {}

// m_Classes starts out empty, so merging with default options reports zero found and zero groups.
CVySelectionSet::MergeOptions::MergeOptions() : m_RemoveOptions(0), m_pFilter(nullptr) {
  hostctl::record("MergeOptions::MergeOptions");
}
// Copies are recorded too. Merge takes its options by value, so passing a named object adds a copy
// and a destruction to the record around the merge itself.
CVySelectionSet::MergeOptions::MergeOptions(const MergeOptions& other)
    : m_RemoveOptions(other.m_RemoveOptions), m_pFilter(other.m_pFilter), m_Classes(other.m_Classes) {
  hostctl::record("MergeOptions::MergeOptions", other.m_RemoveOptions);
}
CVySelectionSet::MergeOptions& CVySelectionSet::MergeOptions::operator=(const MergeOptions& other) {
  hostctl::record("MergeOptions::operator=", other.m_RemoveOptions);
  m_RemoveOptions = other.m_RemoveOptions;
  // The pointer is copied, not the filter, so both objects refer to the same one afterwards.
  m_pFilter = other.m_pFilter;
  m_Classes = other.m_Classes;
  return *this;
}
// The filter is not deleted here; it stays with whoever made it.
CVySelectionSet::MergeOptions::~MergeOptions() { hostctl::record("MergeOptions::~MergeOptions"); }

// Every counter starts at zero; resultOf relies on that and sets just two of them.
CVySelectionSet::MergeResult::MergeResult()
    : m_Found(0), m_Duplicated(0), m_Removed(0), m_Groups(0), m_FoundNotInCurrentSpace(0),
      m_RemovedOnLockedLayers(0), m_RemovedOnOffLayers(0), m_RemovedOnFrozenLayers(0),
      m_RemovedNotInCurrentSpace(0), m_RemovedNotInWorkingSet(0), m_RemovedCloud(0) {
  hostctl::record("MergeResult::MergeResult");
}

namespace {
// The set made last, held without a reference of its own. It is not reset when that set is
// destroyed, so it may be used only while a caller still holds the set.
CVySelectionSet* g_lastCreated = nullptr;

// A set that stays empty: the adding and removing methods refuse with false, the setters drop what
// they are given, and the counts remain 0. Of its methods, only the destructor and the two Merge
// overloads record anything.
class StandInSelectionSet : public CVySelectionSet {
 public:
  ~StandInSelectionSet() override { hostctl::record("CVySelectionSet::~CVySelectionSet"); }
  size_t GetNumber() const override { return 0; }
  CVyDatabase* GetVyDatabase() const override { return nullptr; }
  size_t GetLength() const override { return 0; }
  size_t GetTotalSubents() const override { return 0; }
  // A reference is returned, so it must name an object that outlives the call; the library's
  // static null id does.
  const OdDbObjectId& GetId(size_t) const override { return OdDbObjectId::kNull; }
  size_t SubentGetLength(size_t) const override { return 0; }
  // Both indexes are ignored. The member exists because the returned reference needs an object
  // that lives as long as the set.
  const OdDbFullSubentPath& SubentGetId(size_t, size_t) const override { return m_path; }
  void Clear() override {}
  bool IsMember(const OdDbObjectId&) const override { return false; }
  bool IsMember(const OdDbFullSubentPath&) const override { return false; }
  void GetClassesFound(CLASS_VECTOR&, SIZE_T_VECTOR&) const override {}
  const OdRxClass* GetCommonBaseClass() const override { return nullptr; }
  const OdRxClass* GetCommonBasePEClass() const override { return nullptr; }
  void GetObjectsByClass(const OdRxClass*, OdDbObjectIdArray*) const override {}
  int GetNTHX(int, OdDbObjectId*) const override { return 0; }
  // Refused rather than silently dropped, which agrees with IsMember answering false afterwards.
  bool Add(const OdDbObjectId&) override { return false; }
  bool Remove(const OdDbObjectId&) override { return false; }
  bool SubentAdd(const OdDbFullSubentPath&) override { return false; }
  bool SubentRemove(const OdDbFullSubentPath&) override { return false; }
  void SetCustomFilter(CVySelectionFilter*) override {}
  CVySelectionFilter* GetCustomFilter() const override { return nullptr; }
  void AddObjectFilter(CVySelectionFilter*) override {}
  void ClearObjectFilters() override {}
  // The removal options come back as the count found, the classes' number
  // as the count of groups.
  MergeResult Merge(const CVySelectionSet* pSource, MergeOptions options) override {
    // The word "set" or "ids" tells the two overloads apart, since they record under the same
    // name.
    hostctl::record("CVySelectionSet::Merge", "set", pSource, options.m_RemoveOptions);
    return resultOf(options);
  }
  MergeResult Merge(const OdDbObjectIdArray* pSource, MergeOptions options) override {
    hostctl::record("CVySelectionSet::Merge", "ids", pSource, options.m_RemoveOptions);
    return resultOf(options);
  }
  void AddReactor(CVySelectionSetReactor*) override {}
  void RemoveReactor(CVySelectionSetReactor*) override {}
  bool IsHighlightEnabled() const override { return false; }
  void SetHighlightEnabled(bool) override {}
  // Null even though the set is merely empty, so callers have to test the pointer before they
  // loop.
  CVyIteratorSelectionData* CreateIterator() const override { return nullptr; }
  bool IsEmpty() const override { return true; }

 private:
  // With m_RemoveOptions 5 and two classes, the result has m_Found 5 and m_Groups 2, which lets a
  // caller check that its options arrived whole.
  static MergeResult resultOf(const MergeOptions& options) {
    MergeResult result;
    result.m_Found = static_cast<size_t>(options.m_RemoveOptions);
    result.m_Groups = options.m_Classes.size();
    return result;
  }
  OdDbFullSubentPath m_path;
};

CVySelectionSet* created() {
  // OdRxObjectImpl supplies the reference counting and starts the count at one. That one reference
  // goes to the caller, who has to release it.
  g_lastCreated = new OdRxObjectImpl<StandInSelectionSet>();
  return g_lastCreated;
}
}  // namespace

// Defines one selector. #Name turns the method name into text for the record, and the variadic
// part lists the values to record, so a reference can be recorded by its address and an id by its
// number.
#define SELECTOR(Name, Params, ...)                          \
  CVySelectionSet* CVySelectionSet::Name Params {            \
    hostctl::record("CVySelectionSet::" #Name, __VA_ARGS__); \
    return created();                                        \
  }
// The selectors differ in recorded name and arguments alone: none looks into the document, view or
// points.
SELECTOR(SelectAll, (CVyDocument* pDocument), pDocument)
SELECTOR(SelectLast, (CVyDocument* pDocument), pDocument)
SELECTOR(SelectPrevious, (CVyDocument* pDocument), pDocument)
SELECTOR(SelectByPoint, (const OdGePoint3d& point, double aperture, CVyView* pView), &point, aperture, pView)
SELECTOR(SelectByBox, (const OdGePoint3d& first, const OdGePoint3d& second, CVyView* pView), &first, &second, pView)
SELECTOR(SelectByWindow, (const OdGePoint3d& first, const OdGePoint3d& second, CVyView* pView), &first, &second,
         pView)
SELECTOR(SelectByCrossingWindow, (const OdGePoint3d& first, const OdGePoint3d& second, CVyView* pView), &first,
         &second, pView)
SELECTOR(SelectByPolygon, (const OdArray<OdGePoint3d>& points, CVyView* pView), &points, pView)
SELECTOR(SelectByCrossingPolygon, (const OdArray<OdGePoint3d>& points, CVyView* pView), &points, pView)
SELECTOR(SelectByFence, (const OdArray<OdGePoint3d>& points, CVyView* pView), &points, pView)
SELECTOR(SelectByView, (CVyView* pView), pView)
SELECTOR(SelectForHatch, (CVyView* pView, const OdGePoint3d& point, OdGeExtents3d* pExtents), pView, &point, pExtents)
SELECTOR(SelectGroup, (OdDbObjectId groupId), groupId.number())
#undef SELECTOR

CVySelectionSet* CreateSelectionSet(OdEdCommandContext* pCommandContext) {
  hostctl::record("CreateSelectionSet", pCommandContext);
  // Shares the path of the selectors, so lastCreatedSelectionSet reports this set as well.
  return created();
}

namespace hostctl {
// Null until the first set has been made.
CVySelectionSet* lastCreatedSelectionSet() { return g_lastCreated; }
}
