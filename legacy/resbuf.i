/* Result buffers: the A and W links, their value unions and binary
   records, laid out as the host reads them. Chains are host memory: no
   entry point follows rbnext. */

%{
#include "qzkernel/xqb_resbuf.h"
%}

%import "qzkernel/xqb_layout.h"

%qort_held_record(xqb_binaryA)
%qort_held_record(xqb_u_valA)
%qort_held_record(xqb_resbufA)
%qort_held_record(xqb_binaryW)
%qort_held_record(xqb_u_valW)
%qort_held_record(xqb_resbufW)

/* The A union sits at record + 10: its double, point and name setters copy
   bytes. */
%qort_byte_copy(double rreal)
%qort_byte_copy_array(double rpoint[3])
%qort_byte_copy_array(xqb_name rlname)

%apply const OdChar *WIDE_STRING_HANDLE { const OdChar *rstring };

/* The A text and both buffers: copies the record owns, freed by the next
   set in a live record only when still held (the union may hold any other
   member). */
%qort_held_text(rstring)
%qort_held_text(buf)

%include "qzkernel/xqb_resbuf.h"

%clear char *rstring, char *buf;
