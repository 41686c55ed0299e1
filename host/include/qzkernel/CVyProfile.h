// One named profile of the host: its name and description, aliases, and the
// objects that hold its parts. The host owns the profile and its parts and
// lends them out.
#pragma once
#include "qzkernel/CVyString.h"

class CVySettings;
class CVyProfileStorage;
class CVySystemFiles;
class CVyRecentFiles;
class CVyPreferences;
// The profile's favourite files; only passed on.
class CVyFavouriteFiles;

class CVyProfile {
 public:
  virtual ~CVyProfile();
  virtual CVyString GetName() = 0;
  virtual CVyString GetDescription() = 0;
  virtual CVySettings* GetSettings() = 0;
  virtual CVyProfileStorage* GetStorage(bool bCreate) = 0;
  virtual CVySystemFiles* GetSystemFiles() = 0;
  virtual CVyRecentFiles* GetRecentFiles() = 0;
  virtual CVyString ResolveAlias(const CVyString& alias) = 0;
  virtual void LoadAliases() = 0;
  virtual CVyPreferences* GetPreferences() = 0;
  virtual void Flush() = 0;
  virtual CVyFavouriteFiles* GetFavouriteFiles() = 0;

 protected:
  CVyProfile();

 private:
  CVyProfile(const CVyProfile&) = delete;
  CVyProfile& operator=(const CVyProfile&) = delete;
};
