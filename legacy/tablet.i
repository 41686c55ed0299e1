/* Tablet cells: the 8-bit record under its two names and the wide record.
   Texts live inside the records; the wide ones take the bounded copy. */

%{
#include "qzkernel/xqb_tablet.h"
%}

%qort_legacy_record(xqb_tablet_rec)
%qort_legacy_record(xqb_tablet_recA)
%qort_legacy_record(xqb_tablet_recW)

%qort_wide_text_array(szMacro)
%qort_wide_text_array(szTabSectionID)
%qort_wide_text_array(szTabMenuID)

%include "qzkernel/xqb_tablet.h"
