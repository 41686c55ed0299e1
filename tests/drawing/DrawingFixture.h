// What the drawing tests share: a stand-in database the test owns, the
// record of host calls, and an error the host can be told to throw.
#pragma once
#include <string>
#include <vector>
#include "harness/Harness.h"
#include "hostctl/Record.h"
#include "oda/OdError.h"
#include "qzkernel/CVyDatabase.h"

namespace drawing {

class DrawingTest : public harness::BoundaryTest {
 protected:
  void SetUp() override {
    harness::BoundaryTest::SetUp();
    db = CVyDatabase::createObject();
    hostctl::clearCalls();
  }
  void TearDown() override {
    db.release();
    hostctl::clearCalls();
    harness::BoundaryTest::TearDown();
  }

  // The next host call throws OdEdCancel.
  static void failNext() { hostctl::failNextCall([] { throw OdEdCancel(); }); }
  // The host calls since the last clear, in order.
  static std::vector<std::string> calls() { return hostctl::calls(); }
  static std::vector<std::string> only(const std::string& call) { return {call}; }
  // True when exactly one host error reached the custom callback.
  bool oneHostError() const { return b.hostErrors.size() == 1 && b.hostErrors[0].context != nullptr; }

  OdSmartPtr<CVyDatabase> db;
};

// The managed side's handle of a CoTaskMemAlloc UTF-16 result, read and freed.
std::string takeWide(OdChar* text);

}  // namespace drawing
