// Native drawing files: every operation forwards its parameters and
// returns the host's status; the title records travel as pointers.
#include "OperationTable.h"

namespace {

// Positions run from 307 to 327 without a gap. Operations that take text have an A and a W row,
// while save, close and closevport have a single row. The title records are pointers in the host's
// own signatures too, so plain op rows are enough and no by-value type has to be declared
// beforehand.
const legacy::Operation kDrawingFiles[] = {
    legacy::op(307, &CVyAPI::xqb_wrznewA, "xqb_wrznewA"),
    legacy::op(308, &CVyAPI::xqb_wrznewW, "xqb_wrznewW"),
    legacy::op(309, &CVyAPI::xqb_wrzrnewA, "xqb_wrzrnewA"),
    legacy::op(310, &CVyAPI::xqb_wrzrnewW, "xqb_wrzrnewW"),
    legacy::op(311, &CVyAPI::xqb_wrzopenA, "xqb_wrzopenA"),
    legacy::op(312, &CVyAPI::xqb_wrzopenW, "xqb_wrzopenW"),
    legacy::op(313, &CVyAPI::xqb_wrzropenA, "xqb_wrzropenA"),
    legacy::op(314, &CVyAPI::xqb_wrzropenW, "xqb_wrzropenW"),
    legacy::op(315, &CVyAPI::xqb_wrzsave, "xqb_wrzsave"),
    legacy::op(316, &CVyAPI::xqb_wrzsaveasA, "xqb_wrzsaveasA"),
    legacy::op(317, &CVyAPI::xqb_wrzsaveasW, "xqb_wrzsaveasW"),
    legacy::op(318, &CVyAPI::xqb_wrzclose, "xqb_wrzclose"),
    legacy::op(319, &CVyAPI::xqb_wrzclosevport, "xqb_wrzclosevport"),
    legacy::op(320, &CVyAPI::xqb_wrznamesA, "xqb_wrznamesA"),
    legacy::op(321, &CVyAPI::xqb_wrznamesW, "xqb_wrznamesW"),
    legacy::op(322, &CVyAPI::xqb_getwrzinfoA, "xqb_getwrzinfoA"),
    legacy::op(323, &CVyAPI::xqb_getwrzinfoW, "xqb_getwrzinfoW"),
    legacy::op(324, &CVyAPI::xqb_setwrzinfoA, "xqb_setwrzinfoA"),
    legacy::op(325, &CVyAPI::xqb_setwrzinfoW, "xqb_setwrzinfoW"),
    legacy::op(326, &CVyAPI::xqb_getpreviewbitmapA, "xqb_getpreviewbitmapA"),
    legacy::op(327, &CVyAPI::xqb_getpreviewbitmapW, "xqb_getpreviewbitmapW"),
};
// ValuesIn copies the rows when the tests are registered. The prefix keeps these tests apart from
// other tables that instantiate the same LegacyOperation suite.
INSTANTIATE_TEST_SUITE_P(DrawingFiles, LegacyOperation, ::testing::ValuesIn(kDrawingFiles), legacy::rowName);

}  // namespace
