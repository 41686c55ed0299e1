/* History objects: commands and arguments, their statics, and the empty
   item the history stack passes. */

%{
#include "qzkernel/CVyHistoryObject.h"
#include "qzkernel/CVyHistoryItem.h"
%}

/* An argument's chain leaves detached: one reference for the caller. */
%apply OdSmartPtr< OdResBuf > DETACHED { OdSmartPtr< OdResBuf > CVyHistoryArg::GetData };

%include "qzkernel/CVyHistoryObject.h"

/* The item has no constructor or destructor of its own; managed code
   still makes (one byte) and frees (sized) them. */
%feature("nodefaultctor", "0") CVyHistoryItem;
%feature("nodefaultdtor", "0") CVyHistoryItem;
%include "qzkernel/CVyHistoryItem.h"
