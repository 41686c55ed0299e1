// The host's protocol extension for grip and object-snap points.
#pragma once
#include "oda/OdArray.h"
#include "oda/OdDbEntity.h"
#include "oda/OdGe.h"
#include "oda/RxObject.h"

// Offers two different ways in: the object count is a virtual call that a derived extension can
// override, while the snap-point query is static, needs no instance and delivers its points
// through the caller's snapPoints array.
class CVyGripPointsPE : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(CVyGripPointsPE);
  ~CVyGripPointsPE() override;

  virtual int getObjectCount(const OdDbEntity* pEntity);

  static OdResult getOsnapPoints(const OdDbEntity* pEntity, OdDb::OsnapMode osnapMode, OdInt64 gsSelectionMark,
                                 const OdGePoint3d& pickPoint, const OdGePoint3d& lastPoint,
                                 const OdGeMatrix3d& worldToEye, OdArray<OdGePoint3d>& snapPoints, bool bFlag);

 protected:
  CVyGripPointsPE();
};

typedef OdSmartPtr<CVyGripPointsPE> CVyGripPointsPEPtr;
