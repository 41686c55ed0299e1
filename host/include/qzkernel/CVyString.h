// The host string class: 8 bytes (one QString). Its code page and its 8-bit
// rendering live outside the object, keyed by the string's address, so the
// size stays the host's.
#pragma once
#include <QString>
#include <cstdarg>
#include <cstdint>
#include <string>
#include <vector>
#include "oda/OdString.h"

namespace Wt { class WString; }

// Wraps one QString behind an interface that takes and gives text in 8-bit, UTF-8, unsigned short,
// OdChar and OdString form. The text is m_text; the code page lives elsewhere under the object's
// address, so copying, moving and destroying are declared here instead of being left to the
// compiler. A suffix A marks forms that deal in char, and wide text is accepted both as OdChar and
// as unsigned short. Edits such as replace or trimLeft work on the string itself, while left, mid,
// the splits and arg are const and return new strings. The arg forms for several strings all end
// in multiArg.
class CVyString {
 public:
  CVyString();
  // The code page of other is recorded under the address of other, so copying m_text alone would
  // not bring it along.
  CVyString(const CVyString& other);
  // Being noexcept lets std::vector move its elements when it grows; otherwise it would copy them,
  // as the class also has a copy constructor.
  CVyString(CVyString&& other) noexcept;
  CVyString(const OdString& text, unsigned int codePage);
  CVyString(const Wt::WString& text);
  CVyString(const Wt::WString& text, unsigned int codePage);
  // With this form beside the OdChar one, a literal nullptr is ambiguous and does not compile;
  // cast it to one pointer type or use the default constructor.
  CVyString(const unsigned short* text);
  CVyString(const OdChar* text);
  // A later string may be built at the same address, so side data left behind under it would be
  // taken for that string's own.
  ~CVyString();
#ifndef SWIG
  // Implicit conversions the rest of the host relies on.
  CVyString(const OdString& text);
  // Explicit, unlike the OdString form above, so a QString is never turned into a CVyString
  // silently in an argument or a return.
  explicit CVyString(const QString& text);
  // Hands out the member itself without a copy. The reference ends with this object, so do not
  // keep one taken from a temporary.
  const QString& toQString() const { return m_text; }
#endif

  // No constructor takes a const char*; narrow text comes in through these named functions, which
  // make the caller state its encoding.
  static CVyString from_ansi_str(const char* text);
  static CVyString from_ansi_str(const std::string& text);
  static CVyString from_utf8_str(const char* text);
  static CVyString from_utf8_str(const std::string& text);

  // Together with the constructor from OdString this converts implicitly both ways, so a call
  // overloaded on both types takes whichever matches its argument exactly.
  operator OdString() const;
  // The 8-bit form in the string's code page; valid until the string changes or dies.
  const char* ansi_str() const;
  // Returned by value, so unlike ansi_str() the result does not depend on this string. A c_str()
  // taken straight from the call dies at the end of the statement.
  std::string utf8_str() const;
  // The string's own UTF-16 buffer.
  const unsigned short* wide_strU() const;
  const OdChar* wide_strW() const;

  CVyString& operator=(const CVyString& other);
  CVyString& operator=(CVyString&& other) noexcept;
  CVyString& operator=(const OdString& text);

  unsigned int GetCodePage() const;
  void SetCodePage(unsigned int codePage);
  // The drawing code page that matches a Windows code page.
  OdCodePageId GetCadCodePage(unsigned int windowsCodePage) const;
  bool DecodeHTML();
  bool EncodeHTML();

  int getLength() const;
  int getAllocLength() const;
  bool isEmpty() const;
  bool isNull() const;
  char getAtA(int index) const;
  // One 16-bit unit cannot hold a character above 0xFFFF: U+1F600 is stored as the pair 0xD83D
  // 0xDE00, so such a character takes two calls.
  unsigned short getAtWU(int index) const;
  OdChar getAtWW(int index) const;

  int compare(const OdChar* text) const;
  int compare(const unsigned short* text) const;
  int compare(const CVyString& other) const;
  int compareA(const char* text) const;
  int compareNoCase(const OdChar* text) const;
  int compareNoCase(const unsigned short* text) const;
  int compareNoCase(const CVyString& other) const;
  int compareNoCaseA(const char* text) const;
  bool equalNoCase(const unsigned short* text) const;
  bool equalNoCase(const OdChar* text) const;
  bool equalNoCase(const CVyString& other) const;

  int find(const CVyString& text) const;
  int find(const OdChar* text) const;
  int find(const unsigned short* text) const;
  int find(const OdChar* text, int start) const;
  int find(const unsigned short* text, int start) const;
  int findA(char c) const;
  int findA(char c, int start) const;
  int findA(const char* text) const;
  int findA(const char* text, int start) const;
  int findW(OdChar c) const;
  int findW(unsigned short c) const;
  int findW(OdChar c, int start) const;
  int findW(unsigned short c, int start) const;
  int findOneOf(const OdChar* chars) const;
  int findOneOf(const unsigned short* chars) const;
  int findOneOfA(const char* chars) const;
  int reverseFindA(char c) const;
  int reverseFindW(OdChar c) const;
  int reverseFindW(unsigned short c) const;

  // Insertions return the new length, removals the number of characters removed.
  int insert(int index, const OdChar* text);
  int insert(int index, const unsigned short* text);
  int insertA(int index, char c);
  int insertA(int index, const char* text);
  int insertW(int index, OdChar c);
  int insertW(int index, unsigned short c);
  int deleteChars(int index, int count = 1);
  int removeA(char c);
  int removeW(OdChar c);
  int removeW(unsigned short c);
  void clear();

  CVyString& makeLower();
  CVyString& makeUpper();
  CVyString& replace(const OdChar* before, const OdChar* after);
  CVyString& replace(const unsigned short* before, const unsigned short* after);
  CVyString& replaceA(char before, char after);
  CVyString& replaceA(const char* before, const char* after);
  CVyString& replaceW(OdChar before, OdChar after);
  CVyString& replaceW(unsigned short before, unsigned short after);
  CVyString& trimLeft();
  CVyString& trimLeft(const OdChar* chars);
  CVyString& trimLeft(const unsigned short* chars);
  CVyString& trimLeftA(char c);
  CVyString& trimLeftA(const char* chars);
  CVyString& trimLeftW(OdChar c);
  CVyString& trimLeftW(unsigned short c);
  CVyString& trimRight();
  CVyString& trimRight(const OdChar* chars);
  CVyString& trimRight(const unsigned short* chars);
  CVyString& trimRightA(char c);
  CVyString& trimRightA(const char* chars);
  CVyString& trimRightW(OdChar c);
  CVyString& trimRightW(unsigned short c);

  // printf-style formatting; the wide forms take UTF-16 texts for %s.
  CVyString& formatA(const char* format, ...);
  CVyString& format(const unsigned short* format, ...);
  CVyString& format(const OdChar* format, ...);
  // A lone OdString or CVyString argument selects this form, because even a user-defined
  // conversion ranks above an ellipsis. With two or more arguments the variadic form is used, and
  // class objects must not go through it; pass wide_strU() for %s.
  CVyString& format(const unsigned short* format, const OdString& text);
  CVyString& format(const OdChar* format, const OdString& text);
  // Treat args as spent after the call; a caller that needs it again makes a va_copy first.
  CVyString& vformatA(const char* format, va_list args);
  CVyString& vformat(const OdChar* format, va_list args);
  CVyString& vformat(const unsigned short* format, va_list args);

  CVyString left(int count) const;
  CVyString right(int count) const;
  CVyString mid(int start, int count) const;
  CVyString mid(int start) const;
  std::vector<CVyString> SplitA(char separator) const;
  std::vector<CVyString> SplitW(OdChar separator) const;
  std::vector<CVyString> SplitW(unsigned short separator) const;

  // Place markers %1 ... %99: each call fills the lowest one present.
  CVyString arg(long long value, int fieldWidth = 0, int base = 10, unsigned short fill = 0x20) const;
  CVyString arg(unsigned long long value, int fieldWidth = 0, int base = 10, unsigned short fill = 0x20) const;
  // The cast is what selects the 64-bit overload; without it the call would match this same
  // function and recurse without end. A bool argument also lands here by promotion, so true is
  // formatted as the number 1.
  CVyString arg(int value, int fieldWidth = 0, int base = 10, unsigned short fill = 0x20) const {
    return arg((long long)value, fieldWidth, base, fill);
  }
  // Widening as unsigned keeps the value: 4294967295 stays 4294967295 and does not become -1.
  CVyString arg(unsigned int value, int fieldWidth = 0, int base = 10, unsigned short fill = 0x20) const {
    return arg((unsigned long long)value, fieldWidth, base, fill);
  }
  // The host's long forms (32 bits on its platform) are the int forms at the
  // boundary; they are declared so the overload set is the host's.
  CVyString arg(long value, int fieldWidth = 0, int base = 10, unsigned short fill = 0x20) const {
    return arg((long long)value, fieldWidth, base, fill);
  }
  CVyString arg(unsigned long value, int fieldWidth = 0, int base = 10, unsigned short fill = 0x20) const {
    return arg((unsigned long long)value, fieldWidth, base, fill);
  }
  CVyString arg(short value, int fieldWidth = 0, int base = 10, unsigned short fill = 0x20) const {
    return arg((long long)value, fieldWidth, base, fill);
  }
  // The value is treated as a number, not as a UTF-16 character: 0x41 goes on as 65. To insert a
  // character, use the char or OdChar form.
  CVyString arg(unsigned short value, int fieldWidth = 0, int base = 10, unsigned short fill = 0x20) const {
    return arg((unsigned long long)value, fieldWidth, base, fill);
  }
  CVyString arg(double value, int fieldWidth = 0, char format = 'g', int precision = -1,
                unsigned short fill = 0x20) const;
  CVyString arg(char value, int fieldWidth = 0, unsigned short fill = 0x20) const;
  CVyString arg(OdChar value, int fieldWidth = 0, unsigned short fill = 0x20) const;
  CVyString arg(const CVyString& value, int fieldWidth = 0, unsigned short fill = 0x20) const;
  // The array holds the addresses of the arguments, so nothing is copied and the pointers are good
  // only during the call. Chained single calls differ: on "%1 %2", inserting the text "%1" leaves
  // a marker that the next call fills before %2.
  CVyString arg(const CVyString& a1, const CVyString& a2) const {
    const CVyString* a[] = {&a1, &a2};
    return multiArg(2, a);
  }
  CVyString arg(const CVyString& a1, const CVyString& a2, const CVyString& a3) const {
    const CVyString* a[] = {&a1, &a2, &a3};
    return multiArg(3, a);
  }
  CVyString arg(const CVyString& a1, const CVyString& a2, const CVyString& a3, const CVyString& a4) const {
    const CVyString* a[] = {&a1, &a2, &a3, &a4};
    return multiArg(4, a);
  }
  CVyString arg(const CVyString& a1, const CVyString& a2, const CVyString& a3, const CVyString& a4,
                const CVyString& a5) const {
    const CVyString* a[] = {&a1, &a2, &a3, &a4, &a5};
    return multiArg(5, a);
  }
  CVyString arg(const CVyString& a1, const CVyString& a2, const CVyString& a3, const CVyString& a4,
                const CVyString& a5, const CVyString& a6) const {
    const CVyString* a[] = {&a1, &a2, &a3, &a4, &a5, &a6};
    return multiArg(6, a);
  }
  CVyString arg(const CVyString& a1, const CVyString& a2, const CVyString& a3, const CVyString& a4,
                const CVyString& a5, const CVyString& a6, const CVyString& a7) const {
    const CVyString* a[] = {&a1, &a2, &a3, &a4, &a5, &a6, &a7};
    return multiArg(7, a);
  }
  CVyString arg(const CVyString& a1, const CVyString& a2, const CVyString& a3, const CVyString& a4,
                const CVyString& a5, const CVyString& a6, const CVyString& a7, const CVyString& a8) const {
    const CVyString* a[] = {&a1, &a2, &a3, &a4, &a5, &a6, &a7, &a8};
    return multiArg(8, a);
  }
  CVyString arg(const CVyString& a1, const CVyString& a2, const CVyString& a3, const CVyString& a4,
                const CVyString& a5, const CVyString& a6, const CVyString& a7, const CVyString& a8,
                const CVyString& a9) const {
    const CVyString* a[] = {&a1, &a2, &a3, &a4, &a5, &a6, &a7, &a8, &a9};
    return multiArg(9, a);
  }
  // The pointer carries no length, so count must equal the number of entries in args; each wrapper
  // above passes a literal that matches its array, up to 9.
  CVyString multiArg(int count, const CVyString** args) const;

#ifndef SWIG
  // Compares the text only, exactly and with case; two strings with different code pages are equal
  // if their text is. QString also treats a null and an empty string as equal, though isNull()
  // tells them apart.
  bool operator==(const CVyString& other) const { return m_text == other.m_text; }
  bool operator!=(const CVyString& other) const { return m_text != other.m_text; }
#endif

 private:
  // The only data member. A second one, or a virtual function, would push the object past the 8
  // bytes the host expects.
  QString m_text;
};

// Growing the vector may relocate its elements, so an ansi_str() pointer taken from one must be
// fetched again afterwards.
typedef std::vector<CVyString> CVyStringArray;
