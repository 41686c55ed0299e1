// The frame every hand-written entry point shares with the generated ones:
// the callback slots, host-error reporting, argument reports and the text
// conversions. Internal to the library (hidden symbols).
#pragma once
#include "oda/OdError.h"
#include "oda/OdString.h"

#if defined(_WIN32)
#define QORT_STDCALL __stdcall
#define QORT_EXPORT extern "C" __declspec(dllexport)
#else
#define QORT_STDCALL
#define QORT_EXPORT extern "C" __attribute__((visibility("default")))
#endif

typedef void(QORT_STDCALL* CustomExceptionCallback_t)(OdErrorContext* context);
typedef void*(QORT_STDCALL* SWIG_CSharpWStringHelperCallback)(const OdChar* text);

// Written by the registration exports, read by every entry point unchecked.
extern CustomExceptionCallback_t customExceptionCallback;
extern SWIG_CSharpWStringHelperCallback SWIG_csharp_wstring_callback;

// The three argument exceptions, as SWIG numbers them.
enum QortArgumentKind { QortArgument = 0, QortArgumentNull = 1, QortArgumentOutOfRange = 2 };

// Hands the error's context, with one reference added, to the custom callback.
void qortReportHostError(const OdError& error);
// Calls the argument callback of the given kind (defined beside SWIG's table).
void qortSetPendingArgument(int code, const char* message, const char* paramName);
inline void qortArgumentNull(const char* message) { qortSetPendingArgument(QortArgumentNull, message, nullptr); }
// Hands an 8-bit text to the managed string callback; its handle is the result.
void* qortStringResult(const char* text);

// A null UTF-16 text is the empty string.
OdString OdStringFromWide(const OdChar* text);
// The CoTaskMemAlloc UTF-16 copy of a string, terminating zero included;
// null when the allocation fails.
OdChar* qortWideResult(const OdString& text);
