/*
 * Answers the assertion calls by recording them. The assert functions tell the caller to ignore
 * the failure, the verify functions hand the tested condition back, and the logging functions only
 * record. Two flags shared by the whole file are written by SetIgnoreAll and UseCustomAssert and
 * read back by IsAllIgnored and IsCustomAssertUsed; they do not change what the assert and verify
 * functions do.
 */
#include "qzkernel/VyAssert.h"
#include "hostctl/Record.h"

namespace {
// Both flags keep their value until the next setter call, so a test that turns one on must turn it
// off again for the tests after it.
bool g_ignoreAll = false;
bool g_customAssert = false;
}  // namespace

void BorinAssertFuncA(const char* expr, int line, const char* file, const char* message, bool* pIgnore) {
  hostctl::record("BorinAssertFuncA", expr, line, file, message, pIgnore);
  // The out parameter is optional. It is set to true whatever g_ignoreAll holds.
  if (pIgnore) *pIgnore = true;
}
void BorinAssertFuncW(const OdChar* expr, int line, const OdChar* file, const OdChar* message, bool* pIgnore) {
  hostctl::record("BorinAssertFuncW", expr, line, file, message, pIgnore);
  if (pIgnore) *pIgnore = true;
}
// The overload for 16-bit text needs OdChar to be a type other than unsigned short, or it would
// define the same function twice.
void BorinAssertFuncW(const unsigned short* expr, int line, const unsigned short* file, const unsigned short* message,
                      bool* pIgnore) {
  hostctl::record("BorinAssertFuncW/u16", expr, line, file, message, pIgnore);
  if (pIgnore) *pIgnore = true;
}
void BorinLogToAssertLog(const char* file, const char* message, int line) {
  hostctl::record("BorinLogToAssertLog", file, message, line);
}
void BorinLogToAssertLog(char* file, char* message, int line) {
  hostctl::record("BorinLogToAssertLog/mutable", file, message, line);
}
bool BorinVerifyFuncA(bool condition, const char* expr, int line, const char* file, const char* message) {
  hostctl::record("BorinVerifyFuncA", condition, expr, line, file, message);
  // Handed back unchanged, also when false, so the caller can still branch on the result.
  return condition;
}
bool BorinVerifyFuncW(bool condition, const OdChar* expr, int line, const OdChar* file, const OdChar* message) {
  hostctl::record("BorinVerifyFuncW", condition, expr, line, file, message);
  return condition;
}
bool BorinVerifyFuncW(bool condition, const unsigned short* expr, int line, const unsigned short* file,
                      const unsigned short* message) {
  hostctl::record("BorinVerifyFuncW/u16", condition, expr, line, file, message);
  return condition;
}
void VyBQSRecordAssertion(const char* file, int line, const char* message) {
  hostctl::record("VyBQSRecordAssertion", file, line, message);
}
bool IsAllIgnored() {
  hostctl::record("IsAllIgnored");
  return g_ignoreAll;
}
bool IsCustomAssertUsed() {
  hostctl::record("IsCustomAssertUsed");
  return g_customAssert;
}
void SetIgnoreAll(bool ignore) {
  hostctl::record("SetIgnoreAll", ignore);
  g_ignoreAll = ignore;
}
void UseCustomAssert(bool use) {
  hostctl::record("UseCustomAssert", use);
  g_customAssert = use;
}
