// The system variable accessors, as one table: every getter and setter,
// each value type's form at the boundary, null arguments and host errors.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include "DrawingFixture.h"
#include "hostctl/Show.h"
#include "win/Win.h"

namespace drawing {

// Takes ownership of a text buffer the entry points returned and gives it back as UTF-8. The copy
// is made before CoTaskMemFree, so the pointer must not be used again afterwards. A null pointer
// comes back as the text <null>, which keeps it apart from an empty string.
std::string takeWide(OdChar* text) {
  if (!text) return "<null>";
  std::string s = OdString(text).toUtf8();
  CoTaskMemFree(text);
  return s;
}

namespace {

using hostctl::show;

// Chooses how a value crosses the boundary. Double to Bool travel by value, String as a pointer to
// UTF-16 text, and Point3d to HardId as the address of a host object that getters return boxed.
enum Kind { Double, Int16, UInt8, CodePage, Bool, String, Point3d, Vector3d, Point2d, ObjectId, Date, HardId };

// One row per type. The names are a single blank-separated string that allVars splits, so a
// variable joins every table-driven test by being added here.
struct KindInfo {
  Kind kind;
  const char* names;     // the variables of this type
  const char* nullText;  // what a null setter argument is reported as, or null
};

// The order of the rows matters in one place: BooleansAreReducedToTrueOrFalse takes the Bool row
// as kKinds[4]. Where nullText is null, a null argument has no error to report, either because the
// type goes by value or because a null text is accepted.
const KindInfo kKinds[] = {
    {Double, "AREA BACKZ CDATE CIRCLERAD DISTANCE DONUTID DONUTOD ELEVATION FILLETRAD3D FRONTZ HPANG HPSCALE HPSPACE "
             "LASTANGLE LENSLENGTH OFFSETDIST PERIMETER SNAPANG TEXTSIZE VIEWSIZE VIEWTWIST", nullptr},
    {Int16, "BINDTYPE CMDACTIVE CMDECHO CVPORT DBMOD DIASTAT ERRNO FRAME HANDLES HPBOUND HPDOUBLE HPDRAWORDER "
            "IMAGEFRAME OPENFORMATVERSION PDFFRAME SNAPISOPAIR UCSICON UNDOCTL VIEWMODE WORLDUCS WRITESTAT XCLIPFRAME",
     nullptr},
    {UInt8, "DGNFRAME DWFFRAME OLEFRAME", nullptr},
    {CodePage, "DWGCODEPAGE SYSCODEPAGE", nullptr},
    {Bool, "DWGTITLED GRIDMODE LIMCHECK PERSPECTIVE SNAPMODE SNAPSTYL UCSFOLLOW UCSVP PSTYLEMODE", nullptr},
    {String, "CMDNAMES CPLOTSTYLE DWGNAME DWGPREFIX HPNAME INSNAME LOGFILENAME LOGINNAME LSPALOAD PREVCMD USERS1 USERS2 "
             "USERS3 USERS4 USERS5", nullptr},
    {Point3d, "EXTMAX EXTMIN INSBASE LASTPOINT TARGET UCSORG VIEWCTR VSMAX VSMIN PUCSORG",
     "Attempt to dereference null OdGePoint3d"},
    {Vector3d, "UCSXDIR UCSYDIR VIEWDIR PUCSXDIR PUCSYDIR", "Attempt to dereference null OdGeVector3d"},
    {Point2d, "GRIDUNIT LIMMAX LIMMIN SNAPBASE SNAPUNIT PLIMMAX PLIMMIN", "Attempt to dereference null OdGePoint2d"},
    {ObjectId, "CTAB TEXTSTYLE", "Attempt to dereference null OdDbObjectId"},
    {Date, "DATE TDINDWG TDUCREATE TDUSRTIMER TDUUPDATE", "Attempt to dereference null OdDbDate"},
    {HardId, "UCSNAME", "Attempt to dereference null OdDbHardPointerId"},
};
// Names in neither this set nor kSetOnly have both accessors. A name in both would have none, and
// no test would call it.
const std::set<std::string> kGetOnly = {"PLIMMAX", "PLIMMIN"};
const std::set<std::string> kSetOnly = {"PSTYLEMODE", "PUCSORG", "PUCSXDIR", "PUCSYDIR",
                                        "TDINDWG",    "TDUCREATE", "TDUSRTIMER", "TDUUPDATE"};
// Setters whose entry point returns the host's bool; the others are called as void. Every name in
// kSetOnly is here too, and RefusingDatabase overrides just these setters, so the lists have to
// change together.
const std::set<std::string> kBoolSetter = {"BINDTYPE", "DWGCODEPAGE", "PSTYLEMODE", "USERS1",   "USERS2",   "USERS3",
                                           "USERS4",   "USERS5",      "UCSORG",     "PUCSORG",  "UCSXDIR",  "UCSYDIR",
                                           "PUCSXDIR", "PUCSYDIR",    "TDINDWG",    "TDUCREATE", "TDUSRTIMER", "TDUUPDATE"};

// A table entry for one variable. The kind points into kKinds, which lives as long as the program,
// so copies of a Var stay valid.
struct Var {
  std::string name;
  const KindInfo* kind;
  bool getter, setter, boolResult;
};

// Flattens kKinds into one entry per name and works out the three flags from the sets. PUCSORG,
// for example, gets getter false, setter true and boolResult true.
std::vector<Var> allVars() {
  std::vector<Var> vars;
  for (const KindInfo& k : kKinds) {
    std::istringstream in(k.names);
    std::string n;
    while (in >> n) vars.push_back({n, &k, !kSetOnly.count(n), !kGetOnly.count(n), kBoolSetter.count(n) > 0});
  }
  return vars;
}

// One sample value per type, unlike any default of the stand-in.
const double kDouble = -2.75;
const short kInt16 = -2;  // every bit but the lowest: a sign-extension or a cut shows
// Above 127, so a reading as signed char would show as -56 instead of 200. Like the other samples
// it is not zero, because get reports zero as neutral.
const unsigned char kUInt8 = 200;
const int kCodePage = CP_ANSI_1251;
// Holds letters outside ASCII: 7 UTF-16 units become 11 bytes in UTF-8, so a narrowing or a length
// taken in the wrong unit changes the text.
const std::u16string kText = harness::u16("Grüße ✓");
// The object samples are not const because set passes their addresses as void*. Their coordinates
// differ from each other, so swapped ones would show.
OdGePoint3d kPoint3d(1.5, -2, 3);
OdGeVector3d kVector3d(0, 0.6, 0.8);
OdGePoint2d kPoint2d(4, -5);
OdDbObjectId kObjectId = OdDbObjectId::fromNumber(0x1234);
OdDbDate kDate(2460000, 1234);
OdDbHardPointerId kHardId = OdDbObjectId::fromNumber(0x77);

// What the stand-in records for the sample value of a type.
std::string shownSample(Kind k) {
  // The casts pick the show overload of the host's type, so the text matches what is recorded on
  // the host side and not how the plain C type would print. Bool is always true here, matching the
  // default boolValue of set.
  std::ostringstream o;
  switch (k) {
    case Double: o << show(kDouble); break;
    case Int16: o << show(OdInt16(kInt16)); break;
    case UInt8: o << show(OdUInt8(kUInt8)); break;
    case CodePage: o << show(OdCodePageId(kCodePage)); break;
    case Bool: o << show(true); break;
    case String: o << '"' << harness::utf8(kText.c_str()) << '"'; break;
    case Point3d: o << show(kPoint3d); break;
    case Vector3d: o << show(kVector3d); break;
    case Point2d: o << show(kPoint2d); break;
    case ObjectId: o << show(kObjectId); break;
    case Date: o << show(kDate); break;
    case HardId: o << show(kHardId); break;
  }
  return o.str();
}

class SystemVariables : public DrawingTest {
 protected:
  // Calls set<NAME> with the sample (or a null pointer argument); the
  // setter's bool result, or 2 for a setter without result.
  unsigned set(const Var& v, bool nullArgument = false, unsigned boolValue = 1) {
    // The entry point is looked up by name at run time, so the signature given to fn must match
    // the exported function exactly; the compiler cannot check it.
    const std::string entry = "CVyDatabase_set" + v.name;
    void* self = db.get();
    void* pointer = nullptr;
    // Only kinds passed by address get a pointer; for the others it stays null and is not used.
    switch (v.kind->kind) {
      case Point3d: pointer = &kPoint3d; break;
      case Vector3d: pointer = &kVector3d; break;
      case Point2d: pointer = &kPoint2d; break;
      case ObjectId: pointer = &kObjectId; break;
      case Date: pointer = &kDate; break;
      case HardId: pointer = &kHardId; break;
      default: break;
    }
    // Affects only the pointer kinds. Text handles the flag in its own case below, and kinds
    // passed by value ignore it and send their sample.
    if (nullArgument) pointer = nullptr;
    // The generic parameter drops const and takes the argument's type, which becomes the second
    // parameter of the signature: kInt16 calls it with short, kText with const char16_t*. The type
    // of each expression in the switch below is therefore part of the call. The result 2 cannot be
    // mistaken for a bool's 0 or 1.
    auto invoke = [&](auto arg) -> unsigned {
      typedef decltype(arg) A;
      if (v.boolResult) return fn<unsigned(void*, A)>(entry)(self, arg);
      fn<void(void*, A)>(entry)(self, arg);
      return 2;
    };
    switch (v.kind->kind) {
      case Double: return invoke(kDouble);
      case Int16: return invoke(kInt16);
      case UInt8: return invoke(kUInt8);
      case CodePage: return invoke(kCodePage);
      case Bool: return invoke(boolValue);
      case String: return invoke(nullArgument ? static_cast<const char16_t*>(nullptr) : kText.c_str());
      default: return invoke(pointer);
    }
  }

  // Calls get<NAME>; the result as the stand-in shows it, "<neutral>" for
  // the neutral value. Boxed results are freed, as their owner would.
  std::string get(const Var& v) {
    // A value of zero from the host and the neutral value after an error look the same here, so a
    // caller that needs to tell them apart must also look at the recorded calls or errors.
    const std::string entry = "CVyDatabase_get" + v.name;
    void* self = db.get();
    std::ostringstream o;
    // The argument is a null pointer that only carries the type and is never dereferenced. The
    // type has to be the one the entry point allocated, since both show and delete work through
    // it.
    auto boxed = [&](auto* typed) {
      typedef typename std::remove_pointer<decltype(typed)>::type T;
      T* p = static_cast<T*>(fn<void*(void*)>(entry)(self));
      if (!p) { o << "<neutral>"; return; }
      o << show(*p);
      delete p;
    };
    switch (v.kind->kind) {
      case Double: { double r = fn<double(void*)>(entry)(self); if (r == 0.0) o << "<neutral>"; else o << show(r); break; }
      case Int16: { short r = fn<short(void*)>(entry)(self); if (r == 0) o << "<neutral>"; else o << show(OdInt16(r)); break; }
      case UInt8: { unsigned char r = fn<unsigned char(void*)>(entry)(self); if (r == 0) o << "<neutral>"; else o << show(OdUInt8(r)); break; }
      case CodePage: { int r = fn<int(void*)>(entry)(self); if (r == 0) o << "<neutral>"; else o << show(OdCodePageId(r)); break; }
      // Read as a full unsigned, so a result other than 0 or 1 stays visible: a 2 would print as
      // bool 2 and fail the comparison.
      case Bool: { unsigned r = fn<unsigned(void*)>(entry)(self); if (r == 0) o << "<neutral>"; else if (r == 1) o << "true"; else o << "bool " << r; break; }
      // Only a null pointer is neutral. An empty text prints as two quotes, and takeWide frees the
      // buffer.
      case String: { OdChar* r = fn<OdChar*(void*)>(entry)(self); if (!r) o << "<neutral>"; else o << '"' << takeWide(r) << '"'; break; }
      case Point3d: boxed(static_cast<OdGePoint3d*>(nullptr)); break;
      case Vector3d: boxed(static_cast<OdGeVector3d*>(nullptr)); break;
      case Point2d: boxed(static_cast<OdGePoint2d*>(nullptr)); break;
      case ObjectId: boxed(static_cast<OdDbObjectId*>(nullptr)); break;
      case Date: boxed(static_cast<OdDbDate*>(nullptr)); break;
      case HardId: boxed(static_cast<OdDbHardPointerId*>(nullptr)); break;
    }
    return o.str();
  }
};

// The database's get<NAME> and set<NAME> entry points in the area's export
// lists (a name in capitals and digits is a system variable's).
std::set<std::string> exportedAccessors() {
  // The rest of an export line after this prefix is the accessor name, such as getEXTMAX.
  const std::string prefix = "CSharp_QORT_DOT_NET_CVyDatabase_";
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(QORT_AREA_DIR)) {
    const std::string file = entry.path().filename().string();
    // rfind with position 0 can match only at the start, so it serves as a prefix test here and
    // below.
    if (file.rfind("exports", 0) != 0 || entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind(prefix, 0) != 0) continue;
      const std::string accessor = line.substr(prefix.size());
      // At least one character must follow get or set. A bare get would otherwise pass the next
      // test, because all_of is true for an empty range.
      if (accessor.size() < 4 || (accessor.rfind("get", 0) != 0 && accessor.rfind("set", 0) != 0)) continue;
      // Keeps getUCSORG but drops setUCSAll, whose small letters fail the test. That one has a
      // test of its own, WholeCoordinateSystems.
      if (std::all_of(accessor.begin() + 3, accessor.end(), [](unsigned char ch) { return std::isupper(ch) || std::isdigit(ch); }))
        names.insert(accessor);
    }
  }
  return names;
}

TEST_F(SystemVariables, TheTableHasEveryAccessor) {
  int getters = 0, setters = 0;
  std::set<std::string> table;
  for (const Var& v : allVars()) {
    // A bool adds as 0 or 1, so the sums count the accessors.
    getters += v.getter;
    setters += v.setter;
    if (v.getter) table.insert("get" + v.name);
    if (v.setter) table.insert("set" + v.name);
  }
  // The table has 102 variables. Eight are set-only, which leaves 94 getters, and two are
  // get-only, which leaves 100 setters. The fixed numbers catch a name lost from the table and the
  // export lists alike.
  EXPECT_EQ(getters, 94);
  EXPECT_EQ(setters, 100);
  const std::set<std::string> exported = exportedAccessors();
  std::vector<std::string> missing, unexported;
  // set_difference needs sorted input, which std::set provides. Comparing both ways tells a
  // forgotten table row from a name that is not exported.
  std::set_difference(exported.begin(), exported.end(), table.begin(), table.end(), std::back_inserter(missing));
  std::set_difference(table.begin(), table.end(), exported.begin(), exported.end(), std::back_inserter(unexported));
  EXPECT_TRUE(missing.empty()) << "exported, not in the table: " << ::testing::PrintToString(missing);
  EXPECT_TRUE(unexported.empty()) << "in the table, not exported: " << ::testing::PrintToString(unexported);
}

TEST_F(SystemVariables, SetThenGetRoundTripsThroughTheHost) {
  for (const Var& v : allVars()) {
    if (!v.setter || !v.getter) continue;
    SCOPED_TRACE(v.name);
    // The log is emptied before each call, so the comparison proves that the call reached the host
    // exactly once and caused no other.
    hostctl::clearCalls();
    EXPECT_EQ(set(v), v.boolResult ? 1u : 2u);
    EXPECT_EQ(calls(), only("set" + v.name + "(" + shownSample(v.kind->kind) + ")"));
    hostctl::clearCalls();
    // Depends on the set above: the sample must come back from the same database.
    EXPECT_EQ(get(v), shownSample(v.kind->kind));
    EXPECT_EQ(calls(), only("get" + v.name + "()"));
  }
  EXPECT_TRUE(b.arguments.empty());
  EXPECT_TRUE(b.hostErrors.empty());
}

TEST_F(SystemVariables, SetOnlyAndGetOnlyVariablesReachTheHostOnce) {
  for (const Var& v : allVars()) {
    SCOPED_TRACE(v.name);
    hostctl::clearCalls();
    if (!v.getter) {
      EXPECT_EQ(set(v), 1u);  // every set-only setter returns the host's bool
      EXPECT_EQ(calls(), only("set" + v.name + "(" + shownSample(v.kind->kind) + ")"));
    } else if (!v.setter) {
      // There is no setter to plant a sample, so the test relies on the host's own value being
      // other than zero.
      EXPECT_NE(get(v), "<neutral>");
      EXPECT_EQ(calls(), only("get" + v.name + "()"));
    }
  }
}

TEST_F(SystemVariables, NullPointerArgumentsAreReportedWithoutAHostCall) {
  for (const Var& v : allVars()) {
    if (!v.setter) continue;
    SCOPED_TRACE(v.name);
    b.reset();
    hostctl::clearCalls();
    // Kinds passed by value are called as well, but neither branch below checks anything for them.
    const unsigned result = set(v, true);
    if (v.kind->nullText) {
      EXPECT_EQ(harness::nullReport(), v.kind->nullText);
      EXPECT_TRUE(calls().empty());
      // A bool setter reports the refused argument as false. A void one has no result to show it,
      // so the report is the only sign.
      EXPECT_EQ(result, v.boolResult ? 0u : 2u);
    } else if (v.kind->kind == String) {
      // a null text is the empty string, no error
      EXPECT_TRUE(b.arguments.empty());
      EXPECT_EQ(calls(), only("set" + v.name + "(\"\")"));
      EXPECT_EQ(result, v.boolResult ? 1u : 2u);
    }
  }
}

TEST_F(SystemVariables, HostErrorsGiveTheNeutralValueAndReachTheCallback) {
  for (const Var& v : allVars()) {
    SCOPED_TRACE(v.name);
    if (v.getter) {
      b.reset();
      // Arms a failure for the next host call only, so it is repeated before the getter and before
      // the setter.
      failNext();
      EXPECT_EQ(get(v), "<neutral>");
      EXPECT_TRUE(oneHostError());
    }
    if (v.setter) {
      b.reset();
      failNext();
      // A void setter still gives 2, as its caller learns of the failure only through the
      // callback.
      EXPECT_EQ(set(v), v.boolResult ? 0u : 2u);
      EXPECT_TRUE(oneHostError());
    }
  }
  EXPECT_TRUE(b.arguments.empty());
}

// A database that turns every change down: the setters with a bool result
// must hand back the host's answer, not a success of their own.
class RefusingDatabase : public CVyDatabase {
 public:
// Each override leaves a record of its own before refusing, which proves that the call got through
// to the host. The parameter type must be exactly that of the base method, or override stops the
// build.
#define REFUSE(Type, NAME) \
  bool set##NAME(Type) override { hostctl::record("refused set" #NAME); return false; }
  REFUSE(OdCodePageId, DWGCODEPAGE)
  REFUSE(OdDbDate, TDUCREATE)
  REFUSE(OdDbDate, TDUUPDATE)
  REFUSE(OdDbDate, TDINDWG)
  REFUSE(OdDbDate, TDUSRTIMER)
  REFUSE(bool, PSTYLEMODE)
  REFUSE(OdGePoint3d, PUCSORG)
  REFUSE(OdGeVector3d, PUCSXDIR)
  REFUSE(OdGeVector3d, PUCSYDIR)
  REFUSE(OdGePoint3d, UCSORG)
  REFUSE(OdGeVector3d, UCSXDIR)
  REFUSE(OdGeVector3d, UCSYDIR)
  REFUSE(const OdString&, USERS1)
  REFUSE(const OdString&, USERS2)
  REFUSE(const OdString&, USERS3)
  REFUSE(const OdString&, USERS4)
  REFUSE(const OdString&, USERS5)
  REFUSE(OdInt16, BINDTYPE)
#undef REFUSE
  bool setPUCSAll(OdGePoint3d, OdGeVector3d, OdGeVector3d) override { hostctl::record("refused setPUCSAll"); return false; }
  // Written out, like the one above, because the macro takes a single parameter.
  bool setUCSAll(OdGePoint3d, OdGeVector3d, OdGeVector3d) override { hostctl::record("refused setUCSAll"); return false; }
};

TEST_F(SystemVariables, BoolSettersReturnTheHostsAnswer) {
  // set reads db at each call, so replacing it here sends every later call to the refusing object.
  db = OdRxObjectImpl<RefusingDatabase, CVyDatabase>::createObject();
  hostctl::clearCalls();
  for (const Var& v : allVars()) {
    if (!v.boolResult) continue;
    SCOPED_TRACE(v.name);
    EXPECT_EQ(set(v), 0u);
    // Without this check a 0 could also come from an entry point that failed before reaching the
    // host. The empty brackets appear because the overrides record no arguments.
    EXPECT_EQ(hostctl::lastCall(), "refused set" + v.name + "()");
  }
  // These two take three arguments and are not in the table, so they are called directly.
  for (const char* all : {"PUCSAll", "UCSAll"}) {
    SCOPED_TRACE(all);
    EXPECT_EQ(fn<unsigned(void*, void*, void*, void*)>(std::string("CVyDatabase_set") + all)(db.get(), &kPoint3d,
                                                                                             &kVector3d, &kVector3d),
              0u);
    EXPECT_EQ(hostctl::lastCall(), std::string("refused set") + all + "()");
  }
  EXPECT_TRUE(b.arguments.empty());
  EXPECT_TRUE(b.hostErrors.empty());
}

TEST_F(SystemVariables, BooleansAreReducedToTrueOrFalse) {
  // Built by hand to pass chosen numbers. The index must stay that of the Bool row, or set would
  // ignore boolValue.
  const Var grid{"GRIDMODE", &kKinds[4], true, true, false};
  set(grid, false, 2);
  EXPECT_EQ(hostctl::lastCall(), "setGRIDMODE(true)");
  EXPECT_EQ(get(grid), "true");  // read back as exactly 1
  set(grid, false, 0);
  EXPECT_EQ(hostctl::lastCall(), "setGRIDMODE(false)");
  // False comes back as 0, which get shows as neutral.
  EXPECT_EQ(get(grid), "<neutral>");
}

TEST_F(SystemVariables, EmptyStringIsABufferHoldingTheTerminatingZero) {
  OdChar* r = fn<OdChar*(void*)>("CVyDatabase_getDWGNAME")(db.get());
  // Stops the test here on null, since the next line reads through the pointer.
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r[0], 0);
  CoTaskMemFree(r);
}

TEST_F(SystemVariables, GetExtmaxReturnsANewPointTheCallerOwns) {
  OdGePoint3d extmax(10, 20, 30);
  fn<void(void*, void*)>("CVyDatabase_setEXTMAX")(db.get(), &extmax);
  auto getEXTMAX = fn<OdGePoint3d*(void*)>("CVyDatabase_getEXTMAX");
  OdGePoint3d* first = getEXTMAX(db.get());
  // Fetched while the first point is still alive. Had that been deleted already, the allocator
  // could reuse its address and the comparison below would prove nothing.
  OdGePoint3d* second = getEXTMAX(db.get());
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);  // each call boxes its own copy
  EXPECT_EQ(*first, extmax);
  first->x = 99;             // the caller's copy, not the host's point
  EXPECT_EQ(*second, extmax);
  delete first;
  delete second;
  extmax.x = 1;  // the host took a copy of the caller's point
  // The host still holds 10 although the caller's x is now 1, so it did not keep the address it
  // was given.
  OdGePoint3d* third = getEXTMAX(db.get());
  EXPECT_EQ(third->x, 10);
  delete third;
}

TEST_F(SystemVariables, WholeCoordinateSystems) {
  struct Case { const char* entry; const char* record; };
  const Case cases[] = {{"CVyDatabase_setUCSAll", "setUCSAll"}, {"CVyDatabase_setPUCSAll", "setPUCSAll"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    auto setAll = fn<unsigned(void*, void*, void*, void*)>(c.entry);
    struct Nulls { void *origin, *x, *y; const char* message; };
    // With all three null the point's message must come out, so the origin is checked before the
    // axes. The two axes share one message, so the other rows null one axis at a time to show that
    // each is checked.
    const Nulls nulls[] = {
        {nullptr, nullptr, nullptr, "Attempt to dereference null OdGePoint3d"},  // the origin first
        {&kPoint3d, nullptr, &kVector3d, "Attempt to dereference null OdGeVector3d"},
        {&kPoint3d, &kVector3d, nullptr, "Attempt to dereference null OdGeVector3d"},
    };
    for (const Nulls& n : nulls) {
      b.reset();
      hostctl::clearCalls();
      // A null in any place stops the whole call: nothing is set in part, as the empty call log
      // shows.
      EXPECT_EQ(setAll(db.get(), n.origin, n.x, n.y), 0u);
      EXPECT_EQ(harness::nullReport(), n.message);
      EXPECT_TRUE(calls().empty());
    }
    b.reset();
    // Differs from the x axis, so an exchange of the two would show in the record.
    OdGeVector3d y(0, 0, 1);
    EXPECT_EQ(setAll(db.get(), &kPoint3d, &kVector3d, &y), 1u);
    EXPECT_EQ(hostctl::lastCall(), std::string(c.record) + "((1.5,-2,3),(0,0.6,0.8),(0,0,1))");
    failNext();
    EXPECT_EQ(setAll(db.get(), &kPoint3d, &kVector3d, &y), 0u);
    EXPECT_TRUE(oneHostError());
  }
  // setUCSAll lands where the SDK's getters read
  OdGePoint3d* origin = fn<OdGePoint3d*(void*)>("CVyDatabase_getUCSORG")(db.get());
  // The origin was stored by the first case in the loop, and the setPUCSAll calls after it must
  // have left it alone.
  EXPECT_EQ(*origin, kPoint3d);
  delete origin;
}

}  // namespace
}  // namespace drawing
