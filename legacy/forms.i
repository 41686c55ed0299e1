/* The forms every legacy unit shares. Apply them per record and member;
   each is defined here once.

   Texts. 8-bit texts (char *) and wide texts (const OdChar *) taken by an
   operation reach the host unchanged (SWIG's own pass-through); an 8-bit
   text result goes through the string callback (SWIG's char * result).
   An 8-bit text pointer member of a legacy record takes %qort_held_text
   (below); a wide text pointer member is stored as given and read through
   the wide-string callback:

     %apply const OdChar *WIDE_STRING_HANDLE { const OdChar *rstring };

   ADS names. Every parameter of the host's name type xqb_name is an
   ADS-name block; legacy/api.i applies the frame's form to the type once.
   A name member of a record is a plain 16-byte copy: apply
   %qort_byte_copy_array to it, which also keeps the block form off it.

   Scalars that the host takes by value but that cross as a pointer
   (uintptr_t, handles) use the frame's opaque form; booleans cross as
   32-bit values and reach the host as 1 or 0. */

%{
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <new>
%}

/* What the legacy setters stored: the 8-bit texts and buffers they copied
   and the PolyCounts arrays they made, by the address of the field they
   are in. A union may hold any of its members and a record the host filled
   holds the host's pointers, so a setter frees the pointer it replaces
   only when that field got it from a setter and still holds it; any other
   value is left alone. One entry per field: a store replaces the field's
   entry and drops those of the fields it overlaps, delete_ drops the
   record's. An entry whose record was freed without delete_ (a link the
   host released) stays until a setter stores into that field again or a
   delete_ covers it; it frees nothing unless the field holds that very
   pointer once more.
   The lock is held only while the entries are searched or changed: never
   across a callback or a host call, nor while a text is copied or freed. */
%{
namespace {
struct QortStored {
  uintptr_t pointer;  // complemented, as the keys are: LeakSanitizer still
                      // sees a copy that no record holds as lost
  uint64_t length;    // the values of a PolyCounts array
  bool text;          // a copy from the array new, freed when replaced
};
// By complemented field address, in address order.
typedef std::map<uintptr_t, QortStored, std::greater<uintptr_t>> QortStoredFields;
std::mutex g_storedLock;
// Never destroyed: a setter may run while the process exits.
QortStoredFields& qortStoredFields() {
  static auto* fields = new QortStoredFields;
  return *fields;
}
inline uintptr_t qortConceal(uintptr_t address) { return ~address; }
inline uintptr_t qortConceal(const void* p) { return ~reinterpret_cast<uintptr_t>(p); }
// The first entry at or above an address.
inline QortStoredFields::iterator qortStoredFrom(uintptr_t address) {
  return qortStoredFields().lower_bound(qortConceal(address));
}
}

/* Stores a pointer (null included) in the 8-byte field of the record
   [record, record + size) and notes it as the setter's. Text copies that
   the field, or a field of the record that it overlaps (the A union's text
   and buffer), still holds are freed: this store ends them. */
static void qortStorePointer(const void *record, size_t size, void *field, void *value, uint64_t length, bool text) {
  const uintptr_t at = reinterpret_cast<uintptr_t>(field);
  const uintptr_t begin = reinterpret_cast<uintptr_t>(record), end = begin + size;
  char *ended[15];  // the entries of [at - 7, at + 7] at most
  int endedCount = 0;
  {
    std::lock_guard<std::mutex> hold(g_storedLock);
    auto last = qortStoredFrom(at + sizeof value);
    for (auto e = qortStoredFrom(at >= 7 ? at - 7 : 0); e != last;) {
      const uintptr_t other = qortConceal(e->first);
      if (e->second.text && other >= begin && other + sizeof value <= end) {
        uintptr_t held;
        memcpy(&held, reinterpret_cast<const void *>(other), sizeof held);
        if (held == qortConceal(e->second.pointer)) ended[endedCount++] = reinterpret_cast<char *>(held);
      }
      e = qortStoredFields().erase(e);
    }
    memcpy(field, &value, sizeof value);
    if (value) qortStoredFields()[qortConceal(at)] = QortStored{qortConceal(value), length, text};
  }
  for (int i = 0; i < endedCount; ++i) delete[] ended[i];
}

/* Whether the field holds what a setter stored in it; gives its entry. */
static bool qortStoredHere(const void *field, const void *current, QortStored *found) {
  if (!current) return false;
  std::lock_guard<std::mutex> hold(g_storedLock);
  auto e = qortStoredFields().find(qortConceal(field));
  if (e == qortStoredFields().end() || e->second.pointer != qortConceal(current)) return false;
  *found = e->second;
  return true;
}

/* delete_: the record's fields are no longer the setters' (what they hold
   is not freed). */
static void qortForgetFields(const void *record, size_t size) {
  if (!record) return;
  const uintptr_t begin = reinterpret_cast<uintptr_t>(record);
  std::lock_guard<std::mutex> hold(g_storedLock);
  qortStoredFields().erase(qortStoredFrom(begin), qortStoredFrom(begin + size));
}

/* The 8-bit text setters: a copy from the array new, up to and including
   the first zero byte, or null. */
static void qortSetText(const void *record, size_t size, void *field, const char *text) {
  char *copy = nullptr;
  if (text) {
    size_t length = strlen(text) + 1;
    copy = new char[length];
    memcpy(copy, text, length);
  }
  qortStorePointer(record, size, field, copy, 0, true);
}
%}

%include "frame/nullchecks.i"

/* Legacy records: new_ gives the record in zeroed memory from the standard
   allocation operator; delete_ gives it back with a sized delete of the
   record's size, runs no destructor and frees no member (null does
   nothing); its fields are forgotten as the setters'. Use after the
   record's declaration is known to SWIG or before it; the sizes and
   offsets are checked in the host header (xqb_layout.h). */
%define %qort_legacy_record(T)
%extend T {
  T() {
    void *record = ::operator new(sizeof(T));
    memset(record, 0, sizeof(T));
    return static_cast<T *>(record);
  }
  ~T() {
    qortForgetFields($self, sizeof(T));
    ::operator delete($self, sizeof(T));
  }
}
%enddef

/* 8-bit text and buffer pointer members (char *NAME): the setter frees
   what the field holds only when a setter stored it there and it is still
   held, then stores a copy of the text up to its first zero byte, or
   null; the record pointer is not checked. The getter stays SWIG's (the
   string callback). Apply per member name, and %clear after the record:

     %qort_held_text(rstring)
*/
%define %qort_held_text(NAME)
%typemap(memberin) char *NAME %{ qortSetText(arg1, sizeof *arg1, (void *)&$1, $input); %}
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
