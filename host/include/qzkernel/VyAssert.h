// The host's assertion, verification and assert-log functions and switches.
#pragma once
#include "oda/OdaCommon.h"

void BorinAssertFuncA(const char* expr, int line, const char* file, const char* message, bool* pIgnore = nullptr);
void BorinAssertFuncW(const OdChar* expr, int line, const OdChar* file, const OdChar* message, bool* pIgnore = nullptr);
void BorinAssertFuncW(const unsigned short* expr, int line, const unsigned short* file, const unsigned short* message,
                      bool* pIgnore = nullptr);
void BorinLogToAssertLog(const char* file, const char* message, int line);
// The writable-buffer twin of the log function; crosses as the same managed
// signature, so the boundary offers the first one only.
void BorinLogToAssertLog(char* file, char* message, int line);
bool BorinVerifyFuncA(bool condition, const char* expr, int line, const char* file, const char* message);
bool BorinVerifyFuncW(bool condition, const OdChar* expr, int line, const OdChar* file, const OdChar* message);
bool BorinVerifyFuncW(bool condition, const unsigned short* expr, int line, const unsigned short* file,
                      const unsigned short* message);
void VyBQSRecordAssertion(const char* file, int line, const char* message);
bool IsAllIgnored();
bool IsCustomAssertUsed();
void SetIgnoreAll(bool ignore);
void UseCustomAssert(bool use);
inline void VyNoop() {}
