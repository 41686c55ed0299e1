// The host's protocol extension for curves: extension and fillet points
// between two curves, the general curve behind a curve, the area.
#pragma once
#include "oda/OdArray.h"
#include "oda/OdDbEntity.h"
#include "oda/OdGe.h"
#include "oda/RxObject.h"

class OdGeTol;

class CVyCurvePE : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(CVyCurvePE);
  ~CVyCurvePE() override;

  virtual int getExtensionPoints(const OdDbCurve* pFirst, const OdDbCurve* pSecond, OdArray<OdGePoint3d>* pPoints,
                                 bool bExtend = true, const OdGeTol* pTol = nullptr);
  virtual int getFilletPoints(const OdDbCurve* pFirst, const OdDbCurve* pSecond, OdArray<OdGePoint3d>* pPoints,
                              bool bExtend = true, const OdGeTol* pTol = nullptr);
  // pGeneral holds the curve to start from and receives the general curve.
  virtual int getGeneralCurve(const OdDbCurve* pCurve, OdSmartPtr<OdDbCurve>& pGeneral, bool bExtend,
                              const OdGeTol* pTol = nullptr);
  virtual int getArea(const OdDbCurve* pCurve, double* pArea);

  static bool _getExtensionPoints(OdSmartPtr<OdDbCurve> pFirst, OdSmartPtr<OdDbCurve> pSecond,
                                  OdArray<OdGePoint3d>& points, bool bExtend = true);
  static bool _getFilletPoints(OdSmartPtr<OdDbCurve> pFirst, OdSmartPtr<OdDbCurve> pSecond,
                               OdArray<OdGePoint3d>& points, bool bExtend = true);
  static bool _getGeneralCurve(OdSmartPtr<OdDbCurve> pCurve, OdSmartPtr<OdDbCurve>& pGeneral, bool bExtend);

 protected:
  CVyCurvePE();
};

typedef OdSmartPtr<CVyCurvePE> CVyCurvePEPtr;
