// Colours, views and the cursor, curve conversion and metafile output,
// hooks and the image library, printing and geometry output: every
// operation forwards; the colour, the cursor and the user image's points
// cross by value through the caller's pointer; hooks reach the host as the
// caller's function pointers.
#include "OperationTable.h"
#include "hostctl/Display.h"

// These specialisations mark parameter types that the host's methods take by value while the
// exported entry points take a pointer to the caller's object. They stand ahead of the table
// because a template must be specialised before its first use would instantiate the general form,
// and the rows for the colour, cursor and user image operations are such uses.
template <>
struct legacy::CrossesByPointer<VyColorRef> : std::true_type {};
template <>
struct legacy::CrossesByPointer<cursordef> : std::true_type {};
template <>
struct legacy::CrossesByPointer<WORLDPOINT> : std::true_type {};

namespace {

// The profile lists take a size_t, which crosses as 32 bits and reaches the
// host zero-extended (here as the value that would sign-extend).
template <class Text>
legacy::Operation sizedRow(int position, int (CVyAPI::*member)(Text*, int*, size_t), const char* name) {
  // The row carries the hand-written position beside the one derived from the member pointer, so
  // the two can be compared. The last field starts out null because the check to run is assigned
  // below.
  legacy::Operation row{legacy::entryName(name), position, legacy::positionOf(member), nullptr};
  // The closure captures this copy of the name by value. It runs long after this function has
  // returned, so it must not refer to the local row.
  std::string entry = row.entry;
  row.run = [=](bool failing) {
    CVyAPI* api = hostctl::standInVyAPI();
    // Both callables get the same scratch buffers: the first calls the host's method directly and
    // the second goes through the exported entry point, so the outcome of one is the measure for
    // the other.
    legacy::exercise<int>(
        failing, false,
        [&](legacy::Samples& s) {
          // With a 64-bit size_t this is 4294967295, the zero-extended value. A sign-extended
          // crossing would give 0xFFFFFFFFFFFFFFFF instead, which a small size such as 10 could
          // never reveal.
          return (api->*member)(reinterpret_cast<Text*>(s.scratch[0]), reinterpret_cast<int*>(s.scratch[1]),
                                size_t(0xFFFFFFFFu));
        },
        [&](legacy::Samples& s) {
          return legacy::entryPoint<int(void*, void*, void*, unsigned)>(entry)(api, s.scratch[0], s.scratch[1],
                                                                                0xFFFFFFFFu);
        });
  };
  return row;
}

// Positions run from 328 to 405 without a gap, and a member with A and W forms has a row for each.
// 371 and 372 occur twice because those members are exported under two names: __SWIG_0 takes the
// boolean, while __SWIG_1 leaves out the last argument, hence opDefaults<1>. Rows 391 and 392 need
// sizedRow for their size_t.
const legacy::Operation kDisplay[] = {
    legacy::op(328, &CVyAPI::xqb_getcolorindex, "xqb_getcolorindex"),
    legacy::op(329, &CVyAPI::xqb_getbackgroundcolorref, "xqb_getbackgroundcolorref"),
    legacy::op(330, &CVyAPI::xqb_getcolorref, "xqb_getcolorref"),
    legacy::op(331, &CVyAPI::xqb_setcolorref, "xqb_setcolorref"),
    legacy::op(332, &CVyAPI::xqb_getdesktopcolor, "xqb_getdesktopcolor"),
    legacy::op(333, &CVyAPI::xqb_setdesktopcolor, "xqb_setdesktopcolor"),
    legacy::op(334, &CVyAPI::xqb_getrgb, "xqb_getrgb"),
    legacy::op(335, &CVyAPI::xqb_getactivedocumentA, "xqb_getactivedocumentA"),
    legacy::op(336, &CVyAPI::xqb_getactivedocumentW, "xqb_getactivedocumentW"),
    legacy::op(337, &CVyAPI::xqb_set3dview, "xqb_set3dview"),
    legacy::op(338, &CVyAPI::xqb_setviewA, "xqb_setviewA"),
    legacy::op(339, &CVyAPI::xqb_setviewW, "xqb_setviewW"),
    legacy::op(340, &CVyAPI::xqb_getactvport, "xqb_getactvport"),
    legacy::op(341, &CVyAPI::xqb_setactvport, "xqb_setactvport"),
    legacy::op(342, &CVyAPI::xqb_zoomext, "xqb_zoomext"),
    legacy::op(343, &CVyAPI::xqb_gethandle, "xqb_gethandle"),
    legacy::op(344, &CVyAPI::xqb_compfontA, "xqb_compfontA"),
    legacy::op(345, &CVyAPI::xqb_compfontW, "xqb_compfontW"),
    legacy::op(346, &CVyAPI::xqb_setcursor, "xqb_setcursor"),
    legacy::op(347, &CVyAPI::xqb_getcursor, "xqb_getcursor"),

    legacy::op(348, &CVyAPI::xqb_poly2bspline, "xqb_poly2bspline"),
    legacy::op(349, &CVyAPI::xqb_bspline2poly, "xqb_bspline2poly"),
    legacy::op(350, &CVyAPI::xqb_poly2catrom_2d, "xqb_poly2catrom_2d"),
    legacy::op(351, &CVyAPI::xqb_catrom2poly_2d, "xqb_catrom2poly_2d"),
    legacy::op(352, &CVyAPI::xqb_inputA, "xqb_inputA"),
    legacy::op(353, &CVyAPI::xqb_inputW, "xqb_inputW"),
    legacy::op(354, &CVyAPI::xqb_boundingbox, "xqb_boundingbox"),
    legacy::op(355, &CVyAPI::xqb_pcontour, "xqb_pcontour"),
    legacy::op(356, &CVyAPI::xqb_wmfoutA, "xqb_wmfoutA"),
    legacy::op(357, &CVyAPI::xqb_wmfoutW, "xqb_wmfoutW"),

    legacy::op(358, &CVyAPI::xqb_setselecthookA, "xqb_setselecthookA"),
    legacy::op(359, &CVyAPI::xqb_setselecthookW, "xqb_setselecthookW"),
    legacy::op(360, &CVyAPI::xqb_setselecthookex, "xqb_setselecthookex"),
    legacy::op(361, &CVyAPI::xqb_delselecthook, "xqb_delselecthook"),
    legacy::op(362, &CVyAPI::xqb_delselecthookex, "xqb_delselecthookex"),
    legacy::op(363, &CVyAPI::xqb_purgeselecthooklist, "xqb_purgeselecthooklist"),
    legacy::op(364, &CVyAPI::xqb_setmousehook, "xqb_setmousehook"),
    legacy::op(365, &CVyAPI::xqb_delmousehook, "xqb_delmousehook"),
    legacy::op(366, &CVyAPI::xqb_setdbmodhookA, "xqb_setdbmodhookA"),
    legacy::op(367, &CVyAPI::xqb_setdbmodhookW, "xqb_setdbmodhookW"),
    legacy::op(368, &CVyAPI::xqb_deldbmodhook, "xqb_deldbmodhook"),
    legacy::op(369, &CVyAPI::xqb_purgedbmodhooklist, "xqb_purgedbmodhooklist"),
    legacy::op(370, &CVyAPI::xqb_entnext_dbhook, "xqb_entnext_dbhook"),
    legacy::op(371, &CVyAPI::xqb_entget_dbhookA, "xqb_entget_dbhookA__SWIG_0"),
    legacy::op(372, &CVyAPI::xqb_entget_dbhookW, "xqb_entget_dbhookW__SWIG_0"),
    legacy::opDefaults<1>(371, &CVyAPI::xqb_entget_dbhookA, "xqb_entget_dbhookA__SWIG_1", true),
    legacy::opDefaults<1>(372, &CVyAPI::xqb_entget_dbhookW, "xqb_entget_dbhookW__SWIG_1", true),
    legacy::op(373, &CVyAPI::xqb_entmod_dbhookA, "xqb_entmod_dbhookA"),
    legacy::op(374, &CVyAPI::xqb_entmod_dbhookW, "xqb_entmod_dbhookW"),
    legacy::op(375, &CVyAPI::xqb_entmod_type, "xqb_entmod_type"),
    legacy::op(376, &CVyAPI::xqb_isselecthook, "xqb_isselecthook"),
    legacy::op(377, &CVyAPI::xqb_isdbmodhook, "xqb_isdbmodhook"),
    legacy::op(378, &CVyAPI::xqb_ismousehook, "xqb_ismousehook"),
    legacy::op(379, &CVyAPI::xqb_setfunhelpA, "xqb_setfunhelpA"),
    legacy::op(380, &CVyAPI::xqb_setfunhelpW, "xqb_setfunhelpW"),
    legacy::op(381, &CVyAPI::xqb_addimage2libA, "xqb_addimage2libA"),
    legacy::op(382, &CVyAPI::xqb_addimage2libW, "xqb_addimage2libW"),
    legacy::op(383, &CVyAPI::xqb_getimagetypeA, "xqb_getimagetypeA"),
    legacy::op(384, &CVyAPI::xqb_getimagetypeW, "xqb_getimagetypeW"),
    legacy::op(385, &CVyAPI::xqb_delimagefromlibA, "xqb_delimagefromlibA"),
    legacy::op(386, &CVyAPI::xqb_delimagefromlibW, "xqb_delimagefromlibW"),
    legacy::op(387, &CVyAPI::xqb_remove, "xqb_remove"),
    legacy::op(388, &CVyAPI::xqb_removeall, "xqb_removeall"),
    legacy::op(389, &CVyAPI::xqb_remdelall, "xqb_remdelall"),
    legacy::op(390, &CVyAPI::xqb_setpreselect, "xqb_setpreselect"),

    sizedRow(391, &CVyAPI::xqb_getprofileslistA, "xqb_getprofileslistA"),
    sizedRow(392, &CVyAPI::xqb_getprofileslistW, "xqb_getprofileslistW"),
    legacy::op(393, &CVyAPI::xqb_genout, "xqb_genout"),
    legacy::op(394, &CVyAPI::xqb_genout_enamesA, "xqb_genout_enamesA"),
    legacy::op(395, &CVyAPI::xqb_genout_enamesW, "xqb_genout_enamesW"),
    legacy::op(396, &CVyAPI::xqb_AddUserImage, "xqb_AddUserImage"),
    legacy::op(397, &CVyAPI::xqb_DeleteUserImage, "xqb_DeleteUserImage"),
    legacy::op(398, &CVyAPI::xqb_SetRedrawHook, "xqb_SetRedrawHook"),
    legacy::op(399, &CVyAPI::xqb_DelRedrawHook, "xqb_DelRedrawHook"),
    legacy::op(400, &CVyAPI::xqb_GetVportExtInfo, "xqb_GetVportExtInfo"),
    legacy::op(401, &CVyAPI::xqb_SetPrintHook, "xqb_SetPrintHook"),
    legacy::op(402, &CVyAPI::xqb_DelPrintHook, "xqb_DelPrintHook"),
    legacy::op(403, &CVyAPI::xqb_GetPrintExtInfo, "xqb_GetPrintExtInfo"),
    legacy::op(404, &CVyAPI::xqb_Vcs2PrinterPnt, "xqb_Vcs2PrinterPnt"),
    legacy::op(405, &CVyAPI::xqb_GetLastViewportEntId, "xqb_GetLastViewportEntId"),
};
// Each row becomes a test of its own, named by rowName. Those names must be unique within the
// suite, so rows that share a position still need different entry names.
INSTANTIATE_TEST_SUITE_P(Display, LegacyOperation, ::testing::ValuesIn(kDisplay), legacy::rowName);

class LegacyDisplay : public harness::BoundaryTest {
 protected:
  // GoogleTest builds a new fixture for each test, so this is fetched anew every time. It is
  // passed as the first argument of each entry point.
  CVyAPI* api = hostctl::standInVyAPI();
  // F is the full C signature, including the leading object pointer. Nothing checks it against the
  // exported function, so it must match exactly. Callers give only the part of the name after the
  // common prefix.
  template <class F>
  F* entry(const char* name) { return b.fn<F>((std::string("CSharp_QORT_DOT_NET_CVyAPI_") + name).c_str()); }
};

// The rows give non-zero values and zeroed records; what the by-value
// parameters carry and what the host may do to its copies is shown here.
TEST_F(LegacyDisplay, ByValueParametersCarryTheCallersValueAndStayTheCallers) {
  // 0x00C0FFEE is 12648430 in decimal, the number expected in the recorded call. An address
  // recorded in its place would not match.
  VyColorRef color{0x00C0FFEE};
  EXPECT_EQ(entry<int(void*, int, VyColorRef*)>("xqb_setcolorref")(api, 7, &color), hostctl::kLegacyStatus);
  EXPECT_EQ(hostctl::lastCall(), "xqb_setcolorref(7,\"color:12648430\")") << "the value, not the pointer";

  cursordef cursor{};
  cursor.cursorstyle = 3;
  // The values are picked to expose any loss on the way: 0.1 and 1/3 have no exact binary form,
  // 1e300 is beyond the range of a float, and -0.0 differs from 0.0 only in its sign bit.
  const double points[6] = {0.1, -2.5, 1e300, 4.0, 1.0 / 3, -0.0};
  std::memcpy(cursor.cursorpnt1, points, sizeof points);
  cursordef before;
  // The snapshot is a byte copy, since plain assignment need not preserve padding and the memcmp
  // below compares every byte of the record.
  std::memcpy(&before, &cursor, sizeof cursor);
  EXPECT_EQ(entry<int(void*, int, cursordef*)>("xqb_setcursor")(api, 2, &cursor), hostctl::kLegacyStatus);
  // Hexadecimal floats show every bit of a double, so equal text means equal values. For example,
  // -2.5 is -0x1.4p+1, that is 1.25 times 2, and the negative zero keeps its sign.
  EXPECT_EQ(hostctl::lastCall(),
            "xqb_setcursor(2,\"cursor:3,0x1.999999999999ap-4,-0x1.4p+1,0x1.7e43c8800759cp+996,0x1p+2,"
            "0x1.5555555555555p-2,-0x0p+0\")");
  EXPECT_EQ(std::memcmp(&before, &cursor, sizeof cursor), 0) << "the host scribbled over its own copy only";

  // Four different coordinates make swapped points or swapped axes visible in the recorded call.
  // There 3.5 appears as 0x1.cp+1 and -4.25 as -0x1.1p+2.
  WORLDPOINT lowerLeft{0.1, 0.2}, upperRight{3.5, -4.25};
  int image = 0;
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // template argument.
  EXPECT_EQ((entry<int64_t(void*, WORLDPOINT*, WORLDPOINT*, int, void*, void*)>("xqb_AddUserImage")(
                api, &lowerLeft, &upperRight, 9, &image, nullptr)),
            hostctl::kLegacyStatus);
  EXPECT_EQ(hostctl::lastCall(), "xqb_AddUserImage(\"point:0x1.999999999999ap-4,0x1.999999999999ap-3\",\"point:0x1.cp+1,"
                                 "-0x1.1p+2\",9," + harness::addr(&image) + ",null)");
  EXPECT_EQ(lowerLeft.x, 0.1);
  EXPECT_EQ(upperRight.y, -4.25);
}

TEST_F(LegacyDisplay, NullByValueParametersAreReportedAndTheHostIsNotCalled) {
  WORLDPOINT point{1, 2};
  auto addUserImage = entry<int64_t(void*, WORLDPOINT*, WORLDPOINT*, int, void*, void*)>("xqb_AddUserImage");
  // The lambdas capture locals by reference, which holds because they run before the test ends.
  // Each expects 0 from the entry point as well as the report. The three image cases share one
  // message, so the last field tells them apart.
  const struct {
    std::function<void()> call;
    const char* message;
    const char* what;
  } cases[] = {
      {[&] { EXPECT_EQ(entry<int(void*, int, VyColorRef*)>("xqb_setcolorref")(api, 1, nullptr), 0); },
       "Attempt to dereference null VyColorRef", "xqb_setcolorref"},
      {[&] { EXPECT_EQ(entry<int(void*, int, cursordef*)>("xqb_setcursor")(api, 1, nullptr), 0); },
       "Attempt to dereference null cursordef", "xqb_setcursor"},
      {[&] { EXPECT_EQ(addUserImage(api, nullptr, &point, 0, nullptr, nullptr), 0); },
       "Attempt to dereference null WORLDPOINT", "xqb_AddUserImage first point"},
      {[&] { EXPECT_EQ(addUserImage(api, &point, nullptr, 0, nullptr, nullptr), 0); },
       "Attempt to dereference null WORLDPOINT", "xqb_AddUserImage second point"},
      {[&] { EXPECT_EQ(addUserImage(api, nullptr, nullptr, 0, nullptr, nullptr), 0); },
       "Attempt to dereference null WORLDPOINT", "xqb_AddUserImage both points: one report"},
  };
  for (const auto& c : cases) harness::expectNullReport(c.call, c.message, c.what);
}

// The rows pass non-zero booleans; zero reaches the host as false.
TEST_F(LegacyDisplay, TheDatabaseHookEntityReadTakesAnyNonZeroAsTrue) {
  // The name begins four bytes into the block, leaving 16 bytes for it. The host must therefore be
  // given block + 4, while the caller passes the start of the block.
  unsigned char block[20] = {};
  auto entget = entry<void*(void*, void*, unsigned)>("xqb_entget_dbhookW__SWIG_0");
  const std::string name = harness::addr(block + 4);
  EXPECT_EQ(entget(api, block, 0), hostctl::legacyResultObject());
  EXPECT_EQ(hostctl::lastCall(), "xqb_entget_dbhookW(" + name + ",0)");
  // 7 has to arrive as 1, which shows that the argument is turned into a real boolean and not
  // handed on as a number.
  entget(api, block, 7);
  EXPECT_EQ(hostctl::lastCall(), "xqb_entget_dbhookW(" + name + ",1)");
}

// A hook is a plain function pointer with no room for context, so the count has to live outside
// the test.
int g_mouseCalls = 0;
int mouseHook(int message, int keys, const double* point) {
  ++g_mouseCalls;
  return message + keys + int(point[0]);
}

// The host gets the caller's function itself and calls it; the library
// keeps nothing, so installing twice is two host calls and two hooks.
TEST_F(LegacyDisplay, AMouseHookIsTheCallersFunctionWhichTheHostCalls) {
  auto set = entry<int(void*, xqb_mousehook)>("xqb_setmousehook");
  auto del = entry<int(void*, xqb_mousehook)>("xqb_delmousehook");
  // Finding this very address in the recorded calls proves that no wrapper function was put in
  // between.
  const std::string hook = harness::addr(reinterpret_cast<const void*>(&mouseHook));
  hostctl::forgetMouseHooks();  // what other tests installed
  // The whole list of calls is compared below, so records from before the two installs would make
  // the test fail.
  hostctl::clearCalls();
  EXPECT_EQ(set(api, &mouseHook), hostctl::kLegacyStatus);
  EXPECT_EQ(set(api, &mouseHook), hostctl::kLegacyStatus);
  EXPECT_EQ(hostctl::calls(), (std::vector<std::string>{"xqb_setmousehook(" + hook + ")", "xqb_setmousehook(" + hook + ")"}));
  const double point[3] = {100, 0, 0};
  g_mouseCalls = 0;
  // The hook returns 1 + 2 + 100 = 103. Two hooks run, yet the result is that of a single call and
  // not the sum 206, so the counter is what proves that both were called.
  EXPECT_EQ(hostctl::callMouseHooks(1, 2, point), 103);
  EXPECT_EQ(g_mouseCalls, 2);
  // Each install is matched by a removal, so no hook is left behind for later tests.
  del(api, &mouseHook);
  del(api, &mouseHook);
  EXPECT_EQ(hostctl::lastCall(), "xqb_delmousehook(" + hook + ")");
  EXPECT_EQ(hostctl::mouseHookCount(), 0);
}

}  // namespace
