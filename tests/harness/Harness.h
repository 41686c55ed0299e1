// Plays the managed side: loads the library, resolves entry points by their
// exported names as platform invoke does, and registers recording callbacks.
#pragma once
#include <gtest/gtest.h>
#include <deque>
#include <functional>
#include <string>
#include <vector>
#include "oda/OdError.h"

namespace harness {

struct ArgumentReport {
  int kind;             // 0 argument, 1 argument-null, 2 argument-out-of-range
  bool hasMessage;      // false when the library passed null
  std::string message;
  bool hasParam;
  std::string param;
};

struct HostErrorReport {
  OdErrorContext* context;
  int refsAtCallback;   // the context's count when the callback ran
};

class Boundary {
 public:
  // The library named by the test executable's QORT_LIBRARY, loaded once,
  // with every callback registered.
  static Boundary& get();

  void* symbol(const char* name) const;
  template <class F>
  F* fn(const char* name) const { return reinterpret_cast<F*>(symbol(name)); }

  // Forget what was recorded; give back the error contexts received.
  void reset();

  std::vector<ArgumentReport> arguments;
  std::vector<HostErrorReport> hostErrors;
  std::vector<std::string> strings;        // texts given to the 8-bit string callback
  std::vector<std::u16string> wstrings;    // texts given to the wide-string callback
  int generalExceptionCalls = 0;
  // Handles the string callbacks returned (stable addresses).
  std::deque<std::string> stringHandles;
  std::deque<std::u16string> wstringHandles;
  // Which registered 8-bit callback to record under: 1 or 2.
  int stringCallbackInUse = 1;
  std::vector<std::string> secondStrings;

  void registerStringCallback(int which);

 private:
  Boundary();
  void* m_handle = nullptr;
};

// Resets the boundary's records before and after each test.
class BoundaryTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  Boundary& b = Boundary::get();
  // The only argument report of the call, or a failure.
  ArgumentReport onlyArgumentReport() const;
  // The entry point CSharp_QORT_DOT_NET_<name>: tests name entry points by
  // what follows the prefix every wrapped one shares.
  template <class F>
  F* fn(const std::string& name) const { return b.fn<F>(("CSharp_QORT_DOT_NET_" + name).c_str()); }
};

// Runs one call from a table of null-argument cases: the call must report
// exactly this argument-null message and leave the host uncalled.
void expectNullReport(const std::function<void()>& call, const std::string& message, const std::string& what = "");

// A pointer as the stand-in's call records write it ("null" for null).
std::string addr(const void* p);

std::u16string u16(const char* utf8);
std::string utf8(const char16_t* text);
// The message of a single argument-null report, or "" when there was none.
std::string nullReport();

}  // namespace harness
