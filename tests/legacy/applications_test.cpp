// Application registration, loading and function evaluation: every
// operation forwards; the one value read through a pointer and the ADS
// name are the rows' own conversions.
#include "OperationTable.h"

namespace {

// Hands 51 rows to the parameterized suite LegacyOperation, so that its tests run for each row. A
// row ties together a position number, a pointer to a CVyAPI member and that member's name as
// text. The members have many different signatures, yet they fit in one array because legacy::op
// turns each into the same Operation type. The compiler checks that the member exists but not that
// the text matches it, so the two must be kept equal by hand. The numbers run from 1 to 51 without
// a gap.
const legacy::Operation kApplications[] = {
    legacy::op(1, &CVyAPI::xqb_regappA, "xqb_regappA"),
    legacy::op(2, &CVyAPI::xqb_regappW, "xqb_regappW"),
    legacy::op(3, &CVyAPI::xqb_registerA, "xqb_registerA"),
    legacy::op(4, &CVyAPI::xqb_registerW, "xqb_registerW"),
    legacy::op(5, &CVyAPI::xqb_register_paramA, "xqb_register_paramA"),
    legacy::op(6, &CVyAPI::xqb_register_paramW, "xqb_register_paramW"),
    legacy::op(7, &CVyAPI::xqb_register_funcA, "xqb_register_funcA"),
    legacy::op(8, &CVyAPI::xqb_register_funcW, "xqb_register_funcW"),
    legacy::op(9, &CVyAPI::xqb_unregisterA, "xqb_unregisterA"),
    legacy::op(10, &CVyAPI::xqb_unregisterW, "xqb_unregisterW"),
    legacy::op(11, &CVyAPI::xqb_getcfgA, "xqb_getcfgA"),
    legacy::op(12, &CVyAPI::xqb_getcfgW, "xqb_getcfgW"),
    legacy::op(13, &CVyAPI::xqb_setcfgA, "xqb_setcfgA"),
    legacy::op(14, &CVyAPI::xqb_setcfgW, "xqb_setcfgW"),
    legacy::op(15, &CVyAPI::xqb_loadA, "xqb_loadA"),
    legacy::op(16, &CVyAPI::xqb_loadW, "xqb_loadW"),
    legacy::op(17, &CVyAPI::xqb_xloadA, "xqb_xloadA"),
    legacy::op(18, &CVyAPI::xqb_xloadW, "xqb_xloadW"),
    legacy::op(19, &CVyAPI::xqb_xunloadA, "xqb_xunloadA"),
    legacy::op(20, &CVyAPI::xqb_xunloadW, "xqb_xunloadW"),
    legacy::op(21, &CVyAPI::xqb_getargsA, "xqb_getargsA"),
    legacy::op(22, &CVyAPI::xqb_getargsW, "xqb_getargsW"),
    legacy::op(23, &CVyAPI::xqb_retint, "xqb_retint"),
    legacy::op(24, &CVyAPI::xqb_retreal, "xqb_retreal"),
    legacy::op(25, &CVyAPI::xqb_retpoint, "xqb_retpoint"),
    legacy::op(26, &CVyAPI::xqb_retnil, "xqb_retnil"),
    legacy::op(27, &CVyAPI::xqb_rett, "xqb_rett"),
    legacy::op(28, &CVyAPI::xqb_retvoid, "xqb_retvoid"),
    legacy::op(29, &CVyAPI::xqb_retstrA, "xqb_retstrA"),
    legacy::op(30, &CVyAPI::xqb_retstrW, "xqb_retstrW"),
    legacy::op(31, &CVyAPI::xqb_retname, "xqb_retname"),
    legacy::op(32, &CVyAPI::xqb_retlistA, "xqb_retlistA"),
    legacy::op(33, &CVyAPI::xqb_retlistW, "xqb_retlistW"),
    legacy::op(34, &CVyAPI::xqb_retvalA, "xqb_retvalA"),
    legacy::op(35, &CVyAPI::xqb_retvalW, "xqb_retvalW"),
    legacy::op(36, &CVyAPI::xqb_invokeA, "xqb_invokeA"),
    legacy::op(37, &CVyAPI::xqb_invokeW, "xqb_invokeW"),
    legacy::op(38, &CVyAPI::xqb_invoke_lispA, "xqb_invoke_lispA"),
    legacy::op(39, &CVyAPI::xqb_invoke_lispW, "xqb_invoke_lispW"),
    legacy::op(40, &CVyAPI::xqb_loadedA, "xqb_loadedA"),
    legacy::op(41, &CVyAPI::xqb_loadedW, "xqb_loadedW"),
    legacy::op(42, &CVyAPI::xqb_drxloadA, "xqb_drxloadA"),
    legacy::op(43, &CVyAPI::xqb_drxloadW, "xqb_drxloadW"),
    legacy::op(44, &CVyAPI::xqb_drxunloadA, "xqb_drxunloadA"),
    legacy::op(45, &CVyAPI::xqb_drxunloadW, "xqb_drxunloadW"),
    legacy::op(46, &CVyAPI::xqb_getsymA, "xqb_getsymA"),
    legacy::op(47, &CVyAPI::xqb_getsymW, "xqb_getsymW"),
    legacy::op(48, &CVyAPI::xqb_putsymA, "xqb_putsymA"),
    legacy::op(49, &CVyAPI::xqb_putsymW, "xqb_putsymW"),
    legacy::op(50, &CVyAPI::xqb_getininameA, "xqb_getininameA"),
    legacy::op(51, &CVyAPI::xqb_getininameW, "xqb_getininameW"),
};
// ValuesIn gives the suite one parameter for each element of the array, so adding a row adds its
// tests and no other line has to change. legacy::rowName supplies the name of each case;
// GoogleTest accepts only unique names made of letters, digits and underscores, so two rows that
// yield the same name are refused. The prefix Applications has to differ from that of other
// instantiations of LegacyOperation in one program.
INSTANTIATE_TEST_SUITE_P(Applications, LegacyOperation, ::testing::ValuesIn(kApplications), legacy::rowName);

}  // namespace
