// Result buffers: the records' bytes as the host reads them, what each
// accessor writes and owns, the chain operations and the two forms of the
// host's counted result buffer.
#include <cstring>
#include "OperationTable.h"
#include "AllocationHooks.h"
#include "oda/OdResBuf.h"

namespace {

using ToW = xqb_resbufW* (CVyAPI::*)(const xqb_resbufA*, int);
using ToA = xqb_resbufA* (CVyAPI::*)(const xqb_resbufW*, int);
using ToWRef = void (CVyAPI::*)(const xqb_resbufA&, xqb_resbufW&);
using ToARef = void (CVyAPI::*)(const xqb_resbufW&, xqb_resbufA&);

const legacy::Operation kResultBuffers[] = {
    legacy::op(98, &CVyAPI::xqb_newrbA, "xqb_newrbA", true),
    legacy::op(99, &CVyAPI::xqb_newrbW, "xqb_newrbW", true),
    legacy::op(100, &CVyAPI::xqb_copyresbufA, "xqb_copyresbufA"),
    legacy::op(101, &CVyAPI::xqb_copyresbufW, "xqb_copyresbufW"),
    legacy::op(102, &CVyAPI::xqb_relrbA, "xqb_relrbA"),
    legacy::op(103, &CVyAPI::xqb_relrbW, "xqb_relrbW"),
    legacy::op(597, &CVyAPI::AddResBuf, "AddResBuf"),
    legacy::op(604, &CVyAPI::CheckFilter, "CheckFilter"),
    legacy::op(606, static_cast<ToWRef>(&CVyAPI::ConvertToW), "ConvertToW__SWIG_2"),
    legacy::op(607, static_cast<ToW>(&CVyAPI::ConvertToW), "ConvertToW__SWIG_0"),
    legacy::opDefaults<1>(607, static_cast<ToW>(&CVyAPI::ConvertToW), "ConvertToW__SWIG_1", 0),
    legacy::op(608, static_cast<ToARef>(&CVyAPI::ConvertToA), "ConvertToA__SWIG_2"),
    legacy::op(609, static_cast<ToA>(&CVyAPI::ConvertToA), "ConvertToA__SWIG_0"),
    legacy::opDefaults<1>(609, static_cast<ToA>(&CVyAPI::ConvertToA), "ConvertToA__SWIG_1", 0),
    legacy::staticOp(&CVyAPI::GetResBuf, "GetResBuf"),
};
INSTANTIATE_TEST_SUITE_P(ResultBuffers, LegacyOperation, ::testing::ValuesIn(kResultBuffers), legacy::rowName);

class ResultBuffers : public harness::BoundaryTest {
 protected:
  void TearDown() override {
    hostctl::releaseLegacyLinks();
    BoundaryTest::TearDown();
  }
  void* api = hostctl::standInVyAPI();
};

std::vector<unsigned char> bytes(const void* p, size_t n) {
  auto c = static_cast<const unsigned char*>(p);
  return std::vector<unsigned char>(c, c + n);
}
template <class T>
std::vector<unsigned char> image(const T& value) { return bytes(&value, sizeof value); }

TEST_F(ResultBuffers, NewRecordsAreZeroInEveryByteAndGoBackWithTheirSize) {
  const struct {
    const char* record;
    size_t size;
  } records[] = {{"xqb_resbufA", 34}, {"xqb_resbufW", 40}, {"xqb_u_valA", 24},
                 {"xqb_u_valW", 24},  {"xqb_binaryA", 10}, {"xqb_binaryW", 16}};
  for (const auto& r : records) {
    void* record = fn<void*()>(std::string("new_") + r.record)();
    ASSERT_NE(record, nullptr) << r.record;
    EXPECT_EQ(bytes(record, r.size), std::vector<unsigned char>(r.size, 0)) << r.record;
    legacy::watchDelete(record);
    fn<void(void*)>(std::string("delete_") + r.record)(record);
    EXPECT_EQ(legacy::watchedDeleteSize(), r.size) << r.record << ": a sized delete of the record's size";
    fn<void(void*)>(std::string("delete_") + r.record)(nullptr);
  }
}

// Each setter writes exactly its member's bytes, also at a misaligned
// address (the A union sits at record + 10), and the getter reads them.
TEST_F(ResultBuffers, EachSetterWritesOnlyItsBytes) {
  const double point[3] = {1.5, -2.25, 8};
  const unsigned long long name[2] = {0x1122334455667788ull, 0x99AABBCCDDEEFF00ull};
  xqb_binaryA binaryA;
  std::memset(&binaryA, 0x5A, sizeof binaryA);
  xqb_binaryW binaryW;
  std::memset(&binaryW, 0x6B, sizeof binaryW);
  xqb_u_valA unionA;
  std::memset(&unionA, 0x7C, sizeof unionA);
  void* next = reinterpret_cast<void*>(uintptr_t(0x1020304050607080));
  const short int16 = 0x2345;
  const int int32 = -123456789;
  const long long int64 = -0x123456789ABCDEFll;
  const double real = -0.1;

  const struct {
    const char* setter;
    size_t offset;
    std::vector<unsigned char> written;
    std::function<void(void*)> set;
  } cases[] = {
      {"xqb_resbufA_rbnext_set", 0, image(next), [&](void* r) { fn<void(void*, void*)>("xqb_resbufA_rbnext_set")(r, next); }},
      {"xqb_resbufA_restype_set", 8, image(int16), [&](void* r) { fn<void(void*, int)>("xqb_resbufA_restype_set")(r, 0x12345); }},
      {"xqb_resbufA_resval_set", 10, image(unionA), [&](void* r) { fn<void(void*, void*)>("xqb_resbufA_resval_set")(r, &unionA); }},
      {"xqb_resbufW_restype_set", 8, image(int16), [&](void* r) { fn<void(void*, int)>("xqb_resbufW_restype_set")(r, 0x12345); }},
      {"xqb_u_valA_rreal_set", 0, image(real), [&](void* r) { fn<void(void*, double)>("xqb_u_valA_rreal_set")(r, real); }},
      {"xqb_u_valA_rint_set", 0, image(int16), [&](void* r) { fn<void(void*, int)>("xqb_u_valA_rint_set")(r, 0x12345); }},
      {"xqb_u_valA_rlong_set", 0, image(int32), [&](void* r) { fn<void(void*, int)>("xqb_u_valA_rlong_set")(r, int32); }},
      {"xqb_u_valA_rpoint_set", 0, image(point), [&](void* r) { fn<void(void*, const void*)>("xqb_u_valA_rpoint_set")(r, point); }},
      {"xqb_u_valA_rlname_set", 0, image(name), [&](void* r) { fn<void(void*, const void*)>("xqb_u_valA_rlname_set")(r, name); }},
      {"xqb_u_valA_rbinary_set", 0, image(binaryA), [&](void* r) { fn<void(void*, void*)>("xqb_u_valA_rbinary_set")(r, &binaryA); }},
      {"xqb_u_valW_rreal_set", 0, image(real), [&](void* r) { fn<void(void*, double)>("xqb_u_valW_rreal_set")(r, real); }},
      {"xqb_u_valW_mnInt64_set", 0, image(int64), [&](void* r) { fn<void(void*, long long)>("xqb_u_valW_mnInt64_set")(r, int64); }},
      {"xqb_u_valW_rpoint_set", 0, image(point), [&](void* r) { fn<void(void*, const void*)>("xqb_u_valW_rpoint_set")(r, point); }},
      {"xqb_u_valW_rlname_set", 0, image(name), [&](void* r) { fn<void(void*, const void*)>("xqb_u_valW_rlname_set")(r, name); }},
      {"xqb_u_valW_rbinary_set", 0, image(binaryW), [&](void* r) { fn<void(void*, void*)>("xqb_u_valW_rbinary_set")(r, &binaryW); }},
      {"xqb_binaryA_clen_set", 0, image(int16), [&](void* r) { fn<void(void*, int)>("xqb_binaryA_clen_set")(r, 0x12345); }},
      {"xqb_binaryW_clen_set", 0, image(int16), [&](void* r) { fn<void(void*, int)>("xqb_binaryW_clen_set")(r, 0x12345); }},
  };
  for (const auto& c : cases) {
    // The A records are written at an odd address; the W ones where the
    // host's alignment puts them.
    bool packed = std::strstr(c.setter, "A_") != nullptr;
    alignas(8) unsigned char buffer[64];
    std::memset(buffer, 0xCD, sizeof buffer);
    unsigned char* record = buffer + (packed ? 9 : 8);
    c.set(record);
    std::vector<unsigned char> expected(64, 0xCD);
    std::copy(c.written.begin(), c.written.end(), expected.begin() + (record - buffer) + c.offset);
    EXPECT_EQ(bytes(buffer, 64), expected) << c.setter;
  }

  // Getters of values read them back; the others give addresses inside.
  alignas(8) unsigned char buffer[64] = {};
  unsigned char* a = buffer + 9;
  fn<void(void*, double)>("xqb_u_valA_rreal_set")(a, real);
  EXPECT_EQ(fn<double(void*)>("xqb_u_valA_rreal_get")(a), real);
  fn<void(void*, int)>("xqb_u_valA_rint_set")(a, -2);
  EXPECT_EQ(fn<short(void*)>("xqb_u_valA_rint_get")(a), -2);
  EXPECT_EQ(fn<void*(void*)>("xqb_u_valA_rpoint_get")(a), a);
  EXPECT_EQ(fn<void*(void*)>("xqb_u_valA_rlname_get")(a), a);
  EXPECT_EQ(fn<void*(void*)>("xqb_u_valA_rbinary_get")(a), a);
  EXPECT_EQ(fn<void*(void*)>("xqb_resbufA_resval_get")(a), a + 10);
  EXPECT_EQ(fn<void*(void*)>("xqb_resbufW_resval_get")(buffer), buffer + 16);
}

// Setters that check the record ignore a null one.
TEST_F(ResultBuffers, CheckingSettersIgnoreANullRecord) {
  fn<void(void*, int)>("xqb_resbufA_restype_set")(nullptr, 1);
  fn<void(void*, void*)>("xqb_resbufW_rbnext_set")(nullptr, nullptr);
  fn<void(void*, double)>("xqb_u_valA_rreal_set")(nullptr, 1);
  fn<void(void*, void*)>("xqb_u_valW_rstring_set")(nullptr, nullptr);
  fn<void(void*, int)>("xqb_binaryW_clen_set")(nullptr, 1);
  EXPECT_TRUE(b.arguments.empty());
}

// The A text is the record's own copy; delete_ leaves it, so the test frees
// what the record held.
TEST_F(ResultBuffers, EightBitTextIsCopiedAndReplaced) {
  auto set = fn<void(void*, const char*)>("xqb_u_valA_rstring_set");
  auto get = fn<void*(void*)>("xqb_u_valA_rstring_get");
  void* u = fn<void*()>("new_xqb_u_valA")();
  char text[] = "first";
  set(u, text);
  char* stored;
  std::memcpy(&stored, u, sizeof stored);
  EXPECT_NE(stored, text);
  text[0] = 'F';
  EXPECT_STREQ(static_cast<const char*>(get(u)), "first");
  set(u, "second");
  EXPECT_STREQ(static_cast<const char*>(get(u)), "second");
  set(u, nullptr);
  EXPECT_EQ(get(u), nullptr);
  set(u, "kept");
  std::memcpy(&stored, u, sizeof stored);
  fn<void(void*)>("delete_xqb_u_valA")(u);
  EXPECT_STREQ(stored, "kept");
  delete[] stored;
}

// A union holds whatever was set last. A text or a buffer set over any
// member frees only a copy that a setter stored there and that is still
// held: a number's bits, a name or the caller's own buffer are left alone
// (freeing them would crash). The new value reads back; the last copy goes
// back by a null set, and LeakSanitizer sees any copy lost on the way (the
// A union's text and buffer overlap at bytes 2 to 7).
TEST_F(ResultBuffers, AnyMemberTakesATextOrABuffer) {
  static char callersData[] = "the caller's data";
  const double point[3] = {1.5, -2.25, 8};
  const unsigned long long name[2] = {0x1122334455667788ull, 0x99AABBCCDDEEFF00ull};
  const std::u16string wide = u"a wide text";
  struct Form {
    const char* value;   // the union
    const char* binary;  // its binary record (at the union's address)
    size_t bufAt;        // where the binary record keeps its pointer
    bool eightBitText;
  };
  const Form forms[] = {{"xqb_u_valA", "xqb_binaryA", 2, true},
                        {"xqb_u_valW", "xqb_binaryW", 8, false},
                        {"dcl_u_val", "dcl_binary", 8, false}};
  for (const Form& f : forms) {
    const std::string v = f.value, bin = f.binary;
    auto setBuffer = [&](void* u, const char* data) {
      fn<void(void*, const char*)>(bin + "_buf_set")(fn<void*(void*)>(v + "_rbinary_get")(u), data);
    };
    const struct {
      const char* kind;
      std::function<void(void*)> set;
    } kinds[] = {
        {"nothing", [](void*) {}},
        {"real", [&](void* u) { fn<void(void*, double)>(v + "_rreal_set")(u, 1.5); }},
        {"long", [&](void* u) { fn<void(void*, int)>(v + "_rlong_set")(u, -7); }},
        {"point", [&](void* u) { fn<void(void*, const void*)>(v + "_rpoint_set")(u, point); }},
        {"name", [&](void* u) { fn<void(void*, const void*)>(v + "_rlname_set")(u, name); }},
        {"binary data", [&](void* u) {
           unsigned char record[16] = {17};
           char* data = callersData;
           std::memcpy(record + f.bufAt, &data, sizeof data);
           fn<void(void*, const void*)>(v + "_rbinary_set")(u, record);
         }},
        {"text", [&](void* u) {
           if (f.eightBitText) fn<void(void*, const char*)>(v + "_rstring_set")(u, "the setter's text");
           else fn<void(void*, const void*)>(v + "_rstring_set")(u, wide.c_str());
         }},
        {"the setter's buffer", [&](void* u) { setBuffer(u, "the setter's buffer"); }},
    };
    for (const auto& k : kinds) {
      const std::string what = v + " from " + k.kind;
      void* u = fn<void*()>("new_" + v)();
      k.set(u);
      setBuffer(u, "a buffer");
      fn<void*(void*)>(bin + "_buf_get")(fn<void*(void*)>(v + "_rbinary_get")(u));
      EXPECT_EQ(b.strings.back(), "a buffer") << what << " to a buffer";
      setBuffer(u, nullptr);
      if (f.eightBitText) {
        k.set(u);
        fn<void(void*, const char*)>(v + "_rstring_set")(u, "a text");
        EXPECT_STREQ(static_cast<const char*>(fn<void*(void*)>(v + "_rstring_get")(u)), "a text") << what << " to a text";
        fn<void(void*, const char*)>(v + "_rstring_set")(u, nullptr);
      }
      fn<void(void*)>("delete_" + v)(u);
    }
  }
  EXPECT_STREQ(callersData, "the caller's data");
}

// A text the host put in its link is not the setter's: replacing it
// through the setter leaves it to the host.
TEST_F(ResultBuffers, AHostsTextReplacedThroughTheSetterIsLeftToTheHost) {
  static const char hostText[] = "the host's text";
  void* link = fn<void*(void*, int)>("CVyAPI_xqb_newrbA")(api, 2);
  void* value = fn<void*(void*)>("xqb_resbufA_resval_get")(link);
  const char* held = hostText;
  std::memcpy(value, &held, sizeof held);
  auto set = fn<void(void*, const char*)>("xqb_u_valA_rstring_set");
  set(value, "the caller's");
  EXPECT_STREQ(static_cast<const char*>(fn<void*(void*)>("xqb_u_valA_rstring_get")(value)), "the caller's");
  EXPECT_STREQ(hostText, "the host's text");
  set(value, nullptr);
  fn<int(void*, void*)>("CVyAPI_xqb_relrbA")(api, link);
  EXPECT_EQ(hostctl::liveLegacyLinks(), 0);
}

// The buffer copy ends at the first zero byte and clen stays: a caller with
// binary data sets clen and reads no further than the copy.
TEST_F(ResultBuffers, BinaryBufferIsCopiedUpToItsFirstZeroByte) {
  void* bin = fn<void*()>("new_xqb_binaryA")();
  fn<void(void*, int)>("xqb_binaryA_clen_set")(bin, 5);
  const char data[] = {'a', 'b', 0, 'c', 'd'};
  fn<void(void*, const char*)>("xqb_binaryA_buf_set")(bin, data);
  char* stored;
  std::memcpy(&stored, static_cast<char*>(bin) + 2, sizeof stored);
  ASSERT_NE(stored, data);
  EXPECT_EQ(std::vector<char>(stored, stored + 3), (std::vector<char>{'a', 'b', 0}));
  EXPECT_EQ(fn<short(void*)>("xqb_binaryA_clen_get")(bin), 5);
  EXPECT_STREQ(static_cast<const char*>(fn<void*(void*)>("xqb_binaryA_buf_get")(bin)), "ab");
  fn<void(void*, const char*)>("xqb_binaryA_buf_set")(bin, nullptr);
  EXPECT_EQ(fn<void*(void*)>("xqb_binaryA_buf_get")(bin), nullptr);

  void* binW = fn<void*()>("new_xqb_binaryW")();
  fn<void(void*, const char*)>("xqb_binaryW_buf_set")(binW, "wide form, 8-bit data");
  EXPECT_STREQ(static_cast<const char*>(fn<void*(void*)>("xqb_binaryW_buf_get")(binW)), "wide form, 8-bit data");
  fn<void(void*, const char*)>("xqb_binaryW_buf_set")(binW, nullptr);
  fn<void(void*)>("delete_xqb_binaryA")(bin);
  fn<void(void*)>("delete_xqb_binaryW")(binW);
}

// The W text is the caller's pointer: a change of the caller's text shows.
TEST_F(ResultBuffers, WideTextIsTheCallersPointer) {
  void* u = fn<void*()>("new_xqb_u_valW")();
  auto get = fn<void*(void*)>("xqb_u_valW_rstring_get");
  EXPECT_EQ(get(u), nullptr);
  std::u16string text = harness::u16("Maß");
  fn<void(void*, const void*)>("xqb_u_valW_rstring_set")(u, text.c_str());
  EXPECT_EQ(harness::utf8(static_cast<const char16_t*>(get(u))), "Maß");
  text[0] = u'F';
  EXPECT_EQ(harness::utf8(static_cast<const char16_t*>(get(u))), "Faß");
  EXPECT_EQ(b.wstrings.size(), 2u);
  fn<void(void*)>("delete_xqb_u_valW")(u);
}

// A chain the host made: its text comes from the array new, so the A
// setter can replace it and the host's release frees it.
TEST_F(ResultBuffers, HostChainsTakeTextsAndAreReleasedByTheHost) {
  auto newrb = fn<void*(void*, int)>("CVyAPI_xqb_newrbA");
  void* link = newrb(api, hostctl::kLegacyTextType);
  void* tail = newrb(api, 2);
  fn<void(void*, void*)>("xqb_resbufA_rbnext_set")(link, tail);
  EXPECT_EQ(fn<short(void*)>("xqb_resbufA_restype_get")(link), hostctl::kLegacyTextType);
  void* value = fn<void*(void*)>("xqb_resbufA_resval_get")(link);
  fn<void(void*, const char*)>("xqb_u_valA_rstring_set")(value, "one");
  fn<void(void*, const char*)>("xqb_u_valA_rstring_set")(value, "two");
  EXPECT_STREQ(static_cast<const char*>(fn<void*(void*)>("xqb_u_valA_rstring_get")(value)), "two");
  EXPECT_EQ(hostctl::liveLegacyLinks(), 2);
  EXPECT_EQ(fn<int(void*, void*)>("CVyAPI_xqb_relrbA")(api, link), hostctl::kLegacyStatus);
  EXPECT_EQ(hostctl::liveLegacyLinks(), 0);

  xqb_resbufW* set = nullptr;
  EXPECT_EQ(fn<int(const void*, int, void*)>("CVyAPI_GetResBuf")(nullptr, 7, &set), hostctl::kLegacyStatus);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(fn<short(void*)>("xqb_resbufW_restype_get")(set), 7);
  fn<int(void*, void*)>("CVyAPI_xqb_relrbW")(api, set);
  EXPECT_EQ(hostctl::liveLegacyLinks(), 0);
}

// By value: the host gets a smart pointer of its own; the caller's count
// is the same afterwards (plus what the host keeps), after a host error too.
class KeepingApi : public CVyAPI {
 public:
  int GetResBufXQBW(OdResBufPtr source, xqb_resbufW** result, bool wholeChain, bool copyStrings) override {
    kept = source;
    return CVyAPI::GetResBufXQBW(source, result, wholeChain, copyStrings);
  }
  OdResBufPtr kept;
};

TEST_F(ResultBuffers, ResultBufferByValueKeepsTheCallersCount) {
  auto call = fn<int(void*, void*, void*, unsigned, unsigned)>("CVyAPI_GetResBufXQBW");
  OdResBufPtr rb = OdResBuf::newRb(3);
  int slot = 0;
  hostctl::clearCalls();
  EXPECT_EQ(call(api, rb.get(), &slot, 5, 0), hostctl::kLegacyStatus);
  EXPECT_EQ(hostctl::calls(), std::vector<std::string>{"GetResBufXQBW(" + harness::addr(rb.get()) + "," +
                                                         harness::addr(&slot) + ",1,0)"});
  EXPECT_EQ(rb->numRefs(), 1);
  OdError error(eInvalidInput);
  hostctl::failNextCall([&] { throw error; });
  EXPECT_EQ(call(api, rb.get(), &slot, 1, 1), 0);
  EXPECT_EQ(rb->numRefs(), 1);
  EXPECT_EQ(b.hostErrors.size(), 1u);
  EXPECT_EQ(call(api, nullptr, nullptr, 0, 0), hostctl::kLegacyStatus);
  EXPECT_EQ(hostctl::lastCall(), "GetResBufXQBW(null,null,0,0)");

  KeepingApi keeping;
  EXPECT_EQ(call(&keeping, rb.get(), nullptr, 0, 0), hostctl::kLegacyStatus);
  EXPECT_EQ(keeping.kept.get(), rb.get());
  EXPECT_EQ(rb->numRefs(), 2);
}

// The two forms of the counted result buffer are hand-written entry points,
// outside the operation rows: their places in the table.
TEST(LegacyResultBufferForms, StandAtTheirPlacesInTheTable) {
  harness::expectPositions({
      {"GetResBufXQBW", legacy::positionOf(&CVyAPI::GetResBufXQBW), 595},
      {"GetResBufQZW__SWIG_0 and __SWIG_1", legacy::positionOf(&CVyAPI::GetResBufQZW), 596},
  });
}

// In and out: the local holds the location's pointer with a reference of
// its own; what the host leaves there goes to the caller detached; what the
// location held is not released.
TEST_F(ResultBuffers, ResultBufferInAndOut) {
  auto full = fn<int(void*, const void*, OdResBuf**, int)>("CVyAPI_GetResBufQZW__SWIG_0");
  auto shorter = fn<int(void*, const void*, OdResBuf**)>("CVyAPI_GetResBufQZW__SWIG_1");
  OdResBuf* before = OdResBuf::newRb(1).detach();
  OdResBuf* location = before;
  char source[8];
  EXPECT_EQ(full(api, source, &location, 7), hostctl::kLegacyStatus);
  EXPECT_EQ(hostctl::lastCall(), "GetResBufQZW(" + harness::addr(source) + "," + harness::addr(before) + ",7)");
  ASSERT_NE(location, before);
  EXPECT_EQ(location->restype(), 7);
  EXPECT_EQ(location->numRefs(), 1);
  EXPECT_EQ(before->numRefs(), 1);
  location->release();

  location = before;
  EXPECT_EQ(shorter(api, source, &location), hostctl::kLegacyStatus);
  EXPECT_EQ(location->restype(), -1);
  location->release();

  // A host error: the location is left alone, the local's reference given back.
  location = before;
  OdError error(eInvalidInput);
  hostctl::failNextCall([&] { throw error; });
  EXPECT_EQ(full(api, source, &location, 7), 0);
  EXPECT_EQ(location, before);
  EXPECT_EQ(before->numRefs(), 1);
  EXPECT_EQ(b.hostErrors.size(), 1u);

  // No location: nothing is stored and the host's result is released.
  EXPECT_EQ(full(api, source, nullptr, 2), hostctl::kLegacyStatus);
  EXPECT_EQ(hostctl::lastCall(), "GetResBufQZW(" + harness::addr(source) + ",null,2)");
  before->release();
}

}  // namespace
