// Stand-in for the SDK's layout manager reactor.
#pragma once
#include "RxObject.h"
#include "OdString.h"
#include "OdDb.h"

// Receives notices as layouts are created, removed, copied, renamed or switched, each with the
// names and object ids concerned. Removal, copy and rename each have a handler for the start, one
// for completion and one for an abort, so state set up in the first has two possible places to be
// released. No handler is pure, so a derived class overrides just those it needs.
class OdDbLayoutManagerReactor : public OdRxObject {
 public:
  static OdRxClass* desc();
  OdRxClass* isA() const override;
  OdRxObject* queryX(const OdRxClass* pClass) const override;

  virtual void layoutCreated(const OdString& newLayoutName, const OdDbObjectId& layoutId);
  virtual void layoutToBeRemoved(const OdString& layoutName, const OdDbObjectId& layoutId);
  virtual void layoutRemoved(const OdString& layoutName, const OdDbObjectId& layoutId);
  virtual void abortLayoutRemoved(const OdString& layoutName, const OdDbObjectId& layoutId);
  virtual void layoutToBeCopied(const OdString& layoutName, const OdDbObjectId& oldLayoutId);
  // Takes the names and ids of both layouts, whereas layoutToBeCopied gets the old id alone.
  virtual void layoutCopied(const OdString& oldLayoutName, const OdDbObjectId& oldLayoutId,
                            const OdString& newLayoutname, const OdDbObjectId& newLayoutId);
  virtual void abortLayoutCopied(const OdString& layoutName, const OdDbObjectId& layoutId);
  virtual void layoutToBeRenamed(const OdString& oldName, const OdString& newName, const OdDbObjectId& layoutId);
  virtual void layoutRenamed(const OdString& oldName, const OdString& newName, const OdDbObjectId& layoutId);
  virtual void abortLayoutRename(const OdString& oldName, const OdString& newName, const OdDbObjectId& layoutId);
  virtual void layoutSwitched(const OdString& newLayoutname, const OdDbObjectId& newLayoutId);
  virtual void plotStyleTableChanged(const OdString& newTableName, const OdDbObjectId& layoutId);

 protected:
  OdDbLayoutManagerReactor();
};
