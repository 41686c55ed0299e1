// Where a profile's data is kept. The host owns it; a profile lends it.
#pragma once
#include <cstdint>
#include "oda/VtableFillers.h"
#include "qzkernel/CVyString.h"

class CVyProfileStorage {
 public:
  virtual ~CVyProfileStorage();
#ifndef SWIG
  QORT_FILL2(unreached1) QORT_FILL1(unreached3)
#endif
  virtual int32_t DeleteNode(const CVyString& node) = 0;
  // Writes the storage file's name into the caller's string.
  virtual int32_t GetStorageFile(CVyString& file) = 0;
  virtual int32_t Save() = 0;

 protected:
  CVyProfileStorage();

 private:
  CVyProfileStorage(const CVyProfileStorage&) = delete;
  CVyProfileStorage& operator=(const CVyProfileStorage&) = delete;
};
