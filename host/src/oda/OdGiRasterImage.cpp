/*
 * Gives the raster image base its empty constructor and destructor.
 */
#include "oda/OdGiRasterImage.h"

OdGiRasterImage::OdGiRasterImage() {}
OdGiRasterImage::~OdGiRasterImage() {}
