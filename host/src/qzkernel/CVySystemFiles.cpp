#include "qzkernel/CVySystemFiles.h"
#include <map>
#include <string>
#include "hostctl/Profiles.h"
#include "hostctl/Record.h"

CVySystemFiles::CVySystemFiles() {}
CVySystemFiles::~CVySystemFiles() {}

namespace {

// Keeps every value it is given, by property name; setters record the
// address of the caller's object. Values are never opened or run.
class StandInSystemFiles : public CVySystemFiles {
 public:
  StandInSystemFiles() {
    for (const std::string& folder : hostctl::startSupportPath())
      m_lists["SupportPath"].push_back(CVyString::from_utf8_str(folder));
  }
  ~StandInSystemFiles() override { hostctl::detail::noteDestroyed(); }

#define STAND_IN_LIST(Name)                                        \
  CVyStringArray Get##Name() override {                            \
    hostctl::record("CVySystemFiles::Get" #Name);                  \
    return m_lists[#Name];                                         \
  }                                                                \
  void Set##Name(const CVyStringArray& value) override {           \
    hostctl::record("CVySystemFiles::Set" #Name, &value);          \
    m_lists[#Name] = value;                                        \
  }
#define STAND_IN_TEXT(Name)                                        \
  CVyString Get##Name() override {                                 \
    hostctl::record("CVySystemFiles::Get" #Name);                  \
    return m_texts[#Name];                                         \
  }                                                                \
  void Set##Name(const CVyString& value) override {                \
    hostctl::record("CVySystemFiles::Set" #Name, &value);          \
    m_texts[#Name] = value;                                        \
  }
#define STAND_IN_KEYED(Name)                                                 \
  CVyString Get##Name(const CVyString& key) override {                       \
    hostctl::record("CVySystemFiles::Get" #Name, &key);                      \
    return m_keyed[key.utf8_str()];                                          \
  }                                                                          \
  void Set##Name(const CVyString& key, const CVyString& value) override {    \
    hostctl::record("CVySystemFiles::Set" #Name, &key, &value);              \
    m_keyed[key.utf8_str()] = value;                                         \
  }
#define STAND_IN_READ_ONLY(Name)                                   \
  CVyString Get##Name() override {                                 \
    hostctl::record("CVySystemFiles::Get" #Name);                  \
    return m_texts[#Name];                                         \
  }
#define STAND_IN_NOT_REACHED(Name)

  // The five macros are passed by position: list, text, keyed, read-only, not reached.
  CVY_SYSTEM_FILES_PROPERTIES(STAND_IN_LIST, STAND_IN_TEXT, STAND_IN_KEYED, STAND_IN_READ_ONLY,
                              STAND_IN_NOT_REACHED)

 private:
  std::map<std::string, CVyStringArray> m_lists;
  std::map<std::string, CVyString> m_texts;
  std::map<std::string, CVyString> m_keyed;
};

}  // namespace

namespace hostctl {
// The caller owns the object; the virtual destructor lets it be deleted through the base pointer.
CVySystemFiles* newSystemFiles() { return new StandInSystemFiles(); }

std::vector<SystemFilesProperty> systemFilesProperties() {
// A list property named X becomes the entry {"X", 'L'}.
#define PROPERTY_LIST(Name) {#Name, 'L'},
#define PROPERTY_TEXT(Name) {#Name, 'T'},
#define PROPERTY_KEYED(Name) {#Name, 'K'},
#define PROPERTY_READ_ONLY(Name) {#Name, 'R'},
#define PROPERTY_NOT_REACHED(Name) {#Name, '-'},
  return {CVY_SYSTEM_FILES_PROPERTIES(PROPERTY_LIST, PROPERTY_TEXT, PROPERTY_KEYED, PROPERTY_READ_ONLY,
                                      PROPERTY_NOT_REACHED)};
}
}  // namespace hostctl
