// The host's keyword list, handed to the keyword prompts.
#pragma once
#include <cstddef>
#include "qzkernel/KeywordVector.h"

class CVyKeywordArray {
 public:
  CVyKeywordArray();
  ~CVyKeywordArray();

  const CVyString& global(size_t index) const;
  CVyString& global(size_t index);
  const CVyString& local(size_t index) const;
  CVyString& local(size_t index);
  void push_back(const CVyString& globalName, const CVyString& localName);
  // Sorts by the local names; the text, when given, names the keyword put first.
  void sortit(const CVyString* preferred = nullptr);

#ifndef SWIG
  size_t size() const { return m_keywords.size(); }

 private:
  KeywordVector m_keywords;
#endif
};
