// What the view tests share: entry points by their short names, the record
// of host calls, and a host error to throw.
#pragma once
#include <cstring>
#include <string>
#include <vector>
#include "harness/Harness.h"
#include "hostctl/Record.h"
#include "oda/OdError.h"

namespace views {

class ViewTest : public harness::BoundaryTest {
 protected:
  void SetUp() override {
    harness::BoundaryTest::SetUp();
    hostctl::clearCalls();
  }
  void TearDown() override {
    hostctl::clearCalls();
    harness::BoundaryTest::TearDown();
  }
  static void failNext() { hostctl::failNextCall([] { throw OdError(eInvalidInput); }); }
  static std::vector<std::string> calls() { return hostctl::calls(); }
  bool oneHostError() const { return b.hostErrors.size() == 1 && b.hostErrors[0].context != nullptr; }
};

// A record the test makes with its new_ entry point and frees with its
// delete_ one; its bytes are read and written at the shared offsets.
class RecordTest : public ViewTest {
 protected:
  explicit RecordTest(const char* className) : m_class(className) {}
  void SetUp() override {
    ViewTest::SetUp();
    self = fn<void*()>("new_" + m_class)();
    ASSERT_NE(self, nullptr);
    bytes = static_cast<unsigned char*>(self);
    hostctl::clearCalls();
  }
  void TearDown() override {
    fn<void(void*)>("delete_" + m_class)(self);
    ViewTest::TearDown();
  }
  // CSharp_QORT_DOT_NET_<Class>_<name>
  template <class F>
  F* op(const std::string& name) const { return fn<F>(m_class + "_" + name); }
  template <class T>
  void put(size_t offset, T value) { std::memcpy(bytes + offset, &value, sizeof value); }
  template <class T>
  T at(size_t offset) const {
    T value;
    std::memcpy(&value, bytes + offset, sizeof value);
    return value;
  }

  const std::string m_class;
  void* self = nullptr;
  unsigned char* bytes = nullptr;
};

// A boxed copy handed to the caller: its value, then freed as the managed
// side's finalizer would.
template <class T>
T takeBoxed(void* p) {
  T* boxed = static_cast<T*>(p);
  T value = *boxed;
  delete boxed;
  return value;
}

}  // namespace views
