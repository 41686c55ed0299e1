// The host's list of objects recently erased from a database, lent by the
// database.
#pragma once
#include "oda/OdDbObjectIdArray.h"

class CVyRecentlyErased {
 public:
  virtual ~CVyRecentlyErased() {}
  virtual const OdDbObjectIdArray* GetObjects() const = 0;
  virtual void setEnabled(bool bEnabled) = 0;

 protected:
  CVyRecentlyErased() {}
};
