/*
 * Implements the string class on a QString, with conversions between UTF-16, UTF-8 and Windows
 * code pages, editing, comparison and printf-like formatting. The object has room for the text
 * alone, so its code page and the buffer behind ansi_str live in a global table keyed by the
 * object's address. A mutex guards the table, and an atomic count lets strings skip the lock while
 * the table is empty. Copies and moves carry the code page over in a separate step, and the
 * destructor removes the entry before the address can be used again.
 */
#include "qzkernel/CVyString.h"
#include <QTextCodec>
#include <map>
#include <mutex>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <unordered_map>
#include "hostctl/Live.h"
#include "hostctl/Record.h"
#include "qzkernel/WString.h"

// The text takes up the whole object, so another data member would break the size; further data
// belongs in the table below.
static_assert(sizeof(CVyString) == 8, "CVyString is 8 bytes");

namespace {

// What does not fit into the 8 bytes: the code page and the last 8-bit
// rendering, per string address. Only strings that have either are listed.
struct Extra {
  // 0 stands for "not set"; codecFor then falls back to code page 1252.
  unsigned int codePage = 0;
  // Owns the bytes that ansi_str points to. They last until the next ansi_str call, a code page
  // change or the end of the string; a change to the text alone does not refresh them.
  std::string ansi;
};
// Guards the map and its entries. g_extraCount is also changed only while it is held, which keeps
// the count equal to the map's size.
std::mutex g_extraMutex;
std::unordered_map<const CVyString*, Extra>& extras() {
  static auto* m = new std::unordered_map<const CVyString*, Extra>();  // outlives static strings
  return *m;
}
// The number of entries in the map, readable without the lock. While it is 0, looking up,
// forgetting or copying a code page costs no locking.
std::atomic<int> g_extraCount{0};
std::atomic<int> g_liveStrings{0};

// Takes g_extraMutex itself, so it must not be called by code that already holds it.
unsigned int codePageOf(const CVyString* s) {
  if (g_extraCount.load() == 0) return 0;
  std::lock_guard<std::mutex> l(g_extraMutex);
  auto it = extras().find(s);
  return it == extras().end() ? 0 : it->second.codePage;
}
// Setting 0 creates no entry, so copying an ordinary string leaves the table alone. An entry that
// exists is still reset to 0, which an assignment from a string without a code page depends on.
void setCodePageOf(const CVyString* s, unsigned int cp) {
  if (cp == 0 && g_extraCount.load() == 0) return;
  std::lock_guard<std::mutex> l(g_extraMutex);
  auto it = extras().find(s);
  if (it == extras().end()) {
    if (cp == 0) return;
    it = extras().emplace(s, Extra()).first;
    ++g_extraCount;
  }
  it->second.codePage = cp;
  // The old bytes were made with the former code page. Clearing them also ends the validity of
  // pointers that ansi_str gave out before.
  it->second.ansi.clear();
}
// Has to run for each string that ends: a later string at the same address would otherwise inherit
// its code page.
void forget(const CVyString* s) {
  if (g_extraCount.load() == 0) return;
  std::lock_guard<std::mutex> l(g_extraMutex);
  // erase returns how many entries it removed, 0 or 1, so the count drops only when there was one.
  if (extras().erase(s)) --g_extraCount;
}

// Builds Qt's codec name from the number, so 1251 becomes "windows-1251"; 65001 is UTF-8 and has
// no such name. A number that Qt has no codec for ends up as windows-1252.
QTextCodec* lookUpCodec(unsigned int cp) {
  if (cp == 65001) return QTextCodec::codecForName("UTF-8");
  if (cp == 0) cp = 1252;  // the system's ANSI code page
  QTextCodec* c = QTextCodec::codecForName(QByteArray("windows-") + QByteArray::number(cp));
  return c ? c : QTextCodec::codecForName("windows-1252");
}

// Codecs live as long as the application; a lookup by name on every
// conversion would cost more than the conversion itself.
QTextCodec* codecFor(unsigned int cp) {
  // Separate from g_extraMutex, so looking up a codec does not hold up access to the code page
  // table.
  static std::mutex mutex;
  static std::map<unsigned int, QTextCodec*> codecs;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = codecs.find(cp);
  // The result is stored under the number asked for, fallback included, so an unknown code page is
  // searched for once and not on each conversion.
  if (it == codecs.end()) it = codecs.emplace(cp, lookUpCodec(cp)).first;
  return it->second;
}

QString fromOd(const OdString& s) {
  // An OdString may hold its text in 8-bit form; this brings its Unicode buffer up to date before
  // the buffer is read.
  s.syncUnicode();
  // The cast treats each OdChar as one UTF-16 unit, so the type has to be 16 bits wide.
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(s.c_str()), s.getLength());
}
// A null pointer counts as an empty text, and therefore also in compare, find, insert and the
// trimming methods.
QString fromU16(const unsigned short* t) { return t ? QString::fromUtf16(t) : QString(); }
QString fromW(const OdChar* t) { return t ? QString::fromUtf16(reinterpret_cast<const char16_t*>(t)) : QString(); }
QChar ch(OdChar c) { return QChar(static_cast<ushort>(c)); }
// Takes the byte as Latin-1 whatever code page the string has: 0xE9 becomes U+00E9.
QChar chA(char c) { return QChar::fromLatin1(c); }
// QString::compare promises only the sign of its result; this narrows it to -1, 0 or 1.
int sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// With spaces set, chars is ignored and white space goes; otherwise chars is a set whose order
// doesn't matter. Trimming "xy" from "yxxa" leaves "a", and an empty set trims nothing.
QString trimmedLeft(const QString& s, const QString& chars, bool spaces) {
  int i = 0;
  while (i < s.size() && (spaces ? s[i].isSpace() : chars.contains(s[i]))) ++i;
  return s.mid(i);
}
QString trimmedRight(const QString& s, const QString& chars, bool spaces) {
  int n = s.size();
  while (n > 0 && (spaces ? s[n - 1].isSpace() : chars.contains(s[n - 1]))) --n;
  return s.left(n);
}
// Returns the first position in s that holds a character of the set: "ba" in "xab" gives 1, the
// place of the a.
int findOne(const QString& s, const QString& chars) {
  for (int i = 0; i < s.size(); ++i) if (chars.contains(s[i])) return i;
  return -1;
}
// Empty parts are kept: "a,,b" gives three strings, and an empty text gives one empty string.
std::vector<CVyString> split(const QString& s, QChar sep) {
  std::vector<CVyString> out;
  for (const QString& part : s.split(sep)) out.emplace_back(part);
  return out;
}

// printf for UTF-16 formats: %s takes a UTF-16 text, %hs an 8-bit one; the
// numeric conversions are the C library's. A '*' width is not offered: each
// conversion hands the C library exactly one argument.
QString wideFormat(const QString& format, va_list args) {
  QString out;
  for (int i = 0; i < format.size(); ++i) {
    QChar c = format[i];
    if (c != '%') { out += c; continue; }
    if (i + 1 < format.size() && format[i + 1] == '%') { out += '%'; ++i; continue; }
    // The conversion is collected in pieces so that its length can be rewritten. For "%-5ld"
    // directive becomes "%-5", length "l" and conv 'd', and the C library is given "%-5lld".
    std::string directive = "%";
    int j = i + 1;
    while (j < format.size() && QString("-+ #0123456789.").contains(format[j])) directive += char(format[j++].unicode());
    std::string length;
    while (j < format.size() && QString("hlLqjzt").contains(format[j])) length += char(format[j++].unicode());
    // The format ends in the middle of a conversion. For "50%" the rest, "%", is copied as it
    // stands and no argument is read.
    if (j >= format.size()) { out += format.mid(i); break; }
    char conv = char(format[j].unicode());
    // Holds one converted number. snprintf stays within it and cuts a longer result, such as that
    // of "%600d", to 511 characters.
    char buf[512];
    switch (conv) {
      case 's': case 'S':
        // Only the length "h" selects an 8-bit text, which is read as Latin-1; "%s" and "%ls" both
        // take UTF-16. Flags, width and precision have no effect on texts.
        if (length == "h") { const char* t = va_arg(args, const char*); out += QString::fromLatin1(t ? t : "(null)"); }
        else { const OdChar* t = va_arg(args, const OdChar*); out += t ? fromW(t) : QString("(null)"); }
        break;
      // Characters are promoted to int when passed through an ellipsis, so int is the type to
      // fetch.
      case 'c': case 'C': out += QChar(ushort(va_arg(args, int))); break;
      case 'd': case 'i': case 'u': case 'x': case 'X': case 'o':
        // Each of these lengths fetches a long long, so "%ld" expects a 64-bit argument here even
        // where long is shorter.
        if (length == "ll" || length == "l" || length == "j" || length == "z" || length == "q") {
          std::snprintf(buf, sizeof buf, (directive + "ll" + conv).c_str(), va_arg(args, long long));
        } else {
          std::snprintf(buf, sizeof buf, (directive + conv).c_str(), va_arg(args, int));
        }
        out += QString::fromLatin1(buf);
        break;
      case 'f': case 'F': case 'e': case 'E': case 'g': case 'G':
        std::snprintf(buf, sizeof buf, (directive + conv).c_str(), va_arg(args, double));
        out += QString::fromLatin1(buf);
        break;
      case 'p': std::snprintf(buf, sizeof buf, "%p", va_arg(args, void*)); out += QString::fromLatin1(buf); break;
      // An unknown letter is copied along with its percent sign and flags, so "%5y" stays "%5y".
      // No argument is fetched, as its type can't be known.
      default: out += format.mid(i, j - i + 1); break;
    }
    // j stands on the conversion letter, and the loop's own step then moves past it.
    i = j;
  }
  return out;
}
QString narrowFormat(const char* format, va_list args) {
  if (!format) return QString();
  va_list copy;
  // vsnprintf uses up the list it is given, so measuring runs on a copy and args is still fresh
  // for the second call.
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  // A negative count reports a conversion error in the C library; the text is then empty.
  if (n < 0) return QString();
  // One byte more than the text, for the zero that vsnprintf writes; the resize below takes it off
  // again. For "%d" with 42, n is 2 and the buffer has 3 bytes.
  std::string buf(size_t(n) + 1, '\0');
  std::vsnprintf(&buf[0], buf.size(), format, args);
  buf.resize(size_t(n));
  // Decoded with the system's 8-bit encoding; the code page set on the string plays no part.
  return QString::fromLocal8Bit(buf.c_str());
}

}  // namespace

// Each constructor adds one and the destructor takes one away, so a new constructor must count as
// well or the number drifts.
int hostctl::liveHostStrings() { return g_liveStrings.load(); }
int hostctl::hostStringExtras() { return g_extraCount.load(); }

CVyString::CVyString() { ++g_liveStrings; }
// The code page is not part of m_text and has to be copied by itself. The 8-bit buffer is not
// copied; the new string makes its own on demand.
CVyString::CVyString(const CVyString& other) : m_text(other.m_text) { ++g_liveStrings; setCodePageOf(this, codePageOf(&other)); }
CVyString::CVyString(CVyString&& other) noexcept : m_text(std::move(other.m_text)) {
  ++g_liveStrings;
  // Copied rather than moved: other keeps its table entry until it is destroyed or given another
  // code page.
  setCodePageOf(this, codePageOf(&other));
}
// No call to setCodePageOf is needed, because the destructor of an earlier string at this address
// has removed its entry, which leaves the code page at 0.
CVyString::CVyString(const OdString& text) : m_text(fromOd(text)) { ++g_liveStrings; }
CVyString::CVyString(const OdString& text, unsigned int codePage) : m_text(fromOd(text)) { ++g_liveStrings; setCodePageOf(this, codePage); }
CVyString::CVyString(const Wt::WString& text) : m_text(QString::fromStdU16String(text.value())) { ++g_liveStrings; }
CVyString::CVyString(const Wt::WString& text, unsigned int codePage) : m_text(QString::fromStdU16String(text.value())) {
  ++g_liveStrings;
  setCodePageOf(this, codePage);
}
CVyString::CVyString(const unsigned short* text) : m_text(fromU16(text)) { ++g_liveStrings; }
CVyString::CVyString(const OdChar* text) : m_text(fromW(text)) { ++g_liveStrings; }
CVyString::CVyString(const QString& text) : m_text(text) { ++g_liveStrings; }
CVyString::~CVyString() {
  --g_liveStrings;
  forget(this);
}

// codecFor(0) is windows-1252, so byte 0x80 becomes the euro sign. Null gives a null string.
CVyString CVyString::from_ansi_str(const char* text) {
  return CVyString(text ? codecFor(0)->toUnicode(text) : QString());
}
// Goes through c_str, so the text ends at the first zero byte, as it does in the UTF-8 overload
// below.
CVyString CVyString::from_ansi_str(const std::string& text) { return from_ansi_str(text.c_str()); }
CVyString CVyString::from_utf8_str(const char* text) { return CVyString(text ? QString::fromUtf8(text) : QString()); }
CVyString CVyString::from_utf8_str(const std::string& text) { return from_utf8_str(text.c_str()); }

CVyString::operator OdString() const {
  return OdString(reinterpret_cast<const OdChar*>(m_text.utf16()), m_text.size());
}
const char* CVyString::ansi_str() const {
  // Must happen before the lock is taken, because codePageOf locks the same mutex and a std::mutex
  // can't be locked twice by one thread.
  QByteArray bytes = codecFor(codePageOf(this))->fromUnicode(m_text);
  std::lock_guard<std::mutex> l(g_extraMutex);
  auto it = extras().find(this);
  // The entry is made even when no code page was set, so this const method can add to the table.
  // It stays until the string is destroyed.
  if (it == extras().end()) {
    it = extras().emplace(this, Extra()).first;
    ++g_extraCount;
  }
  it->second.ansi.assign(bytes.constData(), size_t(bytes.size()));
  // The pointer is used after the lock is gone. That works because an unordered_map does not move
  // its elements when it grows, so entries added for other strings leave these bytes in place.
  return it->second.ansi.c_str();
}
std::string CVyString::utf8_str() const { return m_text.toStdString(); }
// Points into m_text, so it must not be kept across a change to the string or past its end.
const unsigned short* CVyString::wide_strU() const { return m_text.utf16(); }
const OdChar* CVyString::wide_strW() const { return reinterpret_cast<const OdChar*>(m_text.utf16()); }

CVyString& CVyString::operator=(const CVyString& other) {
  if (this != &other) {
    m_text = other.m_text;
    // Also passes on 0, so a target that had a code page loses it when the source has none.
    setCodePageOf(this, codePageOf(&other));
  }
  return *this;
}
CVyString& CVyString::operator=(CVyString&& other) noexcept {
  if (this != &other) {
    m_text = std::move(other.m_text);
    setCodePageOf(this, codePageOf(&other));
  }
  return *this;
}
// Replaces the text and keeps the code page, unlike assignment from another CVyString.
CVyString& CVyString::operator=(const OdString& text) {
  m_text = fromOd(text);
  return *this;
}

unsigned int CVyString::GetCodePage() const { return codePageOf(this); }
void CVyString::SetCodePage(unsigned int codePage) { setCodePageOf(this, codePage); }
// Translates its argument; the code page set on this string is not consulted.
OdCodePageId CVyString::GetCadCodePage(unsigned int windowsCodePage) const {
  switch (windowsCodePage) {
    case 20127: return CP_ASCII;
    case 1252: return CP_ANSI_1252;
    case 1251: return CP_ANSI_1251;
    case 1253: return CP_ANSI_1253;
    case 65001: return CP_UTF_8;
    default: return CP_UNDEFINED;
  }
}

bool CVyString::EncodeHTML() {
  QString out = m_text.toHtmlEscaped();
  // Has to follow toHtmlEscaped, which leaves the single quote alone. The other way round, the
  // ampersand of "&#39;" would itself be escaped.
  out.replace('\'', "&#39;");
  bool changed = out != m_text;
  m_text = out;
  return changed;
}
// Works in one pass from left to right, so decoded text is not decoded again: "&amp;lt;" becomes
// "&lt;" and not "<".
bool CVyString::DecodeHTML() {
  QString out;
  for (int i = 0; i < m_text.size(); ++i) {
    // -1 both for an ordinary character and for an ampersand with no semicolon behind it; either
    // is copied as it is.
    int end = m_text[i] == '&' ? m_text.indexOf(';', i) : -1;
    if (end > i) {
      QString name = m_text.mid(i + 1, end - i - 1);
      QChar c;
      if (name == "amp") c = '&';
      else if (name == "lt") c = '<';
      else if (name == "gt") c = '>';
      else if (name == "quot") c = '"';
      else if (name == "apos") c = '\'';
      else if (name.startsWith('#')) {
        bool ok = false;
        // The prefix chooses the base: "&#x41;" and "&#65;" both give A. A capital X is not
        // accepted as hexadecimal, so "&#X41;" fails to parse and stays.
        uint v = name.startsWith("#x") ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
        // A QChar holds a single UTF-16 unit, so larger numbers are left undecoded.
        if (ok && v <= 0xFFFF) c = QChar(ushort(v));
      }
      // A null c means that nothing was recognized, which also covers "&#0;"; the ampersand is
      // then copied below. Otherwise i jumps to the semicolon and the loop steps over it.
      if (!c.isNull()) { out += c; i = end; continue; }
    }
    out += m_text[i];
  }
  bool changed = out != m_text;
  m_text = out;
  return changed;
}

int CVyString::getLength() const { return m_text.size(); }
int CVyString::getAllocLength() const { return m_text.capacity(); }
bool CVyString::isEmpty() const { return m_text.isEmpty(); }
bool CVyString::isNull() const { return m_text.isNull(); }
// 0 means either an index outside the text or a character that Latin-1 does not have.
char CVyString::getAtA(int index) const {
  return index >= 0 && index < m_text.size() ? m_text[index].toLatin1() : '\0';
}
unsigned short CVyString::getAtWU(int index) const {
  return index >= 0 && index < m_text.size() ? m_text[index].unicode() : 0;
}
OdChar CVyString::getAtWW(int index) const { return OdChar(getAtWU(index)); }

// Compares by the numbers of the UTF-16 units and not by language rules, so "Z" sorts before "a".
int CVyString::compare(const OdChar* text) const { return sign(m_text.compare(fromW(text))); }
int CVyString::compare(const unsigned short* text) const { return sign(m_text.compare(fromU16(text))); }
int CVyString::compare(const CVyString& other) const { return sign(m_text.compare(other.m_text)); }
int CVyString::compareA(const char* text) const { return sign(m_text.compare(QString::fromLatin1(text))); }
int CVyString::compareNoCase(const OdChar* text) const { return sign(m_text.compare(fromW(text), Qt::CaseInsensitive)); }
int CVyString::compareNoCase(const unsigned short* text) const {
  return sign(m_text.compare(fromU16(text), Qt::CaseInsensitive));
}
int CVyString::compareNoCase(const CVyString& other) const { return sign(m_text.compare(other.m_text, Qt::CaseInsensitive)); }
int CVyString::compareNoCaseA(const char* text) const {
  return sign(m_text.compare(QString::fromLatin1(text), Qt::CaseInsensitive));
}
bool CVyString::equalNoCase(const unsigned short* text) const { return compareNoCase(text) == 0; }
bool CVyString::equalNoCase(const OdChar* text) const { return compareNoCase(text) == 0; }
bool CVyString::equalNoCase(const CVyString& other) const { return compareNoCase(other) == 0; }

int CVyString::find(const CVyString& text) const { return m_text.indexOf(text.m_text); }
int CVyString::find(const OdChar* text) const { return m_text.indexOf(fromW(text)); }
int CVyString::find(const unsigned short* text) const { return m_text.indexOf(fromU16(text)); }
// QString::indexOf counts a negative start from the end, so -1 begins at the last character. The
// result is still an index from the front, or -1 when nothing is found.
int CVyString::find(const OdChar* text, int start) const { return m_text.indexOf(fromW(text), start); }
int CVyString::find(const unsigned short* text, int start) const { return m_text.indexOf(fromU16(text), start); }
int CVyString::findA(char c) const { return m_text.indexOf(chA(c)); }
int CVyString::findA(char c, int start) const { return m_text.indexOf(chA(c), start); }
int CVyString::findA(const char* text) const { return m_text.indexOf(QString::fromLatin1(text)); }
int CVyString::findA(const char* text, int start) const { return m_text.indexOf(QString::fromLatin1(text), start); }
int CVyString::findW(OdChar c) const { return m_text.indexOf(ch(c)); }
int CVyString::findW(unsigned short c) const { return m_text.indexOf(QChar(c)); }
int CVyString::findW(OdChar c, int start) const { return m_text.indexOf(ch(c), start); }
int CVyString::findW(unsigned short c, int start) const { return m_text.indexOf(QChar(c), start); }
int CVyString::findOneOf(const OdChar* chars) const { return findOne(m_text, fromW(chars)); }
int CVyString::findOneOf(const unsigned short* chars) const { return findOne(m_text, fromU16(chars)); }
int CVyString::findOneOfA(const char* chars) const { return findOne(m_text, QString::fromLatin1(chars)); }
int CVyString::reverseFindA(char c) const { return m_text.lastIndexOf(chA(c)); }
int CVyString::reverseFindW(OdChar c) const { return m_text.lastIndexOf(ch(c)); }
int CVyString::reverseFindW(unsigned short c) const { return m_text.lastIndexOf(QChar(c)); }

namespace {
// A negative index inserts at the front and one past the end appends. Without the upper limit
// QString::insert would fill the gap with spaces.
int clampIndex(int index, int size) { return index < 0 ? 0 : (index > size ? size : index); }
}
int CVyString::insert(int index, const OdChar* text) {
  m_text.insert(clampIndex(index, m_text.size()), fromW(text));
  return m_text.size();
}
int CVyString::insert(int index, const unsigned short* text) {
  m_text.insert(clampIndex(index, m_text.size()), fromU16(text));
  return m_text.size();
}
int CVyString::insertA(int index, char c) {
  m_text.insert(clampIndex(index, m_text.size()), chA(c));
  return m_text.size();
}
int CVyString::insertA(int index, const char* text) {
  m_text.insert(clampIndex(index, m_text.size()), QString::fromLatin1(text));
  return m_text.size();
}
int CVyString::insertW(int index, OdChar c) {
  m_text.insert(clampIndex(index, m_text.size()), ch(c));
  return m_text.size();
}
int CVyString::insertW(int index, unsigned short c) {
  m_text.insert(clampIndex(index, m_text.size()), QChar(c));
  return m_text.size();
}
int CVyString::deleteChars(int index, int count) {
  // An index outside the text or a count below 1 changes nothing. A count that is too large stops
  // at the end: index 3 and count 10 turn "abcde" into "abc".
  if (index >= 0 && count > 0 && index < m_text.size()) m_text.remove(index, count);
  return m_text.size();
}
int CVyString::removeA(char c) {
  int before = m_text.size();
  m_text.remove(chA(c));
  // Each hit is one character, so the difference in length is the number removed: taking l out of
  // "hello" gives 5 - 3 = 2.
  return before - m_text.size();
}
int CVyString::removeW(OdChar c) {
  int before = m_text.size();
  m_text.remove(ch(c));
  return before - m_text.size();
}
int CVyString::removeW(unsigned short c) {
  int before = m_text.size();
  m_text.remove(QChar(c));
  return before - m_text.size();
}
// Leaves a null text, so isNull is true afterwards; the code page is kept.
void CVyString::clear() { m_text.clear(); }

CVyString& CVyString::makeLower() { m_text = m_text.toLower(); return *this; }
CVyString& CVyString::makeUpper() { m_text = m_text.toUpper(); return *this; }
CVyString& CVyString::replace(const OdChar* before, const OdChar* after) {
  QString b = fromW(before);
  // An empty search text is skipped, because QString::replace would find it between all the
  // characters and insert the replacement there.
  if (!b.isEmpty()) m_text.replace(b, fromW(after));
  return *this;
}
CVyString& CVyString::replace(const unsigned short* before, const unsigned short* after) {
  QString b = fromU16(before);
  if (!b.isEmpty()) m_text.replace(b, fromU16(after));
  return *this;
}
CVyString& CVyString::replaceA(char before, char after) { m_text.replace(chA(before), chA(after)); return *this; }
CVyString& CVyString::replaceA(const char* before, const char* after) {
  QString b = QString::fromLatin1(before);
  if (!b.isEmpty()) m_text.replace(b, QString::fromLatin1(after));
  return *this;
}
CVyString& CVyString::replaceW(OdChar before, OdChar after) { m_text.replace(ch(before), ch(after)); return *this; }
CVyString& CVyString::replaceW(unsigned short before, unsigned short after) {
  m_text.replace(QChar(before), QChar(after));
  return *this;
}
CVyString& CVyString::trimLeft() { m_text = trimmedLeft(m_text, QString(), true); return *this; }
CVyString& CVyString::trimLeft(const OdChar* chars) { m_text = trimmedLeft(m_text, fromW(chars), false); return *this; }
CVyString& CVyString::trimLeft(const unsigned short* chars) { m_text = trimmedLeft(m_text, fromU16(chars), false); return *this; }
CVyString& CVyString::trimLeftA(char c) { m_text = trimmedLeft(m_text, QString(chA(c)), false); return *this; }
CVyString& CVyString::trimLeftA(const char* chars) { m_text = trimmedLeft(m_text, QString::fromLatin1(chars), false); return *this; }
CVyString& CVyString::trimLeftW(OdChar c) { m_text = trimmedLeft(m_text, QString(ch(c)), false); return *this; }
CVyString& CVyString::trimLeftW(unsigned short c) { m_text = trimmedLeft(m_text, QString(QChar(c)), false); return *this; }
CVyString& CVyString::trimRight() { m_text = trimmedRight(m_text, QString(), true); return *this; }
CVyString& CVyString::trimRight(const OdChar* chars) { m_text = trimmedRight(m_text, fromW(chars), false); return *this; }
CVyString& CVyString::trimRight(const unsigned short* chars) { m_text = trimmedRight(m_text, fromU16(chars), false); return *this; }
CVyString& CVyString::trimRightA(char c) { m_text = trimmedRight(m_text, QString(chA(c)), false); return *this; }
CVyString& CVyString::trimRightA(const char* chars) { m_text = trimmedRight(m_text, QString::fromLatin1(chars), false); return *this; }
CVyString& CVyString::trimRightW(OdChar c) { m_text = trimmedRight(m_text, QString(ch(c)), false); return *this; }
CVyString& CVyString::trimRightW(unsigned short c) { m_text = trimmedRight(m_text, QString(QChar(c)), false); return *this; }

CVyString& CVyString::formatA(const char* format, ...) {
  hostctl::record("CVyString::formatA", format);
  va_list args;
  va_start(args, format);
  m_text = narrowFormat(format, args);
  va_end(args);
  return *this;
}
CVyString& CVyString::format(const unsigned short* format, ...) {
  hostctl::record("CVyString::format/u16", format);
  va_list args;
  va_start(args, format);
  // The result is complete before m_text changes, so format and the arguments may point into this
  // string's own text.
  m_text = wideFormat(fromU16(format), args);
  va_end(args);
  return *this;
}
CVyString& CVyString::format(const OdChar* format, ...) {
  hostctl::record("CVyString::format", format);
  va_list args;
  va_start(args, format);
  m_text = wideFormat(fromW(format), args);
  va_end(args);
  return *this;
}
namespace {
// The formats with one string argument substitute it for the first %s (or
// %ls) only; nothing else in the text is a conversion.
QString oneString(const QString& format, const QString& text) {
  QString out;
  bool used = false;
  for (int i = 0; i < format.size(); ++i) {
    if (format[i] == '%' && i + 1 < format.size()) {
      // "%%" gives one percent sign, also after the argument has been used.
      if (format[i + 1] == '%') { out += '%'; ++i; continue; }
      int j = i + 1;
      // Steps over the l of "%ls". If no s follows, i has not moved, and the percent sign is
      // copied like any other character.
      if (format[j] == 'l' && j + 1 < format.size()) ++j;
      // "%ls and %s" with the text A gives "A and %s": used keeps the second marker from being
      // replaced.
      if (format[j] == 's' && !used) { out += text; used = true; i = j; continue; }
    }
    out += format[i];
  }
  return out;
}
}  // namespace
// A match through an ellipsis ranks last in overload resolution, so a call with one argument that
// converts to OdString comes here and not to the variadic form.
CVyString& CVyString::format(const unsigned short* format, const OdString& text) {
  hostctl::record("CVyString::format/u16", format, text);
  m_text = oneString(fromU16(format), fromOd(text));
  return *this;
}
CVyString& CVyString::format(const OdChar* format, const OdString& text) {
  hostctl::record("CVyString::format", format, text);
  m_text = oneString(fromW(format), fromOd(text));
  return *this;
}
// The caller started the list and has to end it; after this call it must not read further
// arguments from it.
CVyString& CVyString::vformatA(const char* format, va_list args) {
  hostctl::record("CVyString::vformatA", format);
  m_text = narrowFormat(format, args);
  return *this;
}
CVyString& CVyString::vformat(const OdChar* format, va_list args) {
  hostctl::record("CVyString::vformat", format);
  m_text = wideFormat(fromW(format), args);
  return *this;
}
CVyString& CVyString::vformat(const unsigned short* format, va_list args) {
  hostctl::record("CVyString::vformat/u16", format);
  m_text = wideFormat(fromU16(format), args);
  return *this;
}

// The parts are built from the text alone, so they start with code page 0 whatever this string
// has. As in QString, a negative count or one beyond the length gives the whole text.
CVyString CVyString::left(int count) const { return CVyString(m_text.left(count)); }
CVyString CVyString::right(int count) const { return CVyString(m_text.right(count)); }
CVyString CVyString::mid(int start, int count) const { return CVyString(m_text.mid(start, count)); }
CVyString CVyString::mid(int start) const { return CVyString(m_text.mid(start)); }
std::vector<CVyString> CVyString::SplitA(char separator) const { return split(m_text, chA(separator)); }
std::vector<CVyString> CVyString::SplitW(OdChar separator) const { return split(m_text, ch(separator)); }
std::vector<CVyString> CVyString::SplitW(unsigned short separator) const { return split(m_text, QChar(separator)); }

CVyString CVyString::arg(long long value, int fieldWidth, int base, unsigned short fill) const {
  hostctl::record("CVyString::arg/int64", value, fieldWidth, base, fill);
  // QString::arg fills the lowest-numbered marker: "%1 of %2" with 3 gives "3 of %2", and the next
  // call fills %2. A positive width pads on the left and a negative one on the right, so 7 with
  // width 4 and fill '0' gives "0007".
  return CVyString(m_text.arg(qlonglong(value), fieldWidth, base, QChar(fill)));
}
CVyString CVyString::arg(unsigned long long value, int fieldWidth, int base, unsigned short fill) const {
  hostctl::record("CVyString::arg/uint64", value, fieldWidth, base, fill);
  return CVyString(m_text.arg(qulonglong(value), fieldWidth, base, QChar(fill)));
}
CVyString CVyString::arg(double value, int fieldWidth, char format, int precision, unsigned short fill) const {
  hostctl::record("CVyString::arg/double", value, fieldWidth, format, precision, fill);
  return CVyString(m_text.arg(value, fieldWidth, format, precision, QChar(fill)));
}
CVyString CVyString::arg(char value, int fieldWidth, unsigned short fill) const {
  hostctl::record("CVyString::arg/char", value, fieldWidth, fill);
  return CVyString(m_text.arg(chA(value), fieldWidth, QChar(fill)));
}
CVyString CVyString::arg(OdChar value, int fieldWidth, unsigned short fill) const {
  // Converted to unsigned so that the record shows the character's number.
  hostctl::record("CVyString::arg/wchar", unsigned(value), fieldWidth, fill);
  return CVyString(m_text.arg(ch(value), fieldWidth, QChar(fill)));
}
CVyString CVyString::arg(const CVyString& value, int fieldWidth, unsigned short fill) const {
  hostctl::record("CVyString::arg/string", value.utf8_str(), fieldWidth, fill);
  // In a chain of calls, a marker inside the inserted value can be filled by the next call;
  // multiArg avoids that by filling them together.
  return CVyString(m_text.arg(value.m_text, fieldWidth, QChar(fill)));
}
CVyString CVyString::multiArg(int count, const CVyString** args) const {
  hostctl::record("CVyString::multiArg", count, static_cast<const void*>(args));
  // Each marker is filled once, from the lowest number up, so a value that
  // itself holds a marker stays as it is.
  QString out = m_text;
  if (count <= 0 || !args) return CVyString(out);
  // Holds pointers to the callers' texts, not copies. QString::arg takes at most nine strings at
  // once, so further arguments are dropped, and the first n pointers must not be null.
  const QString* a[9];
  int n = count > 9 ? 9 : count;
  for (int i = 0; i < n; ++i) a[i] = &args[i]->m_text;
  // The number of strings is fixed in each call of QString::arg, hence one case per count. n lies
  // between 1 and 9 here, so default means nine.
  switch (n) {
    case 1: out = m_text.arg(*a[0]); break;
    case 2: out = m_text.arg(*a[0], *a[1]); break;
    case 3: out = m_text.arg(*a[0], *a[1], *a[2]); break;
    case 4: out = m_text.arg(*a[0], *a[1], *a[2], *a[3]); break;
    case 5: out = m_text.arg(*a[0], *a[1], *a[2], *a[3], *a[4]); break;
    case 6: out = m_text.arg(*a[0], *a[1], *a[2], *a[3], *a[4], *a[5]); break;
    case 7: out = m_text.arg(*a[0], *a[1], *a[2], *a[3], *a[4], *a[5], *a[6]); break;
    case 8: out = m_text.arg(*a[0], *a[1], *a[2], *a[3], *a[4], *a[5], *a[6], *a[7]); break;
    default: out = m_text.arg(*a[0], *a[1], *a[2], *a[3], *a[4], *a[5], *a[6], *a[7], *a[8]); break;
  }
  return CVyString(out);
}
