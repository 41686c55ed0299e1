// The vector family and the class pointer array, differentially: the input
// is a stream of list operations with arbitrary indices and counts, applied
// to two wrapped containers and to plain models of them side by side. After
// every step the reports (argument exceptions for the vectors, host errors
// for the class pointer array) and the contents must agree.
#include <algorithm>
#include <functional>
#include <vector>
#include "FuzzInput.h"
#include "oda/OdError.h"
#include "qzkernel/CVyString.h"
#include <cstring>

namespace {

using fuzz::check;
using Model = std::vector<uint64_t>;

// What a bad argument must produce.
enum Report { kNone, kIndex, kCount, kCapacity, kInvalid, kNull };

// One container type at the boundary; an element is a small key that the
// type turns into what crosses (a value, a pointer, a host string).
struct Api {
  const char* name;
  bool hostErrors;  // range errors are host errors, not argument exceptions
  // When unset, the search step returns before it reads a key, so for such a type that step
  // consumes no operand and changes nothing.
  bool search;
  bool resize;
  const char* nullMessage;  // of a null container argument
  const char* copyNullMessage;  // of the copy constructor's, when it differs
  std::function<void*(uint64_t)> arg;  // what crosses for the key
  // The key that getitem / getitemcopy (the copy freed as its owner would)
  // return at an index; neutral is the key of the neutral result.
  std::function<int64_t(void*, int)> item;
  // Must yield the same key as item for the same index; the getitem step checks both against one
  // expected value.
  std::function<int64_t(void*, int)> copyItem;
  int64_t neutral;
  // Joins prefix, type name and operation, so name must be set before this is called. With the
  // name CVyStringArray and op "Add", the prefix is followed by CVyStringArray_Add.
  std::string ep(const char* op) const { return std::string(FUZZ_EP("")) + name + "_" + op; }
};

using fuzz::fn;
using fuzz::g_b;

// Host strings stand for keys 0..7: texts of different lengths and planes.
const char* const kTexts[] = {"", "a", "B c", "\xc3\x9f", "\xe2\x82\xac\xe2\x82\xac", "\xf0\x9f\x98\x80", "0123456789abcdefghij", "%s%n"};
// Built once on first use and not changed afterwards, so the element addresses handed out as
// arguments stay valid for the whole process.
std::vector<CVyString>& texts() {
  static std::vector<CVyString> t = [] {
    std::vector<CVyString> v;
    for (const char* s : kTexts) v.push_back(CVyString::from_utf8_str(s));
    return v;
  }();
  return t;
}
// Compares by content, not by address, because a copied element is a different object from the
// table entry. The texts are all distinct, so at most one key matches. Null gives -1, which keeps
// it apart from the empty text, key 0.
int64_t textKey(const void* p) {
  if (!p) return -1;
  const CVyString* s = static_cast<const CVyString*>(p);
  for (size_t i = 0; i < texts().size(); ++i)
    if (texts()[i].compare(*s) == 0) return int64_t(i);
  fuzz::fail("a string element that was never stored: " + s->utf8_str());
}
// Pointer keys 0..7; key 0 is the null pointer, an ordinary value here.
void* pointerFor(uint64_t key) { return key ? reinterpret_cast<void*>(uintptr_t(0x10000 + 16 * key)) : nullptr; }
// Inverse of pointerFor: key 3 becomes 0x10030, and (0x10030 - 0x10000) / 16 is 3 again. The
// addresses are made up, so nothing here may dereference them.
int64_t pointerKey(void* p) { return p ? int64_t((reinterpret_cast<uintptr_t>(p) - 0x10000) / 16) : 0; }
// Sizes: keys 0..7 stand for values at both ends of 32 bits.
const uint32_t kSizes[] = {0, 1, 2, 3, 0x7fffffffu, 0x80000000u, 0xfffffffeu, 0xffffffffu};
// Returns the table position, so 0x80000000 reads back as key 5. A value cut short or altered on
// its way through the container either fails here or shows up as the wrong key.
int64_t sizeKey(uint32_t v) {
  for (int i = 0; i < 8; ++i)
    if (kSizes[i] == v) return i;
  fuzz::fail("a size element that was never stored: " + std::to_string(v));
}

std::vector<Api> apis() {
  std::vector<Api> v;
  // Completes a descriptor for containers of plain pointers. The name has to be filled in already,
  // since the entry point names are built from it here and stored in the closures.
  auto pointers = [](Api a) {
    a.search = true;
    a.arg = pointerFor;
    a.item = [ep = a.ep("getitem")](void* self, int i) { return pointerKey(fn<void*(void*, int)>(ep)(self, i)); };
    a.copyItem = [ep = a.ep("getitemcopy")](void* self, int i) { return pointerKey(fn<void*(void*, int)>(ep)(self, i)); };
    // Key 0 is also a stored null pointer, so the value alone cannot tell a failed read from a
    // good one; the report checked beside it does.
    a.neutral = 0;
    return a;
  };
  {
    Api a{};
    a.name = "SIZE_T_VECTOR";
    a.nullMessage = "std::vector< size_t > const & type is null";
    // The number itself travels in the pointer-sized argument, which lets step call Add, Insert
    // and the rest through one signature for every element type.
    a.arg = [](uint64_t k) { return reinterpret_cast<void*>(uintptr_t(kSizes[k % 8])); };
    a.item = [ep = a.ep("getitem")](void* self, int i) { return sizeKey(fn<unsigned(void*, int)>(ep)(self, i)); };
    a.copyItem = [ep = a.ep("getitemcopy")](void* self, int i) { return sizeKey(fn<unsigned(void*, int)>(ep)(self, i)); };
    a.neutral = 0;
    v.push_back(a);
  }
  {
    Api a{};
    a.name = "CLASS_VECTOR";
    a.nullMessage = "std::vector< OdRxClass const * > const & type is null";
    v.push_back(pointers(a));
  }
  {
    Api a{};
    a.name = "CVyStringArray";
    a.nullMessage = "std::vector< CVyString > const & type is null";
    a.arg = [](uint64_t k) { return static_cast<void*>(&texts()[k % texts().size()]); };
    a.item = [ep = a.ep("getitem")](void* self, int i) { return textKey(fn<void*(void*, int)>(ep)(self, i)); };
    // The key is taken before the copy is deleted, as the text is gone afterwards. For a bad index
    // the expected copy is null, and the delete entry point is then called with null.
    a.copyItem = [ep = a.ep("getitemcopy")](void* self, int i) {
      void* copy = fn<void*(void*, int)>(ep)(self, i);
      int64_t k = textKey(copy);
      fn<void(void*)>(FUZZ_EP("delete_CVyString"))(copy);
      return k;
    };
    a.neutral = -1;
    v.push_back(a);
  }
  {
    Api a{};
    a.name = "ClassPtrArray";
    // Besides the expected kind of report, this flag selects the constructor names in ctor and the
    // unsigned argument of the capacity constructor.
    a.hostErrors = true;
    a.resize = true;
    a.nullMessage = "OdArray< OdRxClass *,OdObjectsAllocator< OdRxClass * > > const & type is null";
    a.copyNullMessage = "ARRAYTYPE_const & type is null";
    v.push_back(pointers(a));
  }
  return v;
}

class Run {
 public:
  // Both arguments are kept by reference and must outlive the Run.
  Run(const Api& api, fuzz::Input& in) : a(api), in(in) {}

  // Overload 0 is used for an empty container, 1 for a copy and 2 for a given capacity.
  std::string ctor(int n) const {
    if (a.hostErrors) return "CSharp_new_ClassPtrArray__SWIG_" + std::to_string(n);
    return std::string(FUZZ_EP("new_")) + a.name + "__SWIG_" + std::to_string(n);
  }
  void del(void* p) { fn<void(void*)>(std::string(FUZZ_EP("delete_")) + a.name)(p); }

  // Both containers are compared after each step, even though most steps touch one, because a
  // write that leaked through a buffer shared between copies would show up only in the other.
  void run() {
    c[0] = fn<void*()>(ctor(0))();
    c[1] = fn<void*()>(ctor(0))();
    check(c[0] && c[1], "a new container is null");
    for (int steps = 0; !in.empty() && steps < 200; ++steps) {
      step();
      compare(0);
      compare(1);
    }
    del(c[0]);
    del(c[1]);
  }

 private:
  const Api& a;
  fuzz::Input& in;
  // c[i] and m[i] describe the same list. A step that replaces a container must delete the old one
  // and update both entries, or the next compare fails.
  void* c[2] = {nullptr, nullptr};
  Model m[2];
  // Set at the start of each step and quoted in failure messages, so a mismatch names the
  // operation that led to it.
  std::string last;

  // Eight keys match the eight entries of the text and size tables, and so few values make
  // duplicates frequent, which the search step needs.
  uint64_t key() { return in.byte() % 8; }
  // Taken from the model, so expectations never depend on what the container claims. In step it is
  // the size before the operation for as long as the model has not been updated.
  int32_t size(int w) const { return int32_t(m[w].size()); }
  // Limits growth over both models together. Copy construction does not ask: sizes 500 and 50 can
  // become 500 and 500, after which growing steps are skipped until the lists shrink.
  bool roomFor(size_t more) const { return m[0].size() + m[1].size() + more < 600; }

  // The reports the call left behind must be exactly the expected one.
  void expectReport(Report r, const char* nullMessage = nullptr) {
    // Also clears the reports, so it has to run after a call and before anything that expects a
    // clean boundary, such as compareTo.
    harness::Boundary& b = *g_b;
    std::string what = std::string(a.name) + " " + last;
    for (const harness::ArgumentReport& r : b.arguments) what += " [" + std::to_string(r.kind) + " " + r.message + "/" + r.param + "]";
    if (r == kNone) {
      // The null case is tested before hostErrors, since a null container is expected as an
      // argument exception even for the type whose range errors are host errors.
      check(b.arguments.empty() && b.hostErrors.empty(), what + ": unexpected report");
    } else if (r == kNull) {
      check(b.arguments.size() == 1 && b.arguments[0].kind == 1 && b.arguments[0].message == (nullMessage ? nullMessage : a.nullMessage) &&
                b.hostErrors.empty(),
            what + ": expected the null report");
    } else if (a.hostErrors) {
      // Index, count and range errors all look alike for this type: a single host error with the
      // same code.
      check(b.arguments.empty() && b.hostErrors.size() == 1 && b.hostErrors[0].context &&
                b.hostErrors[0].context->code() == eInvalidIndex,
            what + ": expected one invalid-index host error");
    } else if (r == kInvalid) {
      check(b.hostErrors.empty() && b.arguments.size() == 1 && b.arguments[0].kind == 0 &&
                b.arguments[0].message == "invalid range" && b.arguments[0].hasParam && b.arguments[0].param.empty(),
            what + ": expected invalid range");
    } else {
      const char* param = r == kIndex ? "index" : r == kCount ? "count" : "capacity";
      check(b.hostErrors.empty() && b.arguments.size() == 1 && b.arguments[0].kind == 2 &&
                !b.arguments[0].hasMessage && b.arguments[0].param == param,
            what + ": expected out of range " + param);
    }
    b.reset();
  }

  // The order decides which report wins: index -1 with count -1 is an index error. With size 5,
  // index 5 and count 0 is a valid empty range, while index 3 and count 3 ends at 6 and is
  // invalid. The sum is taken in 64 bits so a huge count cannot overflow it.
  static Report rangeCheck(int32_t index, int32_t count, int32_t size) {
    if (index < 0) return kIndex;
    if (count < 0) return kCount;
    if (index > size || int64_t(index) + count > size) return kInvalid;
    return kNone;
  }

  // The whole content of a wrapped container against its model.
  void compare(int w) { compareTo(c[w], m[w], "container " + std::to_string(w)); }
  // Expects earlier reports to be consumed already, because it ends by requiring that none are
  // pending. The size is checked first, which keeps the element loop within the model.
  void compareTo(void* p, const Model& model, const std::string& which) {
    std::string what = std::string(a.name) + " " + last + ", " + which;
    unsigned n = fn<unsigned(void*)>(a.ep("size"))(p);
    check(n == model.size(), what + ": size " + std::to_string(n) + ", model " + std::to_string(model.size()));
    check(fn<unsigned(void*)>(a.ep("capacity"))(p) >= n, what + ": capacity below the size");
    for (unsigned i = 0; i < n; ++i)
      check(a.item(p, int(i)) == int64_t(model[i]), what + ": element " + std::to_string(i) + " differs");
    check(g_b->arguments.empty() && g_b->hostErrors.empty(), what + ": reading reported something");
  }

  // Reads the container, the operation and then its operands from the input. The pattern is to
  // make the call, judge the arguments against the model as it was before, and only then update
  // the model.
  void step() {
    const int w = in.byte() & 1, o = 1 - w;
    void* self = c[w];
    Model& mm = m[w];
    const uint8_t op = in.byte() % 22;
    last = "op " + std::to_string(op) + " on " + std::to_string(w);
    switch (op) {
      case 0: {  // Add
        if (!roomFor(1)) return;
        uint64_t k = key();
        fn<void(void*, void*)>(a.ep("Add"))(self, a.arg(k));
        mm.push_back(k);
        return expectReport(kNone);
      }
      case 1: {  // Insert
        int32_t i = in.index(size(w));
        uint64_t k = key();
        if (!roomFor(1)) return;
        fn<void(void*, int, void*)>(a.ep("Insert"))(self, i, a.arg(k));
        // An index equal to the size is valid here and appends; RemoveAt and setitem reject it.
        if (i < 0 || i > size(w)) return expectReport(kIndex);
        mm.insert(mm.begin() + i, k);
        return expectReport(kNone);
      }
      case 2: {  // RemoveAt
        int32_t i = in.index(size(w));
        fn<void(void*, int)>(a.ep("RemoveAt"))(self, i);
        if (i < 0 || i >= size(w)) return expectReport(kIndex);
        mm.erase(mm.begin() + i);
        return expectReport(kNone);
      }
      case 3: {  // RemoveRange
        int32_t i = in.index(size(w)), n = in.index(size(w));
        fn<void(void*, int, int)>(a.ep("RemoveRange"))(self, i, n);
        Report r = rangeCheck(i, n, size(w));
        if (r == kNone) mm.erase(mm.begin() + i, mm.begin() + i + n);
        return expectReport(r);
      }
      case 4: {  // GetRange
        int32_t i = in.index(size(w)), n = in.index(size(w));
        void* range = fn<void*(void*, int, int)>(a.ep("GetRange"))(self, i, n);
        Report r = rangeCheck(i, n, size(w));
        if (r != kNone) {
          check(range == nullptr, a.name + std::string(" GetRange: a result beside the report"));
          return expectReport(r);
        }
        // Consumes the reports before compareTo, which requires none. The returned range is a
        // container of its own and is deleted here.
        expectReport(kNone);
        compareTo(range, Model(mm.begin() + i, mm.begin() + i + n), "range");
        del(range);
        return;
      }
      case 5:  // Reverse
        fn<void(void*)>(a.ep("Reverse__SWIG_0"))(self);
        std::reverse(mm.begin(), mm.end());
        return expectReport(kNone);
      case 6: {  // Reverse a range
        int32_t i = in.index(size(w)), n = in.index(size(w));
        fn<void(void*, int, int)>(a.ep("Reverse__SWIG_1"))(self, i, n);
        Report r = rangeCheck(i, n, size(w));
        if (r == kNone) std::reverse(mm.begin() + i, mm.begin() + i + n);
        return expectReport(r);
      }
      case 7: {  // SetRange from the other container or from itself
        const int from = in.byte() & 1 ? o : w;
        int32_t i = in.index(size(w));
        // A snapshot, since the source may be the destination and the standard algorithms do not
        // allow copying or inserting a vector's elements from itself in this way.
        Model source = m[from];
        fn<void(void*, int, void*)>(a.ep("SetRange"))(self, i, c[from]);
        // A source that does not fit is an index error, not an invalid range. With size 5 and
        // three source elements, index 2 fits and index 3 is reported. Setting a list into itself
        // fits only at index 0.
        if (i < 0 || int64_t(i) + int64_t(source.size()) > size(w)) return expectReport(kIndex);
        std::copy(source.begin(), source.end(), mm.begin() + i);
        return expectReport(kNone);
      }
      case 8: {  // AddRange
        const int from = in.byte() & 1 ? o : w;
        if (!roomFor(m[from].size())) return;
        Model source = m[from];
        fn<void(void*, void*)>(a.ep("AddRange"))(self, c[from]);
        mm.insert(mm.end(), source.begin(), source.end());
        return expectReport(kNone);
      }
      case 9: {  // InsertRange
        const int from = in.byte() & 1 ? o : w;
        int32_t i = in.index(size(w));
        if (!roomFor(m[from].size())) return;
        Model source = m[from];
        fn<void(void*, int, void*)>(a.ep("InsertRange"))(self, i, c[from]);
        if (i < 0 || i > size(w)) return expectReport(kIndex);
        mm.insert(mm.begin() + i, source.begin(), source.end());
        return expectReport(kNone);
      }
      case 10: {  // getitem and getitemcopy
        int32_t i = in.index(size(w));
        const bool bad = i < 0 || i >= size(w);
        const int64_t want = bad ? a.neutral : int64_t(mm[i]);
        check(a.item(self, i) == want, a.name + std::string(" getitem differs"));
        // Checked between the two reads so that each must produce its own report; one check at the
        // end would see two.
        expectReport(bad ? kIndex : kNone);
        check(a.copyItem(self, i) == want, a.name + std::string(" getitemcopy differs"));
        return expectReport(bad ? kIndex : kNone);
      }
      case 11: {  // setitem
        int32_t i = in.index(size(w));
        uint64_t k = key();
        fn<void(void*, int, void*)>(a.ep("setitem"))(self, i, a.arg(k));
        if (i < 0 || i >= size(w)) return expectReport(kIndex);
        mm[i] = k;
        return expectReport(kNone);
      }
      case 12: {  // Repeat replaces the container
        uint64_t k = key();
        int32_t n = in.index(8);
        // Negative counts skip the room check, because converted to size_t they would be enormous,
        // and go on to the call to provoke the count report.
        if (n > 0 && !roomFor(size_t(n))) return;
        void* made = fn<void*(void*, int)>(a.ep("Repeat"))(a.arg(k), n);
        if (n < 0) {
          check(made == nullptr, a.name + std::string(" Repeat: a result beside the report"));
          return expectReport(kCount);
        }
        expectReport(kNone);
        // Repeat takes no container, so its result is new and the old one is deleted before being
        // replaced.
        del(self);
        c[w] = made;
        mm.assign(size_t(n), k);
        return;
      }
      case 13:  // Clear
        fn<void(void*)>(a.ep("Clear"))(self);
        mm.clear();
        return expectReport(kNone);
      case 14: {  // reserve: storage only (enormous requests exhaust memory by contract)
        // At most 255 * 4 = 1020 elements. The model is left alone, so the comparison after the
        // step shows that reserving kept the contents.
        unsigned n = in.byte() * 4u;
        unsigned before = fn<unsigned(void*)>(a.ep("capacity"))(self);
        fn<void(void*, unsigned)>(a.ep("reserve"))(self, n);
        unsigned after = fn<unsigned(void*)>(a.ep("capacity"))(self);
        check(after >= before && after >= n, a.name + std::string(" reserve shrank or fell short"));
        return expectReport(kNone);
      }
      case 15: {  // copy construction, then the copy replaces the other container
        void* made = fn<void*(void*)>(ctor(1))(self);
        expectReport(kNone);
        del(c[o]);
        // Later steps change either list independently, so the two must behave as separate values
        // from here on.
        c[o] = made;
        m[o] = mm;
        return;
      }
      case 16: {  // construction with a capacity
        // The host error type takes an unsigned capacity, where a negative number would turn into
        // a huge request, so it gets a plain byte of 0 to 255.
        int32_t n = a.hostErrors ? int32_t(in.byte()) : in.index(4);
        // Replaces large capacities by a value from -128 to 127, which keeps allocations small and
        // still reaches the negative case.
        if (n > 4096) n = in.byte() - 128;
        void* made = a.hostErrors ? fn<void*(unsigned)>(ctor(2))(unsigned(n)) : fn<void*(int)>(ctor(2))(n);
        if (!a.hostErrors && n < 0) {
          check(made == nullptr, a.name + std::string(" sized constructor: a result beside the report"));
          return expectReport(kCapacity);
        }
        expectReport(kNone);
        check(made && fn<unsigned(void*)>(a.ep("capacity"))(made) >= unsigned(n), a.name + std::string(" sized constructor"));
        del(c[o]);
        c[o] = made;
        m[o].clear();
        return;
      }
      case 17: {  // search
        if (!a.search) return;
        uint64_t k = key();
        void* v = a.arg(k);
        auto first = std::find(mm.begin(), mm.end(), k);
        auto lastOne = std::find(mm.rbegin(), mm.rend(), k);
        int first_i = first == mm.end() ? -1 : int(first - mm.begin());
        // Turns the reverse position into a forward index: for keys 5, 2, 5 and a search for 5 the
        // match is at rbegin, giving 3 - 1 - 0 = 2.
        int last_i = lastOne == mm.rend() ? -1 : int(mm.rend() - 1 - lastOne);
        check(bool(fn<unsigned char(void*, void*)>(a.ep("Contains"))(self, v)) == (first_i >= 0), a.name + std::string(" Contains"));
        check(fn<int(void*, void*)>(a.ep("IndexOf"))(self, v) == first_i, a.name + std::string(" IndexOf"));
        check(fn<int(void*, void*)>(a.ep("LastIndexOf"))(self, v) == last_i, a.name + std::string(" LastIndexOf"));
        // Comes last because it changes the container, while the three lookups above rely on the
        // original contents. Only the first occurrence goes, as in the model.
        check(bool(fn<unsigned char(void*, void*)>(a.ep("Remove"))(self, v)) == (first_i >= 0), a.name + std::string(" Remove"));
        if (first_i >= 0) mm.erase(mm.begin() + first_i);
        return expectReport(kNone);
      }
      case 18: {  // resize: new slots read as null
        if (!a.resize) return;
        unsigned n = in.byte();
        // The size comparison comes first so that the unsigned subtraction cannot wrap; shrinking
        // needs no room.
        if (n > mm.size() && !roomFor(n - mm.size())) return;
        fn<void(void*, unsigned)>(a.ep("resize"))(self, n);
        mm.resize(n, 0);
        return expectReport(kNone);
      }
      case 19: {  // a null container argument: reported, nothing changes
        switch (in.byte() % 4) {
          case 0: fn<void(void*, void*)>(a.ep("AddRange"))(self, nullptr); break;
          // The index may be out of range as well; the null report is still the one expected.
          case 1: fn<void(void*, int, void*)>(a.ep("InsertRange"))(self, in.index(size(w)), nullptr); break;
          case 2: fn<void(void*, int, void*)>(a.ep("SetRange"))(self, in.index(size(w)), nullptr); break;
          default:
            check(fn<void*(void*)>(ctor(1))(nullptr) == nullptr, a.name + std::string(" copy of null"));
            return expectReport(kNull, a.copyNullMessage);
        }
        return expectReport(kNull);
      }
      case 20:  // deleting null does nothing
        del(nullptr);
        return expectReport(kNone);
      // The model stays as it is, so the comparison after this step reads the copy when the
      // original is already deleted and expects the same elements.
      default: {  // the shared buffer of a copy outlives the original
        void* made = fn<void*(void*)>(ctor(1))(self);
        expectReport(kNone);
        del(self);
        c[w] = made;
        return;
      }
    }
  }
};

}  // namespace

void fuzz::runInput(Input& in) {
  // Static because Run keeps a reference to its entry, and so that the descriptors are built once
  // and not for every input.
  static const std::vector<Api> kApis = apis();
  // The first input byte picks the container type; the remaining bytes drive the steps.
  Run(kApis[in.byte() % kApis.size()], in).run();
}
