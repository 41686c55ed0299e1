// The stand-in host database: file factories, state, companions and the
// host's own system variables. Every operation records its call; setters
// store what the getters return.
#include "qzkernel/CVyDatabase.h"
#include <map>
#include <string>
#include "hostctl/Record.h"
#include "hostctl/Show.h"
#include "hostctl/UserIO.h"

namespace {

// Counts how often each key was added.
class StandInDatabaseHistory : public CVyDatabaseHistory {
 public:
  OdUInt64 Get(const CVyString& key) override {
    hostctl::record("Get", OdString(key));
    // A find, not operator[], so that asking about an unknown key does not create an entry for it.
    auto it = m_counts.find(key.utf8_str());
    // A key that was never added counts as 0, not as an error.
    return it == m_counts.end() ? 0 : it->second;
  }
  void Add(const CVyString& key) override {
    hostctl::record("Add", OdString(key));
    // operator[] starts a missing key at 0, so the first Add gives 1 and the second 2.
    ++m_counts[key.utf8_str()];
  }

 private:
  // Keyed by the UTF-8 text, compared byte by byte, so "Line" and "LINE" are counted separately.
  std::map<std::string, OdUInt64> m_counts;
};

}  // namespace

// The values behind the accessors, one State per database. The members carry the bare variable
// names because the accessor macros paste NAME into both the method name and the member access; a
// member renamed here no longer compiles with its GETTER or SETTER line.
struct CVyDatabase::State {
  // The initialiser belongs to DATE alone; the four dates before it are default-constructed.
  OdDbDate TDUCREATE, TDUUPDATE, TDINDWG, TDUSRTIMER, DATE = OdDbDate(2461037, 0);
  bool PSTYLEMODE = false, DWGTITLED = false, GRIDMODE = false, SNAPMODE = false, SNAPSTYL = false, UCSFOLLOW = false, UCSVP = false, PERSPECTIVE = false;
  OdGePoint3d PUCSORG, TARGET, VIEWCTR, LASTPOINT, VSMAX, VSMIN;
  // Only VIEWDIR starts on the Z axis; the two direction vectors before it have no initialiser of
  // their own.
  OdGeVector3d PUCSXDIR, PUCSYDIR, VIEWDIR = OdGeVector3d::kZAxis;
  // LOGINNAME and HPNAME are the only strings here with a starting text; the others stay empty
  // until set, except DWGNAME, which openFile fills in.
  OdString USERS1, USERS2, USERS3, USERS4, USERS5, CPLOTSTYLE, DWGNAME, DWGPREFIX, LOGINNAME = OdString::fromUtf8("drafter"), HPNAME = OdString::fromUtf8("CROSSLINES"), INSNAME, LSPALOAD, CMDNAMES, LOGFILENAME, PREVCMD;
  OdInt16 BINDTYPE = 0, CVPORT = 2, SNAPISOPAIR = 0, UCSICON = 3, VIEWMODE = 0, WORLDUCS = 1, IMAGEFRAME = 0, CMDECHO = 1, HPBOUND = 0, HPDOUBLE = 0, HPDRAWORDER = 0, UNDOCTL = 5, CMDACTIVE = 0, DIASTAT = 0, ERRNO = 0, HANDLES = 0, OPENFORMATVERSION = 33, WRITESTAT = 0, DBMOD = 0;
  double BACKZ = 0, FRONTZ = 0, SNAPANG = 0, VIEWSIZE = 9, VIEWTWIST = 0, CDATE = 0, CIRCLERAD = 0, HPANG = 0, HPSCALE = 1, HPSPACE = 0, OFFSETDIST = 0, DONUTID = 0, DONUTOD = 0, FILLETRAD3D = 0, AREA = 0, DISTANCE = 0, LASTANGLE = 0, PERIMETER = 0;
  OdDbObjectId CTAB;
  OdGePoint2d GRIDUNIT = OdGePoint2d(0.5, 0.5), SNAPBASE, SNAPUNIT = OdGePoint2d(0.5, 0.5);
  // Separate from the code page that openFile reports: that one is CP_UTF_8 and goes to the
  // caller's variable, leaving this value as it is.
  OdCodePageId SYSCODEPAGE = CP_ANSI_1252;
  OdUInt8 OLEFRAME = 0;
  // Held by value, so the history lasts exactly as long as its database and starts empty for each
  // new one.
  StandInDatabaseHistory history;
  OdUInt64 lastError = 0;
  OdInt64 elapsed = 0;
  // Fixed ids made from numbers; they are returned as they stand, with no check that an object
  // exists behind them.
  OdDbObjectId activeBlock = OdDbObjectId::fromNumber(0x10);
  OdDbObjectId activeViewport = OdDbObjectId::fromNumber(0x20);
};

// The state exists from construction on, which lets the accessors use m_pState without a null
// test.
CVyDatabase::CVyDatabase() : m_pState(new State) {}
// The database owns its State. The delete has to stay in a file where State is fully defined, or
// its strings and its map would not be destroyed properly.
CVyDatabase::~CVyDatabase() { delete m_pState; }

ODRX_DEFINE_CLASS_INFO(CVyDatabase, OdDbDatabase)
OdSmartPtr<CVyDatabase> CVyDatabase::cast(const OdRxObject* pObj) {
  hostctl::record("CVyDatabase::cast", pObj);
  if (!pObj) return OdSmartPtr<CVyDatabase>();
  // queryX returns a counted reference, which the smart pointer adopts through kOdRxObjAttach. An
  // object of another class yields null, and so does the result.
  return OdSmartPtr<CVyDatabase>(static_cast<CVyDatabase*>(pObj->queryX(CVyDatabase::desc())), kOdRxObjAttach);
}
OdSmartPtr<CVyDatabase> CVyDatabase::createObject() {
  hostctl::record("CVyDatabase::createObject");
  return OdRxObjectImpl<CVyDatabase>::createObject();
}

// The factories' common path: a new database named after its file; the
// host reports the drawing's code page through the caller's pointer.
OdSmartPtr<CVyDatabase> CVyDatabase::openFile(const char* name, const CVyString& fileName, OdCodePageId* pCodePage,
                                              const OdString& password) {
  // Two calls are needed because an int and nullptr have no common type for a conditional
  // expression. The code page is read here, before it is overwritten below, so the record shows
  // what the caller passed in.
  if (pCodePage)
    hostctl::record(name, OdString(fileName), int(*pCodePage), password);
  else
    hostctl::record(name, OdString(fileName), nullptr, password);
  // The pointer is optional. The value written does not depend on the file, and it is written even
  // if the creation that follows yields null.
  if (pCodePage) *pCodePage = CP_UTF_8;
  // The file is not opened or looked for, so a name that does not exist still gives a database,
  // with the default state.
  OdSmartPtr<CVyDatabase> db = OdRxObjectImpl<CVyDatabase>::createObject();
  // Written straight into the state, so no "setDWGNAME" appears in the record. The name is kept
  // whole: for "dir/plan.dwg", getDWGNAME returns "dir/plan.dwg" and DWGPREFIX stays empty.
  if (!db.isNull()) db->m_pState->DWGNAME = OdString(fileName);
  return db;
}

OdSmartPtr<CVyDatabase> CVyDatabase::LoadFile(const CVyString& fileName, OdCodePageId* pCodePage,
                                              const OdString& password) {
  // The factory passes its own name along, which is the only thing that tells LoadFile and
  // RecoverFile apart in the record.
  return openFile("CVyDatabase::LoadFile", fileName, pCodePage, password);
}
OdSmartPtr<CVyDatabase> CVyDatabase::RecoverFile(const CVyString& fileName, OdCodePageId* pCodePage,
                                                 const OdString& password) {
  return openFile("CVyDatabase::RecoverFile", fileName, pCodePage, password);
}

bool CVyDatabase::SaveFile(OdInt32 saveFlags, bool bUpdateThumbnail) {
  // From here on the records carry the bare method name, without the class prefix that the
  // factories use; code that matches records must use the exact form.
  hostctl::record("SaveFile", saveFlags, bUpdateThumbnail);
  // Success is reported without writing a file, and DBMOD and DWGTITLED keep their values.
  return true;
}
void CVyDatabase::LockFile(bool bLock) { hostctl::record("LockFile", bLock); }
// Every stand-in database lends the stand-in's one formatter.
CVyUnitsFormatter* CVyDatabase::GetUnitsFormatter() {
  hostctl::record("GetUnitsFormatter");
  return hostctl::standInUnitsFormatter();
}
CVyFileData* CVyDatabase::GetFileData() {
  hostctl::record("GetFileData");
  return nullptr;
}
// Only the address is recorded; the data is not copied, and GetFileData goes on returning null
// afterwards.
void CVyDatabase::SetFileData(const CVyFileData& fileData) { hostctl::record("SetFileData", &fileData); }
CVyRecentlyErased* CVyDatabase::GetRecentlyErased() {
  hostctl::record("GetRecentlyErased");
  return nullptr;
}
void CVyDatabase::StartUndoRecord(const CVyString& markName) { hostctl::record("StartUndoRecord", OdString(markName)); }
void CVyDatabase::ResetTime() {
  hostctl::record("ResetTime");
  // Affects only what getElapsedTime returns; the TDINDWG and TDUSRTIMER dates are left alone.
  m_pState->elapsed = 0;
}
CVyDatabaseHistory* CVyDatabase::GetDatabaseHistory() {
  hostctl::record("GetDatabaseHistory");
  // Points into this database's state, so the caller must not delete it or use it after the
  // database is gone.
  return &m_pState->history;
}
OdInt32 CVyDatabase::BlockPurge(OdDbObjectId blockId, bool bPurgeNested) {
  hostctl::record("BlockPurge", hostctl::show(blockId), bPurgeNested);
  // The same result for any block, and nothing is purged; GetBlockedPurge is not affected.
  return 1;
}
OdUInt64 CVyDatabase::GetBlockedPurge() {
  hostctl::record("GetBlockedPurge");
  return 0;
}
OdInt64 CVyDatabase::getElapsedTime() {
  hostctl::record("getElapsedTime");
  return m_pState->elapsed;
}
OdUInt64 CVyDatabase::GetLastError() {
  hostctl::record("GetLastError");
  return m_pState->lastError;
}
void CVyDatabase::ClearError() {
  hostctl::record("ClearError");
  // Zero is the no-error value, the same one a new database starts with.
  m_pState->lastError = 0;
}
OdGsView* CVyDatabase::GetGsView(OdDbObjectId objectId) {
  hostctl::record("GetGsView", hostctl::show(objectId));
  return nullptr;
}

OdDbObjectId CVyDatabase::GetActiveBlockId() {
  hostctl::record("GetActiveBlockId");
  return m_pState->activeBlock;
}
OdDbObjectId CVyDatabase::GetActiveViewportId(OdDbObjectId viewportId) {
  hostctl::record("GetActiveViewportId", hostctl::show(viewportId));
  // The argument is only recorded; any viewport id gets the same stored answer.
  return m_pState->activeViewport;
}
bool CVyDatabase::IsModelLayoutActive() const {
  hostctl::record("IsModelLayoutActive");
  // Constant, so setting CTAB to another layout does not change it.
  return true;
}

// The host's own system variables.
#define GETTER(Type, NAME)                 \
  Type CVyDatabase::get##NAME() const {    \
    hostctl::record("get" #NAME);          \
    return m_pState->NAME;                 \
  }
// Stores the value as given, with no range check or clamping, and records it first. hostctl::show
// turns it into its recorded form, so a new variable needs a type that show accepts.
#define SETTER(Type, NAME)                               \
  void CVyDatabase::set##NAME(Type value) {              \
    hostctl::record("set" #NAME, hostctl::show(value));  \
    m_pState->NAME = value;                              \
  }
// The same store as SETTER for variables whose setter returns a bool. The result is true even if
// the value did not change, so it cannot be used to detect a change.
#define BOOL_SETTER(Type, NAME)                          \
  bool CVyDatabase::set##NAME(Type value) {              \
    hostctl::record("set" #NAME, hostctl::show(value));  \
    m_pState->NAME = value;                              \
    return true;                                         \
  }
// Setters that replace the SDK's: the value lands where its getter reads.
#define BASE_SETTER(Type, NAME)                          \
  bool CVyDatabase::set##NAME(Type value) {              \
    hostctl::record("set" #NAME, hostctl::show(value));  \
    OdDbDatabase::set##NAME(value);                      \
    return true;                                         \
  }

// State has no DWGCODEPAGE member: this setter forwards to the SDK's database, where the inherited
// getter finds the value. The call is qualified with OdDbDatabase because an unqualified one would
// call this same method again without end. The kind of macro thus decides where a variable lives,
// and picking the wrong one would separate a setter from its getter.
BASE_SETTER(OdCodePageId, DWGCODEPAGE)
BOOL_SETTER(OdDbDate, TDUCREATE)
BOOL_SETTER(OdDbDate, TDUUPDATE)
BOOL_SETTER(OdDbDate, TDINDWG)
BOOL_SETTER(OdDbDate, TDUSRTIMER)
BOOL_SETTER(bool, PSTYLEMODE)
BOOL_SETTER(OdGePoint3d, PUCSORG)
BOOL_SETTER(OdGeVector3d, PUCSXDIR)
BOOL_SETTER(OdGeVector3d, PUCSYDIR)
BASE_SETTER(OdGePoint3d, UCSORG)
BASE_SETTER(OdGeVector3d, UCSXDIR)
BASE_SETTER(OdGeVector3d, UCSYDIR)
GETTER(OdString, USERS1)
BOOL_SETTER(const OdString&, USERS1)
GETTER(OdString, USERS2)
BOOL_SETTER(const OdString&, USERS2)
GETTER(OdString, USERS3)
BOOL_SETTER(const OdString&, USERS3)
GETTER(OdString, USERS4)
BOOL_SETTER(const OdString&, USERS4)
GETTER(OdString, USERS5)
BOOL_SETTER(const OdString&, USERS5)
GETTER(OdInt16, BINDTYPE)
BOOL_SETTER(OdInt16, BINDTYPE)
GETTER(double, BACKZ)
SETTER(double, BACKZ)
GETTER(OdDbObjectId, CTAB)
SETTER(OdDbObjectId, CTAB)
GETTER(OdString, CPLOTSTYLE)
SETTER(OdString, CPLOTSTYLE)
GETTER(OdInt16, CVPORT)
SETTER(OdInt16, CVPORT)
GETTER(OdString, DWGNAME)
SETTER(OdString, DWGNAME)
GETTER(OdString, DWGPREFIX)
SETTER(OdString, DWGPREFIX)
GETTER(bool, DWGTITLED)
SETTER(bool, DWGTITLED)
GETTER(double, FRONTZ)
SETTER(double, FRONTZ)
GETTER(bool, GRIDMODE)
SETTER(bool, GRIDMODE)
GETTER(OdGePoint2d, GRIDUNIT)
SETTER(OdGePoint2d, GRIDUNIT)
GETTER(double, SNAPANG)
SETTER(double, SNAPANG)
GETTER(OdGePoint2d, SNAPBASE)
SETTER(OdGePoint2d, SNAPBASE)
GETTER(OdInt16, SNAPISOPAIR)
SETTER(OdInt16, SNAPISOPAIR)
GETTER(bool, SNAPMODE)
SETTER(bool, SNAPMODE)
GETTER(bool, SNAPSTYL)
SETTER(bool, SNAPSTYL)
GETTER(OdGePoint2d, SNAPUNIT)
SETTER(OdGePoint2d, SNAPUNIT)
GETTER(OdCodePageId, SYSCODEPAGE)
SETTER(OdCodePageId, SYSCODEPAGE)
GETTER(OdGePoint3d, TARGET)
SETTER(OdGePoint3d, TARGET)
GETTER(bool, UCSFOLLOW)
SETTER(bool, UCSFOLLOW)
GETTER(OdInt16, UCSICON)
SETTER(OdInt16, UCSICON)
GETTER(bool, UCSVP)
SETTER(bool, UCSVP)
GETTER(OdGePoint3d, VIEWCTR)
SETTER(OdGePoint3d, VIEWCTR)
GETTER(OdGeVector3d, VIEWDIR)
SETTER(OdGeVector3d, VIEWDIR)
GETTER(OdInt16, VIEWMODE)
SETTER(OdInt16, VIEWMODE)
GETTER(double, VIEWSIZE)
SETTER(double, VIEWSIZE)
GETTER(double, VIEWTWIST)
SETTER(double, VIEWTWIST)
GETTER(OdInt16, WORLDUCS)
SETTER(OdInt16, WORLDUCS)
GETTER(OdString, LOGINNAME)
SETTER(OdString, LOGINNAME)
GETTER(OdDbDate, DATE)
SETTER(OdDbDate, DATE)
GETTER(double, CDATE)
SETTER(double, CDATE)
GETTER(bool, PERSPECTIVE)
SETTER(bool, PERSPECTIVE)
GETTER(OdInt16, IMAGEFRAME)
SETTER(OdInt16, IMAGEFRAME)
GETTER(OdUInt8, OLEFRAME)
SETTER(OdUInt8, OLEFRAME)
GETTER(double, CIRCLERAD)
SETTER(double, CIRCLERAD)
GETTER(OdInt16, CMDECHO)
SETTER(OdInt16, CMDECHO)
GETTER(double, HPANG)
SETTER(double, HPANG)
GETTER(OdInt16, HPBOUND)
SETTER(OdInt16, HPBOUND)
GETTER(OdInt16, HPDOUBLE)
SETTER(OdInt16, HPDOUBLE)
GETTER(OdInt16, HPDRAWORDER)
SETTER(OdInt16, HPDRAWORDER)
GETTER(OdString, HPNAME)
SETTER(OdString, HPNAME)
GETTER(double, HPSCALE)
SETTER(double, HPSCALE)
GETTER(double, HPSPACE)
SETTER(double, HPSPACE)
GETTER(OdString, INSNAME)
SETTER(OdString, INSNAME)
GETTER(OdString, LSPALOAD)
SETTER(OdString, LSPALOAD)
GETTER(OdGePoint3d, LASTPOINT)
SETTER(OdGePoint3d, LASTPOINT)
GETTER(double, OFFSETDIST)
SETTER(double, OFFSETDIST)
GETTER(double, DONUTID)
SETTER(double, DONUTID)
GETTER(double, DONUTOD)
SETTER(double, DONUTOD)
GETTER(double, FILLETRAD3D)
SETTER(double, FILLETRAD3D)
GETTER(OdInt16, UNDOCTL)
SETTER(OdInt16, UNDOCTL)
GETTER(double, AREA)
SETTER(double, AREA)
GETTER(OdInt16, CMDACTIVE)
SETTER(OdInt16, CMDACTIVE)
GETTER(OdString, CMDNAMES)
SETTER(OdString, CMDNAMES)
GETTER(OdInt16, DIASTAT)
SETTER(OdInt16, DIASTAT)
GETTER(double, DISTANCE)
SETTER(double, DISTANCE)
GETTER(OdInt16, ERRNO)
SETTER(OdInt16, ERRNO)
GETTER(OdInt16, HANDLES)
SETTER(OdInt16, HANDLES)
GETTER(double, LASTANGLE)
SETTER(double, LASTANGLE)
GETTER(OdString, LOGFILENAME)
SETTER(OdString, LOGFILENAME)
GETTER(OdInt16, OPENFORMATVERSION)
SETTER(OdInt16, OPENFORMATVERSION)
GETTER(double, PERIMETER)
SETTER(double, PERIMETER)
GETTER(OdString, PREVCMD)
SETTER(OdString, PREVCMD)
GETTER(OdGePoint3d, VSMAX)
SETTER(OdGePoint3d, VSMAX)
GETTER(OdGePoint3d, VSMIN)
SETTER(OdGePoint3d, VSMIN)
GETTER(OdInt16, WRITESTAT)
SETTER(OdInt16, WRITESTAT)
GETTER(OdInt16, DBMOD)
SETTER(OdInt16, DBMOD)

bool CVyDatabase::setPUCSAll(OdGePoint3d origin, OdGeVector3d xDir, OdGeVector3d yDir) {
  // One record covers the whole change, as the three values are then stored directly and not
  // through their single setters.
  hostctl::record("setPUCSAll", hostctl::show(origin), hostctl::show(xDir), hostctl::show(yDir));
  // These go to the host's own state, while setUCSAll writes to the SDK's database, so changing
  // one coordinate system leaves the other as it was. The axes are stored as passed, without being
  // normalised or checked for a right angle.
  m_pState->PUCSORG = origin;
  m_pState->PUCSXDIR = xDir;
  m_pState->PUCSYDIR = yDir;
  return true;
}
bool CVyDatabase::setUCSAll(OdGePoint3d origin, OdGeVector3d xDir, OdGeVector3d yDir) {
  hostctl::record("setUCSAll", hostctl::show(origin), hostctl::show(xDir), hostctl::show(yDir));
  // The qualified calls bypass this class's own setUCSORG, setUCSXDIR and setUCSYDIR. Unqualified,
  // one setUCSAll would leave four records instead of one.
  OdDbDatabase::setUCSORG(origin);
  OdDbDatabase::setUCSXDIR(xDir);
  OdDbDatabase::setUCSYDIR(yDir);
  // True regardless of what the three base calls did, in line with the single setters.
  return true;
}
