/*
 * Instantiates the keyword vector here and stops the build if its element or vector size changes.
 */
#include "qzkernel/KeywordVector.h"

static_assert(sizeof(KeywordPair) == 16, "KeywordPair is two host strings");
static_assert(sizeof(KeywordVector) == 24, "a standard vector is three pointers");

template class std::vector<KeywordPair>;
