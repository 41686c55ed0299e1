#include "qzkernel/CVySettings.h"
#include <map>
#include <string>
#include "hostctl/Profiles.h"
#include "hostctl/Record.h"

CVySettings::CVySettings() {}
CVySettings::~CVySettings() {}

namespace {

// A copy of a whole chain, as a store that keeps values, not the caller's
// objects.
OdResBufPtr copyChain(const OdResBuf* from) {
  if (!from) return OdResBufPtr();
  OdResBufPtr head = OdResBuf::newRb(from->restype());
  head->setInt32(from->getInt32());
  head->setDouble(from->getDouble());
  head->setString(from->getString());
  head->setPoint3d(from->getPoint3d());
  OdResBufPtr next = from->next();
  if (!next.isNull()) head->setNext(copyChain(next.get()).get());
  return head;
}

// Values in memory: group and key are only map keys. A write stores a copy
// and a read hands out a new copy, so the store keeps no caller's reference.
class StandInSettings : public CVySettings {
 public:
  ~StandInSettings() override { hostctl::detail::noteDestroyed(); }
  bool HasGroup(const CVyString& group) override {
    hostctl::record("CVySettings::HasGroup", group.utf8_str());
    return m_groups.count(group.utf8_str()) != 0;
  }
  bool HasKey(const CVyString& group, const CVyString& key) override {
    hostctl::record("CVySettings::HasKey", group.utf8_str(), key.utf8_str());
    return value(group, key) != nullptr;
  }
  // Every group: the stand-in has no nesting.
  CVyStringArray GetGroups(const CVyString& group) override {
    hostctl::record("CVySettings::GetGroups", group.utf8_str());
    CVyStringArray names;
    for (const auto& g : m_groups) names.push_back(CVyString::from_utf8_str(g.first));
    return names;
  }
  CVyStringArray GetKeys(const CVyString& group) override {
    hostctl::record("CVySettings::GetKeys", group.utf8_str());
    CVyStringArray names;
    auto g = m_groups.find(group.utf8_str());
    if (g != m_groups.end())
      for (const auto& k : g->second) names.push_back(CVyString::from_utf8_str(k.first));
    return names;
  }
  // The stored value's type, -1 for none.
  int32_t GetType(const CVyString& group, const CVyString& key) override {
    hostctl::record("CVySettings::GetType", group.utf8_str(), key.utf8_str());
    const OdResBuf* v = value(group, key);
    return v ? v->restype() : -1;
  }
  OdSmartPtr<OdResBuf> Read(const CVyString& group, const CVyString& key, int32_t type) override {
    hostctl::record("CVySettings::Read", group.utf8_str(), key.utf8_str(), type);
    return copyChain(value(group, key));
  }
  // An empty value removes the key.
  void Write(const CVyString& group, const CVyString& key, OdSmartPtr<OdResBuf> v) override {
    hostctl::record("CVySettings::Write", group.utf8_str(), key.utf8_str(), v.get());
    if (v.isNull()) {
      auto g = m_groups.find(group.utf8_str());
      if (g != m_groups.end()) g->second.erase(key.utf8_str());
      return;
    }
    m_groups[group.utf8_str()][key.utf8_str()] = copyChain(v.get());
  }
  void RemoveKey(const CVyString& group, const CVyString& key) override {
    hostctl::record("CVySettings::RemoveKey", group.utf8_str(), key.utf8_str());
    auto g = m_groups.find(group.utf8_str());
    if (g != m_groups.end()) g->second.erase(key.utf8_str());
  }
  void RemoveGroup(const CVyString& group) override {
    hostctl::record("CVySettings::RemoveGroup", group.utf8_str());
    m_groups.erase(group.utf8_str());
  }

 private:
  const OdResBuf* value(const CVyString& group, const CVyString& key) const {
    auto g = m_groups.find(group.utf8_str());
    if (g == m_groups.end()) return nullptr;
    auto k = g->second.find(key.utf8_str());
    return k == g->second.end() ? nullptr : k->second.get();
  }
  std::map<std::string, std::map<std::string, OdResBufPtr>> m_groups;
};

}  // namespace

namespace hostctl {
CVySettings* newSettings() { return new StandInSettings(); }
}  // namespace hostctl
