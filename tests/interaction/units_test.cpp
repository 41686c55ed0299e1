// The units formatter: every overload family against the host's record,
// null arguments, the host's texts and points in the caller's objects,
// StringToPoint's integer, ADS names, the database link, upcast, deletion.
#include <cstring>
#include "UserIOFixture.h"
#include "hostctl/Show.h"
#include "qzkernel/CVyDatabase.h"
#include "qzkernel/CVyUnitsFormatter.h"
#include "harness/VirtualPosition.h"

namespace userio {
namespace {

// The value that each conversion returns when the host call succeeds. After a host error the entry
// points return 0 instead.
const int kStatus = hostctl::kUserIOStatus;

// Holds a formatter and one object for each kind of input and output. Their addresses appear in
// the expected records, which shows that the host writes straight into the caller's objects.
class Units : public UserIOTest {
 protected:
  // The formatter is lent by hostctl and not deleted here. It is the same object that a database
  // hands out, as the database test checks.
  CVyUnitsFormatter* f = hostctl::standInUnitsFormatter();
  CVyString out;
  // The same text serves as input for integers, angles and colours, since most tests check only
  // that it arrives and not how it is parsed.
  CVyString text{OdString::fromUtf8("1.5,2,3")};
  OdGePoint3d point{1, 2, 3};
  OdGePoint3d result;
  double real = 0;
  int integer = 0;
};

TEST_F(Units, ConversionFamiliesPassTheirDefaults) {
  // These are the recorded forms of the shared arguments: the output text and the real by address,
  // the input text by its quoted content.
  const std::string o = a(&out), d = a(&real), t = q("1.5,2,3");
  // The number in angle brackets is the count of overloads, one more than the list of defaults.
  // Here overload 0 passes 1, 2 and 3, and each later one drops its last argument, so that
  // overload 3 passes only 2.5 and the host must see -1 three times.
  checkFamily<4>({"CVyUnitsFormatter_RealToString", 0, "RealToString", {o, "2.5", "1", "2", "3"}, {"-1", "-1", "-1"}},
                 kStatus, (void*)f, (void*)&out, 2.5, 1, 2, 3);
  // Flags are passed as numbers, so 5 must be recorded as true and 0 as false. The two defaults
  // differ from each other, which would reveal them in the wrong order.
  checkFamily<3>({"CVyUnitsFormatter_StringToReal", 0, "StringToReal", {d, t, "true", "false"}, {"false", "true"}},
                 kStatus, (void*)f, (void*)&real, (void*)&text, 5u, 0u);
  // the character is a 16-bit value; three dimensions are numbered first
  checkFamily<5>({"CVyUnitsFormatter_PointToString", 0, "PointToString 3d", {o, "(1,2,3)", "true", "3", "4", "59"},
                  {"false", "2", "-1", "44"}},
                 kStatus, (void*)f, (void*)&out, (void*)&point, 1u, 3, 4, (unsigned short)';');
  OdGePoint2d point2(1, 2);
  // The five forms for a 3-D point use the numbers 0 to 4, so this family starts at 5. The
  // separator is recorded by its code: 59 for the semicolon passed here, and 44, the comma, when
  // it is left out.
  checkFamily<5>({"CVyUnitsFormatter_PointToString", 5, "PointToString 2d", {o, "(1,2)", "true", "3", "4", "59"},
                  {"false", "2", "-1", "44"}},
                 kStatus, (void*)f, (void*)&out, (void*)&point2, 1u, 3, 4, (unsigned short)';');
  // the host gets a pointer to a copy of 5; the shortest form no pointer at all
  checkFamily<3>({"CVyUnitsFormatter_StringToPoint", 0, "StringToPoint", {a(&result), t, "5", a(fake(0x14))},
                  {"null", "null"}},
                 kStatus, (void*)f, (void*)&result, (void*)&text, 5, fake(0x14));
  // The flag 6 has to arrive as true, and it is the first argument to be dropped in the shorter
  // forms.
  checkFamily<5>({"CVyUnitsFormatter_AngleToString", 0, "AngleToString", {o, "0.5", "1", "2", "3", "true"},
                  {"-1", "-1", "-1", "false"}},
                 kStatus, (void*)f, (void*)&out, 0.5, 1, 2, 3, 6u);
  // The optional pointer sits between a number and a flag. When it is left out the host must get
  // null, not the address of some default value.
  checkFamily<4>({"CVyUnitsFormatter_StringToAngle", 0, "StringToAngle", {d, t, "1", a(fake(0x14)), "true"},
                  {"-1", "null", "false"}},
                 kStatus, (void*)f, (void*)&real, (void*)&text, 1, fake(0x14), 1u);
  checkFamily<4>({"CVyUnitsFormatter_OrientToString", 0, "OrientToString", {o, "0.5", "1", "2", "3"},
                  {"-1", "-1", "-1"}},
                 kStatus, (void*)f, (void*)&out, 0.5, 1, 2, 3);
  checkFamily<2>({"CVyUnitsFormatter_StringToOrient", 0, "StringToOrient", {d, t, "4"}, {"-1"}}, kStatus, (void*)f,
                 (void*)&real, (void*)&text, 4);
  checkFamily<2>({"CVyUnitsFormatter_ReadDouble", 0, "ReadDouble", {d, t, "3"}, {"0"}}, kStatus, (void*)f,
                 (void*)&real, (void*)&text, 3);
  // the long forms, one number each after their short family
  checkFamily<1>({"CVyUnitsFormatter_AngleToString", 5, "AngleToString long",
                  {o, "0.5", a(fake(0x13)), "1", "2", "3", "4", "0.25"}, {}},
                 kStatus, (void*)f, (void*)&out, 0.5, fake(0x13), 1, 2, 3, 4, 0.25);
  // The short family of this conversion has four forms, 0 to 3, so the long form is number 4. It
  // has no defaults and is a family of one. Its extra pointer comes directly after the value,
  // before the numbers.
  checkFamily<1>({"CVyUnitsFormatter_OrientToString", 4, "OrientToString long",
                  {o, "0.5", a(fake(0x13)), "1", "2", "3", "4", "0.25"}, {}},
                 kStatus, (void*)f, (void*)&out, 0.5, fake(0x13), 1, 2, 3, 4, 0.25);
  // Two pointers of different types stand side by side here. They get different addresses so that
  // swapping them would change the record.
  checkFamily<1>({"CVyUnitsFormatter_StringToAngle", 4, "StringToAngle long", {d, t, a(fake(0x13)), a(fake(0x14)), "5", "0.25"},
                  {}},
                 kStatus, (void*)f, (void*)&real, (void*)&text, fake(0x13), fake(0x14), 5, 0.25);
  // The short StringToOrient has just two forms, which makes the long one number 2.
  checkFamily<1>({"CVyUnitsFormatter_StringToOrient", 2, "StringToOrient long", {d, t, a(fake(0x13)), "5", "0.25"}, {}},
                 kStatus, (void*)f, (void*)&real, (void*)&text, fake(0x13), 5, 0.25);
}

TEST_F(Units, SingleConversions) {
  OdGeMatrix3d matrix;
  // These conversions have no overloads, so each row needs only the call and the one line it
  // should leave in the record.
  struct Case {
    std::function<int()> call;
    std::string expected;
  };
  // The unit conversions don't share a signature, so each row casts its own. IntToString is given
  // -12 to check that the sign is kept, and the two UCS conversions must take the source point by
  // value in the record and the result by address.
  const Case cases[] = {
      {[&] { return fn<int(void*, void*, int)>("CVyUnitsFormatter_IntToString")(f, &out, -12); },
       "IntToString(" + a(&out) + ",-12)"},
      {[&] { return fn<int(void*, void*, void*)>("CVyUnitsFormatter_StringToInt")(f, &integer, &text); },
       "StringToInt(" + a(&integer) + ",\"1.5,2,3\")"},
      {[&] { return fn<int(void*, void*, void*)>("CVyUnitsFormatter_StringToColor")(f, &integer, &text); },
       "StringToColor(" + a(&integer) + ",\"1.5,2,3\")"},
      {[&] { return fn<int(void*, void*, void*)>("CVyUnitsFormatter_ResBufToString")(f, &out, fake(0x13)); },
       "ResBufToString(" + a(&out) + "," + a(fake(0x13)) + ")"},
      {[&] { return fn<int(void*, void*, void*)>("CVyUnitsFormatter_PointToUCS")(f, &result, &point); },
       "PointToUCS(" + a(&result) + ",(1,2,3))"},
      {[&] { return fn<int(void*, void*, void*)>("CVyUnitsFormatter_PointFromUCS")(f, &result, &point); },
       "PointFromUCS(" + a(&result) + ",(1,2,3))"},
      {[&] { return fn<int(void*, void*)>("CVyUnitsFormatter_GetUCS2WCS")(f, &matrix); },
       "GetUCS2WCS(" + a(&matrix) + ")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Each row runs twice, first with a working host and then with a failing one. The record is
    // emptied before the first run, and the errors are reset after the second so that the next row
    // starts from none.
    hostctl::clearCalls();
    EXPECT_EQ(c.call(), kStatus);
    EXPECT_EQ(hostctl::calls(), std::vector<std::string>{c.expected});
    failNext();
    EXPECT_EQ(c.call(), 0);
    EXPECT_TRUE(oneHostError());
    b.reset();
  }
  EXPECT_TRUE(b.arguments.empty());
}

// When several arguments are null, only the first is reported, in the order of the parameters, and
// the call returns 0.
TEST_F(Units, NullArgumentsFirstOnly) {
  OdGePoint3d* noPoint = nullptr;
  struct Case {
    std::function<void()> call;
    const char* message;
    const char* what;
  };
  // Two rows pass more than one null to pin down that order. StringToPoint with neither point nor
  // text names the point, and PointToString with neither text nor point names the text. The rows
  // after them leave one argument null at a time.
  const Case cases[] = {
      {[&] {
         EXPECT_EQ((fn<int(void*, void*, void*, int, void*)>("CVyUnitsFormatter_StringToPoint__SWIG_0")(
                       f, noPoint, nullptr, 5, nullptr)),
                   0);
       },
       "OdGePoint3d & type is null", "StringToPoint point before text"},
      {[&] { fn<int(void*, void*, void*)>("CVyUnitsFormatter_StringToPoint__SWIG_2")(f, &result, nullptr); },
       "CVyString const & type is null", "StringToPoint text"},
      {[&] { fn<int(void*, void*, void*)>("CVyUnitsFormatter_PointToString__SWIG_4")(f, nullptr, nullptr); },
       "CVyString & type is null", "PointToString text before point"},
      {[&] { fn<int(void*, void*, void*)>("CVyUnitsFormatter_PointToString__SWIG_9")(f, &out, nullptr); },
       "OdGePoint2d const & type is null", "PointToString two-dimensional point"},
      {[&] { fn<int(void*, void*, void*)>("CVyUnitsFormatter_PointFromUCS")(f, &result, nullptr); },
       "OdGePoint3d const & type is null", "PointFromUCS point"},
      {[&] { fn<int(void*, void*)>("CVyUnitsFormatter_GetUCS2WCS")(f, nullptr); }, "OdGeMatrix3d & type is null",
       "GetUCS2WCS"},
      {[&] { fn<int(void*, void*, double)>("CVyUnitsFormatter_RealToString__SWIG_3")(f, nullptr, 1.0); },
       "CVyString & type is null", "RealToString"},
      {[&] { fn<int(void*, void*, void*)>("CVyUnitsFormatter_ReadDouble__SWIG_1")(f, &real, nullptr); },
       "CVyString const & type is null", "ReadDouble"},
      {[&] { EXPECT_EQ(fn<int(void*, void*)>("CVyUnitsFormatter_NameToString")(nullptr, fake(0x13)), 0); },
       "CVyString & type is null", "NameToString text"},
      {[&] { fn<int(void*, void*)>("CVyUnitsFormatter_StringToName")(fake(0x13), nullptr); },
       "CVyString const & type is null", "StringToName text"},
  };
  // Several rows expect the same message, so the label says which argument of which conversion was
  // meant.
  for (const Case& c : cases) harness::expectNullReport(c.call, c.message, c.what);
}

TEST_F(Units, TheHostsTextsAndPointsLandInTheCallersObjects) {
  // Overload 4 is the shortest form for a 3-D point, so this text is made with the default
  // settings.
  EXPECT_EQ(fn<int(void*, void*, void*)>("CVyUnitsFormatter_PointToString__SWIG_4")(f, &out, &point), kStatus);
  EXPECT_EQ(out.utf8_str(), "1.0000,2.0000,3.0000");
  // The same output object is used again, so the new text must replace the earlier one completely.
  EXPECT_EQ((fn<int(void*, void*, double, int, int)>("CVyUnitsFormatter_RealToString__SWIG_1")(f, &out, 2.5, 0, 2)),
            kStatus);
  EXPECT_EQ(out.utf8_str(), "2.50");
  int flags = 5;
  EXPECT_EQ((fn<int(void*, void*, void*, int)>("CVyUnitsFormatter_StringToPoint__SWIG_1")(f, &result, &text, flags)),
            kStatus);
  EXPECT_EQ(hostctl::show(result).text, "(1.5,2,3)");
  EXPECT_EQ(flags, 5);  // the host wrote 99 into the entry point's copy
  // The result still holds (1.5,2,3) from the call before. Finding (2,3,3) shows that it was
  // overwritten, and that the input point (1,2,3) was converted and not just copied.
  fn<int(void*, void*, void*)>("CVyUnitsFormatter_PointFromUCS")(f, &result, &point);
  EXPECT_EQ(hostctl::show(result).text, "(2,3,3)");
}

// The block is a 4-byte tag followed by the 16 bytes of the name. The entry point has to skip the
// tag and hand on the address of the name inside the caller's block.
TEST_F(Units, NameToStringHandsTheHostTheBlocksName) {
  // tag 7, then the name words 1 and 2 at byte 4 (unaligned)
  unsigned char block[20];
  const int32_t tag = 7;
  const uint64_t words[2] = {1, 2};
  // The parts are copied in with memcpy because the two 64-bit words start at byte 4, where
  // writing through a uint64_t pointer wouldn't be aligned.
  std::memcpy(block, &tag, 4);
  std::memcpy(block + 4, words, 16);
  auto nameToString = fn<int(void*, void*)>("CVyUnitsFormatter_NameToString");
  // The first argument is the output text and not a formatter; the two name conversions work
  // without one.
  EXPECT_EQ(nameToString(&out, block), kStatus);
  EXPECT_EQ(hostctl::lastCall(), "NameToString(" + a(&out) + "," + a(block + 4) + ",1,2)");
  EXPECT_EQ(out.utf8_str(), "1:2");
  // a null block registers nothing and the host gets a null name
  EXPECT_EQ(nameToString(&out, nullptr), kStatus);
  // A null name is therefore valid for the host, whereas a null output text is reported as an
  // error, as the null test shows.
  EXPECT_EQ(hostctl::lastCall(), "NameToString(" + a(&out) + ",null)");
  failNext();
  // The block is valid again here, so the 0 comes from the host error alone.
  EXPECT_EQ(nameToString(&out, block), 0);
  EXPECT_TRUE(oneHostError());
  b.reset();

  // StringToName writes the caller's two words, no block around them
  uint64_t name[2] = {0, 0};
  // The array starts as zeros, so 0x11 and 0x22 below must have been written by the call.
  EXPECT_EQ(fn<int(void*, void*)>("CVyUnitsFormatter_StringToName")(name, &text), kStatus);
  EXPECT_EQ(hostctl::lastCall(), "StringToName(" + a(name) + ",\"1.5,2,3\")");
  EXPECT_EQ(name[0], 0x11u);
  EXPECT_EQ(name[1], 0x22u);
}

// Reports its own destruction through a flag outside the object, because the object can't be asked
// once it is gone. It derives from the formatter so that the flag is set only if deletion goes
// through the virtual destructor.
class CountedFormatter : public CVyUnitsFormatter {
 public:
  explicit CountedFormatter(bool* gone) : m_gone(gone) {}
  ~CountedFormatter() override { *m_gone = true; }

 private:
  // The flag belongs to the test and must outlive the formatter, whose destructor writes to it.
  bool* m_gone;
};

TEST_F(Units, DatabaseLinkUpcastAndDeletion) {
  OdSmartPtr<CVyDatabase> db = CVyDatabase::createObject();
  // the database lends the formatter
  EXPECT_EQ(fn<void*(void*)>("CVyDatabase_GetUnitsFormatter")(db.get()), f);
  auto getDb = fn<const void*(void*)>("CVyUnitsFormatter_GetVyDatabase");
  // No database is linked yet, so null is a normal answer here and not a sign of an error.
  EXPECT_EQ(getDb(f), nullptr);
  fn<void(void*, const void*)>("CVyUnitsFormatter_SetVyDatabase")(f, db.get());
  EXPECT_EQ(hostctl::lastCall(), "SetVyDatabase(" + a(db.get()) + ")");
  EXPECT_EQ(getDb(f), db.get());
  // The link is still set at this point, so null now comes from the failure. Only the count of
  // host errors tells this null from the one above.
  failNext();
  EXPECT_EQ(getDb(f), nullptr);
  EXPECT_TRUE(oneHostError());

  // The expected address comes from the compiler's own conversion to the base class. Comparing
  // with f itself would be wrong if the base lay at an offset.
  EXPECT_EQ(fn<void*(void*)>("CVyUnitsFormatter_SWIGUpcast")(f), static_cast<OdDbUnitsFormatter*>(f));

  bool gone = false;
  // Ownership of the new object passes to the entry point, which sees only a void* and deletes it
  // as a CVyUnitsFormatter.
  fn<void(void*)>("delete_CVyUnitsFormatter")(new CountedFormatter(&gone));
  EXPECT_TRUE(gone);
  fn<void(void*)>("delete_CVyUnitsFormatter")(nullptr);  // nothing
}

// Host operations of unknown number stand before the conversions, so they
// are placed relative to the first of them.
TEST(UnitsFormatterTable, EveryConversionStandsAtItsPosition) {
  using harness::at;
  typedef CVyUnitsFormatter U;
  // IntToString counts as number 1, so it needs no row of its own. If it stood at 30, first would
  // be 29, and StringToInt at 31 would give the expected 2.
  const int first = at(&U::IntToString) - 1;
  // The signatures select one overload of each name, and their order differs from the numbering of
  // the entry points. The 2-D PointToString stands before the 3-D one although its numbers start
  // at 5, and the long forms for angles and orientations stand directly before the short ones.
  harness::expectPositions({
      {"StringToInt", at(&U::StringToInt) - first, 2},
      {"RealToString", at(&U::RealToString) - first, 3},
      {"StringToReal", at(&U::StringToReal) - first, 4},
      {"PointToString__SWIG_5 (2-D point)",
       at<int(CVyString&, const OdGePoint2d&, bool, int, int, unsigned short)>(&U::PointToString) - first, 5},
      {"PointToString__SWIG_0 (3-D point)",
       at<int(CVyString&, const OdGePoint3d&, bool, int, int, unsigned short)>(&U::PointToString) - first, 6},
      {"StringToPoint", at(&U::StringToPoint) - first, 7},
      {"AngleToString__SWIG_5 (eight arguments)",
       at<int(CVyString&, double, const CVyDatabase*, int, int, int, int, double)>(&U::AngleToString) - first, 8},
      {"AngleToString__SWIG_0 (six arguments)",
       at<int(CVyString&, double, int, int, int, bool)>(&U::AngleToString) - first, 9},
      {"StringToAngle__SWIG_4 (six arguments)",
       at<int(double*, const CVyString&, const CVyDatabase*, const double*, int, double)>(&U::StringToAngle) - first,
       10},
      {"StringToAngle__SWIG_0 (five arguments)",
       at<int(double*, const CVyString&, int, const double*, bool)>(&U::StringToAngle) - first, 11},
      {"PointToUCS", at(&U::PointToUCS) - first, 12},
      {"PointFromUCS", at(&U::PointFromUCS) - first, 13},
      {"OrientToString__SWIG_4 (eight arguments)",
       at<int(CVyString&, double, const CVyDatabase*, int, int, int, int, double)>(&U::OrientToString) - first, 14},
      {"OrientToString__SWIG_0 (five arguments)",
       at<int(CVyString&, double, int, int, int)>(&U::OrientToString) - first, 15},
      {"StringToOrient__SWIG_2 (five arguments)",
       at<int(double*, const CVyString&, const CVyDatabase*, int, double)>(&U::StringToOrient) - first, 16},
      {"StringToOrient__SWIG_0 (three arguments)",
       at<int(double*, const CVyString&, int)>(&U::StringToOrient) - first, 17},
      {"StringToColor", at(&U::StringToColor) - first, 18},
      {"ResBufToString", at(&U::ResBufToString) - first, 19},
      {"ReadDouble", at(&U::ReadDouble) - first, 20},
      {"GetUCS2WCS", at(&U::GetUCS2WCS) - first, 21},
  });
}

}  // namespace
}  // namespace userio
