// The profile manager, user-interface and view reactor directors: empty
// or host-base fallbacks, delegates reached by the host and the plain
// entry points, explicit calls never reaching them.
#include "plain_support.h"
#include "qzkernel/CVyProfileManagerReactor.h"
#include "qzkernel/CVyUIReactor.h"
#include "qzkernel/CVyViewReactor.h"

namespace {
using namespace plain;

// ---- profile manager reactor

const char* const kProfileMethods[] = {
    "currentProfileWillChange", "currentProfileChanged", "currentProfileWillBeReset", "currentProfileReset",
    "currentProfileWillBeSaved", "currentProfileWillBeLoaded", "currentProfileSaved", "currentProfileLoaded",
    "profileWillReset", "profileReset", "profileWillBeSaved", "profileWillBeLoaded", "profileSaved", "profileLoaded"};
// The numbers are positions in kProfileMethods: the WillBeSaved and WillBeLoaded pair of the
// current profile (4 and 5) and of profiles in general (10 and 11). notifyProfile and
// profileDelegate repeat the same split, so all of them have to change together.
bool takesSettings(int i) { return i == 4 || i == 5 || i == 10 || i == 11; }
CVySettings* const kSettings = reinterpret_cast<CVySettings*>(0xB0B0);

// The host's call of notification i.
void notifyProfile(CVyProfileManagerReactor* r, int i, const CVyString& name) {
  // The case numbers follow the order of kProfileMethods, so that index i means the same
  // notification for the host call, the entry point and the delegate. An index outside 0 to 13
  // does nothing.
  switch (i) {
    case 0: r->currentProfileWillChange(name); break;
    case 1: r->currentProfileChanged(name); break;
    case 2: r->currentProfileWillBeReset(name); break;
    case 3: r->currentProfileReset(name); break;
    case 4: r->currentProfileWillBeSaved(name, kSettings); break;
    case 5: r->currentProfileWillBeLoaded(name, kSettings); break;
    case 6: r->currentProfileSaved(name); break;
    case 7: r->currentProfileLoaded(name); break;
    case 8: r->profileWillReset(name); break;
    case 9: r->profileReset(name); break;
    case 10: r->profileWillBeSaved(name, kSettings); break;
    case 11: r->profileWillBeLoaded(name, kSettings); break;
    case 12: r->profileSaved(name); break;
    case 13: r->profileLoaded(name); break;
  }
}

template <int I>
void* profileDelegate() {
  // The condition is written out again because takesSettings is not constexpr and so cannot decide
  // this branch. The choice matters: a delegate with the wrong number of parameters would be
  // called through a mismatched signature.
  if constexpr (I == 4 || I == 5 || I == 10 || I == 11)
    return delegate(+[](void* name, void* settings) { note(kProfileMethods[I], name, settings); });
  else
    return delegate(+[](void* name) { note(kProfileMethods[I], name); });
}
// Expands the indices 0 to 13 in order, so slot i of the array always holds the delegate that
// notes name i of the table.
template <size_t... I>
std::array<void*, 14> profileDelegates(std::index_sequence<I...>) { return {profileDelegate<I>()...}; }

class ProfileManagerReactor : public PlainDirectorTest {
 protected:
  void SetUp() override {
    PlainDirectorTest::SetUp();
    self = fn<void*()>("CSharp_QORT_DOT_NET_new_CVyProfileManagerReactor")();
    ASSERT_NE(self, nullptr);
    // The constructor has just been logged as a host call. Clearing it lets a test claim that the
    // notifications themselves run no logged host code.
    hostctl::clearCalls();
  }
  void TearDown() override {
    fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyProfileManagerReactor")(self);
    PlainDirectorTest::TearDown();
  }
  CVyProfileManagerReactor* host() { return static_cast<CVyProfileManagerReactor*>(self); }
  // Calls the plain or explicit entry point of notification i.
  void callEntry(int i, bool isExplicit, void* name) {
    std::string e = std::string("CSharp_QORT_DOT_NET_CVyProfileManagerReactor_") + kProfileMethods[i] +
                    (isExplicit ? "SwigExplicitCVyProfileManagerReactor" : "");
    // The entry point's signature depends on the notification, so the cast must be chosen by the
    // same rule as the name: index 4 takes name and settings, index 6 the name alone.
    if (takesSettings(i))
      fn<void(void*, void*, void*)>(e.c_str())(self, name, kSettings);
    else
      fn<void(void*, void*)>(e.c_str())(self, name);
  }
  std::string expected(int i, const void* name) {
    // Builds the line the delegate should log. For index 4 it is currentProfileWillBeSaved with
    // the addresses of name and settings separated by a comma; for index 6 just the name's address
    // stands in the brackets.
    return std::string(kProfileMethods[i]) + "(" + addr(name) + (takesSettings(i) ? "," + addr(kSettings) : "") + ")";
  }
  void* self = nullptr;
};

TEST_F(ProfileManagerReactor, EachNotificationAsTheHostAndTheManagedSideSeeIt) {
  CVyString name(OdString(u"Default"));
  for (int i = 0; i < 14; ++i) {  // no delegates: nothing happens
    notifyProfile(host(), i, name);
    callEntry(i, false, &name);
  }
  EXPECT_TRUE(delegateCalls().empty());
  connect("CSharp_QORT_DOT_NET_CVyProfileManagerReactor_director_connect", self,
          profileDelegates(std::make_index_sequence<14>()));
  for (int i = 0; i < 14; ++i) {
    SCOPED_TRACE(kProfileMethods[i]);
    delegateCalls().clear();
    notifyProfile(host(), i, name);  // the name's address, not a copy
    callEntry(i, false, &name);
    callEntry(i, true, &name);       // never reaches the delegate
    // Three calls were made and two entries are expected, one from the host's call and one from
    // the plain entry point. A third would mean that the explicit call had come back through the
    // delegate.
    EXPECT_EQ(delegateCalls(), (std::vector<std::string>{expected(i, &name), expected(i, &name)}));
  }
  // Also covers the round before connect and the explicit calls: the fallback for these
  // notifications leaves no trace in the host's log.
  EXPECT_TRUE(hostCalls().empty());
  EXPECT_TRUE(b.arguments.empty());
}

TEST_F(ProfileManagerReactor, NullNameIsReportedByEveryEntryPoint) {
  connect("CSharp_QORT_DOT_NET_CVyProfileManagerReactor_director_connect", self,
          profileDelegates(std::make_index_sequence<14>()));
  for (int i = 0; i < 14; ++i) {
    for (bool isExplicit : {false, true}) {
      b.reset();
      // Delegates are connected on purpose, so that the empty log at the end proves the null name
      // stopped the call and not the lack of a receiver.
      callEntry(i, isExplicit, nullptr);
      EXPECT_EQ(harness::nullReport(), "CVyString const & type is null") << kProfileMethods[i];
    }
  }
  EXPECT_TRUE(delegateCalls().empty());
}

TEST_F(ProfileManagerReactor, ConstructionAndDeletionRunTheHostCode) {
  // The armed failure is used up by the first construction, so the second one succeeds. The log
  // then holds two constructors but one destructor: the failed object was never complete, and
  // deleting null adds nothing.
  hostctl::failNextCall([] { throw OdError(eNotApplicable); });
  EXPECT_EQ(fn<void*()>("CSharp_QORT_DOT_NET_new_CVyProfileManagerReactor")(), nullptr);
  EXPECT_EQ(b.hostErrors.size(), 1u);
  fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyProfileManagerReactor")(nullptr);
  void* r = fn<void*()>("CSharp_QORT_DOT_NET_new_CVyProfileManagerReactor")();
  fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyProfileManagerReactor")(r);
  EXPECT_EQ(hostCalls(), (std::vector<std::string>{"CVyProfileManagerReactor::CVyProfileManagerReactor()",
                                                   "CVyProfileManagerReactor::CVyProfileManagerReactor()",
                                                   "CVyProfileManagerReactor::~CVyProfileManagerReactor()"}));
}

// ---- user-interface reactor

void* const kItem = reinterpret_cast<void*>(0xC1C1);
CVyWidget* const kWidget = reinterpret_cast<CVyWidget*>(0xC2C2);

// The slots must keep this order, since the pointers carry no type. OnToolbarVisibilityChanged, in
// slot 6, is the odd one among the pointer notifications because it takes a flag as well.
std::array<void*, 11> uiDelegates() {
  return {delegate(+[](void* p) { note("OnToolbarItemCreated", p); }),
          delegate(+[](void* p) { note("OnItemDefinitionCreated", p); }),
          delegate(+[](void* p) { note("OnMenuItemCreated", p); }),
          delegate(+[](void* p) { note("OnToolbarItemAboutToDestroy", p); }),
          delegate(+[](void* p) { note("OnItemDefinitionAboutToDestroy", p); }),
          delegate(+[](void* p) { note("OnMenuItemAboutToDestroy", p); }),
          delegate(+[](void* p, unsigned visible) { note("OnToolbarVisibilityChanged", p, visible); }),
          delegate(+[](void* p) { note("OnSubMenuAboutToShow", p); }),
          delegate(+[] { note("OnInterfaceAboutToReload"); }),
          delegate(+[] { note("OnInterfaceReloaded"); }),
          delegate(+[](void* name, void* widgetRef) {
            // The note holds the name alone. The second argument is the address of the caller's
            // widget pointer, and a test checks it by looking at its own variable after the call.
            note("OnRibbonControlCreated", name);
            *static_cast<CVyWidget**>(widgetRef) = kWidget;  // hands the host a widget
          })};
}

class UIReactor : public PlainDirectorTest {
 protected:
  void SetUp() override {
    PlainDirectorTest::SetUp();
    self = fn<void*()>("CSharp_QORT_DOT_NET_new_CVyUIReactor")();
    ASSERT_NE(self, nullptr);
  }
  void TearDown() override {
    fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyUIReactor")(self);
    PlainDirectorTest::TearDown();
  }
  CVyUIReactor* host() { return static_cast<CVyUIReactor*>(self); }
  // Every notification once, as the host sends them.
  void notifyAll(const CVyString& name, CVyWidget*& widget) {
    auto* i = static_cast<CVyUIToolbarItem*>(kItem);
    host()->OnToolbarItemCreated(i);
    host()->OnItemDefinitionCreated(static_cast<CVyUIItemDefinition*>(kItem));
    host()->OnMenuItemCreated(static_cast<CVyUIMenuItem*>(kItem));
    host()->OnToolbarItemAboutToDestroy(i);
    host()->OnItemDefinitionAboutToDestroy(static_cast<CVyUIItemDefinition*>(kItem));
    host()->OnMenuItemAboutToDestroy(static_cast<CVyUIMenuItem*>(kItem));
    // The bool true reaches the delegate as an unsigned, which is why the expected entry ends in
    // 1.
    host()->OnToolbarVisibilityChanged(static_cast<CVyUIToolbar*>(kItem), true);
    host()->OnSubMenuAboutToShow(static_cast<CVyUIMenu*>(kItem));
    host()->OnInterfaceAboutToReload();
    host()->OnInterfaceReloaded();
    host()->OnRibbonControlCreated(name, widget);
  }
  // Every entry point once, plain or explicit.
  void callAll(bool isExplicit, void* name, CVyWidget** widget) {
    auto e = [&](const char* m) {
      return std::string("CSharp_QORT_DOT_NET_CVyUIReactor_") + m + (isExplicit ? "SwigExplicitCVyUIReactor" : "");
    };
    // These seven share one signature and can go through one loop. As a result
    // OnSubMenuAboutToShow is sent before OnToolbarVisibilityChanged, the reverse of notifyAll,
    // and the expected order has to allow for it.
    for (const char* m : {"OnToolbarItemCreated", "OnItemDefinitionCreated", "OnMenuItemCreated",
                          "OnToolbarItemAboutToDestroy", "OnItemDefinitionAboutToDestroy", "OnMenuItemAboutToDestroy",
                          "OnSubMenuAboutToShow"})
      fn<void(void*, void*)>(e(m).c_str())(self, kItem);
    // A flag of 5 rather than 1 makes it visible whether the entry point turns a nonzero number
    // into a bool before passing it on.
    fn<void(void*, void*, unsigned)>(e("OnToolbarVisibilityChanged").c_str())(self, kItem, 5);
    fn<void(void*)>(e("OnInterfaceAboutToReload").c_str())(self);
    fn<void(void*)>(e("OnInterfaceReloaded").c_str())(self);
    fn<void(void*, void*, void*)>(e("OnRibbonControlCreated").c_str())(self, name, widget);
  }
  void* self = nullptr;
};

TEST_F(UIReactor, WithoutDelegatesEveryNotificationIsEmpty) {
  CVyString name(OdString(u"Ribbon"));
  CVyWidget* widget = nullptr;
  notifyAll(name, widget);
  callAll(false, &name, &widget);
  // With no delegate nobody fills in a widget, so the variable must keep the null it started with.
  EXPECT_EQ(widget, nullptr);
  EXPECT_TRUE(delegateCalls().empty());
  EXPECT_TRUE(hostCalls().empty());  // no host code at all
}

TEST_F(UIReactor, DelegatesGetTheArgumentsAndExplicitCallsNever) {
  connect("CSharp_QORT_DOT_NET_CVyUIReactor_director_connect", self, uiDelegates());
  CVyString name(OdString(u"Ribbon"));
  CVyWidget* widget = nullptr;
  notifyAll(name, widget);
  EXPECT_EQ(widget, kWidget);  // set through the host's own variable
  const std::string p = addr(kItem);
  const std::vector<std::string> once = {
      "OnToolbarItemCreated(" + p + ")", "OnItemDefinitionCreated(" + p + ")", "OnMenuItemCreated(" + p + ")",
      "OnToolbarItemAboutToDestroy(" + p + ")", "OnItemDefinitionAboutToDestroy(" + p + ")",
      "OnMenuItemAboutToDestroy(" + p + ")", "OnToolbarVisibilityChanged(" + p + ",1)", "OnSubMenuAboutToShow(" + p + ")",
      "OnInterfaceAboutToReload()", "OnInterfaceReloaded()", "OnRibbonControlCreated(" + addr(&name) + ")"};
  EXPECT_EQ(delegateCalls(), once);

  // Starts the log afresh, because the entry points are about to produce the same eleven lines
  // that the host calls produced.
  delegateCalls().clear();
  CVyWidget* managedWidget = nullptr;
  callAll(false, &name, &managedWidget);  // the flag 5 arrives as 1
  // Same lines as before with entries 6 and 7 exchanged, following the order in which callAll
  // sends them.
  std::vector<std::string> plainOrder = {once[0], once[1], once[2], once[3], once[4], once[5],
                                         once[7], once[6], once[8], once[9], once[10]};
  EXPECT_EQ(delegateCalls(), plainOrder);
  EXPECT_EQ(managedWidget, kWidget);

  delegateCalls().clear();
  // The plain round left kWidget in this variable. Setting it back to null is what makes the last
  // check meaningful: if it stays null, the explicit call did not reach the delegate.
  managedWidget = nullptr;
  callAll(true, &name, &managedWidget);
  EXPECT_TRUE(delegateCalls().empty());
  EXPECT_EQ(managedWidget, nullptr);
}

TEST_F(UIReactor, RibbonControlChecksTheNameFirstThenTheWidgetReference) {
  connect("CSharp_QORT_DOT_NET_CVyUIReactor_director_connect", self, uiDelegates());
  CVyString name;
  CVyWidget* widget = nullptr;
  struct Case { void* name; CVyWidget** widget; const char* message; };
  for (const char* suffix : {"", "SwigExplicitCVyUIReactor"}) {
    auto call = fn<void(void*, void*, void*)>(
        (std::string("CSharp_QORT_DOT_NET_CVyUIReactor_OnRibbonControlCreated") + suffix).c_str());
    // In the first row both arguments are null and the name is the one reported, which fixes the
    // order of the checks. The last row shows that the widget reference is checked once the name
    // is valid.
    for (Case c : {Case{nullptr, nullptr, "CVyString const & type is null"},
                   Case{nullptr, &widget, "CVyString const & type is null"},
                   Case{&name, nullptr, "CVyWidget *& type is null"}}) {
      b.reset();
      call(self, c.name, c.widget);
      EXPECT_EQ(harness::nullReport(), c.message) << suffix;
    }
  }
  // A delegate would have written through the widget reference, so the empty log also shows that a
  // null reference was never followed.
  EXPECT_TRUE(delegateCalls().empty());
}

TEST_F(UIReactor, DeleteFreesTheWholeDirectorAndIgnoresNull) {
  // under AddressSanitizer a wrong-sized or mismatched free fails here
  void* r = fn<void*()>("CSharp_QORT_DOT_NET_new_CVyUIReactor")();
  // A second director is used, leaving self for TearDown to free. Connecting it first means that
  // the deletion covers an object whose delegates are set.
  connect("CSharp_QORT_DOT_NET_CVyUIReactor_director_connect", r, uiDelegates());
  fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyUIReactor")(r);
  fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyUIReactor")(nullptr);
  // Deletion is not announced to the managed side: none of the eleven delegates may run while the
  // director is being destroyed.
  EXPECT_TRUE(delegateCalls().empty());
}

// ---- view reactor

CVyView* const kView = reinterpret_cast<CVyView*>(0xD1D1);

class ViewReactor : public PlainDirectorTest {
 protected:
  void SetUp() override {
    PlainDirectorTest::SetUp();
    self = fn<void*()>("CSharp_QORT_DOT_NET_new_CVyViewReactor")();
    ASSERT_NE(self, nullptr);
    // Removes the constructor's entry; the count of two in the next test would otherwise be three.
    hostctl::clearCalls();
  }
  void TearDown() override {
    fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyViewReactor")(self);
    PlainDirectorTest::TearDown();
  }
  void* self = nullptr;
};

TEST_F(ViewReactor, HostBaseUntilConnectedThenTheDelegateAndExplicitAlwaysTheHost) {
  auto plainCall = fn<void(void*, void*)>("CSharp_QORT_DOT_NET_CVyViewReactor_OnWorldToEyeChanged");
  auto explicitCall =
      fn<void(void*, void*)>("CSharp_QORT_DOT_NET_CVyViewReactor_OnWorldToEyeChangedSwigExplicitCVyViewReactor");
  static_cast<CVyViewReactor*>(self)->OnWorldToEyeChanged(kView);
  plainCall(self, kView);
  // One entry comes from the host's virtual call and one from the plain entry point, so without a
  // delegate both end in the host's base method.
  EXPECT_EQ(hostCalls().size(), 2u);
  connect("CSharp_QORT_DOT_NET_CVyViewReactor_director_connect", self,
          std::array<void*, 1>{delegate(+[](void* v) { note("OnWorldToEyeChanged", v); })});
  // The two calls made before connect have to go, because the final check expects the explicit
  // call to be the single host entry.
  hostctl::clearCalls();
  static_cast<CVyViewReactor*>(self)->OnWorldToEyeChanged(kView);
  // The view is a pointer and not a reference, so null is a valid argument here: it reaches the
  // delegate unchanged instead of being reported and dropped.
  plainCall(self, nullptr);  // null passed on
  explicitCall(self, kView);
  EXPECT_EQ(delegateCalls(), (std::vector<std::string>{"OnWorldToEyeChanged(" + addr(kView) + ")",
                                                       "OnWorldToEyeChanged(null)"}));
  // The first two calls after connect went to the delegate alone, so the connected director no
  // longer runs the base method unless it is asked for explicitly.
  EXPECT_EQ(hostCalls(), std::vector<std::string>{"CVyViewReactor::OnWorldToEyeChanged(" + addr(kView) + ")"});
}

TEST_F(ViewReactor, HostErrorsOfTheHostBaseAreTranslatedByTheEntryPoint) {
  // Nothing is connected in this test, so the next host call is the base method behind the plain
  // entry point, and that is where the error is thrown.
  hostctl::failNextCall([] { throw OdError(eInvalidInput); });
  fn<void(void*, void*)>("CSharp_QORT_DOT_NET_CVyViewReactor_OnWorldToEyeChanged")(self, kView);
  // The exception does not leave the entry point; it turns into one recorded host error, and the
  // test goes on with the same director.
  EXPECT_EQ(b.hostErrors.size(), 1u);
  hostctl::failNextCall([] { throw OdError(eInvalidInput); });
  // A failure is spent on one call, so it is armed again for the constructor. An entry point with
  // a result gives null in addition to recording the error, which raises the count to 2.
  EXPECT_EQ(fn<void*()>("CSharp_QORT_DOT_NET_new_CVyViewReactor")(), nullptr);
  EXPECT_EQ(b.hostErrors.size(), 2u);
  fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyViewReactor")(nullptr);
}

}  // namespace
