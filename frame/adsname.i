/* ADS-name arguments: the managed side passes the address of its 20-byte
   block (tag, then the name); the host receives the address of the name,
   registered for the call in the registry (adsname.cpp, in the frame so
   that every build has it). Areas with such arguments include this file
   and apply the form to the host's name type:

     %qort_ads_name(ads_name)
*/

%{
#include "frame/adsname.h"
%}

%define %qort_ads_name(TYPE)
%typemap(ctype) TYPE, const TYPE "void *"
%typemap(imtype) TYPE, const TYPE "global::System.IntPtr"
%typemap(cstype) TYPE, const TYPE "global::System.IntPtr"
%typemap(csin) TYPE, const TYPE "$csinput"
%typemap(in) TYPE, const TYPE %{ $1 = ($1_ltype)qortAdsNameIn($input); %}
/* After a normal return only: a host error leaves the entry in place. */
%typemap(argout) TYPE, const TYPE %{ qortAdsNameDone($input); %}
%enddef
