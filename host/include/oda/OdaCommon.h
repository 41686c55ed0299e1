// Stand-in for the ODA SDK's basic definitions: widths as on 64-bit Windows.
#pragma once
#include <cstddef>
#include <cstdint>

// The SDK's wide character: UTF-16 on every platform this library crosses.
#ifdef _WIN32
typedef wchar_t OdChar;
#else
typedef char16_t OdChar;
#endif

typedef int8_t OdInt8;
typedef uint8_t OdUInt8;
typedef int16_t OdInt16;
typedef uint16_t OdUInt16;
typedef int32_t OdInt32;
typedef uint32_t OdUInt32;
typedef int64_t OdInt64;
typedef uint64_t OdUInt64;
typedef OdInt64 OdIntPtr;
typedef OdUInt64 OdGsMarker;

enum OdResult {
  eOk = 0,
  eNotImplementedYet,
  eNotApplicable,
  eInvalidInput,
  eAmbiguousInput,
  eAmbiguousOutput,
  eBufferTooSmall,
  eInvalidOpenState,
  eEntityInInactiveLayout,
  eOutOfMemory,  // 9
  eHandleExists,
  eNullHandle,
  eBrokenHandle,
  eUnknownHandle,
  eHandleInUse,
  eNullObjectPointer,
  eNullObjectId,
  eNullBlockName,
  eContainerNotEmpty,
  eNullEntityPointer,
  eIllegalEntityType,
  eKeyNotFound,
  eDuplicateKey,
  eInvalidIndex,
  eCharacterNotFound,
  eUserBreak,
  eFileNotFound,
  eFileAccessErr,
  eInvalidContext
};

enum OdCodePageId {
  CP_UNDEFINED = 0,
  CP_ASCII = 1,
  CP_ANSI_1252 = 29,
  CP_ANSI_1251 = 30,
  CP_ANSI_1253 = 31,
  CP_UTF_8 = 45
};
