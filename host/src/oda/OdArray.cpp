/*
 * Defines the static g_empty_array_buffer of OdArrayBuffer with its constant starting values.
 */
#include "oda/OdArray.h"

OdArrayBuffer OdArrayBuffer::g_empty_array_buffer = {{1}, -100, 0, 0};
