// The stand-in hit-test object: every operation records its call and gives
// the answer a test set (hostctl/InputPoint.h), 0 until then.
#include "qzkernel/CVyHitTestInfo.h"
#include <cstring>
#include <map>
#include <string>
#include "hostctl/InputPoint.h"
#include "hostctl/Record.h"

namespace {
struct Answers {
  // Keyed by the bare method name, such as "GetKey". One 64-bit slot serves booleans, integers,
  // doubles and pointers; each getter converts it back to its own type.
  std::map<std::string, OdUInt64> values;
  CVyPoint position{0, 0};
  CVyPointF positionF{0, 0};
};
std::map<const CVyHitTestInfo*, Answers>& answers() {
  // Built on the first call, so it is ready even when a hit-test object is used during static
  // initialisation.
  static std::map<const CVyHitTestInfo*, Answers> all;
  return all;
}
OdUInt64 answer(const CVyHitTestInfo* hit, const char* operation) {
  // Indexing creates an empty entry for an object not seen before, so even a read adds to the map
  // until the destructor erases it.
  Answers& a = answers()[hit];
  auto it = a.values.find(operation);
  return it == a.values.end() ? 0 : it->second;
}
double answerDouble(const CVyHitTestInfo* hit, const char* operation) {
  // The slot holds the bit pattern of the double, not a converted number, and copying the bytes
  // avoids reading an integer through a double pointer. An unset answer has all bits 0, which is
  // 0.0.
  OdUInt64 bits = answer(hit, operation);
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}
}  // namespace

CVyHitTestInfo::CVyHitTestInfo() {}
// Entries are found by address, so one left behind would pass its answers on to a later object
// built at the same place.
CVyHitTestInfo::~CVyHitTestInfo() { answers().erase(this); }

// Name is turned into text for the record, and the HIT_ macros below also use it as the lookup
// key. Renaming a method therefore changes the key a test must set.
#define HIT(Type, Name, Read)                      \
  Type CVyHitTestInfo::Name() const {              \
    hostctl::record("CVyHitTestInfo::" #Name);     \
    return Read;                                   \
  }
#define HIT_BOOL(Name) HIT(bool, Name, answer(this, #Name) != 0)
// The cast keeps the low 32 bits, so a negative answer survives: -120 widened to 64 bits comes
// back as -120.
#define HIT_INT(Name) HIT(OdInt32, Name, OdInt32(answer(this, #Name)))
#define HIT_DOUBLE(Name) HIT(double, Name, answerDouble(this, #Name))
// An action has no effect on the answers: SystemCursorDisableCount gives what was set for it,
// however often the cursor actions are called.
#define HIT_ACTION(Name) \
  void CVyHitTestInfo::Name() { hostctl::record("CVyHitTestInfo::" #Name); }

HIT_BOOL(IsMouseEvent)
HIT_BOOL(IsDragEvent)
HIT_BOOL(IsKeyboardEvent)
HIT_BOOL(IsKeyboardPressEvent)
HIT_BOOL(IsKeyboardReleaseEvent)
HIT_BOOL(IsMouseWheel)
HIT_BOOL(IsGesture)
HIT_BOOL(IsGesturePan)
HIT_BOOL(IsGesturePinch)
HIT_INT(GetGestureState)
HIT_BOOL(IsVyEvent)
HIT_INT(GetVyEventType)
HIT(CVyPoint, GetMousePosition, answers()[this].position)
HIT(CVyPointF, GetMousePositionF, answers()[this].positionF)
HIT_BOOL(IsLeftMouseButtonPressed)
HIT_BOOL(IsMiddleMouseButtonPressed)
HIT_BOOL(IsRightMouseButtonPressed)
HIT_BOOL(IsShiftPressed)
HIT_BOOL(IsCtrlPressed)
HIT_BOOL(IsAltPressed)
HIT_BOOL(IsMouseMoved)
HIT_BOOL(IsLeftButtonDown)
HIT_BOOL(IsLeftButtonUp)
HIT_BOOL(IsMiddleButtonDown)
HIT_BOOL(IsMiddleButtonUp)
HIT_BOOL(IsRightButtonDown)
HIT_BOOL(IsRightButtonUp)
HIT_BOOL(IsMouseOverActiveViewport)
HIT_INT(GetWheelDelta)
HIT_INT(GetWheelOrientation)
HIT(OdInt64, GetGesturePanOffset, OdInt64(answer(this, "GetGesturePanOffset")))
HIT_DOUBLE(GetGesturePinchScaleFactor)
HIT(OdInt64, GetGesturePinchCenterPoint, OdInt64(answer(this, "GetGesturePinchCenterPoint")))
HIT_DOUBLE(GetGesturePinchRollAngle)
HIT_DOUBLE(GetGestureSwipeAngle)
HIT_BOOL(IsRightButtonTrippleClick)
HIT_BOOL(IsMiddleButtonTrippleClick)
HIT_BOOL(IsLeftButtonTrippleClick)
HIT_BOOL(IsRightButtonDoubleClick)
HIT_BOOL(IsMiddleButtonDoubleClick)
HIT_BOOL(IsLeftButtonDoubleClick)
HIT_BOOL(IsRightButtonClick)
HIT_BOOL(IsMiddleButtonClick)
HIT_BOOL(IsLeftButtonClick)
HIT_BOOL(IsInsideDragSelectSequence)
HIT_BOOL(IsInsideDragDropSequence)
HIT_BOOL(IsCancelPressed)
HIT_BOOL(IsSpacePressed)
HIT_BOOL(IsArrowUpPressed)
HIT_BOOL(IsArrowDownPressed)
HIT_BOOL(IsContinuousEvent)
HIT_BOOL(IsInsideLISP)
HIT_BOOL(IsInsideCommand)
HIT_BOOL(IsInsideSelect)
HIT_INT(GetKey)
HIT(OdUInt64, GetKeyText, answer(this, "GetKeyText"))
HIT(CVyDocument*, GetVyDocument, reinterpret_cast<CVyDocument*>(answer(this, "GetVyDocument")))
HIT_ACTION(EnableSystemCursorGraphics)
HIT_ACTION(DisableSystemCursorGraphics)
HIT_INT(SystemCursorDisableCount)
HIT_ACTION(SkipNextRightMouseButtonUpEvent)
HIT_ACTION(SkipKeyboardInput)
HIT(QEvent*, GetEvent, reinterpret_cast<QEvent*>(answer(this, "GetEvent")))

namespace hostctl {
void setHitAnswer(const CVyHitTestInfo* hit, const std::string& operation, OdUInt64 value) {
  // A later value for the same operation replaces the earlier one. The name is not checked, so a
  // misspelt one is stored but its getter goes on giving 0.
  answers()[hit].values[operation] = value;
}
// Needed for the getters made with HIT_DOUBLE. Setting 2 through setHitAnswer would store the
// integer bits, which read back as a tiny number near zero; here 2.0 comes back as 2.0.
void setHitDouble(const CVyHitTestInfo* hit, const std::string& operation, double value) {
  OdUInt64 bits;
  std::memcpy(&bits, &value, sizeof bits);
  setHitAnswer(hit, operation, bits);
}
// The two positions are kept as given and neither is worked out from the other, so a test must
// pass a matching pair if it needs one.
void setHitMousePosition(const CVyHitTestInfo* hit, CVyPoint position, CVyPointF positionF) {
  answers()[hit].position = position;
  answers()[hit].positionF = positionF;
}
}  // namespace hostctl
