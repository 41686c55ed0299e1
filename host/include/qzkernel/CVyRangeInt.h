// A closed range of integers; the ends are not kept in order.
#pragma once
#include <cstdint>

struct CVyRangeInt {
  int32_t m_Min;
  int32_t m_Max;
};
