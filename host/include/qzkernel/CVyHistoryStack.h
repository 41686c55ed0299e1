// A stack of history items; the host supplies no implementation.
#pragma once
#include "qzkernel/CVyHistoryItem.h"

class CVyHistoryStack {
 public:
  CVyHistoryStack();
  virtual ~CVyHistoryStack();

  virtual bool IsEmpty() = 0;
  virtual CVyHistoryItem& Top() = 0;
  virtual void Pop() = 0;
  virtual void Push(CVyHistoryItem& item) = 0;
  virtual int GetStackDepth() = 0;
};
