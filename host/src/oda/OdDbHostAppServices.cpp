/*
 * Supplies the host services' default answers, recording each query and replying false.
 */
#include "oda/OdDbHostAppServices.h"
#include "hostctl/Record.h"

OdDbHostAppServices::OdDbHostAppServices() {}
OdDbHostAppServices::~OdDbHostAppServices() {}

bool OdDbHostAppServices::doFullCRCCheck() {
  hostctl::record("OdDbHostAppServices::doFullCRCCheck");
  return false;
}
bool OdDbHostAppServices::getMappedFont(const CVyString&, CVyString&, bool bShapeFont) {
  hostctl::record("OdDbHostAppServices::getMappedFont", bShapeFont);
  // No mapping was found; the output string stays as the caller passed it.
  return false;
}
