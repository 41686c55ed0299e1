/*
 * Creates result buffers; newRb sets the type only when creation succeeded, so it can return null.
 */
#include "oda/OdResBuf.h"

ODRX_DEFINE_MEMBERS_IMPL(OdResBuf, OdRxObject, OdResBuf)

OdResBuf::OdResBuf() {}
OdResBuf::~OdResBuf() {}

OdResBufPtr OdResBuf::newRb(int restype) {
  OdResBufPtr rb = createObject();
  if (!rb.isNull()) rb->setRestype(restype);
  return rb;
}
