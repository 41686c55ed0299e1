// The cursor, geometry-output, viewport, print and print-primitive records:
// new_ gives zeros, each setter writes only its field's bytes, getters give
// the value, the address inside the record or a new copy as the field
// says; the copying setters copy bytes and do nothing for a null source;
// PolyCounts crosses as a counted block.
#include <gtest/gtest.h>
#include <malloc.h>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>
#include "harness/Harness.h"
#include "hostctl/Live.h"
#include "hostctl/Record.h"
#include "qzkernel/xqb_display.h"
#include "win/Win.h"

namespace {

enum Kind {
  U8,      // unsigned 8-bit, zero-extended
  U16,     // unsigned 16-bit, zero-extended
  I32,     // 32-bit
  F64,     // double
  Plain,   // pointer stored and returned as it is
  Copied,  // copied from the caller's address; the getter lends the field
  Opaque,  // copied from the caller's value; the getter gives a new copy
};

struct Field {
  const char* record;
  size_t size;
  const char* name;
  Kind kind;
  size_t offset;
  size_t width;
  const char* type = "";  // of an opaque field, as its null report names it
};

const Field kFields[] = {
    {"cursordef", 50, "cursorstyle", U16, 0, 2},
    {"cursordef", 50, "cursorpnt1", Copied, 2, 24},
    {"cursordef", 50, "cursorpnt2", Copied, 26, 24},
    {"XQB_GENOUT_POINT", 26, "nColor", U16, 0, 2},
    {"XQB_GENOUT_POINT", 26, "Pnt", Copied, 2, 24},
    {"XQB_GENOUT_LINE", 52, "nColor", U16, 0, 2},
    {"XQB_GENOUT_LINE", 52, "nLineType", U16, 2, 2},
    {"XQB_GENOUT_LINE", 52, "Pnt1", Copied, 4, 24},
    {"XQB_GENOUT_LINE", 52, "Pnt2", Copied, 28, 24},
    {"XQB_GENOUT_AREA", 112, "nColor", U16, 0, 2},
    {"XQB_GENOUT_AREA", 112, "nLineType", U16, 2, 2},
    {"XQB_GENOUT_AREA", 112, "nFlags", U16, 4, 2},
    {"XQB_GENOUT_AREA", 112, "nPnts", U16, 6, 2},
    {"XQB_GENOUT_AREA", 112, "Pnts", Copied, 8, 104},
    {"xqb_VPORT_EXT_INFO", 336, "hWnd", Opaque, 0, 8, "HWND"},
    {"xqb_VPORT_EXT_INFO", 336, "hDc", Opaque, 8, 8, "HDC"},
    {"xqb_VPORT_EXT_INFO", 336, "MatWcsToVcs", Copied, 16, 128},
    {"xqb_VPORT_EXT_INFO", 336, "MatVcsToWcs", Copied, 144, 128},
    {"xqb_VPORT_EXT_INFO", 336, "VportMin", Copied, 272, 24},
    {"xqb_VPORT_EXT_INFO", 336, "VportMax", Copied, 296, 24},
    {"xqb_VPORT_EXT_INFO", 336, "WinWidth", I32, 320, 4},
    {"xqb_VPORT_EXT_INFO", 336, "WinHeight", I32, 324, 4},
    {"xqb_VPORT_EXT_INFO", 336, "hPalette", Opaque, 328, 8, "HPALETTE"},
    {"PRINT_EXT_INFO", 36, "LowLeCorn", Copied, 0, 16},
    {"PRINT_EXT_INFO", 36, "UppRiCorn", Copied, 16, 16},
    {"PRINT_EXT_INFO", 36, "DevWidth", U16, 32, 2},
    {"PRINT_EXT_INFO", 36, "DevHeight", U16, 34, 2},
    {"WORLDPOINT", 16, "x", F64, 0, 8},
    {"WORLDPOINT", 16, "y", F64, 8, 8},
    {"DEVPOINT", 8, "x", I32, 0, 4},
    {"DEVPOINT", 8, "y", I32, 4, 4},
    {"PRINTREC", 76, "Type", U8, 0, 1},
    {"PRINTREC", 76, "nColor", U16, 2, 2},
    {"P_POINT", 8, "Pnt", Opaque, 0, 8, "POINT"},
    {"P_LINE", 16, "Pnt1", Opaque, 0, 8, "POINT"},
    {"P_LINE", 16, "Pnt2", Opaque, 8, 8, "POINT"},
    {"P_FILL_AREA", 10, "nPnts", U16, 0, 2},
    {"P_FILL_AREA", 10, "Pnts", Plain, 2, 8},
    {"P_FILL_POLY", 20, "Pnts", Plain, 0, 8},
    {"P_FILL_POLY", 20, "nCount", I32, 16, 4},
    {"P_IMAGE", 72, "hImage", Plain, 0, 8},
    {"P_IMAGE", 72, "LlDevicePoint", Opaque, 8, 8, "POINT"},
    {"P_IMAGE", 72, "UrDevicePoint", Opaque, 16, 8, "POINT"},
    {"P_IMAGE", 72, "LlWorldPoint", Copied, 24, 24},
    {"P_IMAGE", 72, "UrWorldPoint", Copied, 48, 24},
    {"P_OLEOBJ", 48, "pReserved1", Plain, 0, 8},
    {"P_OLEOBJ", 48, "pReserved2", Plain, 8, 8},
    {"P_OLEOBJ", 48, "LlObjPoint", Opaque, 16, 8, "POINT"},
    {"P_OLEOBJ", 48, "UrObjPoint", Opaque, 24, 8, "POINT"},
    {"P_OLEOBJ", 48, "LlClipPoint", Opaque, 32, 8, "POINT"},
    {"P_OLEOBJ", 48, "UrClipPoint", Opaque, 40, 8, "POINT"},
    {"IMAGE_PNT_3D", 24, "x", F64, 0, 8},
    {"IMAGE_PNT_3D", 24, "y", F64, 8, 8},
    {"IMAGE_PNT_3D", 24, "z", F64, 16, 8},
};

class LegacyRecords : public harness::BoundaryTest {
 protected:
  unsigned char* make(const char* record) { return static_cast<unsigned char*>(fn<void*()>(std::string("new_") + record)()); }
  void drop(const char* record, void* p) { fn<void(void*)>(std::string("delete_") + record)(p); }
  // Sets a scalar or pointer field to the value whose bytes are given (a
  // null record first: nothing happens) and reads it back bit for bit.
  template <class T>
  void scalar(const std::string& accessor, void* record, const unsigned char* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    fn<void(void*, T)>(accessor + "_set")(nullptr, value);
    fn<void(void*, T)>(accessor + "_set")(record, value);
    T got = fn<T(void*)>(accessor + "_get")(record);
    EXPECT_EQ(std::memcmp(&got, &value, sizeof value), 0);
  }
};

TEST_F(LegacyRecords, NewIsZeroAndEachSetterWritesOnlyItsFieldsBytes) {
  for (const Field& f : kFields) {
    SCOPED_TRACE(std::string(f.record) + "." + f.name);
    const std::string accessor = std::string(f.record) + "_" + f.name;
    unsigned char* record = make(f.record);
    std::vector<unsigned char> expected(f.size, 0);
    ASSERT_EQ(std::memcmp(record, expected.data(), f.size), 0) << "new_ gives zeros";

    unsigned char value[128];
    for (size_t i = 0; i < sizeof value; ++i) value[i] = static_cast<unsigned char>(0x81 + 3 * i);
    std::memcpy(expected.data() + f.offset, value, f.width);
    switch (f.kind) {
      case U8:
        scalar<unsigned char>(accessor, record, value);
        break;
      case U16:
        scalar<uint16_t>(accessor, record, value);
        break;
      case I32:
        scalar<int32_t>(accessor, record, value);
        break;
      case F64:
        scalar<double>(accessor, record, value);
        break;
      case Plain:  // unboxed
        scalar<void*>(accessor, record, value);
        break;
      case Copied:
        fn<void(void*, const void*)>(accessor + "_set")(record, nullptr);
        EXPECT_EQ(std::memcmp(record, std::vector<unsigned char>(f.size, 0).data(), f.size), 0)
            << "a null source copies nothing";
        fn<void(void*, const void*)>(accessor + "_set")(nullptr, value);
        fn<void(void*, const void*)>(accessor + "_set")(record, value);
        EXPECT_EQ(fn<void*(void*)>(accessor + "_get")(record), record + f.offset) << "lent, inside the record";
        break;
      case Opaque: {
        EXPECT_EQ(harness::nullReport(), "");
        fn<void(void*, const void*)>(accessor + "_set")(record, nullptr);
        EXPECT_EQ(harness::nullReport(), std::string("Attempt to dereference null ") + f.type);
        EXPECT_EQ(std::memcmp(record, std::vector<unsigned char>(f.size, 0).data(), f.size), 0);
        b.reset();
        fn<void(void*, const void*)>(accessor + "_set")(nullptr, value);
        fn<void(void*, const void*)>(accessor + "_set")(record, value);
        unsigned char* first = static_cast<unsigned char*>(fn<void*(void*)>(accessor + "_get")(record));
        unsigned char* second = static_cast<unsigned char*>(fn<void*(void*)>(accessor + "_get")(record));
        EXPECT_NE(first, record + f.offset) << "a copy, not the field";
        EXPECT_NE(first, second) << "a new copy each call";
        EXPECT_EQ(std::memcmp(first, value, 8), 0);
        ::operator delete(first);
        ::operator delete(second);
        break;
      }
    }
    EXPECT_EQ(std::memcmp(record, expected.data(), f.size), 0) << "only the field's bytes change";
    EXPECT_TRUE(b.arguments.empty());
    drop(f.record, record);
  }
}

TEST_F(LegacyRecords, AreaPointsAreCopiedWholeFromConsecutiveRecords) {
  XQB_GENOUT_POINT points[4];
  for (int k = 0; k < 4; ++k) {
    points[k].nColor = uint16_t(10 + k);
    const double p[3] = {k + 0.1, k + 0.2, k + 0.3};
    std::memcpy(points[k].Pnt, p, sizeof p);
  }
  unsigned char* area = make("XQB_GENOUT_AREA");
  fn<void(void*, const void*)>("XQB_GENOUT_AREA_Pnts_set")(area, points);
  EXPECT_EQ(fn<void*(void*)>("XQB_GENOUT_AREA_Pnts_get")(area), area + 8);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(std::memcmp(area + 8 + 26 * k, &points[k], 26), 0) << k;
  EXPECT_EQ(fn<uint16_t(void*)>("XQB_GENOUT_AREA_nPnts_get")(area), 0);
  drop("XQB_GENOUT_AREA", area);
}

TEST_F(LegacyRecords, AnEmbeddedWorldPointIsTheImagesOwnBytes) {
  unsigned char* image = make("P_IMAGE");
  void* upper = fn<void*(void*)>("P_IMAGE_UrWorldPoint_get")(image);
  EXPECT_EQ(upper, image + 48);
  fn<void(void*, double)>("IMAGE_PNT_3D_x_set")(upper, 0.1);
  double x;
  std::memcpy(&x, image + 48, 8);
  EXPECT_EQ(x, 0.1);
  std::vector<unsigned char> rest(image, image + 72);
  std::fill(rest.begin() + 48, rest.begin() + 56, 0);
  EXPECT_EQ(std::vector<unsigned char>(72, 0), rest) << "only bytes 48 to 55";
  drop("P_IMAGE", image);
}

// PolyCounts: a counted block in (a 32-bit count, then the values), a new
// CoTaskMemAlloc block out. The setter's arrays are their owners': the test
// gives each back with CoTaskMemFree of the address the field holds.
class LegacyPolyCounts : public LegacyRecords {
 protected:
  unsigned char* poly = make("P_FILL_POLY");
  void TearDown() override {
    drop("P_FILL_POLY", poly);
    LegacyRecords::TearDown();
  }
  void set(const void* block) { fn<void(void*, const void*)>("P_FILL_POLY_PolyCounts_set")(poly, block); }
  // The block the getter gives, as values (count first); freed here.
  std::vector<int32_t> get() {
    int32_t* block = static_cast<int32_t*>(fn<void*(void*)>("P_FILL_POLY_PolyCounts_get")(poly));
    if (!block) return {};
    std::vector<int32_t> values(block, block + 1 + block[0]);
    CoTaskMemFree(block);
    return values;
  }
  int32_t* stored() {
    int32_t* array;
    std::memcpy(&array, poly + 8, sizeof array);
    return array;
  }
  void setCount(int32_t n) { fn<void(void*, int32_t)>("P_FILL_POLY_nCount_set")(poly, n); }
  std::vector<unsigned char> bytes() const { return std::vector<unsigned char>(poly, poly + 20); }
};

TEST_F(LegacyPolyCounts, ANewRecordHasNone) {
  int32_t* block = static_cast<int32_t*>(fn<void*(void*)>("P_FILL_POLY_PolyCounts_get")(poly));
  EXPECT_EQ(block, nullptr);
}

TEST_F(LegacyPolyCounts, TheValuesGoRoundAndASecondSetLeavesTheFirstArray) {
  const int32_t first[] = {3, 4, 5, 6};
  set(first);
  EXPECT_EQ(hostctl::lastTaskAllocSize(), 3 * sizeof(int32_t)) << "exactly the values";
  EXPECT_EQ(get(), (std::vector<int32_t>{3, 4, 5, 6}));
  int32_t* firstArray = stored();
  const int32_t second[] = {1, 9};
  set(second);
  EXPECT_NE(stored(), firstArray);
  EXPECT_EQ(get(), (std::vector<int32_t>{1, 9}));
  EXPECT_EQ(std::vector<int32_t>(firstArray, firstArray + 3), (std::vector<int32_t>{4, 5, 6}))
      << "the first array stays as it was (it may be the host's)";
  CoTaskMemFree(firstArray);
  CoTaskMemFree(stored());
  const int32_t none[] = {0};
  set(none);
  EXPECT_EQ(get(), (std::vector<int32_t>{0}));
  CoTaskMemFree(stored());
}

// The record's nCount says how many polygons there are, not how long an
// array the setter made is: the getter reads the setter's array no further
// than its end, nor further than nCount when that is set, and nCount
// entries of an array the host put there.
TEST_F(LegacyPolyCounts, TheGetterReadsNoFurtherThanTheArray) {
  const int32_t block[] = {2, 7, 8};
  set(block);
  int32_t* array = stored();
  const struct {
    int32_t nCount;
    std::vector<int32_t> block;
  } rows[] = {{1000, {2, 7, 8}}, {1, {1, 7}}, {0, {2, 7, 8}}, {-3, {2, 7, 8}}};
  for (const auto& row : rows) {
    setCount(row.nCount);
    EXPECT_EQ(get(), row.block) << "nCount " << row.nCount;
  }
  int32_t host[] = {11, 12, 13};
  int32_t* hostArray = host;
  std::memcpy(poly + 8, &hostArray, sizeof hostArray);
  setCount(3);
  EXPECT_EQ(get(), (std::vector<int32_t>{3, 11, 12, 13}));
  setCount(2);
  EXPECT_EQ(get(), (std::vector<int32_t>{2, 11, 12}));
  setCount(-4);
  EXPECT_EQ(get(), (std::vector<int32_t>{0}));
  // The setter's address put back by the host is the setter's array again.
  std::memcpy(poly + 8, &array, sizeof array);
  EXPECT_EQ(get(), (std::vector<int32_t>{2, 7, 8}));
  CoTaskMemFree(array);
}

TEST_F(LegacyPolyCounts, WhatCannotBeStoredLeavesTheRecord) {
  const int32_t block[] = {2, 7, 8};
  set(block);
  const std::vector<unsigned char> before = bytes();
  const int32_t negative[] = {-1, 5};
  set(negative);
  EXPECT_EQ(bytes(), before) << "a negative count";
  // A count whose byte size would wrap in 32 bits is sized in 64 bits; the
  // allocation fails before anything is read.
  const int32_t huge[] = {0x40000001};
  hostctl::failNextTaskAllocs(1);
  set(huge);
  EXPECT_EQ(hostctl::lastTaskAllocSize(), size_t(4) * 0x40000001u);
  EXPECT_EQ(bytes(), before) << "a failed allocation";
  fn<void(void*, const void*)>("P_FILL_POLY_PolyCounts_set")(nullptr, block);
  hostctl::failNextTaskAllocs(1);
  EXPECT_EQ(fn<void*(void*)>("P_FILL_POLY_PolyCounts_get")(poly), nullptr) << "a failed block gives null";
  int32_t* array = stored();
  set(nullptr);
  EXPECT_EQ(stored(), nullptr) << "a null block clears the field";
  EXPECT_TRUE(get().empty());
  CoTaskMemFree(array);
}

// Sets that replace arrays their owner gives back leave nothing behind:
// what the library keeps of them is one field's worth.
TEST_F(LegacyPolyCounts, ReplacedArraysLeaveNothingBehind) {
  const int32_t block[] = {3, 4, 5, 6};
  const int liveBefore = hostctl::liveTaskAllocs();
  const size_t heapBefore = mallinfo2().uordblks;
  for (int i = 0; i < 200000; ++i) {
    int32_t* previous = stored();
    set(block);
    CoTaskMemFree(previous);
  }
  CoTaskMemFree(stored());
  set(nullptr);
  EXPECT_EQ(hostctl::liveTaskAllocs(), liveBefore);
  // Under the sanitizers the heap is theirs and glibc counts nothing.
  EXPECT_LT(mallinfo2().uordblks, heapBefore + 64 * 1024);
}

}  // namespace
