// The history a drawing database keeps: values under string keys. The
// database owns it and lends it out.
#pragma once
#include "oda/OdaCommon.h"

class CVyString;

class CVyDatabaseHistory {
 public:
  virtual OdUInt64 Get(const CVyString& key) = 0;
  virtual void Add(const CVyString& key) = 0;
};
