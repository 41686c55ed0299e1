// Key sequences: the accelerators' and override keys' text to key-sequence
// conversion and back. Texts of any UTF-16 units reach the host as the key
// sequence Qt reads from them (native text); key sequences of any key codes
// and modifiers leave as Qt's portable text; a null text is reported.
#include <QKeySequence>
#include <string>
#include "FuzzInput.h"
#include "hostctl/UIItems.h"
#include "qzkernel/CVyString.h"
#include "qzkernel/CVyUIItems.h"

namespace {

using fuzz::check;

using fuzz::g_b;

struct Kind {
  const char* name;
  void* item;
  QKeySequence (*held)(void*);
  void (*put)(void*, const QKeySequence&);
};

template <class Item>
Kind kind(const char* name, Item* item) {
  return {name, item, [](void* i) { return static_cast<Item*>(i)->GetKeySequence(); },
          [](void* i, const QKeySequence& k) { static_cast<Item*>(i)->SetKeySequence(k); }};
}

void run(fuzz::Input& in) {
  static const Kind kinds[] = {kind("CVyUIAccelerator", hostctl::newAccelerator()),
                               kind("CVyUITempOverrideKey", hostctl::newTempOverrideKey())};
  for (int steps = 0; !in.empty() && steps < 32; ++steps) {
    const Kind& k = kinds[in.byte() & 1];
    const std::string get = std::string("CSharp_") + k.name + "_GetKeySequence";
    const std::string set = std::string("CSharp_") + k.name + "_SetKeySequence";
    switch (in.byte() % 3) {
      case 0: {  // a text in
        std::u16string t = in.units(512);
        CVyString text(reinterpret_cast<const OdChar*>(t.c_str()));
        g_b->fn<void(void*, void*)>(set.c_str())(k.item, &text);
        check(k.held(k.item) == QKeySequence(text.toQString(), QKeySequence::NativeText),
              std::string(k.name) + ": the host holds another sequence than Qt reads from the text");
        break;
      }
      case 1: {  // any keys and modifiers placed by the host
        int keys[4];
        for (int& key : keys) key = in.i32();
        k.put(k.item, QKeySequence(keys[0], keys[1], keys[2], keys[3]));
        break;
      }
      default:  // a null text changes nothing
        QKeySequence before = k.held(k.item);
        g_b->fn<void(void*, void*)>(set.c_str())(k.item, nullptr);
        check(g_b->arguments.size() == 1 && g_b->arguments[0].message == "CVyString const & type is null",
              std::string(k.name) + ": a null text must be reported");
        check(k.held(k.item) == before, std::string(k.name) + ": a null text changed the sequence");
        g_b->reset();
        break;
    }
    // Out: a new string of the portable text of what the host holds.
    CVyString* got = g_b->fn<CVyString*(void*)>(get.c_str())(k.item);
    check(got != nullptr, std::string(k.name) + ": no text");
    check(got->toQString() == k.held(k.item).toString(QKeySequence::PortableText),
          std::string(k.name) + ": the text is not the portable text of the sequence");
    g_b->fn<void(void*)>(FUZZ_EP("delete_CVyString"))(got);
    check(g_b->arguments.empty() && g_b->hostErrors.empty(), std::string(k.name) + ": unexpected report");
    hostctl::clearCalls();
  }
}

}  // namespace

void fuzz::runInput(Input& in) { run(in); }
