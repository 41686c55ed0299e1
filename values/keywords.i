/* Keyword pairs (the elements of KeywordVector) and the host's keyword list. */

%{
#include <cstring>
#include <new>
#include "qzkernel/KeywordVector.h"
#include "qzkernel/CVyKeywordArray.h"
%}

%include "frame/nullchecks.i"

/* A null value given to a field setter is reported, never read through. */
%qort_field_value_check(CVyString, first)
%qort_field_value_check(CVyString, second)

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
%qort_zeroed_new(CVyKeywordArray, CVyKeywordArray)
%warnfilter(516) CVyKeywordArray::global;
%warnfilter(516) CVyKeywordArray::local;
%include "qzkernel/CVyKeywordArray.h"
