// System variables, units, prompts, screens and progress: every operation
// forwards; the conversions take a double first, the selection check an
// ADS name.
#include "OperationTable.h"

namespace {

// No number repeats here, because no row has a defaulted form: the 29 rows cover 146 to 165 and
// 170 to 178. Where a member has two text forms, the A row takes the even number and the W row the
// next odd one, as with 146 and 147 for xqb_setvar. Seven rows have no such pair, among them
// xqb_graphscr and xqb_selcheck. The member pointer and the string must name the same form, since
// swapping A and W in just one of them would still compile.
const legacy::Operation kSystemVariables[] = {
    legacy::op(146, &CVyAPI::xqb_setvarA, "xqb_setvarA"),
    legacy::op(147, &CVyAPI::xqb_setvarW, "xqb_setvarW"),
    legacy::op(148, &CVyAPI::xqb_getvarA, "xqb_getvarA"),
    legacy::op(149, &CVyAPI::xqb_getvarW, "xqb_getvarW"),
    legacy::op(150, &CVyAPI::xqb_cvunitA, "xqb_cvunitA"),
    legacy::op(151, &CVyAPI::xqb_cvunitW, "xqb_cvunitW"),
    legacy::op(152, &CVyAPI::xqb_angtosA, "xqb_angtosA"),
    legacy::op(153, &CVyAPI::xqb_angtosW, "xqb_angtosW"),
    legacy::op(154, &CVyAPI::xqb_rtosA, "xqb_rtosA"),
    legacy::op(155, &CVyAPI::xqb_rtosW, "xqb_rtosW"),
    legacy::op(156, &CVyAPI::xqb_angtofA, "xqb_angtofA"),
    legacy::op(157, &CVyAPI::xqb_angtofW, "xqb_angtofW"),
    legacy::op(158, &CVyAPI::xqb_distofA, "xqb_distofA"),
    legacy::op(159, &CVyAPI::xqb_distofW, "xqb_distofW"),
    legacy::op(160, &CVyAPI::xqb_atofA, "xqb_atofA"),
    legacy::op(161, &CVyAPI::xqb_atofW, "xqb_atofW"),
    legacy::op(162, &CVyAPI::xqb_wcmatchA, "xqb_wcmatchA"),
    legacy::op(163, &CVyAPI::xqb_wcmatchW, "xqb_wcmatchW"),
    legacy::op(164, &CVyAPI::xqb_promptA, "xqb_promptA"),
    legacy::op(165, &CVyAPI::xqb_promptW, "xqb_promptW"),
    legacy::op(170, &CVyAPI::xqb_graphscr, "xqb_graphscr"),
    legacy::op(171, &CVyAPI::xqb_textscr, "xqb_textscr"),
    legacy::op(172, &CVyAPI::xqb_textpage, "xqb_textpage"),
    legacy::op(173, &CVyAPI::xqb_cleartextscr, "xqb_cleartextscr"),
    legacy::op(174, &CVyAPI::xqb_activate_progress_barA, "xqb_activate_progress_barA"),
    legacy::op(175, &CVyAPI::xqb_activate_progress_barW, "xqb_activate_progress_barW"),
    legacy::op(176, &CVyAPI::xqb_hide_progress_bar, "xqb_hide_progress_bar"),
    legacy::op(177, &CVyAPI::xqb_set_progress_state, "xqb_set_progress_state"),
    legacy::op(178, &CVyAPI::xqb_selcheck, "xqb_selcheck"),
};
// ValuesIn turns each table row into its own parameter, so a failure is reported for that row
// alone and the others still run. A new row needs no further registration.
INSTANTIATE_TEST_SUITE_P(SystemVariables, LegacyOperation, ::testing::ValuesIn(kSystemVariables), legacy::rowName);

}  // namespace
