/* Title information of native drawing files: the 8-bit record under its
   two names and the wide record. A date (time_t, which SWIG does not know)
   is read as a new 8-byte copy that the caller owns and set through a
   pointer to one ("Attempt to dereference null time_t"). Texts live inside
   the records; the wide ones take the bounded copy. */

%{
#include "qzkernel/xqb_wrzinfo.h"
%}

%qort_legacy_record(XQB_WRZ_INFO)
%qort_legacy_record(XQB_WRZ_INFOA)
%qort_legacy_record(XQB_WRZ_INFOW)

%qort_wide_text_array(szProjName)
%qort_wide_text_array(szDrNumber)
%qort_wide_text_array(szDrName)
%qort_wide_text_array(szDraftsman)
%qort_wide_text_array(szBem1)
%qort_wide_text_array(szBem2)
%qort_wide_text_array(szBem3)

%include "qzkernel/xqb_wrzinfo.h"
