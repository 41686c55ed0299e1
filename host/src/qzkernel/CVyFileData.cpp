// The stand-in file record: it keeps what it is given. Every operation
// records its call.
#include "qzkernel/CVyFileData.h"
#include "hostctl/Record.h"

CVyFileData::CVyFileData() {}
CVyFileData::~CVyFileData() {}

namespace {
// File-local, so other code gets a record only through the two Create functions. All state sits in
// value members, so the defaulted copies cover a newly added value member without further change.
class StandInFileData : public CVyFileData {
 public:
  explicit StandInFileData(const CVyString& fileName) : m_fileName(fileName) {}
  StandInFileData(const StandInFileData&) = default;
  // The cast is unchecked: source must be a record made by Create. The whole state is taken over,
  // read-only and lock flags included, and a self-assignment is recorded but copies nothing.
  CVyFileData& Assign(const CVyFileData& source) override {
    hostctl::record("Assign", &source);
    if (&source != this) *this = static_cast<const StandInFileData&>(source);
    return *this;
  }
  bool IsReadOnly() const override { hostctl::record("IsReadOnly"); return m_readOnly; }
  void SetReadOnly(bool b) override { hostctl::record("SetReadOnly", b); m_readOnly = b; }
  // Lends the member itself, so a held reference shows later SetFilename or Assign calls and lasts
  // only as long as the record.
  const CVyString& GetFilename() const override { hostctl::record("GetFilename"); return m_fileName; }
  const CVyString& GetPrettyFilename() const override { hostctl::record("GetPrettyFilename"); return m_prettyName; }
  void SetFilename(const CVyString& s) override { hostctl::record("SetFilename", OdString(s)); m_fileName = s; }
  void SetPrettyFilename(const CVyString& s) override {
    hostctl::record("SetPrettyFilename", OdString(s));
    m_prettyName = s;
  }
  int GetType() const override { hostctl::record("GetType"); return m_type; }
  void SetType(int v) override { hostctl::record("SetType", v); m_type = v; }
  int GetDwgVersion() const override { hostctl::record("GetDwgVersion"); return m_dwgVersion; }
  void SetDwgVersion(int v) override { hostctl::record("SetDwgVersion", v); m_dwgVersion = v; }
  int GetWrzVersion() const override { hostctl::record("GetWrzVersion"); return m_wrzVersion; }
  void SetWrzVersion(int v) override { hostctl::record("SetWrzVersion", v); m_wrzVersion = v; }
  // Sets a state rather than counting: Lock(true) twice followed by one Lock(false) leaves the
  // record unlocked.
  void Lock(bool b) override { hostctl::record("Lock", b); m_locked = b; }
  bool IsLocked() const override { hostctl::record("IsLocked"); return m_locked; }
  bool IsLockedGlobal() const override { hostctl::record("IsLockedGlobal"); return false; }
  // Derived from the map, with no flag of its own: setting an empty map makes this false again.
  bool IsCloudStorageFile() const override { hostctl::record("IsCloudStorageFile"); return !m_cloud.isEmpty(); }
  const QVariantMap& GetCloudStorageData() const override { hostctl::record("GetCloudStorageData"); return m_cloud; }
  void SetCloudStorageData(const QVariantMap& data) override {
    hostctl::record("SetCloudStorageData", &data);
    m_cloud = data;
  }
  // Derived from the file name alone; the pretty name has no influence.
  bool IsNewFile() const override { hostctl::record("IsNewFile"); return m_fileName.isEmpty(); }
  const CVyString& GetTemplateFileName() const override { hostctl::record("GetTemplateFileName"); return m_template; }

 private:
  // Private, so assignment from outside has to go through Assign, which records the call.
  StandInFileData& operator=(const StandInFileData&) = default;
  CVyString m_fileName;
  CVyString m_prettyName;
  CVyString m_template;
  int m_type = 0;
  int m_dwgVersion = 0;
  int m_wrzVersion = 0;
  bool m_readOnly = false;
  bool m_locked = false;
  QVariantMap m_cloud;
};
}  // namespace

// The caller receives the only pointer to the new record.
CVyFileData* CVyFileData::Create(const CVyString& fileName) {
  hostctl::record("CVyFileData::Create(name)", OdString(fileName));
  return new StandInFileData(fileName);
}
// The copy is independent: later setters on either record leave the other unchanged.
CVyFileData* CVyFileData::Create(const CVyFileData& source) {
  hostctl::record("CVyFileData::Create(record)", &source);
  return new StandInFileData(static_cast<const StandInFileData&>(source));
}
CVyString CVyFileData::GetAutoName() {
  hostctl::record("CVyFileData::GetAutoName");
  return CVyString(OdString::fromUtf8("auto-plan-1.dwg"));
}
