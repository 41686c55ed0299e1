#include "qzkernel/CVyString.h"

static_assert(sizeof(CVyString) == 8, "CVyString is 8 bytes");

namespace {
QString fromOd(const OdString& s) {
  s.syncUnicode();
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(s.c_str()), s.getLength());
}
}  // namespace

CVyString::CVyString() {}
CVyString::CVyString(const CVyString& other) : m_text(other.m_text) {}
CVyString::CVyString(CVyString&& other) noexcept : m_text(std::move(other.m_text)) {}
CVyString::CVyString(const OdString& text, unsigned int) : m_text(fromOd(text)) {}
CVyString::CVyString(const QString& text) : m_text(text) {}
CVyString::~CVyString() {}
CVyString& CVyString::operator=(const CVyString& other) {
  m_text = other.m_text;
  return *this;
}
CVyString& CVyString::operator=(CVyString&& other) noexcept {
  m_text = std::move(other.m_text);
  return *this;
}
CVyString::operator OdString() const {
  return OdString(reinterpret_cast<const OdChar*>(m_text.utf16()), m_text.size());
}
std::string CVyString::utf8_str() const { return m_text.toStdString(); }
CVyString CVyString::from_utf8_str(const char* text) { return CVyString(QString::fromUtf8(text ? text : "")); }
