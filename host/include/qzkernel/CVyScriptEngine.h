// The host's script engine: loads and runs command scripts, pauses,
// resumes and restarts them; and the module function that hands out the
// current one.
#pragma once
#include "qzkernel/CVyString.h"

class CVyScriptEngine {
 public:
  virtual ~CVyScriptEngine();
  virtual bool LoadScript(const CVyString& fileName);
  virtual void PauseScript();
  virtual void ResumeScript();
  virtual void Restart();
  virtual bool IsActive();

 protected:
  CVyScriptEngine();

 private:
  CVyScriptEngine(const CVyScriptEngine&) = delete;
  CVyScriptEngine& operator=(const CVyScriptEngine&) = delete;
};

// Lent: the host's current script engine.
CVyScriptEngine* GetVyScriptEngine();
