/*
 * Keeps keywords as pairs of a global and a local name, in the order they were added until sortit
 * rearranges them. Every read goes through the const global or local, which records the call and
 * then checks the index; the forms that return a writable name call these, so one access leaves
 * one record.
 */
#include "qzkernel/CVyKeywordArray.h"
#include <algorithm>
#include "hostctl/Record.h"
#include "oda/OdError.h"

static_assert(sizeof(CVyKeywordArray) == 24, "CVyKeywordArray is 24 bytes");

CVyKeywordArray::CVyKeywordArray() {}
CVyKeywordArray::~CVyKeywordArray() {}

namespace {
void checkIndex(size_t index, size_t size) {
  // The vector's own indexing does not check, so this must come first: with two keywords, index 2
  // throws.
  if (index >= size) throw OdError_InvalidIndex();
}
}  // namespace

const CVyString& CVyKeywordArray::global(size_t index) const {
  hostctl::record("CVyKeywordArray::global", index);
  checkIndex(index, m_keywords.size());
  return m_keywords[index].first;
}
CVyString& CVyKeywordArray::global(size_t index) {
  return const_cast<CVyString&>(static_cast<const CVyKeywordArray*>(this)->global(index));
}
const CVyString& CVyKeywordArray::local(size_t index) const {
  hostctl::record("CVyKeywordArray::local", index);
  checkIndex(index, m_keywords.size());
  return m_keywords[index].second;
}
CVyString& CVyKeywordArray::local(size_t index) {
  return const_cast<CVyString&>(static_cast<const CVyKeywordArray*>(this)->local(index));
}
void CVyKeywordArray::push_back(const CVyString& globalName, const CVyString& localName) {
  hostctl::record("CVyKeywordArray::push_back", globalName.utf8_str(), localName.utf8_str());
  m_keywords.emplace_back(globalName, localName);
}
void CVyKeywordArray::sortit(const CVyString* preferred) {
  hostctl::record("CVyKeywordArray::sortit", preferred ? preferred->utf8_str() : std::string("null"));
  std::stable_sort(m_keywords.begin(), m_keywords.end(), [preferred](const KeywordPair& a, const KeywordPair& b) {
    if (preferred) {
      // The pair whose global name equals the preferred one goes to the front; the rest follow by
      // local name, ignoring case. Preferring "Undo" among Undo, Line and Arc, with local names
      // alike, gives Undo, Arc, Line. Pairs that compare equal keep their order.
      bool af = a.first == *preferred, bf = b.first == *preferred;
      if (af != bf) return af;
    }
    return a.second.compareNoCase(b.second) < 0;
  });
}
