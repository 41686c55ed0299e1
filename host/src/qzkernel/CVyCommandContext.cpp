// The stand-in command context: every operation records its call and gives
// a fixed result; the top group name is kept.
#include "qzkernel/CVyCommandContext.h"
#include <QString>
#include "hostctl/Record.h"
#include "hostctl/Services.h"

// Provides a command context whose answers are constants, apart from the top group name, which can
// be set and read back. GetVyCommandContext is the way in: it returns the context put in place
// through hostctl::installCommandContext, or the static default when there is none. The installed
// pointer is shared by all callers in the process, so a replacement stays in effect until it is
// changed again.
CVyCommandContext::CVyCommandContext() : m_topGroupName(QString("TOOLS")) {}
CVyCommandContext::~CVyCommandContext() {}

ODRX_DEFINE_CLASS_INFO(CVyCommandContext, OdRxObject)
OdSmartPtr<CVyCommandContext> CVyCommandContext::cast(const OdRxObject* pObj) {
  hostctl::record("CVyCommandContext::cast", pObj);
  if (!pObj) return OdSmartPtr<CVyCommandContext>();
  // The reference returned by queryX is taken over, not counted a second time; without the attach
  // flag the object would keep one reference too many.
  return OdSmartPtr<CVyCommandContext>(static_cast<CVyCommandContext*>(pObj->queryX(CVyCommandContext::desc())),
                                       kOdRxObjAttach);
}
OdSmartPtr<CVyCommandContext> CVyCommandContext::createObject() {
  hostctl::record("CVyCommandContext::createObject");
  return OdRxObjectImpl<CVyCommandContext>::createObject();
}

CVyDocument* CVyCommandContext::GetVyDocument() {
  hostctl::record("CVyCommandContext::GetVyDocument");
  return nullptr;
}
const CVyDocument* CVyCommandContext::GetVyDocument() const {
  hostctl::record("CVyCommandContext::GetVyDocument const");
  return nullptr;
}
CVySelectionSet* CVyCommandContext::GetVyMainSelectionSet() {
  hostctl::record("CVyCommandContext::GetVyMainSelectionSet");
  return nullptr;
}
CVyString CVyCommandContext::GetActiveCommandName() {
  hostctl::record("CVyCommandContext::GetActiveCommandName");
  return CVyString(QString("LINE"));
}
const CVyString& CVyCommandContext::GetTopGroupName() {
  hostctl::record("CVyCommandContext::GetTopGroupName");
  // Callers get a reference to the member itself, so a later SetTopGroupName changes what they see
  // through it.
  return m_topGroupName;
}
void CVyCommandContext::SetTopGroupName(const CVyString& name) {
  hostctl::record("CVyCommandContext::SetTopGroupName", OdString(name));
  m_topGroupName = name;
}

// Each use defines one query that records its own name and returns the given constant; the answers
// do not follow any real command activity.
#define STATE(Name, Value)                        \
  bool CVyCommandContext::Name() {                \
    hostctl::record("CVyCommandContext::" #Name); \
    return Value;                                 \
  }
STATE(IsQuiescent, true)
STATE(IsSetVarActive, false)
STATE(IsCommandActive, true)
STATE(IsLISPActive, false)
STATE(IsTransparentCommandActive, false)
STATE(IsScriptActive, false)
STATE(IsMultipleActive, false)
#undef STATE

int CVyCommandContext::GetCommandStackDepth() {
  hostctl::record("CVyCommandContext::GetCommandStackDepth");
  // Fits IsCommandActive being true: one command on the stack.
  return 1;
}
int CVyCommandContext::GetInitdia() {
  hostctl::record("CVyCommandContext::GetInitdia");
  return 1;
}
void CVyCommandContext::SetExpressionToExecute(const OdResBufPtr& pExpr) {
  // The null test must come before numRefs(), which goes through the pointer; a null expression is
  // recorded with a count of 0. The expression is neither run nor kept.
  hostctl::record("CVyCommandContext::SetExpressionToExecute", pExpr.get(), pExpr.isNull() ? 0 : pExpr->numRefs());
}

namespace {
class StandInCommandContext : public CVyCommandContext {};
// OdStaticRxObject suits an object with static storage: releasing smart pointers to it does not
// delete it.
OdStaticRxObject<StandInCommandContext> g_context;
// Null means that nothing is installed and the default applies.
CVyCommandContext* g_installed = nullptr;
}  // namespace

CVyCommandContext* GetVyCommandContext(OdEdCommandContext* pCmdCtx) {
  hostctl::record("GetVyCommandContext", pCmdCtx);
  // The choice rests on g_installed alone; pCmdCtx is recorded but does not affect it.
  return g_installed ? g_installed : &g_context;
}

namespace hostctl {
// Passing null brings the default back. No reference is taken, so the caller must keep the context
// alive for as long as it is installed.
void installCommandContext(CVyCommandContext* context) { g_installed = context; }
CVyCommandContext* standInCommandContext() { return &g_context; }
}  // namespace hostctl
