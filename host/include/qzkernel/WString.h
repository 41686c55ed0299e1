// Stand-in for the web toolkit's string: UTF-16 text, handed to the host
// string's constructors by reference and never opened by the library.
#pragma once
#include <string>
#include "oda/OdaCommon.h"

namespace Wt {

class WString {
 public:
  WString() {}
  explicit WString(const std::u16string& text) : m_text(text) {}
  const std::u16string& value() const { return m_text; }

 private:
  std::u16string m_text;
};

}  // namespace Wt
