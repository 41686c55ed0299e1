/* A profile's settings store. A value read leaves detached: the caller owns
   its one reference and gives it back with release. A value written arrives
   as a raw pointer (null is an empty value) and the host gets a smart
   pointer of its own for the call. */

%{
#include "qzkernel/CVySettings.h"
%}

%apply OdSmartPtr< OdResBuf > DETACHED { OdSmartPtr< OdResBuf > CVySettings::Read };

%include "qzkernel/CVySettings.h"
