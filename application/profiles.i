/* The profile manager, its profiles and their storage. Every object here is
   the host's and only lent. Reactor pointers reach the host unchanged and
   unchecked; nothing keeps a reference. */

%{
#include "qzkernel/CVyProfileManager.h"
#include "qzkernel/CVyProfile.h"
#include "qzkernel/CVyProfileStorage.h"
%}

/* The manager is lent and declares no destructor: deleting the proxy's
   pointer leaves the object alone. */
%warnfilter(302) CVyProfileManager::~CVyProfileManager;
%extend CVyProfileManager {
  ~CVyProfileManager() {}
}

%include "qzkernel/CVyProfileManager.h"
%include "qzkernel/CVyProfile.h"
%include "qzkernel/CVyProfileStorage.h"
