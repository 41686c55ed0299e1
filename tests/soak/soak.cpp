// The soak: a long mixed run over the boundary (strings, vectors, keyword
// lists, the class pointer array, system variables, directors, legacy
// records and ADS names, preferences, detached and boxed results), with host
// errors and null arguments among the calls. It plays the managed side:
// every result it owns goes back as the managed side gives it back. At the
// end the stand-in's counts of live objects, error contexts, host strings,
// SDK allocations and task allocations must be where they were after the
// warm-up, and the resident memory must not grow in the second half.
//
//   soak [calls]   (default 1000000)
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include "harness/Harness.h"
#include "hostctl/Legacy.h"
#include "hostctl/LegacyEntities.h"
#include "hostctl/Live.h"
#include "hostctl/Preferences.h"
#include "hostctl/Record.h"
#include "hostctl/Services.h"
#include "oda/OdError.h"
#include "qzkernel/CVyCommand.h"
#include "qzkernel/CVyDatabase.h"
#include "qzkernel/CVyDocument.h"
#include "qzkernel/CVyTracker.h"
#include "frame/adsname.h"
#include "win/Win.h"

#if defined(__SANITIZE_ADDRESS__)
#define QORT_SOAK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QORT_SOAK_SANITIZED 1
#endif
#endif

namespace {

harness::Boundary* g_b;
long long g_calls = 0;

// Resolves an entry point once and counts its calls.
template <class F>
struct Entry;
template <class R, class... A>
struct Entry<R(A...)> {
  R (*f)(A...);
  explicit Entry(const char* name) : f(g_b->fn<R(A...)>(name)) {}
  R operator()(A... a) const {
    ++g_calls;
    return f(a...);
  }
};
#define EP(name) "CSharp_QORT_DOT_NET_" name

struct Figures {
  int objects, contexts, strings, extras, sdk, task;
  long rssKiB;
};
long residentKiB() {
  long pages = 0, resident = 0;
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (f) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
Figures now() {
  return {hostctl::liveRxObjects(), hostctl::liveErrorContexts(), hostctl::liveHostStrings(), hostctl::hostStringExtras(),
          hostctl::liveOdrxAllocs(),  hostctl::liveTaskAllocs(),    residentKiB()};
}
void print(const char* when, long long calls, const Figures& f) {
  std::printf("%-6s calls %9lld  objects %d  error contexts %d  host strings %d (with extras %d)  "
              "SDK allocations %d  task allocations %d  resident %ld KiB\n",
              when, calls, f.objects, f.contexts, f.strings, f.extras, f.sdk, f.task, f.rssKiB);
  std::fflush(stdout);
}

// A small deterministic generator, so that every run is the same run.
uint32_t g_seed = 12345;
uint32_t next() {
  g_seed = g_seed * 1664525u + 1013904223u;
  return g_seed >> 8;
}

const char16_t* const kTexts[] = {u"", u"a", u"Ma\u00df", u"\U0001F600 x", u"%s%n%1", u"long text long text long text"};
const OdChar* text(uint32_t i) { return reinterpret_cast<const OdChar*>(kTexts[i % 6]); }

void takeWide(OdChar* p) { CoTaskMemFree(p); }

struct Soak {
  // Values.
  Entry<void*(const OdChar*)> newString{EP("new_CVyString__SWIG_7")};
  Entry<void(void*)> deleteString{EP("delete_CVyString")};
  Entry<OdChar*(void*)> asString{EP("CVyString_AsString")};
  Entry<void*(void*)> utf8{EP("CVyString_utf8_str")};
  Entry<void*(void*)> ansi{EP("CVyString_ansi_str")};
  Entry<void(void*, unsigned)> setCodePage{EP("CVyString_SetCodePage")};
  Entry<int(void*, void*)> compare{EP("CVyString_compare__SWIG_2")};
  Entry<void*(void*, long long)> argNumber{EP("CVyString_arg__SWIG_3")};
  Entry<void*(void*, char)> split{EP("CVyString_SplitA")};
  Entry<void*()> newArray{EP("new_CVyStringArray__SWIG_0")};
  Entry<void(void*, void*)> arrayAdd{EP("CVyStringArray_Add")};
  Entry<void*(void*, int, int)> arrayRange{EP("CVyStringArray_GetRange")};
  Entry<void*(void*, int)> arrayCopy{EP("CVyStringArray_getitemcopy")};
  Entry<void(void*, void*)> arrayAddRange{EP("CVyStringArray_AddRange")};
  Entry<void(void*)> deleteArray{EP("delete_CVyStringArray")};
  Entry<void*()> newClasses{"CSharp_new_ClassPtrArray__SWIG_0"};
  Entry<void*(void*)> copyClasses{"CSharp_new_ClassPtrArray__SWIG_1"};
  Entry<void(void*, void*)> addClass{EP("ClassPtrArray_Add")};
  Entry<void(void*, int, void*)> setClass{EP("ClassPtrArray_setitem")};
  Entry<void*(void*, int)> getClass{EP("ClassPtrArray_getitem")};
  Entry<void(void*)> deleteClasses{EP("delete_ClassPtrArray")};
  Entry<void*(void*, void*)> newPair{EP("new_KeywordPair__SWIG_1")};
  Entry<void*(void*)> copyPair{EP("new_KeywordPair__SWIG_2")};
  Entry<void*(void*)> pairFirst{EP("KeywordPair_first_get")};
  Entry<void(void*)> deletePair{EP("delete_KeywordPair")};
  Entry<void*()> newKeywords{EP("new_CVyKeywordArray")};
  Entry<void(void*, void*, void*)> pushKeyword{EP("CVyKeywordArray_push_back")};
  Entry<void*(void*, unsigned)> globalName{EP("CVyKeywordArray_global__SWIG_0")};
  Entry<void(void*)> deleteKeywords{EP("delete_CVyKeywordArray")};
  // Drawing: system variables and counted results.
  Entry<unsigned char(void*, const OdChar*)> setUsers1{EP("CVyDatabase_setUSERS1")};
  Entry<OdChar*(void*)> getUsers1{EP("CVyDatabase_getUSERS1")};
  Entry<void*(void*)> castDatabase{EP("CVyDatabase_cast")};
  Entry<void(void*)> deleteDatabase{EP("delete_CVyDatabase")};
  Entry<void*(void*)> castDocument{EP("CVyDocument_cast")};
  // Directors.
  Entry<void*()> newCommand{"CSharp_new_CVyCommand"};
  Entry<void(void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*)> connectCommand{
      EP("CVyCommand_director_connect")};
  Entry<void(void*)> deleteCommand{EP("delete_CVyCommand")};
  Entry<void*()> newTracker{EP("new_CVyTracker")};
  Entry<void(void*, void*, void*, void*, void*, void*, void*, void*)> connectTracker{EP("CVyTracker_director_connect")};
  Entry<void(void*)> deleteTracker{EP("delete_CVyTracker")};
  // Legacy records and ADS names.
  Entry<void*()> newLink{EP("new_xqb_resbufA")};
  Entry<void*(void*)> linkValue{EP("xqb_resbufA_resval_get")};
  Entry<void(void*, int)> setLong{EP("xqb_u_valA_rlong_set")};
  Entry<void(void*, double)> setReal{EP("xqb_u_valA_rreal_set")};
  Entry<void(void*, const char*)> setBuffer{EP("xqb_binaryA_buf_set")};
  Entry<void(void*, const char*)> setText{EP("xqb_u_valA_rstring_set")};
  Entry<void*(void*)> getText{EP("xqb_u_valA_rstring_get")};
  Entry<void(void*)> deleteLink{EP("delete_xqb_resbufA")};
  Entry<void*(void*, int)> newHostLink{EP("CVyAPI_xqb_newrbA")};
  Entry<void*(void*, void*)> entityData{EP("CVyAPI_xqb_entgetA__SWIG_1")};
  Entry<int(void*, void*)> giveBack{EP("CVyAPI_xqb_relrbA")};
  Entry<void*()> newPoly{EP("new_P_FILL_POLY")};
  Entry<void(void*, const void*)> setCounts{EP("P_FILL_POLY_PolyCounts_set")};
  Entry<void*(void*)> getCounts{EP("P_FILL_POLY_PolyCounts_get")};
  Entry<void(void*)> deletePoly{EP("delete_P_FILL_POLY")};
  Entry<unsigned(void*, void*, void*)> checkFilter{EP("CVyAPI_CheckFilter")};
  // Preferences.
  Entry<void*(void*)> display{EP("CVyPreferences_Display")};
  Entry<void(void*, void*)> setFont{EP("CVyPreferencesDisplay_SetTextFont")};
  Entry<void*(void*)> getFont{EP("CVyPreferencesDisplay_GetTextFont")};
  Entry<void(void*, double)> setOpacity{EP("CVyPreferencesDisplay_SetEntitySelectionHighlightOpacity")};
  Entry<double(void*)> getOpacity{EP("CVyPreferencesDisplay_GetEntitySelectionHighlightOpacity")};

  OdSmartPtr<CVyDatabase> db = CVyDatabase::createObject();
  OdSmartPtr<CVyDocument> doc = CVyDocument::createObject();
  CVyAPI* api = hostctl::standInVyAPI();
  CVyPreferences* preferences = hostctl::standInPreferences();
  AdsNameArgument blocks[64] = {};

  static uint64_t delegateResult(uint64_t, uint64_t, uint64_t, uint64_t, uint64_t, uint64_t) { return 7; }
  static void* nullName() { return nullptr; }

  // The next host call throws: a host error among the calls.
  static void failNext() { hostctl::failNextCall([] { throw OdEdCancel(); }); }

  void strings(uint32_t r) {
    void* s = newString(text(r));
    setCodePage(s, r % 3 ? 1252 : 1251);
    takeWide(asString(s));
    utf8(s);
    ansi(s);
    void* other = newString(text(r >> 3));
    compare(s, other);
    compare(s, nullptr);  // null argument
    void* pattern = newString(reinterpret_cast<const OdChar*>(u"%1 and %2"));
    void* formatted = argNumber(pattern, (long long)r);
    deleteString(pattern);
    void* parts = split(formatted, ' ');
    deleteArray(parts);
    deleteString(formatted);
    deleteString(other);
    deleteString(s);
  }
  void arrays(uint32_t r) {
    void* a = newArray();
    void* s = newString(text(r));
    for (int i = 0; i < 3; ++i) arrayAdd(a, s);
    arrayAdd(a, nullptr);  // null argument
    arrayAddRange(a, a);
    void* range = arrayRange(a, 1, int(r % 8));  // out of range past 6
    deleteArray(range);
    deleteString(arrayCopy(a, int(r % 8) - 1));
    deleteArray(a);
    deleteString(s);

    void* c = newClasses();
    addClass(c, reinterpret_cast<void*>(0x1000));
    void* shared = copyClasses(c);
    setClass(shared, 0, reinterpret_cast<void*>(0x2000));
    getClass(c, -1);  // a host error: invalid index
    deleteClasses(shared);
    deleteClasses(c);
  }
  void keywords(uint32_t r) {
    void* g = newString(text(r));
    void* l = newString(text(r + 1));
    void* pair = newPair(g, r % 5 ? l : nullptr);
    if (pair) {
      pairFirst(pair);
      void* copy = copyPair(pair);
      deletePair(copy);
      deletePair(pair);
    }
    void* list = newKeywords();
    pushKeyword(list, g, l);
    pushKeyword(list, nullptr, l);  // null argument
    globalName(list, r % 3);        // a host error beyond the one keyword
    deleteKeywords(list);
    deleteString(l);
    deleteString(g);
  }
  void database(uint32_t r) {
    setUsers1(db.get(), text(r));
    if (r % 4 == 0) failNext();
    takeWide(getUsers1(db.get()));
    deleteDatabase(castDatabase(db.get()));
    delete static_cast<OdSmartPtr<CVyDocument>*>(castDocument(doc.get()));  // boxed: freed as its module does
  }
  void directors(uint32_t r) {
    void* d = reinterpret_cast<void*>(&delegateResult);
    void* cmd = newCommand();
    connectCommand(cmd, d, d, d, d, d, d, d, d, d, d, d, d);
    CVyCommand* host = static_cast<CVyCommand*>(cmd);
    host->addRef();
    host->Execute(nullptr);
    host->release();
    deleteCommand(cmd);
    void* tracker = newTracker();
    connectTracker(tracker, nullptr, nullptr, nullptr, reinterpret_cast<void*>(&nullName), nullptr, nullptr, nullptr);
    static_cast<CVyTracker*>(tracker)->GetName();  // null result: reported, fallback name
    deleteTracker(tracker);
  }
  void legacy(uint32_t r) {
    void* link = newLink();
    void* value = linkValue(link);
    if (r % 2) setLong(value, int(r));
    else setReal(value, double(r));
    setText(value, "text");  // over the number: nothing freed
    setText(value, "another text");  // frees the first copy
    getText(value);
    setBuffer(value, "a buffer");  // over the text: frees it
    setBuffer(value, nullptr);     // gives the copy back
    deleteLink(link);
    // A link from the host's xqb_newrbA is the caller's until it goes back;
    // the host frees it with its text.
    void* fresh = newHostLink(api, hostctl::kLegacyTextType);
    setText(linkValue(fresh), "text");
    setText(linkValue(fresh), "another text");  // frees the first copy
    giveBack(api, fresh);
    // A text of the host's chain replaced: the host's text is left to it
    // (here given back by hand), the copy goes with the chain.
    unsigned char name[20] = {};
    void* head = entityData(api, name);
    void* label;
    std::memcpy(&label, head, sizeof label);
    char* hosts;
    std::memcpy(&hosts, static_cast<char*>(label) + 10, sizeof hosts);
    setText(linkValue(label), "edited");
    giveBack(api, head);
    delete[] hosts;
    // Polygon counts: each array is the caller's to give back.
    void* poly = newPoly();
    const int32_t counts[] = {3, int32_t(r), 4, 5};
    setCounts(poly, counts);
    void* first;
    std::memcpy(&first, static_cast<char*>(poly) + 8, sizeof first);
    setCounts(poly, counts);
    CoTaskMemFree(first);
    CoTaskMemFree(getCounts(poly));
    void* second;
    std::memcpy(&second, static_cast<char*>(poly) + 8, sizeof second);
    CoTaskMemFree(second);
    deletePoly(poly);
    AdsNameArgument& block = blocks[r % 64];
    block.tag = int32_t(r);
    if (r % 8 == 0) failNext();
    checkFilter(api, &block, nullptr);
  }
  void prefs(uint32_t r) {
    void* section = display(preferences);
    void* s = newString(text(r));
    setFont(section, s);
    setFont(section, nullptr);  // null argument
    deleteString(getFont(section));
    setOpacity(section, double(r) / 7);
    getOpacity(section);
    deleteString(s);
  }

  void round(uint32_t r) {
    switch (r % 7) {
      case 0: strings(r >> 3); break;
      case 1: arrays(r >> 3); break;
      case 2: keywords(r >> 3); break;
      case 3: database(r >> 3); break;
      case 4: directors(r >> 3); break;
      case 5: legacy(r >> 3); break;
      default: prefs(r >> 3); break;
    }
    // What the managed side does as it goes: give back error contexts,
    // forget string handles; and the stand-in's records are cleared.
    g_b->reset();
    g_b->stringHandles.clear();
    g_b->wstringHandles.clear();
    hostctl::clearCalls();
  }
};

}  // namespace

int main(int argc, char** argv) {
  const long long total = argc > 1 ? std::atoll(argv[1]) : 1000000;
  g_b = &harness::Boundary::get();
  Soak soak;
  // Warm-up: the first calls make what lives for the process (class
  // descriptions, fallback objects, the stand-in's singletons, caches).
  while (g_calls < total / 100 + 1000) soak.round(next());
  const long long warm = g_calls;
  const Figures start = now();
  print("start", g_calls, start);
  Figures middle{};
  bool middleTaken = false;
  while (g_calls < warm + total) {
    soak.round(next());
    if (!middleTaken && g_calls >= warm + total / 2) {
      middle = now();
      middleTaken = true;
      print("middle", g_calls, middle);
    }
  }
  const Figures end = now();
  print("end", g_calls, end);

  int failures = 0;
  auto expectSame = [&](const char* what, int a, int b) {
    if (a != b) {
      std::printf("FAILED: %s: %d at the start, %d at the end\n", what, a, b);
      ++failures;
    }
  };
  expectSame("objects", start.objects, end.objects);
  expectSame("error contexts", start.contexts, end.contexts);
  expectSame("host strings", start.strings, end.strings);
  expectSame("host strings with extras", start.extras, end.extras);
  expectSame("SDK allocations", start.sdk, end.sdk);
  expectSame("task allocations", start.task, end.task);
#ifndef QORT_SOAK_SANITIZED
  // Flat between the middle and the end: a little room for the allocator.
  const long slackKiB = 1024;
  if (end.rssKiB > middle.rssKiB + slackKiB) {
    std::printf("FAILED: resident memory grew by %ld KiB in the second half\n", end.rssKiB - middle.rssKiB);
    ++failures;
  }
#endif
  std::printf(failures ? "soak FAILED\n" : "soak passed\n");
  return failures ? 1 : 0;
}
