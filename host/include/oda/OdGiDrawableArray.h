// The SDK's array of drawables, as the preview factory takes it.
#pragma once
#include "oda/OdArray.h"

class OdGiDrawable;
typedef OdArray<OdGiDrawable*> OdGiDrawableArray;
