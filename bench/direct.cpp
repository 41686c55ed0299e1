// The managed benchmark's limits: the host operations of its cases called
// without the library, so that a managed limit is a platform invoke plus
// the host's own cost, as the C++ limit is the host call plus the floor.
#include "bench/HandTracker.h"
#include "oda/OdString.h"
#include "qzkernel/CVyDatabase.h"

#define DIRECT extern "C" __attribute__((visibility("default")))

DIRECT double qort_bench_direct_getTEXTSIZE(void* db) { return static_cast<CVyDatabase*>(db)->getTEXTSIZE(); }
// The host's string is made and dropped; its length keeps the call.
DIRECT int qort_bench_direct_getUSERS1(void* db) { return static_cast<CVyDatabase*>(db)->getUSERS1().getLength(); }

DIRECT void* qort_bench_direct_newHandTracker(HandTracker::EagerDelegate eager) {
  HandTracker* t = new HandTracker();
  t->eager = eager;
  return t;
}
DIRECT unsigned qort_bench_direct_IsEager(void* tracker, const void* hit) {
  return static_cast<CVyTracker*>(tracker)->IsEager(static_cast<const CVyHitTestInfo*>(hit)) ? 1 : 0;
}
DIRECT void qort_bench_direct_deleteHandTracker(void* tracker) { delete static_cast<HandTracker*>(tracker); }
