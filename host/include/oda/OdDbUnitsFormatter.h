// Stand-in for the SDK's units formatter: linear values to text and back
// under a database's unit settings.
#pragma once
#include "oda/OdString.h"

class OdDbUnitsFormatter {
 public:
  virtual ~OdDbUnitsFormatter();
  virtual OdString formatLinear(double value) const;
  virtual double unformatLinear(const OdString& text) const;
};
