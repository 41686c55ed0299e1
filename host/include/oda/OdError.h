// Stand-in for the SDK error: it carries a counted context object that
// describes it.
#pragma once
#include "OdString.h"
#include "RxObject.h"

// Errors are thrown as small objects that point to a counted context holding the code and
// description. The derived classes sort user-input outcomes into a hierarchy, so a handler for a
// base also takes what derives from it, and the most derived must be caught first.
class OdErrorContext : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(OdErrorContext);
  virtual OdString description() const;
  virtual OdResult code() const;
  OdErrorContext* previousError() const;

 protected:
  OdErrorContext();
  ~OdErrorContext() override;

 private:
  friend class OdError;
  OdResult m_code = eOk;
  OdString m_description;
};

class OdError {
 public:
  explicit OdError(OdResult code);
  explicit OdError(const OdString& description);
  OdError(OdResult code, const OdString& description);
  explicit OdError(OdErrorContext* pContext);
  // Copying has to account for the raw counted pointer: a memberwise copy would leave two errors
  // owning one reference.
  OdError(const OdError& other);
  OdError& operator=(const OdError& other);
  virtual ~OdError();

  OdResult code() const;
  OdString description() const;
  OdErrorContext* context() const;

 private:
  OdErrorContext* m_pContext;  // one reference held
};

class OdError_InvalidIndex : public OdError {
 public:
  OdError_InvalidIndex();
};

class OdEdException : public OdError {
 public:
  explicit OdEdException(OdResult code = eUserBreak);
};

class OdEdCancel : public OdEdException {
 public:
  OdEdCancel();
};

// A handler for OdEdCancel takes this too, so empty input needs its own earlier catch to be told
// apart.
class OdEdEmptyInput : public OdEdCancel {
 public:
  OdEdEmptyInput();
};

class OdEdOtherInput : public OdEdCancel {
 public:
  explicit OdEdOtherInput(const OdString& input = OdString());
  const OdString& string() const { return m_input; }

 private:
  OdString m_input;
};

class OdEdKeyword : public OdEdException {
 public:
  OdEdKeyword(int keywordIndex, const OdString& keyword);
  int keywordIndex() const { return m_index; }
  const OdString& keyword() const { return m_keyword; }

 private:
  int m_index;
  OdString m_keyword;
};
