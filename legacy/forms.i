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
#include <atomic>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <vector>
%}

/* Copies the setters make, and which of them a setter may free. A setter
   can only tell its own copy from anything else inside memory it knows is
   the caller's and still live: a record from new_ until its delete_, and a
   link from xqb_newrbA/W until a chain next goes back to the host
   (xqb_relrbA/W, xqb_free). Anywhere else (a host chain, a packet the host
   lent, memory the library did not make) the host frees and reuses
   addresses unseen, so a setter there stores its copy and frees nothing.
   Each such live record has one 8-byte field a setter copies into at a
   time (the A union's text at 0 and buffer at 2 overlap), so the record
   keeps one note: the pointer stored, where, and its length. A store frees
   the noted copy only while the field it was stored in still holds it.
   Records are kept by complemented address (as is the noted pointer), so
   LeakSanitizer still sees a record or a copy that nobody holds as lost.
   The lock is held only while the records are searched or changed: never
   across a callback or a host call, nor while a text is copied or freed. */
%{
namespace {
struct QortLiveRecord {
  uint32_t size;
  bool link;          // from xqb_newrbA/W: live until a chain goes back
  bool noted;         // the note below holds a setter's store:
  bool text;          //   a copy from the array new (else a PolyCounts array)
  uint32_t offset;    //   the field's offset in the record
  uint64_t length;    //   the copy's bytes with its zero, or the array's values
  uintptr_t pointer;  //   complemented
};
// By complemented address: in descending address order, so lower_bound of
// an address finds the record that starts at or below it.
typedef std::map<uintptr_t, QortLiveRecord> QortLiveRecords;
std::mutex g_liveLock;
// Never destroyed: a setter may run while the process exits.
QortLiveRecords& qortLiveRecords() {
  static auto* records = new QortLiveRecords;
  return *records;
}
// The links from xqb_newrbA/W not yet forgotten (complemented addresses).
std::vector<uintptr_t>& qortLiveLinks() {
  static auto* links = new std::vector<uintptr_t>;
  return *links;
}
std::atomic<bool> g_haveLiveLinks{false};
inline uintptr_t qortConceal(uintptr_t address) { return ~address; }
inline uintptr_t qortConceal(const void* p) { return ~reinterpret_cast<uintptr_t>(p); }
inline uintptr_t qortAddress(const QortLiveRecords::value_type& e) { return ~e.first; }

// The live record whose bytes hold [at, at + width), or end().
QortLiveRecords::iterator qortRecordHolding(uintptr_t at, size_t width) {
  QortLiveRecords& records = qortLiveRecords();
  auto e = records.lower_bound(qortConceal(at));
  if (e == records.end() || at + width > qortAddress(*e) + e->second.size) return records.end();
  return e;
}

// Drops the records that overlap [begin, begin + size): they are no longer
// live (their memory is being made anew, or given back). Nothing is freed.
void qortDropRecords(uintptr_t begin, size_t size) {
  QortLiveRecords& records = qortLiveRecords();
  auto e = records.lower_bound(qortConceal(begin + size - 1));
  while (e != records.end() && qortAddress(*e) + e->second.size > begin) e = records.erase(e);
}

void qortRecordMade(const void *record, size_t size, bool link) {
  if (!record) return;
  const uintptr_t at = reinterpret_cast<uintptr_t>(record);
  std::lock_guard<std::mutex> hold(g_liveLock);
  qortDropRecords(at, size);
  QortLiveRecord made{};
  made.size = uint32_t(size);
  made.link = link;
  qortLiveRecords().emplace(qortConceal(at), made);
  if (link) {
    qortLiveLinks().push_back(qortConceal(at));
    g_haveLiveLinks.store(true);
  }
}
}

/* new_ and delete_ of a record that holds setters' copies. */
static void qortRecordNew(const void *record, size_t size) { qortRecordMade(record, size, false); }
static void qortRecordDelete(const void *record, size_t size) {
  if (!record) return;
  std::lock_guard<std::mutex> hold(g_liveLock);
  qortDropRecords(reinterpret_cast<uintptr_t>(record), size);
}

/* A link xqb_newrbA/W made: the caller's to fill until it goes back. */
static void qortLinkMade(const void *link, size_t size) { qortRecordMade(link, size, true); }

/* A chain, or a block, goes back to the host, which may free any link from
   xqb_newrbA/W in it. The library follows no rbnext, so every such link
   stops being live (what they hold is not freed). */
static void qortLinksGivenBack() {
  if (!g_haveLiveLinks.load()) return;
  std::lock_guard<std::mutex> hold(g_liveLock);
  QortLiveRecords& records = qortLiveRecords();
  for (uintptr_t key : qortLiveLinks()) {
    auto e = records.find(key);
    if (e != records.end() && e->second.link) records.erase(e);
  }
  qortLiveLinks().clear();
  g_haveLiveLinks.store(false);
}

/* Stores a pointer (null included) in an 8-byte field. In a live record
   the store is noted, and the copy noted before is freed when its field
   still holds it (a caller may have written over it, or the host). */
static void qortStorePointer(void *field, void *value, uint64_t length, bool text) {
  const uintptr_t at = reinterpret_cast<uintptr_t>(field);
  char *ended = nullptr;
  {
    std::lock_guard<std::mutex> hold(g_liveLock);
    auto e = qortRecordHolding(at, sizeof value);
    if (e != qortLiveRecords().end()) {
      QortLiveRecord &r = e->second;
      if (r.noted && r.text) {
        const uintptr_t noted = qortAddress(*e) + r.offset;
        uintptr_t held;
        memcpy(&held, reinterpret_cast<const void *>(noted), sizeof held);
        // Only a field this store overlaps ends with it.
        if (noted + sizeof held > at && at + sizeof value > noted && held == qortConceal(r.pointer))
          ended = reinterpret_cast<char *>(held);
      }
      r.noted = value != nullptr;
      r.text = text;
      r.offset = uint32_t(at - qortAddress(*e));
      r.length = length;
      r.pointer = qortConceal(value);
    }
    memcpy(field, &value, sizeof value);
  }
  delete[] ended;
}

/* The length noted for the pointer a field of a live record holds, when a
   setter stored it there. */
static bool qortNotedLength(const void *field, const void *current, uint64_t *length) {
  if (!current) return false;
  const uintptr_t at = reinterpret_cast<uintptr_t>(field);
  std::lock_guard<std::mutex> hold(g_liveLock);
  auto e = qortRecordHolding(at, sizeof current);
  if (e == qortLiveRecords().end()) return false;
  const QortLiveRecord &r = e->second;
  if (!r.noted || qortAddress(*e) + r.offset != at || r.pointer != qortConceal(current)) return false;
  *length = r.length;
  return true;
}

/* The 8-bit text setters: a copy from the array new, up to and including
   the first zero byte, or null. */
static void qortSetText(void *field, const char *text) {
  char *copy = nullptr;
  size_t length = 0;
  if (text) {
    length = strlen(text) + 1;
    copy = new char[length];
    memcpy(copy, text, length);
  }
  qortStorePointer(field, copy, length, true);
}
%}

%include "frame/nullchecks.i"

/* Legacy records: new_ gives the record in zeroed memory from the standard
   allocation operator; delete_ gives it back with a sized delete of the
   record's size, runs no destructor and frees no member (null does
   nothing). Use after the record's declaration is known to SWIG or before
   it; the sizes and offsets are checked in the host header (xqb_layout.h).
   A record with an 8-bit text or buffer member or PolyCounts, directly or
   in an embedded union or binary record, takes %qort_held_record: it is
   live for the setters (above) from its new_ to its delete_. */
%define %qort_legacy_record_with(T, MADE, GONE)
%extend T {
  T() {
    void *record = ::operator new(sizeof(T));
    memset(record, 0, sizeof(T));
    MADE
    return static_cast<T *>(record);
  }
  ~T() {
    GONE
    ::operator delete($self, sizeof(T));
  }
}
%enddef
%define %qort_legacy_record(T)
%qort_legacy_record_with(T, , )
%enddef
%define %qort_held_record(T)
%qort_legacy_record_with(T, qortRecordNew(record, sizeof(T));, qortRecordDelete($self, sizeof(T));)
%enddef

/* 8-bit text and buffer pointer members (char *NAME): the setter stores a
   copy of the text up to its first zero byte, or null, and frees what the
   field held only when the field is in a live record and holds the copy a
   setter stored there (above); the record pointer is not checked. The
   getter stays SWIG's (the string callback). Apply per member name, and
   %clear after the record:

     %qort_held_text(rstring)
*/
%define %qort_held_text(NAME)
%typemap(memberin) char *NAME %{ qortSetText((void *)&$1, $input); %}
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
