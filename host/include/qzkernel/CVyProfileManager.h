// The host's profile manager. An interface without a virtual destructor;
// only the reactor registration is declared so far (the last two operations
// of the host's interface).
#pragma once

class CVyProfileManagerReactor;

class CVyProfileManager {
 public:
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
