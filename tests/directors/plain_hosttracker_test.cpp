// An edit-input tracker the host made is no director: the entry points of
// the protected pair, which reach it through the director's forwarders,
// leave it alone and give the neutral value instead of following a null
// downcast.
#include "plain_support.h"
#include "qzkernel/CVyEdInputTracker.h"

namespace {
using namespace plain;

struct HostTracker : CVyEdInputTracker {
  void setValue(const OdGePoint3d&) override {}
};

TEST_F(PlainDirectorTest, TheProtectedPairOfAHostTrackerCallsNothing) {
  HostTracker tracker;
  hostctl::clearCalls();
  OdGsView* const view = reinterpret_cast<OdGsView*>(0xE201);
  const std::string prefix = "CSharp_QORT_DOT_NET_CVyEdInputTracker_";
  for (const char* suffix : {"", "SwigExplicitCVyEdInputTracker"}) {
    SCOPED_TRACE(suffix);
    EXPECT_EQ(fn<int(void*, void*)>((prefix + "addDrawables" + suffix).c_str())(&tracker, view), 0);
    fn<void(void*, void*)>((prefix + "removeDrawables" + suffix).c_str())(&tracker, view);
  }
  EXPECT_TRUE(hostCalls().empty());
  EXPECT_TRUE(b.arguments.empty());
  EXPECT_TRUE(b.hostErrors.empty());
}

}  // namespace
