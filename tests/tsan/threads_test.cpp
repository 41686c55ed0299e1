// Eight threads at once over what the boundary shares between threads: the
// counts of detached and boxed results and of host-error contexts, the
// ADS-name registry, the legacy setters' record of what they stored,
// directors that the host calls on several threads while managed code makes
// and deletes others, the one-time creation of the shared fallback string,
// and the first key sequences a process parses. Run under ThreadSanitizer:
// a race fails the run.
//
// The managed side's callbacks are registered once, before any thread
// starts, as the boundary's contract asks; they count atomically.
#include <QKeySequence>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>
#include "harness/Harness.h"
#include "hostctl/Legacy.h"
#include "hostctl/Record.h"
#include "hostctl/Services.h"
#include "hostctl/UIItems.h"
#include "oda/OdError.h"
#include "qzkernel/CVyCommand.h"
#include "qzkernel/CVyDatabase.h"
#include "qzkernel/CVyDocument.h"
#include "qzkernel/CVyTracker.h"
#include "qzkernel/CVyUIItems.h"
#include "frame/adsname.h"
#include "win/Win.h"

namespace {

constexpr int kThreads = 8;

std::atomic<int> g_hostErrors{0}, g_nullReports{0}, g_otherReports{0}, g_delegateCalls{0};

void onHostError(OdErrorContext* context) {
  ++g_hostErrors;
  if (context) context->release();  // the managed side gives its reference back
}
void onArgument(const char*, const char*) { ++g_otherReports; }
void onArgumentNull(const char*, const char*) { ++g_nullReports; }

// Runs body(thread index) on kThreads threads released at one moment.
void together(const std::function<void(int)>& body) {
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      ++ready;
      while (ready.load() < kThreads) std::this_thread::yield();
      body(t);
    });
  for (std::thread& t : threads) t.join();
}

class Threads : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    harness::Boundary& b = harness::Boundary::get();
    typedef void (*Argument)(const char*, const char*);
    b.fn<void(Argument, Argument, Argument)>("SWIGRegisterExceptionArgumentCallbacks_QORTGlobals")(
        onArgument, onArgumentNull, onArgument);
    b.fn<void(void (*)(OdErrorContext*))>("CustomExceptionRegisterCallback")(onHostError);
    hostctl::setRecording(false);
  }
  void SetUp() override { g_hostErrors = g_nullReports = g_otherReports = g_delegateCalls = 0; }
  template <class F>
  F* fn(const char* name) { return harness::Boundary::get().fn<F>(name); }
};

TEST_F(Threads, DetachedAndBoxedResultsCountTheirReferences) {
  OdSmartPtr<CVyDatabase> db = CVyDatabase::createObject();
  OdSmartPtr<CVyDocument> doc = CVyDocument::createObject();
  auto castDatabase = fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyDatabase_cast");
  auto deleteDatabase = fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyDatabase");
  auto castDocument = fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyDocument_cast");
  together([&](int) {
    for (int i = 0; i < 5000; ++i) {
      void* detached = castDatabase(db.get());  // carries one reference
      // the boxed holder belongs to the managed side, which frees it as
      // the module of its proxy does
      auto* boxed = static_cast<OdSmartPtr<CVyDocument>*>(castDocument(doc.get()));
      deleteDatabase(detached);
      delete boxed;
    }
  });
  EXPECT_EQ(db->numRefs(), 1);
  EXPECT_EQ(doc->numRefs(), 1);
}

// Class pointer arrays that share one counted buffer, copied, changed (each
// change gives the copy a buffer of its own) and deleted on every thread.
TEST_F(Threads, SharedArrayBuffersCountTheirArrays) {
  auto make = fn<void*()>("CSharp_new_ClassPtrArray__SWIG_0");
  auto copy = fn<void*(void*)>("CSharp_new_ClassPtrArray__SWIG_1");
  auto add = fn<void(void*, void*)>("CSharp_QORT_DOT_NET_ClassPtrArray_Add");
  auto set = fn<void(void*, int, void*)>("CSharp_QORT_DOT_NET_ClassPtrArray_setitem");
  auto get = fn<void*(void*, int)>("CSharp_QORT_DOT_NET_ClassPtrArray_getitem");
  auto destroy = fn<void(void*)>("CSharp_QORT_DOT_NET_delete_ClassPtrArray");
  void* source = make();
  for (int i = 0; i < 16; ++i) add(source, reinterpret_cast<void*>(uintptr_t(0x1000 + i)));
  together([&](int t) {
    for (int i = 0; i < 3000; ++i) {
      void* a = copy(source);
      void* b = copy(a);
      if (i % 2) set(b, t, reinterpret_cast<void*>(uintptr_t(0x9000 + t)));
      destroy(a);
      EXPECT_EQ(get(b, 0), t == 0 && i % 2 ? reinterpret_cast<void*>(0x9000) : reinterpret_cast<void*>(0x1000));
      destroy(b);
    }
  });
  for (int i = 0; i < 16; ++i) EXPECT_EQ(get(source, i), reinterpret_cast<void*>(uintptr_t(0x1000 + i)));
  destroy(source);
  EXPECT_EQ(g_hostErrors.load(), 0);
}

TEST_F(Threads, OneErrorContextReportedOnEveryThread) {
  OdError shared(eInvalidInput);
  OdErrorContext* context = shared.context();
  const int before = context->numRefs();
  std::vector<OdSmartPtr<CVyDatabase>> dbs;
  for (int t = 0; t < kThreads; ++t) dbs.push_back(CVyDatabase::createObject());
  auto get = fn<OdChar*(void*)>("CSharp_QORT_DOT_NET_CVyDatabase_getUSERS1");
  together([&](int t) {
    hostctl::failCallsOnThisThread([context] { throw OdError(context); });
    for (int i = 0; i < 5000; ++i) EXPECT_EQ(get(dbs[t].get()), nullptr);
    hostctl::failCallsOnThisThread(nullptr);
  });
  EXPECT_EQ(g_hostErrors.load(), kThreads * 5000);
  EXPECT_EQ(context->numRefs(), before);
}

TEST_F(Threads, AdsNameArgumentsRegisterOnEveryThread) {
  CVyAPI* api = hostctl::standInVyAPI();
  auto checkFilter = fn<unsigned(void*, void*, void*)>("CSharp_QORT_DOT_NET_CVyAPI_CheckFilter");
  together([&](int t) {
    // Blocks of this thread, and one block that every thread shares.
    static AdsNameArgument sharedBlock{7, {1, 2}};
    AdsNameArgument own[4] = {{t, {t, 1}}, {t, {t, 2}}, {t, {t, 3}}, {t, {t, 4}}};
    for (int i = 0; i < 4000; ++i) {
      if (i % 16 == 0) hostctl::failCallsOnThisThread([] { throw OdEdCancel(); });
      checkFilter(api, &own[i % 4], nullptr);
      checkFilter(api, &sharedBlock, nullptr);
      hostctl::failCallsOnThisThread(nullptr);
    }
  });
  EXPECT_GT(g_hostErrors.load(), 0);
}

// Every delegate slot of a counted director: one shape (six integer
// registers in, one out) serves them all on x86-64.
uint64_t countingDelegate(uint64_t, uint64_t, uint64_t, uint64_t, uint64_t, uint64_t) {
  ++g_delegateCalls;
  return 42;
}

TEST_F(Threads, DirectorsCalledByTheHostWhileOthersComeAndGo) {
  using Connect = void(void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*);
  auto create = fn<void*()>("CSharp_new_CVyCommand");
  auto connect = fn<Connect>("CSharp_QORT_DOT_NET_CVyCommand_director_connect");
  auto destroy = fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyCommand");
  void* d = reinterpret_cast<void*>(&countingDelegate);
  auto makeConnected = [&] {
    void* c = create();
    connect(c, d, d, d, d, d, d, d, d, d, d, d, d);
    return c;
  };
  void* shared = makeConnected();
  CVyCommand* host = static_cast<CVyCommand*>(shared);
  std::atomic<int> hostCalls{0};
  together([&](int t) {
    if (t == 0) {  // the managed side: directors made, connected and deleted
      for (int i = 0; i < 2000; ++i) destroy(makeConnected());
      return;
    }
    for (int i = 0; i < 5000; ++i) {  // the host: holds a reference while it calls
      host->addRef();
      EXPECT_EQ(host->Execute(nullptr), 42);
      host->release();
      ++hostCalls;
    }
  });
  EXPECT_EQ(host->numRefs(), 1);
  EXPECT_EQ(g_delegateCalls.load(), hostCalls.load());
  destroy(shared);
}

// The tracker directors share one fallback name for a delegate that gives
// null; the first calls on several threads at once create it once.
TEST_F(Threads, TheSharedFallbackNameIsMadeOnce) {
  using Connect = void(void*, void*, void*, void*, void*, void*, void*, void*);
  auto create = fn<void*()>("CSharp_QORT_DOT_NET_new_CVyTracker");
  auto connect = fn<Connect>("CSharp_QORT_DOT_NET_CVyTracker_director_connect");
  auto destroy = fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyTracker");
  void* nullName = reinterpret_cast<void*>(+[]() -> void* { return nullptr; });
  std::vector<void*> trackers;
  for (int t = 0; t < kThreads; ++t) {
    trackers.push_back(create());
    connect(trackers.back(), nullptr, nullptr, nullptr, nullName, nullptr, nullptr, nullptr);
  }
  std::vector<const CVyString*> seen(kThreads);
  together([&](int t) { seen[t] = &static_cast<CVyTracker*>(trackers[t])->GetName(); });
  for (int t = 0; t < kThreads; ++t) {
    EXPECT_EQ(seen[t], seen[0]);
    EXPECT_TRUE(seen[t]->isEmpty());
  }
  EXPECT_EQ(g_nullReports.load(), kThreads);
  for (void* t : trackers) destroy(t);
}

// The legacy setters' record of the caller's live records and what they
// stored: texts, buffers and polygon counts set, read and given back on
// every thread, each thread on records of its own; links from xqb_newrbA
// given a text and given back, so that every thread's release forgets the
// links of all.
TEST_F(Threads, LegacySettersNoteTheirStoresOnEveryThread) {
  auto newValue = fn<void*()>("CSharp_QORT_DOT_NET_new_xqb_u_valA");
  auto deleteValue = fn<void(void*)>("CSharp_QORT_DOT_NET_delete_xqb_u_valA");
  auto setReal = fn<void(void*, double)>("CSharp_QORT_DOT_NET_xqb_u_valA_rreal_set");
  auto setText = fn<void(void*, const char*)>("CSharp_QORT_DOT_NET_xqb_u_valA_rstring_set");
  auto setBuffer = fn<void(void*, const char*)>("CSharp_QORT_DOT_NET_xqb_binaryA_buf_set");
  auto newPoly = fn<void*()>("CSharp_QORT_DOT_NET_new_P_FILL_POLY");
  auto deletePoly = fn<void(void*)>("CSharp_QORT_DOT_NET_delete_P_FILL_POLY");
  auto setCounts = fn<void(void*, const void*)>("CSharp_QORT_DOT_NET_P_FILL_POLY_PolyCounts_set");
  auto getCounts = fn<void*(void*)>("CSharp_QORT_DOT_NET_P_FILL_POLY_PolyCounts_get");
  auto newLink = fn<void*(void*, int)>("CSharp_QORT_DOT_NET_CVyAPI_xqb_newrbA");
  auto giveBack = fn<int(void*, void*)>("CSharp_QORT_DOT_NET_CVyAPI_xqb_relrbA");
  CVyAPI* api = hostctl::standInVyAPI();
  std::atomic<int> wrong{0};
  together([&](int t) {
    const int32_t counts[] = {2, t, t + 1};
    for (int i = 0; i < 2000; ++i) {
      void* value = newValue();
      setReal(value, i);
      setText(value, "text");
      setBuffer(value, "buffer");
      setBuffer(value, nullptr);
      deleteValue(value);
      void* poly = newPoly();
      setCounts(poly, counts);
      int32_t* block = static_cast<int32_t*>(getCounts(poly));
      if (block[0] != 2 || block[1] != t) ++wrong;
      CoTaskMemFree(block);
      void* array;
      std::memcpy(&array, static_cast<char*>(poly) + 8, sizeof array);
      CoTaskMemFree(array);
      deletePoly(poly);
      void* link = newLink(api, hostctl::kLegacyTextType);
      setText(static_cast<char*>(link) + 10, "text");  // the host frees it with the link
      giveBack(api, link);
    }
  });
  EXPECT_EQ(wrong.load(), 0);
}

// Qt reads native key text through a table it fills on first use. This
// case has a ctest entry of its own, so that no sequence was parsed in the
// process before its eight threads set their first ones at once; each host
// item must then hold the sequence it was given.
class FirstKeySequences : public Threads {};

TEST_F(FirstKeySequences, EightThreadsSetTheirFirstSequencesAtOnce) {
  auto setAccelerator = fn<void(void*, void*)>("CSharp_CVyUIAccelerator_SetKeySequence");
  auto setOverride = fn<void(void*, void*)>("CSharp_CVyUITempOverrideKey_SetKeySequence");
  const char* const sequences[kThreads] = {"Ctrl+S", "Ctrl+Shift+F5", "Alt+X",         "Ctrl+K, Ctrl+C",
                                           "Shift+Del", "Ctrl+Alt+Home", "Ctrl+Shift+Z", "Alt+F4"};
  // The host's items, made before the threads start, as the host makes them.
  std::vector<CVyUIAccelerator*> accelerators;
  std::vector<CVyUITempOverrideKey*> overrides;
  for (int t = 0; t < kThreads; ++t) {
    accelerators.push_back(hostctl::newAccelerator());
    overrides.push_back(hostctl::newTempOverrideKey());
  }
  together([&](int t) {
    CVyString keys = CVyString::from_utf8_str(sequences[t]);
    if (t % 2) setAccelerator(accelerators[t], &keys);
    else setOverride(overrides[t], &keys);
  });
  for (int t = 0; t < kThreads; ++t) {
    const QKeySequence& held = t % 2 ? accelerators[t]->GetKeySequence() : overrides[t]->GetKeySequence();
    EXPECT_EQ(held.toString(QKeySequence::PortableText).toStdString(), sequences[t]) << "thread " << t;
  }
  EXPECT_EQ(g_hostErrors.load() + g_nullReports.load() + g_otherReports.load(), 0);
}

}  // namespace
