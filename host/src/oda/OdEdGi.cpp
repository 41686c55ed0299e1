// Class information of the SDK's input tracker and drawable.
#include "oda/OdEdInputTracker.h"
#include "oda/OdGiDrawable.h"

// Both are abstract: no createObject.
ODRX_DEFINE_RTTI_MEMBERS(OdEdInputTracker, OdRxObject)
ODRX_DEFINE_RTTI_MEMBERS(OdGiDrawable, OdRxObject)
