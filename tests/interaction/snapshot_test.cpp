// Viewport snapshots: the shared layout, copies and addresses, the members
// that call the host, comparison, null reports, and the view constants.
#include <functional>
#include "ViewFixture.h"
#include "qzkernel/CVyView.h"
#include "qzkernel/CVyViewDrawInfo.h"
#include "qzkernel/CVyViewportSnapShot.h"

namespace views {
namespace {

// Works on one snapshot both as an object, through self, and as raw memory, through bytes and put.
// That allows a value to be planted at an offset and read back through an entry point.
class SnapShot : public RecordTest {
 protected:
  // The class name goes to the base, so op takes only the member part, such as GetFieldWidth,
  // while fn needs the whole entry name.
  SnapShot() : RecordTest("CVyViewportSnapShot") {}
};

TEST_F(SnapShot, AccessorsReadTheirOffsets) {
  // The offsets follow from the sizes of the members. Two points and two vectors of 24 bytes end
  // at 0x60, five doubles end at 0x88, and a matrix of 16 doubles ends at 0x108, where the visible
  // rectangle begins.
  const std::pair<const char*, size_t> doubles[] = {{"GetFieldWidth", 0x60}, {"GetFieldHeight", 0x68},
                                                    {"GetFocalLength", 0x70}, {"GetPixelWidth", 0x78},
                                                    {"GetPixelHeight", 0x80}};
  // The value grows before each write, giving 2.5 for the first field and 6.5 for the last. A
  // getter that reads a neighbour's slot therefore finds a different number.
  double value = 1.5;
  for (const auto& d : doubles) {
    put(d.second, value += 1);
    EXPECT_EQ(op<double(void*)>(d.first)(self), value) << d.first;
  }
  // These four return addresses inside the snapshot. Callers must not delete them or use them
  // after the snapshot is gone.
  const std::pair<const char*, size_t> addresses[] = {{"GetEyeVector", 0x30}, {"GetUpVector", 0x48},
                                                      {"GetWorldToEyeMatrix", 0x88}, {"GetVisibleRect", 0x108}};
  for (const auto& a : addresses) EXPECT_EQ(op<void*(void*)>(a.first)(self), bytes + a.second) << a.first;
  // a write through the eye vector's address changes the snapshot
  static_cast<OdGeVector3d*>(op<void*(void*)>("GetEyeVector")(self))->x = 8;
  EXPECT_EQ(static_cast<CVyViewportSnapShot*>(self)->GetEyeVector().x, 8);

  put(0x00, OdGePoint3d(1, 2, 3));
  put(0x18, OdGePoint3d(4, 5, 6));
  // Unlike the vectors, the two points come back as new objects, which the test deletes below.
  auto* position = static_cast<OdGePoint3d*>(op<void*(void*)>("GetPosition")(self));
  auto* target = static_cast<OdGePoint3d*>(op<void*(void*)>("GetTarget")(self));
  EXPECT_EQ(*position, OdGePoint3d(1, 2, 3));
  EXPECT_EQ(*target, OdGePoint3d(4, 5, 6));
  position->x = 100;  // copies: the snapshot keeps its point
  EXPECT_EQ(static_cast<CVyViewportSnapShot*>(self)->GetPosition().x, 1);
  delete position;
  delete target;
  // The reads above leave no entry in the host's record.
  EXPECT_TRUE(calls().empty());
}

TEST_F(SnapShot, ComparisonAndNullOthers) {
  auto equal = op<unsigned(void*, void*)>("IsEqual");
  auto notEqual = op<unsigned(void*, void*)>("IsNotEqual");
  CVyViewportSnapShot other;
  // Empties the record so that front() below is the first comparison and not something from the
  // set-up.
  hostctl::clearCalls();
  EXPECT_EQ(equal(self, &other), 1u);
  EXPECT_EQ(notEqual(self, &other), 0u);
  EXPECT_EQ(calls().front(), "CVyViewportSnapShot::operator==(" + harness::addr(&other) + ")");
  CVyViewDrawInfo info;
  // A lens length and an output size of 640 by 480 give self a content that the default-built
  // snapshot doesn't have, so both comparisons must change their answer.
  info.SetLensLength(1);
  info.InitializeOutputSize(640, 480);
  EXPECT_EQ(op<unsigned(void*, void*)>("InitializeFromViewInfo")(self, &info), 1u);
  EXPECT_EQ(equal(self, &other), 0u);
  EXPECT_EQ(notEqual(self, &other), 1u);
  // Both comparisons return 0 for null. A caller can't read "not equal" into that, because
  // IsNotEqual gives 0 as well.
  harness::expectNullReport([&] { EXPECT_EQ(equal(self, nullptr), 0u); }, "CVyViewportSnapShot const & type is null");
  harness::expectNullReport([&] { EXPECT_EQ(notEqual(self, nullptr), 0u); }, "CVyViewportSnapShot const & type is null");
}

TEST_F(SnapShot, MembersReachTheHost) {
  // The smart pointer keeps the view alive for the whole test; the entry points get only the bare
  // pointer.
  OdSmartPtr<CVyView> view = CVyView::createObject();
  EXPECT_EQ(op<unsigned(void*, void*)>("InitializeFromView")(self, view.get()), 1u);
  EXPECT_EQ(op<double(void*)>("GetPixelWidth")(self), 800);  // the view's screen width
  hostctl::clearCalls();
  op<void(void*, void*)>("ApplyToView")(self, view.get());
  EXPECT_EQ(calls(), std::vector<std::string>{"ApplyToView(" + harness::addr(view.get()) + ")"});

  OdGePoint3d at(0.5, 0.25, 0);
  // The result (2.5,3.25) is 2 + 0.5 and 3 + 0.25, so both doubles and both coordinates of the
  // point must have arrived. The record prints just the x of the point, and the flag 7 as true.
  OdGePoint2d pixels = takeBoxed<OdGePoint2d>(
      op<void*(void*, double, double, void*, unsigned)>("GetNumPixelsInUnitSquare")(self, 2, 3, &at, 7));
  EXPECT_EQ(pixels, OdGePoint2d(2.5, 3.25));
  EXPECT_EQ(hostctl::lastCall(), "GetNumPixelsInUnitSquare(2,3,0.5,true)");

  // The second box has a minimum x of 1 above its maximum x of 0. One reversed axis is enough to
  // make it invalid.
  OdGeExtents3d good(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 1)), bad(OdGePoint3d(1, 0, 0), OdGePoint3d(0, 1, 1));
  auto extentsValid = fn<unsigned(void*)>("CVyViewportSnapShot_IsViewExtentsValid");
  EXPECT_EQ(extentsValid(&good), 1u);
  EXPECT_EQ(extentsValid(&bad), 0u);
  // which host overload each number reaches
  void* gsView = static_cast<OdGsView*>(view.get());
  // This is an address only; the host prints it and must not read through it.
  void* viewport = reinterpret_cast<void*>(0x5050);
  hostctl::clearCalls();
  // The view was converted to its OdGsView base before it became a void*. A base can lie at
  // another address than the whole object, and no conversion is possible once the type is lost.
  EXPECT_EQ(fn<unsigned(void*)>("CVyViewportSnapShot_IsViewSettingsValid__SWIG_0")(gsView), 1u);
  EXPECT_EQ(fn<unsigned(void*)>("CVyViewportSnapShot_IsViewSettingsValid__SWIG_1")(viewport), 1u);
  EXPECT_EQ(calls(), (std::vector<std::string>{"IsViewSettingsValid view(" + harness::addr(gsView) + ")",
                                               "IsViewSettingsValid viewport(" + harness::addr(viewport) + ")"}));
}

// References are checked for null before the host is called, while errors raised by the host
// itself are counted separately.
TEST_F(SnapShot, NullReferencesAndHostErrors) {
  harness::expectNullReport(
      [&] { EXPECT_EQ(op<void*(void*, double, double, void*, unsigned)>("GetNumPixelsInUnitSquare")(self, 1, 1, nullptr, 0), nullptr); },
      "OdGePoint3d const & type is null");
  harness::expectNullReport([&] { EXPECT_EQ(fn<unsigned(void*)>("CVyViewportSnapShot_IsViewExtentsValid")(nullptr), 0u); },
                            "OdGeExtents3d const & type is null");
  b.reset();
  failNext();
  EXPECT_EQ(op<unsigned(void*, void*)>("InitializeFromViewInfo")(self, nullptr), 0u);
  EXPECT_TRUE(oneHostError());
  // a failing constructor gives its memory back (the leak check sees it)
  b.reset();
  failNext();
  EXPECT_EQ(fn<void*()>("new_CVyViewportSnapShot")(), nullptr);
  EXPECT_TRUE(oneHostError());
  fn<void(void*)>("delete_CVyViewportSnapShot")(nullptr);
}

// The depth range is compared by its eight bytes, so a value that differs in the last bit fails.
TEST_F(SnapShot, ConstantsBitForBit) {
  EXPECT_EQ(fn<uint64_t()>("NullViewportKey_get")(), 0u);
  const double range = fn<double()>("kMAX_VALID_DEPTH_RANGE_get")();
  const double expected = 1.0e250;
  EXPECT_EQ(std::memcmp(&range, &expected, sizeof range), 0);
}

}  // namespace
}  // namespace views
