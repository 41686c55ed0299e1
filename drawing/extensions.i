/* The host's curve and grip protocol extensions, and the bag filer that
   gathers an object's data into a result-buffer chain. */

%{
#include <typeinfo>
#include "qzkernel/CVyBagFiler.h"
#include "qzkernel/CVyCurvePE.h"
#include "qzkernel/CVyGripPointsPE.h"
%}

%import "oda/RxObject.h"
%import "oda/OdDbEntity.h"
%import "oda/OdResBuf.h"

%include "frame/smartptr.i"

/* The protocol extensions' cast and createObject leave boxed (the default). */
%od_smartptr(CVyCurvePE)
%od_smartptr(CVyGripPointsPE)
%include "qzkernel/CVyCurvePE.h"
%include "qzkernel/CVyGripPointsPE.h"

/* Bag filers leave detached: one reference, given back by
   delete_CVyBagFiler. */
%qort_counted_class(CVyBagFiler)

%include "qzkernel/CVyBagFiler.h"
