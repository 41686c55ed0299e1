// The stand-in units formatter: every operation records its call with all
// its arguments (defaults included), writes known values into the caller's
// out-references and through its pointers, and returns kUserIOStatus.
// Reals are written with four decimals unless a precision is given.
#include "qzkernel/CVyUnitsFormatter.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include "hostctl/Record.h"
#include "hostctl/Show.h"
#include "hostctl/UserIO.h"

using hostctl::kUserIOStatus;
using hostctl::record;
using hostctl::show;

namespace {

// The one formatter handed out below. Its only state is its entry in g_databases, so the
// conversions depend on nothing but their arguments.
CVyUnitsFormatter g_formatter;
// The database each formatter is attached to (the host keeps the link).
std::map<const CVyUnitsFormatter*, const CVyDatabase*> g_databases;

// Makes the record show a string's characters, where an out-string is recorded by its address.
OdString text(const CVyString& s) { return OdString(s); }

std::string real(double value, int precision) {
  char buffer[64];
  // The size limit cuts the text at 63 characters, which matters only for huge values or
  // precisions.
  std::snprintf(buffer, sizeof buffer, "%.*f", precision < 0 ? 4 : precision, value);
  return buffer;
}
// The usual last step of a conversion to text: replaces the caller's string and supplies the
// common status.
int put(CVyString& result, const std::string& s) {
  result = CVyString::from_utf8_str(s);
  return kUserIOStatus;
}
// Reads the code unit as one OdChar, which relies on both types having the same size. 44 becomes
// ",".
std::string separator(unsigned short ch) { return OdString(reinterpret_cast<const OdChar*>(&ch), 1).toUtf8(); }

}  // namespace

CVyUnitsFormatter::CVyUnitsFormatter() {}
// Links are kept by address, so a formatter created later at the same address would otherwise
// inherit this one's database.
CVyUnitsFormatter::~CVyUnitsFormatter() { g_databases.erase(this); }

int CVyUnitsFormatter::IntToString(CVyString& result, int value) {
  // The result is recorded by address because its contents are about to be replaced.
  record("IntToString", &result, value);
  return put(result, std::to_string(value));
}
int CVyUnitsFormatter::StringToInt(int* pValue, const CVyString& t) {
  record("StringToInt", pValue, text(t));
  // Text without a leading number gives 0 and "12abc" gives 12. The status is the same in each
  // case, so it does not tell whether the text was a number.
  if (pValue) *pValue = std::atoi(t.utf8_str().c_str());
  return kUserIOStatus;
}
// Only value and precision shape the text. Units and zero suppression go into the record.
int CVyUnitsFormatter::RealToString(CVyString& result, double value, int units, int precision, int zeroSuppression) {
  record("RealToString", &result, value, units, precision, zeroSuppression);
  return put(result, real(value, precision));
}
int CVyUnitsFormatter::StringToReal(double* pValue, const CVyString& t, bool bUnitless, bool bAllowNegative) {
  // Both flags end here: the conversion below does not look at them.
  record("StringToReal", pValue, text(t), bUnitless, bAllowNegative);
  if (pValue) *pValue = std::atof(t.utf8_str().c_str());
  return kUserIOStatus;
}
int CVyUnitsFormatter::PointToString(CVyString& result, const OdGePoint3d& point, bool bUcs, int units, int precision,
                                     unsigned short sep) {
  // The label carries "3d" because the overloads share a name and would look alike in the record.
  record("PointToString 3d", &result, show(point), bUcs, units, precision, sep);
  const std::string s = separator(sep);
  // With precision 1 and a comma, (1, 2, 3) becomes "1.0,2.0,3.0". The bUcs flag does not move the
  // point.
  return put(result, real(point.x, precision) + s + real(point.y, precision) + s + real(point.z, precision));
}
int CVyUnitsFormatter::PointToString(CVyString& result, const OdGePoint2d& point, bool bUcs, int units, int precision,
                                     unsigned short sep) {
  record("PointToString 2d", &result, show(point), bUcs, units, precision, sep);
  // Two coordinates and one separator; otherwise the same as the 3d form.
  return put(result, real(point.x, precision) + separator(sep) + real(point.y, precision));
}
int CVyUnitsFormatter::StringToPoint(OdGePoint3d& point, const CVyString& t, int* pInputFlags,
                                     const OdGePoint3d* pBasePoint) {
  // Two calls because an int and nullptr have no common type for one argument. The flags are read
  // here, before they are overwritten below.
  if (pInputFlags)
    record("StringToPoint", &point, text(t), *pInputFlags, pBasePoint);
  else
    record("StringToPoint", &point, text(t), nullptr, pBasePoint);
  // The zeros matter: sscanf leaves untouched what it cannot read, so "1,2" gives (1, 2, 0) and
  // text without numbers gives the origin.
  double x = 0, y = 0, z = 0;
  std::sscanf(t.utf8_str().c_str(), "%lf,%lf,%lf", &x, &y, &z);
  point = OdGePoint3d(x, y, z);
  // What the text held; the caller's copy, if any, is the host's to change.
  if (pInputFlags) *pInputFlags = 99;
  return kUserIOStatus;
}
int CVyUnitsFormatter::AngleToString(CVyString& result, double angle, int units, int precision, int zeroSuppression,
                                     bool bOrient) {
  record("AngleToString", &result, angle, units, precision, zeroSuppression, bOrient);
  // The angle is printed as given, with no conversion between units.
  return put(result, real(angle, precision));
}
int CVyUnitsFormatter::AngleToString(CVyString& result, double angle, const CVyDatabase* pDatabase, int units,
                                     int precision, int zeroSuppression, int baseDirection, double angleBase) {
  record("AngleToString long", &result, angle, pDatabase, units, precision, zeroSuppression, baseDirection, angleBase);
  // Measures from angleBase: an angle of 3 with base 1 and precision 2 gives "2.00". The long
  // StringToAngle adds the base back, so the two stay inverse up to rounding.
  return put(result, real(angle - angleBase, precision));
}
int CVyUnitsFormatter::StringToAngle(double* pAngle, const CVyString& t, int units, const double* pBase, bool bOrient) {
  record("StringToAngle", pAngle, text(t), units, pBase, bOrient);
  if (pAngle) *pAngle = std::atof(t.utf8_str().c_str());
  return kUserIOStatus;
}
int CVyUnitsFormatter::StringToAngle(double* pAngle, const CVyString& t, const CVyDatabase* pDatabase,
                                     const double* pBase, int units, double angleBase) {
  record("StringToAngle long", pAngle, text(t), pDatabase, pBase, units, angleBase);
  // Adds angleBase, the reverse of the subtraction in the long AngleToString. The value behind
  // pBase is not used.
  if (pAngle) *pAngle = std::atof(t.utf8_str().c_str()) + angleBase;
  return kUserIOStatus;
}
int CVyUnitsFormatter::PointToUCS(OdGePoint3d& result, const OdGePoint3d& point) {
  record("PointToUCS", &result, show(point));
  // Undoes the shift in GetUCS2WCS: (5, 5, 2) becomes (4, 4, 2). This method, PointFromUCS and
  // that matrix must change together.
  result = OdGePoint3d(point.x - 1, point.y - 1, point.z);
  return kUserIOStatus;
}
int CVyUnitsFormatter::PointFromUCS(OdGePoint3d& result, const OdGePoint3d& point) {
  record("PointFromUCS", &result, show(point));
  // The reverse of PointToUCS: (4, 4, 2) becomes (5, 5, 2).
  result = OdGePoint3d(point.x + 1, point.y + 1, point.z);
  return kUserIOStatus;
}
int CVyUnitsFormatter::OrientToString(CVyString& result, double angle, int units, int precision, int zeroSuppression) {
  record("OrientToString", &result, angle, units, precision, zeroSuppression);
  // Gives the same text as AngleToString; only the record tells the two apart.
  return put(result, real(angle, precision));
}
int CVyUnitsFormatter::OrientToString(CVyString& result, double angle, const CVyDatabase* pDatabase, int units,
                                      int precision, int zeroSuppression, int baseDirection, double angleBase) {
  record("OrientToString long", &result, angle, pDatabase, units, precision, zeroSuppression, baseDirection, angleBase);
  // Subtracts the base as the long AngleToString does, to pair with the long StringToOrient.
  return put(result, real(angle - angleBase, precision));
}
int CVyUnitsFormatter::StringToOrient(double* pAngle, const CVyString& t, int units) {
  record("StringToOrient", pAngle, text(t), units);
  if (pAngle) *pAngle = std::atof(t.utf8_str().c_str());
  return kUserIOStatus;
}
int CVyUnitsFormatter::StringToOrient(double* pAngle, const CVyString& t, const CVyDatabase* pDatabase, int units,
                                      double angleBase) {
  record("StringToOrient long", pAngle, text(t), pDatabase, units, angleBase);
  // "2" with a base of 1 gives 3.
  if (pAngle) *pAngle = std::atof(t.utf8_str().c_str()) + angleBase;
  return kUserIOStatus;
}
int CVyUnitsFormatter::StringToColor(int* pColorIndex, const CVyString& t) {
  record("StringToColor", pColorIndex, text(t));
  // Matches the exact lower-case word: "red" gives 1 and other text, "Red" included, gives 7.
  if (pColorIndex) *pColorIndex = t.utf8_str() == "red" ? 1 : 7;
  return kUserIOStatus;
}
int CVyUnitsFormatter::ResBufToString(CVyString& result, const OdResBuf* pResBuf) {
  record("ResBufToString", &result, pResBuf);
  // Tells only null from non-null; the buffer's contents are not read.
  return put(result, pResBuf ? "(resbuf)" : "nil");
}
int CVyUnitsFormatter::ReadDouble(double* pValue, const CVyString& t, int flags) {
  record("ReadDouble", pValue, text(t), flags);
  if (pValue) *pValue = std::atof(t.utf8_str().c_str());
  return kUserIOStatus;
}
int CVyUnitsFormatter::GetUCS2WCS(OdGeMatrix3d& ucsToWcs) {
  record("GetUCS2WCS", &ucsToWcs);
  // Starts from a fresh matrix, so nothing the caller had in it survives.
  ucsToWcs = OdGeMatrix3d();
  // Column 3 holds the translation. Together with the next line it moves by (1, 1, 0), the same
  // shift PointFromUCS adds.
  ucsToWcs.entry[0][3] = 1;
  ucsToWcs.entry[1][3] = 1;
  return kUserIOStatus;
}

const CVyDatabase* CVyUnitsFormatter::GetVyDatabase() const {
  record("GetVyDatabase");
  // Looks up without adding an entry. A formatter that was never attached and one attached to null
  // both give null.
  auto it = g_databases.find(this);
  return it == g_databases.end() ? nullptr : it->second;
}
void CVyUnitsFormatter::SetVyDatabase(const CVyDatabase* pDatabase) {
  record("SetVyDatabase", pDatabase);
  // The latest call wins. Only the pointer is kept, so the database must outlive its use.
  g_databases[this] = pDatabase;
}

int CVyUnitsFormatter::NameToString(CVyString& result, const unsigned long long* adsName) {
  // Null has to be handled before the copy below reads from it. The record then has one null field
  // in place of the address and two words.
  if (!adsName) {
    record("NameToString", &result, nullptr);
    return put(result, "");
  }
  // The name sits at byte 4 of the caller's block: not 8-byte aligned.
  unsigned long long words[2];
  // Copies both words, 16 bytes in all, so the caller's block must hold that many.
  std::memcpy(words, adsName, sizeof words);
  record("NameToString", &result, adsName, words[0], words[1]);
  // Decimal words with a colon between: 17 and 34 give "17:34".
  return put(result, std::to_string(words[0]) + ":" + std::to_string(words[1]));
}
int CVyUnitsFormatter::StringToName(unsigned long long* pName, const CVyString& t) {
  record("StringToName", pName, text(t));
  // The text is recorded but not parsed, and the answer is the same pair for any text. The caller
  // needs room for two words.
  if (pName) {
    // 0x11 and 0x22 are 17 and 34, so passing them to NameToString gives "17:34".
    pName[0] = 0x11;
    pName[1] = 0x22;
  }
  return kUserIOStatus;
}

namespace hostctl {
// Returns the same object on each call, and CVyUserIO::GetUnitsFormatter hands it out too. Callers
// must not delete it.
CVyUnitsFormatter* standInUnitsFormatter() { return &g_formatter; }
// Called by resetUserIO, so a database attached in one test is not still linked in the next.
void detachStandInFormatter() { g_databases.erase(&g_formatter); }
}  // namespace hostctl

extern "C" {
// C linkage keeps the exported name unmangled, so a caller can look it up by this plain name.
CVyUnitsFormatter* QortStandIn_UnitsFormatter() { return hostctl::standInUnitsFormatter(); }
}
