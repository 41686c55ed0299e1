/*
 * Replaces a text with a new copy and frees the old one only if its address is in a locked set of
 * copies made here.
 */
#include "legacy/ownedtext.h"
#include <cstring>
#include <mutex>
#include <unordered_set>

namespace {
std::mutex g_mutex;
std::unordered_set<const char*>& owned() {
  static auto* texts = new std::unordered_set<const char*>();  // outlives the records of static objects
  return *texts;
}
}  // namespace

char* qortReplaceOwnedText(char* previous, const char* text) {
  char* copy = nullptr;
  if (text) {
    const size_t n = std::strlen(text) + 1;
    copy = new char[n];
    std::memcpy(copy, text, n);
  }
  bool ours = false;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    // Erase tells whether the address was recorded; any other pointer is left alone.
    if (previous) ours = owned().erase(previous) != 0;
    if (copy) owned().insert(copy);
  }
  if (ours) delete[] previous;
  return copy;
}
