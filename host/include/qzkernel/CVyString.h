// The host string class: 8 bytes (one QString), with a code page.
#pragma once
#include <QString>
#include <string>
#include "oda/OdString.h"

class CVyString {
 public:
  CVyString();
  CVyString(const CVyString& other);
  CVyString(const OdString& text, unsigned int codePage = 0);
  ~CVyString();
  CVyString& operator=(const CVyString& other);
  CVyString& operator=(CVyString&& other) noexcept;

#ifndef SWIG
  explicit CVyString(const QString& text);
  CVyString(CVyString&& other) noexcept;
  const QString& toQString() const { return m_text; }
  operator OdString() const;
  std::string utf8_str() const;
  static CVyString from_utf8_str(const char* text);
  bool isEmpty() const { return m_text.isEmpty(); }
  bool operator==(const CVyString& other) const { return m_text == other.m_text; }
#endif

 private:
  QString m_text;
};
