// Keyword pairs and keyword arrays: pairs built, copied, read and written
// with texts from the input and null arguments among them; a keyword array
// filled, sorted and read at arbitrary indices beside a twin that the host
// builds directly. Indices beyond the list are the host's to judge; its
// error must arrive as exactly one host error with a null result.
#include <string>
#include <vector>
#include "FuzzInput.h"
#include "qzkernel/CVyKeywordArray.h"
#include "qzkernel/CVyString.h"

namespace {

using fuzz::check;

using fuzz::fn;
using fuzz::g_b;

const OdChar* od(const std::u16string& s) { return reinterpret_cast<const OdChar*>(s.c_str()); }

bool sameText(const CVyString* a, const CVyString& b) { return a && a->compare(b) == 0; }

void expectOnlyNull(const char* message, const std::string& what) {
  check(g_b->arguments.size() == 1 && g_b->arguments[0].kind == 1 && g_b->arguments[0].message == message &&
            g_b->hostErrors.empty(),
        what + ": expected the report \"" + message + "\"");
  g_b->reset();
}
void expectNothing(const std::string& what) {
  check(g_b->arguments.empty() && g_b->hostErrors.empty(), what + ": unexpected report");
}

void run(fuzz::Input& in) {
  // Strings the input names: a small pool of texts it made.
  std::vector<CVyString> pool(4);
  auto text = [&]() -> CVyString* {
    uint8_t k = in.byte();
    if (k % 16 == 15) return nullptr;
    return &pool[k % pool.size()];
  };
  void* pairs[2] = {fn<void*()>(FUZZ_EP("new_KeywordPair__SWIG_0"))(), fn<void*()>(FUZZ_EP("new_KeywordPair__SWIG_0"))()};
  KeywordPair model[2];
  void* list = fn<void*()>(FUZZ_EP("new_CVyKeywordArray"))();
  CVyKeywordArray twin;
  size_t twinSize = 0;
  check(pairs[0] && pairs[1] && list, "construction gave null");

  for (int steps = 0; !in.empty() && steps < 128; ++steps) {
    const uint8_t op = in.byte() % 9;
    const int w = in.byte() & 1;
    const std::string what = "op " + std::to_string(op);
    switch (op) {
      case 0:  // a text of the pool, from the input
        pool[in.byte() % pool.size()] = CVyString(od(in.units(4096)));
        break;
      case 1: {  // a pair from two strings by value
        CVyString *a = text(), *b = text();
        void* made = fn<void*(void*, void*)>(FUZZ_EP("new_KeywordPair__SWIG_1"))(a, b);
        if (!a || !b) {
          check(made == nullptr, what + ": a pair beside the report");
          expectOnlyNull("Attempt to dereference null CVyString", what);
          break;
        }
        expectNothing(what);
        fn<void(void*)>(FUZZ_EP("delete_KeywordPair"))(pairs[w]);
        pairs[w] = made;
        model[w] = KeywordPair(*a, *b);
        break;
      }
      case 2: {  // a copy of the other pair (or of null)
        const bool null = in.byte() % 8 == 0;
        void* made = fn<void*(void*)>(FUZZ_EP("new_KeywordPair__SWIG_2"))(null ? nullptr : pairs[1 - w]);
        if (null) {
          check(made == nullptr, what + ": a pair beside the report");
          expectOnlyNull("std::pair< CVyString,CVyString > const & type is null", what);
          break;
        }
        expectNothing(what);
        fn<void(void*)>(FUZZ_EP("delete_KeywordPair"))(pairs[w]);
        pairs[w] = made;
        model[w] = model[1 - w];
        break;
      }
      case 3: {  // the fields' setters, null values included; a null pair does nothing
        CVyString* v = text();
        const bool second = in.byte() & 1;
        const bool nullSelf = in.byte() % 8 == 0;
        fn<void(void*, void*)>(second ? FUZZ_EP("KeywordPair_second_set") : FUZZ_EP("KeywordPair_first_set"))(
            nullSelf ? nullptr : pairs[w], v);
        if (nullSelf) {
          expectNothing(what);
          break;
        }
        if (!v) {
          check(g_b->hostErrors.empty() && g_b->arguments.size() <= 1, what + ": more than the null report");
          g_b->reset();
          break;  // the field stays as it was
        }
        expectNothing(what);
        (second ? model[w].second : model[w].first) = *v;
        break;
      }
      case 4: {  // keywords added to the list, null names among them
        CVyString *g = text(), *l = text();
        if (twinSize >= 512) break;
        fn<void(void*, void*, void*)>(FUZZ_EP("CVyKeywordArray_push_back"))(list, g, l);
        if (!g || !l) {
          expectOnlyNull("CVyString const & type is null", what);
          break;
        }
        expectNothing(what);
        twin.push_back(*g, *l);
        ++twinSize;
        break;
      }
      case 5: {  // sorting, with a preferred name or without
        CVyString* preferred = text();
        if (in.byte() & 1)
          fn<void(void*, void*)>(FUZZ_EP("CVyKeywordArray_sortit__SWIG_0"))(list, preferred);
        else
          fn<void(void*)>(FUZZ_EP("CVyKeywordArray_sortit__SWIG_1"))(list), preferred = nullptr;
        twin.sortit(preferred);
        expectNothing(what);
        break;
      }
      case 6: {  // names at arbitrary indices
        unsigned i = in.byte() & 1 ? in.u32() : unsigned(in.index(int32_t(twinSize)));
        const bool local = in.byte() & 1;
        CVyString* got = fn<CVyString*(void*, unsigned)>(local ? FUZZ_EP("CVyKeywordArray_local__SWIG_0")
                                                               : FUZZ_EP("CVyKeywordArray_global__SWIG_0"))(list, i);
        if (i >= twinSize) {
          check(got == nullptr && g_b->hostErrors.size() == 1 && g_b->arguments.empty(),
                what + ": an index beyond the list must be one host error");
          g_b->reset();
          break;
        }
        expectNothing(what);
        check(sameText(got, local ? twin.local(i) : twin.global(i)), what + ": another name than the host's");
        break;
      }
      case 7:  // deleting null does nothing
        fn<void(void*)>(FUZZ_EP("delete_KeywordPair"))(nullptr);
        fn<void(void*)>(FUZZ_EP("delete_CVyKeywordArray"))(nullptr);
        expectNothing(what);
        break;
      default: {  // a fresh list
        fn<void(void*)>(FUZZ_EP("delete_CVyKeywordArray"))(list);
        list = fn<void*()>(FUZZ_EP("new_CVyKeywordArray"))();
        twin.~CVyKeywordArray();
        new (&twin) CVyKeywordArray();
        twinSize = 0;
        break;
      }
    }
    // The pairs' fields read back as the model.
    for (int k = 0; k < 2; ++k) {
      check(sameText(fn<CVyString*(void*)>(FUZZ_EP("KeywordPair_first_get"))(pairs[k]), model[k].first), what + ": first");
      check(sameText(fn<CVyString*(void*)>(FUZZ_EP("KeywordPair_second_get"))(pairs[k]), model[k].second), what + ": second");
    }
    hostctl::clearCalls();
  }
  fn<void(void*)>(FUZZ_EP("delete_KeywordPair"))(pairs[0]);
  fn<void(void*)>(FUZZ_EP("delete_KeywordPair"))(pairs[1]);
  fn<void(void*)>(FUZZ_EP("delete_CVyKeywordArray"))(list);
}

}  // namespace

void fuzz::runInput(Input& in) { run(in); }
