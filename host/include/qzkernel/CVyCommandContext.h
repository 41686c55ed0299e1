// The host's command state of a document, and the module function that
// finds the one behind an SDK command context. A counted run-time object;
// positions of its table that nothing here reaches are fillers.
#pragma once
#include "oda/OdResBuf.h"
#include "oda/RxObject.h"
#include "oda/VtableFillers.h"
#include "qzkernel/CVyString.h"

class CVyDocument;
class CVySelectionSet;
class OdEdCommandContext;

class CVyCommandContext : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(CVyCommandContext);
  ~CVyCommandContext() override;

#ifndef SWIG
  QORT_FILL8(unreached11)
  QORT_FILL2(unreached19)
  QORT_FILL1(unreached21)
#endif
  // Lent: the document and its main selection set.
  virtual CVyDocument* GetVyDocument();
  virtual CVySelectionSet* GetVyMainSelectionSet();
  virtual CVyString GetActiveCommandName();
  // Lent: the context's own string.
  virtual const CVyString& GetTopGroupName();
  virtual void SetTopGroupName(const CVyString& name);
  virtual bool IsQuiescent();
  virtual bool IsSetVarActive();
  virtual bool IsCommandActive();
  virtual bool IsLISPActive();
  virtual bool IsTransparentCommandActive();
  virtual bool IsScriptActive();
  virtual bool IsMultipleActive();
  virtual int GetCommandStackDepth();
  virtual const CVyDocument* GetVyDocument() const;
#ifndef SWIG
  QORT_FILL1(unreached36)
#endif
  virtual int GetInitdia();
  virtual void SetExpressionToExecute(const OdResBufPtr& pExpr);

#ifndef SWIG
 protected:
  CVyCommandContext();

 private:
  CVyString m_topGroupName;
#endif
};

typedef OdSmartPtr<CVyCommandContext> CVyCommandContextPtr;

// Lent: the command context that belongs to pCmdCtx (null allowed).
CVyCommandContext* GetVyCommandContext(OdEdCommandContext* pCmdCtx);
