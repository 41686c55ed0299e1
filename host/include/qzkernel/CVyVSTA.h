// The host's macro environment: its context, the macros it lists, names,
// runs, edits, deletes and records, command lists it emits, the current
// macro and the language. Texts are 8-bit standard strings.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

class CVyVSTA {
 public:
  virtual ~CVyVSTA();
  virtual bool IsVSTAStarted();
  virtual void SetContext(std::string desktop, std::string userFolder, std::string templates, int nFlags);
  virtual bool Load();
  virtual std::vector<std::string> GetMacros();
  virtual std::string GenerateNewMacroName();
  virtual void ExecuteMacro(std::string name, int nMode);
  virtual void EditMacro(std::string name);
  virtual void DeleteMacro(std::string name);
  virtual void StartMacroRecording(std::string name);
  virtual void StopMacroRecording();
  virtual void EmitCommands(std::vector<std::string> commands);
  virtual int GetCurrentMacro();
  virtual void SetCurrentMacro(int nMacro);
  virtual int GetLanguage();

 protected:
  CVyVSTA();

 private:
  CVyVSTA(const CVyVSTA&) = delete;
  CVyVSTA& operator=(const CVyVSTA&) = delete;
};

// The macro environment's start-up texts, filled by managed code. Each
// member is null or a text its setter allocated.
struct VSTA_CONTEXT {
  char* desktop;
  char* userFolder;
  char* manufacturer;
  char* hostID;
  char* appName;
  char* templates;
};

#ifndef SWIG
static_assert(sizeof(VSTA_CONTEXT) == 48 && alignof(VSTA_CONTEXT) == 8, "VSTA_CONTEXT is six pointers");
static_assert(offsetof(VSTA_CONTEXT, templates) == 40, "VSTA_CONTEXT layout");
#endif
