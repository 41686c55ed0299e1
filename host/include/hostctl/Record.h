// Test control of the stand-in host: what its functions were called with,
// and failures to inject. The wrapper never includes this header.
#pragma once
#include <cstddef>
#include <functional>
#include <sstream>
#include <string>
#include <vector>
#include "oda/OdString.h"

namespace hostctl {

// Every stand-in function that records appends one line: "name(arg,arg)".
std::vector<std::string> calls();
std::string lastCall();
void clearCalls();

// The next recorded call runs this instead of returning (set it to throw).
void failNextCall(std::function<void()> thrower);
// Whether calls are recorded (on at start). Off, a recorded call keeps
// nothing and formats nothing, but an armed failure still runs: for
// measurements, where the records would cost more than the call.
void setRecording(bool on);
// Every recorded call on the calling thread runs this instead of returning,
// until it is cleared with an empty function: for runs on several threads.
void failCallsOnThisThread(std::function<void()> thrower);
// odrxAlloc returns null for the next n allocations.
void failNextAllocs(int n);
// odrxAlloc fills what it hands out with this byte (-1: leaves it as is).
void fillAllocs(int byte);
// CoTaskMemAlloc returns null for the next n allocations.
void failNextTaskAllocs(int n);
// The size CoTaskMemAlloc was last asked for.
size_t lastTaskAllocSize();
int liveOdrxAllocs();

namespace detail {
void append(const std::string& line);
bool recording();
// Runs an armed failure, if any, without recording.
void runArmed();
inline void put(std::ostream& o, const char* s) { if (s) o << '"' << s << '"'; else o << "null"; }
inline void put(std::ostream& o, char* s) { put(o, static_cast<const char*>(s)); }
void put(std::ostream& o, const OdChar* s);
inline void put(std::ostream& o, OdChar* s) { put(o, static_cast<const OdChar*>(s)); }
void put(std::ostream& o, const unsigned short* s);
inline void put(std::ostream& o, const OdString& s) { o << '"' << s.toUtf8() << '"'; }
inline void put(std::ostream& o, const std::string& s) { o << '"' << s << '"'; }
inline void put(std::ostream& o, bool b) { o << (b ? "true" : "false"); }
inline void put(std::ostream& o, std::nullptr_t) { o << "null"; }
template <class T>
void put(std::ostream& o, T* p) { if (p) o << static_cast<const void*>(p); else o << "null"; }
template <class T>
void put(std::ostream& o, const T& v) { o << v; }
}  // namespace detail

// Appends "name(args)" and then runs an armed failure, if any.
template <class... A>
void record(const char* name, const A&... args) {
  if (!detail::recording()) {
    detail::runArmed();
    return;
  }
  std::ostringstream o;
  o << name << '(';
  bool first = true;
  ((o << (first ? "" : ","), detail::put(o, args), first = false), ...);
  o << ')';
  detail::append(o.str());
}

}  // namespace hostctl
