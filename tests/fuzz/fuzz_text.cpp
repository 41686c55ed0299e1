// Text in and out: 8-bit text (any bytes, code pages, embedded zeros) and
// UTF-16 text (unpaired and reversed surrogates, zeros), up to 64 KiB,
// through the host string's construction, conversion, comparison and
// formatting entry points and a text system variable's setter and getter.
// What the host makes of a text is its own; the boundary must hand the host
// exactly what the caller gave and hand back exactly what the host made, so
// every result is compared with the same host call made directly.
#include <string>
#include <vector>
#include "FuzzInput.h"
#include "oda/OdString.h"
#include "qzkernel/CVyDatabase.h"
#include "qzkernel/CVyString.h"
#include "win/Win.h"

namespace {

using fuzz::check;

using fuzz::fn;
using fuzz::g_b;

// Keeps a wrapped string, worked on through the exported entry points, beside a twin that gets the
// same host calls directly, and lets a byte of the input choose the next operation for both. An
// operation that changes one must change the other in the same way, because same compares them at
// the end of each step and later steps build on the outcome. New strings and arrays made along the
// way are compared with their direct counterparts and freed within the step. 8-bit results arrive
// through the callback's list in g_b, wide ones as pointers. A report left in g_b fails the step,
// so an operation that provokes one on purpose has to check and clear it itself.
const OdChar* od(const std::u16string& s) { return reinterpret_cast<const OdChar*>(s.c_str()); }
const unsigned short* us(const std::u16string& s) { return reinterpret_cast<const unsigned short*>(s.c_str()); }
// A null pointer turns into a visible marker, so that null and empty do not compare as equal.
std::u16string units(const OdChar* p) { return p ? std::u16string(reinterpret_cast<const char16_t*>(p)) : u"<null>"; }

// A CoTaskMemAlloc UTF-16 result, read and freed as the marshaller does.
std::u16string takeWide(OdChar* p) {
  // The copy has to be made before the memory goes. A null passes through both lines, as
  // CoTaskMemFree ignores it.
  std::u16string s = units(p);
  CoTaskMemFree(p);
  return s;
}
// The text the string callback received for the last 8-bit result.
std::string lastString() {
  // Comes first because back() on an empty container is undefined.
  check(!g_b->strings.empty(), "no 8-bit result reached the string callback");
  std::string s = g_b->strings.back();
  // Cleared so that a later call which never reaches the callback cannot pass on this old text.
  g_b->strings.clear();
  return s;
}

// A wrapped string and its twin built by the host directly.
struct Pair {
  CVyString* wrapped;
  CVyString direct;
};

// The boundary's view of a string must be the host's.
void same(const CVyString* wrapped, const CVyString& direct, const char* what) {
  std::string w = what;
  // The entry points take a plain void*, so the const has to be cast away for each of these reads.
  check(fn<int(void*)>(FUZZ_EP("CVyString_getLength"))(const_cast<CVyString*>(wrapped)) == direct.getLength(), w + ": length");
  check(takeWide(fn<OdChar*(void*)>(FUZZ_EP("CVyString_AsString"))(const_cast<CVyString*>(wrapped))) ==
            units(OdString(direct).c_str()),
        w + ": AsString");
  // Unlike the AsString result, this pointer is only read and not freed.
  check(units(fn<const OdChar*(void*)>(FUZZ_EP("CVyString_wide_strW"))(const_cast<CVyString*>(wrapped))) ==
            units(direct.wide_strW()),
        w + ": wide_strW");
  // The return value is ignored, since the text comes through the callback. lastString must follow
  // before the next 8-bit call: it returns only the newest text and drops the others.
  fn<void*(void*)>(FUZZ_EP("CVyString_utf8_str"))(const_cast<CVyString*>(wrapped));
  check(lastString() == std::string(direct.utf8_str().c_str()), w + ": utf8_str");
  fn<void*(void*)>(FUZZ_EP("CVyString_ansi_str"))(const_cast<CVyString*>(wrapped));
  check(lastString() == std::string(direct.ansi_str()), w + ": ansi_str");
}

// Eleven entries, and the draws below take a byte modulo 11, so the two must change together.
const unsigned kCodePages[] = {0, 1252, 1251, 1250, 932, 936, 949, 950, 65001, 437, 12345};

// Both strings and the database live for one input only, so no text carries over to the next.
void run(fuzz::Input& in) {
  std::vector<CVyString*> owned;
  auto del = [](CVyString* s) { fn<void(void*)>(FUZZ_EP("delete_CVyString"))(s); };
  // The string every operation works on, wrapped and direct.
  CVyString* s = fn<CVyString*()>(FUZZ_EP("new_CVyString__SWIG_0"))();
  CVyString d;
  OdSmartPtr<CVyDatabase> db;
  for (int steps = 0; !in.empty() && steps < 64; ++steps) {
    // Values 0 to 14 have a case each; 15 takes the default, which clears the string.
    const uint8_t op = in.byte() % 16;
    const std::string what = "op " + std::to_string(op);
    switch (op) {
      case 0: {  // construction from UTF-16, in three forms
        std::u16string t = in.units(32768);
        unsigned cp = kCodePages[in.byte() % 11];
        const int form = in.byte() % 3;
        CVyString* made = form == 0   ? fn<CVyString*(const OdChar*)>(FUZZ_EP("new_CVyString__SWIG_7"))(od(t))
                          : form == 1 ? fn<CVyString*(const unsigned short*)>(FUZZ_EP("new_CVyString__SWIG_6"))(us(t))
                                      : fn<CVyString*(const OdChar*, unsigned)>(FUZZ_EP("new_CVyString__SWIG_3"))(od(t), cp);
        // The same form steers both sides, so each entry point is matched with the constructor
        // that takes the same kind of argument.
        CVyString direct = form == 0 ? CVyString(od(t)) : form == 1 ? CVyString(us(t)) : CVyString(OdString(od(t)), cp);
        check(made != nullptr, what + ": no string");
        // s is the only pointer to the old string, so it must be freed before it is overwritten.
        del(s);
        s = made;
        d = direct;
        break;
      }
      case 1: {  // construction from 8-bit text: the code page's and UTF-8
        std::string t = in.piece(65536);
        const bool utf8 = in.byte() & 1;
        CVyString* made = fn<CVyString*(const char*)>(utf8 ? FUZZ_EP("CVyString_from_utf8_str__SWIG_0")
                                                           : FUZZ_EP("CVyString_from_ansi_str__SWIG_0"))(t.c_str());
        // Both sides are given t.c_str(), so bytes after an embedded zero reach neither of them.
        check(made != nullptr, what + ": no string");
        del(s);
        s = made;
        d = utf8 ? CVyString::from_utf8_str(t.c_str()) : CVyString::from_ansi_str(t.c_str());
        break;
      }
      case 2: {  // the code page the 8-bit form is rendered in
        // An odd byte picks from the table, an even one takes any 32-bit number as the code page.
        unsigned cp = in.byte() & 1 ? kCodePages[in.byte() % 11] : in.u32();
        fn<void(void*, unsigned)>(FUZZ_EP("CVyString_SetCodePage"))(s, cp);
        d.SetCodePage(cp);
        check(fn<unsigned(void*)>(FUZZ_EP("CVyString_GetCodePage"))(s) == d.GetCodePage(), what + ": code page");
        check(fn<int(void*, unsigned)>(FUZZ_EP("CVyString_GetCadCodePage"))(s, cp) == int(d.GetCadCodePage(cp)),
              what + ": drawing code page");
        break;
      }
      case 3: {  // comparisons with UTF-16 and 8-bit texts and with another string
        std::u16string t = in.units(2048);
        std::string a = in.piece(2048);
        CVyString other(od(t));
        // The numbers themselves are compared, not just their signs, because the boundary must
        // pass on the host's very result.
        check(fn<int(void*, const OdChar*)>(FUZZ_EP("CVyString_compare__SWIG_0"))(s, od(t)) == d.compare(od(t)), what + ": compare");
        check(fn<int(void*, void*)>(FUZZ_EP("CVyString_compare__SWIG_2"))(s, &other) == d.compare(other), what + ": compare string");
        check(fn<int(void*, const char*)>(FUZZ_EP("CVyString_compareA"))(s, a.c_str()) == d.compareA(a.c_str()), what + ": compareA");
        check(fn<int(void*, const OdChar*)>(FUZZ_EP("CVyString_compareNoCase__SWIG_0"))(s, od(t)) == d.compareNoCase(od(t)),
              what + ": compareNoCase");
        check(fn<int(void*, const char*)>(FUZZ_EP("CVyString_compareNoCaseA"))(s, a.c_str()) == d.compareNoCaseA(a.c_str()),
              what + ": compareNoCaseA");
        check(bool(fn<unsigned char(void*, const OdChar*)>(FUZZ_EP("CVyString_equalNoCase__SWIG_1"))(s, od(t))) ==
                  d.equalNoCase(od(t)),
              what + ": equalNoCase");
        // The twin's answer is derived from compare: equal means zero. The bool cast turns any
        // non-zero byte into true.
        check(bool(fn<unsigned char(void*, void*)>(FUZZ_EP("IsEqual"))(s, &other)) == (d.compare(other) == 0), what + ": IsEqual");
        check(bool(fn<unsigned char(void*, void*)>(FUZZ_EP("IsNotEqual__SWIG_2"))(s, &other)) == (d.compare(other) != 0),
              what + ": IsNotEqual");
        break;
      }
      case 4: {  // searches, with arbitrary starts
        std::u16string t = in.units(256);
        std::string a = in.piece(256);
        // The start can fall outside the string, so both sides must agree on such positions too.
        int start = in.index(d.getLength());
        char c = char(in.byte());
        check(fn<int(void*, const OdChar*)>(FUZZ_EP("CVyString_find__SWIG_1"))(s, od(t)) == d.find(od(t)), what + ": find");
        check(fn<int(void*, const OdChar*, int)>(FUZZ_EP("CVyString_find__SWIG_3"))(s, od(t), start) == d.find(od(t), start),
              what + ": find from");
        check(fn<int(void*, const char*, int)>(FUZZ_EP("CVyString_findA__SWIG_3"))(s, a.c_str(), start) == d.findA(a.c_str(), start),
              what + ": findA from");
        check(fn<int(void*, char, int)>(FUZZ_EP("CVyString_findA__SWIG_1"))(s, c, start) == d.findA(c, start), what + ": findA char");
        check(fn<int(void*, const char*)>(FUZZ_EP("CVyString_findOneOfA"))(s, a.c_str()) == d.findOneOfA(a.c_str()),
              what + ": findOneOfA");
        check(fn<int(void*, char)>(FUZZ_EP("CVyString_reverseFindA"))(s, c) == d.reverseFindA(c), what + ": reverseFindA");
        break;
      }
      case 5: {  // editing at arbitrary positions
        int i = in.index(d.getLength()), n = in.index(d.getLength());
        std::u16string t = in.units(1024);
        std::string a = in.piece(1024);
        // The first three edits also compare the returned number. The others ignore what comes
        // back and rely on the comparison at the end of the step to show a difference.
        switch (in.byte() % 6) {
          case 0:
            check(fn<int(void*, int, const OdChar*)>(FUZZ_EP("CVyString_insert__SWIG_0"))(s, i, od(t)) == d.insert(i, od(t)), what + ": insert");
            break;
          case 1:
            check(fn<int(void*, int, const char*)>(FUZZ_EP("CVyString_insertA__SWIG_1"))(s, i, a.c_str()) == d.insertA(i, a.c_str()),
                  what + ": insertA");
            break;
          case 2:
            check(fn<int(void*, int, int)>(FUZZ_EP("CVyString_deleteChars__SWIG_0"))(s, i, n) == d.deleteChars(i, n), what + ": deleteChars");
            break;
          case 3:
            // The replacement is the second half of the searched text, in the same buffer: "abcd"
            // is replaced by "cd". When a is empty, both arguments are the same empty text.
            fn<void*(void*, const char*, const char*)>(FUZZ_EP("CVyString_replaceA__SWIG_1"))(s, a.c_str(), a.c_str() + a.size() / 2);
            d.replaceA(a.c_str(), a.c_str() + a.size() / 2);
            break;
          case 4:
            fn<void*(void*, const OdChar*)>(FUZZ_EP("CVyString_trimLeft__SWIG_1"))(s, od(t));
            fn<void*(void*, const char*)>(FUZZ_EP("CVyString_trimRightA__SWIG_1"))(s, a.c_str());
            d.trimLeft(od(t));
            d.trimRightA(a.c_str());
            break;
          default:
            // Both sides upper-case first and encode second. The order has to match, since
            // upper-casing after encoding would also act on what the encoding put in.
            fn<void*(void*)>(FUZZ_EP("CVyString_makeUpper"))(s);
            fn<unsigned char(void*)>(FUZZ_EP("CVyString_EncodeHTML"))(s);
            d.makeUpper();
            d.EncodeHTML();
            break;
        }
        break;
      }
      case 6: {  // parts at arbitrary positions, as new strings
        int i = in.index(d.getLength()), n = in.index(d.getLength());
        CVyString* parts[] = {fn<CVyString*(void*, int)>(FUZZ_EP("CVyString_left"))(s, i),
                              fn<CVyString*(void*, int)>(FUZZ_EP("CVyString_right"))(s, i),
                              fn<CVyString*(void*, int, int)>(FUZZ_EP("CVyString_mid__SWIG_0"))(s, i, n),
                              fn<CVyString*(void*, int)>(FUZZ_EP("CVyString_mid__SWIG_1"))(s, n)};
        // The one-argument mid is given n instead of i, so that a second start position is tried.
        CVyString direct[] = {d.left(i), d.right(i), d.mid(i, n), d.mid(n)};
        for (int k = 0; k < 4; ++k) {
          check(parts[k] != nullptr, what + ": no part");
          same(parts[k], direct[k], (what + ": part").c_str());
          // Each part is a string of its own and is given back as soon as it has been compared.
          del(parts[k]);
        }
        break;
      }
      case 7: {  // a managed text is never a format
        std::string a = in.piece(4096);
        std::u16string t = in.units(4096);
        if (in.byte() & 1) {
          fn<void*(void*, const char*)>(FUZZ_EP("CVyString_formatA"))(s, a.c_str());
          // The entry point takes a text and no format, so the twin spells out "%s". A text of
          // "%d" must therefore come out as "%d" and not be read as a conversion.
          d.formatA("%s", a.c_str());
        } else {
          // The wide counterpart of "%s", spelled out as units with a closing zero to have the
          // type OdChar.
          static const OdChar textOnly[] = {'%', 'l', 's', 0};
          fn<void*(void*, const OdChar*)>(FUZZ_EP("CVyString_format__SWIG_1"))(s, od(t));
          d.format(textOnly, OdString(od(t)));
        }
        break;
      }
      case 8: {  // place markers filled with numbers, texts and characters
        // Stays null until a branch sets it, so that the check after the switch can tell a missing
        // result.
        CVyString* made = nullptr;
        CVyString direct;
        int width = in.index(8);
        unsigned short fill = in.u16();
        switch (in.byte() % 4) {
          case 0: {
            long long v = (long long)(uint64_t(in.u32()) << 32 | in.u32());
            int base = in.index(36);
            // The overload is fixed by the entry point's suffix here but by the argument types in
            // the direct call. The variables must keep their exact types, or the twin could end up
            // in a different overload.
            made = fn<CVyString*(void*, long long, int, int, unsigned short)>(FUZZ_EP("CVyString_arg__SWIG_0"))(s, v, width, base, fill);
            direct = d.arg(v, width, base, fill);
            break;
          }
          case 1: {
            double v = in.real();
            char format = char(in.byte());
            int precision = in.index(20);
            made = fn<CVyString*(void*, double, int, char, int, unsigned short)>(FUZZ_EP("CVyString_arg__SWIG_32"))(
                s, v, width, format, precision, fill);
            direct = d.arg(v, width, format, precision, fill);
            break;
          }
          case 2: {
            // Passed by address to the entry point and by reference to the twin, so it must live
            // until both calls are done.
            CVyString text(od(in.units(256)));
            made = fn<CVyString*(void*, void*, int, unsigned short)>(FUZZ_EP("CVyString_arg__SWIG_40"))(s, &text, width, fill);
            direct = d.arg(text, width, fill);
            break;
          }
          default: {
            char c = char(in.byte());
            made = fn<CVyString*(void*, char, int, unsigned short)>(FUZZ_EP("CVyString_arg__SWIG_37"))(s, c, width, fill);
            direct = d.arg(c, width, fill);
            break;
          }
        }
        check(made != nullptr, what + ": no result");
        same(made, direct, (what + ": arg").c_str());
        del(made);
        break;
      }
      case 9: {  // splitting into a string array
        const bool wide = in.byte() & 1;
        char c = char(in.byte());
        unsigned short u = in.u16();
        // Both separators are drawn beforehand, but only the one that fits the chosen width is
        // used.
        void* parts = wide ? fn<void*(void*, unsigned short)>(FUZZ_EP("CVyString_SplitW__SWIG_1"))(s, u)
                           : fn<void*(void*, char)>(FUZZ_EP("CVyString_SplitA"))(s, c);
        std::vector<CVyString> direct = wide ? d.SplitW(u) : d.SplitA(c);
        // The pointer is tested first, so the size call is not made with a null array.
        check(parts && fn<unsigned(void*)>(FUZZ_EP("CVyStringArray_size"))(parts) == direct.size(), what + ": split size");
        // The full number of pieces is checked above, but only the first 64 are compared, which
        // bounds the time for a text full of separators.
        for (size_t k = 0; k < direct.size() && k < 64; ++k)
          same(fn<CVyString*(void*, int)>(FUZZ_EP("CVyStringArray_getitem"))(parts, int(k)), direct[k], (what + ": split").c_str());
        // The items are not deleted one by one; only the array is given back.
        fn<void(void*)>(FUZZ_EP("delete_CVyStringArray"))(parts);
        break;
      }
      case 10: {  // character access at arbitrary indices
        int i = in.index(d.getLength());
        if (i < 0 || i >= d.getLength()) break;  // outside the string: the host's own undefined behaviour
        check(fn<char(void*, int)>(FUZZ_EP("CVyString_getAtA"))(s, i) == d.getAtA(i), what + ": getAtA");
        check(fn<unsigned short(void*, int)>(FUZZ_EP("CVyString_getAtWU"))(s, i) == d.getAtWU(i), what + ": getAtWU");
        // This variant returns a pointer to a single unit, which is freed here, while the two
        // above return theirs by value.
        OdChar* w = fn<OdChar*(void*, int)>(FUZZ_EP("CVyString_getAtWW"))(s, i);
        check(w && *w == d.getAtWW(i), what + ": getAtWW");
        delete w;
        break;
      }
      case 11: {  // assignment from UTF-16 and from another string
        std::u16string t = in.units(32768);
        fn<void*(void*, const OdChar*)>(FUZZ_EP("CVyString_Assign__SWIG_2"))(s, od(t));
        d = OdString(od(t));
        // The copy is made from the wrapped string but compared with the twin, so this tests the
        // assignment and the copy constructor at once.
        CVyString* copy = fn<CVyString*(void*)>(FUZZ_EP("new_CVyString__SWIG_1"))(s);
        same(copy, d, (what + ": copy").c_str());
        del(copy);
        break;
      }
      case 12: {  // a text system variable through its setter and getter
        // Created at the first step that needs it and then kept, so later steps set variables that
        // may already hold a text.
        if (db.isNull()) db = CVyDatabase::createObject();
        std::u16string t = in.units(32768);
        const bool null = in.byte() % 8 == 0;
        // Points into t, which must stay unchanged until the setter has returned.
        const OdChar* arg = null ? nullptr : od(t);
        const bool withResult = in.byte() & 1;
        if (withResult) {
          // USERS1 has a setter that returns a result and LOGINNAME one that returns nothing, so
          // both signatures are covered.
          bool r = fn<unsigned char(void*, const OdChar*)>(FUZZ_EP("CVyDatabase_setUSERS1"))(db.get(), arg);
          check(r == true, what + ": setUSERS1 result");
        } else {
          fn<void(void*, const OdChar*)>(FUZZ_EP("CVyDatabase_setLOGINNAME"))(db.get(), arg);
        }
        // A null is expected to arrive as an empty text, not to be reported or to leave the old
        // value in place.
        OdString expected = null ? OdString() : OdString(od(t));
        OdString held = withResult ? db->getUSERS1() : db->getLOGINNAME();
        // The host is read directly before the exported getter is tried, so a failure tells
        // whether the setter or the getter is at fault.
        check(units(held.c_str()) == units(expected.c_str()), what + ": the host received another text");
        OdChar* got = fn<OdChar*(void*)>(withResult ? FUZZ_EP("CVyDatabase_getUSERS1") : FUZZ_EP("CVyDatabase_getLOGINNAME"))(db.get());
        check(takeWide(got) == units(held.c_str()), what + ": the getter gave another text");
        break;
      }
      case 13: {  // null texts reach the host as null; a null string is reported
        fn<int(void*, const OdChar*)>(FUZZ_EP("CVyString_compare__SWIG_0"))(s, nullptr);
        fn<int(void*, const char*)>(FUZZ_EP("CVyString_findA__SWIG_2"))(s, nullptr);
        // Drops whatever the two calls above may have left, so that the count after the next call
        // covers that call alone.
        g_b->reset();
        fn<int(void*, void*)>(FUZZ_EP("CVyString_compare__SWIG_2"))(s, nullptr);
        check(g_b->arguments.size() == 1 && g_b->arguments[0].message == "CVyString const & type is null",
              what + ": null string not reported");
        // Without this the check at the end of the step would fail on the expected report.
        g_b->reset();
        break;
      }
      case 14: {  // decoding HTML entities
        // The returned flag is not compared; the effect on the text is, at the end of the step.
        fn<unsigned char(void*)>(FUZZ_EP("CVyString_DecodeHTML"))(s);
        d.DecodeHTML();
        break;
      }
      default:
        fn<void(void*)>(FUZZ_EP("CVyString_clear"))(s);
        d.clear();
        break;
    }
    // Runs even after operations that should only read, so an unwanted change to the wrapped
    // string shows up in the step that made it.
    same(s, d, what.c_str());
    check(g_b->arguments.empty() && g_b->hostErrors.empty(), what + ": unexpected report");
    // Leftover texts go here, so the next step starts with empty lists.
    g_b->strings.clear();
    g_b->stringHandles.clear();
  }
  // Strings replaced along the way were freed at that moment, so only the current one is left.
  del(s);
}

}  // namespace

void fuzz::runInput(Input& in) { run(in); }
