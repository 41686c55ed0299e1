#include "qzkernel/CVyVectorizeDevice.h"

CVyVectorizeDevice::CVyVectorizeDevice() {}
CVyVectorizeDevice::~CVyVectorizeDevice() {}
