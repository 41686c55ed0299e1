/* The units formatter: values to text and back under a database's unit
   settings, coordinate systems, the database link and ADS names. */

%{
#include "qzkernel/CVyUnitsFormatter.h"
%}

/* The SDK's formatter is the base the upcast returns. */
%import "oda/OdDbUnitsFormatter.h"

/* StringToPoint's integer arrives by value; its shortest form gives the
   host a null pointer. */
%apply SWIGTYPE *VALUE_COPY { int *pInputFlags };

%include "frame/adsname.i"

/* NameToString's name is an ADS-name block; StringToName writes the
   caller's two words unregistered. */
%qort_ads_name(unsigned long long *adsName)

%include "qzkernel/CVyUnitsFormatter.h"
