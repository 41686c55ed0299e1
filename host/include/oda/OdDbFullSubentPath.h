// Stand-in for the SDK's full sub-entity path: the ids from the outermost
// block reference to the entity, and the sub-entity's type and index.
#pragma once
#include "oda/OdDbObjectIdArray.h"

namespace OdDb {
// Names one piece of an entity by joining an id array with a sub-entity type and index. Both
// classes are plain value holders that check nothing, so an index paired with the null type is
// stored as given.
enum SubentType { kNullSubentType = 0, kFaceSubentType = 1, kEdgeSubentType = 2, kVertexSubentType = 3 };
}

class OdDbSubentId {
 public:
  OdDbSubentId() : m_type(OdDb::kNullSubentType), m_index(0) {}
  OdDbSubentId(OdDb::SubentType type, OdGsMarker index) : m_type(type), m_index(index) {}
  OdDb::SubentType type() const { return m_type; }
  OdGsMarker index() const { return m_index; }
  bool operator==(const OdDbSubentId& o) const { return m_type == o.m_type && m_index == o.m_index; }

 private:
  OdDb::SubentType m_type;
  OdGsMarker m_index;
};

class OdDbFullSubentPath {
 public:
  OdDbFullSubentPath() {}
  OdDbFullSubentPath(const OdDbObjectIdArray& ids, const OdDbSubentId& subent) : m_ids(ids), m_subent(subent) {}
  const OdDbObjectIdArray& objectIds() const { return m_ids; }
  // Gives direct access to the stored array, so a path can be extended in place; the reference is
  // valid only while this path lives.
  OdDbObjectIdArray& objectIds() { return m_ids; }
  const OdDbSubentId& subentId() const { return m_subent; }
  OdDbSubentId& subentId() { return m_subent; }
  // Both parts must match: edge 3 under two different id chains gives two unequal paths.
  bool operator==(const OdDbFullSubentPath& o) const { return m_ids == o.m_ids && m_subent == o.m_subent; }

 private:
  OdDbObjectIdArray m_ids;
  OdDbSubentId m_subent;
};
