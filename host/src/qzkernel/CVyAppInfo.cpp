// The stand-in application description keeps what it is given; every
// operation records its call.
#include "qzkernel/CVyAppInfo.h"
#include "hostctl/Record.h"

// Holds one application's description in plain members and reports each accessor call to
// hostctl::record before acting on it. Most accessors come in pairs from the NUMBER, TEXT and
// NAMES macros, and both halves of a pair work on the same member, so a getter gives back what its
// setter stored. Load and Save stand apart from that state: they record their arguments and report
// success without touching the members.
CVyAppInfo::CVyAppInfo() {}
CVyAppInfo::~CVyAppInfo() {}

ODRX_DEFINE_CLASS_INFO(CVyAppInfo, OdRxObject)
OdSmartPtr<CVyAppInfo> CVyAppInfo::cast(const OdRxObject* pObj) {
  hostctl::record("CVyAppInfo::cast", pObj);
  if (!pObj) return OdSmartPtr<CVyAppInfo>();
  // queryX hands back a reference that already belongs to the caller, so kOdRxObjAttach takes it
  // over without counting it again; a plain assignment would leak one reference. If the object is
  // not of this class the result is a null pointer, which passes through the static_cast
  // unchanged.
  return OdSmartPtr<CVyAppInfo>(static_cast<CVyAppInfo*>(pObj->queryX(CVyAppInfo::desc())), kOdRxObjAttach);
}
OdSmartPtr<CVyAppInfo> CVyAppInfo::createObject() {
  hostctl::record("CVyAppInfo::createObject");
  return OdRxObjectImpl<CVyAppInfo>::createObject();
}

namespace {
OdString text(const CVyString& s) { return OdString(s); }
std::string joined(const CVyStringArray& names) {
  std::string out;
  // The separator depends on whether the output is still empty, not on the position in the list:
  // "A", "B" gives "A;B", but an empty first name followed by "A" gives just "A".
  for (const CVyString& n : names) out += (out.empty() ? "" : ";") + text(n).toUtf8();
  return out;
}
}  // namespace

// The recorded name is built by stringizing the macro argument, so GetType is logged as
// "CVyAppInfo::GetType"; renaming an accessor also changes its record.
#define NUMBER(Get, Set, member)                     \
  int CVyAppInfo::Get() {                            \
    hostctl::record("CVyAppInfo::" #Get);            \
    return member;                                   \
  }                                                  \
  void CVyAppInfo::Set(int value) {                  \
    hostctl::record("CVyAppInfo::" #Set, value);     \
    member = value;                                  \
  }
NUMBER(GetType, SetType, m_type)
NUMBER(GetLoadReasons, SetLoadReasons, m_loadReasons)
#undef NUMBER

#define TEXT(Get, Set, member)                                 \
  const CVyString& CVyAppInfo::Get() {                         \
    hostctl::record("CVyAppInfo::" #Get);                      \
    return member;                                             \
  }                                                            \
  void CVyAppInfo::Set(const CVyString& value) {               \
    hostctl::record("CVyAppInfo::" #Set, text(value));         \
    member = value;                                            \
  }
TEXT(GetFileName, SetFileName, m_fileName)
TEXT(GetAppName, SetAppName, m_appName)
TEXT(GetAppDesc, SetAppDesc, m_appDesc)
#undef TEXT

// The getters append to the caller's list, as a host filling it would.
#define NAMES(Get, Set, member)                                 \
  void CVyAppInfo::Set(const CVyStringArray& names) {           \
    hostctl::record("CVyAppInfo::" #Set, joined(names));        \
    member = names;                                             \
  }                                                             \
  void CVyAppInfo::Get(CVyStringArray& names) {                 \
    hostctl::record("CVyAppInfo::" #Get, names.size());         \
    names.insert(names.end(), member.begin(), member.end());    \
  }
NAMES(GetGlobalCommandNames, SetGlobalCommandNames, m_globalNames)
NAMES(GetLocalCommandNames, SetLocalCommandNames, m_localNames)
NAMES(GetGroupNames, SetGroupNames, m_groupNames)
#undef NAMES

void CVyAppInfo::SetManaged(bool bManaged) {
  hostctl::record("CVyAppInfo::SetManaged", bManaged);
  m_managed = bManaged;
}
bool CVyAppInfo::IsManaged() {
  hostctl::record("CVyAppInfo::IsManaged");
  return m_managed;
}
bool CVyAppInfo::Load(void* pSource, const CVyString& key) {
  // The source is recorded as a bare pointer and is not dereferenced, so null is accepted here.
  hostctl::record("CVyAppInfo::Load", pSource, text(key));
  return true;
}
bool CVyAppInfo::Save(void* pTarget, const CVyString& key) {
  hostctl::record("CVyAppInfo::Save", pTarget, text(key));
  return true;
}
int CVyAppInfo::GetStatus() {
  hostctl::record("CVyAppInfo::GetStatus");
  // A constant, so neither Load nor any setter changes the reported status.
  return 4;
}
