// The user-interface root's reactor registration and the contextual ribbon
// state.
#include <gmock/gmock.h>
#include <sstream>
#include "harness/Harness.h"
#include "harness/ServicesFixture.h"
#include "hostctl/Record.h"
#include "hostctl/Services.h"
#include "qzkernel/CVyRibbonContextualState.h"
#include "qzkernel/CVyUI.h"

using ::testing::Return;
using ::testing::Throw;

namespace {

using harness::addr;

// Calls the exported entry points by name through b.fn, hands them raw pointers, and checks what
// comes out on the host side: the reactor list and call record kept by hostctl, or a mock's
// answers. An exception thrown by the host must not escape an entry point; it is collected in
// b.hostErrors, and a call with a result gives zero or null instead.
class UiTest : public harness::ServicesFixture {
 protected:
  int anchor = 0;
};

TEST_F(UiTest, ReactorsReachTheHostUnchanged) {
  auto add = b.fn<void(void*, void*)>("CSharp_QORT_DOT_NET_CVyUI_AddUIReactor");
  auto remove = b.fn<void(void*, void*)>("CSharp_QORT_DOT_NET_CVyUI_RemoveUIReactor");
  void* ui = hostctl::standInUI();
  // Only the address matters: anchor is an int, so nothing may call through this pointer.
  auto* reactor = reinterpret_cast<CVyUIReactor*>(&anchor);

  add(ui, reactor);
  add(ui, nullptr);  // not checked
  EXPECT_EQ(hostctl::uiReactors(), (std::vector<CVyUIReactor*>{reactor, nullptr}));
  // Null is matched like any other entry, so {reactor, null} shrinks to {reactor}.
  remove(ui, nullptr);
  EXPECT_EQ(hostctl::uiReactors(), std::vector<CVyUIReactor*>{reactor});
  EXPECT_EQ(hostctl::calls(), (std::vector<std::string>{"CVyUI::AddUIReactor(" + addr(reactor) + ")",
                                                        "CVyUI::AddUIReactor(null)", "CVyUI::RemoveUIReactor(null)"}));
  EXPECT_TRUE(b.arguments.empty());

  // The armed failure strikes the next host call, so the list must still hold one reactor, not
  // two.
  hostctl::failNextCall([] { throw OdEdCancel(); });
  add(ui, reactor);
  EXPECT_EQ(b.hostErrors.size(), 1u);
  EXPECT_EQ(hostctl::uiReactors(), std::vector<CVyUIReactor*>{reactor});
}

// The flag is optional, and must outlive the object because the destructor writes through it.
class FakeState : public CVyRibbonContextualState {
 public:
  explicit FakeState(bool* destroyed = nullptr) : m_destroyed(destroyed) {}
  ~FakeState() override {
    if (m_destroyed) *m_destroyed = true;
  }
  MOCK_METHOD(int, GetType, (), (override));
  MOCK_METHOD(void*, GetData, (), (override));

 private:
  bool* m_destroyed;
};

TEST_F(UiTest, RibbonStateGivesTheHostsTypeAndData) {
  auto type = b.fn<int(void*)>("CSharp_QORT_DOT_NET_CVyRibbonContextualState_GetType");
  auto data = b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyRibbonContextualState_GetData");
  FakeState state;
  // The actions are used up in order: the first call of each getter returns a value, the second
  // throws.
  EXPECT_CALL(state, GetType()).WillOnce(Return(-7)).WillOnce(Throw(OdError(eNotApplicable)));
  EXPECT_CALL(state, GetData()).WillOnce(Return(&anchor)).WillOnce(Throw(OdEdCancel()));

  EXPECT_EQ(type(&state), -7);
  EXPECT_EQ(data(&state), &anchor);
  EXPECT_TRUE(b.hostErrors.empty());
  EXPECT_EQ(type(&state), 0);
  EXPECT_EQ(data(&state), nullptr);
  // Stops here on a mismatch, since the next line indexes the list.
  ASSERT_EQ(b.hostErrors.size(), 2u);
  EXPECT_EQ(b.hostErrors[0].context->code(), eNotApplicable);
}

TEST_F(UiTest, RibbonStateDeletionRunsTheVirtualDestructor) {
  auto destroy = b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyRibbonContextualState");
  bool destroyed = false;
  // The entry point takes ownership; the flag lives outside the object, so it can be read after
  // the delete.
  destroy(new FakeState(&destroyed));
  EXPECT_TRUE(destroyed);
  destroy(nullptr);
  EXPECT_TRUE(b.hostErrors.empty());
}

}  // namespace
