/* The forms of the services' command, dialog, output and clipboard
   operations. Seen before the services' header is. */

%{
#include <algorithm>
#include <cstring>
#include "oda/OdResBuf.h"
#include "oda/OdGiDrawableArray.h"

/* The password dialog's text lives in this string for the call. Both its
   forms are overwritten in place before it goes, on every path (answer,
   host error, failed copy-out), so no freed memory keeps the secret. */
struct QortSecretString {
  OdString text;
  ~QortSecretString() {
    if (const char* ansi = text.ansiText()) std::memset(const_cast<char*>(ansi), 0, std::strlen(ansi));
    if (!text.isUnicodeNotInSync()) {
      OdChar* wide = const_cast<OdChar*>(text.c_str());
      std::fill(wide, wide + text.getLength(), OdChar(0));
    }
  }
};
%}

%import "oda/OdResBuf.h"
%import "oda/OdGiDrawableArray.h"

%include "frame/nullchecks.i"

/* Result-buffer chains: raw pointers in (held for the call), results
   detached with the host's one reference. */
%apply OdSmartPtr< OdResBuf > DETACHED {
  OdSmartPtr< OdResBuf > CVySystemServices::SendStringToExecute,
  OdSmartPtr< OdResBuf > CVySystemServices::ExecuteStringOnPause
};

/* The drawable preview's smart pointer leaves boxed. */
%od_smartptr(OdRxObject)

/* The font list leaves as a new array that shares the host's buffer (a
   copy of the held result, so the buffer count is raised for it). */
%feature("valuewrapper") OdArray< CVyString >;
%typemap(out) OdArray< CVyString > %{ $result = new OdArray< CVyString >((const OdArray< CVyString > &)$1); %}

/* The password text: the caller's UTF-16 slot, as the frame's in/out form
   (a null slot reads as empty and receives nothing), through the string
   above. The slot gets the host's answer whatever its boolean, and keeps
   its text after a host error. */
%typemap(ctype) OdString &SECRET "OdChar **"
%typemap(imtype) OdString &SECRET "ref string"
%typemap(cstype) OdString &SECRET "ref string"
%typemap(csin) OdString &SECRET "ref $csinput"
%typemap(in) OdString &SECRET %{ QortSecretString secret$argnum{OdStringFromWide($input ? *$input : 0)};
  $1 = &secret$argnum.text; %}
%typemap(argout) OdString &SECRET %{ if ($input) *$input = qortWideResult(secret$argnum.text); %}
%apply OdString &SECRET { OdString &passwordText };

/* The clipboard's database arrives as the address of the caller's smart
   pointer; the host gets a copy of its own. */
%typemap(ctype) CVyDatabasePtr BY_ADDRESS "void *"
%typemap(imtype) CVyDatabasePtr BY_ADDRESS "global::System.IntPtr"
%typemap(cstype) CVyDatabasePtr BY_ADDRESS "global::System.IntPtr"
%typemap(csin) CVyDatabasePtr BY_ADDRESS "$csinput"
%qort_value_by_address(CVyDatabasePtr BY_ADDRESS, CVyDatabasePtr, "Attempt to dereference null CVyDatabasePtr", $1 = *argp)
%apply CVyDatabasePtr BY_ADDRESS { CVyDatabasePtr pClipboardDatabase };
