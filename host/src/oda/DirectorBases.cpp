// The SDK bases of the host's commands, modules and reactors. Their
// implementations record each call, so tests can tell which one ran.
#include "oda/OdEdCommand.h"
#include "oda/OdRxModule.h"
#include "oda/OdDbLayoutManagerReactor.h"
#include "oda/OdEditorReactor.h"
#include "oda/OdEdCommandStackReactor.h"
#include "oda/OdEdLispEngineReactor.h"
#include "hostctl/Record.h"

// Command.
ODRX_DEFINE_CLASS_INFO(OdEdCommand, OdRxObject)
OdEdCommand::OdEdCommand() {}
// The fixed text lets a test recognise the base's answer: a command that supplies its own local
// name returns something else, and the record below then stays absent unless that command calls
// the base.
OdString OdEdCommand::localName() const {
  hostctl::record("OdEdCommand::localName");
  return OdString("host local name");
}
// The base belongs to no module, so a caller that reaches this version gets null and must check
// before using the pointer.
const OdRxModule* OdEdCommand::module() const {
  hostctl::record("OdEdCommand::module");
  return nullptr;
}
// Only the call and its flag are recorded. No undefined state is kept, so undefine(true) followed
// by undefine(false) leaves two records and changes nothing that localName, module or flags
// return.
void OdEdCommand::undefine(bool undefIt) { hostctl::record("OdEdCommand::undefine", undefIt); }
OdInt32 OdEdCommand::flags() const {
  hostctl::record("OdEdCommand::flags");
  // Zero leaves all flag bits clear; a command that needs a flag has to override this method.
  return 0;
}

// Module.
ODRX_DEFINE_CLASS_INFO(OdRxModule, OdRxObject)
OdRxModule::OdRxModule() {}

// Layout manager reactor.
ODRX_DEFINE_CLASS_INFO(OdDbLayoutManagerReactor, OdRxObject)
OdDbLayoutManagerReactor::OdDbLayoutManagerReactor() {}
// Defines one notification that carries a single layout. #name turns the method's name into text,
// so QORT_LAYOUT_EVENT(layoutCreated) defines layoutCreated and records
// "OdDbLayoutManagerReactor::layoutCreated", then the layout name and the id's number. The
// recorded text follows the method name, so renaming a method also changes what tests have to look
// for. The string parameter can't be called plain name, because the preprocessor would replace it
// with the macro's argument.
#define QORT_LAYOUT_EVENT(name)                                                          \
  void OdDbLayoutManagerReactor::name(const OdString& layoutName, const OdDbObjectId& id) { \
    hostctl::record("OdDbLayoutManagerReactor::" #name, layoutName, id.number());          \
  }
// The form for events with two names and one id, used by the rename notifications. The names are
// recorded in the order they arrive, before the id's number, so a test can tell a swapped pair
// from a correct one.
#define QORT_LAYOUT_EVENT2(name)                                                                      \
  void OdDbLayoutManagerReactor::name(const OdString& first, const OdString& second, const OdDbObjectId& id) { \
    hostctl::record("OdDbLayoutManagerReactor::" #name, first, second, id.number());                    \
  }
// These events concern one layout, so one name and one id describe them. layoutCopied carries two
// pairs and fits neither macro, which is why it is written out in full between them.
QORT_LAYOUT_EVENT(layoutCreated)
QORT_LAYOUT_EVENT(layoutToBeRemoved)
QORT_LAYOUT_EVENT(layoutRemoved)
QORT_LAYOUT_EVENT(abortLayoutRemoved)
QORT_LAYOUT_EVENT(layoutToBeCopied)
void OdDbLayoutManagerReactor::layoutCopied(const OdString& oldName, const OdDbObjectId& oldId,
                                            const OdString& newName, const OdDbObjectId& newId) {
  // Records four values after the method name: old name, old id, new name, new id. A test that
  // compares arguments depends on this order.
  hostctl::record("OdDbLayoutManagerReactor::layoutCopied", oldName, oldId.number(), newName, newId.number());
}
// An aborted copy reports one name and id, unlike layoutCopied with its two pairs. An aborted
// rename still reports both names. The last two events return to the single-layout form.
QORT_LAYOUT_EVENT(abortLayoutCopied)
QORT_LAYOUT_EVENT2(layoutToBeRenamed)
QORT_LAYOUT_EVENT2(layoutRenamed)
QORT_LAYOUT_EVENT2(abortLayoutRename)
QORT_LAYOUT_EVENT(layoutSwitched)
QORT_LAYOUT_EVENT(plotStyleTableChanged)

// Application event reactor.
ODRX_DEFINE_CLASS_INFO(OdRxEventReactor, OdRxObject)
OdRxEventReactor::OdRxEventReactor() {}
// Defines a method of any reactor class whose whole body is one record call. params is the
// parameter list in its own parentheses, which keep its commas from splitting the macro's
// arguments; the values to record follow it. The ## before __VA_ARGS__ drops the preceding comma
// when no values are given, so pickfirstModified, declared with (), records just its name. The
// values must use the parameter names given in params.
#define QORT_EV(Class, name, params, ...) \
  void Class::name params { hostctl::record(#Class "::" #name, ##__VA_ARGS__); }
// Databases are recorded as pointers, strings as themselves, ids by number() and the xref
// operation as an int. Matrices, points, id mappings and arrays are recorded by address, so a test
// can check that the very same object arrived but must not read it through the record after the
// call has ended. Overloads share one recorded name and differ in their values: beginInsert has a
// string or a matrix address in second place, while beginWblock ends with a point address, an id
// number or nothing. veto is recorded by address and left unchanged, so the caller's value stands.
QORT_EV(OdRxEventReactor, dwgFileOpened, (OdDbDatabase* d, const OdString& s), d, s)
QORT_EV(OdRxEventReactor, initialDwgFileOpenComplete, (OdDbDatabase* d), d)
QORT_EV(OdRxEventReactor, databaseConstructed, (OdDbDatabase* d), d)
QORT_EV(OdRxEventReactor, databaseToBeDestroyed, (OdDbDatabase* d), d)
QORT_EV(OdRxEventReactor, beginSave, (OdDbDatabase* d, const OdString& s), d, s)
QORT_EV(OdRxEventReactor, saveComplete, (OdDbDatabase* d, const OdString& s), d, s)
QORT_EV(OdRxEventReactor, abortSave, (OdDbDatabase* d), d)
QORT_EV(OdRxEventReactor, beginDxfIn, (OdDbDatabase* d), d)
QORT_EV(OdRxEventReactor, abortDxfIn, (OdDbDatabase* d), d)
QORT_EV(OdRxEventReactor, dxfInComplete, (OdDbDatabase* d), d)
QORT_EV(OdRxEventReactor, beginDxfOut, (OdDbDatabase* d), d)
QORT_EV(OdRxEventReactor, abortDxfOut, (OdDbDatabase* d), d)
QORT_EV(OdRxEventReactor, dxfOutComplete, (OdDbDatabase* d), d)
QORT_EV(OdRxEventReactor, beginInsert, (OdDbDatabase* t, const OdString& s, OdDbDatabase* f), t, s, f)
QORT_EV(OdRxEventReactor, beginInsert, (OdDbDatabase* t, const OdGeMatrix3d& m, OdDbDatabase* f), t, &m, f)
QORT_EV(OdRxEventReactor, otherInsert, (OdDbDatabase* t, OdDbIdMapping& m, OdDbDatabase* f), t, &m, f)
QORT_EV(OdRxEventReactor, abortInsert, (OdDbDatabase* d), d)
QORT_EV(OdRxEventReactor, endInsert, (OdDbDatabase* d), d)
QORT_EV(OdRxEventReactor, wblockNotice, (OdDbDatabase* d), d)
QORT_EV(OdRxEventReactor, beginWblock, (OdDbDatabase* t, OdDbDatabase* f, const OdGePoint3d& p), t, f, &p)
QORT_EV(OdRxEventReactor, beginWblock, (OdDbDatabase* t, OdDbDatabase* f, OdDbObjectId id), t, f, id.number())
QORT_EV(OdRxEventReactor, beginWblock, (OdDbDatabase* t, OdDbDatabase* f), t, f)
QORT_EV(OdRxEventReactor, otherWblock, (OdDbDatabase* t, OdDbIdMapping& m, OdDbDatabase* f), t, &m, f)
QORT_EV(OdRxEventReactor, abortWblock, (OdDbDatabase* d), d)
QORT_EV(OdRxEventReactor, endWblock, (OdDbDatabase* d), d)
QORT_EV(OdRxEventReactor, beginWblockObjects, (OdDbDatabase* d, OdDbIdMapping& m), d, &m)
QORT_EV(OdRxEventReactor, beginDeepClone, (OdDbDatabase* d, OdDbIdMapping& m), d, &m)
QORT_EV(OdRxEventReactor, beginDeepCloneXlation, (OdDbIdMapping& m), &m)
QORT_EV(OdRxEventReactor, abortDeepClone, (OdDbIdMapping& m), &m)
QORT_EV(OdRxEventReactor, endDeepClone, (OdDbIdMapping& m), &m)
QORT_EV(OdRxEventReactor, partialOpenNotice, (OdDbDatabase* d), d)
QORT_EV(OdRxEventReactor, xrefSubCommandStart,
        (OdDbDatabase* d, OdXrefSubCommand op, const OdDbObjectIdArray& ids, const OdStringArray& n,
         const OdStringArray& p, bool& veto), d, int(op), &ids, &n, &p, &veto)
QORT_EV(OdRxEventReactor, xrefSubCommandEnd,
        (OdDbDatabase* d, OdXrefSubCommand op, const OdDbObjectIdArray& ids, const OdStringArray& n,
         const OdStringArray& p), d, int(op), &ids, &n, &p)
QORT_EV(OdRxEventReactor, xrefSubCommandAborted,
        (OdDbDatabase* d, OdXrefSubCommand op, const OdDbObjectIdArray& ids, const OdStringArray& n,
         const OdStringArray& p), d, int(op), &ids, &n, &p)

// Editor reactor.
ODRX_DEFINE_CLASS_INFO(OdEditorReactor, OdRxEventReactor)
OdEditorReactor::OdEditorReactor() {}
// Hands the source straight to the event reactor base and, unlike the notifications below, adds no
// record under the editor reactor's name.
void OdEditorReactor::copyFrom(const OdRxObject* pSource) { OdRxEventReactor::copyFrom(pSource); }
// dwgFileOpened and the xrefSubCommandStart with a veto repeat signatures of OdRxEventReactor.
// They record under OdEditorReactor and don't call the base, so one notification leaves one
// record, and its prefix tells which class handled it. The last entry of this group is a separate
// xrefSubCommandStart overload without veto: its record has the same name but one value fewer.
// layoutSwitched takes just a string here, whereas the layout manager reactor's method of that
// name also takes an id.
QORT_EV(OdEditorReactor, dwgFileOpened, (OdDbDatabase* d, const OdString& s), d, s)
QORT_EV(OdEditorReactor, xrefSubCommandStart,
        (OdDbDatabase* d, OdXrefSubCommand op, const OdDbObjectIdArray& ids, const OdStringArray& n,
         const OdStringArray& p, bool& veto), d, int(op), &ids, &n, &p, &veto)
QORT_EV(OdEditorReactor, beginDwgOpen, (const OdString& s), s)
QORT_EV(OdEditorReactor, endDwgOpen, (const OdString& s), s)
QORT_EV(OdEditorReactor, beginClose, (OdDbDatabase* d), d)
QORT_EV(OdEditorReactor, beginAttach, (OdDbDatabase* t, const OdString& s, OdDbDatabase* f), t, s, f)
QORT_EV(OdEditorReactor, otherAttach, (OdDbDatabase* t, OdDbDatabase* f), t, f)
QORT_EV(OdEditorReactor, abortAttach, (OdDbDatabase* d), d)
QORT_EV(OdEditorReactor, endAttach, (OdDbDatabase* d), d)
QORT_EV(OdEditorReactor, redirected, (OdDbObjectId n, OdDbObjectId o), n.number(), o.number())
QORT_EV(OdEditorReactor, comandeered, (OdDbDatabase* t, OdDbObjectId id, OdDbDatabase* f), t, id.number(), f)
QORT_EV(OdEditorReactor, beginRestore, (OdDbDatabase* t, const OdString& s, OdDbDatabase* f), t, s, f)
QORT_EV(OdEditorReactor, abortRestore, (OdDbDatabase* d), d)
QORT_EV(OdEditorReactor, endRestore, (OdDbDatabase* d), d)
QORT_EV(OdEditorReactor, xrefSubcommandBindItem, (int a, OdDbObjectId id), a, id.number())
QORT_EV(OdEditorReactor, xrefSubcommandAttachItem, (int a, const OdString& s), a, s)
QORT_EV(OdEditorReactor, xrefSubcommandOverlayItem, (int a, const OdString& s), a, s)
QORT_EV(OdEditorReactor, xrefSubcommandDetachItem, (int a, OdDbObjectId id), a, id.number())
QORT_EV(OdEditorReactor, xrefSubcommandPathItem, (int a, OdDbObjectId id, const OdString& s), a, id.number(), s)
QORT_EV(OdEditorReactor, xrefSubcommandReloadItem, (int a, OdDbObjectId id), a, id.number())
QORT_EV(OdEditorReactor, xrefSubcommandUnloadItem, (int a, OdDbObjectId id), a, id.number())
QORT_EV(OdEditorReactor, undoSubcommandAuto, (int a, bool b), a, b)
QORT_EV(OdEditorReactor, undoSubcommandControl, (int a, int o), a, o)
QORT_EV(OdEditorReactor, undoSubcommandBegin, (int a), a)
QORT_EV(OdEditorReactor, undoSubcommandEnd, (int a), a)
QORT_EV(OdEditorReactor, undoSubcommandMark, (int a), a)
QORT_EV(OdEditorReactor, undoSubcommandBack, (int a), a)
QORT_EV(OdEditorReactor, undoSubcommandNumber, (int a, int n), a, n)
QORT_EV(OdEditorReactor, pickfirstModified, ())
QORT_EV(OdEditorReactor, layoutSwitched, (const OdString& s), s)
QORT_EV(OdEditorReactor, docFrameMovedOrResized, (OdInt64 h, bool m), h, m)
QORT_EV(OdEditorReactor, mainFrameMovedOrResized, (OdInt64 h, bool m), h, m)
QORT_EV(OdEditorReactor, beginDoubleClick, (const OdGePoint3d& p), &p)
QORT_EV(OdEditorReactor, beginRightClick, (const OdGePoint3d& p), &p)
QORT_EV(OdEditorReactor, toolbarBitmapSizeWillChange, (bool b), b)
QORT_EV(OdEditorReactor, toolbarBitmapSizeChanged, (bool b), b)
QORT_EV(OdEditorReactor, objectsLazyLoaded, (const OdDbObjectIdArray& ids), &ids)
QORT_EV(OdEditorReactor, beginQuit, ())
QORT_EV(OdEditorReactor, quitAborted, ())
QORT_EV(OdEditorReactor, quitWillStart, ())
QORT_EV(OdEditorReactor, modelessOperationWillStart, (const OdString& s), s)
QORT_EV(OdEditorReactor, modelessOperationEnded, (const OdString& s), s)
QORT_EV(OdEditorReactor, sysVarChanged, (OdDbDatabase* d, const OdString& s), d, s)
QORT_EV(OdEditorReactor, sysVarWillChange, (OdDbDatabase* d, const OdString& s), d, s)
QORT_EV(OdEditorReactor, xrefSubCommandStart,
        (OdDbDatabase* d, OdXrefSubCommand op, const OdDbObjectIdArray& ids, const OdStringArray& n,
         const OdStringArray& p), d, int(op), &ids, &n, &p)

// Command stack and lisp engine reactors.
OdEdCommandStackReactor::OdEdCommandStackReactor() {}
// The command and context pointers are recorded without being followed, so tests may pass pointers
// that serve only as markers. The added and removed events have no context; the four events of a
// running command record it second.
QORT_EV(OdEdCommandStackReactor, commandAdded, (OdEdCommand* c), c)
QORT_EV(OdEdCommandStackReactor, commandWillBeRemoved, (OdEdCommand* c), c)
QORT_EV(OdEdCommandStackReactor, commandWillStart, (OdEdCommand* c, OdEdCommandContext* x), c, x)
QORT_EV(OdEdCommandStackReactor, commandEnded, (OdEdCommand* c, OdEdCommandContext* x), c, x)
QORT_EV(OdEdCommandStackReactor, commandCancelled, (OdEdCommand* c, OdEdCommandContext* x), c, x)
QORT_EV(OdEdCommandStackReactor, commandFailed, (OdEdCommand* c, OdEdCommandContext* x), c, x)
OdEdCommand* OdEdCommandStackReactor::unknownCommand(const OdString& name, OdEdCommandContext* x) {
  hostctl::record("OdEdCommandStackReactor::unknownCommand", name, x);
  // Null tells the caller that this reactor offers no command for the name; a reactor that wants
  // to supply one overrides the method.
  return nullptr;
}
OdEdLispEngineReactor::OdEdLispEngineReactor() {}
// Only the start carries text. The ended and cancelled events record just their names, so a test
// must match them to a start by order.
QORT_EV(OdEdLispEngineReactor, lispWillStart, (const OdString& s), s)
QORT_EV(OdEdLispEngineReactor, lispEnded, ())
QORT_EV(OdEdLispEngineReactor, lispCancelled, ())
