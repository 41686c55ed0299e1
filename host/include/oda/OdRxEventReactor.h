// Stand-in for the SDK's application event reactor: drawing open, save,
// DXF, insert, wblock, deep clone and xref events.
#pragma once
#include "RxObject.h"
#include "OdString.h"
#include "OdGe.h"
#include "OdDbObjectIdArray.h"

// Receives notices about whole databases as they are opened, saved, exchanged through DXF,
// inserted, written out as blocks, cloned or linked as xrefs. Each handler is virtual and none is
// pure, so a derived class overrides just what it listens for. Most operations have a begin
// handler and separate ones for completion and abort, so state made at the beginning must be
// released in either.
class OdDbDatabase;
class OdDbIdMapping;

// The numbers are written out, so a new entry can't silently shift the values that existing
// listeners compare against.
enum OdXrefSubCommand { kAttach = 0, kBind = 1, kDetach = 2, kOverlay = 3, kPath = 4,
                        kReload = 5, kResolve = 6, kUnload = 7, kXBind = 8 };

typedef OdArray<OdString, OdObjectsAllocator<OdString> > OdStringArray;

class OdRxEventReactor : public OdRxObject {
 public:
  static OdRxClass* desc();
  OdRxClass* isA() const override;
  OdRxObject* queryX(const OdRxClass* pClass) const override;

  virtual void dwgFileOpened(OdDbDatabase* pDb, const OdString& filename);
  virtual void initialDwgFileOpenComplete(OdDbDatabase* pDb);
  virtual void databaseConstructed(OdDbDatabase* pDb);
  virtual void databaseToBeDestroyed(OdDbDatabase* pDb);
  virtual void beginSave(OdDbDatabase* pDb, const OdString& intendedName);
  virtual void saveComplete(OdDbDatabase* pDb, const OdString& actualName);
  virtual void abortSave(OdDbDatabase* pDb);
  virtual void beginDxfIn(OdDbDatabase* pDb);
  virtual void abortDxfIn(OdDbDatabase* pDb);
  virtual void dxfInComplete(OdDbDatabase* pDb);
  virtual void beginDxfOut(OdDbDatabase* pDb);
  virtual void abortDxfOut(OdDbDatabase* pDb);
  virtual void dxfOutComplete(OdDbDatabase* pDb);
  virtual void beginInsert(OdDbDatabase* pTo, const OdString& blockName, OdDbDatabase* pFrom);
  // Differs from the form above only in its second argument, a transform in place of a block name.
  // Overriding one form hides the other in the derived class unless a using declaration brings it
  // back.
  virtual void beginInsert(OdDbDatabase* pTo, const OdGeMatrix3d& xform, OdDbDatabase* pFrom);
  // The map is passed by non-const reference, so an override works on the caller's own object and
  // not on a copy.
  virtual void otherInsert(OdDbDatabase* pTo, OdDbIdMapping& idMap, OdDbDatabase* pFrom);
  virtual void abortInsert(OdDbDatabase* pTo);
  virtual void endInsert(OdDbDatabase* pTo);
  virtual void wblockNotice(OdDbDatabase* pDb);
  virtual void beginWblock(OdDbDatabase* pTo, OdDbDatabase* pFrom, const OdGePoint3d& insertionPoint);
  virtual void beginWblock(OdDbDatabase* pTo, OdDbDatabase* pFrom, OdDbObjectId blockId);
  // Third form, with neither an insertion point nor a block id; a listener interested in every
  // wblock must override all three.
  virtual void beginWblock(OdDbDatabase* pTo, OdDbDatabase* pFrom);
  virtual void otherWblock(OdDbDatabase* pTo, OdDbIdMapping& idMap, OdDbDatabase* pFrom);
  virtual void abortWblock(OdDbDatabase* pTo);
  virtual void endWblock(OdDbDatabase* pTo);
  virtual void beginWblockObjects(OdDbDatabase* pDb, OdDbIdMapping& idMap);
  virtual void beginDeepClone(OdDbDatabase* pTo, OdDbIdMapping& idMap);
  // From here to endDeepClone the handlers get the map alone, so a listener that needs the target
  // database must keep the pointer given to beginDeepClone.
  virtual void beginDeepCloneXlation(OdDbIdMapping& idMap);
  virtual void abortDeepClone(OdDbIdMapping& idMap);
  virtual void endDeepClone(OdDbIdMapping& idMap);
  virtual void partialOpenNotice(OdDbDatabase* pDb);
  virtual void xrefSubCommandStart(OdDbDatabase* pHostDb, OdXrefSubCommand op, const OdDbObjectIdArray& ids,
                                   const OdStringArray& xrefNames, const OdStringArray& paths, bool& vetoOp);
  // Repeats the arguments of the start notice without the veto flag, so a listener can match the
  // two by operation and ids.
  virtual void xrefSubCommandEnd(OdDbDatabase* pHostDb, OdXrefSubCommand op, const OdDbObjectIdArray& ids,
                                 const OdStringArray& xrefNames, const OdStringArray& paths);
  virtual void xrefSubCommandAborted(OdDbDatabase* pHostDb, OdXrefSubCommand op, const OdDbObjectIdArray& ids,
                                     const OdStringArray& xrefNames, const OdStringArray& paths);

 protected:
  OdRxEventReactor();
};
