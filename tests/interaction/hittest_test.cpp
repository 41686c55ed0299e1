// Hit-test information: each operation's answer in its form, the neutral
// value after a host error, the boxed mouse positions and deletion.
#include <cstring>
#include "InputPointFixture.h"
#include "hostctl/InputPoint.h"
#include "qzkernel/CVyHitTestInfo.h"

namespace inputpoint {
namespace {

enum Form { Bool, Int, Wide, Double, Pointer, None };

struct Operation {
  const char* name;
  Form form;
};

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

const OdUInt64 kWide = 0x1122334455667788ull;
const OdUInt64 kAddress = 0x00007f0011223340ull;

class HitTest : public InputPointTest {
 protected:
  std::string entry(const char* op) const { return std::string("CVyHitTestInfo_") + op; }

  // The entry point's result in its form, widened for comparison.
  OdUInt64 read(const Operation& op) {
    const std::string name = entry(op.name);
    switch (op.form) {
      case Bool: return fn<unsigned(void*)>(name)(&hit);
      case Int: return OdUInt64(OdInt64(fn<int(void*)>(name)(&hit)));
      case Wide: return fn<uint64_t(void*)>(name)(&hit);
      case Pointer: return reinterpret_cast<OdUInt64>(fn<void*(void*)>(name)(&hit));
      case Double: {
        double d = fn<double(void*)>(name)(&hit);
        OdUInt64 bits;
        std::memcpy(&bits, &d, sizeof bits);
        return bits;
      }
      case None: fn<void(void*)>(name)(&hit); return 0;
    }
    return 0;
  }

  CVyHitTestInfo hit;
};

TEST_F(HitTest, EachOperationGivesTheHostsAnswerInItsForm) {
  for (const Operation& op : kOperations) {
    OdUInt64 expected = 0;
    switch (op.form) {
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
    hostctl::clearCalls();
    EXPECT_EQ(read(op), expected) << op.name;
    EXPECT_EQ(calls(), only(std::string("CVyHitTestInfo::") + op.name + "()")) << op.name;
  }
  EXPECT_TRUE(b.hostErrors.empty());
}

TEST_F(HitTest, AHostErrorGivesTheNeutralValue) {
  for (const Operation& op : kOperations) {
    hostctl::setHitAnswer(&hit, op.name, kWide | 1);
    b.reset();
    failNext();
    EXPECT_EQ(read(op), 0u) << op.name;
    EXPECT_TRUE(oneHostError()) << op.name;
  }
}

TEST_F(HitTest, MousePositionsAreNewBoxesOfTheHostsPoint) {
  hostctl::setHitMousePosition(&hit, CVyPoint{-640, 480}, CVyPointF{12.5, -0.25});
  auto position = fn<void*(void*)>("CVyHitTestInfo_GetMousePosition");
  auto positionF = fn<void*(void*)>("CVyHitTestInfo_GetMousePositionF");

  CVyPoint* first = static_cast<CVyPoint*>(position(&hit));
  CVyPoint* second = static_cast<CVyPoint*>(position(&hit));
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  int32_t xy[2];
  std::memcpy(xy, first, sizeof xy);
  EXPECT_EQ(xy[0], -640);
  EXPECT_EQ(xy[1], 480);
  delete first;  // the caller's, 8 bytes (a sized delete checks it under ASan)
  delete second;

  CVyPointF* f = static_cast<CVyPointF*>(positionF(&hit));
  ASSERT_NE(f, nullptr);
  double d[2];
  std::memcpy(d, f, sizeof d);
  EXPECT_EQ(d[0], 12.5);
  EXPECT_EQ(d[1], -0.25);
  delete f;

  // a failed call boxes nothing
  failNext();
  EXPECT_EQ(position(&hit), nullptr);
  failNext();
  EXPECT_EQ(positionF(&hit), nullptr);
  EXPECT_EQ(b.hostErrors.size(), 2u);
}

TEST_F(HitTest, DeleteRunsTheVirtualDestructor) {
  struct Watched : CVyHitTestInfo {
    explicit Watched(bool& g) : gone(g) {}
    ~Watched() override { gone = true; }
    bool& gone;
  };
  auto del = fn<void(void*)>("delete_CVyHitTestInfo");
  del(nullptr);
  bool gone = false;
  CVyHitTestInfo* h = new Watched(gone);
  del(h);
  EXPECT_TRUE(gone);
  EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace inputpoint
