/*
 * Implements a string that can hold 16-bit text, 8-bit text in a code page, or both, with flags
 * telling which form is current. Text given as 8-bit stays undecoded until syncUnicode, a
 * comparison or an append needs the wide form. c_str never converts, so callers must sync first.
 * Conversions to and from UTF-8 go through the wide form. A string owns its Data alone, and a null
 * Data pointer, left by a move, is handled as empty throughout.
 */
#include "oda/OdString.h"
#include <cstring>
#include <functional>
#include <utility>

struct OdString::Data {
  std::u16string wide;
  bool hasWide = true;
  std::string ansi;  // 8-bit form; meaningful while !hasWide or hasAnsi
  bool hasAnsi = false;
  OdCodePageId codePage = CP_UNDEFINED;
};

namespace {
std::u16string decodeUtf8(const std::string& s) {
  std::u16string out;
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = s[i];
    uint32_t cp;
    int extra;
    if (c < 0x80) { cp = c; extra = 0; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
    else { out.push_back(0xFFFD); ++i; continue; }
    // A sequence cut off by the end of the text gives one replacement character and ends decoding:
    // E2 82 alone becomes U+FFFD.
    if (i + extra >= s.size() + (extra == 0 ? 1 : 0) && extra) { out.push_back(0xFFFD); break; }
    // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += extra + 1;
    // Code points above 0xFFFF need a surrogate pair: 0x1F600 less 0x10000 is 0xF600, which gives
    // D83D and DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(char16_t(0xD800 + (cp >> 10)));
      out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(char16_t(cp));
    }
  }
  return out;
}

// Windows-1252's 0x80-0x9F; everything else maps to the same code point.
const char16_t k1252[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                            0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Any code page other than UTF-8 is read as Windows-1252, one unit per byte: 0x80 becomes U+20AC
// through the table, and 0xE9 stays U+00E9.
std::u16string decode(const std::string& s, OdCodePageId cp) {
  if (cp == CP_UTF_8) return decodeUtf8(s);
  std::u16string out;
  out.reserve(s.size());
  for (unsigned char c : s) out.push_back(c >= 0x80 && c < 0xA0 ? k1252[c - 0x80] : char16_t(c));
  return out;
}

size_t wideLen(const OdChar* t) {
  size_t n = 0;
  while (t[n]) ++n;
  return n;
}
}  // namespace

const OdString OdString::kEmpty;

OdString::OdString() : m_pData(new Data) {}
OdString::OdString(const OdChar* text) : m_pData(new Data) {
  if (text) m_pData->wide.assign(reinterpret_cast<const char16_t*>(text), wideLen(text));
}
// The length counts 16-bit units and may span zeros, while the constructor above stops at the
// first zero. Null text or a length of zero or less gives an empty string.
OdString::OdString(const OdChar* text, int length) : m_pData(new Data) {
  if (text && length > 0) m_pData->wide.assign(reinterpret_cast<const char16_t*>(text), size_t(length));
}
// Nothing is decoded yet, so isUnicodeNotInSync is true and c_str reads as empty until syncUnicode
// runs. Null text counts as empty.
OdString::OdString(const char* text, OdCodePageId codePage) : m_pData(new Data) {
  m_pData->hasWide = false;
  m_pData->hasAnsi = true;
  m_pData->ansi = text ? text : "";
  m_pData->codePage = codePage;
}
// A moved-from string holds no data; it reads as empty and may be copied
// from or assigned to again.
OdString::OdString(const OdString& o) : m_pData(o.m_pData ? new Data(*o.m_pData) : new Data) {}
OdString::OdString(OdString&& o) noexcept : m_pData(o.m_pData) { o.m_pData = nullptr; }
namespace {
// Tests watch what the strings of a call held when they went.
std::function<void(const OdString&)>& destructionWatch() {
  // The function object is never deleted, so strings destroyed at program exit can still reach it.
  static std::function<void(const OdString&)>* watch = new std::function<void(const OdString&)>();
  return *watch;
}
}  // namespace
namespace hostctl {
// Replaces the previous watch; an empty function turns watching off.
void watchStringDestruction(std::function<void(const OdString&)> watch) { destructionWatch() = std::move(watch); }
}  // namespace hostctl

OdString::~OdString() {
  // Runs before the delete so that the watch can still read the text. Moved-from strings are not
  // reported. A watch that makes OdStrings of its own is called again when they go.
  if (m_pData && destructionWatch()) destructionWatch()(*this);
  delete m_pData;
}
OdString& OdString::operator=(const OdString& o) {
  if (this == &o) return *this;
  // The copy is complete before the old value is touched, so a failed allocation leaves this
  // string as it was.
  Data copy = o.m_pData ? *o.m_pData : Data();
  if (m_pData)
    *m_pData = std::move(copy);
  else
    m_pData = new Data(std::move(copy));
  return *this;
}
OdString& OdString::operator=(OdString&& o) noexcept {
  // The old text is deleted directly, so the destruction watch doesn't see it.
  if (this != &o) { delete m_pData; m_pData = o.m_pData; o.m_pData = nullptr; }
  return *this;
}
OdString& OdString::operator=(const OdChar* text) { return *this = OdString(text); }

int OdString::getLength() const {
  if (!m_pData) return 0;
  // Decodes into a temporary just to count, leaving the string unsynced. The result counts 16-bit
  // units, so a surrogate pair counts as two.
  if (!m_pData->hasWide) return int(decode(m_pData->ansi, m_pData->codePage).size());
  return int(m_pData->wide.size());
}
bool OdString::isUnicodeNotInSync() const { return m_pData && !m_pData->hasWide; }
// Although const, it fills in the wide form behind the pointer. The 8-bit form stays valid beside
// it.
void OdString::syncUnicode() const {
  if (!m_pData || m_pData->hasWide) return;
  m_pData->wide = decode(m_pData->ansi, m_pData->codePage);
  m_pData->hasWide = true;
}
const OdChar* OdString::c_str() const {
  static const OdChar kNothing[1] = {0};
  // An unsynced string reads as empty here rather than being converted.
  if (!m_pData || !m_pData->hasWide) return kNothing;
  return reinterpret_cast<const OdChar*>(m_pData->wide.c_str());
}
const char* OdString::ansiText() const { return m_pData && m_pData->hasAnsi ? m_pData->ansi.c_str() : nullptr; }
OdCodePageId OdString::codePage() const { return m_pData ? m_pData->codePage : CP_UNDEFINED; }

// Comparing syncs both operands, so isUnicodeNotInSync is false for them afterwards.
bool OdString::operator==(const OdString& o) const {
  syncUnicode();
  o.syncUnicode();
  return (m_pData ? m_pData->wide : std::u16string()) == (o.m_pData ? o.m_pData->wide : std::u16string());
}
OdString& OdString::operator+=(const OdString& o) {
  if (!m_pData) m_pData = new Data;
  syncUnicode();
  o.syncUnicode();
  if (o.m_pData) m_pData->wide += o.m_pData->wide;
  // The 8-bit form lacks the appended text, so ansiText returns null from here on.
  m_pData->hasAnsi = false;
  return *this;
}

std::string OdString::toUtf8() const {
  if (!m_pData) return std::string();
  std::u16string w = m_pData->hasWide ? m_pData->wide : decode(m_pData->ansi, m_pData->codePage);
  std::string out;
  for (size_t i = 0; i < w.size(); ++i) {
    uint32_t cp = w[i];
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < w.size() && w[i + 1] >= 0xDC00 && w[i + 1] < 0xE000) {
      // Rejoins a surrogate pair: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra
      // step of i skips the second half.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (w[i + 1] - 0xDC00);
      ++i;
    }
    if (cp < 0x80) out.push_back(char(cp));
    else if (cp < 0x800) { out.push_back(char(0xC0 | (cp >> 6))); out.push_back(char(0x80 | (cp & 0x3F))); }
    else if (cp < 0x10000) {
      // Splits 16 bits as 4, 6 and 6: 0x20AC becomes E2 82 AC.
      out.push_back(char(0xE0 | (cp >> 12)));
      out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(char(0x80 | (cp & 0x3F)));
    } else {
      // Splits 21 bits as 3, 6, 6 and 6: 0x1F600 becomes F0 9F 98 80.
      out.push_back(char(0xF0 | (cp >> 18)));
      out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(char(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}
OdString OdString::fromUtf8(const std::string& text) {
  std::u16string w = decodeUtf8(text);
  // Passing the length keeps zeros inside the text, which the constructor without a length would
  // cut at.
  return OdString(reinterpret_cast<const OdChar*>(w.c_str()), int(w.size()));
}
