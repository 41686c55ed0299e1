/*
 * Converts numbers to plain decimal text and back, without regard to drawing units.
 */
#include "oda/OdDbUnitsFormatter.h"
#include <string>

OdDbUnitsFormatter::~OdDbUnitsFormatter() {}
// to_string writes six decimals, so 0.1234567 becomes 0.123457.
OdString OdDbUnitsFormatter::formatLinear(double value) const { return OdString::fromUtf8(std::to_string(value)); }
// stod throws std::invalid_argument when the text doesn't start with a number.
double OdDbUnitsFormatter::unformatLinear(const OdString& text) const { return std::stod(text.toUtf8()); }
