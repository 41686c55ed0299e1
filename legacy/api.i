/* The legacy function interface object: the module function that lends the
   host's current one, its deletion, and every operation of the interface,
   declared in the host header in table order. Operations hand their
   arguments on as the frame's forms say; what goes beyond that is applied
   here per operation. */

%{
#include "qzkernel/CVyAPI.h"
%}

%include "frame/adsname.i"

/* Every parameter of the host's name type is an ADS-name block. */
%qort_ads_name(xqb_name)

/* The host's result buffer (the frame's form): by value, a copy holding its
   own reference, and the in/out smart pointer of GetResBufQZW. */

/* The caller's chain pointer that GetResBuf sets. */
%qort_pointer_slot(xqb_resbufW)

/* The const twins of the accessors share the managed signature; they are
   the host's unreached forms. */
%warnfilter(516) CVyAPI::GetVyDatabase;
%warnfilter(516) CVyAPI::GetUserIO;

/* Links from xqb_newrbA/W are the caller's to fill until a chain next
   goes back to the host: its releases, and xqb_free, may free any of them
   (legacy/forms.i). */
%typemap(ret) xqb_resbufA *xqb_newrbA "qortLinkMade($1, sizeof(xqb_resbufA));"
%typemap(ret) xqb_resbufW *xqb_newrbW "qortLinkMade($1, sizeof(xqb_resbufW));"
%typemap(check) xqb_resbufA *chain, xqb_resbufW *chain, void *block "qortLinksGivenBack();"

%include "qzkernel/CVyAPI.h"

%clear xqb_resbufA *chain, xqb_resbufW *chain, void *block;
