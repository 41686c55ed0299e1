/*
 * Root of the run-time class system: it counts live objects and answers type questions. OdRxObject
 * and OdRxClass each have one descriptor, a static made on the first desc() call, and types are
 * compared by its address. isKindOf takes the descriptor from isA and lets isDerivedFrom walk up
 * the parents, whereas queryX here accepts OdRxObject's own descriptor alone.
 */
#include "oda/RxObject.h"
#include <cstring>
#include <atomic>
#include "hostctl/Live.h"
#include "hostctl/Record.h"

namespace {
std::atomic<int> g_liveObjects{0};
}

OdRxObject::OdRxObject() { ++g_liveObjects; }
OdRxObject::~OdRxObject() { --g_liveObjects; }
int hostctl::liveRxObjects() { return g_liveObjects.load(); }

OdRxClass* OdRxObject::desc() {
  static OdRxClass s_class("OdRxObject", nullptr);
  return &s_class;
}
OdRxClass* OdRxObject::isA() const { return OdRxObject::desc(); }
OdRxObject* OdRxObject::queryX(const OdRxClass* pClass) const {
  if (pClass == OdRxObject::desc()) {
    const_cast<OdRxObject*>(this)->addRef();
    return const_cast<OdRxObject*>(this);
  }
  return nullptr;
}
OdRxObject* OdRxObject::x(const OdRxClass* pClass) const { return queryX(pClass); }
OdInt32 OdRxObject::numRefs() const { return 0; }
OdRxObjectPtr OdRxObject::clone() const { return OdRxObjectPtr(); }
void OdRxObject::copyFrom(const OdRxObject* pSource) { hostctl::record("OdRxObject::copyFrom", pSource); }
OdRx::Ordering OdRxObject::comparedTo(const OdRxObject*) const { return OdRx::kNotOrderable; }
bool OdRxObject::isEqualTo(const OdRxObject* pOther) const { return pOther == this; }
bool OdRxObject::isKindOf(const OdRxClass* pClass) const {
  const OdRxClass* c = isA();
  return c && c->isDerivedFrom(pClass);
}

OdRxClass::OdRxClass(const char* name, OdRxClass* parent) : m_name(name), m_parent(parent) {}
OdRxClass::~OdRxClass() {}
OdRxClass* OdRxClass::desc() {
  static OdRxClass s_class("OdRxClass", OdRxObject::desc());
  return &s_class;
}
OdRxClass* OdRxClass::isA() const { return OdRxClass::desc(); }
bool OdRxClass::isDerivedFrom(const OdRxClass* pOther) const {
  // The walk starts at this class, so a class derives from itself. OdRxClass tries itself, then
  // OdRxObject, whose null parent ends the loop.
  for (const OdRxClass* c = this; c; c = c->m_parent)
    if (c == pOther) return true;
  return false;
}
