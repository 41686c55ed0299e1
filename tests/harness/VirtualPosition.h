// Where a virtual operation stands in its interface, counted as the host's
// interfaces are listed: from 0, a virtual destructor counting once. Read
// from the member pointer (Itanium ABI: 1 + the byte offset in the table;
// a virtual destructor takes two entries there).
#pragma once
#include <cstddef>
#include <cstring>

namespace harness {

enum class Destructor { None, Virtual };

template <class C, class M>
int virtualPosition(M C::*member, Destructor destructor) {
  static_assert(sizeof(member) == 2 * sizeof(std::ptrdiff_t), "a member function pointer is two words");
  std::ptrdiff_t words[2];
  std::memcpy(words, &member, sizeof words);
  if ((words[0] & 1) == 0) return -1;  // not virtual
  int entry = int((words[0] - 1) / std::ptrdiff_t(sizeof(void*)));
  return destructor == Destructor::Virtual ? entry - 1 : entry;
}

}  // namespace harness
