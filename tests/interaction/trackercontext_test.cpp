// Tracker contexts: the nine DrawDrawable overloads and their defaults, the
// optional extents as callers lay them out, the getters and deletion.
#include <cstring>
#include <functional>
#include <optional>
#include "InputPointFixture.h"
#include "harness/VirtualPosition.h"
#include "oda/OdDbFullSubentPath.h"
#include "qzkernel/CVyTrackerContext.h"

namespace inputpoint {
namespace {

using harness::addr;

// The 56 bytes of a caller's optional extents: the extents, then the flag.
struct CallersExtents {
  // The six doubles of the extents fill bytes 0 to 47, the flag is byte 48, and seven bytes of
  // padding round the size up to a multiple of 8. The alignment is needed because the same bytes
  // are read as doubles through a pointer to the optional.
  alignas(8) unsigned char bytes[56];
  CallersExtents(bool engaged, const OdGeExtents3d& e) {
    // The fill gives the padding at 49 to 55 a known, non-zero value, so two objects built from
    // the same arguments match byte for byte, and a flag read from the padding would not look like
    // an empty optional.
    std::memset(bytes, 0xAB, sizeof bytes);
    // The extents are written even when the flag is 0, so an empty optional still holds plausible
    // points that must not reach the host.
    std::memcpy(bytes, &e, sizeof e);
    bytes[48] = engaged ? 1 : 0;
  }
};

// Each test gets its own context and path. The drawable is only a made-up address, recognised in
// the recorded call by its printed value.
class TrackerContexts : public InputPointTest {
 protected:
  CVyTrackerContext context;
  const OdGiDrawable* drawable = fake<const OdGiDrawable>(0xD0D0);
  OdDbFullSubentPath path;
  // Wider than 32 bits with every byte different, so a value narrowed on the way, to 0x55667788
  // for instance, would print differently.
  const OdInt64 fifth = 0x1122334455667788ll;
};

TEST_F(TrackerContexts, EachOverloadPassesItsArgumentsAndDefaults) {
  // The entry points' view of the parameters: a bool crosses as an unsigned int and the optional
  // as a pointer. Each later type drops one more trailing parameter, and types 1 to 4 serve the
  // path overloads too, since a path reference also crosses as a pointer.
  typedef void Drawable0(void*, const void*, unsigned, int, int, OdInt64, const void*);
  typedef void Drawable1(void*, const void*, unsigned, int, int, OdInt64);
  typedef void Drawable2(void*, const void*, unsigned, int, int);
  typedef void Drawable3(void*, const void*, unsigned, int);
  typedef void Drawable4(void*, const void*, unsigned);
  CallersExtents engaged(true, OdGeExtents3d(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6)));
  CallersExtents empty(false, OdGeExtents3d(OdGePoint3d(7, 7, 7), OdGePoint3d(8, 8, 8)));
  const std::string d = "CVyTrackerContext::DrawDrawable(" + addr(drawable) + ",";
  const std::string p = "CVyTrackerContext::DrawDrawable(" + addr(&path) + ",";
  const std::string wide = std::to_string(fifth);
  // The call is kept as a function so that the loop can clear the log just before running it. The
  // lambdas capture the test's locals by reference, so the rows must not outlive this function.
  struct Case {
    std::function<void()> call;
    std::string expected;
  };
  // The overload taking the optional has two rows, one engaged and one empty. Flags of 2 must
  // arrive as true, and -4 shows that the sign survives. In the shorter forms an omitted int or
  // the fifth argument is expected as 0 and an omitted optional as none; the path overloads have
  // no optional at all.
  const Case cases[] = {
      {[&] { fn<Drawable0>("CVyTrackerContext_DrawDrawable__SWIG_0")(&context, drawable, 2, 3, -4, fifth, engaged.bytes); },
       d + "true,3,-4," + wide + ",[(1,2,3),(4,5,6)])"},
      {[&] { fn<Drawable0>("CVyTrackerContext_DrawDrawable__SWIG_0")(&context, drawable, 0, 3, 4, 5, empty.bytes); },
       d + "false,3,4,5,none)"},
      {[&] { fn<Drawable1>("CVyTrackerContext_DrawDrawable__SWIG_1")(&context, drawable, 1, 3, 4, fifth); },
       d + "true,3,4," + wide + ",none)"},
      {[&] { fn<Drawable2>("CVyTrackerContext_DrawDrawable__SWIG_2")(&context, drawable, 1, 3, 4); }, d + "true,3,4,0,none)"},
      {[&] { fn<Drawable3>("CVyTrackerContext_DrawDrawable__SWIG_3")(&context, drawable, 1, 3); }, d + "true,3,0,0,none)"},
      {[&] { fn<Drawable4>("CVyTrackerContext_DrawDrawable__SWIG_4")(&context, drawable, 1); }, d + "true,0,0,0,none)"},
      {[&] { fn<Drawable1>("CVyTrackerContext_DrawDrawable__SWIG_5")(&context, &path, 2, 3, 4, fifth); },
       p + "true,3,4," + wide + ")"},
      {[&] { fn<Drawable2>("CVyTrackerContext_DrawDrawable__SWIG_6")(&context, &path, 1, 3, 4); }, p + "true,3,4,0)"},
      {[&] { fn<Drawable3>("CVyTrackerContext_DrawDrawable__SWIG_7")(&context, &path, 1, 3); }, p + "true,3,0,0)"},
      {[&] { fn<Drawable4>("CVyTrackerContext_DrawDrawable__SWIG_8")(&context, &path, 0); }, p + "false,0,0,0)"},
  };
  for (const Case& c : cases) {
    hostctl::clearCalls();
    c.call();
    EXPECT_EQ(calls(), only(c.expected));
  }
  EXPECT_TRUE(b.arguments.empty());
  // the host overwrote its own copy of the extents, not the caller's bytes
  CallersExtents unchanged(true, OdGeExtents3d(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6)));
  // Compares all 56 bytes, flag and padding included, with a freshly built equal object.
  EXPECT_EQ(std::memcmp(engaged.bytes, unchanged.bytes, sizeof engaged.bytes), 0);
}

TEST_F(TrackerContexts, TheOptionalIsTheCallersLayout) {
  // what the callers' bytes are read as: the extents first, the flag at 48
  const OdGeExtents3d e(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6));
  CallersExtents raw(true, e);
  // Reading through the library's own optional ties the hand-made layout to the real one: if the
  // flag or the extents stood elsewhere, the other tests would be passing meaningless bytes.
  const auto* read = reinterpret_cast<const std::optional<OdGeExtents3d>*>(raw.bytes);
  ASSERT_TRUE(read->has_value());
  EXPECT_EQ(**read, e);
  // Only the flag changes, and the pointer still looks at the same bytes, so the optional turns
  // empty while the extents stay in place.
  raw.bytes[48] = 0;
  EXPECT_FALSE(read->has_value());
}

TEST_F(TrackerContexts, NullArgumentsAndHostErrorsCallNothingAndKeepNothing) {
  typedef void Drawable0(void*, const void*, unsigned, int, int, OdInt64, const void*);
  harness::expectNullReport(
      [&] { fn<Drawable0>("CVyTrackerContext_DrawDrawable__SWIG_0")(&context, drawable, 1, 0, 0, 0, nullptr); },
      "Attempt to dereference null std::optional< OdGeExtents3d >");
  // The path is a reference on the host's side, so null cannot be passed on. The four path
  // overloads are checked one by one, as each has its own entry point; the last argument matches
  // the overload's number.
  harness::expectNullReport([&] { fn<void(void*, const void*, unsigned, int, int, OdInt64)>("CVyTrackerContext_DrawDrawable__SWIG_5")(&context, nullptr, 1, 0, 0, 0); },
                            "OdDbFullSubentPath const & type is null", "5");
  harness::expectNullReport([&] { fn<void(void*, const void*, unsigned, int, int)>("CVyTrackerContext_DrawDrawable__SWIG_6")(&context, nullptr, 1, 0, 0); },
                            "OdDbFullSubentPath const & type is null", "6");
  harness::expectNullReport([&] { fn<void(void*, const void*, unsigned, int)>("CVyTrackerContext_DrawDrawable__SWIG_7")(&context, nullptr, 1, 0); },
                            "OdDbFullSubentPath const & type is null", "7");
  harness::expectNullReport([&] { fn<void(void*, const void*, unsigned)>("CVyTrackerContext_DrawDrawable__SWIG_8")(&context, nullptr, 1); },
                            "OdDbFullSubentPath const & type is null", "8");
  // the heap copy of the extents is freed after a host error too (ASan)
  b.reset();
  // Engaged, so that there are extents to copy before the host call fails.
  CallersExtents engaged(true, OdGeExtents3d());
  failNext();
  fn<Drawable0>("CVyTrackerContext_DrawDrawable__SWIG_0")(&context, drawable, 1, 0, 0, 0, engaged.bytes);
  EXPECT_TRUE(oneHostError());
}

TEST_F(TrackerContexts, GettersAndSwitches) {
  // Overrides two getters to return recognisable addresses and hands two more to the inherited
  // constructor, so each pointer getter has a distinct result. The using declaration keeps the
  // other GetVyView overload visible, which the override would otherwise hide.
  struct Lending : CVyTrackerContext {
    using CVyTrackerContext::CVyTrackerContext;
    using CVyTrackerContext::GetVyView;
    // Recorded because the pointer alone would not prove that this overload ran.
    CVyView* GetVyView() override {
      hostctl::record("GetVyView");
      return fake<CVyView>(0x7A01);
    }
    OdGiGeometry* GetGiGeometry() override { return fake<OdGiGeometry>(0x7A02); }
  } lending(fake<CVyInputPointManager>(0x7A03), fake<CVyDocument>(0x7A04));
  // Both sizes have a fraction that a double holds exactly, so a result passed through an integer
  // would fail the exact comparison.
  EXPECT_EQ(fn<double(void*)>("CVyTrackerContext_GetWidth")(&lending), 640.5);
  EXPECT_EQ(fn<double(void*)>("CVyTrackerContext_GetHeight")(&lending), 480.25);
  EXPECT_EQ(fn<unsigned(void*)>("CVyTrackerContext_GetBackground")(&lending), 0xFF202020u);
  EXPECT_EQ(fn<unsigned(void*)>("CVyTrackerContext_GetForeground")(&lending), 0xFFFFFFFFu);
  EXPECT_EQ(fn<unsigned(void*)>("CVyTrackerContext_IsForActiveView")(&lending), 1u);
  // Drops whatever the getters above logged, since the next check expects a single entry.
  hostctl::clearCalls();
  EXPECT_EQ(fn<void*(void*)>("CVyTrackerContext_GetVyView__SWIG_0")(&lending), fake<void>(0x7A01));
  EXPECT_EQ(calls(), only("GetVyView()"));  // the non-const twin
  EXPECT_EQ(fn<void*(void*)>("CVyTrackerContext_GetGiGeometry")(&lending), fake<void>(0x7A02));
  EXPECT_EQ(fn<void*(void*)>("CVyTrackerContext_GetVyInputPointManager")(&lending), fake<void>(0x7A03));
  EXPECT_EQ(fn<void*(void*)>("CVyTrackerContext_GetVyDocument")(&lending), fake<void>(0x7A04));

  hostctl::clearCalls();
  // The 2 must become true here and the 0 in the next call false, covering both outcomes; the
  // comparison also fixes the order of the two calls.
  fn<void(void*, unsigned)>("CVyTrackerContext_AllowRegenAbort")(&lending, 2);
  fn<void(void*, const void*, unsigned)>("CVyTrackerContext_CacheMe")(&lending, fake<void>(0x7A05), 0);
  EXPECT_EQ(calls(), (std::vector<std::string>{"CVyTrackerContext::AllowRegenAbort(true)",
                                               "CVyTrackerContext::CacheMe(" + addr(fake<void>(0x7A05)) + ",false)"}));

  // neutral values after a host error
  for (const char* entry : {"CVyTrackerContext_GetBackground", "CVyTrackerContext_IsForActiveView"}) {
    // Reset on each pass, so that the single error expected below belongs to this entry point
    // alone.
    b.reset();
    failNext();
    EXPECT_EQ(fn<unsigned(void*)>(entry)(&context), 0u) << entry;
    EXPECT_TRUE(oneHostError());
  }
  for (const char* entry : {"CVyTrackerContext_GetVyInputPointManager", "CVyTrackerContext_GetVyView__SWIG_0"}) {
    b.reset();
    failNext();
    // Uses the lending context, whose getters gave non-null pointers above, so null here can only
    // come from the failed call.
    EXPECT_EQ(fn<void*(void*)>(entry)(&lending), nullptr) << entry;
    EXPECT_TRUE(oneHostError());
  }
  b.reset();
  failNext();
  EXPECT_EQ(fn<double(void*)>("CVyTrackerContext_GetWidth")(&context), 0.0);
  EXPECT_TRUE(oneHostError());
}

TEST_F(TrackerContexts, DeleteIgnoresNullAndGivesTheContextBack) {
  fn<void(void*)>("delete_CVyTrackerContext")(nullptr);
  // The entry point takes ownership, so the context comes from new and is not touched afterwards;
  // the fixture's member must never be passed here.
  fn<void(void*)>("delete_CVyTrackerContext")(new CVyTrackerContext());
  EXPECT_TRUE(calls().empty());
}

TEST(TrackerContextTable, EveryOperationStandsAtItsOrder) {
  typedef CVyTrackerContext C;
  // The table counts from 1, the destructor.
  auto order = [](auto member) { return harness::virtualPosition(member, harness::Destructor::Virtual) + 1; };
  // An operation inserted, removed or moved in the class shifts every later position, so the slots
  // without an entry point are listed too. The casts pick one overload of each overloaded name.
  // The path form of DrawDrawable stands at 9, before the drawable form at 10, although its entry
  // points are numbered after it.
  harness::expectPositions({
      {"GetWidth", order(&C::GetWidth), 2},
      {"GetHeight", order(&C::GetHeight), 3},
      {"(not reached)", order(&C::unreached4a), 4},
      {"(not reached)", order(&C::unreached4b), 5},
      {"(not reached: GetVyView const)", order(static_cast<const CVyView* (C::*)() const>(&C::GetVyView)), 6},
      {"GetVyView__SWIG_0", order(static_cast<CVyView* (C::*)()>(&C::GetVyView)), 7},
      {"IsForActiveView", order(&C::IsForActiveView), 8},
      {"DrawDrawable__SWIG_5 to 8 (path)",
       order(static_cast<void (C::*)(const OdDbFullSubentPath&, bool, OdInt32, OdInt32, OdIntPtr)>(&C::DrawDrawable)),
       9},
      {"DrawDrawable__SWIG_0 to 4 (drawable)",
       order(static_cast<void (C::*)(const OdGiDrawable*, bool, OdInt32, OdInt32, OdIntPtr,
                                     std::optional<OdGeExtents3d>)>(&C::DrawDrawable)),
       10},
      {"GetVyInputPointManager", order(&C::GetVyInputPointManager), 11},
      {"GetVyDocument", order(&C::GetVyDocument), 12},
      {"GetBackground", order(&C::GetBackground), 13},
      {"GetForeground", order(&C::GetForeground), 14},
      {"AllowRegenAbort", order(&C::AllowRegenAbort), 15},
      {"CacheMe", order(&C::CacheMe), 16},
      {"GetGiGeometry", order(&C::GetGiGeometry), 17},
  });
}

}  // namespace
}  // namespace inputpoint
