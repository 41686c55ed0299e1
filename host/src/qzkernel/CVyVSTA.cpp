// The stand-in macro host: every operation records its call; the macro
// list is the test's, and the commands it was sent are kept.
#include "qzkernel/CVyVSTA.h"
#include "hostctl/Application.h"
#include "hostctl/Record.h"

CVyVSTA::CVyVSTA() {}
CVyVSTA::~CVyVSTA() {}

namespace {
// The list sits on the heap behind a function-local static, so it is built on the first call and
// never destroyed; code that runs during static destruction can still use it. GetMacros and
// GenerateNewMacroName both read it through this reference, so a list given to setMacros shows in
// both at once.
std::vector<std::string>& macros() {
  static std::vector<std::string>* s = new std::vector<std::string>{"Module1.Main", "Module1.Draw", "Module2.Run"};
  return *s;
}
std::string& emitted() {
  static std::string* s = new std::string();
  return *s;
}
class StandInVSTA : public CVyVSTA {};
}  // namespace

bool CVyVSTA::IsVSTAStarted() {
  hostctl::record("CVyVSTA::IsVSTAStarted");
  return true;
}
void CVyVSTA::SetContext(std::string desktop, std::string userFolder, std::string templates, int nFlags) {
  hostctl::record("CVyVSTA::SetContext", desktop, userFolder, templates, nFlags);
}
bool CVyVSTA::Load() {
  hostctl::record("CVyVSTA::Load");
  return true;
}
// A list with room to spare, as a host's grown list has.
std::vector<std::string> CVyVSTA::GetMacros() {
  hostctl::record("CVyVSTA::GetMacros");
  std::vector<std::string> list;
  // Reserving first means the insert below cannot reallocate: the three default names give a size
  // of 3 and a capacity of at least 11.
  list.reserve(macros().size() + 8);
  list.insert(list.end(), macros().begin(), macros().end());
  return list;
}
std::string CVyVSTA::GenerateNewMacroName() {
  hostctl::record("CVyVSTA::GenerateNewMacroName");
  // The name depends on the count alone: three macros give "Macro4", an empty list "Macro1".
  // Repeated calls return the same name until setMacros changes the size.
  return "Macro" + std::to_string(macros().size() + 1);
}
void CVyVSTA::ExecuteMacro(std::string name, int nMode) { hostctl::record("CVyVSTA::ExecuteMacro", name, nMode); }
void CVyVSTA::EditMacro(std::string name) { hostctl::record("CVyVSTA::EditMacro", name); }
void CVyVSTA::DeleteMacro(std::string name) { hostctl::record("CVyVSTA::DeleteMacro", name); }
void CVyVSTA::StartMacroRecording(std::string name) { hostctl::record("CVyVSTA::StartMacroRecording", name); }
void CVyVSTA::StopMacroRecording() { hostctl::record("CVyVSTA::StopMacroRecording"); }
void CVyVSTA::EmitCommands(std::vector<std::string> commands) {
  std::string all;
  // The separator goes in front of a command only once there is text before it, so {"a", "b"}
  // becomes "a;b" with no trailing semicolon, and an empty vector gives an empty string.
  for (const std::string& c : commands) all += (all.empty() ? "" : ";") + c;
  hostctl::record("CVyVSTA::EmitCommands", commands.size());
  // Each call replaces the text of the one before. The assignment follows the record call, so if
  // that throws, emittedCommands still returns the earlier text.
  emitted() = all;
}
int CVyVSTA::GetCurrentMacro() {
  hostctl::record("CVyVSTA::GetCurrentMacro");
  return 2;
}
void CVyVSTA::SetCurrentMacro(int nMacro) { hostctl::record("CVyVSTA::SetCurrentMacro", nMacro); }
int CVyVSTA::GetLanguage() {
  hostctl::record("CVyVSTA::GetLanguage");
  return 1;
}

namespace hostctl {
CVyVSTA* standInVSTA() {
  static StandInVSTA* s = new StandInVSTA();  // outlives every caller
  return s;
}
void setMacros(const std::vector<std::string>& names) { macros() = names; }
std::string emittedCommands() { return emitted(); }
}  // namespace hostctl
