// The tablet-cell and drawing-file title records: their bytes as the host
// reads them, the bounded text setters of both forms, the 16-bit counts,
// the dates that cross as copies, and the plain names that are the 8-bit
// records under a second declaration.
#include <cstring>
#include <ctime>
#include <memory>
#include "harness/Harness.h"

namespace {

struct Field {
  const char* name;
  size_t offset;
};
struct Record {
  const char* name;
  size_t size;
  bool wide;
  size_t units;               // of each text, terminator included
  std::vector<Field> texts;   // in record order
  std::vector<Field> dates;
  std::vector<Field> counts;  // unsigned 16-bit
};

std::vector<Field> tabletTexts(size_t unit) {
  return {{"szMacro", 0}, {"szTabSectionID", 133 * unit}, {"szTabMenuID", 266 * unit}};
}
std::vector<Field> titleTexts(size_t unit) {
  const char* names[] = {"szProjName", "szDrNumber", "szDrName", "szDraftsman", "szBem1", "szBem2", "szBem3"};
  std::vector<Field> fields;
  for (size_t k = 0; k < 7; ++k) fields.push_back({names[k], 16 + 32 * unit * k});
  return fields;
}
const std::vector<Field> kDates = {{"First_Date", 0}, {"Save_Date", 8}};

const Record kRecords[] = {
    {"xqb_tablet_rec", 404, false, 133, tabletTexts(1), {}, {{"TabRow", 400}, {"TabColumn", 402}}},
    {"xqb_tablet_recA", 404, false, 133, tabletTexts(1), {}, {{"TabRow", 400}, {"TabColumn", 402}}},
    {"xqb_tablet_recW", 802, true, 133, tabletTexts(2), {}, {{"TabRow", 798}, {"TabColumn", 800}}},
    {"XQB_WRZ_INFO", 240, false, 32, titleTexts(1), kDates, {}},
    {"XQB_WRZ_INFOA", 240, false, 32, titleTexts(1), kDates, {}},
    {"XQB_WRZ_INFOW", 464, true, 32, titleTexts(2), kDates, {}},
};

using Bytes = std::vector<unsigned char>;
Bytes bytes(const void* p, size_t n) {
  auto c = static_cast<const unsigned char*>(p);
  return Bytes(c, c + n);
}

class TextRecords : public harness::BoundaryTest {
 protected:
  template <class F>
  F* fn(const Record& r, const std::string& member) {
    return BoundaryTest::fn<F>(std::string(r.name) + "_" + member);
  }
  void* make(const Record& r) { return BoundaryTest::fn<void*()>("new_" + std::string(r.name))(); }
  void drop(const Record& r, void* record) {
    BoundaryTest::fn<void(void*)>("delete_" + std::string(r.name))(record);
  }
};

TEST_F(TextRecords, NewRecordsAreZeroAndReadBackEmpty) {
  for (const Record& r : kRecords) {
    SCOPED_TRACE(r.name);
    void* record = make(r);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(bytes(record, r.size), Bytes(r.size, 0));
    for (const Field& f : r.texts) {
      void* got = fn<void*(void*)>(r, std::string(f.name) + "_get")(record);
      if (r.wide) {
        EXPECT_EQ(got, static_cast<char*>(record) + f.offset) << f.name << ": the field itself";
      } else {
        ASSERT_NE(got, nullptr);
        EXPECT_STREQ(static_cast<const char*>(got), "") << f.name;
      }
    }
    for (const Field& f : r.dates) {
      std::unique_ptr<time_t> date(fn<time_t*(void*)>(r, std::string(f.name) + "_get")(record));
      EXPECT_EQ(*date, 0) << f.name;
    }
    for (const Field& f : r.counts) EXPECT_EQ(fn<unsigned short(void*)>(r, std::string(f.name) + "_get")(record), 0);
    drop(r, record);
    drop(r, nullptr);
  }
  EXPECT_TRUE(b.wstrings.empty()) << "wide fields are not read through the callback";
}

// Every text setter, at lengths under, at and over its limit and with null:
// only its own field changes; the copy stops at the terminator (sources are
// allocated at their exact size) or one unit short of the field, zeroes the
// rest and always ends the field with a zero unit. A pair of surrogates cut
// by the limit keeps its first half: the field's width is the host's format.
TEST_F(TextRecords, TextSettersWriteOnlyTheirFieldBoundedAndTerminated) {
  const unsigned char kFill = 0xAB;
  for (const Record& r : kRecords) {
    const size_t unit = r.wide ? 2 : 1;
    for (const Field& f : r.texts) {
      auto set = fn<void(void*, const void*)>(r, std::string(f.name) + "_set");
      const size_t lengths[] = {3, r.units - 1, r.units, r.units + 20};
      for (int variant = 0; variant < 6; ++variant) {
        const bool null = variant == 4, surrogates = variant == 5;
        if (surrogates && !r.wide) continue;
        size_t length = null ? 0 : surrogates ? r.units : lengths[variant];
        SCOPED_TRACE(std::string(r.name) + "." + f.name + " length " + std::to_string(length) + (null ? " null" : ""));
        std::vector<char16_t> units(length);
        for (size_t i = 0; i < length; ++i) units[i] = char16_t('a' + i % 26);
        if (surrogates) units[r.units - 2] = 0xD83D, units[r.units - 1] = 0xDE00;
        std::unique_ptr<char[]> narrow(new char[length + 1]);
        std::unique_ptr<char16_t[]> wide(new char16_t[length + 1]);
        for (size_t i = 0; i < length; ++i) narrow[i] = char(units[i]), wide[i] = units[i];
        narrow[length] = 0;
        wide[length] = 0;

        void* record = make(r);
        std::memset(record, kFill, r.size);
        set(record, null ? nullptr : r.wide ? static_cast<const void*>(wide.get()) : narrow.get());

        Bytes expected(r.size, kFill);
        unsigned char* field = expected.data() + f.offset;
        if (null) {
          std::memset(field, 0, unit);
        } else {
          std::memset(field, 0, r.units * unit);
          for (size_t i = 0; i < std::min(length, r.units - 1); ++i) {
            if (r.wide) std::memcpy(field + 2 * i, &units[i], 2);
            else field[i] = static_cast<unsigned char>(units[i]);
          }
        }
        EXPECT_EQ(bytes(record, r.size), expected);
        drop(r, record);
      }
    }
  }
}

// The getters read what the setters wrote: the 8-bit text through the
// callback, the wide one in place.
TEST_F(TextRecords, TextsReadBackWhatWasSet) {
  for (const Record& r : kRecords) {
    SCOPED_TRACE(r.name);
    void* record = make(r);
    const Field& f = r.texts.back();
    std::u16string text = harness::u16("Zoë");
    fn<void(void*, const void*)>(r, std::string(f.name) + "_set")(record, r.wide ? static_cast<const void*>(text.c_str())
                                                                                 : "Zoe");
    void* got = fn<void*(void*)>(r, std::string(f.name) + "_get")(record);
    if (r.wide) EXPECT_EQ(harness::utf8(static_cast<const char16_t*>(got)), "Zoë");
    else EXPECT_STREQ(static_cast<const char*>(got), "Zoe");
    drop(r, record);
  }
}

// The counts keep the low 16 bits, read back zero-extended, and write only
// their two bytes; a null record is ignored.
TEST_F(TextRecords, CountsKeepTheirLow16Bits) {
  for (const Record& r : kRecords) {
    for (const Field& f : r.counts) {
      SCOPED_TRACE(std::string(r.name) + "." + f.name);
      void* record = make(r);
      auto set = fn<void(void*, unsigned)>(r, std::string(f.name) + "_set");
      set(record, 0x1ABCDu);
      EXPECT_EQ(fn<unsigned short(void*)>(r, std::string(f.name) + "_get")(record), 0xABCD);
      Bytes expected(r.size, 0);
      expected[f.offset] = 0xCD;
      expected[f.offset + 1] = 0xAB;
      EXPECT_EQ(bytes(record, r.size), expected);
      set(nullptr, 1);
      drop(r, record);
    }
  }
}

// A date is set from the caller's value and read as a new copy each time
// (which the caller frees); a null value is reported and changes nothing.
TEST_F(TextRecords, DatesCrossAsCopies) {
  for (const Record& r : kRecords) {
    for (const Field& f : r.dates) {
      SCOPED_TRACE(std::string(r.name) + "." + f.name);
      void* record = make(r);
      auto set = fn<void(void*, const time_t*)>(r, std::string(f.name) + "_set");
      auto get = fn<time_t*(void*)>(r, std::string(f.name) + "_get");
      const time_t when = 1767225600 + time_t(f.offset);
      set(record, &when);
      Bytes expected(r.size, 0);
      std::memcpy(expected.data() + f.offset, &when, 8);
      EXPECT_EQ(bytes(record, r.size), expected);

      harness::expectNullReport([&] { set(record, nullptr); }, "Attempt to dereference null time_t", f.name);
      EXPECT_TRUE(b.arguments.size() == 1 && !b.arguments[0].hasParam) << "no parameter name";
      EXPECT_EQ(bytes(record, r.size), expected);

      std::unique_ptr<time_t> first(get(record)), second(get(record));
      EXPECT_NE(first.get(), second.get());
      EXPECT_EQ(*first, when);
      EXPECT_EQ(*second, when);
      set(nullptr, &when);
      drop(r, record);
    }
  }
}

// The plain names are the 8-bit records: either set of accessors reads what
// the other wrote.
TEST_F(TextRecords, PlainRecordsReadThroughTheEightBitAccessors) {
  auto fnOf = [&](const char* name) { return b.fn<void*(void*)>(name); };
  void* info = b.fn<void*()>("CSharp_QORT_DOT_NET_new_XQB_WRZ_INFO")();
  b.fn<void(void*, const char*)>("CSharp_QORT_DOT_NET_XQB_WRZ_INFO_szDrName_set")(info, "Ground floor");
  const time_t saved = 1700000000;
  b.fn<void(void*, const time_t*)>("CSharp_QORT_DOT_NET_XQB_WRZ_INFO_Save_Date_set")(info, &saved);
  EXPECT_STREQ(static_cast<const char*>(fnOf("CSharp_QORT_DOT_NET_XQB_WRZ_INFOA_szDrName_get")(info)), "Ground floor");
  std::unique_ptr<time_t> date(static_cast<time_t*>(fnOf("CSharp_QORT_DOT_NET_XQB_WRZ_INFOA_Save_Date_get")(info)));
  EXPECT_EQ(*date, saved);
  b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_XQB_WRZ_INFOA")(info);

  void* cell = b.fn<void*()>("CSharp_QORT_DOT_NET_new_xqb_tablet_rec")();
  b.fn<void(void*, const char*)>("CSharp_QORT_DOT_NET_xqb_tablet_rec_szTabMenuID_set")(cell, "TABLET1");
  EXPECT_STREQ(static_cast<const char*>(fnOf("CSharp_QORT_DOT_NET_xqb_tablet_recA_szTabMenuID_get")(cell)), "TABLET1");
  b.fn<void(void*)>("CSharp_QORT_DOT_NET_delete_xqb_tablet_rec")(cell);
}

}  // namespace
