// Layout checks of the records the legacy interface shares with the host:
// one per size and offset the host relies on.
#pragma once
#include <cstddef>

#ifndef SWIG
#define XQB_SIZE(T, n) static_assert(sizeof(T) == (n), #T " spans " #n " bytes")
#define XQB_AT(T, field, n) static_assert(offsetof(T, field) == (n), #T "::" #field " sits at offset " #n)
#else
#define XQB_SIZE(T, n)
#define XQB_AT(T, field, n)
#endif
