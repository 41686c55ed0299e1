// The dialog records: the tile-event packets and the dialog-control value
// records, their bytes as the host reads them, what each accessor writes
// and owns, and texts that are never read beyond their ends.
#include <cstring>
#include <memory>
#include "AllocationHooks.h"
#include "harness/Harness.h"
#include "hostctl/Dialogs.h"
#include "hostctl/Legacy.h"
#include "hostctl/Services.h"
#include "qzkernel/xqb_dialog.h"

namespace {

class DialogRecords : public harness::BoundaryTest {
 protected:
  void* make(const std::string& record) { return fn<void*()>("new_" + record)(); }
  void drop(const std::string& record, void* p) { fn<void(void*)>("delete_" + record)(p); }
};

// Takes a copy of the memory, so the result stays valid after the record is changed or deleted.
std::vector<unsigned char> bytes(const void* p, size_t n) {
  auto c = static_cast<const unsigned char*>(p);
  return std::vector<unsigned char>(c, c + n);
}
// Takes the full sizeof, padding included. A struct passed here should be filled with memset
// first, or its padding bytes would be indeterminate.
template <class T>
std::vector<unsigned char> image(const T& value) { return bytes(&value, sizeof value); }
// Copies with memcpy because the dlg_ packets are packed to 4 bytes, so a pointer inside one may
// sit at an address where a direct 8-byte read is not allowed.
template <class T>
T read(const void* p, size_t offset) {
  T value;
  std::memcpy(&value, static_cast<const char*>(p) + offset, sizeof value);
  return value;
}

struct Layout {
  const char* record;
  size_t size;
  size_t dialog, tile, value, clientData, reason;  // packets; x and y follow reason
};
// The dlg_ packets hold the key inline from offset 16. In the A form it takes 256 bytes, so value
// is at 16 + 256 = 272; in the W form it takes 512, so value is at 528. After reason come x and y,
// 4 bytes each: 288 + 12 = 300, not a multiple of 8, so these records have no tail padding. The
// dcl_ packets end at 32 + 12 = 44 and are padded to 48.
const Layout kPackets[] = {
    {"dlg_callback_packetA", 300, 0, 8, 272, 280, 288},
    {"dlg_callback_packetW", 556, 0, 8, 528, 536, 544},
    {"dcl_callback_packetA", 48, 0, 8, 16, 24, 32},
    {"dcl_callback_packetW", 48, 0, 8, 16, 24, 32},
};

TEST_F(DialogRecords, NewRecordsAreZeroInEveryByteAndGoBackWithTheirSize) {
  const struct {
    const char* record;
    size_t size;
  } records[] = {{"dlg_callback_packetA", 300}, {"dlg_callback_packetW", 556}, {"dcl_callback_packetA", 48},
                 {"dcl_callback_packetW", 48},  {"dcl_binary", 16},           {"dcl_u_val", 24},
                 {"dcl_resbuf", 40}};
  for (const auto& r : records) {
    void* record = make(r.record);
    ASSERT_NE(record, nullptr) << r.record;
    // The comparison has to come before drop, while the memory still belongs to the record. It
    // covers padding as well as fields.
    EXPECT_EQ(bytes(record, r.size), std::vector<unsigned char>(r.size, 0)) << r.record;
    // The watch must be set before the delete it is to observe; the size is then read afterwards.
    legacy::watchDelete(record);
    drop(r.record, record);
    EXPECT_EQ(legacy::watchedDeleteSize(), r.size) << r.record << ": a sized delete of the record's size";
    // delete_ must also accept null. There is no result to compare; the call just has to return.
    drop(r.record, nullptr);
  }
}

// Each setter writes exactly its field's bytes at the host's offset; the
// 4-byte packed packets are written at an address that is not 8-aligned.
TEST_F(DialogRecords, EachSetterWritesOnlyItsBytes) {
  // The eight bytes all differ, so a pointer that is cut short or written in the wrong order
  // cannot match.
  void* handle = reinterpret_cast<void*>(uintptr_t(0x1020304050607080));
  const int int32 = -123456789;
  // The 16-bit setters are called with 0x12345 and should store 0x2345: the int parameter is cut
  // to its low 16 bits.
  const short int16 = 0x2345;
  const double real = -0.1;
  const double point[3] = {1.5, -2.25, 8};
  const int lname[2] = {0x11223344, -0x55667788};
  dcl_binary binary;
  // The fill gives the padding between clen and the buffer pointer a known value. The expected
  // image includes it, so the setter has to copy the full 16 bytes.
  std::memset(&binary, 0x5A, sizeof binary);
  dcl_u_val value;
  std::memset(&value, 0x6B, sizeof value);

  struct Case {
    std::string setter;
    size_t offset;
    std::vector<unsigned char> written;
    std::function<void(void*)> set;
  };
  std::vector<Case> cases;
  // The setter name passed in is a temporary string that is gone when the statement ends, while
  // the stored function runs in the later loop. The inner lambda therefore captures by value and
  // keeps its own copy.
  auto pointer = [&](const std::string& setter, size_t offset) {
    cases.push_back({setter, offset, image(handle), [=](void* r) { fn<void(void*, void*)>(setter)(r, handle); }});
  };
  auto integer = [&](const std::string& setter, size_t offset) {
    cases.push_back({setter, offset, image(int32), [=](void* r) { fn<void(void*, int)>(setter)(r, int32); }});
  };
  // Six setters for each of the four packets. x and y are reached from reason: in
  // dlg_callback_packetA they are at 292 and 296.
  for (const Layout& p : kPackets) {
    std::string r = p.record;
    pointer(r + "_dialog_set", p.dialog);
    pointer(r + "_tile_set", p.tile);
    pointer(r + "_client_data_set", p.clientData);
    integer(r + "_reason_set", p.reason);
    integer(r + "_x_set", p.reason + 4);
    integer(r + "_y_set", p.reason + 8);
  }
  // Only the W values are listed, since their setter stores the pointer it is given. The A setter
  // stores the address of a new copy, which cannot be predicted here.
  pointer("dcl_callback_packetW_value_set", 16);
  pointer("dlg_callback_packetW_value_set", 528);
  pointer("dcl_resbuf_rbnext_set", 0);
  cases.push_back({"dcl_resbuf_restype_set", 8, image(int16),
                   [&](void* r) { fn<void(void*, int)>("dcl_resbuf_restype_set")(r, 0x12345); }});
  cases.push_back({"dcl_resbuf_resval_set", 16, image(value),
                   [&](void* r) { fn<void(void*, void*)>("dcl_resbuf_resval_set")(r, &value); }});
  cases.push_back({"dcl_binary_clen_set", 0, image(int16),
                   [&](void* r) { fn<void(void*, int)>("dcl_binary_clen_set")(r, 0x12345); }});
  cases.push_back({"dcl_u_val_rreal_set", 0, image(real),
                   [&](void* r) { fn<void(void*, double)>("dcl_u_val_rreal_set")(r, real); }});
  cases.push_back({"dcl_u_val_rint_set", 0, image(int16),
                   [&](void* r) { fn<void(void*, int)>("dcl_u_val_rint_set")(r, 0x12345); }});
  // Union setters write only as many bytes as their own member has: 4 here, leaving the other 20
  // of the union as they were.
  integer("dcl_u_val_rlong_set", 0);
  pointer("dcl_u_val_rstring_set", 0);
  cases.push_back({"dcl_u_val_rpoint_set", 0, image(point),
                   [&](void* r) { fn<void(void*, const void*)>("dcl_u_val_rpoint_set")(r, point); }});
  cases.push_back({"dcl_u_val_rlname_set", 0, image(lname),
                   [&](void* r) { fn<void(void*, const void*)>("dcl_u_val_rlname_set")(r, lname); }});
  cases.push_back({"dcl_u_val_rbinary_set", 0, image(binary),
                   [&](void* r) { fn<void(void*, void*)>("dcl_u_val_rbinary_set")(r, &binary); }});

  for (const auto& c : cases) {
    alignas(8) unsigned char buffer[600];
    std::memset(buffer, 0xCD, sizeof buffer);
    // A dlg_ record starts 12 bytes into the 8-aligned buffer, which is 4-aligned only; the others
    // start at 8. The largest one ends at 12 + 556 = 568, so 32 guard bytes remain behind it.
    unsigned char* record = buffer + (c.setter.rfind("dlg_", 0) == 0 ? 12 : 8);
    c.set(record);
    std::vector<unsigned char> expected(sizeof buffer, 0xCD);
    // Only the written bytes are placed over the filler. For dlg_callback_packetW_value_set they
    // go to 12 + 528 = 540 up to 547; a stray write before, inside or after the record then shows
    // as a difference.
    std::copy(c.written.begin(), c.written.end(), expected.begin() + (record - buffer) + c.offset);
    EXPECT_EQ(bytes(buffer, sizeof buffer), expected) << c.setter;
  }
}

// Getters read the fields back or give addresses inside the record; all
// union members share offset 0.
TEST_F(DialogRecords, GettersReadTheFieldsOrPointIntoTheRecord) {
  for (const Layout& p : kPackets) {
    std::string r = p.record;
    void* record = make(r);
    // The record's own address serves as a pointer that is certain not to be null and differs for
    // each record.
    fn<void(void*, void*)>(r + "_tile_set")(record, record);
    fn<void(void*, int)>(r + "_y_set")(record, -7);
    EXPECT_EQ(fn<void*(void*)>(r + "_tile_get")(record), record) << r;
    EXPECT_EQ(fn<int(void*)>(r + "_y_get")(record), -7) << r;
    EXPECT_EQ(fn<void*(void*)>(r + "_dialog_get")(record), nullptr) << r;
    drop(r, record);
  }
  void* u = make("dcl_u_val");
  const double real = 1.0 / 3;
  fn<void(void*, double)>("dcl_u_val_rreal_set")(u, real);
  unsigned long long bits;
  std::memcpy(&bits, &real, sizeof bits);
  // The int getter reads the first four bytes of the union, which on a little-endian machine are
  // the low half of the double. For 1/3, stored as 0x3FD5555555555555, that is 0x55555555.
  EXPECT_EQ(unsigned(fn<int(void*)>("dcl_u_val_rlong_get")(u)), unsigned(bits & 0xFFFFFFFFu)) << "low 32 bits";
  EXPECT_EQ(fn<double(void*)>("dcl_u_val_rreal_get")(u), real);
  EXPECT_EQ(fn<void*(void*)>("dcl_u_val_rpoint_get")(u), u);
  EXPECT_EQ(fn<void*(void*)>("dcl_u_val_rlname_get")(u), u);
  EXPECT_EQ(fn<void*(void*)>("dcl_u_val_rbinary_get")(u), u);
  void* link = make("dcl_resbuf");
  // The result is an address within the link, not a copy, so it becomes invalid once the link is
  // dropped.
  EXPECT_EQ(fn<void*(void*)>("dcl_resbuf_resval_get")(link), static_cast<char*>(link) + 16);
  EXPECT_EQ(fn<short(void*)>("dcl_resbuf_restype_get")(link), 0);
  void* packet = make("dlg_callback_packetW");
  EXPECT_EQ(fn<void*(void*)>("dlg_callback_packetW_key_get")(packet), static_cast<char*>(packet) + 16);
  drop("dlg_callback_packetW", packet);
  drop("dcl_resbuf", link);
  drop("dcl_u_val", u);
}

// A null record leaves the value setters without effect; the setters that
// copy from an address read nothing through a null one.
TEST_F(DialogRecords, NullRecordsAndNullSourcesAreNotWrittenOrRead) {
  fn<void(void*, int)>("dlg_callback_packetA_x_set")(nullptr, 1);
  fn<void(void*, void*)>("dlg_callback_packetW_value_set")(nullptr, nullptr);
  fn<void(void*, void*)>("dcl_callback_packetA_tile_set")(nullptr, nullptr);
  fn<void(void*, double)>("dcl_u_val_rreal_set")(nullptr, 1);
  fn<void(void*, void*)>("dcl_u_val_rbinary_set")(nullptr, nullptr);
  fn<void(void*, void*)>("dcl_resbuf_resval_set")(nullptr, nullptr);

  // 40 bytes cover the largest record used here, dcl_resbuf, whose union fills offsets 16 to 39.
  alignas(8) unsigned char record[40];
  std::memset(record, 0x3C, sizeof record);
  for (const char* setter : {"dcl_u_val_rpoint_set", "dcl_u_val_rlname_set", "dcl_u_val_rbinary_set",
                             "dcl_resbuf_resval_set"}) {
    fn<void(void*, const void*)>(setter)(record, nullptr);
    EXPECT_EQ(bytes(record, sizeof record), std::vector<unsigned char>(sizeof record, 0x3C)) << setter;
  }
  EXPECT_TRUE(b.arguments.empty());
}

// The A key keeps at most 255 bytes and is always terminated; a null text
// clears only its first byte.
TEST_F(DialogRecords, EightBitKeyIsBoundedAndTerminated) {
  void* packet = make("dlg_callback_packetA");
  auto set = fn<void(void*, const char*)>("dlg_callback_packetA_key_set");
  auto get = fn<const char*(void*)>("dlg_callback_packetA_key_get");
  // new_ leaves the key zeroed, which would hide a missing terminator. Filling it first means that
  // the zero at offset 271, 16 + 255, must come from the setter.
  std::memset(static_cast<char*>(packet) + 16, 'z', 256);
  const std::string text(300, 'k');
  set(packet, text.c_str());
  EXPECT_EQ(read<char>(packet, 271), 0);
  EXPECT_EQ(std::string(get(packet)), text.substr(0, 255));
  EXPECT_EQ(b.strings.back(), text.substr(0, 255));
  set(packet, "ab");
  std::vector<unsigned char> ab(256, 0);
  ab[0] = 'a', ab[1] = 'b';
  // The setter clears the remainder of the field too: after "ab" the other 254 bytes are zero, so
  // nothing of the longer key is left behind.
  EXPECT_EQ(bytes(static_cast<char*>(packet) + 16, 256), ab);
  set(packet, nullptr);
  EXPECT_EQ(read<char>(packet, 16), 0);
  EXPECT_EQ(read<char>(packet, 17), 'b') << "the rest stays";
  drop("dlg_callback_packetA", packet);
}

// The W key reads the caller's text up to its terminator and no further:
// a 3-unit text in exactly 4 units of heap (the sanitizer build sees any
// read past them).
TEST_F(DialogRecords, WideKeyReadsNoUnitPastTheTerminator) {
  void* packet = make("dlg_callback_packetW");
  auto set = fn<void(void*, const OdChar*)>("dlg_callback_packetW_key_set");
  // An OdChar is two bytes here, so 8 units are the 16 bytes in front of the key.
  OdChar* key = static_cast<OdChar*>(packet) + 8;
  std::fill(key, key + 256, OdChar(0xFFFF));
  std::unique_ptr<OdChar[]> text(new OdChar[4]{u'k', u'e', u'y', 0});
  set(packet, text.get());
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(key)), u"key");
  // 256 units less the three letters leaves 253, all of which the setter has to zero although the
  // source ended after the fourth unit.
  EXPECT_EQ(std::vector<OdChar>(key + 3, key + 256), std::vector<OdChar>(253, 0));

  std::u16string longText(300, u'w');
  set(packet, reinterpret_cast<const OdChar*>(longText.c_str()));
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(key)), longText.substr(0, 255));
  EXPECT_EQ(key[255], 0);
  set(packet, nullptr);
  EXPECT_EQ(key[0], 0);
  EXPECT_EQ(key[1], u'w') << "the rest stays";
  drop("dlg_callback_packetW", packet);
}

// The 8-bit value is the record's own copy, replaced on each set and left
// allocated by delete_ (so the test frees it).
TEST_F(DialogRecords, EightBitValueIsCopiedAndReplaced) {
  // Entries 0 and 2 are the two A packets.
  for (const Layout& p : {kPackets[0], kPackets[2]}) {
    std::string r = p.record;
    auto set = fn<void(void*, const char*)>(r + "_value_set");
    auto get = fn<const char*(void*)>(r + "_value_get");
    void* packet = make(r);
    EXPECT_EQ(get(packet), nullptr) << r;
    char first[] = "first";
    set(packet, first);
    EXPECT_NE(read<char*>(packet, p.value), first) << r;
    // Changing the caller's array after the call shows that the record does not look at it any
    // more.
    first[0] = 'F';
    EXPECT_STREQ(get(packet), "first") << r;
    set(packet, "second");
    EXPECT_STREQ(get(packet), "second") << r;
    set(packet, nullptr);
    EXPECT_EQ(get(packet), nullptr) << r;
    set(packet, "kept");
    // The pointer has to be fetched before drop, because the record's memory may not be read
    // afterwards. The text outlives the record, and whoever holds this pointer must free it.
    char* kept = read<char*>(packet, p.value);
    drop(r, packet);
    EXPECT_STREQ(kept, "kept") << r;
    // The copy is an array of char, so it is released with delete[] and not with free or plain
    // delete.
    delete[] kept;
  }
}

// Wide text members keep the caller's pointer: a change of the caller's
// text shows through the getter. A value record copied into a link shares
// that pointer.
TEST_F(DialogRecords, WideTextIsTheCallersPointer) {
  const struct {
    const char* record;
    const char* field;
  } members[] = {{"dlg_callback_packetW", "value"}, {"dcl_callback_packetW", "value"}, {"dcl_u_val", "rstring"}};
  for (const auto& m : members) {
    std::string prefix = std::string(m.record) + "_" + m.field;
    void* record = make(m.record);
    auto get = fn<void*(void*)>(prefix + "_get");
    EXPECT_EQ(get(record), nullptr) << prefix;
    std::u16string text = harness::u16("Maß");
    fn<void(void*, const void*)>(prefix + "_set")(record, text.c_str());
    EXPECT_EQ(harness::utf8(static_cast<const char16_t*>(get(record))), "Maß") << prefix;
    // Assigning one character keeps the string's storage where it is, so the stored pointer stays
    // valid.
    text[0] = u'F';
    EXPECT_EQ(harness::utf8(static_cast<const char16_t*>(get(record))), "Faß") << prefix;
    if (std::string(m.record) == "dcl_u_val") {
      void* link = make("dcl_resbuf");
      fn<void(void*, void*)>("dcl_resbuf_resval_set")(link, record);
      // Copying the union copies the pointer and not the text, so text has to outlive both the
      // value record and the link.
      EXPECT_EQ(read<const void*>(link, 16), text.c_str());
      drop("dcl_resbuf", link);
    }
    drop(m.record, record);
  }
}

// The buffer setter copies up to the first zero byte and leaves clen; the
// getter reads a buffer the setter stored up to its zero byte, whatever
// clen says, and any other no further than clen bytes when clen is set.
TEST_F(DialogRecords, BinaryBufferIsNeverReadBeyondItsEnd) {
  auto setLength = fn<void(void*, int)>("dcl_binary_clen_set");
  auto set = fn<void(void*, const char*)>("dcl_binary_buf_set");
  auto get = fn<const char*(void*)>("dcl_binary_buf_get");
  void* binary = make("dcl_binary");
  const char data[] = {'a', 'b', 0, 'c', 'd'};
  set(binary, data);
  char* stored = read<char*>(binary, 8);
  ASSERT_NE(stored, data);
  // Only three bytes are compared: the copy ends at the zero, and the 'c' and 'd' behind it are
  // not part of it.
  EXPECT_EQ(std::vector<char>(stored, stored + 3), (std::vector<char>{'a', 'b', 0}));
  EXPECT_EQ(fn<short(void*)>("dcl_binary_clen_get")(binary), 0) << "clen stays";
  EXPECT_STREQ(get(binary), "ab");
  // clen now exceeds the stored text. A getter that trusted 5 would read past the three copied
  // bytes.
  setLength(binary, 5);
  EXPECT_STREQ(get(binary), "ab");
  set(binary, "abcdef");
  setLength(binary, 3);
  EXPECT_STREQ(get(binary), "abcdef") << "the setter's buffer, whatever clen says";
  // The host's buffer over the setter's: within clen.
  char* copy = read<char*>(binary, 8);
  std::unique_ptr<char[]> over(new char[4]{'h', 'o', 's', 't'});
  char* overRaw = over.get();
  // Writing the pointer directly bypasses the setter, as a host would. clen is still 3, so only
  // "hos" of the four bytes may be read.
  std::memcpy(static_cast<char*>(binary) + 8, &overRaw, sizeof overRaw);
  EXPECT_STREQ(get(binary), "hos");
  // The setter's own buffer goes back in before the next set, which replaces the buffer it finds.
  // The memory in over belongs to its unique_ptr and must not be released through the record.
  std::memcpy(static_cast<char*>(binary) + 8, &copy, sizeof copy);
  set(binary, nullptr);
  EXPECT_EQ(get(binary), nullptr);

  // A buffer the host filled, with no zero byte in its 4 bytes.
  std::unique_ptr<char[]> host(new char[4]{'w', 'x', 'y', 'z'});
  char* raw = host.get();
  std::memcpy(static_cast<char*>(binary) + 8, &raw, sizeof raw);
  setLength(binary, 4);
  EXPECT_STREQ(get(binary), "wxyz");
  EXPECT_EQ(read<char*>(binary, 8), raw) << "the getter changes nothing";
  // The record still points at the buffer owned by host, so delete_ must leave it alone; freeing
  // it would make unique_ptr free it a second time.
  drop("dcl_binary", binary);
}

}  // namespace

namespace {

// The host calls a registered action with a packet it filled; the action
// reads it through the accessors and answers in the W value.
const char16_t kAnswer[] = u"answer";
// The action is a plain function pointer and cannot carry test state, so it leaves its findings in
// this global for the test to compare.
struct Seen {
  std::u16string key, value;
  int reason = 0, x = 0;
  void* tile = nullptr;
} g_seen;
void tileAction(dlg_callback_packetW* packet) {
  harness::Boundary& b = harness::Boundary::get();
  g_seen.key = static_cast<const char16_t*>(
      b.fn<void*(void*)>("CSharp_QORT_DOT_NET_dlg_callback_packetW_key_get")(packet));
  // The returned pointer is ignored because the getter also reports the text through the
  // wide-string callback, and the next line takes it from there.
  b.fn<void*(void*)>("CSharp_QORT_DOT_NET_dlg_callback_packetW_value_get")(packet);
  // Calling back() on an empty vector is undefined, so a missing report becomes a visible marker
  // instead.
  g_seen.value = b.wstrings.empty() ? u"<none>" : b.wstrings.back();
  g_seen.reason = b.fn<int(void*)>("CSharp_QORT_DOT_NET_dlg_callback_packetW_reason_get")(packet);
  g_seen.x = b.fn<int(void*)>("CSharp_QORT_DOT_NET_dlg_callback_packetW_x_get")(packet);
  g_seen.tile = b.fn<void*(void*)>("CSharp_QORT_DOT_NET_dlg_callback_packetW_tile_get")(packet);
  // The W value keeps this pointer, so the text must outlive the call; kAnswer is a global for
  // that reason.
  b.fn<void(void*, const void*)>("CSharp_QORT_DOT_NET_dlg_callback_packetW_value_set")(packet, kAnswer);
}

TEST_F(DialogRecords, ARegisteredTileActionGetsTheHostsPacket) {
  auto registerAction = b.fn<int(void*, void*, const char16_t*, dlg_actionW)>(
      "CSharp_QORT_DOT_NET_CVyAPI_dlg_TileActionW");
  EXPECT_EQ(registerAction(hostctl::standInVyAPI(), nullptr, u"ok_button", &tileAction), hostctl::kLegacyStatus);
  const OdChar* value = hostctl::fireTileEventW(4, 17, 0);
  // The registration is dropped right after the event, so that later tests do not run this action.
  hostctl::forgetTileAction();
  EXPECT_EQ(g_seen.key, u"ok_button");
  EXPECT_EQ(g_seen.value, std::u16string(reinterpret_cast<const char16_t*>(hostctl::kTileValueW)));
  EXPECT_EQ(g_seen.reason, 4);
  EXPECT_EQ(g_seen.x, 17);
  EXPECT_EQ(g_seen.tile, hostctl::kTileHandle);
  // The addresses are compared, not the texts: an equal text elsewhere in memory would mean that a
  // copy was made.
  EXPECT_EQ(static_cast<const void*>(value), static_cast<const void*>(kAnswer)) << "the action's own text";
}

}  // namespace
