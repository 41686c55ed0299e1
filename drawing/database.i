/* The host's drawing database (the SDK database's header variables reached
   through it, its own operations and system variables, its statics) and the
   history it lends out. */

%{
#include <typeinfo>
#include "qzkernel/CVyDatabase.h"
%}

%import "oda/RxObject.h"
%import "oda/OdDbDatabase.h"
%import "qzkernel/CVyString.h"

%include "frame/smartptr.i"

/* The factories hand the caller a database carrying one reference, which
   delete_CVyDatabase gives back. */
%qort_counted_class(CVyDatabase)
%apply OdSmartPtr< CVyDatabase > DETACHED {
  OdSmartPtr< CVyDatabase > CVyDatabase::LoadFile,
  OdSmartPtr< CVyDatabase > CVyDatabase::RecoverFile
};

/* The code page arrives as a 32-bit value (frame/values.i). */
%apply SWIGTYPE *VALUE_COPY { OdCodePageId *pCodePage };

/* The database owns its history and only lends it: deleting the proxy's
   pointer must leave the object alone. */
%extend CVyDatabaseHistory {
  ~CVyDatabaseHistory() {}
}

%include "qzkernel/CVyDatabaseHistory.h"
%include "qzkernel/CVyDatabase.h"
