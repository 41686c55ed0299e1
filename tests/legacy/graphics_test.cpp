// Graphics, dragging, viewports and tablet: every operation forwards; the
// boolean of xqb_grreadA/W and the text and highlight of xqb_grtextA/W have
// defaults; the drag function reaches the host as given.
#include "OperationTable.h"

namespace {

// Drives the parameterised LegacyOperation tests with one row per exported entry point, pairing a
// CVyAPI member with its expected place in the method table and its export name. Places run from
// 267 to 306 without a gap. Exports that differ only in how many arguments they take share both
// member and place, so 279, 280, 286 and 287 recur. In opDefaults the template number counts the
// arguments the caller still passes, and the values after the name stand for the rest: xqb_grtextA
// has three parameters, so <2> is followed by 0 and <1> by nullptr, 0.
const legacy::Operation kGraphics[] = {
    legacy::op(267, &CVyAPI::xqb_menucmdA, "xqb_menucmdA"),
    legacy::op(268, &CVyAPI::xqb_menucmdW, "xqb_menucmdW"),
    legacy::op(269, &CVyAPI::xqb_findfileA, "xqb_findfileA"),
    legacy::op(270, &CVyAPI::xqb_findfileW, "xqb_findfileW"),
    legacy::op(271, &CVyAPI::xqb_getfiledA, "xqb_getfiledA"),
    legacy::op(272, &CVyAPI::xqb_getfiledW, "xqb_getfiledW"),
    legacy::op(273, &CVyAPI::xqb_handentA, "xqb_handentA"),
    legacy::op(274, &CVyAPI::xqb_handentW, "xqb_handentW"),
    legacy::op(275, &CVyAPI::xqb_transA, "xqb_transA"),
    legacy::op(276, &CVyAPI::xqb_transW, "xqb_transW"),
    legacy::op(277, &CVyAPI::xqb_redraw, "xqb_redraw"),
    legacy::op(278, &CVyAPI::xqb_regen, "xqb_regen"),
    legacy::op(279, &CVyAPI::xqb_grreadA, "xqb_grreadA__SWIG_0"),
    legacy::opDefaults<3>(279, &CVyAPI::xqb_grreadA, "xqb_grreadA__SWIG_1", false),
    legacy::op(280, &CVyAPI::xqb_grreadW, "xqb_grreadW__SWIG_0"),
    legacy::opDefaults<3>(280, &CVyAPI::xqb_grreadW, "xqb_grreadW__SWIG_1", false),
    legacy::op(281, &CVyAPI::xqb_capture_grread, "xqb_capture_grread"),
    legacy::op(282, &CVyAPI::xqb_release_grread, "xqb_release_grread"),
    legacy::op(283, &CVyAPI::xqb_grdraw, "xqb_grdraw"),
    legacy::op(284, &CVyAPI::xqb_grvecsA, "xqb_grvecsA"),
    legacy::op(285, &CVyAPI::xqb_grvecsW, "xqb_grvecsW"),
    legacy::op(286, &CVyAPI::xqb_grtextA, "xqb_grtextA__SWIG_0"),
    legacy::opDefaults<2>(286, &CVyAPI::xqb_grtextA, "xqb_grtextA__SWIG_1", 0),
    legacy::opDefaults<1>(286, &CVyAPI::xqb_grtextA, "xqb_grtextA__SWIG_2", nullptr, 0),
    legacy::op(287, &CVyAPI::xqb_grtextW, "xqb_grtextW__SWIG_0"),
    legacy::opDefaults<2>(287, &CVyAPI::xqb_grtextW, "xqb_grtextW__SWIG_1", 0),
    legacy::opDefaults<1>(287, &CVyAPI::xqb_grtextW, "xqb_grtextW__SWIG_2", nullptr, 0),
    legacy::op(288, &CVyAPI::xqb_grclear, "xqb_grclear"),
    legacy::op(289, &CVyAPI::xqb_osnapA, "xqb_osnapA"),
    legacy::op(290, &CVyAPI::xqb_osnapW, "xqb_osnapW"),
    legacy::op(291, &CVyAPI::xqb_osnap_mode, "xqb_osnap_mode"),
    legacy::op(292, &CVyAPI::xqb_getsnapmodeA, "xqb_getsnapmodeA"),
    legacy::op(293, &CVyAPI::xqb_getsnapmodeW, "xqb_getsnapmodeW"),
    legacy::op(294, &CVyAPI::xqb_appinters, "xqb_appinters"),
    legacy::op(295, &CVyAPI::xqb_textboxA, "xqb_textboxA"),
    legacy::op(296, &CVyAPI::xqb_textboxW, "xqb_textboxW"),
    legacy::op(297, &CVyAPI::xqb_getcurr_mousepos, "xqb_getcurr_mousepos"),
    legacy::op(298, &CVyAPI::xqb_draggenA, "xqb_draggenA"),
    legacy::op(299, &CVyAPI::xqb_draggenW, "xqb_draggenW"),
    legacy::op(300, &CVyAPI::xqb_init_dragmodeA, "xqb_init_dragmodeA"),
    legacy::op(301, &CVyAPI::xqb_init_dragmodeW, "xqb_init_dragmodeW"),
    legacy::op(302, &CVyAPI::xqb_exit_dragmode, "xqb_exit_dragmode"),
    legacy::op(303, &CVyAPI::xqb_vportsA, "xqb_vportsA"),
    legacy::op(304, &CVyAPI::xqb_vportsW, "xqb_vportsW"),
    legacy::op(305, &CVyAPI::xqb_tabletinfoA, "xqb_tabletinfoA"),
    legacy::op(306, &CVyAPI::xqb_tabletinfoW, "xqb_tabletinfoW"),
};
// GoogleTest makes one test per row for each test body of LegacyOperation, so a new entry needs no
// count changed here, while a dropped row silently drops its checks. The names that rowName
// returns must be unique within this instantiation and hold only letters, digits and underscores.
// The Graphics prefix keeps these tests apart from the other instantiations of LegacyOperation.
INSTANTIATE_TEST_SUITE_P(Graphics, LegacyOperation, ::testing::ValuesIn(kGraphics), legacy::rowName);

}  // namespace
