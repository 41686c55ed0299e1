// Stand-in for the SDK's counted database objects as far as geometry
// services need them: objects, entities, curves and standard polylines.
#pragma once
#include "oda/OdDb.h"
#include "oda/RxObject.h"

namespace OdDb {
// Object-snap modes.
enum OsnapMode {
  kOsModeEnd = 1,
  kOsModeMid = 2,
  kOsModeCen = 3,
  kOsModeNode = 4,
  kOsModeQuad = 5,
  kOsModeIntersec = 6,
  kOsModeIns = 7,
  kOsModePerp = 8,
  kOsModeTan = 9,
  kOsModeNear = 10
};
}  // namespace OdDb

class OdDbObject : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbObject);
  ~OdDbObject() override;

 protected:
  OdDbObject();
};

class OdDbEntity : public OdDbObject {
 public:
  ODRX_DECLARE_MEMBERS(OdDbEntity);
  ~OdDbEntity() override;

 protected:
  OdDbEntity();
};

class OdDbCurve : public OdDbEntity {
 public:
  ODRX_DECLARE_MEMBERS(OdDbCurve);
  ~OdDbCurve() override;

 protected:
  OdDbCurve();
};

class OdDbPolyline : public OdDbCurve {
 public:
  ODRX_DECLARE_MEMBERS(OdDbPolyline);
  ~OdDbPolyline() override;

 protected:
  OdDbPolyline();
};

class OdDbPlotSettings;

typedef OdSmartPtr<OdDbObject> OdDbObjectPtr;
typedef OdSmartPtr<OdDbEntity> OdDbEntityPtr;
typedef OdSmartPtr<OdDbCurve> OdDbCurvePtr;
typedef OdSmartPtr<OdDbPolyline> OdDbPolylinePtr;
