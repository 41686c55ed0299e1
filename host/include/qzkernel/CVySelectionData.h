// The host's record of a selection, step by step: each step (selection
// data) with how it was made and the entities it found (entity data), and
// the iterators over both. Interfaces reached through their virtual
// functions; only the vertex record's constructor is an exported function.
#pragma once
#include <cstddef>
#include "oda/OdDb.h"
#include "oda/OdDbFullSubentPath.h"
#include "oda/OdGe.h"

class OdRxClass;
class CVyIteratorEntityData;
class CVySubentIterator;

class CVySelectionData {
 public:
  // One point of a step. The host's constructor sets only the point and
  // the direction (their own constructors); the description is left alone.
  struct CVyVertexData {
    CVyVertexData();
    int m_Description;
    OdGePoint3d m_Point;
    OdGeVector3d m_Direction;
  };

  virtual ~CVySelectionData() {}
  virtual int GetMethod() const = 0;
  virtual const void* GetData() const = 0;
  virtual int GetWindowId() const = 0;
  virtual size_t GetPointsCount() const = 0;
  virtual const CVyVertexData* GetPoints() const = 0;
  virtual size_t GetNumEntities() const = 0;
  virtual bool IsNestedSelection() const = 0;
  virtual const OdDbObjectId& GetSpaceId() const = 0;
  virtual CVyIteratorEntityData* CreateIterator() const = 0;
  virtual int GetMode() const = 0;

 protected:
  CVySelectionData() {}
};

#ifndef SWIG
static_assert(sizeof(CVySelectionData::CVyVertexData) == 56, "description, point, direction");
static_assert(offsetof(CVySelectionData::CVyVertexData, m_Point) == 8, "the point after the padded description");
static_assert(offsetof(CVySelectionData::CVyVertexData, m_Direction) == 32, "the direction last");
#endif

// One entity of a selection.
class CVyEntityData {
 public:
  virtual ~CVyEntityData() {}
  virtual const OdDbObjectId& GetId() const = 0;
  virtual const OdDbObjectId& GetLayerId() const = 0;
  virtual size_t GetDrawOrder() const = 0;
  virtual const OdRxClass* GetClass() const = 0;
  virtual int GetFlags() const = 0;
  virtual int GetIndex() const = 0;
  virtual bool IsWholeEntitySelected() const = 0;
  virtual size_t SubentGetLength() const = 0;
  virtual bool ContainsSubent(const OdDbFullSubentPath& path) const = 0;
  virtual bool SubentAdd(const OdDbFullSubentPath& path) = 0;
  virtual bool SubentRemove(const OdDbFullSubentPath& path) = 0;
  virtual CVySubentIterator* CreateIterator() const = 0;

 protected:
  CVyEntityData() {}
};

// Walks the steps of a selection.
class CVyIteratorSelectionData {
 public:
  virtual ~CVyIteratorSelectionData() {}
  virtual void start() = 0;
  virtual void step() = 0;
  virtual bool done() const = 0;
  virtual CVySelectionData* getObject() const = 0;
  virtual bool seek(const CVySelectionData& data) = 0;

 protected:
  CVyIteratorSelectionData() {}
};

// Walks the entities of a selection step.
class CVyIteratorEntityData {
 public:
  virtual ~CVyIteratorEntityData() {}
  virtual void start() = 0;
  virtual void step() = 0;
  virtual bool done() const = 0;
  virtual CVyEntityData* getObject() const = 0;
  virtual bool seek(const OdDbObjectId& id) = 0;

 protected:
  CVyIteratorEntityData() {}
};
