// The history stack director: five pure methods, all managed.
#include "plain_support.h"
#include "qzkernel/CVyHistoryStack.h"

namespace {
using namespace plain;

const char kPrefix[] = "CSharp_QORT_DOT_NET_CVyHistoryStack_";
// The delegates are lambdas without captures, which the unary plus turns into plain function
// pointers. They can hold no state, so a test sets these three variables to choose what the next
// call answers.
unsigned g_empty = 0;
CVyHistoryItem* g_top = nullptr;
int g_depth = 0;

// All five slots are void*, so position alone says which method a pointer serves. Swapping two
// entries would still compile but would call a function through the wrong signature.
std::array<void*, 5> allDelegates() {
  return {delegate(+[]() -> unsigned { note("IsEmpty"); return g_empty; }),
          delegate(+[]() -> void* { note("Top"); return g_top; }),
          delegate(+[] { note("Pop"); }),
          delegate(+[](void* item) { note("Push", item); }),
          delegate(+[]() -> int { note("GetStackDepth"); return g_depth; })};
}

class HistoryStack : public PlainDirectorTest {
 protected:
  void SetUp() override {
    PlainDirectorTest::SetUp();
    self = create();
    ASSERT_NE(self, nullptr);
    // These globals outlive a test. Without the reset, g_top could still point at a local item of
    // an earlier test, and the null top test would get no null.
    g_empty = 0;
    g_top = nullptr;
    g_depth = 0;
  }
  void TearDown() override {
    destroy(self);
    PlainDirectorTest::TearDown();
  }
  void* create() { return fn<void*()>("CSharp_QORT_DOT_NET_new_CVyHistoryStack")(); }
  void destroy(void* p) { fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyHistoryStack")(p); }
  CVyHistoryStack* host() { return static_cast<CVyHistoryStack*>(self); }
  void connectAll(void* p) { connect("CSharp_QORT_DOT_NET_CVyHistoryStack_director_connect", p, allDelegates()); }
  template <class F>
  F* entry(const char* method) { return fn<F>((kPrefix + std::string(method)).c_str()); }
  void* self = nullptr;
};

TEST_F(HistoryStack, EveryMethodRaisesUntilConnected) {
  CVyHistoryItem item;
  struct Case { const char* method; std::function<void()> call; };
  const Case cases[] = {
      {"IsEmpty", [&] { host()->IsEmpty(); }},
      {"Top", [&] { host()->Top(); }},
      {"Pop", [&] { host()->Pop(); }},
      {"Push", [&] { host()->Push(item); }},
      {"GetStackDepth", [&] { entry<int(void*)>("GetStackDepth")(self); }},
  };
  // Four of the calls go through the host's virtual methods and GetStackDepth through its entry
  // point; both routes must raise the same message, completed by the method name.
  for (const Case& c : cases)
    EXPECT_EQ(raised(c.call), std::string("Attempt to invoke pure virtual method CVyHistoryStack::") + c.method);
  EXPECT_TRUE(b.hostErrors.empty());
}

TEST_F(HistoryStack, DelegatesCarryTheStack) {
  connectAll(self);
  CVyHistoryItem item, pushed;
  g_top = &item;
  g_depth = -3;
  // The low byte of 256 is zero, so a conversion that kept one byte would answer false. Expecting
  // true shows that the whole number is compared with zero.
  g_empty = 256;
  EXPECT_TRUE(host()->IsEmpty());
  g_empty = 0;
  EXPECT_FALSE(host()->IsEmpty());
  EXPECT_EQ(&host()->Top(), &item);
  host()->Pop();
  host()->Push(pushed);
  EXPECT_EQ(host()->GetStackDepth(), -3);
  EXPECT_EQ(delegateCalls(), (std::vector<std::string>{"IsEmpty()", "IsEmpty()", "Top()", "Pop()",
                                                       "Push(" + addr(&pushed) + ")", "GetStackDepth()"}));
  // the same through the managed side's entry points
  g_empty = 3;
  // The delegate answers 3 and the entry point gives 1, so the flag is normalised to a bool on the
  // way through.
  EXPECT_EQ(entry<unsigned(void*)>("IsEmpty")(self), 1u);
  EXPECT_EQ(entry<void*(void*)>("Top")(self), &item);
  EXPECT_EQ(entry<int(void*)>("GetStackDepth")(self), -3);
  delegateCalls().clear();
  entry<void(void*, void*)>("Push")(self, &pushed);
  entry<void(void*)>("Pop")(self);
  EXPECT_EQ(delegateCalls(), (std::vector<std::string>{"Push(" + addr(&pushed) + ")", "Pop()"}));
  EXPECT_TRUE(b.arguments.empty());
}

TEST_F(HistoryStack, NullTopIsReportedAndGivesOneSharedItem) {
  connectAll(self);
  void* other = create();
  connectAll(other);
  CVyHistoryItem* first = &host()->Top();
  EXPECT_EQ(harness::nullReport(), "Unexpected null return for type CVyHistoryItem &");
  // Dropping the first report lets the count below start at zero; the two Top calls that follow,
  // one on each director, then make 2.
  b.reset();
  // The same address comes back on a repeated call and from a second director, so callers must not
  // treat the substitute item as their own.
  EXPECT_EQ(&host()->Top(), first);
  EXPECT_EQ(entry<void*(void*)>("Top")(other), first);
  EXPECT_EQ(b.arguments.size(), 2u);  // one report per call
  destroy(other);
}

TEST_F(HistoryStack, NullPushIsReportedAndTheDelegateNotCalled) {
  connectAll(self);
  entry<void(void*, void*)>("Push")(self, nullptr);
  EXPECT_EQ(harness::nullReport(), "CVyHistoryItem & type is null");
  EXPECT_TRUE(delegateCalls().empty());
}

TEST_F(HistoryStack, ConstructorErrorGivesNullAndDeleteIgnoresNull) {
  hostctl::clearCalls();
  // The failure is armed for the next host call, which is the constructor inside create(). The
  // constructor is logged although it throws, and neither the failed object nor the null delete
  // adds a destructor entry.
  hostctl::failNextCall([] { throw OdError(eNotApplicable); });
  EXPECT_EQ(create(), nullptr);
  ASSERT_EQ(b.hostErrors.size(), 1u);
  destroy(nullptr);
  EXPECT_EQ(hostCalls(), std::vector<std::string>{"CVyHistoryStack::CVyHistoryStack()"});
}

}  // namespace
