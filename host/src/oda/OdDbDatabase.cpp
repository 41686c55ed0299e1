// The stand-in database's header variables: each getter and setter records
// its call, the setter then stores the value the getter returns.
#include "oda/OdDbDatabase.h"
#include "hostctl/Record.h"
#include "hostctl/Show.h"

// Storage behind the header accessors. The GETTER and SETTER macros paste NAME into both the
// method name and the field access, so a field must be spelled exactly as in the accessor:
// GETTER(double, TEXTSIZE) defines getTEXTSIZE and reads m_pHeader->TEXTSIZE. A new variable needs
// a field here and its accessor lines below.
struct OdDbDatabase::HeaderVars {
  OdGePoint3d INSBASE, EXTMIN, EXTMAX, UCSORG;
  // Both upper limits start at (12, 9), so a test can expect these values before any setter has
  // run.
  OdGePoint2d LIMMIN, LIMMAX = OdGePoint2d(12, 9), PLIMMIN, PLIMMAX = OdGePoint2d(12, 9);
  double TEXTSIZE = 0.2, ELEVATION = 0, LENSLENGTH = 50;
  OdDbObjectId TEXTSTYLE;
  bool LIMCHECK = false;
  OdDbHardPointerId UCSNAME;
  // These two are unsigned bytes while the frames below are 16-bit. The types in the accessor
  // lines should match, or values would be converted on the way in or out.
  OdUInt8 DWFFRAME = 0, DGNFRAME = 0;
  OdInt16 FRAME = 0, PDFFRAME = 0, XCLIPFRAME = 0;
  OdCodePageId DWGCODEPAGE = CP_ANSI_1252;
  OdGeVector3d UCSXDIR = OdGeVector3d::kXAxis, UCSYDIR = OdGeVector3d::kYAxis;
};

// The database owns this block from construction on; the accessors use m_pHeader without a null
// check.
OdDbDatabase::OdDbDatabase() : m_pHeader(new HeaderVars) {}
OdDbDatabase::~OdDbDatabase() { delete m_pHeader; }

ODRX_DEFINE_CLASS_INFO(OdDbDatabase, OdRxObject)

#define GETTER(Type, NAME)                    \
  Type OdDbDatabase::get##NAME() const {      \
    hostctl::record("get" #NAME);             \
    return m_pHeader->NAME;                   \
  }
#define SETTER(Type, NAME)                                  \
  void OdDbDatabase::set##NAME(Type value) {                \
    hostctl::record("set" #NAME, hostctl::show(value));     \
    m_pHeader->NAME = value;                                \
  }

GETTER(OdGePoint3d, INSBASE)
SETTER(OdGePoint3d, INSBASE)
GETTER(OdGePoint3d, EXTMIN)
SETTER(OdGePoint3d, EXTMIN)
GETTER(OdGePoint3d, EXTMAX)
SETTER(OdGePoint3d, EXTMAX)
GETTER(OdGePoint2d, LIMMIN)
SETTER(OdGePoint2d, LIMMIN)
GETTER(OdGePoint2d, LIMMAX)
SETTER(OdGePoint2d, LIMMAX)
GETTER(double, TEXTSIZE)
SETTER(double, TEXTSIZE)
GETTER(OdDbObjectId, TEXTSTYLE)
SETTER(OdDbObjectId, TEXTSTYLE)
GETTER(double, ELEVATION)
SETTER(double, ELEVATION)
GETTER(bool, LIMCHECK)
SETTER(bool, LIMCHECK)
GETTER(OdDbHardPointerId, UCSNAME)
SETTER(OdDbHardPointerId, UCSNAME)
GETTER(double, LENSLENGTH)
SETTER(double, LENSLENGTH)
GETTER(OdUInt8, DWFFRAME)
SETTER(OdUInt8, DWFFRAME)
GETTER(OdUInt8, DGNFRAME)
SETTER(OdUInt8, DGNFRAME)
GETTER(OdInt16, FRAME)
SETTER(OdInt16, FRAME)
GETTER(OdInt16, PDFFRAME)
SETTER(OdInt16, PDFFRAME)
GETTER(OdInt16, XCLIPFRAME)
SETTER(OdInt16, XCLIPFRAME)
GETTER(OdGePoint2d, PLIMMIN)
GETTER(OdGePoint2d, PLIMMAX)
GETTER(OdCodePageId, DWGCODEPAGE)
GETTER(OdGePoint3d, UCSORG)
GETTER(OdGeVector3d, UCSXDIR)
GETTER(OdGeVector3d, UCSYDIR)

// The host's replacements call these after recording their own call.
void OdDbDatabase::setDWGCODEPAGE(OdCodePageId value) { m_pHeader->DWGCODEPAGE = value; }
// Like setDWGCODEPAGE, it stores without recording. Using SETTER here would add a second record to
// the one the replacement has already made.
void OdDbDatabase::setUCSORG(OdGePoint3d value) { m_pHeader->UCSORG = value; }
// The axes are stored as given, neither normalised nor compared with each other.
void OdDbDatabase::setUCSXDIR(OdGeVector3d value) { m_pHeader->UCSXDIR = value; }
void OdDbDatabase::setUCSYDIR(OdGeVector3d value) { m_pHeader->UCSYDIR = value; }
