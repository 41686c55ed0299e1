// A command-line keyword: its global name and its local (displayed) name.
// The host library instantiates and exports the vector of them.
#pragma once
#include <utility>
#include <vector>
#include "qzkernel/CVyString.h"

typedef std::pair<CVyString, CVyString> KeywordPair;
typedef std::vector<KeywordPair> KeywordVector;

#ifndef SWIG
extern template class std::vector<KeywordPair>;
#endif
