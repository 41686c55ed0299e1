/* Keyword pairs (the elements of KeywordVector) and the host's keyword list. */

%{
#include <cstring>
#include <new>
#include "qzkernel/KeywordVector.h"
#include "qzkernel/CVyKeywordArray.h"
%}

/* A null value given to a field setter is reported, never read through;
   on a null pair the setter does nothing, so there is nothing to report. */
%typemap(in, canthrow=1) CVyString *first, CVyString *second %{ $1 = ($1_ltype)$input;
  if (!$1 && arg1) {
    SWIG_CSharpSetPendingExceptionArgument(SWIG_CSharpArgumentNullException, "Attempt to dereference null CVyString", 0);
    return $null;
  } %}

namespace std {
  template<class T, class U> struct pair {
    pair();
    pair(T first, U second);
    pair(const pair &other);
    ~pair();
    T first;
    U second;
  };
}
%template(KeywordPair) std::pair< CVyString, CVyString >;
%clear CVyString *first, CVyString *second;

/* The list is built in zeroed storage of the host's size, as the host
   expects of its callers. */
%feature("action") CVyKeywordArray::CVyKeywordArray %{
  {
    void *storage = ::operator new(sizeof(CVyKeywordArray));
    std::memset(storage, 0, sizeof(CVyKeywordArray));
    try {
      result = ::new (storage) CVyKeywordArray();
    } catch (...) {
      ::operator delete(storage);
      throw;
    }
  }
%}
%warnfilter(516) CVyKeywordArray::global;
%warnfilter(516) CVyKeywordArray::local;
%include "qzkernel/CVyKeywordArray.h"
