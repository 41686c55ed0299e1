// Symbol tables: every operation forwards, each form to its own host
// operation; xqb_tblobjnameA/W take the entry's name as a block.
#include "OperationTable.h"

namespace {

// The numbers run from 219 to 238 without a gap, two for each of ten operations. Here the A form
// has the odd number and the W form the even one after it, as with 219 and 220 for xqb_tblnext, so
// parity can't be carried over from another table. A row put in the middle must bring its own
// number, as position in the array does not set it.
const legacy::Operation kSymbolTables[] = {
    legacy::op(219, &CVyAPI::xqb_tblnextA, "xqb_tblnextA"),
    legacy::op(220, &CVyAPI::xqb_tblnextW, "xqb_tblnextW"),
    legacy::op(221, &CVyAPI::xqb_tblsearchA, "xqb_tblsearchA"),
    legacy::op(222, &CVyAPI::xqb_tblsearchW, "xqb_tblsearchW"),
    legacy::op(223, &CVyAPI::xqb_tblobjnameA, "xqb_tblobjnameA"),
    legacy::op(224, &CVyAPI::xqb_tblobjnameW, "xqb_tblobjnameW"),
    legacy::op(225, &CVyAPI::xqb_tblmodA, "xqb_tblmodA"),
    legacy::op(226, &CVyAPI::xqb_tblmodW, "xqb_tblmodW"),
    legacy::op(227, &CVyAPI::xqb_tblmakeA, "xqb_tblmakeA"),
    legacy::op(228, &CVyAPI::xqb_tblmakeW, "xqb_tblmakeW"),
    legacy::op(229, &CVyAPI::xqb_tblsetA, "xqb_tblsetA"),
    legacy::op(230, &CVyAPI::xqb_tblsetW, "xqb_tblsetW"),
    legacy::op(231, &CVyAPI::xqb_tblrenA, "xqb_tblrenA"),
    legacy::op(232, &CVyAPI::xqb_tblrenW, "xqb_tblrenW"),
    legacy::op(233, &CVyAPI::xqb_tbldelA, "xqb_tbldelA"),
    legacy::op(234, &CVyAPI::xqb_tbldelW, "xqb_tbldelW"),
    legacy::op(235, &CVyAPI::xqb_tblpurgeA, "xqb_tblpurgeA"),
    legacy::op(236, &CVyAPI::xqb_tblpurgeW, "xqb_tblpurgeW"),
    legacy::op(237, &CVyAPI::xqb_tblcheckrefA, "xqb_tblcheckrefA"),
    legacy::op(238, &CVyAPI::xqb_tblcheckrefW, "xqb_tblcheckrefW"),
};
// The prefix SymbolTables keeps these cases apart from other instantiations of LegacyOperation,
// and can be used in a test filter to run this table alone.
INSTANTIATE_TEST_SUITE_P(SymbolTables, LegacyOperation, ::testing::ValuesIn(kSymbolTables), legacy::rowName);

}  // namespace
