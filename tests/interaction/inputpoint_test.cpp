// The input-point manager: switches and flags, the shorter overloads'
// defaults, which overload each number reaches, boxed points and lent
// pointers, the null checks, its class information, and the trackers and
// input-context reactors it holds and drives.
#include <functional>
#include "InputPointFixture.h"
#include "directors/plain_support.h"
#include "harness/VirtualPosition.h"
#include "hostctl/InputPoint.h"
#include "oda/OdDbFullSubentPath.h"
#include "qzkernel/CVyDocument.h"
#include "qzkernel/CVyInputContextReactor.h"
#include "qzkernel/CVyInputPointManager.h"
#include "qzkernel/CVyTracker.h"
#include "qzkernel/CVyTrackerContext.h"

namespace inputpoint {
namespace {

using harness::addr;

class Manager : public InputPointTest {
 protected:
  void SetUp() override {
    InputPointTest::SetUp();
    manager = CVyInputPointManager::createObject();
    m = manager.get();
    // Creation is over by now, so a test that looks at the record finds only the calls it made
    // itself.
    hostctl::clearCalls();
  }
  void TearDown() override {
    // Drops the reference while the base fixture is still up. Left to the member's destructor,
    // that would happen only after the base TearDown had run.
    manager.release();
    InputPointTest::TearDown();
  }
  // Gives the class part of an exported name, so entry("cast") is CVyInputPointManager_cast. The
  // CSharp_QORT_DOT_NET_ prefix is left out here, while calls made through b.fn spell it in full.
  std::string entry(const char* name) const { return std::string("CVyInputPointManager_") + name; }
  // The stand-in's record of one of its operations.
  static std::string op(const std::string& call) { return "CVyInputPointManager::" + call; }
  // Holds the fixture's reference. The pointer m borrows from it and must not be used after
  // TearDown.
  OdSmartPtr<CVyInputPointManager> manager;
  CVyInputPointManager* m = nullptr;
};

// Flags cross the boundary as unsigned integers, so the test covers both directions: any non-zero
// value must arrive as true, and a true answer must come back as exactly 1.
TEST_F(Manager, SwitchesKeepWhatTheyAreGivenAndFlagsArriveAsBools) {
  struct Switch {
    const char* enable;
    const char* is;
  };
  // Each row pairs a setter with the getter that must reflect it. A getter wired to another switch
  // would fail, because its own switch has not been set in that row.
  const Switch switches[] = {
      {"EnableOsnapCalculation", "IsOsnapCalculationEnabled"},
      {"EnableOtrackCalculation", "IsOtrackCalculationEnabled"},
      {"EnableOrthoCalculation", "IsOrthoCalculationEnabled"},
      {"EnableGripsCalculation", "IsGripsCalculationEnabled"},
      {"EnableSnapCalculation", "IsSnapCalculationEnabled"},
      {"EnableOtrackPolarCalculation", "IsOtrackPolarCalculationEnabled"},
  };
  for (const Switch& s : switches) {
    auto enable = fn<void(void*, unsigned)>(entry(s.enable));
    auto is = fn<unsigned(void*)>(entry(s.is));
    // The value 2 is chosen because its lowest bit is 0. A conversion that kept just that bit
    // would give false, while a comparison with zero gives true and the getter then answers 1.
    enable(m, 2);
    EXPECT_EQ(hostctl::lastCall(), op(s.enable) + "(true)");
    EXPECT_EQ(is(m), 1u) << s.is;
    // Switching off again rules out a getter that answers 1 whatever the state.
    enable(m, 0);
    EXPECT_EQ(is(m), 0u) << s.is;
  }
  const OdGePoint3d pt(1, 2, 3);
  void* data = fake<void>(0x6001);
  // Wraps calls of different signatures in one callable type so that they fit one table. For these
  // operations the recorded call is the evidence, as no getter is asked afterwards.
  struct Flagged {
    std::function<void()> call;
    std::string expected;
  };
  // SkipCurrentInputPoint gets 0 because its short form passes true; a false in the record
  // therefore proves that the given flag was used. AddTracker shows that a null tracker pointer
  // goes through to the host, unlike a null reference, which is reported. Points appear in the
  // record either by address or by value, depending on the operation.
  const Flagged flagged[] = {
      {[&] { fn<void(void*, unsigned)>(entry("AllowAbortOperation"))(m, 2); }, "AllowAbortOperation(true)"},
      {[&] { fn<void(void*, unsigned)>(entry("ResetAbortOperation"))(m, 2); }, "ResetAbortOperation(true)"},
      {[&] { fn<void(void*, unsigned)>(entry("SkipCurrentInputPoint__SWIG_0"))(m, 0); }, "SkipCurrentInputPoint(false)"},
      {[&] { fn<void*(void*, unsigned)>(entry("GetOsnapPoint"))(m, 2); }, "GetOsnapPoint(true)"},
      {[&] { fn<void(void*, const void*, unsigned)>(entry("AddOtrackBasePoint__SWIG_0"))(m, &pt, 2); },
       "AddOtrackBasePoint(" + addr(&pt) + ",true)"},
      {[&] { fn<void(void*, const void*, unsigned)>(entry("CacheMe"))(m, data, 2); }, "CacheMe(" + addr(data) + ",true)"},
      {[&] { fn<void(void*, void*, unsigned)>(entry("AddTracker"))(m, nullptr, 2); }, "AddTracker(null,true)"},
      {[&] { fn<void(void*, const void*, unsigned)>(entry("SetPrimaryPoint__SWIG_0"))(m, &pt, 2); },
       "SetPrimaryPoint((1,2,3),true)"},
  };
  for (const Flagged& f : flagged) {
    // With the record emptied before each call, the comparison also fails if an entry point makes
    // a second host call.
    hostctl::clearCalls();
    f.call();
    EXPECT_EQ(calls(), only(op(f.expected)));
  }
}

// A short form has to end in the same host operation as the long one, with the missing arguments
// filled in. The record shows the completed list, so a wrong default or a swapped overload number
// changes the text.
TEST_F(Manager, ShorterOverloadsPassTheDefaultsAndEachNumberReachesItsOverload) {
  const OdGePoint3d pt(1, 2, 3);
  const OdGePoint2d p2(7, 8);
  OdGeMatrix3d matrix;
  // Two separate objects, recorded by address, so that exchanging the two path arguments would
  // show.
  const OdDbFullSubentPath first, second;
  CVyOsnapPoint osnap;
  // Both 32-bit halves are non-zero and differ, so an argument cut to 32 bits would print as
  // another number.
  const OdInt64 fourth = 0x1122334455667788ll;
  typedef unsigned Snap0(void*, const void*, void*, int, OdInt64);
  struct Case {
    std::function<void()> call;
    std::string expected;
  };
  // Explicit arguments differ from the defaults: GetSelectionSet is given -3 where the short form
  // passes 1, and the snap matrix gets -5 where the default is 0. In AddGrVecsVector, 0xFFFFFFFF
  // must print as 4294967295, which shows it stays unsigned, while the last argument stays signed
  // and prints as -1.
  const Case cases[] = {
      {[&] { fn<void*(void*, int)>(entry("GetSelectionSet__SWIG_0"))(m, -3); }, "GetSelectionSet(-3)"},
      {[&] { fn<void*(void*)>(entry("GetSelectionSet__SWIG_1"))(m); }, "GetSelectionSet(1)"},
      {[&] { fn<void(void*)>(entry("SkipCurrentInputPoint__SWIG_1"))(m); }, "SkipCurrentInputPoint(true)"},
      {[&] { fn<void(void*, const void*)>(entry("AddOtrackBasePoint__SWIG_1"))(m, &pt); },
       "AddOtrackBasePoint(" + addr(&pt) + ",false)"},
      {[&] { fn<void(void*, const void*)>(entry("SetPrimaryPoint__SWIG_1"))(m, &pt); }, "SetPrimaryPoint((1,2,3),false)"},
      {[&] { fn<Snap0>(entry("CalculateWCSToSnapMatrix__SWIG_0"))(m, &p2, &matrix, -5, fourth); },
       "CalculateWCSToSnapMatrix((7,8)," + addr(&matrix) + ",-5," + std::to_string(fourth) + ")"},
      {[&] { fn<unsigned(void*, const void*, void*, int)>(entry("CalculateWCSToSnapMatrix__SWIG_1"))(m, &p2, &matrix, -5); },
       "CalculateWCSToSnapMatrix((7,8)," + addr(&matrix) + ",-5,0)"},
      {[&] { fn<unsigned(void*, const void*, void*)>(entry("CalculateWCSToSnapMatrix__SWIG_2"))(m, &p2, &matrix); },
       "CalculateWCSToSnapMatrix((7,8)," + addr(&matrix) + ",0,0)"},
      {[&] { fn<void(void*, const void*)>(entry("SetOsnapPoint__SWIG_0"))(m, &osnap); }, "SetOsnapPoint(" + addr(&osnap) + ")"},
      {[&] { fn<void(void*, int, const void*, const void*, const void*)>(entry("SetOsnapPoint__SWIG_1"))(m, 4, &pt, &first, &second); },
       "SetOsnapPoint(4,(1,2,3)," + addr(&first) + "," + addr(&second) + ")"},
      {[&] { fn<void(void*, void*, unsigned, const void*, const void*, int)>(entry("AddGrVecsVector"))(
                 m, fake<void>(0x6002), 0xFFFFFFFFu, &pt, &OdGePoint3d::kOrigin, -1); },
       "AddGrVecsVector(" + addr(fake<void>(0x6002)) + ",4294967295,(1,2,3),(0,0,0),-1)"},
      {[&] { fn<void(void*)>(entry("ClearOtrackBasePoints"))(m); }, "ClearOtrackBasePoints()"},
  };
  for (const Case& c : cases) {
    hostctl::clearCalls();
    c.call();
    EXPECT_EQ(calls(), only(op(c.expected)));
  }
  // Every reference in the table is valid, so no argument error may have been recorded.
  EXPECT_TRUE(b.arguments.empty());
}

// Round trips of three kinds: plain values, a pointer lent by the manager, and a point boxed anew
// for the caller. The kind decides who may delete the result.
TEST_F(Manager, WhatItIsGivenComesBack) {
  // OSMODE is 16 bits wide both ways
  fn<void(void*, short)>(entry("SetCurrentOSMODE"))(m, -2);
  // A negative number exposes a lost sign: read as an unsigned 16-bit value, -2 would come back as
  // 65534.
  EXPECT_EQ(hostctl::lastCall(), op("SetCurrentOSMODE(-2)"));
  EXPECT_EQ(fn<short(void*)>(entry("GetCurrentOSMODE"))(m), -2);

  // the base point: the host's pointer, lent, to its own copy
  const OdGePoint3d base(4, 5, 6);
  auto getBase = fn<const OdGePoint3d*(void*)>(entry("GetBasePoint"));
  // A new manager has no base point, and that is told by null, not by a point at the origin.
  EXPECT_EQ(getBase(m), nullptr);
  fn<void(void*, const void*)>(entry("SetBasePoint"))(m, &base);
  ASSERT_NE(getBase(m), nullptr);
  // The same address as the host's own getter gives means that nothing was boxed, so the caller
  // must not delete it.
  EXPECT_EQ(getBase(m), m->GetBasePoint());
  EXPECT_EQ(*getBase(m), base);
  // Null is a legal value here and clears the base point. SetPrimaryPoint takes a reference
  // instead and reports null as an error.
  fn<void(void*, const void*)>(entry("SetBasePoint"))(m, nullptr);
  EXPECT_EQ(getBase(m), nullptr);

  // the primary point leaves as a new copy on each call
  const OdGePoint3d primary(-1, 0.5, 9);
  fn<void(void*, const void*)>(entry("SetPrimaryPoint__SWIG_1"))(m, &primary);
  OdGePoint3d* one = static_cast<OdGePoint3d*>(fn<void*(void*)>(entry("GetPrimaryPoint"))(m));
  OdGePoint3d* two = static_cast<OdGePoint3d*>(fn<void*(void*)>(entry("GetPrimaryPoint"))(m));
  // Stops the test before either pointer is dereferenced below.
  ASSERT_TRUE(one && two);
  EXPECT_NE(one, two);
  // Together with the line above, this shows that the two results share storage neither with each
  // other nor with the manager.
  EXPECT_NE(one, &m->GetPrimaryPoint());
  EXPECT_EQ(*one, primary);
  one->x = 100;  // the caller's copy only
  EXPECT_EQ(m->GetPrimaryPoint(), primary);
  // Each boxed point belongs to the caller, so both need their own delete.
  delete one;
  delete two;

  // These two properties hand back the very address they were given. The address is invented, so
  // the round trip must work without looking at the object behind it.
  for (const char* name : {"RibbonContextualState", "DraggingPreview"}) {
    fn<void(void*, void*)>(entry((std::string("Set") + name).c_str()))(m, fake<void>(0x6003));
    EXPECT_EQ(fn<void*(void*)>(entry((std::string("Get") + name).c_str()))(m), fake<void>(0x6003)) << name;
  }
}

// A manager whose every answer is recognisable.
class FakeManager : public CVyInputPointManager {
 public:
  // All four answer true, so the entry points must turn each one into 1. A default of 0 cannot
  // pass by accident.
  bool IsUpdateTrackersActive() const override { return true; }
  bool IsDrawTrackersActive() const override { return true; }
  bool IsCursorSnapping() const override { return true; }
  bool OperationAborted() const override { return true; }
  // Each point getter returns a reference to its own element of points, which lets the test tell
  // both which getter ran and whether the result is a copy.
  const OdGePoint3d& GetPrimaryPoint() const override { return points[0]; }
  const OdGePoint3d& GetPrimaryClickPoint() const override { return points[1]; }
  const OdGePoint3d& GetRubberLinePoint() const override { return points[2]; }
  const OdGePoint3d& GetRubberLineClickPoint() const override { return points[3]; }
  const OdGePoint3d& GetCursorPoint() const override { return points[4]; }
  const OdGePoint3d& GetCursorClickPoint() const override { return points[5]; }
  // The pointer getters return distinct invented addresses. They serve for comparison only and
  // must never be dereferenced.
  CVyHitTestInfo* GetHitTestInfo() override { return fake<CVyHitTestInfo>(0x3001); }
  const OdGePoint3d* GetBasePoint() const override { return fake<OdGePoint3d>(0x3002); }
  CVyOtrackPoint* GetOtrackPoint() override { return fake<CVyOtrackPoint>(0x3003); }
  CVyOrthoPoint* GetOrthoPoint() override { return fake<CVyOrthoPoint>(0x3004); }
  CVySelectionSet* GetSelectionSetCopy() override { return fake<CVySelectionSet>(0x3005); }
  const OdGePlane* GetWorkingPlane() const override { return fake<OdGePlane>(0x3006); }
  CVyDocument* GetVyDocument() override { return fake<CVyDocument>(0x3007); }
  CVyRibbonContextualState* GetRibbonContextualState() override { return fake<CVyRibbonContextualState>(0x3008); }
  OdGiDrawable* GetDraggingPreview() override { return fake<OdGiDrawable>(0x3009); }
  const CVyOsnapPoint* GetLastOsnapPoint() const override { return fake<CVyOsnapPoint>(0x300a); }
  CVyOsnapPoint* GetOsnapPoint(bool) override { return fake<CVyOsnapPoint>(0x300b); }
  CVySelectionSet* GetSelectionSet(OdInt32) override { return fake<CVySelectionSet>(0x300c); }
  // Element i is (i+1, i+1, i+1). The order matches the getters above and the list of names in the
  // test that uses this class, so the three must change together.
  const OdGePoint3d points[6] = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}, {5, 5, 5}, {6, 6, 6}};
};

TEST_F(Manager, GettersGiveBoolsAsOneBoxedPointsAndLentPointers) {
  // The smart pointer has the base type, so the entry points receive an ordinary manager pointer
  // and reach the overrides by virtual dispatch.
  OdSmartPtr<CVyInputPointManager> f = OdRxObjectImpl<FakeManager, CVyInputPointManager>::createObject();
  for (const char* q : {"IsUpdateTrackersActive", "IsDrawTrackersActive", "IsCursorSnapping", "OperationAborted"})
    EXPECT_EQ(fn<unsigned(void*)>(entry(q))(f.get()), 1u) << q;
  // The position in this list is the index into FakeManager's points.
  const char* const points[] = {"GetPrimaryPoint", "GetPrimaryClickPoint", "GetRubberLinePoint",
                                "GetRubberLineClickPoint", "GetCursorPoint", "GetCursorClickPoint"};
  for (int i = 0; i < 6; ++i) {
    OdGePoint3d* p = static_cast<OdGePoint3d*>(fn<void*(void*)>(entry(points[i]))(f.get()));
    ASSERT_NE(p, nullptr) << points[i];
    // For i = 2 the name is GetRubberLinePoint, which returns points[2], so the box must hold (3,
    // 3, 3). Any other triple names the getter that was called by mistake.
    EXPECT_EQ(*p, OdGePoint3d(i + 1, i + 1, i + 1)) << points[i];
    // A different address from the member proves that the point was copied, which is what makes
    // the delete below legal.
    EXPECT_NE(p, &static_cast<FakeManager*>(f.get())->points[i]);
    delete p;
  }
  struct Lent {
    const char* entry;
    uintptr_t expected;
  };
  // These results are compared as addresses and not deleted, since they are lent. The value 0x300b
  // is absent because GetOsnapPoint also takes a flag and needs a different signature, so it is
  // checked after the loop.
  const Lent lent[] = {{"GetHitTestInfo", 0x3001}, {"GetBasePoint", 0x3002}, {"GetOtrackPoint", 0x3003},
                       {"GetOrthoPoint", 0x3004}, {"GetSelectionSetCopy", 0x3005}, {"GetWorkingPlane", 0x3006},
                       {"GetVyDocument", 0x3007}, {"GetRibbonContextualState", 0x3008},
                       {"GetDraggingPreview", 0x3009}, {"GetLastOsnapPoint", 0x300a},
                       {"GetSelectionSet__SWIG_1", 0x300c}};
  for (const Lent& l : lent)
    EXPECT_EQ(fn<void*(void*)>(entry(l.entry))(f.get()), fake<void>(l.expected)) << l.entry;
  EXPECT_EQ(fn<void*(void*, unsigned)>(entry("GetOsnapPoint"))(f.get(), 1), fake<void>(0x300b));
}

// When a host call fails, the entry point must record one host error and return null, 0 or false,
// according to its return type.
TEST_F(Manager, HostErrorsGiveNeutralValuesAndBoxNothing) {
  // These entry points normally allocate a copy for the caller. After a failure they return null,
  // so the caller has nothing to delete.
  for (const char* boxed : {"GetPrimaryPoint", "GetCursorClickPoint", "WorldToWorkingPlaneMatrix"}) {
    // Starts the error list afresh, so that the check for a single error concerns this name alone.
    b.reset();
    failNext();
    EXPECT_EQ(fn<void*(void*)>(entry(boxed))(m), nullptr) << boxed;
    EXPECT_TRUE(oneHostError()) << boxed;
  }
  for (const char* lent : {"GetHitTestInfo", "GetOrthoPoint", "GetVyDocument", "GetSelectionSet__SWIG_1"}) {
    b.reset();
    failNext();
    EXPECT_EQ(fn<void*(void*)>(entry(lent))(m), nullptr) << lent;
    EXPECT_TRUE(oneHostError()) << lent;
  }
  // Both values are made non-neutral first. Without that, the 0 expected below could be the stored
  // state and not the result of the failure.
  fn<void(void*, unsigned)>(entry("EnableSnapCalculation"))(m, 1);
  fn<void(void*, short)>(entry("SetCurrentOSMODE"))(m, 5);
  b.reset();
  failNext();
  EXPECT_EQ(fn<unsigned(void*)>(entry("IsSnapCalculationEnabled"))(m), 0u);
  // The failure is armed again before each call, as one arming is meant for one host call.
  failNext();
  EXPECT_EQ(fn<short(void*)>(entry("GetCurrentOSMODE"))(m), 0);
  const OdGePoint2d p2;
  OdGeMatrix3d matrix;
  failNext();
  EXPECT_EQ(fn<unsigned(void*, const void*, void*)>(entry("CalculateWCSToSnapMatrix__SWIG_2"))(m, &p2, &matrix), 0u);
  // The list was reset once before these three failing calls, so it must hold one error for each.
  EXPECT_EQ(b.hostErrors.size(), 3u);
}

TEST_F(Manager, MatricesAndCoordinateSystems) {
  OdGeMatrix3d* toPlane = static_cast<OdGeMatrix3d*>(fn<void*(void*)>(entry("WorldToWorkingPlaneMatrix"))(m));
  ASSERT_NE(toPlane, nullptr);
  EXPECT_EQ(toPlane->entry[2][3], -5);
  delete toPlane;  // 128 bytes, the caller's

  const OdGePoint2d p2(7, 8);
  OdGeMatrix3d snap;
  // The result is the host's bool as 1, while the matrix comes back through the caller's own
  // object. The translation is the negated point: (7, 8) gives -7 in x and -8 in y.
  EXPECT_EQ(fn<unsigned(void*, const void*, void*)>(entry("CalculateWCSToSnapMatrix__SWIG_2"))(m, &p2, &snap), 1u);
  EXPECT_EQ(snap.entry[0][3], -7);  // written in place
  EXPECT_EQ(snap.entry[1][3], -8);

  typedef void System(void*, void*, void*, void*);
  // Starts away from the expected answer, so that (0, 0, 0) below can only have been written by
  // the call.
  OdGePoint3d origin(9, 9, 9);
  OdGeVector3d x, y;
  fn<System>(entry("GetWorkingPlaneSystem"))(m, &origin, &x, &y);
  EXPECT_EQ(origin, OdGePoint3d(0, 0, 0));
  EXPECT_EQ(x, OdGeVector3d::kXAxis);
  EXPECT_EQ(y, OdGeVector3d::kYAxis);

  // the statics reach their own host member; the view passes unchecked
  CVyView* view = fake<CVyView>(0x6004);
  // These take a view as their first argument where the member version takes the manager.
  const char* const statics[] = {"GetWorkPlane", "GetCursorSystem", "GetElevatedUcsPlane"};
  for (int i = 0; i < 3; ++i) {
    hostctl::clearCalls();
    fn<System>(entry(statics[i]))(view, &origin, &x, &y);
    EXPECT_EQ(calls(), only(op(statics[i]) + "(" + addr(view) + "," + addr(&origin) + "," + addr(&x) + "," + addr(&y) + ")"));
    EXPECT_EQ(origin, OdGePoint3d(i + 1, 0, 0)) << statics[i];
  }
}

// Arguments passed by reference are checked from left to right, and the first null one is
// reported. Where several are null at once, the type named in the message shows which check came
// first.
TEST_F(Manager, NullReferencesAreReportedInArgumentOrder) {
  const OdGePoint3d pt;
  const OdGePoint2d p2;
  const OdDbFullSubentPath path;
  OdGeMatrix3d matrix;
  OdGePoint3d origin(9, 9, 9);
  OdGeVector3d axis;
  typedef void SetOsnap(void*, int, const void*, const void*, const void*);
  typedef void GrVecs(void*, void*, unsigned, const void*, const void*, int);
  typedef void System(void*, void*, void*, void*);
  // The message names the type and not the position. For two arguments of the same type, a case
  // therefore leaves just one of them null.
  const char* const point = "OdGePoint3d const & type is null";
  const char* const subentPath = "OdDbFullSubentPath const & type is null";
  const char* const origins = "OdGePoint3d & type is null";
  const char* const axes = "OdGeVector3d & type is null";
  struct Case {
    std::function<void()> call;
    std::string message;
    std::string what;
  };
  // A vector, as further cases are appended below. The first case passes three nulls and expects
  // the point's message, so the point must be checked before the paths. In the AddGrVecsVector
  // cases the null pointer in front draws no report of its own, because it is not a reference.
  std::vector<Case> cases = {
      {[&] { fn<SetOsnap>(entry("SetOsnapPoint__SWIG_1"))(m, 1, nullptr, nullptr, nullptr); }, point, "osnap point first"},
      {[&] { fn<SetOsnap>(entry("SetOsnapPoint__SWIG_1"))(m, 1, &pt, nullptr, &path); }, subentPath, "first path"},
      {[&] { fn<SetOsnap>(entry("SetOsnapPoint__SWIG_1"))(m, 1, &pt, &path, nullptr); }, subentPath, "second path"},
      {[&] { fn<GrVecs>(entry("AddGrVecsVector"))(m, nullptr, 0, nullptr, &pt, 0); }, point, "from"},
      {[&] { fn<GrVecs>(entry("AddGrVecsVector"))(m, nullptr, 0, &pt, nullptr, 0); }, point, "to"},
      {[&] { fn<void(void*, const void*, unsigned)>(entry("SetPrimaryPoint__SWIG_0"))(m, nullptr, 1); }, point, "primary"},
      {[&] { fn<void(void*, const void*)>(entry("SetPrimaryPoint__SWIG_1"))(m, nullptr); }, point, "primary, short"},
      {[&] { fn<System>(entry("GetWorkingPlaneSystem"))(m, nullptr, nullptr, nullptr); }, origins, "origin first"},
      {[&] { fn<System>(entry("GetWorkingPlaneSystem"))(m, &origin, nullptr, &axis); }, axes, "first axis"},
      {[&] { fn<System>(entry("GetWorkingPlaneSystem"))(m, &origin, &axis, nullptr); }, axes, "second axis"},
  };
  for (const char* s : {"GetWorkPlane", "GetCursorSystem", "GetElevatedUcsPlane"}) {
    // The name s is captured by value because the lambda runs after this loop has ended, when a
    // reference to the loop variable would dangle. The view is null as well, yet the origin is
    // what must be reported.
    cases.push_back({[&, s] { fn<System>(entry(s))(nullptr, nullptr, &axis, &axis); }, origins, s});
    cases.push_back({[&, s] { fn<System>(entry(s))(nullptr, &origin, &axis, nullptr); }, axes, s});
  }
  typedef unsigned Snap0(void*, const void*, void*, int, OdInt64);
  typedef unsigned Snap1(void*, const void*, void*, int);
  typedef unsigned Snap2(void*, const void*, void*);
  // Starts at 7, a value no bool result can have, so the 0 checked at the end must come from a
  // call that was refused.
  unsigned result = 7;
  cases.push_back({[&] { result = fn<Snap0>(entry("CalculateWCSToSnapMatrix__SWIG_0"))(m, nullptr, nullptr, 0, 0); },
                   "OdGePoint2d const & type is null", "snap point first"});
  cases.push_back({[&] { result = fn<Snap1>(entry("CalculateWCSToSnapMatrix__SWIG_1"))(m, &p2, nullptr, 0); },
                   "OdGeMatrix3d & type is null", "matrix"});
  cases.push_back({[&] { result = fn<Snap2>(entry("CalculateWCSToSnapMatrix__SWIG_2"))(m, &p2, nullptr); },
                   "OdGeMatrix3d & type is null", "matrix, shortest"});
  // The cases run only here, so the locals they capture by reference must stay alive up to this
  // point.
  for (const Case& c : cases) harness::expectNullReport(c.call, c.message, c.what);
  EXPECT_EQ(result, 0u);
  EXPECT_EQ(origin, OdGePoint3d(9, 9, 9));  // never written
}

// Covers the entry points for the class itself. A boxed smart pointer is a heap-allocated holder
// with a reference of its own, so deleting the holder is what gives that reference back.
TEST_F(Manager, ClassInformationAndBoxedSmartPointers) {
  typedef OdSmartPtr<CVyInputPointManager> Holder;
  const int before = m->numRefs();
  Holder* same = static_cast<Holder*>(fn<void*(const void*)>(entry("cast"))(m));
  ASSERT_NE(same, nullptr);
  EXPECT_EQ(same->get(), m);
  // The count is one higher because the holder shares the object with the fixture; once the holder
  // is deleted it must fall back to the starting value.
  EXPECT_EQ(m->numRefs(), before + 1);
  delete same;  // the caller's holder; no entry point frees it
  EXPECT_EQ(m->numRefs(), before);
  // Casting null still allocates a holder, an empty one, and the caller has to delete it too.
  Holder* none = static_cast<Holder*>(fn<void*(const void*)>(entry("cast"))(nullptr));
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->isNull());
  delete none;
  Holder* made = static_cast<Holder*>(fn<void*()>(entry("createObject"))());
  ASSERT_NE(made, nullptr);
  // The new holder has the only reference, so deleting it also ends the object.
  EXPECT_EQ((*made)->numRefs(), 1);
  delete made;
  failNext();
  // A failed creation gives a null pointer, not an empty holder as cast does for null.
  EXPECT_EQ(fn<void*()>(entry("createObject"))(), nullptr);
  EXPECT_TRUE(oneHostError());

  EXPECT_EQ(fn<void*()>(entry("desc"))(), CVyInputPointManager::desc());
  EXPECT_EQ(fn<void*(void*)>(entry("isA"))(m), CVyInputPointManager::desc());
  OdRxObject* q = fn<OdRxObject*(void*, const void*)>(entry("queryX"))(m, CVyInputPointManager::desc());
  EXPECT_EQ(q, static_cast<OdRxObject*>(m));
  // The pointer from queryX carries a reference of its own, which has to be released by hand
  // because no smart pointer holds it here.
  q->release();
  EXPECT_EQ(fn<void*(void*)>(entry("SWIGUpcast"))(m), static_cast<void*>(static_cast<OdRxObject*>(m)));

  // deletion runs the destructor whatever the count
  auto del = fn<void(void*)>("delete_CVyInputPointManager");
  del(nullptr);
  // Counted before the object is created, so creation and deletion together must leave the number
  // unchanged.
  const int allocs = hostctl::liveOdrxAllocs();
  // Calling detach gives up the smart pointer without lowering the count, so the object arrives
  // with its reference still outstanding and must be freed all the same.
  del(OdRxObjectImpl<CVyInputPointManager>::createObject().detach());
  EXPECT_EQ(hostctl::liveOdrxAllocs(), allocs);
}

// Checks both directions of the link: the document lends its manager, and that manager names the
// same document. The context lends back the manager it was built with.
TEST_F(Manager, DocumentsAndTrackerContextsLendTheirManager) {
  OdSmartPtr<CVyDocument> doc = CVyDocument::createObject();
  auto lend = fn<void*(void*)>("CVyDocument_GetVyInputPointManager");
  void* own = lend(doc.get());
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(lend(doc.get()), own);  // the document's one manager
  EXPECT_EQ(fn<void*(void*)>(entry("GetVyDocument"))(own), doc.get());
  CVyTrackerContext context(static_cast<CVyInputPointManager*>(own), doc.get());
  EXPECT_EQ(fn<void*(void*)>("CVyTrackerContext_GetVyInputPointManager")(&context), own);
}

// The managed side of the trackers: what their delegates saw.
struct TrackerLog {
  // Must be set before the trackers are driven, because the update delegate queries this manager.
  CVyInputPointManager* manager = nullptr;
  std::vector<std::string> seen;
  CVyHitTestInfo* hit = nullptr;
};
// Global because the delegates are plain static functions that receive no pointer to the test. It
// outlives a single test, so a user has to reset it first.
TrackerLog g_log;

// The number gives each tracker its own set of functions, and through them its own names in the
// log. The delegates are not told which tracker they are called for.
template <int N>
struct ManagedTracker {
  static void update(void* view, void* hit) {
    g_log.hit = static_cast<CVyHitTestInfo*>(hit);
    // Asks the manager through its exported entry point while the update is still running. This is
    // the moment when the active flag should be set, and the answer becomes part of the log entry.
    auto updating = harness::Boundary::get().fn<unsigned(void*)>(
        "CSharp_QORT_DOT_NET_CVyInputPointManager_IsUpdateTrackersActive");
    g_log.seen.push_back("Update" + std::to_string(N) + "(" + addr(view) + (updating(g_log.manager) ? ",updating)" : ")"));
  }
  static void draw(void*, void*) {}
  static unsigned isEager(void* hit) {
    harness::Boundary& b = harness::Boundary::get();
    const unsigned down = b.fn<unsigned(void*)>("CSharp_QORT_DOT_NET_CVyHitTestInfo_IsLeftButtonDown")(hit);
    // The mouse position arrives as a boxed copy, hence the delete once it has been written to the
    // log.
    CVyPoint* at = static_cast<CVyPoint*>(b.fn<void*(void*)>("CSharp_QORT_DOT_NET_CVyHitTestInfo_GetMousePosition")(hit));
    g_log.seen.push_back("IsEager" + std::to_string(N) + "(" + std::to_string(down) + "," + std::to_string(at->x) + "," +
                         std::to_string(at->y) + ")");
    delete at;
    // With the button down, tracker 1 answers 1 and tracker 2 answers 0. The test can thus see
    // that only an eager tracker gets its action called.
    return N == 1 ? down : 0;
  }
  static unsigned doAction(void* hit) {
    g_log.seen.push_back("DoAction" + std::to_string(N));
    // The test expects 1 from driveTrackers although this returns 2, so the value is evidently not
    // passed on as it stands.
    return 2;
  }
  // The position in the array decides which callback is replaced, so the order must stay as it is.
  // The null entries leave their callbacks unconnected.
  static std::array<void*, 7> delegates() {
    return {plain::delegate(&update), plain::delegate(&draw), nullptr, nullptr, plain::delegate(&isEager),
            plain::delegate(&doAction), nullptr};
  }
};

TEST_F(Manager, ItDrivesManagedTrackersWithItsHitTestObject) {
  auto newTracker = b.fn<void*()>("CSharp_QORT_DOT_NET_new_CVyTracker");
  auto deleteTracker = b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_CVyTracker");
  auto added = b.fn<unsigned(void*)>("CSharp_QORT_DOT_NET_CVyTracker_m_bAdded_get");
  auto add = fn<void(void*, void*, unsigned)>(entry("AddTracker"));
  auto remove = fn<void(void*, void*)>(entry("RemoveTracker"));
  void* first = newTracker();
  void* second = newTracker();
  // The delegates are connected before the trackers are added, so they are in place when the
  // manager first drives them.
  plain::connect("CSharp_QORT_DOT_NET_CVyTracker_director_connect", first, ManagedTracker<1>::delegates());
  plain::connect("CSharp_QORT_DOT_NET_CVyTracker_director_connect", second, ManagedTracker<2>::delegates());
  // Clears whatever an earlier run left in the global log, then names the manager that the update
  // delegate will query.
  g_log = TrackerLog();
  g_log.manager = m;

  // The answers are planted in the manager's own hit-test object. The delegates can read them back
  // only if that same object is handed to them.
  CVyHitTestInfo* hit = static_cast<CVyHitTestInfo*>(fn<void*(void*)>(entry("GetHitTestInfo"))(m));
  hostctl::setHitAnswer(hit, "IsLeftButtonDown", 1);
  hostctl::setHitMousePosition(hit, CVyPoint{320, 200}, CVyPointF{320.5, 200.5});
  add(m, first, 1);
  add(m, second, 0);
  // The manager keeps the trackers in the order they were added, and as the same addresses that
  // the caller holds.
  EXPECT_EQ(m->trackers(), (std::vector<CVyTracker*>{static_cast<CVyTracker*>(first), static_cast<CVyTracker*>(second)}));
  EXPECT_EQ(added(first), 1u);

  CVyView* view = fake<CVyView>(0x6005);
  EXPECT_EQ(m->driveTrackers(view), 1);
  EXPECT_EQ(g_log.hit, hit);  // the manager's own hit-test object
  // The first tracker goes through update, eagerness and action before the second one starts. The
  // second stops after its eagerness check, which leaves five entries and one action.
  EXPECT_EQ(g_log.seen, (std::vector<std::string>{"Update1(" + addr(view) + ",updating)", "IsEager1(1,320,200)",
                                                  "DoAction1", "Update2(" + addr(view) + ",updating)",
                                                  "IsEager2(1,320,200)"}));
  // The flag is set during the updates, as the log shows, and must be down again once driving is
  // over.
  EXPECT_EQ(fn<unsigned(void*)>(entry("IsUpdateTrackersActive"))(m), 0u);

  // removed before they are deleted: the manager keeps plain pointers
  remove(m, first);
  EXPECT_EQ(added(first), 0u);
  g_log.seen.clear();
  // The remaining tracker is never eager, so the result is 0. Its update and eagerness check still
  // run and account for the two entries.
  EXPECT_EQ(m->driveTrackers(nullptr), 0);
  EXPECT_EQ(g_log.seen.size(), 2u);  // the second tracker only
  remove(m, second);
  EXPECT_TRUE(m->trackers().empty());
  deleteTracker(first);
  deleteTracker(second);
}

// The manager stores bare pointers to the reactors, so whoever owns a reactor must remove it
// before letting it go.
TEST_F(Manager, InputContextReactorsAreKeptInOrderWithoutAReference) {
  auto add = fn<void(void*, void*)>(entry("AddInputContextReactor"));
  auto remove = fn<void(void*, void*)>(entry("RemoveInputContextReactor"));
  OdSmartPtr<CVyInputContextReactor> one = CVyInputContextReactor::createObject();
  OdSmartPtr<CVyInputContextReactor> two = CVyInputContextReactor::createObject();
  hostctl::clearCalls();
  // Added in the reverse of their creation order, so that the list can only match if it follows
  // the order of the add calls.
  add(m, two.get());
  add(m, one.get());
  EXPECT_EQ(m->inputContextReactors(), (std::vector<CVyInputContextReactor*>{two.get(), one.get()}));
  // The count is still the test's single reference, which shows that adding took none.
  EXPECT_EQ(one->numRefs(), 1);
  remove(m, two.get());
  // Removing the first entry must leave the other one in place.
  EXPECT_EQ(m->inputContextReactors(), std::vector<CVyInputContextReactor*>{one.get()});
  remove(m, one.get());  // before the reactor goes
  EXPECT_TRUE(m->inputContextReactors().empty());
  EXPECT_EQ(calls(), (std::vector<std::string>{op("AddInputContextReactor(" + addr(two.get()) + ")"),
                                               op("AddInputContextReactor(" + addr(one.get()) + ")"),
                                               op("RemoveInputContextReactor(" + addr(two.get()) + ")"),
                                               op("RemoveInputContextReactor(" + addr(one.get()) + ")")}));
}

// Calls to virtual members depend on their position in the table, so a member added, dropped or
// moved in the class shifts those behind it. This test names the entries that no longer stand
// where expected.
TEST(InputPointManagerTable, EveryOperationStandsAtItsOrder) {
  typedef CVyInputPointManager M;
  // The manager's own operations follow OdRxObject's positions 0 to 10.
  auto own = [](auto member) { return harness::virtualPosition(member, harness::Destructor::Virtual) - 10; };
  // Subtracting 10 turns position 11 into order 1. The members marked as not reached must stay
  // because they hold places for those after them. The two SetOsnapPoint overloads take a place
  // each, with the four-argument form first, and need a cast to pick one. Operations whose short
  // forms merely fill in defaults, such as CalculateWCSToSnapMatrix, take a single place.
  harness::expectPositions({
      {"AddInputContextReactor", own(&M::AddInputContextReactor), 1},
      {"RemoveInputContextReactor", own(&M::RemoveInputContextReactor), 2},
      {"AddTracker", own(&M::AddTracker), 3},
      {"RemoveTracker", own(&M::RemoveTracker), 4},
      {"GetHitTestInfo", own(&M::GetHitTestInfo), 5},
      {"IsUpdateTrackersActive", own(&M::IsUpdateTrackersActive), 6},
      {"IsDrawTrackersActive", own(&M::IsDrawTrackersActive), 7},
      {"AddGrVecsVector", own(&M::AddGrVecsVector), 8},
      {"(not reached)", own(&M::unreached9), 9},
      {"GetPrimaryPoint", own(&M::GetPrimaryPoint), 10},
      {"GetPrimaryClickPoint", own(&M::GetPrimaryClickPoint), 11},
      {"GetBasePoint", own(&M::GetBasePoint), 12},
      {"SetBasePoint", own(&M::SetBasePoint), 13},
      {"SetRubberLinePoint", own(&M::SetRubberLinePoint), 14},
      {"GetOtrackPoint", own(&M::GetOtrackPoint), 15},
      {"GetRubberLinePoint", own(&M::GetRubberLinePoint), 16},
      {"GetRubberLineClickPoint", own(&M::GetRubberLineClickPoint), 17},
      {"GetCursorPoint", own(&M::GetCursorPoint), 18},
      {"GetCursorClickPoint", own(&M::GetCursorClickPoint), 19},
      {"(not reached)", own(&M::unreached20a), 20},
      {"(not reached)", own(&M::unreached20b), 21},
      {"(not reached)", own(&M::unreached22), 22},
      {"GetOrthoPoint", own(&M::GetOrthoPoint), 23},
      {"GetOsnapPoint", own(&M::GetOsnapPoint), 24},
      {"SetOsnapPoint__SWIG_1 (mode, point, paths)",
       own(static_cast<void (M::*)(CVyOsnapPoint::OsnapMode, const OdGePoint3d&, const OdDbFullSubentPath&,
                                   const OdDbFullSubentPath&)>(&M::SetOsnapPoint)),
       25},
      {"SetOsnapPoint__SWIG_0 (one value)", own(static_cast<void (M::*)(const CVyOsnapPoint*)>(&M::SetOsnapPoint)),
       26},
      {"GetSelectionSet", own(&M::GetSelectionSet), 27},
      {"GetSelectionSetCopy", own(&M::GetSelectionSetCopy), 28},
      {"EnableOsnapCalculation", own(&M::EnableOsnapCalculation), 29},
      {"IsOsnapCalculationEnabled", own(&M::IsOsnapCalculationEnabled), 30},
      {"EnableOtrackCalculation", own(&M::EnableOtrackCalculation), 31},
      {"IsOtrackCalculationEnabled", own(&M::IsOtrackCalculationEnabled), 32},
      {"EnableOrthoCalculation", own(&M::EnableOrthoCalculation), 33},
      {"IsOrthoCalculationEnabled", own(&M::IsOrthoCalculationEnabled), 34},
      {"EnableGripsCalculation", own(&M::EnableGripsCalculation), 35},
      {"IsGripsCalculationEnabled", own(&M::IsGripsCalculationEnabled), 36},
      {"EnableSnapCalculation", own(&M::EnableSnapCalculation), 37},
      {"IsSnapCalculationEnabled", own(&M::IsSnapCalculationEnabled), 38},
      {"IsOtrackPolarCalculationEnabled", own(&M::IsOtrackPolarCalculationEnabled), 39},
      {"IsCursorSnapping", own(&M::IsCursorSnapping), 40},
      {"EnableOtrackPolarCalculation", own(&M::EnableOtrackPolarCalculation), 41},
      {"GetCurrentOSMODE", own(&M::GetCurrentOSMODE), 42},
      {"SetCurrentOSMODE", own(&M::SetCurrentOSMODE), 43},
      {"GetWorkingPlane", own(&M::GetWorkingPlane), 44},
      {"AddOtrackBasePoint", own(&M::AddOtrackBasePoint), 45},
      {"ClearOtrackBasePoints", own(&M::ClearOtrackBasePoints), 46},
      {"SkipCurrentInputPoint", own(&M::SkipCurrentInputPoint), 47},
      {"GetVyDocument", own(&M::GetVyDocument), 48},
      {"WorldToWorkingPlaneMatrix", own(&M::WorldToWorkingPlaneMatrix), 49},
      {"GetWorkingPlaneSystem", own(&M::GetWorkingPlaneSystem), 50},
      {"(not reached)", own(&M::unreached51), 51},
      {"AllowAbortOperation", own(&M::AllowAbortOperation), 52},
      {"OperationAborted", own(&M::OperationAborted), 53},
      {"ResetAbortOperation", own(&M::ResetAbortOperation), 54},
      {"CalculateWCSToSnapMatrix", own(&M::CalculateWCSToSnapMatrix), 55},
      {"SetPrimaryPoint", own(&M::SetPrimaryPoint), 56},
      {"CacheMe", own(&M::CacheMe), 57},
      {"GetRibbonContextualState", own(&M::GetRibbonContextualState), 58},
      {"SetRibbonContextualState", own(&M::SetRibbonContextualState), 59},
      {"GetDraggingPreview", own(&M::GetDraggingPreview), 60},
      {"SetDraggingPreview", own(&M::SetDraggingPreview), 61},
      {"GetLastOsnapPoint", own(&M::GetLastOsnapPoint), 62},
  });
}

}  // namespace
}  // namespace inputpoint
