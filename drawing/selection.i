/* Selection sets: membership, objects and sub-entities, counts and ids,
   classes found, filters, reactors, highlighting, iteration and merging;
   the selectors that build a set; the merge records; and the SDK's
   fixed-lifetime selection set. */

%{
#include "qzkernel/CVySelectionSet.h"
%}

%import "oda/OdDbSelectionSet.h"

%include "frame/nullchecks.i"

/* The set's SDK base belongs to the SDK's own proxies: no upcast to it. */
%typemap(csbase, replace="1") CVySelectionSet ""

/* Merge is hand-written (selection.cpp): the caller's options are assigned
   inside the host-error translation, not before it. */
%ignore CVySelectionSet::Merge;

/* The counters are plain memory with no destructor of their own, yet the
   caller gives a record back through delete_. */
%feature("nodefaultdtor", "0") CVySelectionSet::MergeResult;

/* A null source array is reported, never read through. */
%qort_field_value_check(%arg(OdArray< OdRxClass *,OdObjectsAllocator< OdRxClass * > >), m_Classes)

%include "qzkernel/CVySelectionSet.h"
%clear OdArray< OdRxClass *,OdObjectsAllocator< OdRxClass * > > *m_Classes;

/* The SDK's fixed-lifetime set: only its upcast and its deletion. */
%feature("nodefaultdtor", "0") OdStaticRxObject< OdDbSelectionSet >;
%ignore OdStaticRxObject< OdDbSelectionSet >::addRef;
%ignore OdStaticRxObject< OdDbSelectionSet >::release;
%ignore OdStaticRxObject< OdDbSelectionSet >::numRefs;
%template(OdStaticRxObject_OdDbSelectionSet) OdStaticRxObject< OdDbSelectionSet >;
