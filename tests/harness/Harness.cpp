/*
 * Loads the library under test with dlopen and records what it reports back through the callbacks
 * registered with it. Boundary::get() builds one shared instance on first use; its constructor
 * resolves the registration functions by name and hands them file-local functions, which append to
 * the records of that same instance. BoundaryTest empties those records around each test, so an
 * assertion sees only its own calls. The null-argument helper relies on the same order: reset,
 * call, then read the records.
 */
#include "Harness.h"
#include <dlfcn.h>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include "hostctl/Record.h"
#include "oda/OdString.h"

namespace harness {
namespace {

void argumentCallback(int kind, const char* message, const char* param) {
  Boundary& b = Boundary::get();
  // Whether each pointer was null is kept beside the text, because null is stored as an empty
  // string and would otherwise look the same as an empty message.
  b.arguments.push_back({kind, message != nullptr, message ? message : "", param != nullptr, param ? param : ""});
}
void onArgument(const char* m, const char* p) { argumentCallback(0, m, p); }
void onArgumentNull(const char* m, const char* p) { argumentCallback(1, m, p); }
void onArgumentOutOfRange(const char* m, const char* p) { argumentCallback(2, m, p); }
void onGeneral(const char*) { ++Boundary::get().generalExceptionCalls; }

void* onString(const char* text) {
  Boundary& b = Boundary::get();
  if (!text) return nullptr;
  b.strings.push_back(text);
  b.stringHandles.push_back(text);
  // A deque does not move its elements on push_back, so pointers returned for earlier strings stay
  // valid. reset() leaves stringHandles alone, which keeps them valid across resets too.
  return const_cast<char*>(b.stringHandles.back().c_str());
}
void* onSecondString(const char* text) {
  Boundary& b = Boundary::get();
  b.secondStrings.push_back(text ? text : "<null>");
  b.stringHandles.push_back(std::string("2:") + (text ? text : ""));
  return const_cast<char*>(b.stringHandles.back().c_str());
}
void* onWString(const char16_t* text) {
  Boundary& b = Boundary::get();
  if (!text) return nullptr;
  b.wstrings.push_back(text);
  b.wstringHandles.push_back(text);
  return const_cast<char16_t*>(b.wstringHandles.back().c_str());
}
void onHostError(OdErrorContext* context) {
  // The count is read while the callback runs; reset() later releases the context and so changes
  // it.
  Boundary::get().hostErrors.push_back({context, context ? int(context->numRefs()) : 0});
}

typedef void (*General)(const char*);
typedef void (*Argument)(const char*, const char*);
}  // namespace

Boundary& Boundary::get() {
  static Boundary* instance = new Boundary();
  return *instance;
}

Boundary::Boundary() {
  const char* path = std::getenv("QORT_LIBRARY_OVERRIDE");
  if (!path) path = QORT_LIBRARY;
  m_handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (!m_handle) {
    std::fprintf(stderr, "cannot load %s: %s\n", path, dlerror());
    std::abort();
  }
  General g = onGeneral;
  fn<void(General, General, General, General, General, General, General, General, General, General, General)>(
      "SWIGRegisterExceptionCallbacks_QORTGlobals")(g, g, g, g, g, g, g, g, g, g, g);
  fn<void(Argument, Argument, Argument)>("SWIGRegisterExceptionArgumentCallbacks_QORTGlobals")(
      onArgument, onArgumentNull, onArgumentOutOfRange);
  registerStringCallback(1);
  fn<void(void* (*)(const char16_t*))>("SWIGRegisterWStringCallback_QORTGlobals")(onWString);
  fn<void(void (*)(OdErrorContext*))>("CustomExceptionRegisterCallback")(onHostError);
}

void Boundary::registerStringCallback(int which) {
  stringCallbackInUse = which;
  fn<void(void* (*)(const char*))>("SWIGRegisterStringCallback_QORTGlobals")(which == 1 ? onString : onSecondString);
}

void* Boundary::symbol(const char* name) const {
  void* s = dlsym(m_handle, name);
  if (!s) {
    ADD_FAILURE() << "entry point not exported: " << name;
    // Ends the whole test process, since the caller would otherwise call through a null function
    // pointer.
    std::abort();
  }
  return s;
}

void Boundary::reset() {
  // Each recorded context holds a reference to give back, which has to happen before clear() drops
  // the pointers.
  for (HostErrorReport& r : hostErrors)
    if (r.context) r.context->release();
  hostErrors.clear();
  arguments.clear();
  strings.clear();
  wstrings.clear();
  secondStrings.clear();
  generalExceptionCalls = 0;
  if (stringCallbackInUse != 1) registerStringCallback(1);
}

void BoundaryTest::SetUp() { b.reset(); }
void BoundaryTest::TearDown() { b.reset(); }

ArgumentReport BoundaryTest::onlyArgumentReport() const {
  EXPECT_EQ(b.arguments.size(), 1u);
  // EXPECT_EQ does not stop the test, so an empty list yields a placeholder whose kind -1 matches
  // none of the kinds 0 to 2.
  return b.arguments.empty() ? ArgumentReport{-1, false, "", false, ""} : b.arguments.front();
}

std::string nullReport() {
  Boundary& b = Boundary::get();
  if (b.arguments.size() != 1 || b.arguments[0].kind != 1) return "";
  EXPECT_FALSE(b.arguments[0].hasParam);
  return b.arguments[0].message;
}

void expectNullReport(const std::function<void()>& call, const std::string& message, const std::string& what) {
  Boundary::get().reset();
  hostctl::clearCalls();
  call();
  EXPECT_EQ(nullReport(), message) << what;
  EXPECT_TRUE(hostctl::calls().empty()) << what;
}

std::string addr(const void* p) {
  std::ostringstream o;
  hostctl::detail::put(o, p);
  return o.str();
}

std::u16string u16(const char* text) {
  OdString s = OdString::fromUtf8(text);
  return std::u16string(reinterpret_cast<const char16_t*>(s.c_str()));
}
std::string utf8(const char16_t* text) { return text ? OdString(reinterpret_cast<const OdChar*>(text)).toUtf8() : "<null>"; }

}  // namespace harness
