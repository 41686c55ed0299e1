// The fixture of the main-frame and profile tests: the stand-in's main
// frame and profiles back at their start, no armed failure, entry points by
// their names after the module prefix, and the by-value results given back.
#pragma once
#include <string>
#include <vector>
#include "harness/Harness.h"
#include "hostctl/Profiles.h"
#include "hostctl/Record.h"
#include "hostctl/Services.h"
#include "qzkernel/CVyString.h"

namespace harness {

class ProfilesFixture : public BoundaryTest {
 protected:
  void SetUp() override {
    BoundaryTest::SetUp();
    restart();
  }
  void TearDown() override {
    restart();
    BoundaryTest::TearDown();
  }
  // The next host call throws.
  static void fail() { hostctl::failNextCall([] { throw OdError(eNotApplicable); }); }
  // The text of a returned CVyString, which is then given back.
  std::string take(void* s) const {
    EXPECT_NE(s, nullptr);
    if (!s) return "<null>";
    std::string t = static_cast<CVyString*>(s)->utf8_str();
    fn<void(void*)>("delete_CVyString")(s);
    return t;
  }
  // The texts of a returned CVyStringArray, which is then given back.
  std::vector<std::string> takeList(void* list) const {
    EXPECT_NE(list, nullptr);
    std::vector<std::string> texts;
    if (!list) return texts;
    for (const CVyString& s : *static_cast<CVyStringArray*>(list)) texts.push_back(s.utf8_str());
    fn<void(void*)>("delete_CVyStringArray")(list);
    return texts;
  }

 private:
  static void restart() {
    hostctl::failNextCall(nullptr);
    hostctl::resetServices();
    hostctl::resetProfiles();
    hostctl::clearCalls();
  }
};

}  // namespace harness
