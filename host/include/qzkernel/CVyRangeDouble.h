// A closed range of floating-point values; the ends are not kept in order.
#pragma once

struct CVyRangeDouble {
  double m_Min;
  double m_Max;
};
