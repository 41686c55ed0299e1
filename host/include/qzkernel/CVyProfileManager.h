// The host's profile manager: lists, selects, imports, exports, copies,
// renames, resets, deletes and saves profiles, and tells registered reactors
// about profile events. The host owns it; the interface has no virtual
// destructor.
#pragma once
#include <cstdint>
#include "qzkernel/CVyString.h"

class CVyProfile;
class CVyProfileManagerReactor;
// The host's container of profile names; only passed on.
class CVyProfileNameArray;

class CVyProfileManager {
 public:
  // Writes the registry key of the named profile into the caller's string.
  virtual void ProfileRegistryKey(CVyString& key, const CVyString& name) = 0;
  virtual int32_t ProfileListNames(CVyProfileNameArray& names) = 0;
  virtual int32_t ProfileExport(const CVyString& name, const CVyString& file) = 0;
  virtual int32_t ProfileImport(const CVyString& name, const CVyString& file, const CVyString& description,
                                bool bImportPaths) = 0;
  virtual int32_t ProfileDelete(const CVyString& name) = 0;
  virtual int32_t ProfileReset(const CVyString& name) = 0;
  virtual int32_t ProfileSetCurrent(const CVyString& name) = 0;
  // Lent: profiles stay the host's.
  virtual CVyProfile* ProfileGetCurrent() = 0;
  virtual CVyProfile* ProfileGetFixed() = 0;
  virtual CVyProfile* ProfileGet(const CVyString& name) = 0;
  virtual int32_t ProfileCopy(const CVyString& from, const CVyString& to, const CVyString& description) = 0;
  virtual int32_t ProfileRename(const CVyString& from, const CVyString& to, const CVyString& description) = 0;
  virtual int32_t ProfileSave(const CVyString& name) = 0;
  // The host keeps the pointer, not a reference: the reactor's owner removes
  // it before deleting it.
  virtual void addReactor(CVyProfileManagerReactor* pReactor) = 0;
  virtual void removeReactor(CVyProfileManagerReactor* pReactor) = 0;

 protected:
  CVyProfileManager();
  ~CVyProfileManager();

 private:
  CVyProfileManager(const CVyProfileManager&) = delete;
  CVyProfileManager& operator=(const CVyProfileManager&) = delete;
};
