/* Selection steps and entity records, the iterators over them, the vertex
   record of a step, and the database's list of recently erased objects. */

%{
#include "qzkernel/CVySelectionData.h"
#include "qzkernel/CVyRecentlyErased.h"
%}

%include "frame/nullchecks.i"

/* The vertex record: built in zeroed memory, so what the host's
   constructor leaves alone reads 0; it has no destructor of its own, yet
   the caller gives it back through delete_. */
%qort_zeroed_new(CVySelectionData::CVyVertexData, CVyVertexData)
%feature("nodefaultdtor", "0") CVySelectionData::CVyVertexData;

/* A null point or direction is reported, never read through. */
%qort_field_value_check(OdGePoint3d, m_Point)
%qort_field_value_check(OdGeVector3d, m_Direction)

%include "qzkernel/CVySelectionData.h"
%clear OdGePoint3d *m_Point, OdGeVector3d *m_Direction;
%include "qzkernel/CVyRecentlyErased.h"
