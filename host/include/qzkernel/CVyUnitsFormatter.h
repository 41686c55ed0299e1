// The host's units formatter: values to the text the user sees and back,
// under the unit settings of the drawing database it is attached to.
// Conversions return the host's status. Overloads of one name are declared
// in the order the host declares them; defaults are the host's.
#pragma once
#include "oda/OdDbUnitsFormatter.h"
#include "oda/OdGe.h"
#include "qzkernel/CVyString.h"

class CVyDatabase;
class OdResBuf;

class CVyUnitsFormatter : public OdDbUnitsFormatter {
 public:
  ~CVyUnitsFormatter() override;

  virtual int IntToString(CVyString& result, int value);
  virtual int StringToInt(int* pValue, const CVyString& text);
  virtual int RealToString(CVyString& result, double value, int units = -1, int precision = -1, int zeroSuppression = -1);
  virtual int StringToReal(double* pValue, const CVyString& text, bool bUnitless = false, bool bAllowNegative = true);
  // Twin declarations: see oda/VtableFillers.h.
#ifndef SWIG
  virtual int PointToString(CVyString& result, const OdGePoint2d& point, bool bUcs = false, int units = 2,
                            int precision = -1, unsigned short separator = ',');
#endif
  virtual int PointToString(CVyString& result, const OdGePoint3d& point, bool bUcs = false, int units = 2,
                            int precision = -1, unsigned short separator = ',');
#ifdef SWIG
  virtual int PointToString(CVyString& result, const OdGePoint2d& point, bool bUcs = false, int units = 2,
                            int precision = -1, unsigned short separator = ',');
#endif
  // The host may report through pInputFlags what the text held.
  virtual int StringToPoint(OdGePoint3d& point, const CVyString& text, int* pInputFlags = nullptr,
                            const OdGePoint3d* pBasePoint = nullptr);
#ifndef SWIG
  virtual int AngleToString(CVyString& result, double angle, const CVyDatabase* pDatabase, int units, int precision,
                            int zeroSuppression, int baseDirection, double angleBase);
#endif
  virtual int AngleToString(CVyString& result, double angle, int units = -1, int precision = -1,
                            int zeroSuppression = -1, bool bOrient = false);
#ifdef SWIG
  virtual int AngleToString(CVyString& result, double angle, const CVyDatabase* pDatabase, int units, int precision,
                            int zeroSuppression, int baseDirection, double angleBase);
#endif
#ifndef SWIG
  virtual int StringToAngle(double* pAngle, const CVyString& text, const CVyDatabase* pDatabase, const double* pBase,
                            int units, double angleBase);
#endif
  virtual int StringToAngle(double* pAngle, const CVyString& text, int units = -1, const double* pBase = nullptr,
                            bool bOrient = false);
#ifdef SWIG
  virtual int StringToAngle(double* pAngle, const CVyString& text, const CVyDatabase* pDatabase, const double* pBase,
                            int units, double angleBase);
#endif
  virtual int PointToUCS(OdGePoint3d& result, const OdGePoint3d& point);
  virtual int PointFromUCS(OdGePoint3d& result, const OdGePoint3d& point);
#ifndef SWIG
  virtual int OrientToString(CVyString& result, double angle, const CVyDatabase* pDatabase, int units, int precision,
                             int zeroSuppression, int baseDirection, double angleBase);
#endif
  virtual int OrientToString(CVyString& result, double angle, int units = -1, int precision = -1,
                             int zeroSuppression = -1);
#ifdef SWIG
  virtual int OrientToString(CVyString& result, double angle, const CVyDatabase* pDatabase, int units, int precision,
                             int zeroSuppression, int baseDirection, double angleBase);
#endif
#ifndef SWIG
  virtual int StringToOrient(double* pAngle, const CVyString& text, const CVyDatabase* pDatabase, int units,
                             double angleBase);
#endif
  virtual int StringToOrient(double* pAngle, const CVyString& text, int units = -1);
#ifdef SWIG
  virtual int StringToOrient(double* pAngle, const CVyString& text, const CVyDatabase* pDatabase, int units,
                             double angleBase);
#endif
  virtual int StringToColor(int* pColorIndex, const CVyString& text);
  virtual int ResBufToString(CVyString& result, const OdResBuf* pResBuf);
  virtual int ReadDouble(double* pValue, const CVyString& text, int flags = 0);
  virtual int GetUCS2WCS(OdGeMatrix3d& ucsToWcs);

  const CVyDatabase* GetVyDatabase() const;
  void SetVyDatabase(const CVyDatabase* pDatabase);

  // An ADS name (two words) as text, and back into the caller's two words.
  // The words are the host's unsigned __int64, spelled as SWIG's 64-bit
  // pointer type so that the wrapper's casts agree.
  static int NameToString(CVyString& result, const unsigned long long* adsName);
  static int StringToName(unsigned long long* pName, const CVyString& text);

#ifndef SWIG
  CVyUnitsFormatter();
#endif
};
