// The stand-in curve and grip protocol extensions: every operation records
// its call; the statics fill their outputs and replace the curve cell.
#include "qzkernel/CVyCurvePE.h"
#include "qzkernel/CVyGripPointsPE.h"
#include "hostctl/Record.h"
#include "hostctl/Show.h"

CVyCurvePE::CVyCurvePE() {}
CVyCurvePE::~CVyCurvePE() {}
ODRX_DEFINE_MEMBERS_IMPL(CVyCurvePE, OdRxObject, CVyCurvePE)

int CVyCurvePE::getExtensionPoints(const OdDbCurve* pFirst, const OdDbCurve* pSecond, OdArray<OdGePoint3d>* pPoints,
                                   bool bExtend, const OdGeTol* pTol) {
  // The pointers are only handed to record and pPoints gets no point here; the caller sees nothing
  // but the return value.
  hostctl::record("CVyCurvePE::getExtensionPoints", pFirst, pSecond, pPoints, bExtend, pTol);
  // The four int operations return 11, 12, 13 and 14, so the result alone tells which one was
  // reached.
  return 11;
}
int CVyCurvePE::getFilletPoints(const OdDbCurve* pFirst, const OdDbCurve* pSecond, OdArray<OdGePoint3d>* pPoints,
                                bool bExtend, const OdGeTol* pTol) {
  hostctl::record("CVyCurvePE::getFilletPoints", pFirst, pSecond, pPoints, bExtend, pTol);
  return 12;
}
// The general curve is a new curve.
int CVyCurvePE::getGeneralCurve(const OdDbCurve* pCurve, OdSmartPtr<OdDbCurve>& pGeneral, bool bExtend,
                                const OdGeTol* pTol) {
  // Recorded before the assignment below, so the record shows the curve that the caller passed in
  // and not its replacement.
  hostctl::record("CVyCurvePE::getGeneralCurve", pCurve, pGeneral.get(), bExtend, pTol);
  // Assigning to the smart pointer releases the reference it held to the former curve.
  pGeneral = OdDbCurve::createObject();
  return 13;
}
int CVyCurvePE::getArea(const OdDbCurve* pCurve, double* pArea) {
  hostctl::record("CVyCurvePE::getArea", pCurve, pArea);
  // Nothing is written through pArea, so the caller's variable keeps its earlier value.
  return 14;
}

bool CVyCurvePE::_getExtensionPoints(OdSmartPtr<OdDbCurve> pFirst, OdSmartPtr<OdDbCurve> pSecond,
                                     OdArray<OdGePoint3d>& points, bool bExtend) {
  // The size is taken before the append: an empty array is recorded as 0 although it leaves with
  // one point.
  hostctl::record("CVyCurvePE::_getExtensionPoints", pFirst.get(), pSecond.get(), points.size(), bExtend);
  // Appended, not assigned: points already in the array stay in front, and a second call adds (1,
  // 2, 3) once more.
  points.append(OdGePoint3d(1, 2, 3));
  return true;
}
bool CVyCurvePE::_getFilletPoints(OdSmartPtr<OdDbCurve> pFirst, OdSmartPtr<OdDbCurve> pSecond,
                                  OdArray<OdGePoint3d>& points, bool bExtend) {
  hostctl::record("CVyCurvePE::_getFilletPoints", pFirst.get(), pSecond.get(), points.size(), bExtend);
  // Differs from the point of _getExtensionPoints in each coordinate, so the two results can't be
  // mixed up.
  points.append(OdGePoint3d(4, 5, 6));
  return true;
}
bool CVyCurvePE::_getGeneralCurve(OdSmartPtr<OdDbCurve> pCurve, OdSmartPtr<OdDbCurve>& pGeneral, bool bExtend) {
  hostctl::record("CVyCurvePE::_getGeneralCurve", pCurve.get(), pGeneral.get(), bExtend);
  pGeneral = OdDbCurve::createObject();
  return true;
}

CVyGripPointsPE::CVyGripPointsPE() {}
CVyGripPointsPE::~CVyGripPointsPE() {}
ODRX_DEFINE_MEMBERS_IMPL(CVyGripPointsPE, OdRxObject, CVyGripPointsPE)

int CVyGripPointsPE::getObjectCount(const OdDbEntity* pEntity) {
  hostctl::record("CVyGripPointsPE::getObjectCount", pEntity);
  // A fixed count, whatever the entity.
  return 4;
}

// The pick point is the one snap point; the transform shows as its x
// translation.
OdResult CVyGripPointsPE::getOsnapPoints(const OdDbEntity* pEntity, OdDb::OsnapMode osnapMode, OdInt64 gsSelectionMark,
                                         const OdGePoint3d& pickPoint, const OdGePoint3d& lastPoint,
                                         const OdGeMatrix3d& worldToEye, OdArray<OdGePoint3d>& snapPoints, bool bFlag) {
  hostctl::record("CVyGripPointsPE::getOsnapPoints", pEntity, int(osnapMode), gsSelectionMark, hostctl::show(pickPoint),
                  hostctl::show(lastPoint), worldToEye.entry[0][3], snapPoints.size(), bFlag);
  snapPoints.append(pickPoint);
  // An error code comes back although a point was appended, so result and output have to be looked
  // at separately.
  return eInvalidInput;
}
