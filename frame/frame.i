/* The interop frame: conversions, result forms and the host-error
   translation, defined once for every entry point of the module. */

%{
#include <string>
#include <stdexcept>
#include <typeinfo>
#include <cstring>
#include <new>
#include "frame/interop.h"
#include "oda/OdError.h"
#include "oda/OdString.h"
#include "oda/OdArray.h"
#include "oda/OdGe.h"
#include "oda/OdDb.h"
#include "win/Win.h"
%}

/* Only what the host headers declare is wrapped: no implicit constructors
   or destructors. */
%nodefaultctor;
%nodefaultdtor;

%include <std_string.i>
%include <stdint.i>

/* Bridges to SWIG's own static tables for the hand-written entry points. */
%wrapper %{
extern "C++" {
void qortSetPendingArgument(int code, const char* message, const char* paramName) {
  SWIG_CSharpSetPendingExceptionArgument((SWIG_CSharpExceptionArgumentCodes)code, message, paramName);
}
void* qortStringResult(const char* text) { return SWIG_csharp_string_callback(text); }
}
%}

/* Widths of 64-bit Windows: long is 32 bits, size_t crosses as 32 bits
   (zero-extended in, low 32 bits out). */
%apply int { long };
%apply unsigned int { unsigned long };
%apply const int & { const long & };
%apply const unsigned int & { const unsigned long & };
%apply unsigned int { size_t };
%apply const unsigned int & { const size_t & };

/* Opaque at the boundary (a pointer to the value, "Attempt to dereference
   null <T>" when null), whatever stdint.i makes of them. */
%apply SWIGTYPE { uintptr_t, intptr_t, HINSTANCE };

%include "frame/nullchecks.i"

/* Null references are reported as "<T> type is null" ("T const & type is
   null", "T & type is null", "T *& type is null"). */
%qort_null_message("$1_type type is null", SWIGTYPE &)
%qort_null_message("$1_type type is null", SWIGTYPE &&)

/* new_<Class> building the object in zeroed memory of its size, as the host
   expects of its callers: what the constructor leaves alone reads 0. The
   memory goes back when the constructor throws. Name is the constructor's
   own name (the innermost one of a nested class). */
%define %qort_zeroed_new(Class, Name)
%feature("action") Class::Name %{
  {
    void *storage = ::operator new(sizeof(Class));
    std::memset(storage, 0, sizeof(Class));
    try {
      result = ::new (storage) Class();
    } catch (...) {
      ::operator delete(storage);
      throw;
    }
  }
%}
%enddef

/* The wide character by value arrives as a pointer, spelled as the host's
   built-in wide type in its null report. */
%typemap(ctype) OdChar "void *"
%typemap(imtype) OdChar "global::System.IntPtr"
%typemap(cstype) OdChar "global::System.IntPtr"
%typemap(csin) OdChar "$csinput"
%qort_value_by_address(OdChar, OdChar, "Attempt to dereference null __wchar_t", $1 = *argp)

/* A va_list arrives as the address of the caller's value and is handed on
   as a copy of it (the string's formats and the services' command forms
   take one). */
%typemap(ctype) va_list "void *"
%typemap(imtype) va_list "global::System.IntPtr"
%typemap(cstype) va_list "global::System.IntPtr"
%typemap(csin) va_list "$csinput"
%qort_value_by_address(va_list, va_list, "Attempt to dereference null va_list", va_copy($1, *argp))
%typemap(freearg) va_list %{ va_end($1); %}

%include "frame/strings.i"
%include "frame/smartptr.i"
%include "frame/values.i"

/* Host-error translation: only OdError is caught; its context goes to the
   managed side with one added reference and the neutral value comes back. */
%exception %{
  try {
    $action
  } catch (OdError &_e) {
    qortReportHostError(_e);
    return $null;
  }
%}

%include "frame/throwers.i"
%include "frame/asserts.i"
