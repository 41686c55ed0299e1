// The host's command: the SDK command with the host's own entry (Execute),
// help, display name and flag helpers. Reference counted (an OdRxObject).
#pragma once
#include "oda/OdEdCommand.h"
#include "qzkernel/CVyString.h"

class CVyCommandContext;
class CVyDocument;

class CVyCommand : public OdEdCommand {
 public:
#ifndef SWIG
  CVyCommand();
#endif
  ~CVyCommand() override;

  // The host's own group name and context-taking execute.
  OdString groupName() const override;
  void execute(OdEdCommandContext* pCmdCtx) override;
  void undefine(bool undefIt) override;
  OdInt32 flags() const override;
  virtual int Execute(CVyCommandContext* pContext) = 0;
  virtual void Help() const;
  virtual unsigned int GetHelpId() const;
  virtual OdString displayName() const;

  static CVyString GetBuiltInGroupName();
  static CVyString GetLISPGroupName(CVyDocument* pDoc);
  bool HasFlag(OdInt32 flag) const;
  static void OpenHelp();
};
