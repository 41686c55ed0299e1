/*
 * Keeps a set of named profiles in memory and answers the profile manager's calls from it. A call
 * is recorded first, then its names are checked, and only then is anything changed, so a refused
 * call leaves the profiles as they were. The manager owns its profiles and lends out plain
 * pointers; a profile in turn owns its settings, storage and file lists. The current profile is
 * held by name and looked up on demand. reset() brings back the starting state between tests, but
 * leaves the registered reactors alone.
 */
#include "qzkernel/CVyProfileManager.h"
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include "hostctl/Preferences.h"
#include "hostctl/Profiles.h"
#include "hostctl/Record.h"
#include "hostctl/Services.h"
#include "qzkernel/CVyProfile.h"
#include "qzkernel/CVyProfileStorage.h"
#include "qzkernel/CVyRecentFiles.h"
#include "qzkernel/CVySettings.h"
#include "qzkernel/CVySystemFiles.h"

namespace hostctl {
namespace detail {
// Defined beside the storage class. It is declared here because the profile needs the overload
// that takes a name.
CVyProfileStorage* newProfileStorage(const std::string& profile);
}  // namespace detail
}  // namespace hostctl

CVyProfileManager::CVyProfileManager() {}
CVyProfileManager::~CVyProfileManager() {}
CVyProfile::CVyProfile() {}
CVyProfile::~CVyProfile() {}

namespace {

// The manager's answers: never 0, so a test tells them from the neutral
// value an entry point returns after a failure.
enum Status : int32_t { kDone = 1, kNoSuchProfile = 2, kProfileExists = 3, kNotExported = 4, kIsCurrent = 5 };

std::string text(const CVyString& s) { return s.utf8_str(); }

// A profile with parts of its own; it lends the stand-in's one preference
// root, and has no favourite files.
class StandInProfile : public CVyProfile {
 public:
  // The parts are made at once and live as long as the profile, so the pointers its getters return
  // are borrowed and end with it.
  StandInProfile(const std::string& name, const std::string& description)
      : m_name(name),
        m_description(description),
        m_settings(hostctl::newSettings()),
        m_storage(hostctl::detail::newProfileStorage(name)),
        m_systemFiles(hostctl::newSystemFiles()),
        m_recentFiles(hostctl::newRecentFiles()) {}
  ~StandInProfile() override { hostctl::detail::noteDestroyed(); }

  CVyString GetName() override {
    hostctl::record("CVyProfile::GetName");
    return CVyString::from_utf8_str(m_name);
  }
  CVyString GetDescription() override {
    hostctl::record("CVyProfile::GetDescription");
    return CVyString::from_utf8_str(m_description);
  }
  CVySettings* GetSettings() override {
    hostctl::record("CVyProfile::GetSettings");
    return m_settings.get();
  }
  // bCreate is only recorded: the storage exists from construction on, so both values give the
  // same object.
  CVyProfileStorage* GetStorage(bool bCreate) override {
    hostctl::record("CVyProfile::GetStorage", bCreate);
    return m_storage.get();
  }
  CVySystemFiles* GetSystemFiles() override {
    hostctl::record("CVyProfile::GetSystemFiles");
    return m_systemFiles.get();
  }
  CVyRecentFiles* GetRecentFiles() override {
    hostctl::record("CVyProfile::GetRecentFiles");
    return m_recentFiles.get();
  }
  // The profile's own spelling of the alias; nothing is looked up.
  CVyString ResolveAlias(const CVyString& alias) override {
    // In the profile Start, the alias Fonts becomes Start:Fonts, which lets a test see which
    // profile did the work.
    hostctl::record("CVyProfile::ResolveAlias", &alias, text(alias));
    return CVyString::from_utf8_str(m_name + ":" + text(alias));
  }
  void LoadAliases() override { hostctl::record("CVyProfile::LoadAliases"); }
  CVyPreferences* GetPreferences() override {
    hostctl::record("CVyProfile::GetPreferences");
    return hostctl::standInPreferences();
  }
  void Flush() override { hostctl::record("CVyProfile::Flush"); }
  CVyFavouriteFiles* GetFavouriteFiles() override {
    hostctl::record("CVyProfile::GetFavouriteFiles");
    return nullptr;
  }

  // Public because the manager rewrites both on a rename and reads the description on an export.
  std::string m_name;
  std::string m_description;

 private:
  std::unique_ptr<CVySettings> m_settings;
  std::unique_ptr<CVyProfileStorage> m_storage;
  std::unique_ptr<CVySystemFiles> m_systemFiles;
  std::unique_ptr<CVyRecentFiles> m_recentFiles;
};

// Profiles by name, one current; exports and imports stay in memory (an
// exported "file" is only a key). Keeps the registered reactors, as the
// host does, so tests can see them.
class StandInProfileManager : public CVyProfileManager {
 public:
  StandInProfileManager() { reset(); }

  void ProfileRegistryKey(CVyString& key, const CVyString& name) override {
    hostctl::record("CVyProfileManager::ProfileRegistryKey", &key, text(name));
    // For the name Start the key is Profiles\Start. The name is not looked up, so an unknown
    // profile gets a key too.
    key = CVyString::from_utf8_str("Profiles\\" + text(name));
  }
  int32_t ProfileListNames(CVyProfileNameArray& names) override {
    hostctl::record("CVyProfileManager::ProfileListNames", &names);
    return int32_t(m_profiles.size());
  }
  int32_t ProfileExport(const CVyString& name, const CVyString& file) override {
    hostctl::record("CVyProfileManager::ProfileExport", text(name), text(file));
    StandInProfile* profile = find(text(name));
    if (!profile) return kNoSuchProfile;
    // Only the description is kept. A second export to the same file name replaces the first.
    m_exported[text(file)] = profile->m_description;
    return kDone;
  }
  int32_t ProfileImport(const CVyString& name, const CVyString& file, const CVyString& description,
                        bool bImportPaths) override {
    hostctl::record("CVyProfileManager::ProfileImport", text(name), text(file), text(description), bImportPaths);
    // The file is checked before the name, so an import that fails on both counts answers
    // kNotExported. The new profile takes the description passed in, not the exported one.
    if (!m_exported.count(text(file))) return kNotExported;
    if (find(text(name))) return kProfileExists;
    add(text(name), text(description));
    return kDone;
  }
  int32_t ProfileDelete(const CVyString& name) override {
    hostctl::record("CVyProfileManager::ProfileDelete", text(name));
    if (!find(text(name))) return kNoSuchProfile;
    // Refusing to delete the current profile keeps m_current pointing at an existing entry, so
    // ProfileGetCurrent() always finds one.
    if (text(name) == m_current) return kIsCurrent;
    m_profiles.erase(text(name));
    return kDone;
  }
  int32_t ProfileReset(const CVyString& name) override {
    hostctl::record("CVyProfileManager::ProfileReset", text(name));
    return find(text(name)) ? kDone : kNoSuchProfile;
  }
  int32_t ProfileSetCurrent(const CVyString& name) override {
    hostctl::record("CVyProfileManager::ProfileSetCurrent", text(name));
    if (!find(text(name))) return kNoSuchProfile;
    m_current = text(name);
    return kDone;
  }
  CVyProfile* ProfileGetCurrent() override {
    hostctl::record("CVyProfileManager::ProfileGetCurrent");
    return find(m_current);
  }
  CVyProfile* ProfileGetFixed() override {
    hostctl::record("CVyProfileManager::ProfileGetFixed");
    // Lives outside the map, so listing, renaming and deleting do not touch it.
    return m_fixed.get();
  }
  CVyProfile* ProfileGet(const CVyString& name) override {
    hostctl::record("CVyProfileManager::ProfileGet", text(name));
    return find(text(name));
  }
  int32_t ProfileCopy(const CVyString& from, const CVyString& to, const CVyString& description) override {
    hostctl::record("CVyProfileManager::ProfileCopy", text(from), text(to), text(description));
    if (!find(text(from))) return kNoSuchProfile;
    // Also catches a copy onto itself, which answers kProfileExists.
    if (find(text(to))) return kProfileExists;
    add(text(to), text(description));
    return kDone;
  }
  int32_t ProfileRename(const CVyString& from, const CVyString& to, const CVyString& description) override {
    hostctl::record("CVyProfileManager::ProfileRename", text(from), text(to), text(description));
    auto it = m_profiles.find(text(from));
    if (it == m_profiles.end()) return kNoSuchProfile;
    if (find(text(to))) return kProfileExists;
    // Taken out of the map before the erase, which would otherwise destroy it. The object itself
    // stays, so pointers already lent out remain valid after the rename.
    std::unique_ptr<StandInProfile> profile = std::move(it->second);
    m_profiles.erase(it);
    profile->m_name = text(to);
    profile->m_description = text(description);
    m_profiles[text(to)] = std::move(profile);
    // The current profile is known only by name, so the name has to follow the rename.
    if (m_current == text(from)) m_current = text(to);
    return kDone;
  }
  int32_t ProfileSave(const CVyString& name) override {
    hostctl::record("CVyProfileManager::ProfileSave", text(name));
    return find(text(name)) ? kDone : kNoSuchProfile;
  }
  void addReactor(CVyProfileManagerReactor* pReactor) override {
    hostctl::record("CVyProfileManager::addReactor", pReactor);
    // A reactor added twice is kept twice, and removeReactor() takes out one entry per call. The
    // pointers are not owned.
    m_reactors.push_back(pReactor);
  }
  void removeReactor(CVyProfileManagerReactor* pReactor) override {
    hostctl::record("CVyProfileManager::removeReactor", pReactor);
    auto it = std::find(m_reactors.begin(), m_reactors.end(), pReactor);
    if (it != m_reactors.end()) m_reactors.erase(it);
  }

  // Destroys the profiles along with their parts, so pointers obtained earlier must not be used
  // afterwards.
  void reset() {
    m_profiles.clear();
    m_exported.clear();
    m_current = hostctl::kStartProfile;
    add(m_current, "");
    m_fixed.reset(new StandInProfile(hostctl::kFixedProfile, ""));
  }

  std::vector<CVyProfileManagerReactor*> m_reactors;

 private:
  StandInProfile* find(const std::string& name) {
    auto it = m_profiles.find(name);
    return it == m_profiles.end() ? nullptr : it->second.get();
  }
  void add(const std::string& name, const std::string& description) {
    // Would replace and destroy a profile already stored under this name, so callers first make
    // sure the name is free.
    m_profiles[name].reset(new StandInProfile(name, description));
  }

  std::map<std::string, std::unique_ptr<StandInProfile>> m_profiles;
  std::unique_ptr<StandInProfile> m_fixed;
  std::string m_current;
  std::map<std::string, std::string> m_exported;  // file -> description
};

// Made on first use and kept for the process: no destructor order to mind.
StandInProfileManager& manager() {
  static StandInProfileManager* s = new StandInProfileManager();
  return *s;
}

}  // namespace

namespace hostctl {
const char* const kStartProfile = "Start";
const char* const kFixedProfile = "Fixed";
CVyProfileManager* standInProfileManager() { return &manager(); }
// Returns a copy, which later registrations do not change.
std::vector<CVyProfileManagerReactor*> profileManagerReactors() { return manager().m_reactors; }
// Not entered in the manager; the caller owns it.
CVyProfile* newProfile(const char* name) { return new StandInProfile(name, ""); }
namespace detail {
void forgetProfileManagerReactors() { manager().m_reactors.clear(); }
void resetProfileManager() { manager().reset(); }
}  // namespace detail
}  // namespace hostctl
