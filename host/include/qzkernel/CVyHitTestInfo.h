// What the host tells a tracker about one input event: buttons, keys, the
// wheel, gestures, the cursor, and the state the user is in. The host lends
// these; the receiver may also have the host skip input or hide the system
// cursor's graphics.
#pragma once
#include "oda/OdaCommon.h"
#include "qzkernel/CVyPoint.h"

// Describes one input event through const queries: a receiver first asks what kind of event it is,
// then reads the details for that kind, such as the wheel delta or the pinch scale. The class
// declares no data members, so answers come through virtual functions that an implementation can
// override. CVyInputPointManager holds one by value and gives out its address through
// GetHitTestInfo. The order of the virtual functions fixes their table slots, so a new query in
// the middle would shift those after it.
class CVyDocument;
class QEvent;

class CVyHitTestInfo {
 public:
  virtual ~CVyHitTestInfo();

  virtual bool IsMouseEvent() const;
  virtual bool IsDragEvent() const;
  virtual bool IsKeyboardEvent() const;
  virtual bool IsKeyboardPressEvent() const;
  virtual bool IsKeyboardReleaseEvent() const;
  virtual bool IsMouseWheel() const;
  virtual bool IsGesture() const;
  virtual bool IsGesturePan() const;
  virtual bool IsGesturePinch() const;
  virtual OdInt32 GetGestureState() const;
  virtual bool IsVyEvent() const;
  virtual OdInt32 GetVyEventType() const;
  virtual CVyPoint GetMousePosition() const;
  // A separate type from GetMousePosition's result: two doubles in 16 bytes instead of two 32-bit
  // integers in 8, so fractions of a pixel can be kept.
  virtual CVyPointF GetMousePositionF() const;
  virtual bool IsLeftMouseButtonPressed() const;
  virtual bool IsMiddleMouseButtonPressed() const;
  virtual bool IsRightMouseButtonPressed() const;
  virtual bool IsShiftPressed() const;
  virtual bool IsCtrlPressed() const;
  virtual bool IsAltPressed() const;
  virtual bool IsMouseMoved() const;
  virtual bool IsLeftButtonDown() const;
  virtual bool IsLeftButtonUp() const;
  virtual bool IsMiddleButtonDown() const;
  virtual bool IsMiddleButtonUp() const;
  virtual bool IsRightButtonDown() const;
  virtual bool IsRightButtonUp() const;
  virtual bool IsMouseOverActiveViewport() const;
  virtual OdInt32 GetWheelDelta() const;
  virtual OdInt32 GetWheelOrientation() const;
  virtual OdInt64 GetGesturePanOffset() const;
  virtual double GetGesturePinchScaleFactor() const;
  // Comes back as one 64-bit integer, not as a CVyPoint, so x and y cannot be read from it as
  // fields.
  virtual OdInt64 GetGesturePinchCenterPoint() const;
  virtual double GetGesturePinchRollAngle() const;
  virtual double GetGestureSwipeAngle() const;
  virtual bool IsRightButtonTrippleClick() const;
  virtual bool IsMiddleButtonTrippleClick() const;
  virtual bool IsLeftButtonTrippleClick() const;
  virtual bool IsRightButtonDoubleClick() const;
  virtual bool IsMiddleButtonDoubleClick() const;
  virtual bool IsLeftButtonDoubleClick() const;
  virtual bool IsRightButtonClick() const;
  virtual bool IsMiddleButtonClick() const;
  virtual bool IsLeftButtonClick() const;
  virtual bool IsInsideDragSelectSequence() const;
  virtual bool IsInsideDragDropSequence() const;
  virtual bool IsCancelPressed() const;
  virtual bool IsSpacePressed() const;
  virtual bool IsArrowUpPressed() const;
  virtual bool IsArrowDownPressed() const;
  virtual bool IsContinuousEvent() const;
  virtual bool IsInsideLISP() const;
  virtual bool IsInsideCommand() const;
  virtual bool IsInsideSelect() const;
  virtual OdInt32 GetKey() const;
  virtual OdUInt64 GetKeyText() const;
  virtual CVyDocument* GetVyDocument() const;
  virtual void EnableSystemCursorGraphics();
  virtual void DisableSystemCursorGraphics();
  virtual OdInt32 SystemCursorDisableCount() const;
  virtual void SkipNextRightMouseButtonUpEvent();
  virtual void SkipKeyboardInput();
  // QEvent is only forward declared, which keeps Qt's headers out of this one; code that looks
  // inside the event must include them itself.
  virtual QEvent* GetEvent() const;

#ifndef SWIG
  CVyHitTestInfo();
  // Deleting the copy operations also makes a class that holds this by value, such as
  // CVyInputPointManager, impossible to copy. Declaring this constructor suppresses the implicit
  // default one, hence the explicit declaration above.
  CVyHitTestInfo(const CVyHitTestInfo&) = delete;
  CVyHitTestInfo& operator=(const CVyHitTestInfo&) = delete;
#endif
};
