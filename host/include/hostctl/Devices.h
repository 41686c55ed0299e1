// Test control of the stand-in devices, previews, pictures and hidden-line
// results. The wrapper never includes this header.
#pragma once
#include "oda/OdDbEntity.h"
#include "qzkernel/CVyDisplayDevice.h"
#include "qzkernel/CVyPicture.h"
#include "qzkernel/VyHLR.h"

namespace hostctl {

// A new display device (the host's base behaviour) with one reference.
OdSmartPtr<CVyDisplayDevice> newDisplayDevice();
// The device tells each of its reactors that its size changed.
void notifySizeChanged(CVyVectorizeDevice* device, int width, int height);

// New objects owned by the caller; their destructors count.
CVyPicture* newPicture();
int destroyedPictures();
int destroyedPreviews();

// A result of the entity with one original: the entity again, as sub-entity
// (2, 40000000000, "Face 1"); its flags are 0x21.
VyHLR::IHLData* newHLData(OdDbEntity* pEntity);
VyHLR::IHLData::IHLOriginal* newHLOriginal(OdDbEntity* pEntity);
int destroyedHLObjects();

}  // namespace hostctl
