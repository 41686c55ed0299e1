// What each result form and conversion costs at the boundary: every case
// calls an entry point by its exported name, as platform invoke does, and
// beside it, in the same run, the direct call of the same stand-in
// operation (the limit). The floor is an empty function in a shared
// library of its own, which bounds any call into another library. The
// table gives each case's median, its limit and
//   ratio = case / (limit + floor),
// so 1.0 means the library adds nothing beyond the call into it. The
// repetitions of every case and limit run in random order, so that a
// machine busy with other work slows both arms of a case alike.
//
//   qort_bench            full run (Google Benchmark flags accepted)
//   qort_bench --smoke    every case once, no timing: for make test
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "bench/HandTracker.h"
#include "hostctl/Legacy.h"
#include "hostctl/Preferences.h"
#include "hostctl/Record.h"
#include "oda/OdArray.h"
#include "oda/OdString.h"
#include "qzkernel/CVyAPI.h"
#include "qzkernel/CVyDatabase.h"
#include "qzkernel/CVyDocumentManagerReactor.h"
#include "qzkernel/CVyPreferences.h"
#include "qzkernel/CVyString.h"
#include "qzkernel/CVySystemServices.h"
#include "qzkernel/CVyTracker.h"
#include "frame/adsname.h"
#include "win/Win.h"

namespace {

// The two literals are joined at compile time, so the argument must itself be a string literal.
// Exports without this prefix are looked up by their full name instead.
#define EP(name) "CSharp_QORT_DOT_NET_" name

// ---- the managed side's part: the library loaded, callbacks registered ----

void* g_library = nullptr;

// Searches only the handle that loadLibrary opened, so that must run first. A missing export ends
// the process with status 2, which is why no caller tests the result for null.
void* symbol(const char* name) {
  void* s = dlsym(g_library, name);
  if (!s) {
    std::fprintf(stderr, "entry point not exported: %s\n", name);
    std::exit(2);
  }
  return s;
}
// F is a plain function type, not a pointer to one. The cast checks nothing, so a signature that
// differs from the export's still compiles and goes wrong only at the call.
template <class F>
F* fn(const char* name) { return reinterpret_cast<F*>(symbol(name)); }

// The callbacks do what a managed side must do at least: hand back a handle
// (here the text itself) and give a host error's context back.
void* onString(const char* text) { return const_cast<char*>(text); }
void* onWideString(const char16_t* text) { return const_cast<char16_t*>(text); }
void onArgument(const char*, const char*) {}
void onGeneral(const char*) {}
// qortReportHostError adds a reference to the context before it calls here; this release balances
// it, and without it every reported error would keep its context alive.
void onHostError(OdErrorContext* context) { context->release(); }

void loadLibrary() {
  // RTLD_NOW binds all symbols at load, so no timed call pays for lazy binding. RTLD_LOCAL keeps
  // the library's names out of global lookup, so its exports are reached through the handle.
  g_library = dlopen(QORT_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (!g_library) {
    std::fprintf(stderr, "cannot load %s: %s\n", QORT_LIBRARY, dlerror());
    std::exit(2);
  }
  typedef void (*General)(const char*);
  typedef void (*Argument)(const char*, const char*);
  General g = onGeneral;
  // The export takes eleven callbacks, one for each general exception kind. One handler fills
  // every slot, because these callbacks only have to exist and return.
  fn<void(General, General, General, General, General, General, General, General, General, General, General)>(
      "SWIGRegisterExceptionCallbacks_QORTGlobals")(g, g, g, g, g, g, g, g, g, g, g);
  fn<void(Argument, Argument, Argument)>("SWIGRegisterExceptionArgumentCallbacks_QORTGlobals")(onArgument, onArgument,
                                                                                             onArgument);
  fn<void(void* (*)(const char*))>("SWIGRegisterStringCallback_QORTGlobals")(onString);
  fn<void(void* (*)(const char16_t*))>("SWIGRegisterWStringCallback_QORTGlobals")(onWideString);
  // The library calls this slot without a null check, so it must be filled before a case runs an
  // entry point that may report a host error.
  fn<void(void (*)(OdErrorContext*))>("CustomExceptionRegisterCallback")(onHostError);
}

// ---- cases ----

using Body = std::function<void(benchmark::State&)>;
// One row of the table: two arms that are timed separately and matched again by name. The thread
// count applies to both, so contention weighs on them alike.
struct Case {
  std::string name;
  Body library;  // through the entry point
  Body limit;    // the same host operation called directly
  int threads;
};
// Filled by defineCases, then read by registerAll and printTable. The names must be unique,
// because a case's name is its key in the table of medians.
std::vector<Case> g_cases;

void add(const std::string& name, Body library, Body limit, int threads = 1) {
  g_cases.push_back({name, std::move(library), std::move(limit), threads});
}

// Repeats the alphabet: a length of 28 gives a to z and then "ab". The text is plain ASCII, so its
// length is also its byte count in UTF-8.
std::string textOf(size_t length) {
  std::string t;
  for (size_t i = 0; i < length; ++i) t += char('a' + i % 26);
  return t;
}

// A text as the 8-bit setters copy it (the limit of their cases).
const char kCallersText[] = "a text of the caller's";
char* copyByHand(const char* text) {
  const size_t n = std::strlen(text) + 1;
  char* copy = new char[n];
  std::memcpy(copy, text, n);
  return copy;
}

// Has static storage because the delegate hands out its address and GetName returns a reference to
// it; a local would be gone before the caller reads it.
CVyString g_trackerName = CVyString::from_utf8_str("managed tracker");
void* nameDelegate() { return &g_trackerName; }
unsigned eagerDelegate(const void*) { return 1; }

void defineCases() {
  static OdSmartPtr<CVyDatabase> db = CVyDatabase::createObject();

  add("scalar getter",
      [](benchmark::State& s) {
        auto get = fn<double(void*)>(EP("CVyDatabase_getTEXTSIZE"));
        for (auto _ : s) benchmark::DoNotOptimize(get(db.get()));
      },
      [](benchmark::State& s) {
        for (auto _ : s) benchmark::DoNotOptimize(db->getTEXTSIZE());
      });

  for (size_t n : {8, 64, 1024, 16384}) {
    const std::string text = textOf(n);
    const std::u16string wide(text.begin(), text.end());
    const std::string size = " " + std::to_string(n);
    // The host reads the text to compare it with a string of the same text.
    add("8-bit text argument" + size,
        [text](benchmark::State& s) {
          CVyString str = CVyString::from_utf8_str(text);
          auto compare = fn<int(void*, const char*)>(EP("CVyString_compareA"));
          for (auto _ : s) benchmark::DoNotOptimize(compare(&str, text.c_str()));
        },
        [text](benchmark::State& s) {
          CVyString str = CVyString::from_utf8_str(text);
          for (auto _ : s) benchmark::DoNotOptimize(str.compareA(text.c_str()));
        });
    add("8-bit text result" + size,
        [text](benchmark::State& s) {
          CVyString str = CVyString::from_utf8_str(text);
          auto get = fn<void*(void*)>(EP("CVyString_utf8_str"));
          for (auto _ : s) benchmark::DoNotOptimize(get(&str));
        },
        [text](benchmark::State& s) {
          CVyString str = CVyString::from_utf8_str(text);
          for (auto _ : s) benchmark::DoNotOptimize(str.utf8_str());
        });
    add("wide text argument" + size,
        [wide](benchmark::State& s) {
          auto set = fn<unsigned(void*, const char16_t*)>(EP("CVyDatabase_setUSERS1"));
          for (auto _ : s) benchmark::DoNotOptimize(set(db.get(), wide.c_str()));
        },
        [wide](benchmark::State& s) {
          for (auto _ : s) benchmark::DoNotOptimize(db->setUSERS1(OdString(reinterpret_cast<const OdChar*>(wide.c_str()))));
        });
    add("wide text result" + size,
        [wide](benchmark::State& s) {
          db->setUSERS1(OdString(reinterpret_cast<const OdChar*>(wide.c_str())));
          auto get = fn<void*(void*)>(EP("CVyDatabase_getUSERS1"));
          for (auto _ : s) CoTaskMemFree(get(db.get()));  // the marshaller frees the buffer
        },
        [wide](benchmark::State& s) {
          db->setUSERS1(OdString(reinterpret_cast<const OdChar*>(wide.c_str())));
          for (auto _ : s) benchmark::DoNotOptimize(db->getUSERS1());
        });
  }

  add("boxed value",
      [](benchmark::State& s) {
        auto get = fn<OdGePoint3d*(void*)>(EP("CVyDatabase_getEXTMAX"));
        for (auto _ : s) delete get(db.get());
      },
      [](benchmark::State& s) {
        for (auto _ : s) benchmark::DoNotOptimize(db->getEXTMAX());
      });

  add("detached smart pointer",
      [](benchmark::State& s) {
        auto cast = fn<OdRxObject*(void*)>(EP("CVyDatabase_cast"));
        for (auto _ : s) cast(db.get())->release();
      },
      [](benchmark::State& s) {
        for (auto _ : s) benchmark::DoNotOptimize(CVyDatabase::cast(db.get()));
      });

  add("boxed smart pointer",
      [](benchmark::State& s) {
        void* reactor = fn<void*()>("CSharp_new_CVyDocumentManagerReactor")();
        auto cast = fn<OdSmartPtr<CVyDocumentManagerReactor>*(void*)>(EP("CVyDocumentManagerReactor_cast"));
        for (auto _ : s) delete cast(reactor);  // no freeing entry point: the caller's box
        fn<void(void*)>(EP("delete_CVyDocumentManagerReactor"))(reactor);
      },
      [](benchmark::State& s) {
        auto* reactor = static_cast<CVyDocumentManagerReactor*>(fn<void*()>("CSharp_new_CVyDocumentManagerReactor")());
        for (auto _ : s) benchmark::DoNotOptimize(CVyDocumentManagerReactor::cast(reactor));
        fn<void(void*)>(EP("delete_CVyDocumentManagerReactor"))(reactor);
      });

  static std::vector<CVyString> strings(64, CVyString::from_utf8_str("element"));
  add("vector element",
      [](benchmark::State& s) {
        auto get = fn<void*(void*, int)>(EP("CVyStringArray_getitem"));
        for (auto _ : s) benchmark::DoNotOptimize(get(&strings, 5));
      },
      [](benchmark::State& s) {
        for (auto _ : s) benchmark::DoNotOptimize(&strings.at(5));
      });
  add("vector range 16",
      [](benchmark::State& s) {
        auto range = fn<void*(void*, int, int)>(EP("CVyStringArray_GetRange"));
        auto destroy = fn<void(void*)>(EP("delete_CVyStringArray"));
        for (auto _ : s) destroy(range(&strings, 0, 16));
      },
      [](benchmark::State& s) {
        for (auto _ : s) {
          std::vector<CVyString>* copy = new std::vector<CVyString>(strings.begin(), strings.begin() + 16);
          benchmark::DoNotOptimize(copy);
          delete copy;
        }
      });

  typedef OdArray<OdRxClass*, OdObjectsAllocator<OdRxClass*> > ClassArray;
  static ClassArray classes;
  for (int i = 0; i < 8; ++i) classes.append(OdRxObject::desc());
  add("class pointer array element",
      [](benchmark::State& s) {
        auto get = fn<void*(void*, int)>(EP("ClassPtrArray_getitem"));
        for (auto _ : s) benchmark::DoNotOptimize(get(&classes, 3));
      },
      [](benchmark::State& s) {
        for (auto _ : s) benchmark::DoNotOptimize(classes.at(3));
      });

  // An ADS name through the legacy interface: registered for the call.
  for (int threads : {1, 8}) {
    add("ADS-name registry, " + std::to_string(threads) + " thread" + (threads > 1 ? "s" : ""),
        [](benchmark::State& s) {
          AdsNameArgument block{7, {11, 12}};
          auto retname = fn<int(void*, void*)>(EP("CVyAPI_xqb_retname"));
          CVyAPI* api = VYAPI();
          for (auto _ : s) benchmark::DoNotOptimize(retname(api, &block));
        },
        [](benchmark::State& s) {
          AdsNameArgument block{7, {11, 12}};
          CVyAPI* api = VYAPI();
          for (auto _ : s)
            benchmark::DoNotOptimize(api->xqb_retname(reinterpret_cast<const unsigned long long*>(reinterpret_cast<char*>(&block) + 4)));
        },
        threads);
  }

  // The host calling a managed tracker, through the generated director and
  // through a hand-written one; without a delegate both take the host base.
  for (bool connected : {false, true}) {
    const std::string how = connected ? " with a delegate" : " without a delegate";
    auto director = [connected]() {
      CVyTracker* t = static_cast<CVyTracker*>(fn<void*()>(EP("new_CVyTracker"))());
      if (connected) {
        void* d[7] = {nullptr, nullptr, nullptr, reinterpret_cast<void*>(&nameDelegate),
                      reinterpret_cast<void*>(&eagerDelegate), nullptr, nullptr};
        fn<void(void*, void*, void*, void*, void*, void*, void*, void*)>(EP("CVyTracker_director_connect"))(
            t, d[0], d[1], d[2], d[3], d[4], d[5], d[6]);
      }
      return t;
    };
    auto hand = [connected]() {
      HandTracker* t = new HandTracker();
      if (connected) {
        t->name = nameDelegate;
        t->eager = eagerDelegate;
      }
      return t;
    };
    add("director call (bool)" + how,
        [director](benchmark::State& s) {
          CVyTracker* t = director();
          for (auto _ : s) benchmark::DoNotOptimize(t->IsEager(nullptr));
          fn<void(void*)>(EP("delete_CVyTracker"))(t);
        },
        [hand](benchmark::State& s) {
          CVyTracker* t = hand();
          for (auto _ : s) benchmark::DoNotOptimize(t->IsEager(nullptr));
          delete t;
        });
    add("director call (const&)" + how,
        [director](benchmark::State& s) {
          CVyTracker* t = director();
          for (auto _ : s) benchmark::DoNotOptimize(&t->GetName());
          fn<void(void*)>(EP("delete_CVyTracker"))(t);
        },
        [hand](benchmark::State& s) {
          CVyTracker* t = hand();
          for (auto _ : s) benchmark::DoNotOptimize(&t->GetName());
          delete t;
        });
  }

  // A legacy result-buffer chain read link by link, as managed code walks
  // one: two field getters a link, where the limit reads the fields.
  for (int links : {1, 16, 256}) {
    std::shared_ptr<std::vector<xqb_resbufA>> chain = std::make_shared<std::vector<xqb_resbufA>>(size_t(links));
    std::memset(chain->data(), 0, sizeof(xqb_resbufA) * chain->size());
    for (int i = 0; i < links; ++i) {
      (*chain)[size_t(i)].restype = OdInt16(5000 + i);
      if (i + 1 < links) (*chain)[size_t(i)].rbnext = &(*chain)[size_t(i) + 1];
    }
    add("legacy chain of " + std::to_string(links) + ", read link by link",
        [chain](benchmark::State& s) {
          auto next = fn<void*(void*)>(EP("xqb_resbufA_rbnext_get"));
          auto type = fn<short(void*)>(EP("xqb_resbufA_restype_get"));
          for (auto _ : s) {
            int sum = 0;
            for (void* link = chain->data(); link; link = next(link)) sum += type(link);
            benchmark::DoNotOptimize(sum);
          }
        },
        [chain](benchmark::State& s) {
          for (auto _ : s) {
            int sum = 0;
            for (const xqb_resbufA* link = chain->data(); link; link = link->rbnext) sum += link->restype;
            benchmark::DoNotOptimize(sum);
          }
        });
  }
  // A chain handed to the host to convert and release: the library passes
  // the pointers and follows no link, so one link measures it.
  add("legacy chain to ConvertToW and xqb_relrbW",
      [](benchmark::State& s) {
        xqb_resbufA link;
        std::memset(&link, 0, sizeof link);
        auto convert = fn<void*(void*, void*, int)>(EP("CVyAPI_ConvertToW__SWIG_0"));
        auto release = fn<int(void*, void*)>(EP("CVyAPI_xqb_relrbW"));
        CVyAPI* api = VYAPI();
        for (auto _ : s) release(api, convert(api, &link, 1));
      },
      [](benchmark::State& s) {
        xqb_resbufA link;
        std::memset(&link, 0, sizeof link);
        CVyAPI* api = VYAPI();
        for (auto _ : s) api->xqb_relrbW(api->ConvertToW(&link, 1));
      });

  // The 8-bit text setter: a copy, the previous copy freed, the store
  // noted; the limit copies and frees by hand.
  add("legacy text set on a record",
      [](benchmark::State& s) {
        void* value = fn<void*()>(EP("new_xqb_u_valA"))();
        auto set = fn<void(void*, const char*)>(EP("xqb_u_valA_rstring_set"));
        for (auto _ : s) set(value, kCallersText);
        set(value, nullptr);
        fn<void(void*)>(EP("delete_xqb_u_valA"))(value);
      },
      [](benchmark::State& s) {
        xqb_u_valA value;
        std::memset(&value, 0, sizeof value);
        for (auto _ : s) {
          char* copy = copyByHand(kCallersText);
          delete[] value.rstring;
          value.rstring = copy;
          benchmark::ClobberMemory();
        }
        delete[] value.rstring;
      });
  // A link from the host given a text and given back: the host frees the
  // link and the copy.
  add("a link given a text and released",
      [](benchmark::State& s) {
        auto make = fn<void*(void*, int)>(EP("CVyAPI_xqb_newrbA"));
        auto value = fn<void*(void*)>(EP("xqb_resbufA_resval_get"));
        auto set = fn<void(void*, const char*)>(EP("xqb_u_valA_rstring_set"));
        auto release = fn<int(void*, void*)>(EP("CVyAPI_xqb_relrbA"));
        CVyAPI* api = VYAPI();
        for (auto _ : s) {
          void* link = make(api, hostctl::kLegacyTextType);
          set(value(link), kCallersText);
          benchmark::DoNotOptimize(release(api, link));
        }
      },
      [](benchmark::State& s) {
        CVyAPI* api = VYAPI();
        for (auto _ : s) {
          xqb_resbufA* link = api->xqb_newrbA(hostctl::kLegacyTextType);
          char* copy = copyByHand(kCallersText);
          std::memcpy(reinterpret_cast<char*>(link) + 10, &copy, sizeof copy);
          benchmark::DoNotOptimize(api->xqb_relrbA(link));
        }
      });

  add("preference text getter",
      [](benchmark::State& s) {
        CVyPreferencesDisplay* display = hostctl::standInPreferences()->Display();
        display->SetTextFont(CVyString::from_utf8_str("QZ Mono"));
        auto get = fn<void*(void*)>(EP("CVyPreferencesDisplay_GetTextFont"));
        auto destroy = fn<void(void*)>(EP("delete_CVyString"));
        for (auto _ : s) destroy(get(display));
      },
      [](benchmark::State& s) {
        CVyPreferencesDisplay* display = hostctl::standInPreferences()->Display();
        display->SetTextFont(CVyString::from_utf8_str("QZ Mono"));
        for (auto _ : s) benchmark::DoNotOptimize(display->GetTextFont());
      });
}

// ---- running and the table ----

// Keeps each benchmark's median time per iteration (ns).
class Collector : public benchmark::ConsoleReporter {
 public:
  explicit Collector(bool smoke) : m_smoke(smoke) {}
  // In a full run only the median over the repetitions is kept. A smoke run has one repetition and
  // so no aggregates; there every run is kept and nothing is printed.
  void ReportRuns(const std::vector<Run>& runs) override {
    if (!m_smoke) ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (!m_smoke && r.aggregate_name != "median") continue;
      // The function name is the registered name without the suffixes the benchmark library adds,
      // such as the thread count, so it equals the key that printTable looks up.
      std::string name = r.run_name.function_name;
      medians[name] = r.GetAdjustedRealTime();
    }
  }
  std::map<std::string, double> medians;

 private:
  bool m_smoke;
};

// Registers the floor and then two benchmarks per case, so defineCases must have filled the list.
// The configured nanosecond unit is also the unit of the collected medians.
void registerAll(bool smoke) {
  auto configure = [smoke](benchmark::internal::Benchmark* b, int threads) {
    b->Unit(benchmark::kNanosecond);
    if (threads > 1) b->Threads(threads);
    // Smoke mode fixes one iteration, which skips the search for a stable count. Otherwise five
    // repetitions give the median: times of 10, 11, 12, 30 and 31 yield 12.
    if (smoke) b->Iterations(1);
    else b->Repetitions(5)->ReportAggregatesOnly(true);
  };
  // Stays open for the rest of the process, because the floor benchmark calls into it later.
  void* floorLibrary = dlopen(QORT_BENCH_FLOOR, RTLD_NOW | RTLD_LOCAL);
  if (!floorLibrary) {
    std::fprintf(stderr, "cannot load %s\n", QORT_BENCH_FLOOR);
    std::exit(2);
  }
  auto empty = reinterpret_cast<void* (*)(void*)>(dlsym(floorLibrary, "qort_bench_empty"));
  configure(benchmark::RegisterBenchmark("floor", [empty](benchmark::State& s) {
              int x = 0;
              for (auto _ : s) benchmark::DoNotOptimize(empty(&x));
            }), 1);
  for (const Case& c : g_cases) {
    // The suffixes " | library" and " | limit" tie the arms to printTable, which builds the same
    // strings; change them in both places.
    configure(benchmark::RegisterBenchmark((c.name + " | library").c_str(), c.library), c.threads);
    configure(benchmark::RegisterBenchmark((c.name + " | limit").c_str(), c.limit), c.threads);
  }
}

void printTable(const std::map<std::string, double>& m) {
  // A benchmark filter can leave the floor out. It then counts as zero, and the ratio compares
  // with the limit alone.
  const double floorNs = m.count("floor") ? m.at("floor") : 0.0;
  std::printf("\n%-44s %12s %12s %8s\n", "case", "median ns", "limit ns", "ratio");
  std::printf("%-44s %12s %12.2f\n", "floor (empty call into another library)", "", floorNs);
  for (const Case& c : g_cases) {
    auto lib = m.find(c.name + " | library");
    auto lim = m.find(c.name + " | limit");
    // A filter may also have run only one arm, or neither; such a case gets no row.
    if (lib == m.end() || lim == m.end()) continue;
    // With a library median of 6 ns, a limit of 2 and a floor of 3 this is 6 / 5 = 1.20, which
    // gets the star.
    const double ratio = lib->second / (lim->second + floorNs);
    std::printf("%-44s %12.2f %12.2f %8.2f%s\n", c.name.c_str(), lib->second, lim->second, ratio,
                ratio > 1.1 ? "  *" : "");
  }
  std::printf("\nratio = median / (limit + floor); * above 1.1\n");
}

}  // namespace

// Takes out its own flag, then loads the library, defines and registers the cases, and runs them.
// Registration must come before the run, and the table after it, since the collector fills up
// during the run.
int main(int argc, char** argv) {
  bool smoke = false;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--smoke") == 0) smoke = true;
    else args.push_back(argv[i]);
  }
  // A writable array rather than a literal, because the argument list holds char pointers that are
  // not const.
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  // Goes in at position 1 because position 0 must remain the program name.
  if (!smoke) args.insert(args.begin() + 1, interleave);  // flags given later still win
  // Counted after the insertion, so that the added flag is included.
  int n = int(args.size());
  loadLibrary();
  // The stand-in's call records would otherwise dominate what is measured.
  hostctl::setRecording(false);
  defineCases();
  registerAll(smoke);
  benchmark::Initialize(&n, args.data());
  Collector collector(smoke);
  // Passing the collector replaces the default console reporter, so what appears during the run is
  // what the collector lets through.
  benchmark::RunSpecifiedBenchmarks(&collector);
  if (!smoke) printTable(collector.medians);
  else std::printf("%zu cases ran once\n", g_cases.size());
  benchmark::Shutdown();
  return 0;
}
