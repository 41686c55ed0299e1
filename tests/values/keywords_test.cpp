// Keyword pairs and the host's keyword list; the range records.
#include <functional>
#include "harness/Harness.h"
#include "hostctl/Record.h"
#include "qzkernel/CVyKeywordArray.h"
#include "qzkernel/CVyRangeDouble.h"
#include "qzkernel/CVyRangeInt.h"

// Exercises the exports for keyword pairs, the keyword list and two small range records, checking
// results against the native fields. A pair stores its own two strings and its getters lend
// pointers into it, so only the pair is deleted. Null arguments are reported in one place and
// errors raised by the host in another, and the tests check that each lands where it belongs. The
// range records are plain storage that keeps values as given.
#define EP(name) "CSharp_QORT_DOT_NET_" name

namespace {

class Keywords : public harness::BoundaryTest {
 protected:
  // Passed by address to the entry points. The test framework builds a new fixture for each test,
  // so changes can't carry over from one test to another.
  CVyString line = CVyString::from_utf8_str("Line"), linie = CVyString::from_utf8_str("Linie");
  void deletePair(void* p) { b.fn<void(void*)>(EP("delete_KeywordPair"))(p); }
};

TEST_F(Keywords, PairsAreBuiltFromCopiesAndOwnThem) {
  auto* empty = b.fn<KeywordPair*()>(EP("new_KeywordPair__SWIG_0"))();
  auto* first = b.fn<CVyString*(void*)>(EP("KeywordPair_first_get"))(empty);
  EXPECT_EQ(first, &empty->first);  // lent, into the pair
  EXPECT_TRUE(first->isEmpty());
  EXPECT_TRUE(b.fn<CVyString*(void*)>(EP("KeywordPair_second_get"))(empty)->isEmpty());

  auto* made = b.fn<KeywordPair*(void*, void*)>(EP("new_KeywordPair__SWIG_1"))(&line, &linie);
  auto* copy = b.fn<KeywordPair*(void*)>(EP("new_KeywordPair__SWIG_2"))(made);
  CVyString other = CVyString::from_utf8_str("Kreis");
  // Changes one field in the copy and then the other field in the original. Each must leave the
  // other pair alone, so made ends as Kreis/Linie and copy as Line/Kreis.
  b.fn<void(void*, void*)>(EP("KeywordPair_second_set"))(copy, &other);
  EXPECT_EQ(made->second.utf8_str(), "Linie");
  EXPECT_EQ(copy->second.utf8_str(), "Kreis");
  b.fn<void(void*, void*)>(EP("KeywordPair_first_set"))(made, &other);
  EXPECT_EQ(copy->first.utf8_str(), "Line");
  EXPECT_TRUE(b.arguments.empty());
  // The casts give the list a single element type, and the closing null checks that deleting no
  // pair is accepted.
  for (void* p : {static_cast<void*>(empty), static_cast<void*>(made), static_cast<void*>(copy), static_cast<void*>(nullptr)})
    deletePair(p);
}

TEST_F(Keywords, NullArgumentsAreReportedOnceAndBuildNothing) {
  // Lives on the stack and is only lent to the setters, so it must not be passed to the delete
  // entry point.
  KeywordPair pair(line, linie);
  auto* list = b.fn<CVyKeywordArray*()>(EP("new_CVyKeywordArray"))();
  struct Case { const char* what; std::function<void()> call; const char* message; };
  // The wording depends on how the string is taken: the pair constructor and setters report a
  // failed dereference, while push_back and the pair copy name a reference type. With both
  // arguments null there is still one message to expect.
  const Case cases[] = {
      {"pair, second null", [&] { EXPECT_EQ(b.fn<void*(void*, void*)>(EP("new_KeywordPair__SWIG_1"))(&line, nullptr), nullptr); },
       "Attempt to dereference null CVyString"},
      {"pair, both null", [&] { EXPECT_EQ(b.fn<void*(void*, void*)>(EP("new_KeywordPair__SWIG_1"))(nullptr, nullptr), nullptr); },
       "Attempt to dereference null CVyString"},
      {"pair copy", [&] { EXPECT_EQ(b.fn<void*(void*)>(EP("new_KeywordPair__SWIG_2"))(nullptr), nullptr); },
       "std::pair< CVyString,CVyString > const & type is null"},
      // a null value is never read through; the field keeps its text
      {"first_set", [&] { b.fn<void(void*, void*)>(EP("KeywordPair_first_set"))(&pair, nullptr); },
       "Attempt to dereference null CVyString"},
      {"second_set", [&] { b.fn<void(void*, void*)>(EP("KeywordPair_second_set"))(&pair, nullptr); },
       "Attempt to dereference null CVyString"},
      {"push_back, both null", [&] { b.fn<void(void*, void*, void*)>(EP("CVyKeywordArray_push_back"))(list, nullptr, nullptr); },
       "CVyString const & type is null"},
      {"push_back, local null", [&] { b.fn<void(void*, void*, void*)>(EP("CVyKeywordArray_push_back"))(list, &line, nullptr); },
       "CVyString const & type is null"},
  };
  for (const Case& c : cases) harness::expectNullReport(c.call, c.message, c.what);
  EXPECT_EQ(pair.first.utf8_str(), "Line");
  EXPECT_EQ(pair.second.utf8_str(), "Linie");
  // A null local word must stop push_back before anything is stored, even though the global word
  // was valid.
  EXPECT_EQ(list->size(), 0u);
  b.fn<void(void*)>(EP("delete_CVyKeywordArray"))(list);
}

TEST_F(Keywords, FieldSetterOnANullPairDoesNothing) {
  // The pair is checked before the value, so a null pair silences even a null value, which would
  // be reported for a real pair.
  b.fn<void(void*, void*)>(EP("KeywordPair_first_set"))(nullptr, &line);
  b.fn<void(void*, void*)>(EP("KeywordPair_second_set"))(nullptr, nullptr);  // nothing to set: no report either
  EXPECT_TRUE(b.arguments.empty());
}

TEST_F(Keywords, TheListIsFilledReadAndSortedByTheHost) {
  auto* list = b.fn<CVyKeywordArray*()>(EP("new_CVyKeywordArray"))();
  CVyString circle = CVyString::from_utf8_str("Circle"), kreis = CVyString::from_utf8_str("Kreis");
  // The first string is the one global() returns and the second the one local() returns, at the
  // same index.
  b.fn<void(void*, void*, void*)>(EP("CVyKeywordArray_push_back"))(list, &line, &linie);
  b.fn<void(void*, void*, void*)>(EP("CVyKeywordArray_push_back"))(list, &circle, &kreis);
  auto* global = b.fn<CVyString*(void*, unsigned)>(EP("CVyKeywordArray_global__SWIG_0"));
  auto* local = b.fn<CVyString*(void*, unsigned)>(EP("CVyKeywordArray_local__SWIG_0"));
  EXPECT_EQ(global(list, 1)->utf8_str(), "Circle");
  EXPECT_EQ(local(list, 0)->utf8_str(), "Linie");

  // Drops the calls logged while filling the list, so the log below holds just the two sorts.
  hostctl::clearCalls();
  // Leaving the argument out and passing null must reach the host as the same call.
  b.fn<void(void*)>(EP("CVyKeywordArray_sortit__SWIG_1"))(list);
  b.fn<void(void*, void*)>(EP("CVyKeywordArray_sortit__SWIG_0"))(list, nullptr);
  EXPECT_EQ(hostctl::calls(), (std::vector<std::string>{"CVyKeywordArray::sortit(\"null\")", "CVyKeywordArray::sortit(\"null\")"}));
  // Kreis was added at index 1 and is now at 0, where Linie was, so sorting moves the local words
  // too.
  EXPECT_EQ(local(list, 0)->utf8_str(), "Kreis");

  // the index goes to the host unchanged; its error is translated
  EXPECT_EQ(global(list, 4294967295u), nullptr);
  // This is the largest 32-bit unsigned value; the log shows it arriving unsigned and not as -1.
  EXPECT_EQ(hostctl::lastCall(), "CVyKeywordArray::global(4294967295)");
  ASSERT_EQ(b.hostErrors.size(), 1u);
  EXPECT_EQ(b.hostErrors[0].context->code(), eInvalidIndex);
  b.fn<void(void*)>(EP("delete_CVyKeywordArray"))(list);
  b.fn<void(void*)>(EP("delete_CVyKeywordArray"))(nullptr);
}

class Ranges : public harness::BoundaryTest {};

// Both fields are read back after both writes, so a setter that touched its neighbour would show
// up.
TEST_F(Ranges, RecordsStartAtZeroAndStoreWhatTheyAreGiven) {
  auto* d = b.fn<CVyRangeDouble*()>(EP("new_CVyRangeDouble"))();
  auto* i = b.fn<CVyRangeInt*()>(EP("new_CVyRangeInt"))();
  EXPECT_EQ(b.fn<double(void*)>(EP("CVyRangeDouble_m_Min_get"))(d), 0.0);
  EXPECT_EQ(b.fn<double(void*)>(EP("CVyRangeDouble_m_Max_get"))(d), 0.0);
  EXPECT_EQ(b.fn<int(void*)>(EP("CVyRangeInt_m_Min_get"))(i), 0);
  EXPECT_EQ(b.fn<int(void*)>(EP("CVyRangeInt_m_Max_get"))(i), 0);
  // Leaves the maximum below the minimum, -1.5 against 2.25, which the record must accept.
  b.fn<void(void*, double)>(EP("CVyRangeDouble_m_Max_set"))(d, -1.5);
  b.fn<void(void*, double)>(EP("CVyRangeDouble_m_Min_set"))(d, 2.25);
  b.fn<void(void*, int)>(EP("CVyRangeInt_m_Min_set"))(i, 3);
  b.fn<void(void*, int)>(EP("CVyRangeInt_m_Max_set"))(i, -5);  // not reordered, not rejected
  // Read straight from the native field, because a getter and a setter that shared the same wrong
  // field would still agree with each other.
  EXPECT_EQ(d->m_Min, 2.25);
  EXPECT_EQ(b.fn<double(void*)>(EP("CVyRangeDouble_m_Max_get"))(d), -1.5);
  EXPECT_EQ(b.fn<int(void*)>(EP("CVyRangeInt_m_Min_get"))(i), 3);
  EXPECT_EQ(b.fn<int(void*)>(EP("CVyRangeInt_m_Max_get"))(i), -5);
  // null records: setters and deletions do nothing
  b.fn<void(void*, double)>(EP("CVyRangeDouble_m_Min_set"))(nullptr, 1.0);
  b.fn<void(void*, int)>(EP("CVyRangeInt_m_Max_set"))(nullptr, 1);
  b.fn<void(void*)>(EP("delete_CVyRangeDouble"))(nullptr);
  b.fn<void(void*)>(EP("delete_CVyRangeInt"))(nullptr);
  b.fn<void(void*)>(EP("delete_CVyRangeDouble"))(d);
  b.fn<void(void*)>(EP("delete_CVyRangeInt"))(i);
  // Covers the null setters and deletions above: they have to be silent as well as harmless.
  EXPECT_TRUE(b.arguments.empty());
}

}  // namespace
