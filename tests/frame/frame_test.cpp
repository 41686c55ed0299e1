// Registration, host-error translation, the native-exception throwers and
// the assert pass-throughs, seen from the managed side.
#include <new>
#include <utility>
#include "harness/Harness.h"
#include "hostctl/Record.h"
#include "oda/OdError.h"

using harness::BoundaryTest;

namespace {

// Calls the entry point directly with the four reason codes Windows uses for process and thread
// attach and detach. A result of 0 on process attach would make the library fail to load.
TEST(DllEntry, ReportsSuccessForEveryReason) {
  auto dllMain = harness::Boundary::get().fn<int(void*, uint32_t, void*)>("DllMain");
  for (uint32_t reason : {0u, 1u, 2u, 3u}) EXPECT_EQ(dllMain(nullptr, reason, nullptr), 1) << reason;
}

// The stand-in's string after a move: the tests and other stand-in code copy
// and assign such strings like any other.
TEST(StandInString, MovedFromStringCanBeCopiedAndAssignedAgain) {
  OdString source = OdString::fromUtf8("moved");
  OdString taken(std::move(source));
  // The check goes through a copy, so it covers both copying a moved-from string and the empty
  // text that such a copy must have.
  EXPECT_EQ(OdString(source).getLength(), 0);
  source = OdString::fromUtf8("again");
  EXPECT_EQ(source.toUtf8(), "again");
  OdString other(std::move(source));
  // At this point source is moved-from again and other holds "again", so appending must start from
  // an empty string and give "again" once, not twice.
  source += other;
  EXPECT_EQ(source.toUtf8(), "again");
  taken = OdString(std::move(other));
  OdString empty;
  empty = other;  // other is moved-from: assigns an empty string
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_EQ(taken.toUtf8(), "again");
}

class HostErrors : public BoundaryTest {};

TEST_F(HostErrors, ContextReachesCustomCallbackWithOneMoreReference) {
  auto verify = b.fn<unsigned(unsigned, const char*, int, const char*, const char*)>("CSharp_QORT_DOT_NET_BorinVerifyFuncA");
  OdEdCancel cancel;
  // The context is shared by copies of the error, so counts are compared with this baseline. If
  // before is 1, the callback sees 3 (cancel, the thrown copy and its own), and 2 remain once the
  // thrown copy is destroyed.
  int before = cancel.context()->numRefs();
  hostctl::failNextCall([&] { throw cancel; });
  // After the host error the entry point still returns normally, with 0 as its result; the error
  // reaches the managed side only through the callback.
  EXPECT_EQ(verify(1, "x", 1, "f", "m"), 0u);
  ASSERT_EQ(b.hostErrors.size(), 1u);
  EXPECT_EQ(b.hostErrors[0].context, cancel.context());
  // the callback already owns its reference, beside the thrown copy's
  EXPECT_EQ(b.hostErrors[0].refsAtCallback, before + 2);
  // the thrown copy holds one reference too; once it is gone, ours remains
  EXPECT_EQ(cancel.context()->numRefs(), before + 1);
  EXPECT_TRUE(b.arguments.empty());
}

TEST_F(HostErrors, VoidEntryPointReturnsAfterReport) {
  auto log = b.fn<void(const char*, const char*, int)>("CSharp_QORT_DOT_NET_BorinLogToAssertLog__SWIG_0");
  // No local copy of the error exists here, so the counts can be absolute: 2 while the thrown
  // error is alive and 1 afterwards.
  hostctl::failNextCall([] { throw OdError_InvalidIndex(); });
  log("f", "m", 3);
  ASSERT_EQ(b.hostErrors.size(), 1u);
  EXPECT_EQ(b.hostErrors[0].context->code(), eInvalidIndex);
  EXPECT_EQ(b.hostErrors[0].refsAtCallback, 2);  // the thrown error's and the callback's
  EXPECT_EQ(b.hostErrors[0].context->numRefs(), 1);  // the callback's, once the error is gone
}

TEST_F(HostErrors, OtherExceptionsPassThroughUntranslated) {
  auto ignored = b.fn<unsigned()>("CSharp_QORT_DOT_NET_IsAllIgnored");
  // std::bad_alloc is not an OdError, so it must leave the entry point as it is, without a call to
  // the host-error or argument callbacks.
  hostctl::failNextCall([] { throw std::bad_alloc(); });
  EXPECT_THROW(ignored(), std::bad_alloc);
  EXPECT_TRUE(b.hostErrors.empty());
  EXPECT_TRUE(b.arguments.empty());
}

class Throwers : public BoundaryTest {};

TEST_F(Throwers, NullArgumentIsReportedAndNothingThrown) {
  struct Case { const char* entry; const char* message; };
  const Case cases[] = {
      {"CSharp_QORT_DOT_NET_throw_native_OdError__SWIG_0", "OdEdEmptyInput const & type is null"},
      {"CSharp_QORT_DOT_NET_throw_native_OdError__SWIG_1", "OdEdOtherInput const & type is null"},
      {"CSharp_QORT_DOT_NET_throw_native_OdError__SWIG_2", "OdError const & type is null"},
  };
  for (const Case& c : cases) {
    // Each case starts without an earlier report, so the message read below must come from this
    // call.
    b.reset();
    EXPECT_NO_THROW(b.fn<void(void*)>(c.entry)(nullptr)) << c.entry;
    EXPECT_EQ(harness::nullReport(), c.message) << c.entry;
  }
}

TEST_F(Throwers, ThrowCopiesOfTheirOwnClass) {
  OdEdEmptyInput empty;
  // The handler catches by reference to OdEdCancel, and the dynamic_cast then shows that the
  // thrown object is still an OdEdEmptyInput. Throwing it as its base class would slice it and
  // fail this check. The equal context shows that the copy shares it.
  try {
    b.fn<void(void*)>("CSharp_QORT_DOT_NET_throw_native_OdError__SWIG_0")(&empty);
    // Reached only if nothing was thrown. FAIL() records a fatal failure and returns from the
    // test, so the later throwers are not tried.
    FAIL() << "returned";
  } catch (const OdEdCancel& e) {
    EXPECT_NE(dynamic_cast<const OdEdEmptyInput*>(&e), nullptr);
    EXPECT_EQ(e.context(), empty.context());
  }
  OdEdOtherInput other(OdString::fromUtf8("typed"));
  try {
    b.fn<void(void*)>("CSharp_QORT_DOT_NET_throw_native_OdError__SWIG_1")(&other);
    FAIL() << "returned";
  } catch (const OdEdOtherInput& e) {
    EXPECT_EQ(e.string().toUtf8(), "typed");
  }
  OdError plain(eFileNotFound);
  EXPECT_THROW(b.fn<void(void*)>("CSharp_QORT_DOT_NET_throw_native_OdError__SWIG_2")(&plain), OdError);
  EXPECT_TRUE(b.hostErrors.empty());  // throwers translate nothing
}

TEST_F(Throwers, ExceptionStringCarriesTheTextAndNullIsEmpty) {
  auto raise = b.fn<void(const char16_t*)>("CSharp_QORT_DOT_NET_throw_native_exception_string");
  std::u16string text = harness::u16("déjà vu");
  try {
    raise(text.c_str());
    FAIL();
  } catch (const OdError& e) {
    EXPECT_EQ(e.description().toUtf8(), "déjà vu");
  }
  try {
    // Unlike the object throwers above, a null here is no argument error: the exception is still
    // thrown, with an empty description.
    raise(nullptr);
    FAIL();
  } catch (const OdError& e) {
    EXPECT_TRUE(e.description().isEmpty());
  }
}

class Asserts : public BoundaryTest {};

TEST_F(Asserts, EachEntryPointForwardsItsArgumentsUnchanged) {
  bool flag = false;
  const char16_t* w = u"w";
  // Same 16-bit units but a different pointer type, which selects another host overload. The
  // record marks that overload with "/u16", so the expected texts can tell the two apart.
  const unsigned short* u = reinterpret_cast<const unsigned short*>(u"u");
  // These give the parameter lists of the assert entry points. The forms ending in 4 have no flag
  // pointer, and the host then receives null in its place, as the expected texts show.
  typedef void AssertA(const char*, int, const char*, const char*, bool*);
  typedef void AssertA4(const char*, int, const char*, const char*);
  typedef void AssertW(const char16_t*, int, const char16_t*, const char16_t*, bool*);
  typedef void AssertW4(const char16_t*, int, const char16_t*, const char16_t*);
  typedef void AssertU(const unsigned short*, int, const unsigned short*, const unsigned short*, bool*);
  typedef void AssertU4(const unsigned short*, int, const unsigned short*, const unsigned short*);
  const std::string flagText = harness::addr(&flag);

  // The lambdas capture flag, w and u by reference, so they may run only while this function's
  // locals are alive, as they do in the loop below.
  struct Case { std::function<void()> call; std::string expected; };
  const Case cases[] = {
      {[&] { b.fn<AssertA>("CSharp_QORT_DOT_NET_BorinAssertFuncA__SWIG_0")("e", 7, "f.cpp", "m", &flag); },
       "BorinAssertFuncA(\"e\",7,\"f.cpp\",\"m\"," + flagText + ")"},
      {[&] { b.fn<AssertA4>("CSharp_QORT_DOT_NET_BorinAssertFuncA__SWIG_1")("e", 7, nullptr, "m"); },
       "BorinAssertFuncA(\"e\",7,null,\"m\",null)"},
      {[&] { b.fn<AssertW>("CSharp_QORT_DOT_NET_BorinAssertFuncW__SWIG_0")(w, 1, w, w, &flag); },
       "BorinAssertFuncW(\"w\",1,\"w\",\"w\"," + flagText + ")"},
      {[&] { b.fn<AssertW4>("CSharp_QORT_DOT_NET_BorinAssertFuncW__SWIG_1")(w, 2, nullptr, w); },
       "BorinAssertFuncW(\"w\",2,null,\"w\",null)"},
      {[&] { b.fn<AssertU>("CSharp_QORT_DOT_NET_BorinAssertFuncW__SWIG_2")(u, 3, u, u, &flag); },
       "BorinAssertFuncW/u16(\"u\",3,\"u\",\"u\"," + flagText + ")"},
      {[&] { b.fn<AssertU4>("CSharp_QORT_DOT_NET_BorinAssertFuncW__SWIG_3")(u, 4, u, nullptr); },
       "BorinAssertFuncW/u16(\"u\",4,\"u\",null,null)"},
      {[&] { b.fn<void(const char*, const char*, int)>("CSharp_QORT_DOT_NET_BorinLogToAssertLog__SWIG_0")("f", "m", 9); },
       "BorinLogToAssertLog(\"f\",\"m\",9)"},
      {[&] { b.fn<void(const char*, int, const char*)>("CSharp_QORT_DOT_NET_VyBQSRecordAssertion")("f", 5, nullptr); },
       "VyBQSRecordAssertion(\"f\",5,null)"},
      {[&] { b.fn<void(unsigned)>("CSharp_QORT_DOT_NET_SetIgnoreAll")(2); }, "SetIgnoreAll(true)"},
      {[&] { b.fn<void(unsigned)>("CSharp_QORT_DOT_NET_UseCustomAssert")(0); }, "UseCustomAssert(false)"},
  };
  for (const Case& c : cases) {
    hostctl::clearCalls();
    c.call();
    // Compares the whole list rather than the last call, so a missing, repeated or additional host
    // call fails as well.
    EXPECT_EQ(hostctl::calls(), std::vector<std::string>{c.expected});
  }
  // flag started as false, so true here shows that the host got the caller's own address and not
  // that of a temporary copy.
  EXPECT_TRUE(flag);  // the host wrote through the caller's flag
  EXPECT_TRUE(b.arguments.empty());
}

TEST_F(Asserts, BooleansCrossAs32BitZeroOrOne) {
  auto verifyA = b.fn<unsigned(unsigned, const char*, int, const char*, const char*)>("CSharp_QORT_DOT_NET_BorinVerifyFuncA");
  auto verifyW = b.fn<unsigned(unsigned, const char16_t*, int, const char16_t*, const char16_t*)>(
      "CSharp_QORT_DOT_NET_BorinVerifyFuncW__SWIG_0");
  auto verifyU = b.fn<unsigned(unsigned, const unsigned short*, int, const unsigned short*, const unsigned short*)>(
      "CSharp_QORT_DOT_NET_BorinVerifyFuncW__SWIG_1");
  hostctl::clearCalls();
  EXPECT_EQ(verifyA(5, "e", 1, "f", "m"), 1u);
  EXPECT_EQ(hostctl::lastCall(), "BorinVerifyFuncA(true,\"e\",1,\"f\",\"m\")");
  // 0x100 is 256, whose lowest byte is 0. Cutting the argument down to 8 bits before the test
  // would turn it into false, so all 32 bits have to be compared with zero.
  EXPECT_EQ(verifyA(0x100, nullptr, 1, nullptr, nullptr), 1u);  // only the low byte is zero
  EXPECT_EQ(verifyW(0, nullptr, 2, nullptr, nullptr), 0u);
  EXPECT_EQ(verifyU(7, nullptr, 3, nullptr, nullptr), 1u);
  EXPECT_EQ(hostctl::lastCall(), "BorinVerifyFuncW/u16(true,null,3,null,null)");

  auto setIgnore = b.fn<void(unsigned)>("CSharp_QORT_DOT_NET_SetIgnoreAll");
  auto isIgnored = b.fn<unsigned()>("CSharp_QORT_DOT_NET_IsAllIgnored");
  auto useCustom = b.fn<void(unsigned)>("CSharp_QORT_DOT_NET_UseCustomAssert");
  auto isCustom = b.fn<unsigned()>("CSharp_QORT_DOT_NET_IsCustomAssertUsed");
  // Each setter is followed by its getter, so the value makes a round trip through the host. Both
  // switches are set to 0 last, which leaves them off for whatever runs next in this process.
  setIgnore(1);
  EXPECT_EQ(isIgnored(), 1u);
  setIgnore(0);
  EXPECT_EQ(isIgnored(), 0u);
  useCustom(3);
  EXPECT_EQ(isCustom(), 1u);
  useCustom(0);
  EXPECT_EQ(isCustom(), 0u);
}

TEST_F(Asserts, NoopCallsNothing) {
  // The list keeps earlier calls until it is cleared, so without this step the check for an empty
  // list could fail because of another test.
  hostctl::clearCalls();
  b.fn<void()>("CSharp_QORT_DOT_NET_VyNoop")();
  EXPECT_TRUE(hostctl::calls().empty());
}

}  // namespace
