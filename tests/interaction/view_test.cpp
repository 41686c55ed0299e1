// Views: which host overload each entry point number reaches, the null
// reports of the conversions and extents, default arguments, result forms,
// drawables, the viewport matrices by id, reactors and the active view.
#include <functional>
#include "ViewFixture.h"
#include "harness/VirtualPosition.h"
#include "hostctl/View.h"
#include "qzkernel/CVyDocument.h"
#include "qzkernel/CVyView.h"
#include "qzkernel/CVyViewReactor.h"

namespace views {
namespace {

// The fixture keeps one fresh view per test. The view member owns it through a counted pointer,
// while v is a borrowed plain pointer, because the entry points take their object as void*. A test
// therefore passes v and leaves its lifetime to SetUp and TearDown.
class Views : public ViewTest {
 protected:
  // The base fixture comes up before the view is made. The call record is cleared last, so a call
  // recorded while the view was created cannot appear in the exact lists that the tests compare
  // against calls().
  void SetUp() override {
    ViewTest::SetUp();
    view = CVyView::createObject();
    v = view.get();
    hostctl::clearCalls();
  }
  // Reverse order of SetUp: the view is let go while the base fixture still stands. From here on v
  // must not be used, since it holds no reference of its own.
  void TearDown() override {
    view.release();
    ViewTest::TearDown();
  }
  // F is a function type such as double(void*), not a pointer type, and the result is a pointer to
  // it. The entry is found by its text name, so the compiler cannot compare F with the real
  // signature. Whoever adds a call has to get the widths of arguments and result right by hand.
  template <class F>
  F* op(const std::string& name) const { return fn<F>("CVyView_" + name); }

  // Declared as the counted owner; v below repeats its address and is valid just as long as this
  // member holds the object.
  OdSmartPtr<CVyView> view;
  CVyView* v = nullptr;
};

// The inputs have different values for each point type, (3,4), (3.5,4.5), (1.5,2.5) and
// (7.9,8.2,9), and the host's record names the form it ran. A number wired to the wrong overload
// therefore shows up both in the form and in the figures.
TEST_F(Views, EachOverloadNumberReachesItsHostForm) {
  OdGsDCPoint dc(3, 4);
  CVyPointF pf{3.5, 4.5};
  OdGePoint2d p2(1.5, 2.5);
  OdGePoint3d p3(7.9, 8.2, 9);
  // The plane lies at z = 5, a height that appears in none of the input points. When the device
  // point (3,4) comes back as (3,4,5) at the end of the test, the 5 can only have come from the
  // plane argument.
  OdGePlane plane(OdGePoint3d(0, 0, 5), OdGeVector3d(0, 0, 1));
  OdGePoint3d w;
  OdGePoint2d w2;
  OdGsDCPoint dcOut;
  CVyPoint ip{};
  CVyPointF fp{};
  struct Case { const char* entry; std::function<void()> call; const char* reached; };
  // The cases share their output variables and run in table order, which the checks after the loop
  // rely on. w2 is written by both PointToView forms, so the value left in it is that of the
  // later, 2-D one. The two matrix entries return new objects, which their lambdas delete.
  const Case cases[] = {
      {"PointToWCS__SWIG_0", [&] { op<int(void*, void*, void*, void*)>("PointToWCS__SWIG_0")(v, &dc, &plane, &w); }, "PointToWCS device(3,4)"},
      {"PointToWCS__SWIG_1", [&] { op<int(void*, void*, void*, void*)>("PointToWCS__SWIG_1")(v, &pf, &plane, &w); }, "PointToWCS floating(3.5,4.5)"},
      {"PointToWCSOnUCS__SWIG_0", [&] { op<int(void*, void*, void*)>("PointToWCSOnUCS__SWIG_0")(v, &dc, &w); }, "PointToWCSOnUCS device(3,4)"},
      {"PointToWCSOnUCS__SWIG_1", [&] { op<int(void*, void*, void*)>("PointToWCSOnUCS__SWIG_1")(v, &p3, &w); }, "PointToWCSOnUCS 3d(7.9,8.2,9)"},
      {"PointToWCSOnUCS__SWIG_2", [&] { op<int(void*, void*, void*)>("PointToWCSOnUCS__SWIG_2")(v, &p2, &w); }, "PointToWCSOnUCS 2d(1.5,2.5)"},
      {"PointToSCS__SWIG_0", [&] { op<void(void*, void*, void*)>("PointToSCS__SWIG_0")(v, &p3, &dcOut); }, "PointToSCS device(7.9,8.2,9)"},
      {"PointToSCS__SWIG_1", [&] { op<void(void*, void*, void*)>("PointToSCS__SWIG_1")(v, &p3, &ip); }, "PointToSCS integer(7.9,8.2,9)"},
      {"PointToSCS__SWIG_2", [&] { op<void(void*, void*, void*)>("PointToSCS__SWIG_2")(v, &p3, &fp); }, "PointToSCS floating(7.9,8.2,9)"},
      {"PointToView__SWIG_0", [&] { op<int(void*, void*, void*)>("PointToView__SWIG_0")(v, &dc, &w2); }, "PointToView device(3,4)"},
      {"PointToView__SWIG_1", [&] { op<int(void*, void*, void*)>("PointToView__SWIG_1")(v, &p2, &w2); }, "PointToView 2d(1.5,2.5)"},
      {"screenRect__SWIG_0", [&] { OdGsDCPoint a, c; op<void(void*, void*, void*)>("screenRect__SWIG_0")(v, &a, &c); }, "screenRect device()"},
      {"screenRect__SWIG_1", [&] { OdGePoint2d a, c; op<void(void*, void*, void*)>("screenRect__SWIG_1")(v, &a, &c); }, "screenRect 2d()"},
      {"EyeToPaperSpace__SWIG_0", [&] { delete static_cast<OdGeMatrix3d*>(op<void*(void*)>("EyeToPaperSpace__SWIG_0")(v)); }, "EyeToPaperSpace()"},
      {"PaperSpaceToEye__SWIG_0", [&] { delete static_cast<OdGeMatrix3d*>(op<void*(void*)>("PaperSpaceToEye__SWIG_0")(v)); }, "PaperSpaceToEye()"},
      {"GetVyVectorizeDevice__SWIG_0", [&] { op<void*(void*)>("GetVyVectorizeDevice__SWIG_0")(v); }, "GetVyVectorizeDevice()"},
  };
  for (const Case& c : cases) {
    // Clearing before each call lets the comparison demand a list of exactly one record. An entry
    // that reached a second overload on its way, or called the host twice, would fail here even if
    // the right form were among its calls.
    hostctl::clearCalls();
    c.call();
    EXPECT_EQ(calls(), std::vector<std::string>{c.reached}) << c.entry;
  }
  // the outputs the host wrote arrive where the caller pointed
  EXPECT_EQ(ip.x, 7);
  // 8.2 becomes 8 and, one line up, 7.9 becomes 7: the integer form cuts the fraction off, where
  // rounding would have given 8 for x. The floating form below keeps 7.9 unchanged.
  EXPECT_EQ(ip.y, 8);
  EXPECT_EQ(fp.x, 7.9);
  EXPECT_EQ(dcOut.x, 7);
  EXPECT_EQ(w2, OdGePoint2d(1.5, 2.5));
  // Called once more because several later cases wrote to w after the first PointToWCS case. The
  // repeat also looks at the returned 1, which the table's lambda dropped.
  EXPECT_EQ(op<int(void*, void*, void*, void*)>("PointToWCS__SWIG_0")(v, &dc, &plane, &w), 1);
  EXPECT_EQ(w, OdGePoint3d(3, 4, 5));
}

// The message tells which pointer was refused: inputs are reported as "const &" and outputs as
// plain "&". Where one type serves both, as OdGePoint3d does in PointToWCSOnUCS__SWIG_1, passing
// null for both and expecting the const text proves that the input is looked at first.
TEST_F(Views, NullReferencesAreReportedInputFirstAndTheHostIsNotCalled) {
  OdGsDCPoint dc(1, 2);
  CVyPointF pf{1, 2};
  OdGePoint2d p2;
  OdGePoint3d p3;
  OdGePlane plane;
  auto wcs0 = op<int(void*, void*, void*, void*)>("PointToWCS__SWIG_0");
  auto wcs1 = op<int(void*, void*, void*, void*)>("PointToWCS__SWIG_1");
  // Builds a delayed call for entries that take the view and two pointers. The inner lambda copies
  // e, a and o, because it runs later from the table, when the parameters of this helper are long
  // gone. Capturing them by reference would leave it reading dead variables.
  auto two = [&](const char* e, void* a, void* o) { return [=] { op<void(void*, void*, void*)>(e)(v, a, o); }; };
  struct Case { std::function<void()> call; const char* message; };
  // In the first case three pointers are null and just the first is named, so the checks stop at
  // the first failure. The last four cases also look at the result: a refused call with a return
  // value gives 0, false or 0.0.
  const Case cases[] = {
      {[&] { wcs0(v, nullptr, nullptr, nullptr); }, "OdGsDCPoint const & type is null"},
      {[&] { wcs0(v, &dc, &plane, nullptr); }, "OdGePoint3d & type is null"},
      {[&] { wcs1(v, nullptr, &plane, &p3); }, "CVyPointF const & type is null"},
      {[&] { wcs1(v, &pf, nullptr, &p3); }, "OdGePlane const & type is null"},
      {two("PointToWCSOnUCS__SWIG_0", nullptr, &p3), "OdGsDCPoint const & type is null"},
      {two("PointToWCSOnUCS__SWIG_1", nullptr, nullptr), "OdGePoint3d const & type is null"},
      {two("PointToWCSOnUCS__SWIG_2", &p2, nullptr), "OdGePoint3d & type is null"},
      {two("PointToSCS__SWIG_0", &p3, nullptr), "OdGsDCPoint & type is null"},
      {two("PointToSCS__SWIG_1", &p3, nullptr), "CVyPoint & type is null"},
      {two("PointToSCS__SWIG_2", &p3, nullptr), "CVyPointF & type is null"},
      {two("PointToSCS__SWIG_2", nullptr, nullptr), "OdGePoint3d const & type is null"},
      {two("PointToView__SWIG_0", &dc, nullptr), "OdGePoint2d & type is null"},
      {two("PointToView__SWIG_1", nullptr, &p2), "OdGePoint2d const & type is null"},
      {two("screenRect__SWIG_0", &dc, nullptr), "OdGsDCPoint & type is null"},
      {two("screenRect__SWIG_1", nullptr, &p2), "OdGePoint2d & type is null"},
      {[&] { EXPECT_FALSE(op<unsigned(void*, void*)>("ViewExtentsWCS")(v, nullptr)); }, "OdGeBoundBlock3d & type is null"},
      {[&] { EXPECT_FALSE(op<unsigned(void*, void*, unsigned)>("GetGeomExtents__SWIG_0")(v, nullptr, 1)); }, "OdGeBoundBlock3d & type is null"},
      {[&] { EXPECT_FALSE(op<unsigned(void*, void*)>("GetGeomExtents__SWIG_1")(v, nullptr)); }, "OdGeBoundBlock3d & type is null"},
      {[&] { EXPECT_EQ(op<double(void*, int, void*)>("GetDeviation")(v, 1, nullptr), 0.0); }, "OdGePoint3d const & type is null"},
  };
  for (const Case& c : cases) harness::expectNullReport(c.call, c.message, c.message);

  // a null plane stops the call before the output is touched
  OdGePoint3d out(11, 12, 13);
  // Starts clean after the table, so that the report read below belongs to this one call.
  b.reset();
  EXPECT_EQ(wcs0(v, &dc, nullptr, &out), 0);
  EXPECT_EQ(harness::nullReport(), "OdGePlane const & type is null");
  // The output was filled with 11, 12, 13 beforehand, so a write by the refused call would show. A
  // caller may thus rely on its old value after a null report, and the returned 0 tells it that
  // nothing was computed.
  EXPECT_EQ(out, OdGePoint3d(11, 12, 13));
}

// The short and long forms reach the same host operation, and the record shows what the short one
// filled in: false for EndTransaction, 0 for GetRealExtents and GetGeomExtents. The long forms use
// 2 and 7: 2 arrives as true because the argument is a flag, while 7 arrives unchanged because it
// is a number.
TEST_F(Views, ShortFormsPassTheDefaults) {
  op<void(void*)>("EndTransaction__SWIG_1")(v);
  op<void(void*, unsigned)>("EndTransaction__SWIG_0")(v, 2);
  OdGeExtents3d real = takeBoxed<OdGeExtents3d>(op<void*(void*)>("GetRealExtents__SWIG_1")(v));
  // The value does not matter here, only the recorded 7, but the entry still returns a box that
  // belongs to the caller. It goes through takeBoxed instead of being dropped.
  takeBoxed<OdGeExtents3d>(op<void*(void*, unsigned)>("GetRealExtents__SWIG_0")(v, 7));
  OdGeBoundBlock3d box;
  EXPECT_TRUE(op<unsigned(void*, void*)>("GetGeomExtents__SWIG_1")(v, &box));
  EXPECT_EQ(calls(), (std::vector<std::string>{"EndTransaction(false)", "EndTransaction(true)", "GetRealExtents(0)",
                                               "GetRealExtents(7)", "GetGeomExtents(0)"}));
  EXPECT_EQ(real, OdGeExtents3d(OdGePoint3d(-10, -20, -30), OdGePoint3d(10, 20, 0)));
  EXPECT_EQ(box.m_min, OdGePoint3d(-1, -1, -1));  // filled in place
}

// The expected values are ones that a wrong type would damage. 0x100000002 cut to 32 bits would
// read as 2, the short -2 taken as unsigned would be 65534, and the viewport id needs its upper
// half to survive the trip as a pointer.
TEST_F(Views, ResultsKeepTheirWidthsAndForms) {
  EXPECT_EQ(op<uint64_t(void*)>("GetVpNum")(v), 0x100000002ull);
  EXPECT_EQ(op<uint64_t(void*)>("numDrawables")(v), 2u);
  EXPECT_EQ(op<short(void*)>("GetCadWindowId")(v), -2);
  EXPECT_EQ(op<void*(void*)>("viewportObjectId")(v), reinterpret_cast<void*>(0xFEDCBA9876543210ull));
  OdGePoint3d at(1, 2, 3);
  EXPECT_EQ(op<double(void*, int, void*)>("GetDeviation")(v, 3, &at), 1.0);
  // lent: the host's own arrays
  EXPECT_EQ(op<void*(void*)>("GetViewportInternalRegionWCS")(v), &v->GetViewportInternalRegionWCS());
  // Comparing addresses, not contents, is what proves the result is lent. The caller must not
  // delete it, in contrast to the boxed results that follow, which are new objects owned by the
  // caller.
  EXPECT_EQ(op<void*(void*)>("GetViewportExternalRegionWCS")(v), &v->GetViewportExternalRegionWCS());
  // boxed: new copies
  EXPECT_EQ(takeBoxed<OdGeVector3d>(op<void*(void*)>("viewDir")(v)), OdGeVector3d(0, 0, 1));
  // The two rectangles have the same type, so each is told apart by one figure of its own: 790 in
  // one corner here, -0.5 in the other corner for the version in view coordinates.
  OdGsDCRectDouble r = takeBoxed<OdGsDCRectDouble>(op<void*(void*)>("visibleScreenRect")(v));
  EXPECT_EQ(r.m_max.x, 790);
  r = takeBoxed<OdGsDCRectDouble>(op<void*(void*)>("visibleScreenRectInViewCoordinates")(v));
  EXPECT_EQ(r.m_min.y, -0.5);
  // Each host matrix carries its own number in entry[0][3]. These getters have the same signature,
  // so two of them swapped would still run without complaint; the numbers 1 to 6 make a mix-up
  // visible.
  const std::pair<const char*, double> matrices[] = {
      {"EyeToPaperSpace__SWIG_0", 1}, {"PaperSpaceToEye__SWIG_0", 2}, {"getWorldToEyeTransform", 3},
      {"getEyeToWorldTransform", 4}, {"getEyeToScreenMatrix", 5}, {"GetCorrectionScreenMatrix", 6}};
  for (const auto& m : matrices)
    EXPECT_EQ(takeBoxed<OdGeMatrix3d>(op<void*(void*)>(m.first)(v)).entry[0][3], m.second) << m.first;
  // booleans are 0 or 1 whatever arrives
  op<void(void*, unsigned)>("SetPanMode")(v, 2);
  EXPECT_EQ(op<unsigned(void*)>("IsPanMode")(v), 1u);
  // SetUp emptied the record, so its first line must be the first entry called in this test.
  EXPECT_EQ(hostctl::calls().front(), "GetVpNum()");
  hostctl::clearCalls();
  op<void(void*, double)>("SetElevation")(v, 2.5);
  EXPECT_EQ(op<double(void*)>("Elevation")(v), 2.5);
  // With the top bit set the argument would print as a negative number if it passed through a
  // signed int. The record of 2147483648 below shows that it stays unsigned all the way to the
  // host.
  EXPECT_EQ(op<unsigned(void*, unsigned)>("SetPreviousData")(v, 0x80000000u), 1u);
  EXPECT_EQ(hostctl::lastCall(), "SetPreviousData(2147483648)");
}

// One case stands for each form of result: flag, double, 64-bit number, boxed value, counted
// object and lent address. When the host call fails, the caller gets zero or null and one reported
// error instead of an exception crossing the entry point.
TEST_F(Views, HostErrorsGiveTheNeutralValue) {
  struct Case { const char* entry; std::function<bool()> neutral; };
  const Case cases[] = {
      {"IsActive", [&] { return op<unsigned(void*)>("IsActive")(v) == 0; }},
      {"screenWidth", [&] { return op<double(void*)>("screenWidth")(v) == 0.0; }},
      {"GetVpNum", [&] { return op<uint64_t(void*)>("GetVpNum")(v) == 0; }},
      {"viewDir", [&] { return op<void*(void*)>("viewDir")(v) == nullptr; }},
      {"GetRealExtents__SWIG_1", [&] { return op<void*(void*)>("GetRealExtents__SWIG_1")(v) == nullptr; }},
      {"drawableAt", [&] { return op<void*(void*, int)>("drawableAt")(v, 0) == nullptr; }},
      {"GetViewportInternalRegionWCS", [&] { return op<void*(void*)>("GetViewportInternalRegionWCS")(v) == nullptr; }},
  };
  // Read before any failure is armed. The count at the end is obtained in the same way, so
  // whatever the reading itself may add to the count is equal in both figures and cancels out.
  const int refs = v->drawableAt(0)->numRefs();
  for (const Case& c : cases) {
    b.reset();
    // Armed inside the loop directly before the entry runs, since a failure meant for one call
    // would otherwise hit another host call in between.
    failNext();
    EXPECT_TRUE(c.neutral()) << c.entry;
    EXPECT_TRUE(oneHostError()) << c.entry;
  }
  EXPECT_EQ(v->drawableAt(0)->numRefs(), refs);  // nothing taken by the failed call
}

// The result is a plain pointer that carries one reference for the caller. The test takes before
// while holding first, sees before + 1 after the call, and pays the reference back with release().
// A caller that forgets the release keeps the drawable alive for good.
TEST_F(Views, DrawableAtHandsOverOneReferenceOrNull) {
  auto drawableAt = op<void*(void*, int)>("drawableAt");
  OdSmartPtr<OdGiDrawable> first = v->drawableAt(0);
  const int before = first->numRefs();
  OdGiDrawable* got = static_cast<OdGiDrawable*>(drawableAt(v, 0));
  EXPECT_EQ(got, first.get());
  EXPECT_EQ(first->numRefs(), before + 1);
  got->release();
  EXPECT_EQ(first->numRefs(), before);
  EXPECT_EQ(drawableAt(v, 1), nullptr);  // the empty slot
  // Index 9 lies beyond the two slots that numDrawables reports, and it gives the same null as the
  // empty slot 1. A null result therefore does not tell a caller whether the index was in range.
  EXPECT_EQ(drawableAt(v, 9), nullptr);
  EXPECT_EQ(first->numRefs(), before);
}

// These entries take an object id and no view, so they are fetched with fn and their full name.
// The matrix brings back two marks: entry[0][3] tells which operation ran, and entry[1][3] is the
// id number, 0x1234, which proves that the id itself arrived.
TEST_F(Views, ViewportMatricesByIdUseTheIdHolder) {
  OdDbObjectId id = OdDbObjectId::fromNumber(0x1234);
  const std::pair<const char*, double> statics[] = {
      {"EyeToPaperSpace__SWIG_1", 11}, {"PaperSpaceToEye__SWIG_1", 12}, {"WorldToView", 13}};
  for (const auto& s : statics) {
    OdGeMatrix3d m = takeBoxed<OdGeMatrix3d>(fn<void*(void*)>(std::string("CVyView_") + s.first)(&id));
    EXPECT_EQ(m.entry[0][3], s.second) << s.first;
    EXPECT_EQ(m.entry[1][3], double(0x1234)) << s.first;
    // An id is passed by value on the host side, so a null pointer gets a different text from the
    // "type is null" of reference arguments. The result is null as well.
    harness::expectNullReport([&] { EXPECT_EQ(fn<void*(void*)>(std::string("CVyView_") + s.first)(nullptr), nullptr); },
                              "Attempt to dereference null OdDbObjectId", s.first);
  }
  b.reset();
  failNext();
  EXPECT_EQ(fn<void*(void*)>("CVyView_WorldToView")(&id), nullptr);  // the holder is freed all the same
  EXPECT_TRUE(oneHostError());
}

// createObject and cast return a counted pointer that itself lives on the heap. Deleting that box
// gives back one reference: the count is 1 after creation, 2 while the cast box exists, and 1
// again once it is deleted.
TEST_F(Views, RxFamilyBoxesCastAndCreateObject) {
  auto* created = static_cast<OdSmartPtr<CVyView>*>(fn<void*()>("CVyView_createObject")());
  ASSERT_NE(created, nullptr);
  ASSERT_FALSE(created->isNull());
  EXPECT_EQ((*created)->numRefs(), 1);
  auto* cast = static_cast<OdSmartPtr<CVyView>*>(fn<void*(void*)>("CVyView_cast")(created->get()));
  EXPECT_EQ(cast->get(), created->get());
  EXPECT_EQ((*created)->numRefs(), 2);
  delete cast;
  OdSmartPtr<CVyDocument> doc = CVyDocument::createObject();
  // A failed cast still returns a box. Callers have to test the pointer inside it, not the box,
  // and must delete the box in either case.
  cast = static_cast<OdSmartPtr<CVyView>*>(fn<void*(void*)>("CVyView_cast")(doc.get()));
  ASSERT_NE(cast, nullptr);
  EXPECT_TRUE(cast->isNull());  // a holder holding null
  delete cast;
  EXPECT_EQ(fn<void*()>("CVyView_desc")(), CVyView::desc());
  EXPECT_EQ(fn<void*(void*)>("CVyView_isA")(v), CVyView::desc());
  // static_cast may move the address when a class has several bases, so the expected value is
  // computed by the compiler and not assumed to equal v.
  EXPECT_EQ(fn<void*(void*)>("CVyView_SWIGUpcast")(v), static_cast<OdGsView*>(v));
  // delete_CVyView destroys at once: only for a view nobody else holds
  fn<void(void*)>("delete_CVyView")(nullptr);
  // detach() takes the view out of the box without lowering its count, so the entry destroys it
  // once and the box deleted next is already empty. Passing get() instead would make the box
  // release a view that no longer exists.
  fn<void(void*)>("delete_CVyView")(created->detach());
  delete created;
}

// ---- reactors and the active view

std::vector<const void*> g_heard;

// A captureless lambda is used because the director takes a plain C function pointer. It has no
// room for state, which is why the views heard go to the global g_heard. The callback is connected
// before the reactor is added, so it is in place for the first zoom.
TEST_F(Views, ReactorsHearTransformChangesUntilRemoved) {
  OdSmartPtr<CVyDocument> doc = CVyDocument::createObject();
  CVyView* docView = static_cast<CVyView*>(fn<void*(void*)>("CVyDocument_GetActiveVyView")(doc.get()));
  ASSERT_NE(docView, nullptr);
  void* reactor = fn<void*()>("new_CVyViewReactor")();
  void (*heard)(void*) = [](void* view) { g_heard.push_back(view); };
  fn<void(void*, void (*)(void*))>("CVyViewReactor_director_connect")(reactor, heard);
  // g_heard outlives a single test, so it is emptied here before its contents are compared.
  g_heard.clear();
  auto zoom = op<unsigned(void*, int)>("ZoomExtentsWCS");
  op<void(void*, void*)>("AddViewReactor")(docView, reactor);
  EXPECT_EQ(zoom(docView, 4), 1u);
  EXPECT_EQ(g_heard, std::vector<const void*>{docView});
  // the managed side removes its reactor before deleting it
  op<void(void*, void*)>("RemoveViewReactor")(docView, reactor);
  fn<void(void*)>("delete_CVyViewReactor")(reactor);
  zoom(docView, 4);
  // The second zoom ran after the removal, and the list still has its one element from the first.
  EXPECT_EQ(g_heard.size(), 1u);
}

// The context is a made-up address that must pass through untouched; the record prints it, and
// nothing here reads behind it. A null context is accepted as well and still yields the active
// view.
TEST_F(Views, ActiveViewOfACommandIsLent) {
  auto active = fn<void*(void*)>("GetActiveVyView");
  void* context = reinterpret_cast<void*>(0xC0C0);
  EXPECT_EQ(active(context), nullptr);
  EXPECT_EQ(hostctl::lastCall(), "GetActiveVyView(" + harness::addr(context) + ")");
  hostctl::setActiveView(v);
  EXPECT_EQ(active(nullptr), v);
  // The active view is set in the host control and not in the fixture. It is cleared before
  // TearDown releases the view, or the host would keep pointing at a destroyed object.
  hostctl::setActiveView(nullptr);
}

// Where a view's own operation stands: its Order 1 is the first position
// after those of its base.
template <class M, class C>
int ownOrder(M C::*member) {
  const int base = harness::virtualPosition(&OdGsView::setProjection, harness::Destructor::Virtual);
  return harness::virtualPosition<M>(member, harness::Destructor::Virtual) - base;
}

// Overloads are chosen by spelling out the function type, since a bare member name would be
// ambiguous. Their order runs against the entry numbers: PointToWCSOnUCS has SWIG_2 at 15, SWIG_1
// at 16 and SWIG_0 at 17.
TEST(ViewTable, EveryOwnOperationStandsAtItsOrder) {
  typedef CVyView C;
  // The orders run from 1 to 66 without a gap. Places 2 and 3 have no entry point but are listed
  // too, because they still take up a slot. Dropping or inserting one virtual in the class would
  // move every later one by a place, and a call would land in its neighbour.
  harness::expectPositions({
      {"GetVyVectorizeDevice__SWIG_0", ownOrder<CVyVectorizeDevice*()>(&C::GetVyVectorizeDevice), 1},
      {"(not reached: GetVyVectorizeDevice const)",
       ownOrder<const CVyVectorizeDevice*() const>(&C::GetVyVectorizeDevice), 2},
      {"(not reached)", ownOrder(&C::unreached3), 3},
      {"GetViewportInternalRegionWCS", ownOrder(&C::GetViewportInternalRegionWCS), 4},
      {"GetViewportExternalRegionWCS", ownOrder(&C::GetViewportExternalRegionWCS), 5},
      {"IsOverall", ownOrder(&C::IsOverall), 6},
      {"IsPaperSpaceOverall", ownOrder(&C::IsPaperSpaceOverall), 7},
      {"IsActive", ownOrder(&C::IsActive), 8},
      {"SetPreviousData", ownOrder(&C::SetPreviousData), 9},
      {"StartTransaction", ownOrder(&C::StartTransaction), 10},
      {"EndTransaction", ownOrder(&C::EndTransaction), 11},
      {"InsideTransaction", ownOrder(&C::InsideTransaction), 12},
      {"PointToWCS__SWIG_1 (floating screen point)",
       ownOrder<OdInt32(const CVyPointF&, const OdGePlane&, OdGePoint3d&) const>(&C::PointToWCS), 13},
      {"PointToWCS__SWIG_0 (device point)",
       ownOrder<OdInt32(const OdGsDCPoint&, const OdGePlane&, OdGePoint3d&) const>(&C::PointToWCS), 14},
      {"PointToWCSOnUCS__SWIG_2 (2-D point)",
       ownOrder<OdInt32(const OdGePoint2d&, OdGePoint3d&) const>(&C::PointToWCSOnUCS), 15},
      {"PointToWCSOnUCS__SWIG_1 (3-D point)",
       ownOrder<OdInt32(const OdGePoint3d&, OdGePoint3d&) const>(&C::PointToWCSOnUCS), 16},
      {"PointToWCSOnUCS__SWIG_0 (device point)",
       ownOrder<OdInt32(const OdGsDCPoint&, OdGePoint3d&) const>(&C::PointToWCSOnUCS), 17},
      {"PointToSCS__SWIG_2 (to floating screen point)",
       ownOrder<void(const OdGePoint3d&, CVyPointF&) const>(&C::PointToSCS), 18},
      {"PointToSCS__SWIG_1 (to integer screen point)",
       ownOrder<void(const OdGePoint3d&, CVyPoint&) const>(&C::PointToSCS), 19},
      {"PointToSCS__SWIG_0 (to device point)", ownOrder<void(const OdGePoint3d&, OdGsDCPoint&) const>(&C::PointToSCS),
       20},
      {"PointToView__SWIG_1 (2-D point)", ownOrder<OdInt32(const OdGePoint2d&, OdGePoint2d&) const>(&C::PointToView),
       21},
      {"PointToView__SWIG_0 (device point)",
       ownOrder<OdInt32(const OdGsDCPoint&, OdGePoint2d&) const>(&C::PointToView), 22},
      {"EyeToPaperSpace__SWIG_0", ownOrder<OdGeMatrix3d() const>(&C::EyeToPaperSpace), 23},
      {"PaperSpaceToEye__SWIG_0", ownOrder<OdGeMatrix3d() const>(&C::PaperSpaceToEye), 24},
      {"GetVpNum", ownOrder(&C::GetVpNum), 25},
      {"GetCadWindowId", ownOrder(&C::GetCadWindowId), 26},
      {"GetPreviousViewSettings", ownOrder(&C::GetPreviousViewSettings), 27},
      {"AddViewReactor", ownOrder(&C::AddViewReactor), 28},
      {"RemoveViewReactor", ownOrder(&C::RemoveViewReactor), 29},
      {"SetElevation", ownOrder(&C::SetElevation), 30},
      {"Elevation", ownOrder(&C::Elevation), 31},
      {"IsRectangular", ownOrder(&C::IsRectangular), 32},
      {"ViewExtentsWCS", ownOrder(&C::ViewExtentsWCS), 33},
      {"ZoomExtentsWCS", ownOrder(&C::ZoomExtentsWCS), 34},
      {"EnterDragMode", ownOrder(&C::EnterDragMode), 35},
      {"IsDragging", ownOrder(&C::IsDragging), 36},
      {"LeaveDragMode", ownOrder(&C::LeaveDragMode), 37},
      {"GetRealExtents", ownOrder(&C::GetRealExtents), 38},
      {"GetGeomExtents", ownOrder(&C::GetGeomExtents), 39},
      {"SetPanMode", ownOrder(&C::SetPanMode), 40},
      {"IsPanMode", ownOrder(&C::IsPanMode), 41},
      {"SetZoomMode", ownOrder(&C::SetZoomMode), 42},
      {"IsZoomMode", ownOrder(&C::IsZoomMode), 43},
      {"SetOrbitMode", ownOrder(&C::SetOrbitMode), 44},
      {"IsOrbitMode", ownOrder(&C::IsOrbitMode), 45},
      {"IsPreviousVectorizationAborted", ownOrder(&C::IsPreviousVectorizationAborted), 46},
      {"viewDir", ownOrder(&C::viewDir), 47},
      {"focalLength", ownOrder(&C::focalLength), 48},
      {"getWorldToEyeTransform", ownOrder(&C::getWorldToEyeTransform), 49},
      {"getEyeToWorldTransform", ownOrder(&C::getEyeToWorldTransform), 50},
      {"getEyeToScreenMatrix", ownOrder(&C::getEyeToScreenMatrix), 51},
      {"GetDeviation", ownOrder(&C::GetDeviation), 52},
      {"screenRect__SWIG_1 (2-D points)", ownOrder<void(OdGePoint2d&, OdGePoint2d&) const>(&C::screenRect), 53},
      {"screenRect__SWIG_0 (device points)", ownOrder<void(OdGsDCPoint&, OdGsDCPoint&) const>(&C::screenRect), 54},
      {"visibleScreenRect", ownOrder(&C::visibleScreenRect), 55},
      {"visibleScreenRectInViewCoordinates", ownOrder(&C::visibleScreenRectInViewCoordinates), 56},
      {"screenWidth", ownOrder(&C::screenWidth), 57},
      {"screenHeight", ownOrder(&C::screenHeight), 58},
      {"visibleWidth", ownOrder(&C::visibleWidth), 59},
      {"visibleHeight", ownOrder(&C::visibleHeight), 60},
      {"viewportObjectId", ownOrder(&C::viewportObjectId), 61},
      {"GetCorrectionScreenMatrix", ownOrder(&C::GetCorrectionScreenMatrix), 62},
      {"numDrawables", ownOrder(&C::numDrawables), 63},
      {"drawableAt", ownOrder(&C::drawableAt), 64},
      {"IsFieldAspectMaintained", ownOrder(&C::IsFieldAspectMaintained), 65},
      {"SetFieldAspectMaintained", ownOrder(&C::SetFieldAspectMaintained), 66},
  });
}

}  // namespace
}  // namespace views
