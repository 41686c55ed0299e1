// The host string from the managed side: construction and round trips,
// code pages, null reports, editing, comparison and the formatting family.
#include <cstdarg>
#include <cstring>
#include <functional>
#include "harness/Harness.h"
#include "hostctl/Record.h"
#include "qzkernel/CVyString.h"
#include "qzkernel/WString.h"
#include "win/Win.h"

// Calls the string's exports with UTF-16, 8-bit and native string arguments and checks the outcome
// both through other exports and on the native object. Constructors and arg create new strings
// that must be deleted through an export, which Owned takes care of, while editing and formatting
// change a string in place. Text returned as UTF-8 or ANSI is captured in b.strings, and calls
// reaching the host are logged by hostctl. Both records build up, so tests clear them just before
// the call they want to look at.
#define EP(name) "CSharp_QORT_DOT_NET_" name

namespace {

using harness::u16;
using harness::utf8;

class HostString : public harness::BoundaryTest {
 protected:
  // A boxed or new string from an entry point, freed by delete_CVyString.
  struct Owned {
    CVyString* s;
    // Deletes without asking who else holds the pointer, so a string belongs in exactly one Owned
    // and lent pointers stay out of it. It fetches the boundary itself because a nested struct has
    // no access to the fixture's b.
    ~Owned() { harness::Boundary::get().fn<void(void*)>(EP("delete_CVyString"))(s); }
    CVyString* operator->() const { return s; }
  };
  Owned fromText(const char* text) {
    // The converted text lives only until this function returns, so the entry point has to copy
    // it.
    std::u16string t = u16(text);
    return {b.fn<CVyString*(const char16_t*)>(EP("new_CVyString__SWIG_7"))(t.c_str())};
  }
  // The wide-string result of AsString, freed as the marshaller does.
  std::u16string asString(CVyString* s) {
    char16_t* w = b.fn<char16_t*(void*)>(EP("CVyString_AsString"))(s);
    // Copied out before the buffer is freed. A null result becomes visible text, so it can't pass
    // for an empty string.
    std::u16string out = w ? std::u16string(w) : u"<null>";
    CoTaskMemFree(w);
    return out;
  }
};

// "G", the euro sign, a letter outside the basic plane (a surrogate pair), "ß".
const char* kText = "G\u20ac\U0001F600\u00df";

TEST_F(HostString, EveryConstructorRoundTripsNonAsciiText) {
  std::u16string wide = u16(kText);
  // The same UTF-16 memory seen as unsigned short, for the constructor that takes that type.
  const unsigned short* units = reinterpret_cast<const unsigned short*>(wide.c_str());
  Wt::WString web(wide);
  CVyString source = CVyString::from_utf8_str(kText);
  // Positions 2 and 4 are the ones given code pages 1252 and 1251, which the checks after the loop
  // rely on. Neither page can hold the surrogate pair, yet all the texts must survive, so the page
  // is stored and not used to convert wide input.
  Owned made[] = {
      {b.fn<CVyString*(const char16_t*)>(EP("new_CVyString__SWIG_7"))(wide.c_str())},
      {b.fn<CVyString*(const unsigned short*)>(EP("new_CVyString__SWIG_6"))(units)},
      {b.fn<CVyString*(const char16_t*, unsigned)>(EP("new_CVyString__SWIG_3"))(wide.c_str(), 1252)},
      {b.fn<CVyString*(void*)>(EP("new_CVyString__SWIG_4"))(&web)},
      {b.fn<CVyString*(void*, unsigned)>(EP("new_CVyString__SWIG_5"))(&web, 1251)},
      {b.fn<CVyString*(void*)>(EP("new_CVyString__SWIG_1"))(&source)},
      {b.fn<CVyString*(const char*)>(EP("CVyString_from_utf8_str__SWIG_0"))(kText)},
  };
  for (const Owned& s : made) {
    ASSERT_NE(s.s, nullptr);
    EXPECT_EQ(asString(s.s), wide);
    EXPECT_EQ(b.fn<int(void*)>(EP("CVyString_getLength"))(s.s), 5);  // the pair is two units
    EXPECT_EQ(s->toQString().size(), 5);
    // The export's return value is only tested for null; the actual bytes arrive in b.strings,
    // which is emptied for each string.
    b.strings.clear();
    EXPECT_NE(b.fn<void*(void*)>(EP("CVyString_utf8_str"))(s.s), nullptr);
    EXPECT_EQ(b.strings, std::vector<std::string>{kText});
    // This pointer is lent by the string, so unlike the result of AsString it isn't freed.
    EXPECT_EQ(std::u16string(b.fn<const char16_t*(void*)>(EP("CVyString_wide_strW"))(s.s)), wide);
  }
  EXPECT_EQ(made[2]->GetCodePage(), 1252u);
  EXPECT_EQ(made[4]->GetCodePage(), 1251u);
  EXPECT_TRUE(b.arguments.empty());
}

TEST_F(HostString, DefaultAndNullTextsAreEmpty) {
  Owned empty{b.fn<CVyString*()>(EP("new_CVyString__SWIG_0"))()};
  // A null text is accepted as an empty one and isn't reported, unlike the null string objects
  // tested further down.
  Owned fromNull{b.fn<CVyString*(const char16_t*, unsigned)>(EP("new_CVyString__SWIG_3"))(nullptr, 0)};
  for (CVyString* s : {empty.s, fromNull.s}) {
    EXPECT_EQ(b.fn<unsigned(void*)>(EP("CVyString_isEmpty"))(s), 1u);
    char16_t* w = b.fn<char16_t*(void*)>(EP("CVyString_AsString"))(s);
    // Empty text must still come back as a buffer, because null would mean no string at all.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w[0], 0);  // a two-byte buffer holding the terminating zero
    CoTaskMemFree(w);
  }
  // Owned depends on this, since it also deletes when an entry point returned null.
  b.fn<void(void*)>(EP("delete_CVyString"))(nullptr);
}

TEST_F(HostString, AnsiFormsFollowTheCodePage) {
  // 0x80 is the euro sign in Windows-1252, the system's ANSI code page here.
  Owned euro{b.fn<CVyString*(const char*)>(EP("CVyString_from_ansi_str__SWIG_0"))("\x80 5")};
  // The single byte 0x80 is stored as U+20AC, and ansi_str below must turn it back into the same
  // byte.
  EXPECT_EQ(euro->utf8_str(), "\u20ac 5");
  b.strings.clear();
  b.fn<void*(void*)>(EP("CVyString_ansi_str"))(euro.s);
  EXPECT_EQ(b.strings, std::vector<std::string>{"\x80 5"});

  Owned cyrillic = fromText("\u0416");  // 0xC6 in Windows-1251
  // Only the encoding used by ansi_str changes; the stored character remains U+0416. The page has
  // to be set first, as Windows-1252 has no Cyrillic letters.
  b.fn<void(void*, unsigned)>(EP("CVyString_SetCodePage"))(cyrillic.s, 1251);
  EXPECT_EQ(b.fn<unsigned(void*)>(EP("CVyString_GetCodePage"))(cyrillic.s), 1251u);
  b.strings.clear();
  b.fn<void*(void*)>(EP("CVyString_ansi_str"))(cyrillic.s);
  EXPECT_EQ(b.strings, std::vector<std::string>{"\xC6"});
  // Copying takes the code page along with the text.
  Owned copy{b.fn<CVyString*(void*)>(EP("new_CVyString__SWIG_1"))(cyrillic.s)};
  EXPECT_EQ(copy->GetCodePage(), 1251u);

  struct Case { unsigned windows; int cad; };
  // The answer depends on the number passed in and not on the string's own page. Page 437 has no
  // counterpart here and gives CP_UNDEFINED, not an error.
  for (Case c : {Case{1252, CP_ANSI_1252}, Case{1251, CP_ANSI_1251}, Case{65001, CP_UTF_8}, Case{437, CP_UNDEFINED}})
    EXPECT_EQ(b.fn<int(void*, unsigned)>(EP("CVyString_GetCadCodePage"))(euro.s, c.windows), c.cad) << c.windows;
}

TEST_F(HostString, NullArgumentsAreReportedWithTheirTypes) {
  Owned s = fromText("abc");
  void* self = s.s;
  struct Case { const char* what; std::function<void()> call; const char* message; };
  // The two IsNotEqual rows show the order of the checks: with both arguments null the first one's
  // type is named, and QString appears only when the first is valid. Failed calls return null or
  // 0, so for the comparisons only the report tells a failure from a real result.
  const Case cases[] = {
      {"copy", [&] { EXPECT_EQ(b.fn<void*(void*)>(EP("new_CVyString__SWIG_1"))(nullptr), nullptr); },
       "CVyString const & type is null"},
      {"web string", [&] { EXPECT_EQ(b.fn<void*(void*)>(EP("new_CVyString__SWIG_4"))(nullptr), nullptr); },
       "Wt::WString const & type is null"},
      {"web string and code page", [&] { b.fn<void*(void*, unsigned)>(EP("new_CVyString__SWIG_5"))(nullptr, 3); },
       "Wt::WString const & type is null"},
      {"findW", [&] { EXPECT_EQ(b.fn<int(void*, void*)>(EP("CVyString_findW__SWIG_0"))(self, nullptr), 0); },
       "Attempt to dereference null __wchar_t"},
      {"replaceW, both null", [&] { b.fn<void*(void*, void*, void*)>(EP("CVyString_replaceW__SWIG_0"))(self, nullptr, nullptr); },
       "Attempt to dereference null __wchar_t"},
      {"compare", [&] { EXPECT_EQ(b.fn<int(void*, void*)>(EP("CVyString_compare__SWIG_2"))(self, nullptr), 0); },
       "CVyString const & type is null"},
      {"Assign", [&] { EXPECT_EQ(b.fn<void*(void*, void*)>(EP("CVyString_Assign__SWIG_0"))(self, nullptr), nullptr); },
       "CVyString const & type is null"},
      {"IsEqual, second", [&] { EXPECT_EQ(b.fn<unsigned(void*, void*)>(EP("IsEqual"))(self, nullptr), 0u); },
       "CVyString const & type is null"},
      {"IsNotEqual QString, both null", [&] { b.fn<unsigned(void*, void*)>(EP("IsNotEqual__SWIG_1"))(nullptr, nullptr); },
       "CVyString const & type is null"},
      {"IsNotEqual QString, second", [&] { b.fn<unsigned(void*, void*)>(EP("IsNotEqual__SWIG_1"))(self, nullptr); },
       "QString const & type is null"},
      {"vformatA", [&] { EXPECT_EQ(b.fn<void*(void*, const char*, void*)>(EP("CVyString_vformatA"))(self, "%d", nullptr), nullptr); },
       "Attempt to dereference null va_list"},
      {"arg with a null wide character", [&] { EXPECT_EQ(b.fn<void*(void*, void*)>(EP("CVyString_arg__SWIG_42"))(self, nullptr), nullptr); },
       "Attempt to dereference null __wchar_t"},
      {"arg with a null string", [&] { EXPECT_EQ(b.fn<void*(void*, void*)>(EP("CVyString_arg__SWIG_45"))(self, nullptr), nullptr); },
       "CVyString const & type is null"},
  };
  for (const Case& c : cases) harness::expectNullReport(c.call, c.message, c.what);
  // None of the rejected edits or assignments may have touched the string they were called on.
  EXPECT_EQ(s->utf8_str(), "abc");
}

TEST_F(HostString, EditingSearchAndComparison) {
  Owned s = fromText("  Straße  ");
  std::u16string sp = u" ";
  b.fn<void*(void*)>(EP("CVyString_trimLeft__SWIG_0"))(s.s);
  CVyString* same = b.fn<CVyString*(void*)>(EP("CVyString_trimRight__SWIG_0"))(s.s);
  EXPECT_EQ(same, s.s);  // editing returns the string itself, lent
  EXPECT_EQ(s->utf8_str(), "Straße");
  // The result is the new length: "Straße" has 6 units and loses one.
  EXPECT_EQ(b.fn<int(void*, int)>(EP("CVyString_deleteChars__SWIG_1"))(s.s, 0), 5);  // one character
  EXPECT_EQ(s->utf8_str(), "traße");
  char16_t sharpS = u'ß';
  // Positions count UTF-16 units from 0, so in "traße" the ß is at 3 and the e at 4, although ß
  // takes two bytes in UTF-8. This form takes the character by address, hence the named variable.
  EXPECT_EQ(b.fn<int(void*, void*)>(EP("CVyString_findW__SWIG_0"))(s.s, &sharpS), 3);
  // The search starts at 1, but the result still counts from the start of the string: 4, not 3.
  EXPECT_EQ(b.fn<int(void*, unsigned short, int)>(EP("CVyString_findW__SWIG_3"))(s.s, 'e', 1), 4);
  // The only "a" is at index 2, before the starting point, so nothing is found.
  EXPECT_EQ(b.fn<int(void*, const char*, int)>(EP("CVyString_findA__SWIG_3"))(s.s, "a", 3), -1);
  EXPECT_EQ(b.fn<int(void*, int, const char*)>(EP("CVyString_insertA__SWIG_1"))(s.s, 0, "S"), 6);
  b.fn<void*(void*)>(EP("CVyString_makeUpper"))(s.s);
  Owned upper = fromText("STRASSE");
  Owned lower = fromText("strasse");
  EXPECT_EQ(b.fn<unsigned(void*, void*)>(EP("CVyString_equalNoCase__SWIG_2"))(upper.s, lower.s), 1u);
  EXPECT_EQ(b.fn<unsigned(void*, void*)>(EP("IsEqual"))(upper.s, lower.s), 0u);
  EXPECT_EQ(b.fn<unsigned(void*, void*)>(EP("IsNotEqual__SWIG_2"))(upper.s, lower.s), 1u);
  QString q = QString::fromUtf8("STRASSE");
  EXPECT_EQ(b.fn<unsigned(void*, void*)>(EP("IsNotEqual__SWIG_1"))(upper.s, &q), 0u);
  // Only the sign is checked; upper case sorts first because S is 0x53 and s is 0x73.
  EXPECT_LT(b.fn<int(void*, void*)>(EP("CVyString_compare__SWIG_2"))(upper.s, lower.s), 0);

  Owned list = fromText("a,b,,c");
  // The gap between the two adjacent commas counts as an empty part, giving a, b, an empty string
  // and c. The vector is new and goes back through its own delete entry point.
  auto* parts = b.fn<std::vector<CVyString>*(void*, char)>(EP("CVyString_SplitA"))(list.s, ',');
  ASSERT_EQ(parts->size(), 4u);
  EXPECT_EQ((*parts)[3].utf8_str(), "c");
  b.fn<void(void*)>(EP("delete_CVyStringArray"))(parts);
  // The arguments are start and length: three units from index 2 of "a,b,,c" are "b,,".
  Owned mid{b.fn<CVyString*(void*, int, int)>(EP("CVyString_mid__SWIG_0"))(list.s, 2, 3)};
  EXPECT_EQ(mid->utf8_str(), "b,,");
}

// Hands a real va_list to vformatA, as a native caller of the entry point would.
void* vformatA(harness::Boundary& b, CVyString* s, const char* format, ...) {
  va_list args;
  va_start(args, format);
  // The entry point takes the address of the list. A list that has been read can't be used again,
  // so each call starts its own and ends it after the host is done.
  void* r = b.fn<void*(void*, const char*, va_list*)>(EP("CVyString_vformatA"))(s, format, &args);
  va_end(args);
  return r;
}

TEST_F(HostString, ManagedTextIsNeverUsedAsAFormat) {
  Owned s = fromText("");
  // Used as a format, this would read arguments that were never passed and, at %n, write through
  // one of them.
  const char* hostile = "100% sure: %s%s%n %d";
  std::u16string hostileWide = u16(hostile);
  hostctl::clearCalls();
  b.fn<void*(void*, const char*)>(EP("CVyString_formatA"))(s.s, hostile);
  EXPECT_EQ(s->utf8_str(), hostile);
  // The host gets a constant format with the text as its argument, so the percent signs come
  // through as they are.
  EXPECT_EQ(hostctl::lastCall(), "CVyString::formatA(\"%s\")");
  // The two wide forms reach different host overloads, told apart by the /u16 in the log, and both
  // must use the constant %ls.
  b.fn<void*(void*, const char16_t*)>(EP("CVyString_format__SWIG_0"))(s.s, hostileWide.c_str());
  EXPECT_EQ(s->utf8_str(), hostile);
  EXPECT_EQ(hostctl::lastCall(), std::string("CVyString::format/u16(\"%ls\",\"") + hostile + "\")");
  b.fn<void*(void*, const char16_t*)>(EP("CVyString_format__SWIG_1"))(s.s, hostileWide.c_str());
  EXPECT_EQ(s->utf8_str(), hostile);
  EXPECT_EQ(hostctl::lastCall(), std::string("CVyString::format(\"%ls\",\"") + hostile + "\")");
  // a null text reaches the host as it came
  b.fn<void*(void*, const char*)>(EP("CVyString_formatA"))(s.s, nullptr);
  EXPECT_EQ(hostctl::lastCall(), "CVyString::formatA(null)");

  // the forms with one string fill it into the first %s only
  std::u16string withArg = u"%s = %d%%", value = u"x";
  // Here the first text really is a pattern: %s becomes x, %d stays because there is no value for
  // it, and %% shrinks to one percent sign.
  b.fn<void*(void*, const char16_t*, const char16_t*)>(EP("CVyString_format__SWIG_3"))(s.s, withArg.c_str(), value.c_str());
  EXPECT_EQ(s->utf8_str(), "x = %d%");
  // a caller's own va_list still formats
  EXPECT_EQ(vformatA(b, s.s, "%d-%s", 42, "b"), s.s);
  EXPECT_EQ(s->utf8_str(), "42-b");
}

TEST_F(HostString, ArgPassesValuesWidenedAndTheDefaults) {
  Owned s = fromText("[%1]");
  char16_t wide = u'\u00e9';
  struct Case { const char* what; std::function<void*()> call; const char* hostCall; const char* text; };
  // The log shows each value widened to 64 bits with its sign kept: the short -1 stays -1, while
  // 0xFFFF becomes 65535. Arguments left out appear as width 0, base 10 and fill 32, a space.
  // Given values show as numbers too: '0' is 48 and '*' is 42, so 255 in base 16 with width 4
  // gives 00ff.
  const Case cases[] = {
      {"32-bit signed", [&] { return b.fn<void*(void*, int)>(EP("CVyString_arg__SWIG_11"))(s.s, -5); },
       "CVyString::arg/int64(-5,0,10,32)", "[-5]"},
      {"32-bit unsigned", [&] { return b.fn<void*(void*, unsigned)>(EP("CVyString_arg__SWIG_15"))(s.s, 4294967295u); },
       "CVyString::arg/uint64(4294967295,0,10,32)", "[4294967295]"},
      {"16-bit signed", [&] { return b.fn<void*(void*, short)>(EP("CVyString_arg__SWIG_27"))(s.s, -1); },
       "CVyString::arg/int64(-1,0,10,32)", "[-1]"},
      {"16-bit unsigned", [&] { return b.fn<void*(void*, unsigned short)>(EP("CVyString_arg__SWIG_31"))(s.s, 0xFFFF); },
       "CVyString::arg/uint64(65535,0,10,32)", "[65535]"},
      {"64-bit, all given", [&] { return b.fn<void*(void*, long long, int, int, unsigned short)>(EP("CVyString_arg__SWIG_0"))(s.s, 255, 4, 16, '0'); },
       "CVyString::arg/int64(255,4,16,48)", "[00ff]"},
      {"64-bit unsigned, width", [&] { return b.fn<void*(void*, unsigned long long, int)>(EP("CVyString_arg__SWIG_6"))(s.s, 7, 3); },
       "CVyString::arg/uint64(7,3,10,32)", "[  7]"},
      {"double", [&] { return b.fn<void*(void*, double)>(EP("CVyString_arg__SWIG_36"))(s.s, 2.5); },
       "CVyString::arg/double(2.5,0,g,-1,32)", "[2.5]"},
      {"double, format and precision", [&] { return b.fn<void*(void*, double, int, char, int)>(EP("CVyString_arg__SWIG_33"))(s.s, 2.5, 0, 'f', 2); },
       "CVyString::arg/double(2.5,0,f,2,32)", "[2.50]"},
      {"8-bit character", [&] { return b.fn<void*(void*, char)>(EP("CVyString_arg__SWIG_39"))(s.s, 'x'); },
       "CVyString::arg/char(x,0,32)", "[x]"},
      {"wide character", [&] { return b.fn<void*(void*, char16_t*, int, unsigned short)>(EP("CVyString_arg__SWIG_40"))(s.s, &wide, 2, '*'); },
       "CVyString::arg/wchar(233,2,42)", "[*\u00e9]"},
  };
  for (const Case& c : cases) {
    hostctl::clearCalls();
    // Unlike the format calls, arg returns a new string, so each result needs an owner.
    Owned r{static_cast<CVyString*>(c.call())};
    ASSERT_NE(r.s, nullptr) << c.what;
    EXPECT_EQ(hostctl::calls(), std::vector<std::string>{c.hostCall}) << c.what;
    EXPECT_EQ(r->utf8_str(), c.text) << c.what;
  }
  EXPECT_EQ(s->utf8_str(), "[%1]");  // the string itself is unchanged
}

TEST_F(HostString, ArgWithSeveralStringsGoesThroughMultiArg) {
  Owned s = fromText("%1/%2/%3");
  // The first value looks like a marker itself. Filling the markers one after another would turn
  // %1 into %2 and then replace both, giving "b/b/c".
  Owned a = fromText("%2"), c = fromText("b"), d = fromText("c");
  hostctl::clearCalls();
  Owned r{b.fn<CVyString*(void*, void*, void*, void*)>(EP("CVyString_arg__SWIG_47"))(s.s, a.s, c.s, d.s)};
  ASSERT_NE(r.s, nullptr);
  EXPECT_EQ(r->utf8_str(), "%2/b/c");  // a value's own marker is left alone
  ASSERT_EQ(hostctl::calls().size(), 1u);
  // Only the start is compared, because the array passed on is built inside the call and its
  // address isn't known here.
  EXPECT_EQ(hostctl::calls()[0].rfind("CVyString::multiArg(3,", 0), 0u);

  hostctl::clearCalls();
  // The last value is null, and the empty log shows that all values are checked before the host is
  // called.
  EXPECT_EQ(b.fn<void*(void*, void*, void*, void*)>(EP("CVyString_arg__SWIG_47"))(s.s, a.s, c.s, nullptr), nullptr);
  EXPECT_EQ(harness::nullReport(), "CVyString const & type is null");
  EXPECT_TRUE(hostctl::calls().empty());

  const CVyString* array[] = {a.s, c.s, d.s};
  // The log holds the array's address, so a match means the host received this very array and not
  // a copy. It only points to the strings, which a, c and d still own.
  const std::string expected = "CVyString::multiArg(3," + harness::addr(array) + ")";
  hostctl::clearCalls();
  Owned m{b.fn<CVyString*(void*, int, void*)>(EP("CVyString_multiArg"))(s.s, 3, array)};
  EXPECT_EQ(hostctl::calls(), std::vector<std::string>{expected});  // the caller's array, unchanged
}

TEST_F(HostString, AHostErrorLeavesNothingBoxed) {
  Owned s = fromText("%1");
  // Armed after the string is built, so that its construction can't use up the failure. The
  // exception must end as one host error and a null result, not leave the entry point.
  hostctl::failNextCall([] { throw OdEdCancel(); });
  EXPECT_EQ(b.fn<void*(void*, int)>(EP("CVyString_arg__SWIG_11"))(s.s, 1), nullptr);
  ASSERT_EQ(b.hostErrors.size(), 1u);
  EXPECT_EQ(b.hostErrors[0].context->code(), eUserBreak);
  EXPECT_TRUE(b.arguments.empty());
}

}  // namespace
