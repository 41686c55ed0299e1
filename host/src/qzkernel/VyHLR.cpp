// The stand-in hidden-line facility: one result per entity, each with one
// original; and the two drawing functions. Calls are recorded.
#include "qzkernel/VyHLR.h"
#include "hostctl/Devices.h"
#include "hostctl/Record.h"
#include "hostctl/Show.h"

namespace {
// One count for both classes below: destroying a data object whose original nobody else holds adds
// 2, one for each. Nothing here sets it back, so compare values before and after.
int g_destroyedHLObjects = 0;

class StandInOriginal : public VyHLR::IHLData::IHLOriginal {
 public:
  // The smart pointer holds a reference to the entity, which keeps it alive as long as this
  // object.
  explicit StandInOriginal(OdDbEntity* pEntity) : m_entity(pEntity) {}
  ~StandInOriginal() override { ++g_destroyedHLObjects; }
  OdDbEntityPtr GetEntity() const override {
    hostctl::record("IHLOriginal::GetEntity");
    return m_entity;
  }
  VyHLR::SubEntity GetSubEntity() const override {
    hostctl::record("IHLOriginal::GetSubEntity");
    VyHLR::SubEntity s;
    s.type = 2;
    // Chosen wider than 32 bits: cut to 32 bits it would read 1345294336, so a caller that narrows
    // the index is noticed.
    s.index = 40000000000LL;
    s.name = OdString::fromUtf8("Face 1");
    return s;
  }

 private:
  OdDbEntityPtr m_entity;
};

class StandInHLData : public VyHLR::IHLData {
 public:
  explicit StandInHLData(OdDbEntity* pEntity) : m_entity(pEntity) {
    // Each result gets exactly one original, made for the same entity as the result itself.
    m_originals.append(IHLOriginalPtr(new StandInOriginal(pEntity)));
  }
  ~StandInHLData() override { ++g_destroyedHLObjects; }
  OdDbEntityPtr GetEntity() const override {
    hostctl::record("IHLData::GetEntity");
    return m_entity;
  }
  OdInt32 GetFlags() const override {
    hostctl::record("IHLData::GetFlags");
    return 0x21;
  }
  const OdArray<IHLOriginalPtr>* GetOriginalEntities() const override {
    hostctl::record("IHLData::GetOriginalEntities");
    // Points into this object, so the array is valid only while the result lives, and the caller
    // must not delete it.
    return &m_originals;
  }

 private:
  OdDbEntityPtr m_entity;
  OdArray<IHLOriginalPtr> m_originals;
};
}  // namespace

// Destroying a derived object also runs the base destructor, so both interfaces need these bodies
// even though they do nothing.
VyHLR::IHLData::~IHLData() {}
VyHLR::IHLData::IHLOriginal::~IHLOriginal() {}

OdResult VyHLR::FlatShotHL(const OdArray<OdSmartPtr<OdDbEntity> >& entities, const OdGePoint3d& viewPoint,
                           const OdGePoint3d& viewTarget, bool bKeepHidden, OdArray<IHLDataPtr>& results) {
  hostctl::record("VyHLR::FlatShotHL", entities.size(), hostctl::show(viewPoint), hostctl::show(viewTarget), bKeepHidden,
                  results.size());
  // Appends without clearing, so an array that already holds 2 results has 5 after a call with 3
  // entities. The results keep the order of the entities; the view points and bKeepHidden only
  // reach the record.
  for (const OdSmartPtr<OdDbEntity>& entity : entities) results.append(IHLDataPtr(new StandInHLData(entity.get())));
  // An empty entity list is the one case reported as an error, and it leaves results as it was.
  return entities.isEmpty() ? eInvalidInput : eOk;
}

void GetPaperProperties(OdDbPlotSettings* pPlotSettings, OdArray<OdGePoint3d>& paperCorners,
                        OdArray<OdGePoint3d>& printableCorners) {
  hostctl::record("GetPaperProperties", pPlotSettings, paperCorners.size(), printableCorners.size());
  // One point is added to each array and earlier contents stay; the sizes in the record are those
  // on entry. The plot settings are not read, so the corners are the same for each call.
  paperCorners.append(OdGePoint3d(297, 210, 0));
  printableCorners.append(OdGePoint3d(287, 200, 0));
}

void RedrawEntity(const OdDbObject* pObject, DrawMode firstMode, DrawMode secondMode, OdInt64 marker) {
  hostctl::record("RedrawEntity", pObject, int(firstMode), int(secondMode), marker);
}

namespace hostctl {
// The caller receives a new object as a raw pointer and must take over its ownership, as
// FlatShotHL does by wrapping it in an IHLDataPtr. The same holds for newHLOriginal, and
// destroyedHLObjects shows whether they were released.
VyHLR::IHLData* newHLData(OdDbEntity* pEntity) { return new StandInHLData(pEntity); }
VyHLR::IHLData::IHLOriginal* newHLOriginal(OdDbEntity* pEntity) { return new StandInOriginal(pEntity); }
int destroyedHLObjects() { return g_destroyedHLObjects; }
}  // namespace hostctl
