// The module function that lends the legacy function interface.
#include "harness/Harness.h"
#include "hostctl/Record.h"
#include "hostctl/Services.h"
#include "qzkernel/CVyAPI.h"

namespace {

class LegacyApi : public harness::BoundaryTest {
 protected:
  void TearDown() override {
    hostctl::installVyAPI(nullptr);
    BoundaryTest::TearDown();
  }
  void* (*vyapi)() = b.fn<void*()>("CSharp_QORT_DOT_NET_VYAPI");
};

class OtherApi : public CVyAPI {};

TEST_F(LegacyApi, LendsTheHostsCurrentInterface) {
  hostctl::clearCalls();
  EXPECT_EQ(vyapi(), hostctl::standInVyAPI());
  EXPECT_EQ(hostctl::calls(), std::vector<std::string>{"VYAPI()"});
  OtherApi other;
  hostctl::installVyAPI(&other);
  EXPECT_EQ(vyapi(), static_cast<CVyAPI*>(&other));
}

TEST_F(LegacyApi, HostErrorGivesNull) {
  OdEdCancel cancel;
  hostctl::failNextCall([&] { throw cancel; });
  EXPECT_EQ(vyapi(), nullptr);
  ASSERT_EQ(b.hostErrors.size(), 1u);
  EXPECT_EQ(b.hostErrors[0].context, cancel.context());
  EXPECT_TRUE(b.arguments.empty());
}

}  // namespace
