// Snap, tracking and ortho points: which overload each number reaches, the
// null checks, the copy of a by-value point, both snap-mode conversions and
// the class-wide marker settings.
#include <functional>
#include "InputPointFixture.h"
#include "harness/VirtualPosition.h"
#include "hostctl/Show.h"
#include "qzkernel/CVyOrthoPoint.h"
#include "qzkernel/CVyOsnapPoint.h"
#include "qzkernel/CVyOtrackPoint.h"
#include "qzkernel/CVyTrackerContext.h"

namespace inputpoint {
namespace {

using harness::addr;
using hostctl::show;

// The fixture owns the host points that the entry points work on. There are two osnap and two
// otrack points so that one can be filled through the long Set and the other can then receive it
// through the copying Set or Assign. gtest builds a new fixture for each test, so a test that
// clears or overwrites a point doesn't affect the next one.
class SnapPoints : public InputPointTest {
 protected:
  // Puts a single object id and an edge subentity into a path. Different numbers, such as path(7,
  // 1) and path(8, 2), give paths that compare as different, which lets a test see whether the
  // first or the second one came back.
  OdDbFullSubentPath path(OdUInt64 id, OdGsMarker index) {
    OdDbObjectIdArray ids;
    ids.push_back(OdDbObjectId::fromNumber(id));
    return OdDbFullSubentPath(ids, OdDbSubentId(OdDb::kEdgeSubentType, index));
  }
  CVyOsnapPoint osnap, other;
  CVyOtrackPoint otrack, otherTrack;
  CVyOrthoPoint ortho;
};

TEST_F(SnapPoints, OsnapOverloadsAndWhatTheyKeep) {
  // The signature is written by hand and the entry point is found by a string, so the compiler
  // can't check one against the other. A change to an entry point's parameters has to be repeated
  // here.
  auto set0 = fn<void(void*, const void*)>("CVyOsnapPoint_Set__SWIG_0");
  auto set1 = fn<void(void*, int, const void*, const void*, const void*)>("CVyOsnapPoint_Set__SWIG_1");
  const OdGePoint3d p(1, 2, 3);
  const OdDbFullSubentPath first = path(7, 1), second = path(8, 2);
  // The record shows the point by value but both paths by address. The expected text therefore
  // also proves that the host received the caller's own path objects, in the order first, second.
  set1(&other, CVyOsnapPoint::kOsnapMidpoint, &p, &first, &second);
  EXPECT_EQ(calls(), only("CVyOsnapPoint::Set(2,(1,2,3)," + addr(&first) + "," + addr(&second) + ")"));
  // Without this the line recorded by set1 would still be there, and the check for a single call
  // would fail.
  hostctl::clearCalls();
  set0(&osnap, &other);  // the copying overload
  EXPECT_EQ(calls(), only("CVyOsnapPoint::Set(" + addr(&other) + ")"));

  // Only the other point was given a mode, so reading Midpoint from osnap shows that set0 copied
  // the content.
  EXPECT_EQ(fn<int(void*)>("CVyOsnapPoint_GetMode")(&osnap), CVyOsnapPoint::kOsnapMidpoint);
  // The result is a new object that belongs to the caller, hence the null check before it is read
  // and the delete after it.
  OdGePoint3d* got = static_cast<OdGePoint3d*>(fn<void*(void*)>("CVyOsnapPoint_GetPoint")(&osnap));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(*got, p);
  EXPECT_NE(got, &osnap.GetPoint());  // a copy, not the host's point
  delete got;
  // The name comes back as a new CVyString and is owned by the caller in the same way as the
  // point.
  CVyString* name = static_cast<CVyString*>(fn<void*(void*)>("CVyOsnapPoint_GetModeName")(&osnap));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->utf8_str(), "Midpoint");
  delete name;

  // the shorter GetSubentPath asks for the first path
  hostctl::clearCalls();
  auto subent0 = fn<const OdDbFullSubentPath*(void*, unsigned)>("CVyOsnapPoint_GetSubentPath__SWIG_0");
  auto subent1 = fn<const OdDbFullSubentPath*(void*)>("CVyOsnapPoint_GetSubentPath__SWIG_1");
  // These paths are compared by value and not deleted, because they are lent. Flag 0 selects the
  // second path, and 2 counts as true and selects the first.
  EXPECT_EQ(*subent0(&osnap, 0), second);
  EXPECT_EQ(*subent0(&osnap, 2), first);
  // This compares addresses, so the short form must return the same path object as the host. The
  // direct call on the right is recorded as well, which is why the list below has four entries.
  // Both sides record the same text, so their order of evaluation doesn't matter.
  EXPECT_EQ(subent1(&osnap), osnap.GetSubentPath(true));
  EXPECT_EQ(calls(), (std::vector<std::string>{"CVyOsnapPoint::GetSubentPath(false)", "CVyOsnapPoint::GetSubentPath(true)",
                                               "CVyOsnapPoint::GetSubentPath(true)", "CVyOsnapPoint::GetSubentPath(true)"}));

  auto equal = fn<unsigned(void*, const void*)>("CVyOsnapPoint_IsEqualTo");
  EXPECT_EQ(equal(&osnap, &other), 1u);
  // Clearing only osnap makes the two points differ, which gives the Assign below something to
  // restore.
  fn<void(void*)>("CVyOsnapPoint_Clear")(&osnap);
  EXPECT_EQ(equal(&osnap, &other), 0u);
  EXPECT_EQ(fn<void*(void*, const void*)>("CVyOsnapPoint_Assign")(&osnap, &other), &osnap);  // lent: the host's own
  EXPECT_EQ(equal(&osnap, &other), 1u);
}

// The point (4,5,6) travels from otherTrack to otrack by the copying Set and on to a third point
// by Assign, and is read back after both hops. The ortho point follows the same pattern with
// Assign alone.
TEST_F(SnapPoints, OtrackOverloadsAndTheHostsCopyOfThePoint) {
  auto set0 = fn<void(void*, const void*)>("CVyOtrackPoint_Set__SWIG_0");
  auto set1 = fn<void(void*, int, const void*)>("CVyOtrackPoint_Set__SWIG_1");
  const OdGePoint3d p(4, 5, 6);
  // A separate, writable copy of p goes into the call, so it can be compared with the untouched p
  // afterwards.
  OdGePoint3d callers = p;
  set1(&otherTrack, CVyOtrackPoint::kOtrackPolar, &callers);
  EXPECT_EQ(calls(), only("CVyOtrackPoint::Set(2,(4,5,6))"));
  EXPECT_EQ(callers, p);  // the stand-in overwrote its own copy only
  hostctl::clearCalls();
  set0(&otrack, &otherTrack);
  EXPECT_EQ(calls(), only("CVyOtrackPoint::Set(" + addr(&otherTrack) + ")"));
  EXPECT_EQ(fn<int(void*)>("CVyOtrackPoint_GetOtrackType")(&otrack), CVyOtrackPoint::kOtrackPolar);
  OdGePoint3d* got = static_cast<OdGePoint3d*>(fn<void*(void*)>("CVyOtrackPoint_GetPoint")(&otrack));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(*got, p);
  delete got;
  CVyOtrackPoint third;
  EXPECT_EQ(fn<void*(void*, const void*)>("CVyOtrackPoint_Assign")(&third, &otrack), &third);
  EXPECT_EQ(third.GetPoint(), p);

  const CVyOrthoPoint source(OdGePoint3d(7, 8, 9));
  EXPECT_EQ(fn<void*(void*, const void*)>("CVyOrthoPoint_Assign")(&ortho, &source), &ortho);
  // The earlier box was already deleted, so reusing the pointer loses nothing.
  got = static_cast<OdGePoint3d*>(fn<void*(void*)>("CVyOrthoPoint_GetPoint")(&ortho));
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(*got, OdGePoint3d(7, 8, 9));
  delete got;
}

// In each row one entry point gets a null where its C++ signature has a reference or a by-value
// object. The message depends on the kind of parameter: references give "type is null", while the
// by-value point of the otrack Set gives "Attempt to dereference null".
TEST_F(SnapPoints, NullArgumentsAreReportedAndTheHostIsNotCalled) {
  const OdGePoint3d p;
  const OdDbFullSubentPath sp;
  // The calls have different signatures, so each is wrapped in a std::function without arguments
  // to fit in one table.
  struct Case {
    std::function<void()> call;
    const char* message;
  };
  // The long osnap Set appears three times to pin down the order of its checks. With all three
  // references null the point is named. With a valid point, a null first path or a null second
  // path is reported on its own.
  const Case cases[] = {
      {[&] { fn<void*(void*, const void*)>("CVyOsnapPoint_Assign")(&osnap, nullptr); }, "CVyOsnapPoint const & type is null"},
      {[&] { fn<void(void*, const void*)>("CVyOsnapPoint_Set__SWIG_0")(&osnap, nullptr); }, "CVyOsnapPoint const & type is null"},
      {[&] { fn<unsigned(void*, const void*)>("CVyOsnapPoint_IsEqualTo")(&osnap, nullptr); }, "CVyOsnapPoint const & type is null"},
      {[&] { fn<void(void*, int, const void*, const void*, const void*)>("CVyOsnapPoint_Set__SWIG_1")(&osnap, 1, nullptr, nullptr, nullptr); },
       "OdGePoint3d const & type is null"},
      {[&] { fn<void(void*, int, const void*, const void*, const void*)>("CVyOsnapPoint_Set__SWIG_1")(&osnap, 1, &p, nullptr, &sp); },
       "OdDbFullSubentPath const & type is null"},
      {[&] { fn<void(void*, int, const void*, const void*, const void*)>("CVyOsnapPoint_Set__SWIG_1")(&osnap, 1, &p, &sp, nullptr); },
       "OdDbFullSubentPath const & type is null"},
      {[&] { fn<void*(void*, const void*)>("CVyOtrackPoint_Assign")(&otrack, nullptr); }, "CVyOtrackPoint const & type is null"},
      {[&] { fn<void(void*, const void*)>("CVyOtrackPoint_Set__SWIG_0")(&otrack, nullptr); }, "CVyOtrackPoint const & type is null"},
      {[&] { fn<void(void*, int, const void*)>("CVyOtrackPoint_Set__SWIG_1")(&otrack, 1, nullptr); }, "Attempt to dereference null OdGePoint3d"},
      {[&] { fn<void*(void*, const void*)>("CVyOrthoPoint_Assign")(&ortho, nullptr); }, "CVyOrthoPoint const & type is null"},
  };
  // The message is passed a second time as the label, since this table has no separate text for
  // it.
  for (const Case& c : cases) harness::expectNullReport(c.call, c.message, c.message);
  // the results are the neutral ones
  EXPECT_EQ(fn<void*(void*, const void*)>("CVyOsnapPoint_Assign")(&osnap, nullptr), nullptr);
  // Plain inequality gives 0 too, so the result alone can't tell a null argument from a different
  // point.
  EXPECT_EQ(fn<unsigned(void*, const void*)>("CVyOsnapPoint_IsEqualTo")(&osnap, nullptr), 0u);
}

// Two numberings of the same snap modes meet here. Tangent is 256 for the host and 9 for OdDb, so
// the numbers in the record show which conversion was reached and in which numbering the value
// arrived.
TEST_F(SnapPoints, SnapModesConvertBothWays) {
  auto toOda = fn<int(int)>("CVyOsnapPoint_ConvertOsnapMode");
  auto toHost = b.fn<int(int)>("CSharp_CVyOsnapPoint_ConvertOsnapMode__SWIG_1");
  EXPECT_EQ(toOda(CVyOsnapPoint::kOsnapTangent), OdDb::kOsModeTan);
  EXPECT_EQ(toHost(OdDb::kOsModeTan), CVyOsnapPoint::kOsnapTangent);
  EXPECT_EQ(calls(), (std::vector<std::string>{"CVyOsnapPoint::ConvertOsnapMode(host)(256)",
                                               "CVyOsnapPoint::ConvertOsnapMode(oda)(9)"}));
  // The failure is armed again before each call that should fail.
  failNext();
  EXPECT_EQ(toOda(CVyOsnapPoint::kOsnapTangent), 0);
  failNext();
  EXPECT_EQ(toHost(OdDb::kOsModeTan), 0);
  // Nothing is reset between the two failing calls, so both errors are counted.
  EXPECT_EQ(b.hostErrors.size(), 2u);
}

TEST_F(SnapPoints, MarkerSettingsAreTheHostsStatics) {
  // This is only an address with no object behind it. The call has to hand it on unchanged, as the
  // record on the next lines shows.
  CVyTrackerContext* context = fake<CVyTrackerContext>(0x5150);
  EXPECT_EQ(fn<unsigned(void*)>("CVyOsnapPoint_GetCenterColor")(context), 0xFF00FF00u);
  EXPECT_EQ(hostctl::lastCall(), "CVyOsnapPoint::GetCenterColor(" + addr(context) + ")");
  struct Case {
    const char* entry;
    unsigned expected;
  };
  // One unsigned signature serves for colours and for signed sizes, so a size of -7 is expected as
  // the same 32 bits, 0xFFFFFFF9. The distance has its top bit set to show that it arrives whole.
  const Case statics[] = {
      {"CVyOsnapPoint_GetCenterSize", unsigned(-7)}, {"CVyOsnapPoint_GetOsnapColor", 0xFFFFFF00u},
      {"CVyOsnapPoint_GetOsnapDistance", 0x80000003u}, {"CVyOsnapPoint_GetOsnapSize", 12},
      {"CVyOtrackPoint_GetOtrackBasePointCrossColor", 0xFF0000FFu},
      {"CVyOtrackPoint_GetOtrackBasePointCrossSize", unsigned(-9)},
  };
  for (const Case& c : statics) EXPECT_EQ(fn<unsigned()>(c.entry)(), c.expected) << c.entry;
  // the flag arrives as a bool: 2 is true
  EXPECT_EQ(fn<unsigned(unsigned)>("CVyOtrackPoint_GetOtrackLinesCrossColor")(2), 0xF0F0F0F0u);
  // The colour for 0 differs from the one for 2, so a flag that was ignored or inverted would be
  // noticed.
  EXPECT_EQ(fn<unsigned(unsigned)>("CVyOtrackPoint_GetOtrackLinesCrossColor")(0), 0x0F0F0F0Fu);
  EXPECT_EQ(fn<int(unsigned)>("CVyOtrackPoint_GetOtrackLinesCrossSize")(2), -11);
  EXPECT_EQ(hostctl::lastCall(), "CVyOtrackPoint::GetOtrackLinesCrossSize(true)");
  // The same entries run again with a failing host. None of the expected values in the table is 0,
  // so a 0 here can only be the neutral result.
  for (const Case& c : statics) {
    b.reset();
    failNext();
    EXPECT_EQ(fn<unsigned()>(c.entry)(), 0u) << c.entry;
    EXPECT_TRUE(oneHostError()) << c.entry;
  }
}

// These getters normally return a new object. After a host error they must return null, so that
// the caller gets nothing to read or delete.
TEST_F(SnapPoints, HostErrorsBoxNothing) {
  struct Case {
    const char* entry;
    void* self;
  };
  // The object is passed as void*, so each getter has to be paired by hand with a point of its own
  // class.
  for (const Case& c : {Case{"CVyOsnapPoint_GetPoint", &osnap}, Case{"CVyOsnapPoint_GetModeName", &osnap},
                        Case{"CVyOtrackPoint_GetPoint", &otrack}, Case{"CVyOrthoPoint_GetPoint", &ortho}}) {
    b.reset();
    failNext();
    EXPECT_EQ(fn<void*(void*)>(c.entry)(c.self), nullptr) << c.entry;
    EXPECT_TRUE(oneHostError()) << c.entry;
  }
  b.reset();
  failNext();
  // Assign lends an existing object and allocates nothing, yet it returns null in the same way
  // after a host error.
  EXPECT_EQ(fn<void*(void*, const void*)>("CVyOsnapPoint_Assign")(&osnap, &other), nullptr);
  EXPECT_TRUE(oneHostError());
}

TEST_F(SnapPoints, DeleteIgnoresNullAndGivesTheObjectBack) {
  for (const char* del : {"delete_CVyOsnapPoint", "delete_CVyOtrackPoint", "delete_CVyOrthoPoint"})
    fn<void(void*)>(del)(nullptr);
  // ASan sees the whole object given back
  fn<void(void*)>("delete_CVyOsnapPoint")(new CVyOsnapPoint());
  // Each class has its own delete entry point, which must match the type created here because the
  // void* carries no type.
  fn<void(void*)>("delete_CVyOtrackPoint")(new CVyOtrackPoint());
  fn<void(void*)>("delete_CVyOrthoPoint")(new CVyOrthoPoint());
  EXPECT_TRUE(calls().empty());
}

// Compares the place of each virtual operation in its class with a fixed number. A virtual
// function added or moved in one of these headers shifts the ones after it and fails this test.
TEST(SnapPointTables, EveryOperationStandsAtItsPosition) {
  using harness::virtualPosition;
  // With a virtual destructor counted, the first operation after it has position 1.
  const harness::Destructor V = harness::Destructor::Virtual;
  typedef CVyOsnapPoint S;
  typedef CVyOtrackPoint T;
  typedef CVyOrthoPoint O;
  // Overloaded names such as Set need the full signature to select one of them. The overload
  // numbers don't follow the table: the long osnap Set is number 1 but stands at 3, before number
  // 0 at 4.
  harness::expectPositions({
      {"CVyOsnapPoint::Assign", virtualPosition(&S::Assign, V), 1},
      {"CVyOsnapPoint::Clear", virtualPosition(&S::Clear, V), 2},
      {"CVyOsnapPoint::Set__SWIG_1 (mode, point, paths)",
       virtualPosition<void(S::OsnapMode, const OdGePoint3d&, const OdDbFullSubentPath&, const OdDbFullSubentPath&)>(
           &S::Set, V),
       3},
      {"CVyOsnapPoint::Set__SWIG_0 (another point)", virtualPosition<void(const S&)>(&S::Set, V), 4},
      {"CVyOsnapPoint::GetMode", virtualPosition(&S::GetMode, V), 5},
      {"CVyOsnapPoint::GetModeName", virtualPosition(&S::GetModeName, V), 6},
      {"CVyOsnapPoint::GetPoint", virtualPosition(&S::GetPoint, V), 7},
      {"CVyOsnapPoint::GetSubentPath", virtualPosition(&S::GetSubentPath, V), 8},
      {"CVyOsnapPoint::IsEqualTo", virtualPosition(&S::IsEqualTo, V), 9},
      {"CVyOtrackPoint::Assign", virtualPosition(&T::Assign, V), 1},
      {"CVyOtrackPoint::Set__SWIG_1 (type, point)", virtualPosition<void(T::OtrackType, OdGePoint3d)>(&T::Set, V), 2},
      {"CVyOtrackPoint::Set__SWIG_0 (another point)", virtualPosition<void(const T&)>(&T::Set, V), 3},
      {"CVyOtrackPoint::GetOtrackType", virtualPosition(&T::GetOtrackType, V), 4},
      {"CVyOtrackPoint::GetPoint", virtualPosition(&T::GetPoint, V), 5},
      {"CVyOrthoPoint::Assign", virtualPosition(&O::Assign, V), 1},
      {"CVyOrthoPoint::GetPoint", virtualPosition(&O::GetPoint, V), 2},
  });
}

}  // namespace
}  // namespace inputpoint
