// Configuration, registry, files and dictionaries; curve queries,
// translation and extended-data size; the dialog functions and the dialog
// control language; resources, support paths, the modeless hook, printers
// and preferences: every operation forwards, converting only ADS names, the
// translation size and the window and instance handles.
#include <cstring>
#include <sstream>
#include "OperationTable.h"

// The handles cross as pointers to their values.
template <>
struct legacy::CrossesByPointer<HWND> : std::true_type {};
// Both specializations have to stand before the table below, because a template may not be
// specialized after a use has already instantiated it. They also have to stay outside the unnamed
// namespace, which does not enclose legacy. A handle parameter of type HWND is thus passed to the
// exported entry as HWND*, as the null-handle test at the end of the file shows.
template <>
struct legacy::CrossesByPointer<HINSTANCE> : std::true_type {};

namespace {

// The translation pair's size crosses as 32 bits and reaches the host
// zero-extended; the row passes all 32 bits set.
template <class P1, class P2, class P3>
legacy::Operation sizedRow(int position, int (CVyAPI::*member)(P1, P2, P3, size_t), const char* name) {
  // The row keeps two positions: the number written in the table and the one positionOf derives
  // from the member pointer. The last field, run, starts empty and is filled below.
  legacy::Operation row{legacy::entryName(name), position, legacy::positionOf(member), nullptr};
  // The lambda captures this local string by value. It needs the entry name long after sizedRow
  // has returned, so it must hold its own copy and not refer to row.
  std::string entry = row.entry;
  // The outer lambda copies member and entry, since it is stored in the row and called later. The
  // two inner lambdas capture by reference, which holds only while this call is running, so they
  // must not be kept beyond it.
  row.run = [=](bool failing) {
    using namespace legacy;
    CVyAPI* api = hostctl::standInVyAPI();
    // exercise receives two ways of making one call: the first invokes the CVyAPI member directly,
    // the second goes through the exported entry. Both take their first three arguments from the
    // same sample indexes 0, 1 and 2, so an index changed in one must be changed in the other.
    exercise<int>(
        failing, false,
        [&](Samples& s) {
          // This is the value the host should see: 4294967295 in a 64-bit size_t, with the upper
          // half zero. Had the entry widened the number as a signed int, the host would get
          // 0xFFFFFFFFFFFFFFFF instead, and the two calls would differ.
          return (api->*member)(hostArg<P1>(s, 0), hostArg<P2>(s, 1), hostArg<P3>(s, 2), size_t(4294967295u));
        },
        [&](Samples& s) {
          using Entry = int(void*, Boundary<P1>, Boundary<P2>, Boundary<P3>, unsigned int);
          // The entry's last parameter is unsigned int although the member takes size_t. The
          // function type is spelled out here because a wrong one would still compile: the entry
          // is looked up by name, and its real signature is not checked.
          return entryPoint<Entry>(entry)(api, boundaryArg<P1>(s, 0), boundaryArg<P2>(s, 1), boundaryArg<P3>(s, 2),
                                          0xFFFFFFFFu);
        });
  };
  return row;
}

// The table holds 189 rows numbered 406 to 594 without a gap. Where an operation has an A and a W
// form, A comes first, except at 475 and 476, where xqb_xdsizeW precedes xqb_xdsizeA; sorting that
// pair like the others would give both members the wrong number. The two translate rows use
// sizedRow instead of legacy::op because their last parameter is size_t in the member and unsigned
// int in the exported entry.
const legacy::Operation kRows[] = {
    legacy::op(406, &CVyAPI::xqb_getconfstringA, "xqb_getconfstringA"),
    legacy::op(407, &CVyAPI::xqb_getconfstringW, "xqb_getconfstringW"),
    legacy::op(408, &CVyAPI::xqb_getconfintA, "xqb_getconfintA"),
    legacy::op(409, &CVyAPI::xqb_getconfintW, "xqb_getconfintW"),
    legacy::op(410, &CVyAPI::xqb_setconfstringA, "xqb_setconfstringA"),
    legacy::op(411, &CVyAPI::xqb_setconfstringW, "xqb_setconfstringW"),
    legacy::op(412, &CVyAPI::xqb_setconfintA, "xqb_setconfintA"),
    legacy::op(413, &CVyAPI::xqb_setconfintW, "xqb_setconfintW"),
    legacy::op(414, &CVyAPI::xqb_registry_deleteA, "xqb_registry_deleteA"),
    legacy::op(415, &CVyAPI::xqb_registry_deleteW, "xqb_registry_deleteW"),
    legacy::op(416, &CVyAPI::xqb_registry_descendentsA, "xqb_registry_descendentsA"),
    legacy::op(417, &CVyAPI::xqb_registry_descendentsW, "xqb_registry_descendentsW"),
    legacy::op(418, &CVyAPI::xqb_registry_readA, "xqb_registry_readA"),
    legacy::op(419, &CVyAPI::xqb_registry_readW, "xqb_registry_readW"),
    legacy::op(420, &CVyAPI::xqb_registry_writeA, "xqb_registry_writeA"),
    legacy::op(421, &CVyAPI::xqb_registry_writeW, "xqb_registry_writeW"),
    legacy::op(422, &CVyAPI::xqb_file_deleteA, "xqb_file_deleteA"),
    legacy::op(423, &CVyAPI::xqb_file_deleteW, "xqb_file_deleteW"),
    legacy::op(424, &CVyAPI::xqb_file_copyA, "xqb_file_copyA"),
    legacy::op(425, &CVyAPI::xqb_file_copyW, "xqb_file_copyW"),
    legacy::op(426, &CVyAPI::xqb_file_renameA, "xqb_file_renameA"),
    legacy::op(427, &CVyAPI::xqb_file_renameW, "xqb_file_renameW"),
    legacy::op(428, &CVyAPI::xqb_file_sizeA, "xqb_file_sizeA"),
    legacy::op(429, &CVyAPI::xqb_file_sizeW, "xqb_file_sizeW"),
    legacy::op(430, &CVyAPI::xqb_file_systimeA, "xqb_file_systimeA"),
    legacy::op(431, &CVyAPI::xqb_file_systimeW, "xqb_file_systimeW"),
    legacy::op(432, &CVyAPI::xqb_file_directory_pA, "xqb_file_directory_pA"),
    legacy::op(433, &CVyAPI::xqb_file_directory_pW, "xqb_file_directory_pW"),
    legacy::op(434, &CVyAPI::xqb_directory_filesA, "xqb_directory_filesA"),
    legacy::op(435, &CVyAPI::xqb_directory_filesW, "xqb_directory_filesW"),
    legacy::op(436, &CVyAPI::xqb_filename_directoryA, "xqb_filename_directoryA"),
    legacy::op(437, &CVyAPI::xqb_filename_directoryW, "xqb_filename_directoryW"),
    legacy::op(438, &CVyAPI::xqb_filename_baseA, "xqb_filename_baseA"),
    legacy::op(439, &CVyAPI::xqb_filename_baseW, "xqb_filename_baseW"),
    legacy::op(440, &CVyAPI::xqb_filename_extensionA, "xqb_filename_extensionA"),
    legacy::op(441, &CVyAPI::xqb_filename_extensionW, "xqb_filename_extensionW"),
    legacy::op(442, &CVyAPI::xqb_filename_mktempA, "xqb_filename_mktempA"),
    legacy::op(443, &CVyAPI::xqb_filename_mktempW, "xqb_filename_mktempW"),
    legacy::op(444, &CVyAPI::xqb_dictionary_addA, "xqb_dictionary_addA"),
    legacy::op(445, &CVyAPI::xqb_dictionary_addW, "xqb_dictionary_addW"),
    legacy::op(446, &CVyAPI::xqb_dictionary_deleteA, "xqb_dictionary_deleteA"),
    legacy::op(447, &CVyAPI::xqb_dictionary_deleteW, "xqb_dictionary_deleteW"),
    legacy::op(448, &CVyAPI::xqb_dictionary_nextA, "xqb_dictionary_nextA"),
    legacy::op(449, &CVyAPI::xqb_dictionary_nextW, "xqb_dictionary_nextW"),
    legacy::op(450, &CVyAPI::xqb_dictionary_searchA, "xqb_dictionary_searchA"),
    legacy::op(451, &CVyAPI::xqb_dictionary_searchW, "xqb_dictionary_searchW"),
    legacy::op(452, &CVyAPI::xqb_dictionary_renameA, "xqb_dictionary_renameA"),
    legacy::op(453, &CVyAPI::xqb_dictionary_renameW, "xqb_dictionary_renameW"),
    legacy::op(454, &CVyAPI::xqb_namedobjdict, "xqb_namedobjdict"),
    legacy::op(455, &CVyAPI::xqb_curve_getarea, "xqb_curve_getarea"),
    legacy::op(456, &CVyAPI::xqb_curve_getclosestpointto, "xqb_curve_getclosestpointto"),
    legacy::op(457, &CVyAPI::xqb_curve_getclosestpointtoprojection, "xqb_curve_getclosestpointtoprojection"),
    legacy::op(458, &CVyAPI::xqb_curve_getdistatparam, "xqb_curve_getdistatparam"),
    legacy::op(459, &CVyAPI::xqb_curve_getdistatpoint, "xqb_curve_getdistatpoint"),
    legacy::op(460, &CVyAPI::xqb_curve_getendparam, "xqb_curve_getendparam"),
    legacy::op(461, &CVyAPI::xqb_curve_getendpoint, "xqb_curve_getendpoint"),
    legacy::op(462, &CVyAPI::xqb_curve_getstartparam, "xqb_curve_getstartparam"),
    legacy::op(463, &CVyAPI::xqb_curve_getstartpoint, "xqb_curve_getstartpoint"),
    legacy::op(464, &CVyAPI::xqb_curve_getparamatdist, "xqb_curve_getparamatdist"),
    legacy::op(465, &CVyAPI::xqb_curve_getpointatdist, "xqb_curve_getpointatdist"),
    legacy::op(466, &CVyAPI::xqb_curve_getpointatparam, "xqb_curve_getpointatparam"),
    legacy::op(467, &CVyAPI::xqb_curve_getparamatpoint, "xqb_curve_getparamatpoint"),
    legacy::op(468, &CVyAPI::xqb_curve_getfirstderiv, "xqb_curve_getfirstderiv"),
    legacy::op(469, &CVyAPI::xqb_curve_getsecondderiv, "xqb_curve_getsecondderiv"),
    legacy::op(470, &CVyAPI::xqb_curve_isclosed, "xqb_curve_isclosed"),
    legacy::op(471, &CVyAPI::xqb_curve_isperiodic, "xqb_curve_isperiodic"),
    legacy::op(472, &CVyAPI::xqb_curve_isplanar, "xqb_curve_isplanar"),
    sizedRow(473, &CVyAPI::xqb_translateA, "xqb_translateA"),
    sizedRow(474, &CVyAPI::xqb_translateW, "xqb_translateW"),
    legacy::op(475, &CVyAPI::xqb_xdsizeW, "xqb_xdsizeW"),
    legacy::op(476, &CVyAPI::xqb_xdsizeA, "xqb_xdsizeA"),
    legacy::op(477, &CVyAPI::dlg_DialogLoadA, "dlg_DialogLoadA"),
    legacy::op(478, &CVyAPI::dlg_DialogLoadW, "dlg_DialogLoadW"),
    legacy::op(479, &CVyAPI::dlg_DialogUnload, "dlg_DialogUnload"),
    legacy::op(480, &CVyAPI::dlg_DialogNewA, "dlg_DialogNewA"),
    legacy::op(481, &CVyAPI::dlg_DialogNewW, "dlg_DialogNewW"),
    legacy::op(482, &CVyAPI::dlg_DialogNewPositionedA, "dlg_DialogNewPositionedA"),
    legacy::op(483, &CVyAPI::dlg_DialogNewPositionedW, "dlg_DialogNewPositionedW"),
    legacy::op(484, &CVyAPI::dlg_DialogStart, "dlg_DialogStart"),
    legacy::op(485, &CVyAPI::dlg_DialogDone, "dlg_DialogDone"),
    legacy::op(486, &CVyAPI::dlg_DialogDonePositioned, "dlg_DialogDonePositioned"),
    legacy::op(487, &CVyAPI::dlg_DialogTerm, "dlg_DialogTerm"),
    legacy::op(488, &CVyAPI::dlg_TileActionA, "dlg_TileActionA"),
    legacy::op(489, &CVyAPI::dlg_TileActionW, "dlg_TileActionW"),
    legacy::op(490, &CVyAPI::dlg_TileSetA, "dlg_TileSetA"),
    legacy::op(491, &CVyAPI::dlg_TileSetW, "dlg_TileSetW"),
    legacy::op(492, &CVyAPI::dlg_TileGetA, "dlg_TileGetA"),
    legacy::op(493, &CVyAPI::dlg_TileGetW, "dlg_TileGetW"),
    legacy::op(494, &CVyAPI::dlg_TileClientDataA, "dlg_TileClientDataA"),
    legacy::op(495, &CVyAPI::dlg_TileClientDataW, "dlg_TileClientDataW"),
    legacy::op(496, &CVyAPI::dlg_TileModeA, "dlg_TileModeA"),
    legacy::op(497, &CVyAPI::dlg_TileModeW, "dlg_TileModeW"),
    legacy::op(498, &CVyAPI::dlg_TileDimensionsA, "dlg_TileDimensionsA"),
    legacy::op(499, &CVyAPI::dlg_TileDimensionsW, "dlg_TileDimensionsW"),
    legacy::op(500, &CVyAPI::dlg_TileSetFontA, "dlg_TileSetFontA"),
    legacy::op(501, &CVyAPI::dlg_TileSetFontW, "dlg_TileSetFontW"),
    legacy::op(502, &CVyAPI::dlg_ListStartA, "dlg_ListStartA"),
    legacy::op(503, &CVyAPI::dlg_ListStartW, "dlg_ListStartW"),
    legacy::op(504, &CVyAPI::dlg_ListAddA, "dlg_ListAddA"),
    legacy::op(505, &CVyAPI::dlg_ListAddW, "dlg_ListAddW"),
    legacy::op(506, &CVyAPI::dlg_ListGetA, "dlg_ListGetA"),
    legacy::op(507, &CVyAPI::dlg_ListGetW, "dlg_ListGetW"),
    legacy::op(508, &CVyAPI::dlg_ListEnd, "dlg_ListEnd"),
    legacy::op(509, &CVyAPI::dlg_ListSetTabStopsA, "dlg_ListSetTabStopsA"),
    legacy::op(510, &CVyAPI::dlg_ListSetTabStopsW, "dlg_ListSetTabStopsW"),
    legacy::op(511, &CVyAPI::dlg_ListSetColumnWidthA, "dlg_ListSetColumnWidthA"),
    legacy::op(512, &CVyAPI::dlg_ListSetColumnWidthW, "dlg_ListSetColumnWidthW"),
    legacy::op(513, &CVyAPI::dlg_SliderGetA, "dlg_SliderGetA"),
    legacy::op(514, &CVyAPI::dlg_SliderGetW, "dlg_SliderGetW"),
    legacy::op(515, &CVyAPI::dlg_SliderSetA, "dlg_SliderSetA"),
    legacy::op(516, &CVyAPI::dlg_SliderSetW, "dlg_SliderSetW"),
    legacy::op(517, &CVyAPI::dlg_ImageStartA, "dlg_ImageStartA"),
    legacy::op(518, &CVyAPI::dlg_ImageStartW, "dlg_ImageStartW"),
    legacy::op(519, &CVyAPI::dlg_ImageEnd, "dlg_ImageEnd"),
    legacy::op(520, &CVyAPI::dlg_ImageVector, "dlg_ImageVector"),
    legacy::op(521, &CVyAPI::dlg_ImageFill, "dlg_ImageFill"),
    legacy::op(522, &CVyAPI::dlg_ImageBmpA, "dlg_ImageBmpA"),
    legacy::op(523, &CVyAPI::dlg_ImageBmpW, "dlg_ImageBmpW"),
    legacy::op(524, &CVyAPI::dlg_ImagePreviewBmpA, "dlg_ImagePreviewBmpA"),
    legacy::op(525, &CVyAPI::dlg_ImagePreviewBmpW, "dlg_ImagePreviewBmpW"),
    legacy::op(526, &CVyAPI::dlg_ImageWmfA, "dlg_ImageWmfA"),
    legacy::op(527, &CVyAPI::dlg_ImageWmfW, "dlg_ImageWmfW"),
    legacy::op(528, &CVyAPI::dlg_ImageSlideA, "dlg_ImageSlideA"),
    legacy::op(529, &CVyAPI::dlg_ImageSlideW, "dlg_ImageSlideW"),
    legacy::op(530, &CVyAPI::dlg_ImageLibraryA, "dlg_ImageLibraryA"),
    legacy::op(531, &CVyAPI::dlg_ImageLibraryW, "dlg_ImageLibraryW"),
    legacy::op(532, &CVyAPI::dcl_new_dialogA, "dcl_new_dialogA"),
    legacy::op(533, &CVyAPI::dcl_new_dialogW, "dcl_new_dialogW"),
    legacy::op(534, &CVyAPI::dcl_load_dialogA, "dcl_load_dialogA"),
    legacy::op(535, &CVyAPI::dcl_load_dialogW, "dcl_load_dialogW"),
    legacy::op(536, &CVyAPI::dcl_unload_dialog, "dcl_unload_dialog"),
    legacy::op(537, &CVyAPI::dcl_start_dialog, "dcl_start_dialog"),
    legacy::op(538, &CVyAPI::dcl_done_dialog, "dcl_done_dialog"),
    legacy::op(539, &CVyAPI::dcl_new_positioned_dialogA, "dcl_new_positioned_dialogA"),
    legacy::op(540, &CVyAPI::dcl_new_positioned_dialogW, "dcl_new_positioned_dialogW"),
    legacy::op(541, &CVyAPI::dcl_done_positioned_dialog, "dcl_done_positioned_dialog"),
    legacy::op(542, &CVyAPI::dcl_term_dialog, "dcl_term_dialog"),
    legacy::op(543, &CVyAPI::dcl_start_listA, "dcl_start_listA"),
    legacy::op(544, &CVyAPI::dcl_start_listW, "dcl_start_listW"),
    legacy::op(545, &CVyAPI::dcl_add_listA, "dcl_add_listA"),
    legacy::op(546, &CVyAPI::dcl_add_listW, "dcl_add_listW"),
    legacy::op(547, &CVyAPI::dcl_get_list_stringA, "dcl_get_list_stringA"),
    legacy::op(548, &CVyAPI::dcl_get_list_stringW, "dcl_get_list_stringW"),
    legacy::op(549, &CVyAPI::dcl_end_list, "dcl_end_list"),
    legacy::op(550, &CVyAPI::dcl_get_attrA, "dcl_get_attrA"),
    legacy::op(551, &CVyAPI::dcl_get_attrW, "dcl_get_attrW"),
    legacy::op(552, &CVyAPI::dcl_get_attr_stringA, "dcl_get_attr_stringA"),
    legacy::op(553, &CVyAPI::dcl_get_attr_stringW, "dcl_get_attr_stringW"),
    legacy::op(554, &CVyAPI::dcl_get_tileA, "dcl_get_tileA"),
    legacy::op(555, &CVyAPI::dcl_get_tileW, "dcl_get_tileW"),
    legacy::op(556, &CVyAPI::dcl_set_tileA, "dcl_set_tileA"),
    legacy::op(557, &CVyAPI::dcl_set_tileW, "dcl_set_tileW"),
    legacy::op(558, &CVyAPI::dcl_action_tileA, "dcl_action_tileA"),
    legacy::op(559, &CVyAPI::dcl_action_tileW, "dcl_action_tileW"),
    legacy::op(560, &CVyAPI::dcl_mode_tileA, "dcl_mode_tileA"),
    legacy::op(561, &CVyAPI::dcl_mode_tileW, "dcl_mode_tileW"),
    legacy::op(562, &CVyAPI::dcl_dimensions_tileA, "dcl_dimensions_tileA"),
    legacy::op(563, &CVyAPI::dcl_dimensions_tileW, "dcl_dimensions_tileW"),
    legacy::op(564, &CVyAPI::dcl_start_imageA, "dcl_start_imageA"),
    legacy::op(565, &CVyAPI::dcl_start_imageW, "dcl_start_imageW"),
    legacy::op(566, &CVyAPI::dcl_fill_image, "dcl_fill_image"),
    legacy::op(567, &CVyAPI::dcl_slide_imageA, "dcl_slide_imageA"),
    legacy::op(568, &CVyAPI::dcl_slide_imageW, "dcl_slide_imageW"),
    legacy::op(569, &CVyAPI::dcl_vector_image, "dcl_vector_image"),
    legacy::op(570, &CVyAPI::dcl_end_image, "dcl_end_image"),
    legacy::op(571, &CVyAPI::dcl_client_data_tileA, "dcl_client_data_tileA"),
    legacy::op(572, &CVyAPI::dcl_client_data_tileW, "dcl_client_data_tileW"),
    legacy::op(573, &CVyAPI::dcl_get_tile_keyA, "dcl_get_tile_keyA"),
    legacy::op(574, &CVyAPI::dcl_get_tile_keyW, "dcl_get_tile_keyW"),
    legacy::op(575, &CVyAPI::xqb_push_resource_handle, "xqb_push_resource_handle"),
    legacy::op(576, &CVyAPI::xqb_pop_resource_handle, "xqb_pop_resource_handle"),
    legacy::op(577, &CVyAPI::xqb_install_modeless_hook, "xqb_install_modeless_hook"),
    legacy::op(578, &CVyAPI::xqb_uninstall_modeless_hook, "xqb_uninstall_modeless_hook"),
    legacy::op(579, &CVyAPI::xqb_add_support_pathA, "xqb_add_support_pathA"),
    legacy::op(580, &CVyAPI::xqb_add_support_pathW, "xqb_add_support_pathW"),
    legacy::op(581, &CVyAPI::xqb_remove_support_pathA, "xqb_remove_support_pathA"),
    legacy::op(582, &CVyAPI::xqb_remove_support_pathW, "xqb_remove_support_pathW"),
    legacy::op(583, &CVyAPI::xqb_loaded_appsA, "xqb_loaded_appsA"),
    legacy::op(584, &CVyAPI::xqb_loaded_appsW, "xqb_loaded_appsW"),
    legacy::op(585, &CVyAPI::xqb_getprinterlistA, "xqb_getprinterlistA"),
    legacy::op(586, &CVyAPI::xqb_getprinterlistW, "xqb_getprinterlistW"),
    legacy::op(587, &CVyAPI::xqb_getprinterpapersizesA, "xqb_getprinterpapersizesA"),
    legacy::op(588, &CVyAPI::xqb_getprinterpapersizesW, "xqb_getprinterpapersizesW"),
    legacy::op(589, &CVyAPI::xqb_getresourceimageA, "xqb_getresourceimageA"),
    legacy::op(590, &CVyAPI::xqb_getresourceimageW, "xqb_getresourceimageW"),
    legacy::op(591, &CVyAPI::xqb_getpreferenceA, "xqb_getpreferenceA"),
    legacy::op(592, &CVyAPI::xqb_getpreferenceW, "xqb_getpreferenceW"),
    legacy::op(593, &CVyAPI::xqb_setpreferenceA, "xqb_setpreferenceA"),
    legacy::op(594, &CVyAPI::xqb_setpreferenceW, "xqb_setpreferenceW"),
};
// Each row becomes a case of its own under this prefix, so one failing operation does not stop the
// remaining ones from being run.
INSTANTIATE_TEST_SUITE_P(ConfigurationToPreferences, LegacyOperation, ::testing::ValuesIn(kRows), legacy::rowName);

// Fixture for what the table does not show: exact doubles, a full 64-bit result and the order of
// null reports. Its tests call entries by short name through op, which has legacy::entryName build
// the exported name.
class LegacyLateGroups : public harness::BoundaryTest {
 protected:
  // The links are released before the base class does its own clean-up. The override has to call
  // BoundaryTest::TearDown itself, since C++ does not chain virtual functions.
  void TearDown() override {
    hostctl::releaseLegacyLinks();
    BoundaryTest::TearDown();
  }
  template <class F>
  F* op(const char* name) { return b.fn<F>(legacy::entryName(name).c_str()); }
  // GoogleTest builds a new fixture object for each test, so this is fetched anew each time. It is
  // passed as the first argument of each entry.
  CVyAPI* api = hostctl::standInVyAPI();
};

std::string hex(double value) {
  std::ostringstream o;
  o << std::hexfloat << value;
  return o.str();
}

// The curve's double reaches the host bit for bit, in the second place.
TEST_F(LegacyLateGroups, CurveParameterReachesTheHostExactly) {
  // These six entries share one shape, an ADS name, a double and an output address, so a single
  // function type can call them all.
  const char* withDouble[] = {"xqb_curve_getdistatparam", "xqb_curve_getparamatdist", "xqb_curve_getpointatdist",
                              "xqb_curve_getpointatparam", "xqb_curve_getfirstderiv", "xqb_curve_getsecondderiv"};
  // The entry is given the start of a 20-byte block, while the host is expected to receive block +
  // 4, that is, the 16 bytes after the first four.
  unsigned char block[20];
  std::memset(block, 0x11, sizeof block);
  // Three doubles leave room for a point or a derivative as well as for a single number. Only the
  // address is checked here, not what is stored.
  double out[3];
  for (const char* name : withDouble) {
    // The values are picked for what a detour through float would do: 2.5 would survive, 0.1 would
    // lose its low bits, and -1e-300 would shrink to negative zero because it is below float's
    // range.
    for (double value : {2.5, 0.1, -1e-300}) {
      EXPECT_EQ(op<int(void*, void*, double, double*)>(name)(api, block, value, out), hostctl::kLegacyStatus);
      // The expected text fixes the order of the arguments too: name, then double, then output
      // address. The double is formatted by hex, so the comparison covers each of its bits.
      EXPECT_EQ(hostctl::lastCall(), std::string(name) + "(" + harness::addr(block + 4) + "," + hex(value) + "," +
                                         harness::addr(out) + ")");
    }
  }
}

// A 64-bit result is not cut to 32 bits: the stand-in's lies above 4 GiB.
TEST_F(LegacyLateGroups, DictionaryResultKeepsAllItsBits) {
  // This is the precondition of the test. If the object lay below 4 GiB, a result cut to 32 bits
  // would still compare equal and prove nothing, so ASSERT stops the test here.
  ASSERT_GT(reinterpret_cast<uintptr_t>(hostctl::legacyResultObject()), uintptr_t(0xFFFFFFFFu));
  unsigned char block[20] = {7};
  // The negative number shows that the int keeps its sign on the way to the host; the log has to
  // read -2, not 4294967294.
  EXPECT_EQ(op<void*(void*, void*, int)>("xqb_dictionary_nextW")(api, block, -2), hostctl::legacyResultObject());
  EXPECT_EQ(hostctl::lastCall(), "xqb_dictionary_nextW(" + harness::addr(block + 4) + ",-2)");
  // Byte 0 lies in front of the part the host is given, so the entry has to leave the 7 there
  // alone.
  EXPECT_EQ(block[0], 7);
}

// The handles are read through the caller's pointers; the first null one is
// the only report, and the host is not called.
TEST_F(LegacyLateGroups, NullHandlesAreReportedInOrder) {
  // These are made-up numbers, not real windows or modules. That works because the handles are
  // only passed along and compared, never used.
  HWND window = reinterpret_cast<HWND>(uintptr_t(0x5150));
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(uintptr_t(0x5160));
  auto install = op<int(void*, HWND*, HINSTANCE*, void*)>("xqb_install_modeless_hook");
  auto uninstall = op<int(void*, HWND*)>("xqb_uninstall_modeless_hook");
  auto push = op<void(void*, HINSTANCE*)>("xqb_push_resource_handle");
  // The first case passes two null pointers and expects only the HWND message, which shows that
  // the parameters are checked from left to right and that the first null ends the call. The
  // second supplies a window, so the check gets as far as HINSTANCE. Entries that return int must
  // answer 0 after a report; push returns nothing, so its case has no result to compare.
  const struct {
    std::function<void()> call;
    const char* message;
  } cases[] = {
      {[&] { EXPECT_EQ(install(api, nullptr, nullptr, nullptr), 0); }, "Attempt to dereference null HWND"},
      {[&] { EXPECT_EQ(install(api, &window, nullptr, nullptr), 0); }, "Attempt to dereference null HINSTANCE"},
      {[&] { EXPECT_EQ(uninstall(api, nullptr), 0); }, "Attempt to dereference null HWND"},
      {[&] { push(api, nullptr); }, "Attempt to dereference null HINSTANCE"},
  };
  // Each case is a callable because the report has to be observed around the call, so the call may
  // not happen while the array is being built.
  for (const auto& c : cases) harness::expectNullReport(c.call, c.message, c.message);

  // The host gets the value, not the caller's variable.
  hostctl::clearCalls();
  // The log was emptied just before, so the comparison below covers this call alone.
  push(api, &instance);
  // The variable is cleared before the log is examined, and the expected text is built from the
  // literal 0x5160. An entry that passed on &instance would have logged a stack address and
  // failed.
  instance = nullptr;
  // Comparing the entire list, not just the last call, also shows that the host was called exactly
  // once.
  EXPECT_EQ(hostctl::calls(), std::vector<std::string>{"xqb_push_resource_handle(" +
                                                       harness::addr(reinterpret_cast<void*>(uintptr_t(0x5160))) + ")"});
}

}  // namespace
