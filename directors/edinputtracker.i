/* CVyEdInputTracker: an ODA input tracker that is also a drawable. The
   wrapper sees it as a class of its own (its static ODA bases are the
   host's business), so it directs none of the OdRxObject methods and has
   no upcast. Its memory comes from the SDK allocator. */
%{
#include "qzkernel/CVyEdInputTracker.h"
%}

%feature("director") CVyEdInputTracker;
/* The drawable part is always the host's. */
%ignore CVyEdInputTracker::drawable;

/* The draw decoration crosses as a 32-bit enumeration value. */
%apply int { CVyViewDrawInfo::DrawDecoration };

/* The director is built in SDK memory: a failed allocation calls an
   installed new-handler once and gives null. */
%exception CVyEdInputTracker::CVyEdInputTracker %{
  result = qortCreateDirector< SwigDirector_CVyEdInputTracker >();
%}

/* The plane leaves as a new OdGePlane in SDK memory, made the same way. */
%typemap(out) OdGePlane CVyEdInputTracker::GetWorkingPlane %{
  $result = 0;
  {
    void *planeMemory = ::odrxAllocForCreate(sizeof(OdGePlane));
    if (planeMemory) {
      try {
        $result = (void *)::new (planeMemory) OdGePlane($1);
      } catch (...) {
        ::odrxFree(planeMemory);
        throw;
      }
    }
  }
%}

/* The protected pair is reached through the director's forwarders. A
   tracker that is not a director (one the host made) has none: these four
   entry points then call nothing and return the neutral value, as the
   input-context reactor's connect leaves a host reactor untouched. */
%define %qort_director_only(METHOD)
%exception CVyEdInputTracker::METHOD %{
  if (!darg) return $null;
  try {
    $action
  } catch (OdError &_e) {
    qortReportHostError(_e);
    return $null;
  }
%}
%enddef
%qort_director_only(addDrawables)
%qort_director_only(removeDrawables)

%include "qzkernel/CVyEdInputTracker.h"
