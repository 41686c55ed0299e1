// Palettes and toolbars: every operation forwards; the toolbar-matrix add
// has a form that passes its default, the visibility switch a boolean.
#include "OperationTable.h"

namespace {

// The 37 rows cover the 35 numbers from 52 to 86, because 65 and 66 each appear twice. Both full
// forms come first, then both short forms, so the numbers step back from 66 to 65. The short forms
// go through opDefaults with -1 as the trailing value, and a change to that default has to be made
// in the A and the W row alike. xqb_palopendlg, at 62, has no second text form, which moves the A
// rows from even numbers to odd ones after it.
const legacy::Operation kToolbars[] = {
    legacy::op(52, &CVyAPI::xqb_palgetnameslistA, "xqb_palgetnameslistA"),
    legacy::op(53, &CVyAPI::xqb_palgetnameslistW, "xqb_palgetnameslistW"),
    legacy::op(54, &CVyAPI::xqb_palloadA, "xqb_palloadA"),
    legacy::op(55, &CVyAPI::xqb_palloadW, "xqb_palloadW"),
    legacy::op(56, &CVyAPI::xqb_palunloadA, "xqb_palunloadA"),
    legacy::op(57, &CVyAPI::xqb_palunloadW, "xqb_palunloadW"),
    legacy::op(58, &CVyAPI::xqb_palshowA, "xqb_palshowA"),
    legacy::op(59, &CVyAPI::xqb_palshowW, "xqb_palshowW"),
    legacy::op(60, &CVyAPI::xqb_palhideA, "xqb_palhideA"),
    legacy::op(61, &CVyAPI::xqb_palhideW, "xqb_palhideW"),
    legacy::op(62, &CVyAPI::xqb_palopendlg, "xqb_palopendlg"),
    legacy::op(63, &CVyAPI::xqb_toolbarmatrixgetnameslistA, "xqb_toolbarmatrixgetnameslistA"),
    legacy::op(64, &CVyAPI::xqb_toolbarmatrixgetnameslistW, "xqb_toolbarmatrixgetnameslistW"),
    legacy::op(65, &CVyAPI::xqb_toolbarmatrixtoolbaraddA, "xqb_toolbarmatrixtoolbaraddA__SWIG_0"),
    legacy::op(66, &CVyAPI::xqb_toolbarmatrixtoolbaraddW, "xqb_toolbarmatrixtoolbaraddW__SWIG_0"),
    legacy::opDefaults<1>(65, &CVyAPI::xqb_toolbarmatrixtoolbaraddA, "xqb_toolbarmatrixtoolbaraddA__SWIG_1", -1),
    legacy::opDefaults<1>(66, &CVyAPI::xqb_toolbarmatrixtoolbaraddW, "xqb_toolbarmatrixtoolbaraddW__SWIG_1", -1),
    legacy::op(67, &CVyAPI::xqb_toolbarmatrixtoolbarremoveA, "xqb_toolbarmatrixtoolbarremoveA"),
    legacy::op(68, &CVyAPI::xqb_toolbarmatrixtoolbarremoveW, "xqb_toolbarmatrixtoolbarremoveW"),
    legacy::op(69, &CVyAPI::xqb_toolbarmatrixtoolbarstategetA, "xqb_toolbarmatrixtoolbarstategetA"),
    legacy::op(70, &CVyAPI::xqb_toolbarmatrixtoolbarstategetW, "xqb_toolbarmatrixtoolbarstategetW"),
    legacy::op(71, &CVyAPI::xqb_toolbarmatrixtoolbarstatesetA, "xqb_toolbarmatrixtoolbarstatesetA"),
    legacy::op(72, &CVyAPI::xqb_toolbarmatrixtoolbarstatesetW, "xqb_toolbarmatrixtoolbarstatesetW"),
    legacy::op(73, &CVyAPI::xqb_toolbarstategetA, "xqb_toolbarstategetA"),
    legacy::op(74, &CVyAPI::xqb_toolbarstategetW, "xqb_toolbarstategetW"),
    legacy::op(75, &CVyAPI::xqb_toolbarstatesetA, "xqb_toolbarstatesetA"),
    legacy::op(76, &CVyAPI::xqb_toolbarstatesetW, "xqb_toolbarstatesetW"),
    legacy::op(77, &CVyAPI::xqb_toolbarmatrixstategetA, "xqb_toolbarmatrixstategetA"),
    legacy::op(78, &CVyAPI::xqb_toolbarmatrixstategetW, "xqb_toolbarmatrixstategetW"),
    legacy::op(79, &CVyAPI::xqb_toolbarmatrixstatesetA, "xqb_toolbarmatrixstatesetA"),
    legacy::op(80, &CVyAPI::xqb_toolbarmatrixstatesetW, "xqb_toolbarmatrixstatesetW"),
    legacy::op(81, &CVyAPI::xqb_all_toolbars_visibleA, "xqb_all_toolbars_visibleA"),
    legacy::op(82, &CVyAPI::xqb_all_toolbars_visibleW, "xqb_all_toolbars_visibleW"),
    legacy::op(83, &CVyAPI::xqb_toolbar_existsA, "xqb_toolbar_existsA"),
    legacy::op(84, &CVyAPI::xqb_toolbar_existsW, "xqb_toolbar_existsW"),
    legacy::op(85, &CVyAPI::xqb_toolbarstateA, "xqb_toolbarstateA"),
    legacy::op(86, &CVyAPI::xqb_toolbarstateW, "xqb_toolbarstateW"),
};
// The two rows for 65, like those for 66, share a number and a member, so only their strings and
// the default tell them apart in the results.
INSTANTIATE_TEST_SUITE_P(Toolbars, LegacyOperation, ::testing::ValuesIn(kToolbars), legacy::rowName);

// The rows pass non-zero booleans; zero reaches the host as 0.
TEST(LegacyToolbars, ABooleanOfZeroReachesTheHostAsZero) {
  // This is a plain TEST with no fixture, so it has to fetch the shared boundary itself.
  harness::Boundary& b = harness::Boundary::get();
  // The boolean crosses as unsigned, which lets a caller pass values other than 0 and 1. The
  // function is looked up by its string, so the compiler can't compare this signature with the
  // exported one.
  auto visible = b.fn<int(void*, unsigned, const char*, int*)>("CSharp_QORT_DOT_NET_CVyAPI_xqb_all_toolbars_visibleA");
  // Both pointers stay null in the two calls, so the boolean is the only argument that varies.
  visible(hostctl::standInVyAPI(), 0, nullptr, nullptr);
  // Read the record before calling again, since lastCall gives only the latest call. The object is
  // not part of the text, which starts with the boolean.
  EXPECT_EQ(hostctl::lastCall(), "xqb_all_toolbars_visibleA(0,null,null)");
  // 5 is neither 0 nor 1, so it tells a conversion to boolean from a plain copy of the integer.
  visible(hostctl::standInVyAPI(), 5, nullptr, nullptr);
  // A copied value would be recorded as 5 here. The text also differs from the first one, so a
  // record left over from the earlier call would fail.
  EXPECT_EQ(hostctl::lastCall(), "xqb_all_toolbars_visibleA(1,null,null)");
}

}  // namespace
