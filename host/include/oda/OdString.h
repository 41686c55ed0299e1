// Stand-in for the SDK string: a UTF-16 buffer and, optionally, an 8-bit
// form in a code page. A string made from 8-bit text holds only that form
// until syncUnicode builds the UTF-16 one.
#pragma once
#include <string>
#include "OdaCommon.h"

class OdString {
 public:
  OdString();
  OdString(const OdChar* text);
  OdString(const OdChar* text, int length);
  // 8-bit form only, in the given code page.
  explicit OdString(const char* text, OdCodePageId codePage = CP_ANSI_1252);
  OdString(const OdString& other);
  OdString(OdString&& other) noexcept;
  ~OdString();
  OdString& operator=(const OdString& other);
  OdString& operator=(OdString&& other) noexcept;
  OdString& operator=(const OdChar* text);

  static const OdString kEmpty;

  // Length in UTF-16 units (of the 8-bit form converted, when only that is held).
  int getLength() const;
  bool isEmpty() const { return getLength() == 0; }
  // True while the string holds its 8-bit form only.
  bool isUnicodeNotInSync() const;
  // Builds the UTF-16 form from the 8-bit one.
  void syncUnicode() const;
  // The UTF-16 buffer as it stands: empty while only the 8-bit form is held.
  const OdChar* c_str() const;
  operator const OdChar*() const { return c_str(); }
  // The 8-bit form, when the string was made from 8-bit text.
  const char* ansiText() const;
  OdCodePageId codePage() const;

  bool operator==(const OdString& other) const;
  bool operator!=(const OdString& other) const { return !(*this == other); }
  OdString& operator+=(const OdString& other);

  // UTF-8 rendering, for the stand-in's records and tests.
  std::string toUtf8() const;
  static OdString fromUtf8(const std::string& text);

 private:
  struct Data;
  Data* m_pData;
};
