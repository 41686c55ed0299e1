// The root of the host's customisable user interface. Only the reactor
// registration is declared so far.
#pragma once

class CVyUIReactor;

class CVyUI {
 public:
  virtual ~CVyUI();
  // The host keeps the pointer, not a reference: the reactor's owner removes
  // it before deleting it.
  virtual void AddUIReactor(CVyUIReactor* pReactor) = 0;
  virtual void RemoveUIReactor(CVyUIReactor* pReactor) = 0;

 protected:
  CVyUI();

 private:
  CVyUI(const CVyUI&) = delete;
  CVyUI& operator=(const CVyUI&) = delete;
};
