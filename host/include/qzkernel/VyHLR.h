// The host's hidden-line facility: a flat shot of entities gives results
// that each hold one resulting entity, its flags and the originals it came
// from. Beside it, two drawing functions of the host.
#pragma once
#include "oda/OdArray.h"
#include "oda/OdDbEntity.h"
#include "oda/OdGe.h"
#include "oda/OdSharedPtr.h"
#include "oda/OdString.h"

namespace VyHLR {

// Which sub-entity of an original produced a result: type, index, name.
#ifdef SWIG
struct SubEntity;
#else
struct SubEntity {
  SubEntity() : type(0), index(0) {}
  OdInt32 type;
  OdInt64 index;
  OdString name;
};
#endif

class IHLData {
 public:
  class IHLOriginal {
   public:
    virtual ~IHLOriginal();
    virtual OdDbEntityPtr GetEntity() const = 0;
    virtual SubEntity GetSubEntity() const = 0;
  };
  typedef OdSharedPtr<IHLOriginal> IHLOriginalPtr;

  virtual ~IHLData();
  virtual OdDbEntityPtr GetEntity() const = 0;
  virtual OdInt32 GetFlags() const = 0;
  // The originals, lent: the result keeps them.
  virtual const OdArray<IHLOriginalPtr>* GetOriginalEntities() const = 0;
};

typedef OdSharedPtr<IHLData> IHLDataPtr;

OdResult FlatShotHL(const OdArray<OdSmartPtr<OdDbEntity> >& entities, const OdGePoint3d& viewPoint,
                    const OdGePoint3d& viewTarget, bool bKeepHidden, OdArray<IHLDataPtr>& results);

}  // namespace VyHLR

enum DrawMode { kDrawNormal = 0, kDrawHighlight = 1, kDrawUnhighlight = 2, kDrawErase = 3 };

// The paper of the plot settings: its two point arrays.
void GetPaperProperties(OdDbPlotSettings* pPlotSettings, OdArray<OdGePoint3d>& paperCorners,
                        OdArray<OdGePoint3d>& printableCorners);
void RedrawEntity(const OdDbObject* pObject, DrawMode firstMode, DrawMode secondMode, OdInt64 marker = -1);
