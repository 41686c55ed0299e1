// The 32-bit return code of the host's file dialogs, one per chosen name.
// The dialogs name the codes; the containers only carry them.
#pragma once
#include <cstdint>

enum FileNameRetValType : int32_t {};
