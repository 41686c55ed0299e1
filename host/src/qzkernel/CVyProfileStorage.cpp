#include "qzkernel/CVyProfileStorage.h"
#include <string>
#include "hostctl/Profiles.h"
#include "hostctl/Record.h"

CVyProfileStorage::CVyProfileStorage() {}
CVyProfileStorage::~CVyProfileStorage() {}

namespace {

// Names its file after the profile; nothing is ever written.
class StandInProfileStorage : public CVyProfileStorage {
 public:
  explicit StandInProfileStorage(const std::string& profile) : m_file(profile + ".profile") {}
  ~StandInProfileStorage() override { hostctl::detail::noteDestroyed(); }
  int32_t DeleteNode(const CVyString& node) override {
    hostctl::record("CVyProfileStorage::DeleteNode", &node, node.utf8_str());
    return 1;
  }
  int32_t GetStorageFile(CVyString& file) override {
    hostctl::record("CVyProfileStorage::GetStorageFile", &file);
    file = CVyString::from_utf8_str(m_file);
    return 1;
  }
  int32_t Save() override {
    hostctl::record("CVyProfileStorage::Save");
    return 1;
  }

 private:
  std::string m_file;
};

}  // namespace

namespace hostctl {
// For a storage without a profile; its file is Detached.profile, and the caller owns the object.
CVyProfileStorage* newProfileStorage() { return new StandInProfileStorage("Detached"); }
namespace detail {
CVyProfileStorage* newProfileStorage(const std::string& profile) { return new StandInProfileStorage(profile); }
}  // namespace detail
}  // namespace hostctl
