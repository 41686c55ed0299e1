/* The preferences of a profile: the root's section getters (lent pointers),
   the deletes of the root and of every section, and the sections' typed
   properties. With the frame's typemaps SWIG's defaults give every kind its
   shape: scalars by value (the host gets the entry point's own copy), a
   CVyString or OdGePoint2d result as a new heap copy, a null reference
   reported by its type. */

%{
#include "qzkernel/CVyPreferences.h"
%}

/* The system section declares no virtual destructor: deleting through the
   interface would run none of the object's own code and free host memory
   at the wrong size, for an object the profile still holds. Its delete
   frees nothing, as the database's lent history does. */
%extend CVyPreferencesSystem {
  ~CVyPreferencesSystem() {}
}

%include "qzkernel/CVyPreferences.h"
