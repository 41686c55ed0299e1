// What the user-interface tests share: the items' and root's flag answer
// reset around each test, the last host call, and a string as the stand-in
// records it (its address and its text).
#pragma once
#include <string>
#include "harness/Harness.h"
#include "hostctl/Record.h"
#include "hostctl/UI.h"
#include "qzkernel/CVyString.h"

namespace uitest {

inline std::string text(const CVyString& s) { return harness::addr(&s) + "=\"" + s.utf8_str() + "\""; }

class Test : public harness::BoundaryTest {
 protected:
  void SetUp() override {
    BoundaryTest::SetUp();
    hostctl::setUIFlagAnswer(true);
    hostctl::clearCalls();
  }
  void TearDown() override {
    hostctl::setUIFlagAnswer(true);
    BoundaryTest::TearDown();
  }
  static std::string last() { return hostctl::lastCall(); }
};

}  // namespace uitest
