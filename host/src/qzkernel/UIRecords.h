// How the stand-in user-interface objects write their call records: a
// string as its address and its text, a pointer as its address.
#pragma once
#include <initializer_list>
#include <sstream>
#include <string>
#include "hostctl/Record.h"
#include "qzkernel/CVyString.h"

namespace uirecords {

inline std::string shown(const void* p) {
  std::ostringstream o;
  hostctl::detail::put(o, p);
  return o.str();
}
inline std::string shown(bool v) { return v ? "true" : "false"; }
inline std::string shown(int v) { return std::to_string(v); }
inline std::string shown(const CVyString& s) { return shown(static_cast<const void*>(&s)) + "=\"" + s.utf8_str() + "\""; }

// Records "<Class>::<operation>(<arguments>)", then runs an armed failure.
inline void noteIn(const char* cls, const char* op, std::initializer_list<std::string> args) {
  std::string line = std::string(cls) + "::" + op + "(";
  bool first = true;
  for (const std::string& a : args) {
    line += (first ? "" : ",") + a;
    first = false;
  }
  hostctl::detail::append(line + ")");
}

}  // namespace uirecords
