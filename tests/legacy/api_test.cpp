// The legacy interface object: the module function that lends it, its
// deletion, its accessors and static conversions, the null checks of the
// statics, and the tests every row of the operation table runs.
#include <cstring>
#include "OperationTable.h"
#include "hostctl/Services.h"
#include "oda/OdDb.h"
#include "oda/OdGe.h"

// Static rows carry -1 in both fields, so they have no place to compare. For the others,
// `position` is the number written in the row and `actual` is worked out from the member pointer
// when the row is built. A virtual method added to or removed from the middle of the declaration
// shifts those after it, and their rows fail here.
TEST_P(LegacyOperation, StandsAtItsPlaceInTheTable) {
  if (GetParam().position >= 0) {
    EXPECT_EQ(GetParam().actual, GetParam().position);
  }
}
TEST_P(LegacyOperation, HandsTheHostItsArgumentsAndReturnsTheResult) { GetParam().run(false); }
// The error is armed just before the entry call and no direct call is made. The result must equal
// a value-initialized `EntryResult<R>`: 0 for a number or bool, null for a pointer. A void
// operation has no result, so only the single report, its context and the absence of string
// callbacks are checked.
TEST_P(LegacyOperation, HostErrorGivesTheNeutralValue) { GetParam().run(true); }

namespace {

using DatabaseForm = CVyDatabase* (CVyAPI::*)();
using UserIOForm = CVyUserIO* (CVyAPI::*)();

// The casts pick one overload where the bare name is ambiguous: by constness for the two
// accessors, by parameter types for the point conversions. The numbers skip 599 and 601, which
// belong to the const forms tested further down.
const legacy::Operation kObject[] = {
    legacy::op(598, &CVyAPI::GetVyDocument, "GetVyDocument"),
    legacy::op(600, static_cast<DatabaseForm>(&CVyAPI::GetVyDatabase), "GetVyDatabase__SWIG_0"),
    legacy::op(602, static_cast<UserIOForm>(&CVyAPI::GetUserIO), "GetUserIO__SWIG_0"),
    legacy::op(603, &CVyAPI::GetActiveVyView, "GetActiveVyView"),
    legacy::op(605, &CVyAPI::GetVYImages, "GetVYImages"),
    legacy::staticOp(&CVyAPI::GetADSName, "GetADSName"),
    legacy::staticOp(&CVyAPI::GetObjectId, "GetObjectId"),
    legacy::staticOp(&CVyAPI::GetSSName, "GetSSName"),
    legacy::staticOp(&CVyAPI::GetSSPtr, "GetSSPtr"),
    legacy::staticOp(static_cast<int (*)(const double*, OdGePoint3d&)>(&CVyAPI::GetPoint3D), "GetPoint3D__SWIG_0"),
    legacy::staticOp(static_cast<int (*)(const double*, OdGeVector3d&)>(&CVyAPI::GetPoint3D), "GetPoint3D__SWIG_1"),
    legacy::staticOp(static_cast<int (*)(const OdGePoint3d&, double*)>(&CVyAPI::GetPointXQB), "GetPointXQB__SWIG_0"),
    legacy::staticOp(static_cast<int (*)(const OdGeVector3d&, double*)>(&CVyAPI::GetPointXQB), "GetPointXQB__SWIG_1"),
    legacy::staticOp(static_cast<int (*)(const OdGePoint2d&, double*)>(&CVyAPI::GetPointXQB), "GetPointXQB__SWIG_2"),
    legacy::staticOp(&CVyAPI::GetMatrix3D, "GetMatrix3D"),
    legacy::staticOp(&CVyAPI::GetMatrixXQB, "GetMatrixXQB"),
};
// `rowName` keeps what follows "CVyAPI_", so the overload suffix stays in the test name. Without
// it the two `GetPoint3D` rows would share a name, which GoogleTest rejects within one suite.
INSTANTIATE_TEST_SUITE_P(Object, LegacyOperation, ::testing::ValuesIn(kObject), legacy::rowName);

class LegacyApi : public harness::BoundaryTest {
 protected:
  // A test may install an object local to its body, which is already destroyed when this runs. The
  // pointer is therefore dropped first, before the base class does its own teardown.
  void TearDown() override {
    hostctl::installVyAPI(nullptr);
    BoundaryTest::TearDown();
  }
  // Both entry points are looked up while the fixture is constructed; `b` comes from the base
  // class, which is complete by then.
  void* (*vyapi)() = b.fn<void*()>("CSharp_QORT_DOT_NET_VYAPI");
  void (*deleteApi)(void*) = b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyAPI");
};

// A second interface object with an address of its own, whose destruction can be counted.
class OtherApi : public CVyAPI {
 public:
  explicit OtherApi(int* destroyed = nullptr) : m_destroyed(destroyed) {}
  ~OtherApi() override {
    if (m_destroyed) ++*m_destroyed;
  }

 private:
  // Not owned: the counter must outlive the object. Null means nothing is counted.
  int* m_destroyed;
};

TEST_F(LegacyApi, LendsTheHostsCurrentInterface) {
  hostctl::clearCalls();
  EXPECT_EQ(vyapi(), hostctl::standInVyAPI());
  EXPECT_EQ(hostctl::calls(), std::vector<std::string>{"VYAPI()"});
  // Installing another object after the first call shows that the entry point asks the host each
  // time: a pointer kept from the first call would fail the comparison.
  OtherApi other;
  hostctl::installVyAPI(&other);
  EXPECT_EQ(vyapi(), static_cast<CVyAPI*>(&other));
}

TEST_F(LegacyApi, HostErrorGivesNull) {
  OdEdCancel cancel;
  // The lambda holds `cancel` by reference, so it must live until the next host call throws.
  hostctl::failNextCall([&] { throw cancel; });
  EXPECT_EQ(vyapi(), nullptr);
  ASSERT_EQ(b.hostErrors.size(), 1u);
  EXPECT_EQ(b.hostErrors[0].context, cancel.context());
  EXPECT_TRUE(b.arguments.empty());
}

// The host's objects are lent, but deletion destroys what it is given.
TEST_F(LegacyApi, DeletionDestroysTheObjectAndIgnoresNull) {
  int destroyed = 0;
  // The entry point receives a bare `void*`, yet the virtual destructor must still run
  // `~OtherApi`, taking the counter from 0 to 1.
  deleteApi(new OtherApi(&destroyed));
  EXPECT_EQ(destroyed, 1);
  deleteApi(nullptr);
  EXPECT_TRUE(b.arguments.empty());
  EXPECT_TRUE(b.hostErrors.empty());
}

// The host's second forms hold the slots before the exposed ones.
TEST_F(LegacyApi, UnreachedFormsOfTheAccessorsHoldTheirPlaces) {
  EXPECT_EQ(legacy::positionOf(static_cast<const CVyDatabase* (CVyAPI::*)() const>(&CVyAPI::GetVyDatabase)), 599);
  EXPECT_EQ(legacy::positionOf(static_cast<const CVyUserIO* (CVyAPI::*)() const>(&CVyAPI::GetUserIO)), 601);
}

// The host writes the name at block + 4; the tag stays the caller's.
TEST_F(LegacyApi, ConversionsWriteThroughTheCallersBlockAndValues) {
  // Twenty bytes are the 4-byte tag plus a name of two 8-byte words. The 0xEE fill makes a write
  // into the tag visible.
  unsigned char block[20];
  std::memset(block, 0xEE, sizeof block);
  OdDbObjectId id = OdDbObjectId::fromNumber(0x1234);
  auto getAdsName = b.fn<int(const OdDbObjectId*, void*)>("CSharp_QORT_DOT_NET_CVyAPI_GetADSName");
  EXPECT_EQ(getAdsName(&id, block), hostctl::kLegacyStatus);
  unsigned long long name[2];
  // Copied out because `block + 4` need not be aligned for an 8-byte read.
  std::memcpy(name, block + 4, sizeof name);
  EXPECT_EQ(name[0], 0x1234u);
  EXPECT_EQ(name[1], ~0x1234ull);
  EXPECT_EQ(hostctl::lastCall(), "CVyAPI::GetADSName(" + harness::addr(&id) + "," + harness::addr(block + 4) + ")");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(block[i], 0xEE);

  OdDbObjectId back;
  // Reads the name back from the block filled above, so this step depends on the first conversion
  // having succeeded.
  auto getObjectId = b.fn<int(void*, OdDbObjectId*)>("CSharp_QORT_DOT_NET_CVyAPI_GetObjectId");
  EXPECT_EQ(getObjectId(block, &back), hostctl::kLegacyStatus);
  EXPECT_EQ(back, id);

  // Three different values, each exact in a double, so swapped coordinates fail and equality needs
  // no tolerance.
  const double legacyPoint[3] = {1.5, -2, 4};
  OdGePoint3d point;
  auto getPoint = b.fn<int(const double*, OdGePoint3d*)>("CSharp_QORT_DOT_NET_CVyAPI_GetPoint3D__SWIG_0");
  EXPECT_EQ(getPoint(legacyPoint, &point), hostctl::kLegacyStatus);
  EXPECT_EQ(point, OdGePoint3d(1.5, -2, 4));
}

// A null matrix array is the host's affair; a null matrix object is
// reported.
TEST_F(LegacyApi, MatrixArrayIsPassedUncheckedTheMatrixIsChecked) {
  auto getMatrix = b.fn<int(const void*, OdGeMatrix3d*)>("CSharp_QORT_DOT_NET_CVyAPI_GetMatrix3D");
  OdGeMatrix3d matrix;
  // The host's status and the recorded "null" together show that the call got through.
  EXPECT_EQ(getMatrix(nullptr, &matrix), hostctl::kLegacyStatus);
  EXPECT_EQ(hostctl::lastCall(), "CVyAPI::GetMatrix3D(null," + harness::addr(&matrix) + ")");
}

// Every checked argument of the object's and the result buffers' entry
// points: the first null one is reported and the host is not called.
TEST_F(LegacyApi, NullCheckedArgumentsAreReported) {
  // `object` serves as any non-null pointer; its contents don't matter, since each call should
  // stop at a null argument.
  char object[64] = {};
  unsigned char block[20] = {};
  void* p = object;
  // The helpers only build the call. The inner lambda copies its arguments because it runs later,
  // from the loop, when the helper's parameters are gone.
  auto call2 = [&](const char* name, void* a, void* c) {
    return [=] { b.fn<int(void*, void*)>(name)(a, c); };
  };
  auto call3 = [&](const char* name, void* a, void* c, void* d) {
    return [=] { b.fn<int(void*, void*, void*)>(name)(a, c, d); };
  };
  auto call4 = [&](const char* name, void* a, void* c, int d, void* e) {
    return [=] { b.fn<int(void*, void*, int, void*)>(name)(a, c, d, e); };
  };
  void* api = hostctl::standInVyAPI();
  // Where two arguments are null, the message names the earlier one, which fixes the order of the
  // checks: `ConvertToW__SWIG_2` with both null reports the const source, not the destination. A
  // null reference reads "type is null"; a null pointer to a `uintptr_t` value reads "Attempt to
  // dereference null".
  const struct {
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {call2("CSharp_QORT_DOT_NET_CVyAPI_GetADSName", nullptr, block), "OdDbObjectId const & type is null"},
      {call2("CSharp_QORT_DOT_NET_CVyAPI_GetObjectId", block, nullptr), "OdDbObjectId & type is null"},
      {call2("CSharp_QORT_DOT_NET_CVyAPI_GetPoint3D__SWIG_0", p, nullptr), "OdGePoint3d & type is null"},
      {call2("CSharp_QORT_DOT_NET_CVyAPI_GetPoint3D__SWIG_1", p, nullptr), "OdGeVector3d & type is null"},
      {call2("CSharp_QORT_DOT_NET_CVyAPI_GetPointXQB__SWIG_0", nullptr, p), "OdGePoint3d const & type is null"},
      {call2("CSharp_QORT_DOT_NET_CVyAPI_GetPointXQB__SWIG_1", nullptr, p), "OdGeVector3d const & type is null"},
      {call2("CSharp_QORT_DOT_NET_CVyAPI_GetPointXQB__SWIG_2", nullptr, p), "OdGePoint2d const & type is null"},
      {call2("CSharp_QORT_DOT_NET_CVyAPI_GetMatrix3D", p, nullptr), "OdGeMatrix3d & type is null"},
      {call2("CSharp_QORT_DOT_NET_CVyAPI_GetMatrixXQB", nullptr, p), "OdGeMatrix3d const & type is null"},
      {call3("CSharp_QORT_DOT_NET_CVyAPI_GetResBuf", p, nullptr, nullptr), "xqb_resbufW *& type is null"},
      {call4("CSharp_QORT_DOT_NET_CVyAPI_AddResBuf", api, p, 3, nullptr), "xqb_u_valW const & type is null"},
      {call3("CSharp_QORT_DOT_NET_CVyAPI_ConvertToW__SWIG_2", api, nullptr, p), "xqb_resbufA const & type is null"},
      {call3("CSharp_QORT_DOT_NET_CVyAPI_ConvertToW__SWIG_2", api, nullptr, nullptr), "xqb_resbufA const & type is null"},
      {call3("CSharp_QORT_DOT_NET_CVyAPI_ConvertToW__SWIG_2", api, p, nullptr), "xqb_resbufW & type is null"},
      {call3("CSharp_QORT_DOT_NET_CVyAPI_ConvertToA__SWIG_2", api, nullptr, nullptr), "xqb_resbufW const & type is null"},
      {call3("CSharp_QORT_DOT_NET_CVyAPI_ConvertToA__SWIG_2", api, p, nullptr), "xqb_resbufA & type is null"},
      {[&] { b.fn<int(void*, void*, int, void*)>("CSharp_QORT_DOT_NET_CVyAPI_xqb_register_paramA")(api, p, 1, nullptr); },
       "Attempt to dereference null uintptr_t"},
      {[&] { b.fn<int(void*, void*, int, void*)>("CSharp_QORT_DOT_NET_CVyAPI_xqb_register_paramW")(api, p, 1, nullptr); },
       "Attempt to dereference null uintptr_t"},
  };
  for (const auto& c : cases) harness::expectNullReport(c.call, c.message, c.message);
}

}  // namespace
