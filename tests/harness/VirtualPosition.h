// Where a virtual operation stands in its interface, counted as the host's
// interfaces are listed: from 0, a virtual destructor counting once. Read
// from the member pointer (Itanium ABI: 1 + the byte offset in the table;
// a virtual destructor takes two entries there).
#pragma once
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <gtest/gtest.h>

namespace harness {

enum class Destructor { None, Virtual };

// M first, so an overload is picked by its type alone:
// virtualPosition<void(int) const>(&C::f, Destructor::Virtual).
template <class M, class C>
int virtualPosition(M C::*member, Destructor destructor) {
  static_assert(sizeof(member) == 2 * sizeof(std::ptrdiff_t), "a member function pointer is two words");
  std::ptrdiff_t words[2];
  std::memcpy(words, &member, sizeof words);
  if ((words[0] & 1) == 0) return -1;  // not virtual
  int entry = int((words[0] - 1) / std::ptrdiff_t(sizeof(void*)));
  return destructor == Destructor::Virtual ? entry - 1 : entry;
}

// The position in an interface with, and in one without, a virtual
// destructor.
template <class M, class C>
int at(M C::*member) {
  return virtualPosition<M>(member, Destructor::Virtual);
}
template <class M, class C>
int plainAt(M C::*member) {
  return virtualPosition<M>(member, Destructor::None);
}

// One row of an interface's position table: the operation (or the entry
// point that reaches it), where its member pointer puts it, and the Order
// the host's table gives it.
struct Position {
  const char* name;
  int position;
  int order;
};

// Compares the rows of one table; a mismatch names its row.
inline void expectPositions(std::initializer_list<Position> rows) {
  for (const Position& row : rows) EXPECT_EQ(row.position, row.order) << row.name;
}

// Where the host's list leaves a count of operations open, only their order
// is fixed: each row stands after the one before it.
struct Placed {
  const char* name;
  int position;
};

inline void expectOrder(std::initializer_list<Placed> rows) {
  const Placed* before = nullptr;
  for (const Placed& row : rows) {
    EXPECT_GE(row.position, 0) << row.name << " is not virtual";
    if (before) {
      EXPECT_LT(before->position, row.position) << before->name << " before " << row.name;
    }
    before = &row;
  }
}

}  // namespace harness
