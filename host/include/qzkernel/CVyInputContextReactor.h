// Notifications of the input context: a Begin and an End per kind of user
// input, and the quiescent state. Empty default handlers.
#pragma once
#include "oda/RxObject.h"
#include "oda/OdDb.h"
#include "oda/OdGe.h"
#include "qzkernel/CVyString.h"

// Receives paired callbacks around each kind of user input: Begin carries the prompt's options,
// and the matching End adds a status and the value obtained. A derived reactor overrides just the
// pairs it cares about, since the inherited bodies do nothing. The host's manager records itself
// in the reactor's one field, through which a handler can get back to it. The extended class adds
// a further pair for modifiers behind the inherited functions.
class CVyInputContextManager;
class CVySelectionSet;
class OdDbFullSubentPath;

class CVyInputContextReactor : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(CVyInputContextReactor);
  CVyInputContextReactor();
  ~CVyInputContextReactor() override;

  virtual void BeginQuiescentState() {}
  virtual void EndQuiescentState() {}
  virtual void BeginGetPoint(const void* pOptions) {}
  // The status comes first in every End callback that has one, and the value arrives whatever that
  // status is, so an override should check the status before using the value.
  virtual void EndGetPoint(int status, const void* pOptions, const OdGePoint3d& point) {}
  virtual void BeginGetAngle(const void* pOptions) {}
  virtual void EndGetAngle(int status, const void* pOptions, double value) {}
  virtual void BeginGetDistance(const void* pOptions) {}
  virtual void EndGetDistance(int status, const void* pOptions, double value) {}
  virtual void BeginGetOrientation(const void* pOptions) {}
  virtual void EndGetOrientation(int status, const void* pOptions, double value) {}
  virtual void BeginGetCorner(const void* pOptions) {}
  virtual void EndGetCorner(int status, const void* pOptions, const OdGePoint3d& point) {}
  virtual void BeginGetScaleFactor(const void* pOptions) {}
  virtual void EndGetScaleFactor(int status, const void* pOptions, double value) {}
  virtual void BeginGetString(const void* pOptions) {}
  virtual void EndGetString(int status, const void* pOptions, const CVyString& value) {}
  virtual void BeginGetKeyword(const void* pOptions) {}
  virtual void EndGetKeyword(int status, const void* pOptions, const CVyString& value) {}
  // The default is an OdInt64 although EndGetInteger delivers an int. An override must repeat the
  // exact parameter types, here and in the colour and real variants; with int instead, it would
  // only hide this function and the empty body would still run.
  virtual void BeginGetInteger(OdInt64 defaultValue, const void* pOptions) {}
  virtual void EndGetInteger(int status, const void* pOptions, int value) {}
  virtual void BeginGetFileName(const void* pOptions) {}
  virtual void EndGetFileName(int status, const void* pOptions, const CVyString& value) {}
  virtual void BeginGetFileNames(const void* pOptions) {}
  virtual void EndGetFileNames(int status, const void* pOptions, const CVyStringArray& values) {}
  virtual void BeginGetColor(OdInt64 defaultValue, const void* pOptions) {}
  virtual void EndGetColor(int status, const void* pOptions, int value) {}
  virtual void BeginGetReal(OdInt64 defaultValue, const void* pOptions) {}
  virtual void EndGetReal(int status, const void* pOptions, double value) {}
  virtual void BeginEntsel(const void* pOptions) {}
  virtual void EndEntsel(int status, const void* pOptions, const OdDbObjectId& id) {}
  virtual void BeginNentsel(const void* pOptions) {}
  virtual void EndNentsel(int status, const void* pOptions, const OdDbFullSubentPath& path, const OdGePoint3d& point) {}
  virtual void BeginSSGet(const void* pOptions) {}
  virtual void EndSSGet(int status, const void* pOptions, CVySelectionSet* pSelectionSet) {}
  virtual void BeginDragSequence(const void* pOptions) {}
  // The point is a non-const reference, unlike the points in EndGetPoint, EndGetCorner and
  // EndNentsel, so a handler can change the caller's point by assigning to it.
  virtual void EndDragSequence(int status, OdGePoint3d& point, void* pDragData, void* pUserData) {}

  // The manager the host registered this reactor with.
  CVyInputContextManager* GetInputContextManager() const { return m_pInputContextManager; }

#ifndef SWIG
 protected:
  CVyInputContextManager* m_pInputContextManager;
  // The field has no setter, so this friendship is what lets the manager fill it in.
  // CVyInputPointManager also accepts reactors but is not a friend and cannot write it.
  friend class CVyInputContextManager;
#endif
};

typedef OdSmartPtr<CVyInputContextReactor> CVyInputContextReactorPtr;

// Has no ODRX_DECLARE_MEMBERS line, so whatever that macro declares is inherited from
// CVyInputContextReactor and describes that class, not this one.
class CVyInputContextReactorExtended : public CVyInputContextReactor {
 public:
  ~CVyInputContextReactorExtended() override;
  virtual void BeginModifier(int modifier) {}
  virtual void EndModifier(int modifier, const CVyString& value) {}
};
