// The fixture of the tests over the application services (and what they
// lend): the stand-in services back at their start around each test, and
// host strings from and to UTF-8.
#pragma once
#include <QString>
#include <string>
#include "harness/Harness.h"
#include "hostctl/Record.h"
#include "hostctl/Services.h"
#include "oda/OdString.h"
#include "qzkernel/CVyString.h"

namespace harness {

class ServicesFixture : public BoundaryTest {
 protected:
  void SetUp() override {
    BoundaryTest::SetUp();
    hostctl::resetServices();
    hostctl::clearCalls();
  }
  void TearDown() override {
    hostctl::resetServices();
    BoundaryTest::TearDown();
  }
};

inline std::string str(const CVyString& s) { return OdString(s).toUtf8(); }
inline CVyString vy(const char* s) { return CVyString(QString::fromUtf8(s)); }

}  // namespace harness
