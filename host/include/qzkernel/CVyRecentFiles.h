// A profile's list of recently used files. The host owns it; a profile
// lends it.
#pragma once
#include "qzkernel/CVyString.h"

class CVyRecentFiles {
 public:
  virtual ~CVyRecentFiles();
  virtual void Clear() = 0;
  virtual void Add(const CVyString& file) = 0;
  virtual void Remove(const CVyString& file) = 0;
  // Sorted as the host sorts, and in the host's own order.
  virtual CVyStringArray GetFileNames() = 0;
  virtual CVyStringArray GetFileNamesUnsorted() = 0;

 protected:
  CVyRecentFiles();

 private:
  CVyRecentFiles(const CVyRecentFiles&) = delete;
  CVyRecentFiles& operator=(const CVyRecentFiles&) = delete;
};
