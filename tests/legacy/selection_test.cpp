// Selection sets: every operation forwards; each ADS name is its own block,
// converted in parameter order; the boolean of xqb_ssadd and the flags of
// xqb_ssnamexA/W have defaults.
#include "OperationTable.h"

namespace {

// Each row ties a number and a name string to a CVyAPI member. The compiler checks the member
// pointer but neither the number nor the string, so a slip in those still builds. Numbers run from
// 87 to 89 and from 179 to 193, and an overload repeats its member's number: 183 appears once
// through op as __SWIG_0 and once through opDefaults as __SWIG_1, with true as the trailing value.
const legacy::Operation kSelectionSets[] = {
    legacy::op(87, &CVyAPI::xqb_ssgetfirstA, "xqb_ssgetfirstA"),
    legacy::op(88, &CVyAPI::xqb_ssgetfirstW, "xqb_ssgetfirstW"),
    legacy::op(89, &CVyAPI::xqb_sssetfirst, "xqb_sssetfirst"),
    legacy::op(179, &CVyAPI::xqb_ssgetA, "xqb_ssgetA"),
    legacy::op(180, &CVyAPI::xqb_ssgetW, "xqb_ssgetW"),
    legacy::op(181, &CVyAPI::xqb_ssfree, "xqb_ssfree"),
    legacy::op(182, &CVyAPI::xqb_sslength, "xqb_sslength"),
    legacy::op(183, &CVyAPI::xqb_ssadd, "xqb_ssadd__SWIG_0"),
    legacy::opDefaults<3>(183, &CVyAPI::xqb_ssadd, "xqb_ssadd__SWIG_1", true),
    legacy::op(184, &CVyAPI::xqb_ssname, "xqb_ssname"),
    legacy::op(185, &CVyAPI::xqb_ssnamexA, "xqb_ssnamexA__SWIG_0"),
    legacy::opDefaults<3>(185, &CVyAPI::xqb_ssnamexA, "xqb_ssnamexA__SWIG_1", 0),
    legacy::op(186, &CVyAPI::xqb_ssnamexW, "xqb_ssnamexW__SWIG_0"),
    legacy::opDefaults<3>(186, &CVyAPI::xqb_ssnamexW, "xqb_ssnamexW__SWIG_1", 0),
    legacy::op(187, &CVyAPI::xqb_ssdbnr, "xqb_ssdbnr"),
    legacy::op(188, &CVyAPI::xqb_ssmemb, "xqb_ssmemb"),
    legacy::op(189, &CVyAPI::xqb_ssdel, "xqb_ssdel"),
    legacy::op(190, &CVyAPI::xqb_ssdel_all, "xqb_ssdel_all"),
    legacy::op(191, &CVyAPI::xqb_xformss, "xqb_xformss"),
    legacy::op(192, &CVyAPI::xqb_norm_dxfcode, "xqb_norm_dxfcode"),
    legacy::op(193, &CVyAPI::xqbi_ssinc, "xqbi_ssinc"),
};
// googletest needs distinct test names within one instantiation. Rows that share 183, 185 or 186
// differ in their strings, so keep the __SWIG suffixes.
INSTANTIATE_TEST_SUITE_P(SelectionSets, LegacyOperation, ::testing::ValuesIn(kSelectionSets), legacy::rowName);

}  // namespace
