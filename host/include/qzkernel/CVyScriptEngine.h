// The host's script engine, and the module function that hands out the
// current one. Its operations are not declared here yet.
#pragma once

class CVyScriptEngine {
 public:
  virtual ~CVyScriptEngine();

 protected:
  CVyScriptEngine();

 private:
  CVyScriptEngine(const CVyScriptEngine&) = delete;
  CVyScriptEngine& operator=(const CVyScriptEngine&) = delete;
};

// Lent: the host's current script engine.
CVyScriptEngine* GetVyScriptEngine();
