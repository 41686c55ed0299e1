// Class information of the stand-in database objects; each can be made by
// createObject, so tests and the stand-in host have entities to pass.
#include "oda/OdDbEntity.h"
#include "oda/OdGiConveyorGeometry.h"

OdDbObject::OdDbObject() {}
OdDbObject::~OdDbObject() {}
OdDbEntity::OdDbEntity() {}
OdDbEntity::~OdDbEntity() {}
OdDbCurve::OdDbCurve() {}
OdDbCurve::~OdDbCurve() {}
OdDbPolyline::OdDbPolyline() {}
OdDbPolyline::~OdDbPolyline() {}

ODRX_DEFINE_MEMBERS_IMPL(OdDbObject, OdRxObject, OdDbObject)
ODRX_DEFINE_MEMBERS_IMPL(OdDbEntity, OdDbObject, OdDbEntity)
ODRX_DEFINE_MEMBERS_IMPL(OdDbCurve, OdDbEntity, OdDbCurve)
ODRX_DEFINE_MEMBERS_IMPL(OdDbPolyline, OdDbCurve, OdDbPolyline)

OdGiConveyorGeometry::~OdGiConveyorGeometry() {}
