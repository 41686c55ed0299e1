// The host's editor reactor: the SDK's editor, command stack and lisp
// reactors in one object, plus the host's own frame, application,
// selection-set, grip, modal-state and view notifications (empty bodies).
#pragma once
#include <string>
#include "oda/OdEditorReactor.h"
#include "oda/OdEdCommandStackReactor.h"
#include "oda/OdEdLispEngineReactor.h"
#include "qzkernel/CVyString.h"

class CVyMainFrame;
class CVySelectionSet;
class CVyDocument;

class CVyEditorReactor : public OdEditorReactor, public OdEdCommandStackReactor, public OdEdLispEngineReactor {
 public:
  static OdRxClass* desc();
  OdRxClass* isA() const override;
  OdRxObject* queryX(const OdRxClass* pClass) const override;
#ifndef SWIG
  ODRX_HEAP_OPERATORS()
  CVyEditorReactor();
#endif
  ~CVyEditorReactor() override;

  virtual void mainFrameCreated(CVyMainFrame* pMainFrame) {}
  virtual void mainFrameDestroyed(CVyMainFrame* pMainFrame) {}
  virtual void appActivated() {}
  virtual void appDeactivated() {}
  virtual void windowStateChanged(int oldState, int newState) {}
  virtual void selectionSetCreated(CVySelectionSet* pSelectionSet) {}
  virtual void selectionSetDestroyed(CVySelectionSet* pSelectionSet) {}
  virtual void gripEditCustomOp(void* pGripData, const std::string& operation, OdInt64 appData) {}
  virtual void beginSaveEx(CVyDocument* pDoc, const CVyString& fileName, int format, int flags) {}
  virtual void cancelDwgOpen(const CVyString& fileName) {}
  virtual void closeAborted(CVyDocument* pDoc) {}
  virtual void beginModalState() {}
  virtual void endModalState() {}
  virtual void viewChanged() {}
};
