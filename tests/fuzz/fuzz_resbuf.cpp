// The legacy result buffers: chains of 8-bit (A) and wide (W) links built
// from the input (types, values, texts, binary data and links, set in any
// order), walked through the accessors, handed to the host's conversions
// and releases, and given back. Every member reads back what was last set
// in it, and no setter may touch memory that it does not own. A union
// switches freely from any member to a text or a buffer: the 8-bit text and
// buffer setters free only a copy that a setter stored there. Beside them,
// the records' bounded text copies: a text of any length into a character
// array of a record holds at most its size less one, ends with a zero and
// leaves every byte outside the array as it was. And the host's links
// (from xqb_newrbA, and of its own chains) beside the caller's records.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <deque>
#include <string>
#include <vector>
#include "FuzzInput.h"
#include "hostctl/Legacy.h"
#include "hostctl/LegacyEntities.h"
#include "hostctl/Services.h"
#include "qzkernel/CVyAPI.h"
#include "qzkernel/xqb_resbuf.h"
#include "qzkernel/xqb_tablet.h"
#include "qzkernel/xqb_wrzinfo.h"

namespace {

using fuzz::check;

using fuzz::fn;
using fuzz::g_b;

// Which union member a link holds, as last set.
enum Member { kNone, kReal, kPoint, kInt, kLong, kInt64, kName, kText, kBinary, kCopied };

struct Link {
  bool wide;
  void* record;
  int16_t type = 0;
  Member member = kNone;
  uint64_t words[3] = {0, 0, 0};
  std::string text;         // an 8-bit text or binary buffer the setter copied
  std::u16string* wtext = nullptr;  // the wide text whose pointer the link holds
  int16_t clen = 0;
};

// A character array of a record: where it is and how many units it holds.
struct TextArray {
  const char* record;  // the record's entry-point name
  const char* field;
  size_t recordSize, offset, units;
  bool wide;
};
#define TEXT_ARRAY(R, F, WIDE) {#R, #F, sizeof(R), offsetof(R, F), sizeof(R::F) / sizeof(R::F[0]), WIDE}
const TextArray kTextArrays[] = {
    TEXT_ARRAY(xqb_tablet_rec, szMacro, false),   TEXT_ARRAY(xqb_tablet_recA, szTabSectionID, false),
    TEXT_ARRAY(xqb_tablet_recA, szTabMenuID, false), TEXT_ARRAY(xqb_tablet_recW, szMacro, true),
    TEXT_ARRAY(xqb_tablet_recW, szTabSectionID, true), TEXT_ARRAY(xqb_tablet_recW, szTabMenuID, true),
    TEXT_ARRAY(XQB_WRZ_INFOA, szProjName, false), TEXT_ARRAY(XQB_WRZ_INFOA, szBem3, false),
    TEXT_ARRAY(XQB_WRZ_INFOW, szDrNumber, true),  TEXT_ARRAY(XQB_WRZ_INFOW, szBem3, true),
};

// One bounded copy into a record that holds the input's bytes (as host
// memory may), checked unit by unit and byte by byte around the array.
void boundedCopy(fuzz::Input& in) {
  const TextArray& t = kTextArrays[in.byte() % (sizeof kTextArrays / sizeof kTextArrays[0])];
  const std::string base = std::string(FUZZ_EP("")) + t.record;
  void* record = fn<void*()>(std::string(FUZZ_EP("new_")) + t.record)();
  const uint8_t fill = in.byte();
  std::memset(record, fill, t.recordSize);
  std::vector<uint8_t> before(static_cast<uint8_t*>(record), static_cast<uint8_t*>(record) + t.recordSize);
  const bool null = in.byte() % 8 == 0;
  const size_t unit = t.wide ? 2 : 1;
  std::u16string expected;  // the units the array must begin with
  if (t.wide) {
    std::u16string text = in.units(512);
    fn<void(void*, const void*)>(base + "_" + t.field + "_set")(record, null ? nullptr : text.c_str());
    expected = text.substr(0, std::min(text.find(u'\0'), t.units - 1));
  } else {
    std::string text = in.piece(4096);
    fn<void(void*, const char*)>(base + "_" + t.field + "_set")(record, null ? nullptr : text.c_str());
    for (char c : std::string(text.c_str()).substr(0, t.units - 1)) expected.push_back(char16_t(uint8_t(c)));
  }
  const uint8_t* after = static_cast<uint8_t*>(record);
  const std::string what = std::string(t.record) + "." + t.field;
  for (size_t i = 0; i < t.recordSize; ++i)
    if (i < t.offset || i >= t.offset + t.units * unit)
      check(after[i] == before[i], what + ": a byte outside the array changed");
  auto unitAt = [&](size_t i) {
    return t.wide ? char16_t(after[t.offset + 2 * i] | after[t.offset + 2 * i + 1] << 8) : char16_t(after[t.offset + i]);
  };
  if (null) {
    check(unitAt(0) == 0, what + ": a null text leaves the first unit");
    for (size_t i = 1; i < t.units; ++i) check(unitAt(i) == (t.wide ? char16_t(fill | fill << 8) : fill), what + ": a null text changed more than the first unit");
  } else {
    for (size_t i = 0; i < t.units; ++i)
      check(unitAt(i) == (i < expected.size() ? expected[i] : 0), what + ": unit " + std::to_string(i));
  }
  fn<void(void*)>(std::string(FUZZ_EP("delete_")) + t.record)(record);
}

class Run {
 public:
  explicit Run(fuzz::Input& in) : in(in) {}
  ~Run() { release(); }

  void run() {
    for (int steps = 0; !in.empty() && steps < 96; ++steps) {
      step();
      check(g_b->arguments.empty() && g_b->hostErrors.empty(), "op " + std::to_string(last) + ": unexpected report");
      hostctl::clearCalls();
    }
    walk(false);
    walk(true);
  }

 private:
  fuzz::Input& in;
  std::vector<Link> links[2];  // the A chain and the W chain, in link order
  std::deque<std::u16string> wideTexts;
  int last = 0;

  static std::string ep(bool wide, const char* rec, const char* op) {
    return std::string(FUZZ_EP("")) + rec + (wide ? "W_" : "A_") + op;
  }
  static std::string named(bool wide, const char* name) { return std::string(FUZZ_EP("")) + name + (wide ? "W" : "A"); }
  void* unionOf(const Link& l) { return fn<void*(void*)>(ep(l.wide, "xqb_resbuf", "resval_get"))(l.record); }
  void* binaryOf(const Link& l) { return fn<void*(void*)>(ep(l.wide, "xqb_u_val", "rbinary_get"))(unionOf(l)); }

  // Relinks a chain in its model's order.
  void relink(bool wide) {
    std::vector<Link>& c = links[wide];
    for (size_t i = 0; i < c.size(); ++i)
      fn<void(void*, void*)>(ep(wide, "xqb_resbuf", "rbnext_set"))(c[i].record, i + 1 < c.size() ? c[i + 1].record : nullptr);
  }

  // Follows rbnext from the head and reads every link against the model.
  void walk(bool wide) {
    std::vector<Link>& c = links[wide];
    void* p = c.empty() ? nullptr : c[0].record;
    for (size_t i = 0; i < c.size(); ++i) {
      check(p == c[i].record, "the chain does not follow the links set");
      read(c[i]);
      p = fn<void*(void*)>(ep(wide, "xqb_resbuf", "rbnext_get"))(p);
    }
    check(p == nullptr, "the chain does not end where it was ended");
  }

  void read(const Link& l) {
    const std::string what = std::string(l.wide ? "W" : "A") + " link, member " + std::to_string(l.member);
    check(fn<int16_t(void*)>(ep(l.wide, "xqb_resbuf", "restype_get"))(l.record) == l.type, what + ": type");
    void* u = unionOf(l);
    check(u == static_cast<char*>(l.record) + (l.wide ? 16 : 10), what + ": the union is not in the record");
    switch (l.member) {
      case kReal: {
        double d = fn<double(void*)>(ep(l.wide, "xqb_u_val", "rreal_get"))(u);
        uint64_t bits;
        std::memcpy(&bits, &d, 8);
        check(bits == l.words[0], what + ": real");
        break;
      }
      case kPoint:
      case kName:
      case kCopied: {
        const size_t n = l.member == kName ? 16 : 24;
        const void* got = l.member == kName ? fn<void*(void*)>(ep(l.wide, "xqb_u_val", "rlname_get"))(u)
                                            : fn<void*(void*)>(ep(l.wide, "xqb_u_val", "rpoint_get"))(u);
        check(std::memcmp(got, l.words, n) == 0, what + ": bytes");
        break;
      }
      case kInt: check(fn<int16_t(void*)>(ep(l.wide, "xqb_u_val", "rint_get"))(u) == int16_t(l.words[0]), what + ": int"); break;
      case kLong: check(fn<int32_t(void*)>(ep(l.wide, "xqb_u_val", "rlong_get"))(u) == int32_t(l.words[0]), what + ": long"); break;
      case kInt64: check(fn<long long(void*)>(FUZZ_EP("xqb_u_valW_mnInt64_get"))(u) == (long long)l.words[0], what + ": int64"); break;
      case kText:
        g_b->strings.clear();
        g_b->wstrings.clear();
        if (l.wide) {
          fn<void*(void*)>(FUZZ_EP("xqb_u_valW_rstring_get"))(u);
          check(l.wtext ? g_b->wstrings.size() == 1 && g_b->wstrings[0] == std::u16string(l.wtext->c_str()) : g_b->wstrings.empty(),
                what + ": wide text");
        } else {
          fn<void*(void*)>(FUZZ_EP("xqb_u_valA_rstring_get"))(u);
          check(g_b->strings.size() == 1 && g_b->strings[0] == l.text, what + ": text");
        }
        break;
      case kBinary: {
        void* bin = binaryOf(l);
        check(bin == u, what + ": the binary record is not the union");
        check(fn<int16_t(void*)>(ep(l.wide, "xqb_binary", "clen_get"))(bin) == l.clen, what + ": binary length");
        g_b->strings.clear();
        fn<void*(void*)>(ep(l.wide, "xqb_binary", "buf_get"))(bin);
        check(g_b->strings.size() == 1 && g_b->strings[0] == l.text, what + ": binary data");
        break;
      }
      case kNone: break;
    }
    g_b->strings.clear();
    g_b->wstrings.clear();
    g_b->stringHandles.clear();
    g_b->wstringHandles.clear();
  }

  void setMember(Link& l) {
    void* u = unionOf(l);
    const uint8_t m = in.byte() % 8;
    switch (m) {
      case 0: {
        double d = in.real();
        fn<void(void*, double)>(ep(l.wide, "xqb_u_val", "rreal_set"))(u, d);
        l.member = kReal;
        std::memcpy(l.words, &d, 8);
        break;
      }
      case 1:
      case 2: {
        uint64_t w[3];
        for (uint64_t& x : w) x = uint64_t(in.u32()) << 32 | in.u32();
        fn<void(void*, void*)>(ep(l.wide, "xqb_u_val", m == 1 ? "rpoint_set" : "rlname_set"))(u, w);
        l.member = m == 1 ? kPoint : kName;
        std::memcpy(l.words, w, sizeof w);
        break;
      }
      case 3: {
        int16_t v = int16_t(in.u16());
        fn<void(void*, int16_t)>(ep(l.wide, "xqb_u_val", "rint_set"))(u, v);
        l.member = kInt;
        l.words[0] = uint64_t(uint16_t(v));
        break;
      }
      case 4: {
        int32_t v = in.i32();
        if (l.wide && in.byte() & 1) {
          long long v64 = (long long)(uint64_t(uint32_t(v)) << 32 | in.u32());
          fn<void(void*, long long)>(FUZZ_EP("xqb_u_valW_mnInt64_set"))(u, v64);
          l.member = kInt64;
          l.words[0] = uint64_t(v64);
        } else {
          fn<void(void*, int32_t)>(ep(l.wide, "xqb_u_val", "rlong_set"))(u, v);
          l.member = kLong;
          l.words[0] = uint64_t(uint32_t(v));
        }
        break;
      }
      case 5: {  // a text
        if (l.wide) {
          const bool null = in.byte() % 8 == 0;
          wideTexts.push_back(in.units(4096));
          l.wtext = null ? nullptr : &wideTexts.back();
          fn<void(void*, const OdChar*)>(FUZZ_EP("xqb_u_valW_rstring_set"))(
              u, null ? nullptr : reinterpret_cast<const OdChar*>(l.wtext->c_str()));
        } else {
          std::string t = in.piece(65536);
          fn<void(void*, const char*)>(FUZZ_EP("xqb_u_valA_rstring_set"))(u, t.c_str());
          l.text = t.c_str();
        }
        l.member = kText;
        break;
      }
      case 6: {  // binary data
        void* bin = binaryOf(l);
        std::string t = in.piece(4096);
        int16_t clen = int16_t(in.u16());
        fn<void(void*, const char*)>(ep(l.wide, "xqb_binary", "buf_set"))(bin, t.c_str());
        fn<void(void*, int16_t)>(ep(l.wide, "xqb_binary", "clen_set"))(bin, clen);
        l.member = kBinary;
        l.text = t.c_str();
        l.clen = clen;
        break;
      }
      default: {  // the union copied from another link of the same form, unless that holds a text
        std::vector<Link>& c = links[l.wide];
        const Link& from = c[in.byte() % c.size()];
        if (&from == &l || from.member == kText || from.member == kBinary) break;
        uint64_t bytes[3];
        std::memcpy(bytes, unionOf(from), 24);
        // Whatever text this link owned goes first, as its owner would.
        if (l.member == kText || l.member == kBinary) clearOwned(l);
        fn<void(void*, void*)>(ep(l.wide, "xqb_resbuf", "resval_set"))(l.record, unionOf(from));
        l.member = kCopied;
        std::memcpy(l.words, bytes, 24);
        break;
      }
    }
  }

  // Gives back a text or buffer the link's setter copied: set to null.
  void clearOwned(Link& l) {
    void* u = unionOf(l);
    if (l.member == kText && !l.wide) fn<void(void*, const char*)>(FUZZ_EP("xqb_u_valA_rstring_set"))(u, nullptr);
    if (l.member == kBinary) fn<void(void*, const char*)>(ep(l.wide, "xqb_binary", "buf_set"))(binaryOf(l), nullptr);
    l.member = kNone;
  }

  void step() {
    const bool wide = in.byte() & 1;
    std::vector<Link>& c = links[wide];
    CVyAPI* api = hostctl::standInVyAPI();
    last = in.byte() % 10;
    switch (last) {
      case 8:
        boundedCopy(in);
        return;
      case 9:
        hostLinks();
        return;
      case 0: {  // a new link, inserted anywhere in the chain
        if (c.size() >= 32) return;
        Link l;
        l.wide = wide;
        l.record = fn<void*()>(named(wide, "new_xqb_resbuf"))();
        check(l.record != nullptr, "no record");
        c.insert(c.begin() + in.byte() % (c.size() + 1), l);
        relink(wide);
        return;
      }
      case 1: {  // a link's type code
        if (c.empty()) return;
        Link& l = c[in.byte() % c.size()];
        l.type = int16_t(in.u16());
        fn<void(void*, int16_t)>(ep(wide, "xqb_resbuf", "restype_set"))(l.record, l.type);
        return;
      }
      case 2:
      case 3: {  // a value
        if (c.empty()) return;
        setMember(c[in.byte() % c.size()]);
        return;
      }
      case 4: {  // a link read back
        if (c.empty()) return;
        read(c[in.byte() % c.size()]);
        return;
      }
      case 5: {  // a link taken out of the chain and given back
        if (c.empty()) return;
        size_t i = in.byte() % c.size();
        clearOwned(c[i]);
        fn<void(void*)>(named(wide, "delete_xqb_resbuf"))(c[i].record);
        c.erase(c.begin() + i);
        relink(wide);
        return;
      }
      case 6: {  // the host's conversions and release receive the chain itself
        void* head = c.empty() ? nullptr : c[0].record;
        const int whole = in.byte() & 1;
        if (wide) fn<void*(void*, void*, int)>(FUZZ_EP("CVyAPI_ConvertToA__SWIG_0"))(api, head, whole);
        else fn<void*(void*, void*, int)>(FUZZ_EP("CVyAPI_ConvertToW__SWIG_0"))(api, head, whole);
        fn<int(void*, void*)>(named(wide, "CVyAPI_xqb_relrb"))(api, head);
        return;
      }
      default: {  // conversions of one link: a null record is reported, never read
        const bool nullSource = in.byte() & 1;
        void* other = links[!wide].empty() ? nullptr : links[!wide][0].record;
        void* self = c.empty() ? nullptr : c[0].record;
        if (nullSource) self = nullptr;
        if (wide) fn<void(void*, void*, void*)>(FUZZ_EP("CVyAPI_ConvertToA__SWIG_2"))(api, self, other);
        else fn<void(void*, void*, void*)>(FUZZ_EP("CVyAPI_ConvertToW__SWIG_2"))(api, self, other);
        if (!self || !other) {
          const char* expected = !self ? (wide ? "xqb_resbufW const & type is null" : "xqb_resbufA const & type is null")
                                       : (wide ? "xqb_resbufA & type is null" : "xqb_resbufW & type is null");
          check(g_b->arguments.size() == 1 && g_b->arguments[0].message == expected, std::string("expected ") + expected);
          g_b->reset();
        }
        return;
      }
    }
  }

  // The host's links, beside the chains of the caller's records. A link
  // from xqb_newrbA is the caller's until a chain goes back: texts and
  // buffers set on it in any order free the copy before (the last is a
  // text, which the host frees with the link). A text set on a link of the
  // host's chain leaves the host's text intact, to the host.
  void hostLinks() {
    CVyAPI* api = hostctl::standInVyAPI();
    auto setText = fn<void(void*, const char*)>(FUZZ_EP("xqb_u_valA_rstring_set"));
    auto setBuffer = fn<void(void*, const char*)>(FUZZ_EP("xqb_binaryA_buf_set"));
    auto giveBack = fn<int(void*, void*)>(FUZZ_EP("CVyAPI_xqb_relrbA"));
    if (in.byte() & 1) {
      void* link = fn<void*(void*, int)>(FUZZ_EP("CVyAPI_xqb_newrbA"))(api, hostctl::kLegacyTextType);
      void* u = static_cast<char*>(link) + 10;
      for (int n = in.byte() % 4; n > 0; --n) {
        const std::string t = in.piece(512);
        if (in.byte() & 1) setBuffer(u, t.c_str());
        else setText(u, t.c_str());
      }
      const std::string last = in.piece(512);
      setText(u, last.c_str());
      g_b->strings.clear();
      fn<void*(void*)>(FUZZ_EP("xqb_u_valA_rstring_get"))(u);
      check(g_b->strings.size() == 1 && g_b->strings[0] == std::string(last.c_str()), "a new link's text");
      giveBack(api, link);
    } else {
      unsigned char name[20] = {};
      void* head = fn<void*(void*, void*)>(FUZZ_EP("CVyAPI_xqb_entgetA__SWIG_1"))(api, name);
      void* label;
      std::memcpy(&label, head, sizeof label);
      char* hosts;
      std::memcpy(&hosts, static_cast<char*>(label) + 10, sizeof hosts);
      const std::string t = in.piece(512);
      setText(static_cast<char*>(label) + 10, t.c_str());
      check(std::strcmp(hosts, hostctl::kLegacyEntityText) == 0, "a set on a host link touched the host's text");
      giveBack(api, head);  // frees the copy with the link
      delete[] hosts;      // the host's text, which it lost when the caller replaced it
    }
    g_b->strings.clear();
    g_b->stringHandles.clear();
  }

  void release() {
    for (int w = 0; w < 2; ++w) {
      for (Link& l : links[w]) {
        clearOwned(l);
        fn<void(void*)>(named(w, "delete_xqb_resbuf"))(l.record);
      }
      links[w].clear();
    }
  }
};

}  // namespace

void fuzz::runInput(Input& in) { Run(in).run(); }
