/* The dialog records: the tile-event packets of the dialog functions and of
   the dialog control language, and the dialog-control value records. Their
   operations are declared with the interface (CVyAPI.h); what they take
   beyond the frame's forms is applied here, before the interface header. */

%{
#include "qzkernel/xqb_dialog.h"
%}

%import "qzkernel/xqb_layout.h"

%qort_held_record(dlg_callback_packetA)
%qort_legacy_record(dlg_callback_packetW)
%qort_held_record(dcl_callback_packetA)
%qort_legacy_record(dcl_callback_packetW)
%qort_held_record(dcl_binary)
%qort_held_record(dcl_u_val)
%qort_held_record(dcl_resbuf)

/* Wide text pointers are the caller's, read through the wide-string
   callback (rstring has the form already); the A packets' value and the
   buffer are copies the record owns. */
%apply const OdChar *WIDE_STRING_HANDLE { const OdChar *value };
%qort_held_text(value)
%qort_held_text(buf)

/* The wide key: at most 255 units of the caller's text, read no further
   than its terminator. */
%qort_wide_text_array(key)

/* Copies from the caller's address; a null one is not read. */
%qort_byte_copy_from(double rpoint[3])
%qort_byte_copy_from(OdInt32 rlname[2])
%qort_byte_copy_from(dcl_binary rbinary)
%qort_byte_copy_from(dcl_u_val resval)

/* The buffer as text. A buffer the setter stored in a live record is read
   up to its zero byte, whatever clen says (the setter leaves clen alone),
   and never past the copy's own length. Any other buffer's length is clen
   when the caller or the host set one: with no zero byte within clen bytes
   it reaches the callback as a terminated copy of those bytes, never read
   beyond; with no length it is read up to its zero byte. */
%{
static char *qortDclBufferText(const dcl_binary *binary) {
  const char *buf = binary->buf;
  uint64_t bound = (OdUInt16)binary->clen;
  if (!buf) return SWIG_csharp_string_callback(buf);
  qortNotedLength(&binary->buf, buf, &bound);
  if (bound == 0 || memchr(buf, 0, size_t(bound))) return SWIG_csharp_string_callback(buf);
  std::string text(buf, size_t(bound));
  return SWIG_csharp_string_callback(text.c_str());
}
%}
%typemap(out) char *buf %{ $result = qortDclBufferText(arg1); %}

%include "qzkernel/xqb_dialog.h"

/* The forms above belong to these records alone. */
%clear const OdChar *value, char *value;
%clear OdChar key[ANY];
%clear double rpoint[3];
%clear OdInt32 rlname[2];
%clear dcl_binary rbinary;
%clear dcl_u_val resval;
%clear char *buf;

/* The hook operations' window handle crosses as a pointer to the value,
   reported when null (instance handles have that form everywhere). By
   parameter name: a handle the host returns elsewhere stays a plain
   pointer. */
%apply SWIGTYPE { HWND window };
