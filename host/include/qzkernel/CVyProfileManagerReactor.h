// Notifications of the profile manager, each naming the profile.
#pragma once
#include "qzkernel/CVyString.h"

// Base class for observers of profile events. The manager calls the method for an event, and since
// the event bodies here are empty, a subclass overrides just the ones it needs. Events come in
// pairs, one before the change and one after it, with separate sets for the current profile and
// for a profile in general.
class CVySettings;

class CVyProfileManagerReactor {
 public:
  CVyProfileManagerReactor();
  virtual ~CVyProfileManagerReactor();

  virtual void currentProfileWillChange(const CVyString& profileName) {}
  virtual void currentProfileChanged(const CVyString& profileName) {}
  virtual void currentProfileWillBeReset(const CVyString& profileName) {}
  virtual void currentProfileReset(const CVyString& profileName) {}
  // The notices before a save or load also carry the settings object; the matching later ones pass
  // the name alone.
  virtual void currentProfileWillBeSaved(const CVyString& profileName, CVySettings* pSettings) {}
  virtual void currentProfileWillBeLoaded(const CVyString& profileName, CVySettings* pSettings) {}
  virtual void currentProfileSaved(const CVyString& profileName) {}
  virtual void currentProfileLoaded(const CVyString& profileName) {}
  virtual void profileWillReset(const CVyString& profileName) {}
  virtual void profileReset(const CVyString& profileName) {}
  virtual void profileWillBeSaved(const CVyString& profileName, CVySettings* pSettings) {}
  virtual void profileWillBeLoaded(const CVyString& profileName, CVySettings* pSettings) {}
  virtual void profileSaved(const CVyString& profileName) {}
  virtual void profileLoaded(const CVyString& profileName) {}
};
