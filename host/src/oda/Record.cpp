/*
 * Keeps the list of recorded calls that can be read back, and runs the failures that callers arm.
 * append stores a line, then takes the one-shot thrower set by failNextCall and runs it, followed
 * by the calling thread's own thrower, which stays until it is replaced. With recording off no
 * line is stored, yet both throwers still run through runArmed. g_mutex guards the list and the
 * one-shot thrower.
 */
#include "hostctl/Record.h"
#include <atomic>
#include <mutex>

namespace hostctl {
namespace {
std::mutex g_mutex;
std::vector<std::string> g_calls;
std::function<void()> g_thrower;
std::atomic<bool> g_armed{false};
std::atomic<bool> g_recording{true};
thread_local std::function<void()> t_thrower;
}  // namespace

std::vector<std::string> calls() { std::lock_guard<std::mutex> l(g_mutex); return g_calls; }
std::string lastCall() { std::lock_guard<std::mutex> l(g_mutex); return g_calls.empty() ? std::string() : g_calls.back(); }
void clearCalls() { std::lock_guard<std::mutex> l(g_mutex); g_calls.clear(); }
void failNextCall(std::function<void()> thrower) {
  std::lock_guard<std::mutex> l(g_mutex);
  g_thrower = std::move(thrower);
  g_armed.store(bool(g_thrower));
}
void setRecording(bool on) { g_recording.store(on); }
void failCallsOnThisThread(std::function<void()> thrower) { t_thrower = std::move(thrower); }

namespace detail {
void append(const std::string& line) {
  if (!g_recording.load(std::memory_order_relaxed)) {
    runArmed();
    return;
  }
  std::function<void()> t;
  {
    std::lock_guard<std::mutex> l(g_mutex);
    g_calls.push_back(line);
    // The swap empties g_thrower under the lock, so one caller gets it. It runs after the lock is
    // released, so a thrower may itself use calls().
    t.swap(g_thrower);
    g_armed.store(false);
  }
  if (t) t();
  if (t_thrower) t_thrower();
}
bool recording() { return g_recording.load(std::memory_order_relaxed); }
void runArmed() {
  if (g_armed.load()) {
    std::function<void()> t;
    {
      std::lock_guard<std::mutex> l(g_mutex);
      t.swap(g_thrower);
      g_armed.store(false);
    }
    if (t) t();
  }
  if (t_thrower) t_thrower();
}
void put(std::ostream& o, const OdChar* s) {
  if (!s) { o << "null"; return; }
  o << '"' << OdString(s).toUtf8() << '"';
}
void put(std::ostream& o, const unsigned short* s) {
  if (!s) { o << "null"; return; }
  put(o, reinterpret_cast<const OdChar*>(s));
}
}  // namespace detail
}  // namespace hostctl
