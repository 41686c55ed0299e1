// Geometry and user input: every operation forwards; angle and distance
// return doubles (0.0 after a host error), the polar point nothing; the
// buffer sizes are size_t, zero-extended from 32 bits.
#include "OperationTable.h"

namespace {

// Feeds the LegacyOperation tests with the exports for geometry and user input, one row per
// method, at places 239 to 266 of the CVyAPI table without a gap. No place recurs, since none of
// these methods has a shorter form with defaults. The six rows that take a buffer size use opSized
// instead of op, and its template number varies with the signature: 2 for keywords, 1 for input
// and 3 for strings.
const legacy::Operation kUserInput[] = {
    legacy::op(239, &CVyAPI::xqb_inters, "xqb_inters"),
    legacy::op(240, &CVyAPI::xqb_angle, "xqb_angle"),
    legacy::op(241, &CVyAPI::xqb_distance, "xqb_distance"),
    legacy::op(242, &CVyAPI::xqb_polar, "xqb_polar"),
    legacy::op(243, &CVyAPI::xqb_initgetA, "xqb_initgetA"),
    legacy::op(244, &CVyAPI::xqb_initgetW, "xqb_initgetW"),
    legacy::op(245, &CVyAPI::xqb_getangleA, "xqb_getangleA"),
    legacy::op(246, &CVyAPI::xqb_getangleW, "xqb_getangleW"),
    legacy::op(247, &CVyAPI::xqb_getcornerA, "xqb_getcornerA"),
    legacy::op(248, &CVyAPI::xqb_getcornerW, "xqb_getcornerW"),
    legacy::op(249, &CVyAPI::xqb_getdistA, "xqb_getdistA"),
    legacy::op(250, &CVyAPI::xqb_getdistW, "xqb_getdistW"),
    legacy::op(251, &CVyAPI::xqb_getorientA, "xqb_getorientA"),
    legacy::op(252, &CVyAPI::xqb_getorientW, "xqb_getorientW"),
    legacy::op(253, &CVyAPI::xqb_getpointA, "xqb_getpointA"),
    legacy::op(254, &CVyAPI::xqb_getpointW, "xqb_getpointW"),
    legacy::op(255, &CVyAPI::xqb_getintA, "xqb_getintA"),
    legacy::op(256, &CVyAPI::xqb_getintW, "xqb_getintW"),
    legacy::opSized<2>(257, &CVyAPI::xqb_getkwordA, "xqb_getkwordA"),
    legacy::opSized<2>(258, &CVyAPI::xqb_getkwordW, "xqb_getkwordW"),
    legacy::op(259, &CVyAPI::xqb_getrealA, "xqb_getrealA"),
    legacy::op(260, &CVyAPI::xqb_getrealW, "xqb_getrealW"),
    legacy::opSized<1>(261, &CVyAPI::xqb_getinputA, "xqb_getinputA"),
    legacy::opSized<1>(262, &CVyAPI::xqb_getinputW, "xqb_getinputW"),
    legacy::opSized<3>(263, &CVyAPI::xqb_getstringA, "xqb_getstringA"),
    legacy::opSized<3>(264, &CVyAPI::xqb_getstringW, "xqb_getstringW"),
    legacy::op(265, &CVyAPI::xqb_setosnapinactive, "xqb_setosnapinactive"),
    legacy::op(266, &CVyAPI::xqb_usrbrk, "xqb_usrbrk"),
};
// The rows expand into separate tests, so a failure points to a single export. The UserInput
// prefix must differ from that of other LegacyOperation instantiations, and rowName must give
// distinct names within this one.
INSTANTIATE_TEST_SUITE_P(UserInput, LegacyOperation, ::testing::ValuesIn(kUserInput), legacy::rowName);

}  // namespace
