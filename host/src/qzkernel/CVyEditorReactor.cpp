#include "qzkernel/CVyEditorReactor.h"
#include "hostctl/Record.h"

CVyEditorReactor::CVyEditorReactor() { hostctl::record("CVyEditorReactor::CVyEditorReactor"); }
CVyEditorReactor::~CVyEditorReactor() {}

OdRxClass* CVyEditorReactor::desc() {
  static OdRxClass s_class("CVyEditorReactor", OdEditorReactor::desc());
  return &s_class;
}
OdRxClass* CVyEditorReactor::isA() const { return CVyEditorReactor::desc(); }
// The editor part stands for the object: the other two parts answer
// through it.
OdRxObject* CVyEditorReactor::queryX(const OdRxClass* pClass) const {
  if (pClass == CVyEditorReactor::desc()) {
    OdEditorReactor* self = const_cast<CVyEditorReactor*>(this);
    self->addRef();
    return self;
  }
  return OdEditorReactor::queryX(pClass);
}
