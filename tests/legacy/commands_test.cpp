// Commands, environment, memory, character classes and messages: every
// operation forwards; the one 8-bit text result goes through the string
// callback.
#include "OperationTable.h"

namespace {

// Runs 41 operations through the table-driven suite LegacyOperation, then makes one call by hand
// to look at an output the host fills in. The position numbers are not consecutive: they jump from
// 93 to 108 and from 125 to 127. A position can therefore not be worked out from a row's index and
// has to be written in each row.
const legacy::Operation kCommands[] = {
    legacy::op(90, &CVyAPI::xqb_alertA, "xqb_alertA"),
    legacy::op(91, &CVyAPI::xqb_alertW, "xqb_alertW"),
    legacy::op(92, &CVyAPI::xqb_failA, "xqb_failA"),
    legacy::op(93, &CVyAPI::xqb_failW, "xqb_failW"),
    legacy::op(108, &CVyAPI::xqb_cmdA, "xqb_cmdA"),
    legacy::op(109, &CVyAPI::xqb_cmdW, "xqb_cmdW"),
    legacy::op(110, &CVyAPI::xqb_initdialog, "xqb_initdialog"),
    legacy::op(111, &CVyAPI::xqb_actcmdA, "xqb_actcmdA"),
    legacy::op(112, &CVyAPI::xqb_actcmdW, "xqb_actcmdW"),
    legacy::op(113, &CVyAPI::xqb_delcmdA, "xqb_delcmdA"),
    legacy::op(114, &CVyAPI::xqb_delcmdW, "xqb_delcmdW"),
    legacy::op(115, &CVyAPI::xqb_getcnameA, "xqb_getcnameA"),
    legacy::op(116, &CVyAPI::xqb_getcnameW, "xqb_getcnameW"),
    legacy::op(117, &CVyAPI::xqb_snvalidA, "xqb_snvalidA"),
    legacy::op(118, &CVyAPI::xqb_snvalidW, "xqb_snvalidW"),
    legacy::op(119, &CVyAPI::xqb_fgetenvA, "xqb_fgetenvA"),
    legacy::op(120, &CVyAPI::xqb_fgetenvW, "xqb_fgetenvW"),
    legacy::op(121, &CVyAPI::xqb_getenvA, "xqb_getenvA"),
    legacy::op(122, &CVyAPI::xqb_getenvW, "xqb_getenvW"),
    legacy::op(123, &CVyAPI::xqb_setenvA, "xqb_setenvA"),
    legacy::op(124, &CVyAPI::xqb_setenvW, "xqb_setenvW"),
    legacy::op(125, &CVyAPI::xqb_strmallocA, "xqb_strmallocA"),
    legacy::op(127, &CVyAPI::xqb_strfreeA, "xqb_strfreeA"),
    legacy::op(128, &CVyAPI::xqb_strfreeW, "xqb_strfreeW"),
    legacy::op(129, &CVyAPI::xqb_malloc, "xqb_malloc"),
    legacy::op(130, &CVyAPI::xqb_free, "xqb_free"),
    legacy::op(131, &CVyAPI::xqb_isalpha, "xqb_isalpha"),
    legacy::op(132, &CVyAPI::xqb_isupper, "xqb_isupper"),
    legacy::op(133, &CVyAPI::xqb_islower, "xqb_islower"),
    legacy::op(134, &CVyAPI::xqb_isdigit, "xqb_isdigit"),
    legacy::op(135, &CVyAPI::xqb_isxdigit, "xqb_isxdigit"),
    legacy::op(136, &CVyAPI::xqb_isspace, "xqb_isspace"),
    legacy::op(137, &CVyAPI::xqb_ispunct, "xqb_ispunct"),
    legacy::op(138, &CVyAPI::xqb_isalnum, "xqb_isalnum"),
    legacy::op(139, &CVyAPI::xqb_isprint, "xqb_isprint"),
    legacy::op(140, &CVyAPI::xqb_isgraph, "xqb_isgraph"),
    legacy::op(141, &CVyAPI::xqb_iscntrl, "xqb_iscntrl"),
    legacy::op(142, &CVyAPI::xqb_toupper, "xqb_toupper"),
    legacy::op(143, &CVyAPI::xqb_tolower, "xqb_tolower"),
    legacy::op(144, &CVyAPI::xqbi_notify, "xqbi_notify"),
    legacy::op(145, &CVyAPI::xqbi_notify_short, "xqbi_notify_short"),
};
// The suite receives its own copies of the rows, one parameter for each, and rowName labels them
// so that a failure points at a single operation.
INSTANTIATE_TEST_SUITE_P(Commands, LegacyOperation, ::testing::ValuesIn(kCommands), legacy::rowName);

}  // namespace

namespace {

// What the host writes through an output pointer is the caller's to read.
TEST(LegacyCommands, TheHostWritesThroughTheCallersOutput) {
  // A plain TEST has no fixture object, so the boundary is fetched from its accessor here.
  harness::Boundary& b = harness::Boundary::get();
  // The first parameter is the CVyAPI object; the char** stands for the caller's own variable,
  // which the entry must hand on untouched.
  auto getcname = b.fn<int(void*, const char*, char**)>("CSharp_QORT_DOT_NET_CVyAPI_xqb_getcnameA");
  const char* name = "LINE";
  char* global = nullptr;
  EXPECT_EQ(getcname(hostctl::standInVyAPI(), name, &global), hostctl::kLegacyStatus);
  // The log holds addresses, not contents: finding &global there shows that the host got the
  // caller's variable itself and not a temporary copied back later.
  EXPECT_EQ(hostctl::lastCall(), "xqb_getcnameA(" + harness::addr(name) + "," + harness::addr(&global) + ")");
  // EXPECT_STREQ treats a null pointer as unequal to a text, so a global that was never written
  // fails here instead of crashing.
  EXPECT_STREQ(global, hostctl::kLegacyText);
}

}  // namespace
