// The host's command history: commands with their names, flags and
// arguments, and arguments whose value is a result-buffer chain. Interfaces
// reached through their virtual functions; Cast and Create are exported
// statics.
#pragma once
#include "oda/OdResBuf.h"
#include "qzkernel/CVyString.h"
#include "oda/VtableFillers.h"

class CVyHistoryObject {
 public:
  virtual ~CVyHistoryObject();
  virtual bool IsCommand() const = 0;
  virtual bool IsArg() const = 0;
  virtual bool ToString(CVyString& text) const = 0;
  // A new copy.
  virtual CVyHistoryObject* Copy() const = 0;

 protected:
  CVyHistoryObject();
};

class CVyHistoryArg : public CVyHistoryObject {
 public:
  ~CVyHistoryArg() override;
  virtual OdSmartPtr<OdResBuf> GetData() const = 0;
  virtual void SetData(OdSmartPtr<OdResBuf> pData) = 0;

  // The object as an argument; null when it is none.
  static CVyHistoryArg* Cast(const CVyHistoryObject* pObject);
  static CVyHistoryArg* Create(OdSmartPtr<OdResBuf> pData);

 protected:
  CVyHistoryArg();
};

// Its two slots after the base's (where an argument has GetData and
// SetData) are reached by no entry point.
class CVyHistoryCommand : public CVyHistoryObject {
 public:
  ~CVyHistoryCommand() override;
#ifndef SWIG
  QORT_FILL2(unreached5)
#endif
  virtual const CVyString& GetNameLocal() const = 0;
  virtual const CVyString& GetNameGlobal() const = 0;
  virtual int GetFlags() const = 0;
  virtual int GetArgCount() const = 0;
  // Lent: the command keeps its arguments.
  virtual CVyHistoryArg* GetArg(int index) const = 0;
  virtual void AddArg(CVyHistoryArg* pArg) = 0;

  // The object as a command; null when it is none.
  static CVyHistoryCommand* Cast(const CVyHistoryObject* pObject);
  static CVyHistoryCommand* Create(const CVyString& localName, const CVyString& globalName, int flags);

 protected:
  CVyHistoryCommand();
};
