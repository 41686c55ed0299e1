// Stand-in for the SDK's object-id array and the allocator it is declared with.
#pragma once
#include "OdArray.h"
#include "OdDb.h"

// Plain-memory allocator of the SDK's managed-interop arrays; elements are
// trivially copyable, so the objects allocator's behaviour serves.
template <class T>
class OdClrMemAllocator : public OdObjectsAllocator<T> {};

typedef OdArray<OdDbObjectId, OdClrMemAllocator<OdDbObjectId> > OdDbObjectIdArray;
