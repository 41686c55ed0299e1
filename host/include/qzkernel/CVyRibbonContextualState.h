// The state that selects a contextual ribbon tab: a type and the host's data
// for it. The host makes these; whoever holds one may delete it.
#pragma once

class CVyRibbonContextualState {
 public:
  virtual ~CVyRibbonContextualState();
  virtual int GetType() = 0;
  // Lent: the host's data for the state.
  virtual void* GetData() = 0;

 protected:
  CVyRibbonContextualState();

 private:
  CVyRibbonContextualState(const CVyRibbonContextualState&) = delete;
  CVyRibbonContextualState& operator=(const CVyRibbonContextualState&) = delete;
};
