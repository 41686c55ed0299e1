// The host's command base: each implementation records its call.
#include "qzkernel/CVyCommand.h"
#include "hostctl/Record.h"

// Gives a command base class its default behaviour: the actions only record that they were called,
// and the queries record and then return fixed names or numbers. HasFlag is the one query that
// builds on another, taking its bits from flags().
CVyCommand::CVyCommand() { hostctl::record("CVyCommand::CVyCommand"); }
CVyCommand::~CVyCommand() {}

// 8-bit strings, as the host keeps most of its names.
OdString CVyCommand::groupName() const {
  hostctl::record("CVyCommand::groupName");
  return OdString("QZ_USER");
}
void CVyCommand::execute(OdEdCommandContext* pCmdCtx) { hostctl::record("CVyCommand::execute", pCmdCtx); }
void CVyCommand::undefine(bool undefIt) { hostctl::record("CVyCommand::undefine", undefIt); }
OdInt32 CVyCommand::flags() const {
  hostctl::record("CVyCommand::flags");
  return 0x21;
}
void CVyCommand::Help() const { hostctl::record("CVyCommand::Help"); }
unsigned int CVyCommand::GetHelpId() const {
  hostctl::record("CVyCommand::GetHelpId");
  return 4711;
}
OdString CVyCommand::displayName() const {
  hostctl::record("CVyCommand::displayName");
  return OdString("Host command");
}
CVyString CVyCommand::GetBuiltInGroupName() {
  hostctl::record("CVyCommand::GetBuiltInGroupName");
  return CVyString(OdString::fromUtf8("QZ_BUILTIN"));
}
CVyString CVyCommand::GetLISPGroupName(CVyDocument* pDoc) {
  hostctl::record("CVyCommand::GetLISPGroupName", pDoc);
  return CVyString(OdString::fromUtf8("QZ_LISP"));
}
bool CVyCommand::HasFlag(OdInt32 flag) const {
  hostctl::record("CVyCommand::HasFlag", flag);
  // All bits of the mask must be present. With 0x21, a mask of 0x20 passes, 0x22 fails because
  // only 0x20 survives the AND, and 0 passes. The call to flags() adds a second record after this
  // one.
  return (flags() & flag) == flag;
}
void CVyCommand::OpenHelp() { hostctl::record("CVyCommand::OpenHelp"); }
