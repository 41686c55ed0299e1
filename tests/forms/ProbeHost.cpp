/*
 * Supplies host functions with small, predictable results for the form tests to call through
 * exported entry points. The probe functions record their call through hostctl::record, and some
 * also leave what they received in the single ProbeSeen that probeSeen() hands out, so a test can
 * compare what it passed with what reached the host. That record, like the other function-local
 * statics here, lives as long as the process, so a value stays from one test to the next until
 * something overwrites it.
 */
#include "ProbeHost.h"
#include "hostctl/Record.h"

ODRX_DEFINE_MEMBERS_IMPL(ProbeObject, OdRxObject, ProbeObject)

ProbeSeen& probeSeen() {
  static ProbeSeen seen;
  return seen;
}

void probe_takeString(const OdString& s) {
  hostctl::record("probe_takeString", s);
  probeSeen().text = s.toUtf8();
  probeSeen().textWasEmpty = s.isEmpty();
}
void probe_takeStringByValue(OdString s) { probe_takeString(s); }

OdString probe_ansiOnly() {
  hostctl::record("probe_ansiOnly");
  return OdString("caf\xe9 \x80", CP_ANSI_1252);  // "café €" held in its 8-bit form only
}
OdString probe_text(int which) {
  hostctl::record("probe_text", which);
  if (which == 0) return OdString();
  return OdString::fromUtf8("a\xF0\x9D\x84\x9E z");  // a surrogate pair inside
}
void probe_appendBang(OdString& s) {
  hostctl::record("probe_appendBang", s);
  s += OdString::fromUtf8("!");
}
std::string probe_echoStd(const std::string& s) {
  hostctl::record("probe_echoStd", s);
  return s + "/" + s;
}
const char* probe_charResult(int which) {
  hostctl::record("probe_charResult", which);
  return which ? "host text" : nullptr;
}
OdChar probe_nextChar(OdChar c) {
  hostctl::record("probe_nextChar", int(c));
  return OdChar(c + 1);
}

const OdChar* probe_wideMember(int which) {
  hostctl::record("probe_wideMember", which);
  return which ? reinterpret_cast<const OdChar*>(u"Gr\u00FC\u00DFe") : nullptr;
}

bool probe_bool(bool b) {
  hostctl::record("probe_bool", b);
  probeSeen().flag = b;
  return b;
}
size_t probe_size(size_t n) {
  hostctl::record("probe_size", static_cast<unsigned long long>(n));
  probeSeen().size = n;
  // With n = 0xFFFFFFFF the full result is 0x1FFFFFFFF, and a 32-bit caller must see only
  // 0xFFFFFFFF. The shift relies on size_t being 64 bits wide.
  return (size_t(1) << 32) | n;  // the high half must not reach the caller
}
double probe_scalarRef(const double& d) {
  hostctl::record("probe_scalarRef", d);
  // Only the address is kept, not the double's lifetime, so a test may compare this pointer but
  // must not read through it after the call.
  probeSeen().scalarAddress = &d;
  return d * 2;
}

void probe_point(OdGePoint3d p) { hostctl::record("probe_point", p.x, p.y, p.z); }
void probe_constPoint(const OdGePoint3d p) { hostctl::record("probe_constPoint", p.x); }
void probe_time(time_t t) { hostctl::record("probe_time", static_cast<long long>(t)); }
void probe_refs(const OdGePoint3d& a, OdGeVector3d& b) { hostctl::record("probe_refs", a.x, b.x); }
void probe_pointerRef(OdRxObject*& p) { hostctl::record("probe_pointerRef", p); }

const OdGePoint3d& probeHostPoint() {
  static OdGePoint3d p(1, 2, 3);
  return p;
}
const OdGePoint3d& probe_pointRef() {
  hostctl::record("probe_pointRef");
  return probeHostPoint();
}
const OdGeVector3d& probe_vectorRef() {
  static OdGeVector3d v(4, 5, 6);
  hostctl::record("probe_vectorRef");
  return v;
}
OdGeExtents3d probe_extents() {
  hostctl::record("probe_extents");
  return OdGeExtents3d(OdGePoint3d(-1, -2, -3), OdGePoint3d(1, 2, 3));
}
OdDbObjectId probe_id(OdUInt64 n) {
  hostctl::record("probe_id", n);
  return OdDbObjectId::fromNumber(n);
}

OdSmartPtr<ProbeObject> probe_detached(ProbeObject* p) {
  hostctl::record("probe_detached", p);
  return OdSmartPtr<ProbeObject>(p);
}
OdSmartPtr<ProbeObject> probe_boxed(ProbeObject* p) {
  hostctl::record("probe_boxed", p);
  return OdSmartPtr<ProbeObject>(p);
}
int probe_smartArg(OdSmartPtr<ProbeObject> p) {
  hostctl::record("probe_smartArg", p.get());
  // Stores and returns the same count. The by-value parameter holds a reference of its own, so the
  // count includes it; null gives 0.
  return probeSeen().refsDuringCall = p.isNull() ? 0 : p->numRefs();
}
int probe_smartConstRef(const OdSmartPtr<ProbeObject>& p) {
  hostctl::record("probe_smartConstRef", p.get());
  return probeSeen().refsDuringCall = p.isNull() ? 0 : p->numRefs();
}
ProbeObject* probeReplacement() {
  // The static smart pointer keeps its reference for the whole process, so the raw pointer stays
  // valid and repeated calls give the same object.
  static OdSmartPtr<ProbeObject> keep = ProbeObject::createObject();
  return keep.get();
}
void probe_smartInOut(OdSmartPtr<ProbeObject>& p) {
  hostctl::record("probe_smartInOut", p.get());
  // Counted before the assignment below, because after it p refers to the replacement and the
  // incoming object's count can no longer be read through it.
  probeSeen().refsDuringCall = p.isNull() ? 0 : p->numRefs();
  p = probeReplacement();
}
OdArray<int>& probeHostArray() {
  static OdArray<int> a;
  return a;
}
OdArray<int> probe_array() {
  hostctl::record("probe_array");
  return probeHostArray();
}
