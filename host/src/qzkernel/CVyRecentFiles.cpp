/*
 * Keeps a list of file names in memory and records the calls made on it. newRecentFiles hands out
 * a separate list that the caller owns. Adding and removing share one lookup by text, and both
 * readers return the names by value, so changing a returned array leaves the list as it was.
 */
#include "qzkernel/CVyRecentFiles.h"
#include <algorithm>
#include "hostctl/Profiles.h"
#include "hostctl/Record.h"

CVyRecentFiles::CVyRecentFiles() {}
CVyRecentFiles::~CVyRecentFiles() {}

namespace {

// Names in the order they were added, each once; sorted on request.
class StandInRecentFiles : public CVyRecentFiles {
 public:
  ~StandInRecentFiles() override { hostctl::detail::noteDestroyed(); }
  void Clear() override {
    hostctl::record("CVyRecentFiles::Clear");
    m_files.clear();
  }
  void Add(const CVyString& file) override {
    hostctl::record("CVyRecentFiles::Add", &file, file.utf8_str());
    // A name already present keeps its old place: adding a, b, a leaves a, b.
    if (position(file) == m_files.end()) m_files.push_back(file);
  }
  void Remove(const CVyString& file) override {
    hostctl::record("CVyRecentFiles::Remove", &file, file.utf8_str());
    auto it = position(file);
    if (it != m_files.end()) m_files.erase(it);
  }
  CVyStringArray GetFileNames() override {
    hostctl::record("CVyRecentFiles::GetFileNames");
    // Sorts a copy, because GetFileNamesUnsorted still needs the order of adding.
    CVyStringArray sorted = m_files;
    std::sort(sorted.begin(), sorted.end(), [](const CVyString& a, const CVyString& b) { return a.compare(b) < 0; });
    return sorted;
  }
  CVyStringArray GetFileNamesUnsorted() override {
    hostctl::record("CVyRecentFiles::GetFileNamesUnsorted");
    return m_files;
  }

 private:
  // CVyString::compare is case-sensitive, so names that differ only in case are two entries.
  CVyStringArray::iterator position(const CVyString& file) {
    return std::find_if(m_files.begin(), m_files.end(), [&](const CVyString& f) { return f.compare(file) == 0; });
  }
  CVyStringArray m_files;
};

}  // namespace

namespace hostctl {
CVyRecentFiles* newRecentFiles() { return new StandInRecentFiles(); }
}  // namespace hostctl
