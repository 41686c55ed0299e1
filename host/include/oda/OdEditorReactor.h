// Stand-in for the SDK's editor reactor: the application events plus
// drawing open and close, xref items, undo, quit, frame and variable events.
#pragma once
#include "OdRxEventReactor.h"

// Extends the application event reactor with notices from an editing session, so one object can
// listen to both groups. It overrides two inherited handlers and adds its own, none of them pure,
// so a derived class implements just what it needs. Related events form begin, end and abort
// groups that a listener can use to set up and release its state.
class OdEditorReactor : public OdRxEventReactor {
 public:
  static OdRxClass* desc();
  OdRxClass* isA() const override;
  OdRxObject* queryX(const OdRxClass* pClass) const override;
  // The object's own copy, so that classes that add further object parts
  // copy through this one.
  void copyFrom(const OdRxObject* pSource) override;

  // Replaces the inherited handler in its existing virtual slot; the handlers first declared below
  // get new slots in declaration order, so reordering or inserting one breaks callers built
  // against the old layout.
  void dwgFileOpened(OdDbDatabase* pDb, const OdString& filename) override;
  // The flag is a reference, so what an override writes to it reaches the caller. A derived class
  // that overrides just one of the two forms hides the other from calls made through its own type.
  void xrefSubCommandStart(OdDbDatabase* pHostDb, OdXrefSubCommand op, const OdDbObjectIdArray& ids,
                           const OdStringArray& xrefNames, const OdStringArray& paths, bool& vetoOp) override;
  virtual void beginDwgOpen(const OdString& filename);
  virtual void endDwgOpen(const OdString& filename);
  virtual void beginClose(OdDbDatabase* pDb);
  // The receiving database comes first and the source last; both have the same pointer type, so
  // swapped arguments still compile.
  virtual void beginAttach(OdDbDatabase* pTo, const OdString& filename, OdDbDatabase* pFrom);
  virtual void otherAttach(OdDbDatabase* pTo, OdDbDatabase* pFrom);
  virtual void abortAttach(OdDbDatabase* pFrom);
  virtual void endAttach(OdDbDatabase* pTo);
  // The new id precedes the old one, and the compiler can't catch a swap.
  virtual void redirected(OdDbObjectId newId, OdDbObjectId oldId);
  virtual void comandeered(OdDbDatabase* pTo, OdDbObjectId id, OdDbDatabase* pFrom);
  virtual void beginRestore(OdDbDatabase* pTo, const OdString& blockName, OdDbDatabase* pFrom);
  virtual void abortRestore(OdDbDatabase* pTo);
  virtual void endRestore(OdDbDatabase* pTo);
  virtual void xrefSubcommandBindItem(int activity, OdDbObjectId blockId);
  // Attach and overlay items are identified by path, while the bind, detach, path, reload and
  // unload items carry a block id.
  virtual void xrefSubcommandAttachItem(int activity, const OdString& xrefPath);
  virtual void xrefSubcommandOverlayItem(int activity, const OdString& xrefPath);
  virtual void xrefSubcommandDetachItem(int activity, OdDbObjectId blockId);
  virtual void xrefSubcommandPathItem(int activity, OdDbObjectId blockId, const OdString& newPath);
  virtual void xrefSubcommandReloadItem(int activity, OdDbObjectId blockId);
  virtual void xrefSubcommandUnloadItem(int activity, OdDbObjectId blockId);
  virtual void undoSubcommandAuto(int activity, bool state);
  virtual void undoSubcommandControl(int activity, int option);
  virtual void undoSubcommandBegin(int activity);
  virtual void undoSubcommandEnd(int activity);
  virtual void undoSubcommandMark(int activity);
  virtual void undoSubcommandBack(int activity);
  virtual void undoSubcommandNumber(int activity, int num);
  virtual void pickfirstModified();
  virtual void layoutSwitched(const OdString& newLayoutName);
  // The window handle travels as a 64-bit integer, which keeps windowing headers out of this
  // interface; an override must convert it back before use.
  virtual void docFrameMovedOrResized(OdInt64 hwndDocFrame, bool moved);
  virtual void mainFrameMovedOrResized(OdInt64 hwndMainFrame, bool moved);
  virtual void beginDoubleClick(const OdGePoint3d& clickPoint);
  virtual void beginRightClick(const OdGePoint3d& clickPoint);
  virtual void toolbarBitmapSizeWillChange(bool largeBitmaps);
  virtual void toolbarBitmapSizeChanged(bool largeBitmaps);
  virtual void objectsLazyLoaded(const OdDbObjectIdArray& objectIds);
  virtual void beginQuit();
  virtual void quitAborted();
  virtual void quitWillStart();
  virtual void modelessOperationWillStart(const OdString& contextString);
  virtual void modelessOperationEnded(const OdString& contextString);
  virtual void sysVarChanged(OdDbDatabase* pDb, const OdString& varName);
  virtual void sysVarWillChange(OdDbDatabase* pDb, const OdString& varName);
  // The form without a veto flag.
  virtual void xrefSubCommandStart(OdDbDatabase* pHostDb, OdXrefSubCommand op, const OdDbObjectIdArray& ids,
                                   const OdStringArray& xrefNames, const OdStringArray& paths);

 protected:
  OdEditorReactor();
};
