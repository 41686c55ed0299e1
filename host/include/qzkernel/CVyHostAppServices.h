// The host's implementation of the SDK's host application services, with
// its own operations for its variables and for names after those of the
// SDK base.
#pragma once
#include "oda/OdDbHostAppServices.h"
#include "oda/VtableFillers.h"
#include "qzkernel/CVyString.h"

class CVyHostAppServices : public OdDbHostAppServices {
 public:
  ~CVyHostAppServices() override;
  // The SDK's operations the boundary reaches, in their base positions.
  bool doFullCRCCheck() override;
  bool getMappedFont(const CVyString& fontName, CVyString& mappedName, bool bShapeFont = false) override;

#ifndef SWIG
  QORT_FILL512(vyHostUnreached300)
  QORT_FILL128(vyHostUnreached812)
  QORT_FILL64(vyHostUnreached940)
  QORT_FILL8(vyHostUnreached1004)
#endif
  virtual bool isSysVarAllowed(const CVyString& name);
  virtual CVyString getRawName(const CVyString& name);
  virtual CVyString getDsName(const CVyString& name);
  virtual CVyString translateAlias(const CVyString& alias);
  virtual void LoadVariables();
  virtual void SaveVariables();
  virtual void SetVariablesDefault();

#ifndef SWIG
  CVyHostAppServices();
#endif
};
