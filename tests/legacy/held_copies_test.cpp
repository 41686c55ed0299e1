// What the 8-bit text, buffer and polygon-count setters free, and how far
// the getters read, when the host frees and reuses addresses behind the
// library's back. A setter frees only a copy it noted in a live record (a
// record from new_ until its delete_, a link from xqb_newrbA until a chain
// goes back) that the field still holds. The program's allocation hooks
// make each freed address come back where the case needs it, so these run
// the same in the optimized build and under the sanitizers.
#include <gtest/gtest.h>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include "AllocationHooks.h"
#include "harness/Harness.h"
#include "hostctl/Legacy.h"
#include "hostctl/LegacyEntities.h"
#include "hostctl/Services.h"
#include "qzkernel/xqb_resbuf.h"
#include "win/Win.h"

namespace {

template <class T>
T read(const void* p, size_t offset) {
  T value;
  std::memcpy(&value, static_cast<const char*>(p) + offset, sizeof value);
  return value;
}
template <class T>
void write(void* p, size_t offset, T value) {
  std::memcpy(static_cast<char*>(p) + offset, &value, sizeof value);
}
// Stops watching a text and frees it, unless a setter freed it already (so
// a failing case does not free it twice).
void freeText(char* p) {
  const bool freed = legacy::kept(p);
  legacy::forgetKept(p);
  if (!freed) delete[] p;
}
char* copyOf(const char* text) {
  char* copy = new char[std::strlen(text) + 1];
  std::strcpy(copy, text);
  return copy;
}

class HeldCopies : public harness::BoundaryTest {
 protected:
  void TearDown() override {
    // Through the library first, so that it forgets the links the stand-in
    // then frees.
    relrbA(api, nullptr);
    hostctl::releaseLegacyLinks();
    BoundaryTest::TearDown();
  }

  // The stand-in's data of an entity: a name link, a text link holding a
  // host text from the array new, a point link.
  void* entget() {
    unsigned char block[20] = {};
    return fn<void*(void*, void*)>("CVyAPI_xqb_entgetA__SWIG_1")(api, block);
  }
  static void* next(void* link) { return read<void*>(link, 0); }
  static void* value(void* link) { return static_cast<char*>(link) + 10; }
  static char* text(void* link) { return read<char*>(link, 10); }
  void setText(void* link, const char* t) { setString(value(link), t); }

  void* api = hostctl::standInVyAPI();
  std::function<void*(void*, int)> newrbA = fn<void*(void*, int)>("CVyAPI_xqb_newrbA");
  std::function<int(void*, void*)> relrbA = fn<int(void*, void*)>("CVyAPI_xqb_relrbA");
  std::function<void(void*, const char*)> setString = fn<void(void*, const char*)>("xqb_u_valA_rstring_set");
};

// A link whose text was replaced through the setter goes back to the host,
// which frees the link and the copy; the host's next chain has a link at
// the same address whose text sits at the copy's old address. Replacing
// that text must leave it to the host, whether the first link was the
// host's own or one from xqb_newrbA.
TEST_F(HeldCopies, AHostTextAtAFreedCopysAddressIsNotFreed) {
  const struct {
    const char* first;
    bool hosts;                         // the link's text was the host's
    std::function<void*(void**)> make;  // the link that gets the copy, and the chain to give back
  } rounds[] = {
      {"a host chain", true,
       [&](void** chain) {
         *chain = entget();
         return next(*chain);
       }},
      {"a link from xqb_newrbA", false,
       [&](void** chain) { return *chain = newrbA(api, hostctl::kLegacyTextType); }},
  };
  for (const auto& round : rounds) {
    SCOPED_TRACE(round.first);
    void* chain;
    void* link = round.make(&chain);
    char* hostsFirstText = round.hosts ? text(link) : nullptr;
    setText(link, "a setter's copy");
    char* copy = text(link);
    legacy::keepWhenFreed(link);
    legacy::keepWhenFreed(copy);
    EXPECT_EQ(relrbA(api, chain), hostctl::kLegacyStatus);
    ASSERT_TRUE(legacy::kept(link) && legacy::kept(copy)) << "the host freed the link and the copy";

    // The host's next chain, at the freed addresses.
    auto* again = static_cast<xqb_resbufA*>(legacy::takeKept(link));
    std::memset(again, 0, sizeof *again);
    again->restype = hostctl::kLegacyTextType;
    char* hostsText = static_cast<char*>(legacy::takeKept(copy));
    std::strcpy(hostsText, "host text");
    again->resval.rstring = hostsText;
    hostctl::nextEntityChainA(again);
    ASSERT_EQ(entget(), again);
    legacy::keepWhenFreed(hostsText);
    setText(again, "the caller's edit");
    EXPECT_FALSE(legacy::kept(hostsText)) << "the setter freed the host's text";
    EXPECT_STREQ(hostsText, "host text");
    EXPECT_STREQ(static_cast<const char*>(fn<void*(void*)>("xqb_u_valA_rstring_get")(value(again))),
                 "the caller's edit");
    EXPECT_EQ(relrbA(api, again), hostctl::kLegacyStatus);
    freeText(hostsText);  // the host's, which the host lost when it was replaced
    delete[] hostsFirstText;
  }
}

// The owner gives a setter's array back and the next array it stores by
// hand lands at the same address (here the same block: the library cannot
// tell them apart), 9 values for 9 polygons: the getter reads 9, not the
// 10 the setter's array had.
TEST_F(HeldCopies, PolygonCountsAtAReusedAddressAreReadNoFurtherThanNCount) {
  void* poly = fn<void*()>("new_P_FILL_POLY")();
  const int32_t ten[] = {10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  fn<void(void*, const void*)>("P_FILL_POLY_PolyCounts_set")(poly, ten);
  int32_t* array = read<int32_t*>(poly, 8);
  for (int i = 0; i < 9; ++i) array[i] = 20 + i;
  fn<void(void*, int)>("P_FILL_POLY_nCount_set")(poly, 9);
  auto* block = static_cast<int32_t*>(fn<void*(void*)>("P_FILL_POLY_PolyCounts_get")(poly));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(std::vector<int32_t>(block, block + 1 + block[0]),
            (std::vector<int32_t>{9, 20, 21, 22, 23, 24, 25, 26, 27, 28}));
  CoTaskMemFree(block);
  CoTaskMemFree(array);
  fn<void(void*)>("delete_P_FILL_POLY")(poly);
}

// A dialog buffer whose setter copy (30 bytes) was freed elsewhere, and a
// host buffer of 30 bytes with no zero byte at the same address: the getter
// reads no further than the copy's length.
TEST_F(HeldCopies, ADialogBufferAtAFreedCopysAddressIsReadNoFurtherThanTheCopy) {
  void* binary = fn<void*()>("new_dcl_binary")();
  const std::string twentyNine(29, 'c');
  fn<void(void*, const char*)>("dcl_binary_buf_set")(binary, twentyNine.c_str());
  char* copy = read<char*>(binary, 8);
  legacy::keepWhenFreed(copy);
  delete[] copy;
  ASSERT_TRUE(legacy::kept(copy));
  char* hosts = static_cast<char*>(legacy::takeKept(copy));
  std::memset(hosts, 'h', 30);
  fn<void(void*, int)>("dcl_binary_clen_set")(binary, 30);
  b.strings.clear();
  fn<void*(void*)>("dcl_binary_buf_get")(binary);
  ASSERT_EQ(b.strings.size(), 1u);
  EXPECT_EQ(b.strings[0], std::string(30, 'h'));
  write<char*>(binary, 8, nullptr);
  delete[] hosts;
  fn<void(void*)>("delete_dcl_binary")(binary);
}

// The six 8-bit setters, on records from new_.
struct TextField {
  const char* record;
  const char* member;
  size_t offset;
};
const TextField kTextFields[] = {
    {"xqb_u_valA", "rstring", 0},          {"xqb_binaryA", "buf", 2},
    {"xqb_binaryW", "buf", 8},             {"dlg_callback_packetA", "value", 272},
    {"dcl_callback_packetA", "value", 16}, {"dcl_binary", "buf", 8},
};

// A caller's pointer written over the setter's copy: the next set frees
// neither (the copy is no longer the field's, the pointer is the caller's);
// the copy the field still holds is freed by the set after.
TEST_F(HeldCopies, ASetterFreesOnlyTheCopyItsFieldStillHolds) {
  for (const TextField& f : kTextFields) {
    SCOPED_TRACE(std::string(f.record) + "." + f.member);
    auto set = fn<void(void*, const char*)>(std::string(f.record) + "_" + f.member + "_set");
    void* record = fn<void*()>(std::string("new_") + f.record)();
    set(record, "first");
    char* first = read<char*>(record, f.offset);
    char* callers = copyOf("the caller's");
    write(record, f.offset, callers);
    legacy::keepWhenFreed(first);
    legacy::keepWhenFreed(callers);
    set(record, "second");
    EXPECT_FALSE(legacy::kept(first)) << "a copy its field no longer holds";
    EXPECT_FALSE(legacy::kept(callers)) << "the caller's pointer";
    char* second = read<char*>(record, f.offset);
    legacy::keepWhenFreed(second);
    set(record, nullptr);
    EXPECT_TRUE(legacy::kept(second)) << "the copy still held";
    legacy::forgetKept(second);
    freeText(first);
    freeText(callers);
    fn<void(void*)>(std::string("delete_") + f.record)(record);
  }
}

// A record given back through delete_ whose memory comes back, made again
// by new_ or holding what it held (memory the library did not make): none
// of its old notes applies. A null set frees nothing of the old; a
// PolyCounts array left in place with nCount 0 reads none.
TEST_F(HeldCopies, DeleteForgetsWhatTheSettersNoted) {
  // The record given back; its memory comes back made again by new_ (the
  // field then holding what it held, as the host may put it there) or in
  // other hands, as it was.
  auto comeBack = [&](const std::string& record, void* p, size_t size, size_t field, bool byNew) -> void* {
    void* held = read<void*>(p, field);
    auto make = fn<void*()>("new_" + record);
    legacy::keepWhenFreed(p);
    fn<void(void*)>("delete_" + record)(p);
    EXPECT_TRUE(legacy::kept(p));
    if (!byNew) return legacy::takeKept(p);
    legacy::reuseOnNextNew(p, size);
    void* made = make();
    EXPECT_EQ(made, p);
    write(made, field, held);
    return made;
  };
  auto done = [&](const std::string& record, void* made, bool byNew) {
    if (byNew) fn<void(void*)>("delete_" + record)(made);
    else ::operator delete(made);
  };
  for (bool byNew : {true, false}) {
    SCOPED_TRACE(byNew ? "made again by new_" : "the memory in other hands");
    auto setBuffer = fn<void(void*, const char*)>("xqb_binaryA_buf_set");
    void* binary = fn<void*()>("new_xqb_binaryA")();
    setBuffer(binary, "the old copy");
    char* old = read<char*>(binary, 2);
    void* made = comeBack("xqb_binaryA", binary, 10, 2, byNew);
    legacy::keepWhenFreed(old);
    setBuffer(made, nullptr);
    EXPECT_FALSE(legacy::kept(old)) << "a null set freed the old record's copy";
    freeText(old);
    done("xqb_binaryA", made, byNew);

    void* poly = fn<void*()>("new_P_FILL_POLY")();
    const int32_t three[] = {3, 4, 5, 6};
    fn<void(void*, const void*)>("P_FILL_POLY_PolyCounts_set")(poly, three);
    int32_t* array = read<int32_t*>(poly, 8);
    made = comeBack("P_FILL_POLY", poly, 20, 8, byNew);
    auto* block = static_cast<int32_t*>(fn<void*(void*)>("P_FILL_POLY_PolyCounts_get")(made));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block[0], 0) << "nCount 0 and no note: no values";
    CoTaskMemFree(block);
    CoTaskMemFree(array);
    done("P_FILL_POLY", made, byNew);
  }
}

// Memory the library did not make (a link of the host's chain, a record in
// the caller's own memory): a set frees neither what the field held nor a
// copy an earlier set put there.
TEST_F(HeldCopies, OnMemoryTheLibraryDidNotMakeASetFreesNothing) {
  auto setBuffer = fn<void(void*, const char*)>("xqb_binaryA_buf_set");
  void* chain = entget();
  unsigned char own[10] = {};
  char* callers = copyOf("the caller's data");
  write(own, 2, callers);
  const struct {
    const char* where;
    std::function<void(const char*)> set;
    std::function<char*()> held;
  } places[] = {
      {"a host link", [&](const char* t) { setText(next(chain), t); }, [&] { return text(next(chain)); }},
      {"the caller's own record", [&](const char* t) { setBuffer(own, t); }, [&] { return read<char*>(own, 2); }},
  };
  for (const auto& p : places) {
    SCOPED_TRACE(p.where);
    char* before = p.held();
    legacy::keepWhenFreed(before);
    p.set("one");
    char* one = p.held();
    legacy::keepWhenFreed(one);
    p.set("two");
    EXPECT_FALSE(legacy::kept(before)) << "what the field held";
    EXPECT_FALSE(legacy::kept(one)) << "an earlier copy";
    freeText(before);
    freeText(one);
  }
  EXPECT_EQ(relrbA(api, chain), hostctl::kLegacyStatus);  // frees the host link's "two"
  delete[] read<char*>(own, 2);
}

// Set twice with no release in between, on a record from new_ and on a link
// from xqb_newrbA: the first copy is freed. After another chain went back,
// an earlier xqb_newrbA link is no longer known to be the caller's: its
// next set frees nothing.
TEST_F(HeldCopies, ACopyIsFreedBySetsBeforeTheLinkGoesBack) {
  void* record = fn<void*()>("new_xqb_resbufA")();
  void* link = newrbA(api, hostctl::kLegacyTextType);
  for (void* r : {record, link}) {
    setText(r, "one");
    char* one = text(r);
    legacy::keepWhenFreed(one);
    setText(r, "two");
    EXPECT_TRUE(legacy::kept(one)) << (r == record ? "a record from new_" : "a link from xqb_newrbA");
    legacy::forgetKept(one);
  }
  setText(record, nullptr);
  fn<void(void*)>("delete_xqb_resbufA")(record);

  char* two = text(link);
  EXPECT_EQ(relrbA(api, entget()), hostctl::kLegacyStatus);
  legacy::keepWhenFreed(two);
  setText(link, "three");
  EXPECT_FALSE(legacy::kept(two)) << "after another chain went back";
  freeText(two);
  EXPECT_EQ(relrbA(api, link), hostctl::kLegacyStatus);  // frees "three"
  EXPECT_EQ(hostctl::liveLegacyLinks(), 0);
}

// A chain of a link from xqb_newrbA and the host's links goes back; new
// links come at the same addresses, and the new link's text sits where the
// old link's copy was: nothing of the old notes applies. The library walks
// no chain: a cyclic one given back returns.
TEST_F(HeldCopies, AChainGivenBackLeavesNoNoteForTheAddressesItHeld) {
  void* link = newrbA(api, hostctl::kLegacyTextType);
  setText(link, "the link's copy");
  char* copy = text(link);
  void* hosts = entget();
  char* hostsText = text(next(hosts));
  setText(next(hosts), "an edit");
  write(link, 0, hosts);
  legacy::keepWhenFreed(link);
  legacy::keepWhenFreed(copy);
  EXPECT_EQ(relrbA(api, link), hostctl::kLegacyStatus);
  ASSERT_TRUE(legacy::kept(link) && legacy::kept(copy));
  delete[] hostsText;

  legacy::reuseOnNextNew(link, sizeof(xqb_resbufA));
  void* again = newrbA(api, hostctl::kLegacyTextType);
  ASSERT_EQ(again, link);
  char* at = static_cast<char*>(legacy::takeKept(copy));
  std::strcpy(at, "host text");
  write(again, 10, at);
  legacy::keepWhenFreed(at);
  setText(again, "new");
  EXPECT_FALSE(legacy::kept(at));
  freeText(at);
  EXPECT_EQ(relrbA(api, again), hostctl::kLegacyStatus);

  void* first = newrbA(api, 2);
  void* second = newrbA(api, 2);
  write(first, 0, second);
  write(second, 0, first);
  EXPECT_EQ(relrbA(api, first), hostctl::kLegacyStatus);
  EXPECT_EQ(hostctl::liveLegacyLinks(), 0);
}

}  // namespace
