// The stand-in host application services: every operation records its
// call and gives a fixed result.
#include "qzkernel/CVyHostAppServices.h"
#include <QString>
#include "hostctl/Application.h"
#include "hostctl/Record.h"

CVyHostAppServices::CVyHostAppServices() {}
CVyHostAppServices::~CVyHostAppServices() {}

namespace {
OdString text(const CVyString& s) { return OdString(s); }
// The text is joined as a QString and converted back; "raw:" and "LINE" give "raw:LINE". An empty
// name gives the prefix alone.
CVyString prefixed(const char* prefix, const CVyString& s) { return CVyString(QString(prefix) + s.toQString()); }
}  // namespace

bool CVyHostAppServices::doFullCRCCheck() {
  hostctl::record("CVyHostAppServices::doFullCRCCheck");
  return true;
}
bool CVyHostAppServices::getMappedFont(const CVyString& fontName, CVyString& mappedName, bool bShapeFont) {
  // Recorded before the assignment below, so the record shows what the caller had in mappedName on
  // entry, not the result.
  hostctl::record("CVyHostAppServices::getMappedFont", text(fontName), text(mappedName), bShapeFont);
  mappedName = prefixed("mapped:", fontName);
  return true;
}
bool CVyHostAppServices::isSysVarAllowed(const CVyString& name) {
  hostctl::record("CVyHostAppServices::isSysVarAllowed", text(name));
  return true;
}
CVyString CVyHostAppServices::getRawName(const CVyString& name) {
  hostctl::record("CVyHostAppServices::getRawName", text(name));
  // Each name operation has its own prefix, so a result shows which one produced it, and a name
  // passed through two of them carries both prefixes.
  return prefixed("raw:", name);
}
CVyString CVyHostAppServices::getDsName(const CVyString& name) {
  hostctl::record("CVyHostAppServices::getDsName", text(name));
  return prefixed("ds:", name);
}
CVyString CVyHostAppServices::translateAlias(const CVyString& alias) {
  hostctl::record("CVyHostAppServices::translateAlias", text(alias));
  return prefixed("alias:", alias);
}
// These three keep no variables: loading, saving and resetting leave nothing behind but the
// record.
void CVyHostAppServices::LoadVariables() { hostctl::record("CVyHostAppServices::LoadVariables"); }
void CVyHostAppServices::SaveVariables() { hostctl::record("CVyHostAppServices::SaveVariables"); }
void CVyHostAppServices::SetVariablesDefault() { hostctl::record("CVyHostAppServices::SetVariablesDefault"); }

namespace hostctl {
CVyHostAppServices* standInHostAppServices() {
  // Each call gives the same object, which callers must not delete.
  static CVyHostAppServices* s = new CVyHostAppServices();  // outlives every caller
  return s;
}
}  // namespace hostctl
