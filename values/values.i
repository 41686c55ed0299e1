/* Shared values: the host string, the vector family, keyword pairs and
   lists, the class pointer array and range records. The ADS-name registry
   (adsname.cpp) is here too; its argument form is the frame's
   (frame/adsname.i). */

%include "values/string.i"
%include "values/keywords.i"
%include "values/vectors.i"
%include "values/classptrarray.i"
%include "values/ranges.i"
