// Hit-test information: each operation's answer in its form, the neutral
// value after a host error, the boxed mouse positions and deletion.
#include <cstring>
#include "InputPointFixture.h"
#include "hostctl/InputPoint.h"
#include "qzkernel/CVyHitTestInfo.h"
#include "harness/VirtualPosition.h"

namespace inputpoint {
namespace {

// Calls the flat CVyHitTestInfo entry points by name and checks what each passes back from a
// scripted host object. One table pairs an operation's name with its return form, and two tests
// walk that table: they plant an answer or arm a failure, call through the fixture's reader, and
// compare the result as a 64-bit value. The mouse positions return owned objects, so they have
// their own test, as does deletion. The last test needs no host answers and pins the order of the
// class's virtual methods.
enum Form { Bool, Int, Wide, Double, Pointer, None };

// The one name serves three uses: the suffix of the entry point, the key under which the host
// answer is planted, and the method name expected in the call log. A misspelling therefore breaks
// the lookup or the comparison.
struct Operation {
  const char* name;
  Form form;
};

// Follows the order of the position table at the end of the file, without GetMousePosition and
// GetMousePositionF, whose results must be deleted. The form has to match the entry point's real
// return type, because it picks the function signature used for the call.
const Operation kOperations[] = {
    {"IsMouseEvent", Bool}, {"IsDragEvent", Bool}, {"IsKeyboardEvent", Bool}, {"IsKeyboardPressEvent", Bool},
    {"IsKeyboardReleaseEvent", Bool}, {"IsMouseWheel", Bool}, {"IsGesture", Bool}, {"IsGesturePan", Bool},
    {"IsGesturePinch", Bool}, {"GetGestureState", Int}, {"IsVyEvent", Bool}, {"GetVyEventType", Int},
    {"IsLeftMouseButtonPressed", Bool}, {"IsMiddleMouseButtonPressed", Bool}, {"IsRightMouseButtonPressed", Bool},
    {"IsShiftPressed", Bool}, {"IsCtrlPressed", Bool}, {"IsAltPressed", Bool}, {"IsMouseMoved", Bool},
    {"IsLeftButtonDown", Bool}, {"IsLeftButtonUp", Bool}, {"IsMiddleButtonDown", Bool}, {"IsMiddleButtonUp", Bool},
    {"IsRightButtonDown", Bool}, {"IsRightButtonUp", Bool}, {"IsMouseOverActiveViewport", Bool},
    {"GetWheelDelta", Int}, {"GetWheelOrientation", Int}, {"GetGesturePanOffset", Wide},
    {"GetGesturePinchScaleFactor", Double}, {"GetGesturePinchCenterPoint", Wide},
    {"GetGesturePinchRollAngle", Double}, {"GetGestureSwipeAngle", Double}, {"IsRightButtonTrippleClick", Bool},
    {"IsMiddleButtonTrippleClick", Bool}, {"IsLeftButtonTrippleClick", Bool}, {"IsRightButtonDoubleClick", Bool},
    {"IsMiddleButtonDoubleClick", Bool}, {"IsLeftButtonDoubleClick", Bool}, {"IsRightButtonClick", Bool},
    {"IsMiddleButtonClick", Bool}, {"IsLeftButtonClick", Bool}, {"IsInsideDragSelectSequence", Bool},
    {"IsInsideDragDropSequence", Bool}, {"IsCancelPressed", Bool}, {"IsSpacePressed", Bool},
    {"IsArrowUpPressed", Bool}, {"IsArrowDownPressed", Bool}, {"IsContinuousEvent", Bool}, {"IsInsideLISP", Bool},
    {"IsInsideCommand", Bool}, {"IsInsideSelect", Bool}, {"GetKey", Int}, {"GetKeyText", Wide},
    {"GetVyDocument", Pointer}, {"EnableSystemCursorGraphics", None}, {"DisableSystemCursorGraphics", None},
    {"SystemCursorDisableCount", Int}, {"SkipNextRightMouseButtonUpEvent", None}, {"SkipKeyboardInput", None},
    {"GetEvent", Pointer},
};

// Every byte differs and both halves are nonzero, so a result cut to 32 bits would show up as
// 0x55667788.
const OdUInt64 kWide = 0x1122334455667788ull;
// Needs more than 32 bits, so a pointer passed through an int would lose its 0x7f00 part. It is
// only compared here, never dereferenced.
const OdUInt64 kAddress = 0x00007f0011223340ull;

class HitTest : public InputPointTest {
 protected:
  // For example, "IsGesture" becomes "CVyHitTestInfo_IsGesture".
  std::string entry(const char* op) const { return std::string("CVyHitTestInfo_") + op; }

  // The entry point's result in its form, widened for comparison.
  OdUInt64 read(const Operation& op) {
    const std::string name = entry(op.name);
    switch (op.form) {
      case Bool: return fn<unsigned(void*)>(name)(&hit);
      // Widening keeps the sign, so -123456 becomes 0xFFFFFFFFFFFE1DC0 and equals the expected
      // value built from the same number.
      case Int: return OdUInt64(OdInt64(fn<int(void*)>(name)(&hit)));
      case Wide: return fn<uint64_t(void*)>(name)(&hit);
      case Pointer: return reinterpret_cast<OdUInt64>(fn<void*(void*)>(name)(&hit));
      case Double: {
        double d = fn<double(void*)>(name)(&hit);
        OdUInt64 bits;
        // Copies the bit pattern instead of converting the number, so the comparison is exact and
        // -2.75e-3 is not truncated to 0.
        std::memcpy(&bits, &d, sizeof bits);
        return bits;
      }
      // There is no result to read, so 0 stands in and matches the expected 0 in both table tests.
      case None: fn<void(void*)>(name)(&hit); return 0;
    }
    return 0;
  }

  // Its address is both the handle given to the entry points and the key for planted answers. Each
  // test gets a new fixture, and so a new object.
  CVyHitTestInfo hit;
};

TEST_F(HitTest, EachOperationGivesTheHostsAnswerInItsForm) {
  for (const Operation& op : kOperations) {
    OdUInt64 expected = 0;
    switch (op.form) {
      // Plants 2 but expects 1: a true answer must arrive as exactly 1, not as whatever nonzero
      // value was planted.
      case Bool: hostctl::setHitAnswer(&hit, op.name, 2); expected = 1; break;
      case Int: hostctl::setHitAnswer(&hit, op.name, OdUInt64(-123456)); expected = OdUInt64(-123456); break;
      case Wide: hostctl::setHitAnswer(&hit, op.name, kWide); expected = kWide; break;
      case Pointer: hostctl::setHitAnswer(&hit, op.name, kAddress); expected = kAddress; break;
      case Double: {
        const double d = -2.75e-3;
        hostctl::setHitDouble(&hit, op.name, d);
        std::memcpy(&expected, &d, sizeof expected);
        break;
      }
      case None: break;
    }
    // Empties the log just before the call, so that the entries of earlier operations do not count
    // against this one.
    hostctl::clearCalls();
    EXPECT_EQ(read(op), expected) << op.name;
    // For the None form this is the check that ties the entry point to its operation, since the
    // value comparison holds in any case.
    EXPECT_EQ(calls(), only(std::string("CVyHitTestInfo::") + op.name + "()")) << op.name;
  }
  EXPECT_TRUE(b.hostErrors.empty());
}

TEST_F(HitTest, AHostErrorGivesTheNeutralValue) {
  for (const Operation& op : kOperations) {
    // The planted answer is nonzero even in its lowest bit, so an answer that leaked through
    // despite the error would not pass for 0.
    hostctl::setHitAnswer(&hit, op.name, kWide | 1);
    // Errors add up from call to call; without the reset the second operation would no longer show
    // exactly one.
    b.reset();
    failNext();
    // Zero covers false, 0, a null pointer and 0.0, whose bits are all clear.
    EXPECT_EQ(read(op), 0u) << op.name;
    EXPECT_TRUE(oneHostError()) << op.name;
  }
}

TEST_F(HitTest, MousePositionsAreNewBoxesOfTheHostsPoint) {
  hostctl::setHitMousePosition(&hit, CVyPoint{-640, 480}, CVyPointF{12.5, -0.25});
  auto position = fn<void*(void*)>("CVyHitTestInfo_GetMousePosition");
  auto positionF = fn<void*(void*)>("CVyHitTestInfo_GetMousePositionF");

  CVyPoint* first = static_cast<CVyPoint*>(position(&hit));
  // The first box is still alive here, so equal addresses could only mean a shared object and not
  // reused memory.
  CVyPoint* second = static_cast<CVyPoint*>(position(&hit));
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  int32_t xy[2];
  // Reads the raw bytes, which pins the layout as two 32-bit integers with x first, independent of
  // the class's own accessors.
  std::memcpy(xy, first, sizeof xy);
  EXPECT_EQ(xy[0], -640);
  EXPECT_EQ(xy[1], 480);
  delete first;  // the caller's, 8 bytes (a sized delete checks it under ASan)
  delete second;

  CVyPointF* f = static_cast<CVyPointF*>(positionF(&hit));
  ASSERT_NE(f, nullptr);
  double d[2];
  std::memcpy(d, f, sizeof d);
  // 12.5 and -0.25 are exact in binary, so plain equality is enough.
  EXPECT_EQ(d[0], 12.5);
  EXPECT_EQ(d[1], -0.25);
  delete f;

  // a failed call boxes nothing
  failNext();
  EXPECT_EQ(position(&hit), nullptr);
  failNext();
  EXPECT_EQ(positionF(&hit), nullptr);
  // No reset came in between, so the total also shows that the successful calls above recorded no
  // error.
  EXPECT_EQ(b.hostErrors.size(), 2u);
}

TEST_F(HitTest, DeleteRunsTheVirtualDestructor) {
  struct Watched : CVyHitTestInfo {
    explicit Watched(bool& g) : gone(g) {}
    ~Watched() override { gone = true; }
    // Refers to a flag in the test body, which can still be read once the object is gone.
    bool& gone;
  };
  auto del = fn<void(void*)>("delete_CVyHitTestInfo");
  // Null must be accepted and do nothing.
  del(nullptr);
  bool gone = false;
  CVyHitTestInfo* h = new Watched(gone);
  // The entry point sees only a void pointer, so the flag is set only if the deletion goes through
  // the base class's virtual destructor.
  del(h);
  EXPECT_TRUE(gone);
  EXPECT_TRUE(calls().empty());
}

// Positions run from 1 to 63 without a gap, including the two mouse positions at 13 and 14. A
// virtual method inserted after IsAltPressed at 20 would push IsMouseMoved from 21 to 22 and shift
// all that follow, so binary callers would reach the wrong method.
TEST(HitTestInfoTable, EveryOperationStandsAtItsPosition) {
  using harness::at;
  typedef CVyHitTestInfo T;
  harness::expectPositions({
      {"IsMouseEvent", at(&T::IsMouseEvent), 1},
      {"IsDragEvent", at(&T::IsDragEvent), 2},
      {"IsKeyboardEvent", at(&T::IsKeyboardEvent), 3},
      {"IsKeyboardPressEvent", at(&T::IsKeyboardPressEvent), 4},
      {"IsKeyboardReleaseEvent", at(&T::IsKeyboardReleaseEvent), 5},
      {"IsMouseWheel", at(&T::IsMouseWheel), 6},
      {"IsGesture", at(&T::IsGesture), 7},
      {"IsGesturePan", at(&T::IsGesturePan), 8},
      {"IsGesturePinch", at(&T::IsGesturePinch), 9},
      {"GetGestureState", at(&T::GetGestureState), 10},
      {"IsVyEvent", at(&T::IsVyEvent), 11},
      {"GetVyEventType", at(&T::GetVyEventType), 12},
      {"GetMousePosition", at(&T::GetMousePosition), 13},
      {"GetMousePositionF", at(&T::GetMousePositionF), 14},
      {"IsLeftMouseButtonPressed", at(&T::IsLeftMouseButtonPressed), 15},
      {"IsMiddleMouseButtonPressed", at(&T::IsMiddleMouseButtonPressed), 16},
      {"IsRightMouseButtonPressed", at(&T::IsRightMouseButtonPressed), 17},
      {"IsShiftPressed", at(&T::IsShiftPressed), 18},
      {"IsCtrlPressed", at(&T::IsCtrlPressed), 19},
      {"IsAltPressed", at(&T::IsAltPressed), 20},
      {"IsMouseMoved", at(&T::IsMouseMoved), 21},
      {"IsLeftButtonDown", at(&T::IsLeftButtonDown), 22},
      {"IsLeftButtonUp", at(&T::IsLeftButtonUp), 23},
      {"IsMiddleButtonDown", at(&T::IsMiddleButtonDown), 24},
      {"IsMiddleButtonUp", at(&T::IsMiddleButtonUp), 25},
      {"IsRightButtonDown", at(&T::IsRightButtonDown), 26},
      {"IsRightButtonUp", at(&T::IsRightButtonUp), 27},
      {"IsMouseOverActiveViewport", at(&T::IsMouseOverActiveViewport), 28},
      {"GetWheelDelta", at(&T::GetWheelDelta), 29},
      {"GetWheelOrientation", at(&T::GetWheelOrientation), 30},
      {"GetGesturePanOffset", at(&T::GetGesturePanOffset), 31},
      {"GetGesturePinchScaleFactor", at(&T::GetGesturePinchScaleFactor), 32},
      {"GetGesturePinchCenterPoint", at(&T::GetGesturePinchCenterPoint), 33},
      {"GetGesturePinchRollAngle", at(&T::GetGesturePinchRollAngle), 34},
      {"GetGestureSwipeAngle", at(&T::GetGestureSwipeAngle), 35},
      {"IsRightButtonTrippleClick", at(&T::IsRightButtonTrippleClick), 36},
      {"IsMiddleButtonTrippleClick", at(&T::IsMiddleButtonTrippleClick), 37},
      {"IsLeftButtonTrippleClick", at(&T::IsLeftButtonTrippleClick), 38},
      {"IsRightButtonDoubleClick", at(&T::IsRightButtonDoubleClick), 39},
      {"IsMiddleButtonDoubleClick", at(&T::IsMiddleButtonDoubleClick), 40},
      {"IsLeftButtonDoubleClick", at(&T::IsLeftButtonDoubleClick), 41},
      {"IsRightButtonClick", at(&T::IsRightButtonClick), 42},
      {"IsMiddleButtonClick", at(&T::IsMiddleButtonClick), 43},
      {"IsLeftButtonClick", at(&T::IsLeftButtonClick), 44},
      {"IsInsideDragSelectSequence", at(&T::IsInsideDragSelectSequence), 45},
      {"IsInsideDragDropSequence", at(&T::IsInsideDragDropSequence), 46},
      {"IsCancelPressed", at(&T::IsCancelPressed), 47},
      {"IsSpacePressed", at(&T::IsSpacePressed), 48},
      {"IsArrowUpPressed", at(&T::IsArrowUpPressed), 49},
      {"IsArrowDownPressed", at(&T::IsArrowDownPressed), 50},
      {"IsContinuousEvent", at(&T::IsContinuousEvent), 51},
      {"IsInsideLISP", at(&T::IsInsideLISP), 52},
      {"IsInsideCommand", at(&T::IsInsideCommand), 53},
      {"IsInsideSelect", at(&T::IsInsideSelect), 54},
      {"GetKey", at(&T::GetKey), 55},
      {"GetKeyText", at(&T::GetKeyText), 56},
      {"GetVyDocument", at(&T::GetVyDocument), 57},
      {"EnableSystemCursorGraphics", at(&T::EnableSystemCursorGraphics), 58},
      {"DisableSystemCursorGraphics", at(&T::DisableSystemCursorGraphics), 59},
      {"SystemCursorDisableCount", at(&T::SystemCursorDisableCount), 60},
      {"SkipNextRightMouseButtonUpEvent", at(&T::SkipNextRightMouseButtonUpEvent), 61},
      {"SkipKeyboardInput", at(&T::SkipKeyboardInput), 62},
      {"GetEvent", at(&T::GetEvent), 63},
  });
}

}  // namespace
}  // namespace inputpoint
