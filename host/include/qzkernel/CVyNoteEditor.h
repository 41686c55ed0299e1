// The host's note editor (counted, handed back through an in/out smart
// pointer) and the configuration a caller may give it (shared).
#pragma once
#include <memory>
#include "oda/RxObject.h"
#include "qzkernel/CVyString.h"

class CVyNoteEditor : public OdRxObject {
 public:
  ~CVyNoteEditor() override;
  // The text the editor was opened with.
  virtual CVyString GetText() const;

#ifndef SWIG
  explicit CVyNoteEditor(const CVyString& text = CVyString());

 private:
  CVyString m_text;
#endif
};
typedef OdSmartPtr<CVyNoteEditor> CVyNoteEditorPtr;

class CVyNoteEditorConfig {
 public:
  CVyNoteEditorConfig();
  ~CVyNoteEditorConfig();
  int width;
  int height;
  bool wordWrap;
};
typedef std::shared_ptr<CVyNoteEditorConfig> CVyNoteEditorConfigPtr;
