// The stand-in's matrix results: an identity marked in its last column, so
// that each operation's result is told apart.
#pragma once
#include "oda/OdGe.h"

inline OdGeMatrix3d markedMatrix(double a, double b = 0.0) {
  OdGeMatrix3d m;
  m.entry[0][3] = a;
  m.entry[1][3] = b;
  return m;
}
