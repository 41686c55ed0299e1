// The ADS-name registry through a probe entry point: what the host sees
// during the call, what is left after it, and many callers at once.
#include <cstring>
#include <thread>
#include <vector>
#include "harness/Harness.h"
#include "hostctl/Record.h"
#include "frame/adsname.h"

// Drives the registry through probe entry points with blocks laid out like the managed ones. A
// call registers its blocks by address, lets the host read the tags, and clears the entries on a
// normal return, which the tests confirm by a registry size of 0. A host error skips the clearing,
// and one test follows the leftovers into the next call.
#define EP(name) "CSharp_QORT_DOT_NET_" name

namespace {

typedef int AdsNames(void*, void*, void*, int*);

struct Block {
  AdsNameArgument arg;
  Block(int32_t tag, int64_t w0, int64_t w1) { arg.tag = tag; arg.name[0] = w0; arg.name[1] = w1; }
  void* p() { return &arg; }
};

class AdsNameRegistryTest : public harness::BoundaryTest {
 protected:
  AdsNames* names = b.fn<AdsNames>(EP("probe_adsNames"));
  int size() { return b.fn<int()>(EP("probe_registrySize"))(); }
  int tagOf(Block& k) { return b.fn<int(void*, int)>(EP("probe_registryTag"))(k.p(), -999); }
};

TEST_F(AdsNameRegistryTest, HostGetsTheNameAfterTheTag) {
  Block k(7, 40, 2);
  // 40 + 2: the result would differ if the name were read from the block's start, where the 7
  // sits.
  EXPECT_EQ(b.fn<int(void*)>(EP("probe_adsName"))(k.p()), 42);
  EXPECT_EQ(size(), 0);
}

TEST_F(AdsNameRegistryTest, ANullBlockRegistersNothingAndGivesTheHostNull) {
  // Points at itself so that it starts non-null; only a write by the call can make it null.
  void* seen = &seen;
  EXPECT_EQ(b.fn<int(void*, void**)>(EP("probe_adsNameAddress"))(nullptr, &seen), 1);
  EXPECT_EQ(seen, nullptr);
  Block a(5, 0, 0), c(6, 0, 0);
  int tags[3] = {0, 0, 0};
  EXPECT_EQ(names(a.p(), nullptr, c.p(), tags), 2);
  EXPECT_EQ(tags[0], 5);
  EXPECT_EQ(tags[2], 6);
  EXPECT_EQ(size(), 0);
}

TEST_F(AdsNameRegistryTest, EveryArgumentIsRegisteredForTheCallOnly) {
  Block a(1, 0, 0), c(2, 0, 0), d(3, 0, 0);
  int seen[3] = {0, 0, 0};
  EXPECT_EQ(names(a.p(), c.p(), d.p(), seen), 3);
  EXPECT_EQ(seen[0], 1);
  EXPECT_EQ(seen[1], 2);
  EXPECT_EQ(seen[2], 3);
  EXPECT_EQ(size(), 0);
}

TEST_F(AdsNameRegistryTest, TheSameAddressIsOneEntryAndKeepsItsFirstTag) {
  Block a(11, 0, 0), c(12, 0, 0);
  int seen[3] = {0, 0, 0};
  EXPECT_EQ(names(a.p(), a.p(), c.p(), seen), 3);
  EXPECT_EQ(seen[0], 11);
  EXPECT_EQ(seen[1], 11);
  EXPECT_EQ(size(), 0);  // the second unregistration finds nothing and changes nothing
}

TEST_F(AdsNameRegistryTest, AHostErrorLeavesTheEntriesUntilALaterCallEnds) {
  Block a(21, 0, 0), c(22, 0, 0), d(23, 0, 0);
  // The throw skips the unregistering, so three entries stay behind under the blocks' name
  // addresses.
  hostctl::failNextCall([] { throw OdEdCancel(); });
  EXPECT_EQ(names(a.p(), c.p(), d.p(), nullptr), 0);
  ASSERT_EQ(b.hostErrors.size(), 1u);
  EXPECT_EQ(size(), 3);
  EXPECT_EQ(tagOf(c), 22);

  // the same block with another tag: the first tag stays until the call ends
  c.arg.tag = 99;
  // The key is already present, so 99 is ignored and 22 is seen; the normal return then erases the
  // old entries.
  int seen[3] = {0, 0, 0};
  EXPECT_EQ(names(a.p(), c.p(), d.p(), seen), 3);
  EXPECT_EQ(seen[1], 22);
  EXPECT_EQ(size(), 0);
}

TEST_F(AdsNameRegistryTest, ConcurrentCallersSeeTheirOwnEntries) {
  const int threads = 8, calls = 2000;
  std::vector<int> failures(threads, 0);
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&, t] {
      std::vector<Block> blocks;
      // Tags differ between threads: thread 3 uses 30 to 32. Addresses are taken only after the
      // vector is filled, since growing it moves the blocks.
      for (int i = 0; i < 3; ++i) blocks.emplace_back(t * 10 + i, t, i);
      for (int n = 0; n < calls; ++n) {
        int seen[3] = {-1, -1, -1};
        int registered = names(blocks[0].p(), blocks[1].p(), blocks[2].p(), seen);
        // Each thread writes only its own slot, read after the join, so the counters need no lock.
        if (registered != 3 || seen[0] != t * 10 || seen[1] != t * 10 + 1 || seen[2] != t * 10 + 2) ++failures[t];
      }
    });
  }
  for (std::thread& th : pool) th.join();
  for (int t = 0; t < threads; ++t) EXPECT_EQ(failures[t], 0) << "thread " << t;
  EXPECT_EQ(size(), 0);
  EXPECT_TRUE(b.hostErrors.empty());
}

}  // namespace
