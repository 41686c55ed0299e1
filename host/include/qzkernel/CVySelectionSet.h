// The host's selection set: picked object ids, optionally with sub-entity
// paths, with filters, reactors and highlighting. An interface reached
// through its virtual functions; the selectors and CreateSelectionSet build
// new sets. Overloads stand in the order of their entry-point numbers.
#pragma once
#include <cstddef>
#include <vector>
#include "oda/OdArray.h"
#include "oda/OdDb.h"
#include "oda/OdDbFullSubentPath.h"
#include "oda/OdDbObjectIdArray.h"
#include "oda/OdDbSelectionSet.h"
#include "oda/OdGe.h"

// Holds a selection as a list of object ids, each with its own list of sub-entity paths, and
// combines such lists. A set comes from one of the static selectors or from CreateSelectionSet, is
// then read by index or step by step through an iterator, and is changed by single adds and
// removes or by Merge. Merge takes its options by value and reports what it did in a record of
// counters.
class CVyDatabase;
class CVyDocument;
class CVyView;
class CVySelectionSetReactor;
class CVyIteratorSelectionData;
class CVySelectionFilter;
class OdEdCommandContext;

class CVySelectionSet : public OdDbSelectionSet {
 public:
  // These vectors are filled by the host through references, so both sides must agree on the
  // vector's layout and allocator.
  typedef std::vector<const OdRxClass*> CLASS_VECTOR;
  typedef std::vector<size_t> SIZE_T_VECTOR;

  // Built, copied, assigned and destroyed only by the host's members.
  struct MergeOptions {
    MergeOptions();
    ~MergeOptions();
#ifndef SWIG
    // Merge takes the options by value, so a call with a named options object runs this copy
    // constructor, and the copy is destroyed afterwards.
    MergeOptions(const MergeOptions& other);
    MergeOptions& operator=(const MergeOptions& other);
#endif
    // Four bytes, followed by four of padding so that the filter pointer starts at offset 8.
    int m_RemoveOptions;
    CVySelectionFilter* m_pFilter;  // not owned
    OdArray<OdRxClass*, OdObjectsAllocator<OdRxClass*> > m_Classes;
  };

  // Plain counters: copied and freed as memory.
  struct MergeResult {
    MergeResult();
    size_t m_Found;
    size_t m_Duplicated;
    size_t m_Removed;
    size_t m_Groups;
    size_t m_FoundNotInCurrentSpace;
    size_t m_RemovedOnLockedLayers;
    size_t m_RemovedOnOffLayers;
    size_t m_RemovedOnFrozenLayers;
    size_t m_RemovedNotInCurrentSpace;
    size_t m_RemovedNotInWorkingSet;
    size_t m_RemovedCloud;
  };

  // Overrides the base's virtual destructor, so deleting through an OdDbSelectionSet pointer also
  // runs this one.
  ~CVySelectionSet() override;

  virtual size_t GetNumber() const = 0;
  virtual CVyDatabase* GetVyDatabase() const = 0;
  virtual size_t GetLength() const = 0;
  virtual size_t GetTotalSubents() const = 0;
  virtual const OdDbObjectId& GetId(size_t index) const = 0;
  virtual size_t SubentGetLength(size_t index) const = 0;
  // Takes two indexes: the first picks the entity, the second one of its paths, counted by
  // SubentGetLength for that same entity.
  virtual const OdDbFullSubentPath& SubentGetId(size_t index, size_t subentIndex) const = 0;
  virtual void Clear() = 0;
  // Twin declarations: see oda/VtableFillers.h.
#ifndef SWIG
  virtual bool IsMember(const OdDbFullSubentPath& path) const = 0;
#endif
  // The declaration order affects the table slots, so the two guarded copies of the other overload
  // must stay around this line.
  virtual bool IsMember(const OdDbObjectId& id) const = 0;
#ifdef SWIG
  virtual bool IsMember(const OdDbFullSubentPath& path) const = 0;
#endif
  virtual void GetClassesFound(CLASS_VECTOR& classes, SIZE_T_VECTOR& counts) const = 0;
  virtual const OdRxClass* GetCommonBaseClass() const = 0;
  virtual const OdRxClass* GetCommonBasePEClass() const = 0;
  virtual void GetObjectsByClass(const OdRxClass* pClass, OdDbObjectIdArray* pObjects) const = 0;
  virtual int GetNTHX(int index, OdDbObjectId* pId) const = 0;
  virtual bool Add(const OdDbObjectId& id) = 0;
  virtual bool Remove(const OdDbObjectId& id) = 0;
  virtual bool SubentAdd(const OdDbFullSubentPath& path) = 0;
  virtual bool SubentRemove(const OdDbFullSubentPath& path) = 0;
  // There is one custom filter, which can be read back; object filters are added one by one and
  // cleared together.
  virtual void SetCustomFilter(CVySelectionFilter* pFilter) = 0;
  virtual CVySelectionFilter* GetCustomFilter() const = 0;
  virtual void AddObjectFilter(CVySelectionFilter* pFilter) = 0;
  virtual void ClearObjectFilters() = 0;
#ifndef SWIG
  virtual MergeResult Merge(const OdDbObjectIdArray* pSource, MergeOptions options) = 0;
#endif
  // A bare nullptr as source is ambiguous between the two overloads; cast it to the wanted pointer
  // type.
  virtual MergeResult Merge(const CVySelectionSet* pSource, MergeOptions options) = 0;
#ifdef SWIG
  virtual MergeResult Merge(const OdDbObjectIdArray* pSource, MergeOptions options) = 0;
#endif
  virtual void AddReactor(CVySelectionSetReactor* pReactor) = 0;
  virtual void RemoveReactor(CVySelectionSetReactor* pReactor) = 0;
  virtual bool IsHighlightEnabled() const = 0;
  virtual void SetHighlightEnabled(bool bEnable) = 0;
  // Walk it with start(), then getObject() and step() until done() returns true.
  virtual CVyIteratorSelectionData* CreateIterator() const = 0;
  virtual bool IsEmpty() const = 0;

  static CVySelectionSet* SelectAll(CVyDocument* pDocument);
  static CVySelectionSet* SelectLast(CVyDocument* pDocument);
  static CVySelectionSet* SelectPrevious(CVyDocument* pDocument);
  // Selectors working from points also need the view; those for all, last and previous take just
  // the document.
  static CVySelectionSet* SelectByPoint(const OdGePoint3d& point, double aperture, CVyView* pView);
  static CVySelectionSet* SelectByBox(const OdGePoint3d& first, const OdGePoint3d& second, CVyView* pView);
  static CVySelectionSet* SelectByWindow(const OdGePoint3d& first, const OdGePoint3d& second, CVyView* pView);
  static CVySelectionSet* SelectByCrossingWindow(const OdGePoint3d& first, const OdGePoint3d& second, CVyView* pView);
  static CVySelectionSet* SelectByPolygon(const OdArray<OdGePoint3d>& points, CVyView* pView);
  static CVySelectionSet* SelectByCrossingPolygon(const OdArray<OdGePoint3d>& points, CVyView* pView);
  static CVySelectionSet* SelectByFence(const OdArray<OdGePoint3d>& points, CVyView* pView);
  static CVySelectionSet* SelectByView(CVyView* pView);
  static CVySelectionSet* SelectForHatch(CVyView* pView, const OdGePoint3d& point, OdGeExtents3d* pExtents);
  static CVySelectionSet* SelectGroup(OdDbObjectId groupId);

 protected:
  CVySelectionSet();
};

#ifndef SWIG
// Checks the layout shared with the host at compile time: 4 bytes of options, 4 of padding, 8 of
// filter pointer and 8 of array make 24.
static_assert(sizeof(CVySelectionSet::MergeOptions) == 24, "removal options, filter, class array");
static_assert(offsetof(CVySelectionSet::MergeOptions, m_pFilter) == 8, "the filter after the padded options");
static_assert(offsetof(CVySelectionSet::MergeOptions, m_Classes) == 16, "the class array last");
// Eleven counters of 8 bytes make 88, so the last starts at 80; a counter added or moved here
// would no longer match the host's record.
static_assert(sizeof(CVySelectionSet::MergeResult) == 88, "eleven 64-bit counters");
static_assert(offsetof(CVySelectionSet::MergeResult, m_RemovedCloud) == 80, "the counters in order");
#endif

// A new, empty set for the command's document.
CVySelectionSet* CreateSelectionSet(OdEdCommandContext* pCommandContext);
