/* The forms every legacy unit shares. Apply them per record and member;
   each is defined here once.

   Texts. 8-bit texts (char *) and wide texts (const OdChar *) taken by an
   operation reach the host unchanged (SWIG's own pass-through); an 8-bit
   text result goes through the string callback (SWIG's char * result).
   8-bit text pointer members are SWIG's char * members (the setter copies
   into a new array and frees the old one with the array delete); a wide
   text pointer member is stored as given and read through the wide-string
   callback:

     %apply const OdChar *WIDE_STRING_HANDLE { const OdChar *rstring };

   ADS names. Every parameter of the host's name type xqb_name is an
   ADS-name block; legacy/api.i applies the frame's form to the type once.
   A name member of a record is a plain 16-byte copy: apply
   %qort_byte_copy_array to it, which also keeps the block form off it.

   Scalars that the host takes by value but that cross as a pointer
   (uintptr_t, handles) use the frame's opaque form; booleans cross as
   32-bit values and reach the host as 1 or 0. */

%{
#include <cstring>
#include <new>
%}

%include "frame/nullchecks.i"

/* Legacy records: new_ gives the record in zeroed memory from the standard
   allocation operator; delete_ gives it back with a sized delete of the
   record's size, runs no destructor and frees no member (null does
   nothing). Use after the record's declaration is known to SWIG or before
   it; the sizes and offsets are checked in the host header (xqb_layout.h). */
%define %qort_legacy_record(T)
%extend T {
  T() {
    void *record = ::operator new(sizeof(T));
    memset(record, 0, sizeof(T));
    return static_cast<T *>(record);
  }
  ~T() { ::operator delete($self, sizeof(T)); }
}
%enddef

/* Members of packed records (alignment 1) that SWIG would store through a
   typed pointer or assignment at a misaligned address: the setter copies
   the bytes instead. The scalar form checks the record (SWIG names it arg1
   in every member setter); the array form copies the member's full size
   from the caller's array and checks neither pointer.

     %qort_byte_copy(double rreal)
     %qort_byte_copy_array(double rpoint[3])
*/
%define %qort_byte_copy(DECL)
%typemap(memberin) DECL %{ if (arg1) memcpy(&$1, &$input, sizeof $1); %}
%enddef
%define %qort_byte_copy_array(DECL)
%typemap(in) DECL %{ $1 = ($1_ltype)$input; %}
%typemap(argout) DECL ""
%typemap(memberin) DECL %{ memcpy($1, $input, sizeof $1); %}
%enddef

/* The caller's pointer variable, passed by its address, which the host
   sets: a null address is reported, not dereferenced. */
%define %qort_pointer_slot(T)
%typemap(ctype) T *& "void *"
%typemap(imtype) T *& "global::System.IntPtr"
%typemap(cstype) T *& "global::System.IntPtr"
%typemap(csin) T *& "$csinput"
%qort_null_message(#T " *& type is null", T *&)
%enddef

/* Wide character arrays of records (OdChar NAME[N]). SWIG's own setter
   copies all N units whatever the terminator and reads through a null
   text; this one is bounded: a null text clears unit 0 only; otherwise it
   copies up to the terminator, at most N - 1 units, zeroes the rest, so
   unit N - 1 is always zero, and reads no unit past the terminator. The
   getter stays SWIG's: the field's address, no callback (unlike a wide
   text pointer member). 8-bit character arrays need nothing: SWIG's own
   form is bounded already. Apply per field name:

     %qort_wide_text_array(szMacro)
*/
%{
inline void qortCopyWideArray(OdChar *field, const OdChar *text, size_t units) {
  if (!text) {
    field[0] = 0;
    return;
  }
  size_t i = 0;
  for (; i + 1 < units && text[i]; ++i) field[i] = text[i];
  for (; i < units; ++i) field[i] = 0;
}
%}
%define %qort_wide_text_array(NAME)
%typemap(memberin) OdChar NAME[ANY] %{ qortCopyWideArray($1, $input, $1_dim0); %}
%enddef

/* Values the host takes by value that cross as a pointer to the caller's
   value, applied by type name: a null pointer is reported as "Attempt to
   dereference null <T>" and the host is not called.

     %qort_opaque_value(VyColorRef)

   The same for a record member, applied by name (so a form given to the
   type elsewhere, such as window handles as raw pointers, does not reach
   it): the getter returns a new heap copy of the value, the setter takes a
   pointer to a value and reports a null one, storing nothing. Whether SWIG
   knows the type as a struct (then it wraps the member by address) or not
   (then by value), the member crosses the same way.

     %qort_opaque_field(HWND, hWnd)
*/
%define %qort_opaque_value(...)
%apply SWIGTYPE { __VA_ARGS__ };
%enddef
%define %qort_opaque_field(TYPE, NAME)
%apply SWIGTYPE { TYPE NAME };
%qort_null_message("Attempt to dereference null $*1_type", TYPE *NAME)
%typemap(out) TYPE *NAME %{ $result = new $*1_ltype(*$1); %}
%enddef

/* Members the setter copies from the caller's address whole (points,
   matrices, names, embedded records, arrays of records): the bytes of the
   member's size, so packed records are never stored through a misaligned
   typed pointer; nothing for a null source or a null record, so neither
   pointer is read through when null. The source is taken as given (no
   ADS-name form on a name member).

     %qort_byte_copy_from(double Pnt[3], IMAGE_PNT_3D LlWorldPoint)
     %qort_byte_copy_from(dcl_binary rbinary)
*/
%define %qort_byte_copy_from(...)
%typemap(in) __VA_ARGS__ %{ $1 = ($1_ltype)$input; %}
%typemap(memberin) __VA_ARGS__ %{ if (arg1 && $input) memcpy(&$1, $input, sizeof $1); %}
%enddef
