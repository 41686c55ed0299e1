/* Shared values: the host string, the vector family, keyword pairs and
   lists, the class pointer array and range records. */

%include "values/string.i"
%include "values/keywords.i"
%include "values/vectors.i"
%include "values/classptrarray.i"
%include "values/ranges.i"
