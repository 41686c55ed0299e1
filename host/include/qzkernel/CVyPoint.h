// The host's screen points: integer (8 bytes) and floating (16 bytes).
#pragma once
#include <cstdint>

struct CVyPoint {
  int32_t x;
  int32_t y;
};
static_assert(sizeof(CVyPoint) == 8, "the integer screen point spans 8 bytes");

struct CVyPointF {
  double x;
  double y;
};
static_assert(sizeof(CVyPointF) == 16, "the floating screen point spans 16 bytes");
