// User input: every overload family against the host's record (caller's
// arguments plus the defaults), null arguments, out values, prompt texts,
// the note editor's counts, the lent objects and deletion.
#include <memory>
#include "UserIOFixture.h"
#include "hostctl/Show.h"
#include "qzkernel/CVyDocument.h"
#include "qzkernel/CVyUnitsFormatter.h"
#include "qzkernel/CVyUserIO.h"
#include "harness/VirtualPosition.h"

namespace userio {
namespace {

const int kStatus = hostctl::kUserIOStatus;

// GoogleTest builds a new fixture object for each test, so these members start from their initial
// values every time. Within one test they keep their addresses, which the expected records depend
// on, but they also keep whatever an earlier call in that test wrote into them.
class UserIO : public UserIOTest {
 protected:
  CVyUserIO* io = hostctl::standInUserIO();
  // The texts all differ, so two string arguments passed in the wrong order would change the
  // recorded call.
  CVyString prompt{OdString::fromUtf8("Pick")};
  CVyString text{OdString::fromUtf8("txt")};
  CVyString text2{OdString::fromUtf8("two")};
  CVyString text3{OdString::fromUtf8("three")};
  CVyString text4{OdString::fromUtf8("four")};
  // What the host writes through.
  OdGePoint3d point;
  OdGeMatrix3d matrix;
  OdDbObjectId id, id2;
  CVyString out, out2;
  double real = 0;
  int integer = 0;
  CVyStringArray names;
};

// In the family tests the last hex digit of a fake address is the argument's place in the host
// call, not counting the object: 0x18 is the eighth argument of DoEntsel and 0x1a the tenth of
// DoNentsel. Keep to this when adding an argument, since it makes a shifted argument easy to find
// in a failed comparison.
TEST_F(UserIO, PickingFamiliesPassTheirDefaults) {
  // The first list holds the record of the longest form, and the second the defaults that replace
  // its tail as arguments are dropped. The template number is the count of defaults plus one.
  // DoEntsel has three defaults and so four forms: the longest ends in 4, 5 and the fake address,
  // the shortest in 2, 105 and null.
  checkFamily<4>({"CVyUserIO_DoEntsel", 0, "DoEntsel",
                  {q("Pick"), a(&id), "3", a(&point), a(&out), "4", "5", a(fake(0x18))}, {"2", "105", "null"}},
                 kStatus, (void*)io, (void*)&prompt, (void*)&id, 3, (void*)&point, (void*)&out, 4, 5, fake(0x18));
  // The two object ids are separate members, so an entry point that passed the same id twice or
  // swapped them would show in the recorded addresses.
  checkFamily<4>({"CVyUserIO_DoNentsel", 0, "DoNentsel",
                  {q("Pick"), a(&id), "3", a(&point), "4", a(&matrix), a(&id2), "5", "6", a(fake(0x1a))},
                  {"0", "105", "null"}},
                 kStatus, (void*)io, (void*)&prompt, (void*)&id, 3, (void*)&point, 4, (void*)&matrix, (void*)&id2, 5,
                 6, fake(0x1a));
  // Eight of the ten arguments have defaults, so the shortest form passes only 1 and the fake
  // address 0x12. The flag is handed over as 2 and must be recorded as true, not as a number.
  checkFamily<9>({"CVyUserIO_DoSSGet", 0, "DoSSGet",
                  {"1", a(fake(0x12)), "3", q("txt"), q("two"), a(fake(0x16)), a(fake(0x17)), "true", "9",
                   a(fake(0x1a))},
                  {"520703", q(""), q(""), "null", "null", "false", "105", "null"}},
                 kStatus, (void*)io, 1, fake(0x12), 3, (void*)&text, (void*)&text2, fake(0x16), fake(0x17), 2u, 9,
                 fake(0x1a));
}

TEST_F(UserIO, ValuePromptFamiliesPassTheirDefaults) {
  // Five defaults give six forms. The optional text sits between pointers, so its default is an
  // empty string object and not null; the pointers after the flag do default to null.
  checkFamily<6>({"CVyUserIO_GetPoint", 0, "GetPoint",
                  {q("Pick"), a(&point), a(fake(0x13)), a(&out), a(fake(0x15)), q("txt"), "true", a(fake(0x18)),
                   a(fake(0x19))},
                  {"null", q(""), "false", "null", "null"}},
                 kStatus, (void*)io, (void*)&prompt, (void*)&point, fake(0x13), (void*)&out, fake(0x15), (void*)&text,
                 1u, fake(0x18), fake(0x19));
  // the flag comes first; any nonzero value is true
  checkFamily<3>({"CVyUserIO_GetString", 0, "GetString",
                  {"true", q("Pick"), q("txt"), a(&out), a(fake(0x15)), a(fake(0x16))}, {"null", "null"}},
                 kStatus, (void*)io, 7u, (void*)&prompt, (void*)&text, (void*)&out, fake(0x15), fake(0x16));
  checkFamily<3>({"CVyUserIO_GetKeyword", 0, "GetKeyword",
                  {q("Pick"), q("txt"), a(&out), a(fake(0x14)), a(fake(0x15))}, {"null", "null"}},
                 kStatus, (void*)io, (void*)&prompt, (void*)&text, (void*)&out, fake(0x14), fake(0x15));
  // The number after the prompt is passed by value and the result goes through the address after
  // it. The text comes after two optional pointers, so the form that drops it also drops the last
  // pointer.
  checkFamily<5>({"CVyUserIO_GetDouble", 0, "GetDouble",
                  {q("Pick"), "2.5", a(&real), a(fake(0x14)), a(fake(0x15)), q("txt"), a(fake(0x17))},
                  {"null", "null", q(""), "null"}},
                 kStatus, (void*)io, (void*)&prompt, 2.5, (void*)&real, fake(0x14), fake(0x15), (void*)&text,
                 fake(0x17));
  // Same layout as GetDouble with a whole number; the negative value would show a lost sign.
  checkFamily<5>({"CVyUserIO_GetInt", 0, "GetInt",
                  {q("Pick"), "-7", a(&integer), a(fake(0x14)), a(fake(0x15)), q("txt"), a(fake(0x17))},
                  {"null", "null", q(""), "null"}},
                 kStatus, (void*)io, (void*)&prompt, -7, (void*)&integer, fake(0x14), fake(0x15), (void*)&text,
                 fake(0x17));
  // These four share one signature, so a single expectation serves them all and only the name
  // changes. An entry point wired to the wrong one of the four would record another name and fail
  // here.
  for (const char* name : {"GetAngle", "GetDirection", "GetOrient", "GetDist"})
    checkFamily<7>({std::string("CVyUserIO_") + name, 0, name,
                    {q("Pick"), "2.5", a(&real), a(fake(0x14)), a(fake(0x15)), a(fake(0x16)), q("txt"), "true",
                     a(fake(0x19)), a(fake(0x1a))},
                    {"null", "null", q(""), "false", "null", "null"}},
                   kStatus, (void*)io, (void*)&prompt, 2.5, (void*)&real, fake(0x14), fake(0x15), fake(0x16),
                   (void*)&text, 3u, fake(0x19), fake(0x1a));
  // Unlike GetPoint, GetCorner has no flag between the text and the last two pointers, so it has
  // four defaults and five forms instead of five and six.
  checkFamily<5>({"CVyUserIO_GetCorner", 0, "GetCorner",
                  {q("Pick"), a(&point), a(fake(0x13)), a(&out), a(fake(0x15)), q("txt"), a(fake(0x17)),
                   a(fake(0x18))},
                  {"null", q(""), "null", "null"}},
                 kStatus, (void*)io, (void*)&prompt, (void*)&point, fake(0x13), (void*)&out, fake(0x15), (void*)&text,
                 fake(0x17), fake(0x18));
}

TEST_F(UserIO, DialogFamiliesPassTheirDefaults) {
  // the result code is the caller's value; the window handle goes on raw
  for (const char* name : {"GetFileName", "GetFileNames"}) {
    // GetFileName answers with one string and GetFileNames with an array. The pointer is untyped
    // by the time it reaches the entry point, so the test itself must choose the right object;
    // otherwise the host would write an array through a string, or the reverse.
    void* names_ = std::string(name) == "GetFileName" ? (void*)&out : (void*)&names;
    // The first argument lies below the 32-bit minimum of -2147483648, so cutting it to 32 bits on
    // the way would change the recorded number.
    checkFamily<5>({std::string("CVyUserIO_") + name, 0, name,
                    {"-5000000000", q("Pick"), q("txt"), "4", a(names_), a(fake(0x16)), "1", q("two"), q("three"),
                     q("four"), q("txt"), a(&integer), a(fake(0x1d)), "2", a(fake(0x1f))},
                    {"null", "null", "0", "null"}},
                   kStatus, (void*)io, -5000000000ll, (void*)&prompt, (void*)&text, 4, names_, fake(0x16), 1,
                   (void*)&text2, (void*)&text3, (void*)&text4, (void*)&text, (void*)&integer, fake(0x1d), 2,
                   fake(0x1f));
  }
  for (const char* name : {"GetFileNameStatic_Obsolete", "GetFileNamesStatic_Obsolete"}) {
    // The same choice as above: one string for the single name, an array for several.
    void* names_ = std::string(name) == "GetFileNameStatic_Obsolete" ? (void*)&out : (void*)&names;
    // The static forms take no object, handle, prompt or first text, so the argument list begins
    // with the result code. That leaves twelve arguments, of which the last four have defaults.
    checkFamily<5>({std::string("CVyUserIO_") + name, 0, name,
                    {"4", a(names_), a(fake(0x13)), "1", q("two"), q("three"), q("four"), q("txt"), a(&integer),
                     a(fake(0x1a)), "2", a(fake(0x1c))},
                    {"null", "null", "0", "null"}},
                   kStatus, 4, names_, fake(0x13), 1, (void*)&text2, (void*)&text3, (void*)&text4, (void*)&text,
                   (void*)&integer, fake(0x1a), 2, fake(0x1c));
  }
  // GetFolderPath has a single form and no numbered suffix, so it is called directly and its
  // record and answer are checked by hand.
  EXPECT_EQ(fn<int(void*, void*, void*, int, void*)>("CVyUserIO_GetFolderPath")(io, &prompt, &text, 3, &out), kStatus);
  EXPECT_EQ(hostctl::lastCall(), "GetFolderPath(\"Pick\",\"txt\",3," + a(&out) + ")");
  EXPECT_EQ(out.utf8_str(), "C:/plans");
}

TEST_F(UserIO, NoteEditorFamiliesPassTheirDefaults) {
  // no slot: the host's editor is released, not written back
  CVyNoteEditorConfigPtr config = std::make_shared<CVyNoteEditorConfig>();
  // during the call the caller, the entry point and the host each hold the
  // configuration once
  checkFamily<5>({"CVyUserIO_GetNoteEditor", 0, "GetNoteEditor",
                  {"null", a(config.get()) + ",3", "4", q("txt"), a(fake(0x15)), a(fake(0x16)), "true"},
                  {q(""), "null", "null", "false"}},
                 kStatus, (void*)io, (void**)nullptr, (void*)&config, 4, (void*)&text, fake(0x15), fake(0x16), 1u);
  // The forms without a configuration are numbered on from those with one: five forms take
  // suffixes 0 to 4, so this family starts at 5 and ends at 9. A new default in the first family
  // would move this start.
  checkFamily<5>({"CVyUserIO_GetNoteEditor", 5, "GetNoteEditor",
                  {"null", "4", "5", q("txt"), a(fake(0x15)), a(fake(0x16)), "true"}, {q(""), "null", "null", "false"}},
                 kStatus, (void*)io, (void**)nullptr, 4, 5, (void*)&text, fake(0x15), fake(0x16), 1u);
  // Ten calls have run by now, five of them with the configuration. A count above one would mean
  // that an entry point kept a copy after returning.
  EXPECT_EQ(config.use_count(), 1);
  EXPECT_EQ(hostctl::liveNoteEditors(), 0);
}

// Covers the entry points whose forms are few enough to list one by one. Forms that differ only by
// a default, such as the two of SetCurrentPrompt, must both end in the same host method with the
// default filled in.
TEST_F(UserIO, SingleFormsAndTheirDefaults) {
  OdGePoint2d point2(1, 2);
  CVyStringArray localNames;
  struct Case {
    std::function<void()> call;
    std::string expected;
  };
  // The prompt functions return a string that the caller owns, so each result is released here.
  // The fatal assertion leaves only this lambda, which is why it returns void and why a null
  // result is never passed on to the release.
  auto textResult = [&](void* boxed) {
    ASSERT_NE(boxed, nullptr);
    fn<void(void*)>("delete_CVyString")(boxed);
  };
  // The order of the rows matters in one place: InitgetFlags expects the 5 set by the Initget row
  // just before it. An Initget row inserted between them, or a move of either, breaks that
  // expectation.
  const Case cases[] = {
      {[&] { fn<void(void*, void*)>("CVyUserIO_Write")(io, &text); }, "Write(\"txt\")"},
      {[&] { EXPECT_EQ(fn<int(void*, unsigned, void*, void*, int)>("CVyUserIO_MessageBox")(io, 2, &text, &text2, 4), 6); },
       "MessageBox(true,\"txt\",\"two\",4)"},
      {[&] { fn<void(void*, void*)>("CVyUserIO_SetPromptExplanation")(io, &text); }, "SetPromptExplanation(\"txt\")"},
      {[&] { fn<void(void*, void*, unsigned)>("CVyUserIO_SetCurrentPrompt__SWIG_0")(io, &text, 9); },
       "SetCurrentPrompt(\"txt\",true)"},
      {[&] { fn<void(void*, void*)>("CVyUserIO_SetCurrentPrompt__SWIG_1")(io, &text); }, "SetCurrentPrompt(\"txt\",false)"},
      {[&] { fn<void(void*, unsigned)>("CVyUserIO_SetIsPrintSelectResults")(io, 3); }, "SetIsPrintSelectResults(true)"},
      {[&] { EXPECT_EQ(fn<int(void*, double, void*)>("CVyUserIO_GetZoomScale")(io, 0.25, &text), kStatus); },
       "GetZoomScale(0.25,\"txt\")"},
      {[&] { fn<void(void*, int, void*)>("CVyUserIO_Initget__SWIG_0")(io, 3, fake(0x13)); },
       "Initget(3," + a(fake(0x13)) + ")"},
      {[&] { fn<void(void*, int, void*, void*)>("CVyUserIO_Initget__SWIG_1")(io, 4, &names, &localNames); },
       "Initget(4," + a(&names) + "," + a(&localNames) + ")"},
      // the host's list is only passed on: an aligned stand-in address will do
      {[&] { fn<void(void*, int, void*)>("CVyUserIO_Initget__SWIG_2")(io, 5, fake(0x150)); },
       "Initget(5," + a(fake(0x150)) + ")"},
      // the flags of the last Initget
      {[&] { EXPECT_EQ(fn<int(void*)>("CVyUserIO_InitgetFlags")(io), 5); }, "InitgetFlags()"},
      {[&] { EXPECT_EQ(fn<unsigned(void*)>("CVyUserIO_IsPending")(io), 1u); }, "IsPending()"},
      {[&] { fn<void(void*, void*)>("CVyUserIO_SetPreviousSelectionSet__SWIG_0")(io, fake(0x20)); },
       "SetPreviousSelectionSet(" + a(fake(0x20)) + ")"},
      {[&] { fn<void(void*, void*, int)>("CVyUserIO_SetPreviousSelectionSet__SWIG_1")(io, fake(0x21), 3); },
       "SetPreviousSelectionSet ids(" + a(fake(0x21)) + ",3)"},
      {[&] { EXPECT_EQ(fn<int(void*, int, void*)>("CVyUserIO_GetUserInput__SWIG_0")(io, 3, &out), kStatus); },
       "GetUserInput(3," + a(&out) + ")"},
      // 64 bits, not cut to 32
      {[&] {
         EXPECT_EQ(fn<int64_t(void*, int, void*, void*)>("CVyUserIO_GetUserInput__SWIG_1")(io, 4, &out, &point),
                   0x123456789ABCDEF0ll);
       },
       "GetUserInput(4," + a(&out) + "," + a(&point) + ")"},
      {[&] { EXPECT_EQ(fn<int64_t(void*, void*)>("CVyUserIO_GetActiveGlobalKeywords")(io, &names), 0x100000002ll); },
       "GetActiveGlobalKeywords(" + a(&names) + ")"},
      {[&] { EXPECT_EQ(fn<int64_t(void*, void*)>("CVyUserIO_GetActiveLocalKeywords")(io, &names), 0x200000002ll); },
       "GetActiveLocalKeywords(" + a(&names) + ")"},
      {[&] { textResult(fn<void*(void*, void*)>("CVyUserIO_GetPrompt__SWIG_0")(io, &text)); }, "GetPrompt(\"txt\")"},
      {[&] { textResult(fn<void*(void*, void*, void*)>("CVyUserIO_GetPrompt__SWIG_1")(io, &text, &text2)); },
       "GetPrompt(\"txt\",\"two\")"},
      // each GetPromptPoint reaches its own host overload
      {[&] { textResult(fn<void*(void*, void*, void*)>("CVyUserIO_GetPromptPoint__SWIG_0")(io, &text, &point)); },
       "GetPromptPoint 3d(\"txt\"," + a(&point) + ")"},
      {[&] { textResult(fn<void*(void*, void*, void*)>("CVyUserIO_GetPromptPoint__SWIG_1")(io, &text, &point2)); },
       "GetPromptPoint 2d(\"txt\"," + a(&point2) + ")"},
      {[&] { textResult(fn<void*(void*, void*, void*)>("CVyUserIO_GetPromptString__SWIG_0")(io, &text, &text2)); },
       "GetPromptString(\"txt\"," + a(&text2) + ")"},
      {[&] {
         // The second text is recorded as an address because the host takes it by pointer, while
         // the third is taken by reference and recorded as its contents. The GetPromptKeyword rows
         // show the same for pointers, which is why null is a valid argument there.
         textResult(fn<void*(void*, void*, void*, void*)>("CVyUserIO_GetPromptString__SWIG_1")(io, &text, &text2, &text3));
       },
       "GetPromptString(\"txt\"," + a(&text2) + ",\"three\")"},
      {[&] { textResult(fn<void*(void*, void*, double)>("CVyUserIO_GetPromptDist")(io, &text, 1.5)); },
       "GetPromptDist(\"txt\",1.5)"},
      {[&] { textResult(fn<void*(void*, void*, double)>("CVyUserIO_GetPromptReal")(io, &text, 2.5)); },
       "GetPromptReal(\"txt\",2.5)"},
      {[&] { textResult(fn<void*(void*, void*, double, unsigned)>("CVyUserIO_GetPromptAngle__SWIG_0")(io, &text, 0.5, 4)); },
       "GetPromptAngle(\"txt\",0.5,true)"},
      {[&] { textResult(fn<void*(void*, void*, double)>("CVyUserIO_GetPromptAngle__SWIG_1")(io, &text, 0.5)); },
       "GetPromptAngle(\"txt\",0.5,false)"},
      {[&] { textResult(fn<void*(void*, void*, int)>("CVyUserIO_GetPromptInt__SWIG_0")(io, &text, -3)); },
       "GetPromptInt(\"txt\",-3)"},
      {[&] { textResult(fn<void*(void*, void*, int, void*)>("CVyUserIO_GetPromptInt__SWIG_1")(io, &text, -3, &text2)); },
       "GetPromptInt(\"txt\",-3,\"two\")"},
      {[&] { textResult(fn<void*(void*, void*, void*)>("CVyUserIO_GetPromptKeyword__SWIG_0")(io, &text, &text2)); },
       "GetPromptKeyword(" + a(&text) + "," + a(&text2) + ")"},
      {[&] { textResult(fn<void*(void*, void*)>("CVyUserIO_GetPromptKeyword__SWIG_1")(io, &text)); },
       "GetPromptKeyword(" + a(&text) + ",null)"},
      {[&] { textResult(fn<void*(void*)>("CVyUserIO_GetPromptKeyword__SWIG_2")(io)); }, "GetPromptKeyword(null,null)"},
      {[&] { fn<void*(void*)>("CVyUserIO_GetActivePrompt")(io); }, "GetActivePrompt()"},
      {[&] { fn<void*(void*)>("CVyUserIO_GetPreviousSelectionSet")(io); }, "GetPreviousSelectionSet()"},
      {[&] { fn<void*(void*)>("CVyUserIO_GetVyCurrentSelectionSet")(io); }, "GetVyCurrentSelectionSet()"},
      {[&] { fn<void*(void*)>("CVyUserIO_GetUnitsFormatter")(io); }, "GetUnitsFormatter()"},
      {[&] { fn<void(void*, unsigned, unsigned, void*, void**, void*)>("CVyUserIO_MessageLoop_Obsolete")(io, 1, 0, fake(0x13), nullptr, fake(0x15)); },
       "MessageLoop_Obsolete(true,false," + a(fake(0x13)) + ",null," + a(fake(0x15)) + ")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Clearing both records before each row keeps one row's calls or reports from being counted in
    // the next.
    b.reset();
    hostctl::clearCalls();
    c.call();
    // The whole list is compared, not just its last entry, so an entry point that reached the host
    // twice, or not at all, would fail.
    EXPECT_EQ(hostctl::calls(), std::vector<std::string>{c.expected});
    EXPECT_TRUE(b.arguments.empty());
  }
}

// When several required arguments are null, only the leftmost one is reported. Arguments the host
// takes as plain pointers may be null and are passed over. Each row therefore places its nulls so
// that a wrong order of checks, or a check on an optional pointer, would give another message.
TEST_F(UserIO, NullArgumentsFirstOnly) {
  OdGePoint3d* noPoint = nullptr;
  CVyNoteEditorConfigPtr config = std::make_shared<CVyNoteEditorConfig>();
  CVyKeywordArray* noKeywords = nullptr;
  struct Case {
    std::function<void()> call;
    const char* message;
    const char* what;
  };
  const Case cases[] = {
      {[&] {
         // Both the point and the matrix are null, and the report must name the point because it
         // comes first. The result falls back to zero.
         EXPECT_EQ((fn<int(void*, void*, void*, int, void*, int, void*, void*, int, int, void*)>(
                       "CVyUserIO_DoNentsel__SWIG_0")(io, &prompt, &id, 1, noPoint, 2, nullptr, &id2, 3, 4, nullptr)),
                   0);
       },
       "OdGePoint3d & type is null", "DoNentsel point before matrix"},
      {[&] {
         // The same function with a valid point, so the check now gets as far as the matrix.
         fn<int(void*, void*, void*, int, void*, int, void*, void*)>("CVyUserIO_DoNentsel__SWIG_3")(
             io, &prompt, &id, 1, &point, 2, nullptr, &id2);
       },
       "OdGeMatrix3d & type is null", "DoNentsel matrix"},
      {[&] { fn<int(void*, void*, void*, int, void*, void*)>("CVyUserIO_DoEntsel__SWIG_3")(io, nullptr, &id, 1, nullptr, &out); },
       "CVyString const & type is null", "DoEntsel prompt before point"},
      {[&] {
         // The second argument is null as well, but it is an optional pointer. The first null that
         // counts is the fourth argument, a string taken by reference.
         fn<int(void*, int, void*, int, void*, void*, void*, void*, unsigned, int, void*)>("CVyUserIO_DoSSGet__SWIG_0")(
             io, 1, nullptr, 2, nullptr, &text, nullptr, nullptr, 0, 105, nullptr);
       },
       "CVyString const & type is null", "DoSSGet fourth"},
      {[&] {
         // Arguments four to six are null and allowed, so the report must come from the seventh,
         // the text.
         EXPECT_EQ((fn<int(void*, void*, double, void*, void*, void*, void*, void*, unsigned, void*, void*)>(
                       "CVyUserIO_GetAngle__SWIG_0")(io, &prompt, 1.0, &real, nullptr, nullptr, nullptr, nullptr, 0,
                                                     nullptr, nullptr)),
                   0);
       },
       "CVyString const & type is null", "GetAngle text 7"},
      {[&] {
         // The sixth argument is an optional pointer and raises no report; the eighth is the first
         // null string.
         fn<int(void*, OdIntPtr, void*, void*, int, void*, void*, int, void*, void*, void*, void*, void*, void*, int,
                void*)>("CVyUserIO_GetFileNames__SWIG_0")(io, 0, &text, &text2, 0, &names, nullptr, 0, nullptr,
                                                         &text, &text, &text, nullptr, nullptr, 0, nullptr);
       },
       "CVyString const & type is null", "GetFileNames argument 8"},
      {[&] { fn<int(void*, void*, void*, int, void*)>("CVyUserIO_GetFolderPath")(io, nullptr, &text, 0, &out); },
       "CVyString const & type is null", "GetFolderPath"},
      {[&] {
         // Three nulls are passed. The slot may be null, so the configuration is the first one
         // reported, ahead of the text. The message differs from the others because the
         // configuration is a shared pointer passed by value to the host, not a reference.
         EXPECT_EQ((fn<int(void*, void**, void*, int, void*)>("CVyUserIO_GetNoteEditor__SWIG_3")(io, nullptr, nullptr,
                                                                                                 1, nullptr)),
                   0);
       },
       "Attempt to dereference null CVyNoteEditorConfigPtr", "GetNoteEditor configuration before text"},
      {[&] { fn<int(void*, void**, void*, int, void*)>("CVyUserIO_GetNoteEditor__SWIG_3")(io, nullptr, &config, 1, nullptr); },
       "CVyString const & type is null", "GetNoteEditor text"},
      {[&] { fn<void(void*, int, void*, void*)>("CVyUserIO_Initget__SWIG_1")(io, 0, &names, nullptr); },
       "CVyStringArray const & type is null", "Initget second array"},
      {[&] { fn<void(void*, int, void*)>("CVyUserIO_Initget__SWIG_2")(io, 0, noKeywords); },
       "CVyKeywordArray const & type is null", "Initget keywords"},
      {[&] { EXPECT_EQ(fn<int64_t(void*, void*)>("CVyUserIO_GetActiveLocalKeywords")(io, nullptr), 0); },
       "CVyStringArray & type is null", "GetActiveLocalKeywords"},
      {[&] { EXPECT_EQ(fn<void*(void*, void*, void*)>("CVyUserIO_GetPrompt__SWIG_1")(io, &text, nullptr), nullptr); },
       "CVyString const & type is null", "GetPrompt second text"},
      {[&] { fn<void(void*, void*)>("CVyUserIO_Write")(io, nullptr); }, "CVyString const & type is null", "Write"},
  };
  for (const Case& c : cases) harness::expectNullReport(c.call, c.message, c.what);
  // One row passed this configuration and then stopped at the null text. The count of one shows
  // that a copy taken before the failed check was given up again.
  EXPECT_EQ(config.use_count(), 1);

  // the shorter GetAngle supplies the text itself, so it never reports
  b.reset();
  // A family's suffix equals the number of trailing arguments dropped. The longest GetAngle takes
  // ten after the object, so form 4 takes six and ends just before the text that the longest form
  // reports as null.
  EXPECT_EQ((fn<int(void*, void*, double, void*, void*, void*, void*)>("CVyUserIO_GetAngle__SWIG_4")(
                io, &prompt, 1.0, &real, nullptr, nullptr, nullptr)),
            kStatus);
  EXPECT_TRUE(b.arguments.empty());
}

// The host's answers differ from each other and from what was passed in, so a swapped or unwritten
// result cannot pass by chance.
TEST_F(UserIO, TheHostsAnswersLandInTheCallersObjects) {
  OdDbObjectId container;
  int status = fn<int(void*, void*, void*, int, void*, int, void*, void*)>("CVyUserIO_DoNentsel__SWIG_3")(
      io, &prompt, &id, 1, &point, 2, &matrix, &container);
  EXPECT_EQ(status, kStatus);
  // The picked object and its container get neighbouring but different ids, which shows that the
  // two id pointers were not exchanged.
  EXPECT_EQ(id, OdDbObjectId::fromNumber(0x52));
  EXPECT_EQ(container, OdDbObjectId::fromNumber(0x53));
  EXPECT_EQ(hostctl::show(point).text, "(4,5,6)");
  // Column 3 of the matrix holds the translation, so these entries are the x and z offsets the
  // host wrote.
  EXPECT_EQ(matrix.entry[0][3], 7);
  EXPECT_EQ(matrix.entry[2][3], 9);

  // The answer must be set before the call. The point still holds (4,5,6) from the pick above, so
  // reading (3,4,5) proves that this call wrote it.
  hostctl::setPointInput(OdGePoint3d(3, 4, 5));
  fn<int(void*, void*, void*, void*, void*)>("CVyUserIO_GetPoint__SWIG_5")(io, &prompt, &point, nullptr, nullptr);
  EXPECT_EQ(hostctl::show(point).text, "(3,4,5)");
  double value = 2.5;
  // The 2.5 is the default offered to the user and 7.25 is the host's answer, so the two cannot be
  // mistaken for each other.
  fn<int(void*, void*, double, void*)>("CVyUserIO_GetDouble__SWIG_4")(io, &prompt, value, &real);
  EXPECT_EQ(real, 7.25);
  fn<int(void*, unsigned, void*, void*, void*)>("CVyUserIO_GetString__SWIG_2")(io, 0, &prompt, &text, &out);
  EXPECT_EQ(out.utf8_str(), "typed text");
  // The result has a bit set above the lower 32. Cut to 32 bits it would read 2, which is also the
  // number of names and would look plausible.
  EXPECT_EQ(fn<int64_t(void*, void*)>("CVyUserIO_GetActiveGlobalKeywords")(io, &names), 0x100000002ll);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[1].utf8_str(), "No");
}

// A host that writes its answer and then fails.
class FailingUserIO : public CVyUserIO {
 public:
  // The answer is written before the throw, and that order is what the next test relies on.
  int GetCorner(const CVyString&, OdGePoint3d* pCorner, const OdGePoint3d*, CVyString*, const CVyKeywordArray*,
                const CVyString&, void*, void*) override {
    *pCorner = OdGePoint3d(9, 9, 9);
    throw OdEdCancel();
  }
};

// The point goes to the host as the caller's own address, so nothing is undone when the host
// throws. The entry point reports one error and returns zero, but the caller must not take an
// unchanged point for granted. The note editor slot behaves differently: it keeps its old value
// after an error.
TEST_F(UserIO, AfterAHostErrorWhatTheHostWroteStays) {
  FailingUserIO failing;
  EXPECT_EQ(fn<int(void*, void*, void*, void*, void*)>("CVyUserIO_GetCorner__SWIG_4")(&failing, &prompt, &point,
                                                                                      nullptr, nullptr),
            0);
  EXPECT_TRUE(oneHostError());
  EXPECT_EQ(hostctl::show(point).text, "(9,9,9)");
}

TEST_F(UserIO, TheDialogsResultCodeStaysTheCallers) {
  // the host stores its own code through the pointer it gets; the caller
  // passed a value and the filter index, a raw pointer, is written
  int code = 4;
  integer = 0;
  // Form 3 of GetFileName drops the last three of fifteen arguments, so the call ends with the
  // filter index. That index starts at zero, and the 2 read afterwards is the host's.
  EXPECT_EQ((fn<int(void*, OdIntPtr, void*, void*, int, void*, void*, int, void*, void*, void*, void*, void*)>(
                "CVyUserIO_GetFileName__SWIG_3")(io, 0, &text, &text, code, &out, nullptr, 0, &text, &text, &text,
                                                 &text, &integer)),
            kStatus);
  EXPECT_EQ(code, 4);
  EXPECT_EQ(integer, 2);
  EXPECT_EQ(out.utf8_str(), "C:/plans/hall.dwg");
  // The static form has no object, so the code is its first argument. Form 4 drops all four
  // defaults and leaves eight arguments.
  fn<int(int, void*, void*, int, void*, void*, void*, void*)>("CVyUserIO_GetFileNamesStatic_Obsolete__SWIG_4")(
      code, &names, nullptr, 0, &text, &text, &text, &text);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[1].utf8_str(), "C:/plans/yard.dwg");
}

TEST_F(UserIO, PromptTextsAreNewStringsEachTime) {
  auto getPrompt = fn<CVyString*(void*, void*)>("CVyUserIO_GetPrompt__SWIG_0");
  auto release = fn<void(void*)>("delete_CVyString");
  // Both strings are kept alive until after the comparison. If the first were released before the
  // second was made, the second could be given the same address and the inequality would fail for
  // no good reason.
  CVyString* first = getPrompt(io, &prompt);
  CVyString* second = getPrompt(io, &prompt);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->utf8_str(), "Pick: ");
  release(first);
  release(second);
  // The default is shown in angle brackets before the colon: with 3, the prompt Pick becomes "Pick
  // <3>: ", where the plain form gives "Pick: ".
  CVyString* withDefault = fn<CVyString*(void*, void*, int)>("CVyUserIO_GetPromptInt__SWIG_0")(io, &prompt, 3);
  EXPECT_EQ(withDefault->utf8_str(), "Pick <3>: ");
  release(withDefault);
  // A host error gives a null pointer instead of a string, so there is nothing to release on this
  // path.
  failNext();
  EXPECT_EQ(getPrompt(io, &prompt), nullptr);
  EXPECT_TRUE(oneHostError());
}

TEST_F(UserIO, NoteEditorCountsAfterSuccessAndFailure) {
  auto withConfig = fn<int(void*, void**, void*, int)>("CVyUserIO_GetNoteEditor__SWIG_4");
  auto plain = fn<int(void*, void**, int, int)>("CVyUserIO_GetNoteEditor__SWIG_9");
  CVyNoteEditorConfigPtr config = std::make_shared<CVyNoteEditorConfig>();
  // Attaching takes over the reference the new object is created with and adds none, so the count
  // starts at one.
  CVyNoteEditorPtr mine = CVyNoteEditorPtr(new OdRxObjectImpl<CVyNoteEditor>(), kOdRxObjAttach);
  // The slot is a raw address and holds no reference of its own; the one reference belongs to the
  // smart pointer above.
  void* slot = mine.get();

  // the host replaces the editor; the slot receives the new one with its
  // reference, and the reference the slot held is the caller's to give back
  EXPECT_EQ(withConfig(io, &slot, &config, 1), kStatus);
  // This has to stop the test on failure. If the slot still held the old editor, the release below
  // would drop the reference that the smart pointer gives back later.
  ASSERT_NE(slot, mine.get());
  EXPECT_EQ(static_cast<CVyNoteEditor*>(slot)->numRefs(), 1);
  EXPECT_EQ(mine->numRefs(), 1);
  EXPECT_EQ(config.use_count(), 1);
  // The old editor is still alive here, yet the count is one, so it covers only the editors the
  // host made. Releasing the slot's single reference must bring it to zero.
  EXPECT_EQ(hostctl::liveNoteEditors(), 1);
  static_cast<CVyNoteEditor*>(slot)->release();
  EXPECT_EQ(hostctl::liveNoteEditors(), 0);

  // after a host error the slot is as it was and nothing is held
  slot = mine.get();
  // The failure is requested anew for each call. Both the form with a configuration and the one
  // without are tried, because each goes to its own host overload.
  failNext();
  EXPECT_EQ(withConfig(io, &slot, &config, 1), 0);
  EXPECT_EQ(slot, mine.get());
  EXPECT_EQ(mine->numRefs(), 1);
  EXPECT_EQ(config.use_count(), 1);
  b.reset();
  failNext();
  EXPECT_EQ(plain(io, &slot, 1, 2), 0);
  EXPECT_EQ(slot, mine.get());
  EXPECT_EQ(mine->numRefs(), 1);
  EXPECT_EQ(hostctl::liveNoteEditors(), 0);
  b.reset();

  // the message loop uses the same slot form
  slot = nullptr;
  // The slot starts out null and must come back with an editor carrying one reference, which the
  // caller then releases.
  fn<void(void*, unsigned, unsigned, void*, void**, void*)>("CVyUserIO_MessageLoop_Obsolete")(io, 0, 0, nullptr, &slot,
                                                                                             nullptr);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(static_cast<CVyNoteEditor*>(slot)->numRefs(), 1);
  static_cast<CVyNoteEditor*>(slot)->release();
}

// A user input whose answers are recognisable.
class FakeUserIO : public CVyUserIO {
 public:
  // These addresses point at nothing and must only be compared. An entry point that copied,
  // wrapped or read through the result instead of handing it on would fail or crash.
  CVySelectionSet* GetPreviousSelectionSet() override { return reinterpret_cast<CVySelectionSet*>(0x3001); }
  CVySelectionSet* GetVyCurrentSelectionSet() override { return reinterpret_cast<CVySelectionSet*>(0x3002); }
  const CVyString* GetActivePrompt() override { return reinterpret_cast<const CVyString*>(0x3003); }
  CVyUnitsFormatter* GetUnitsFormatter() override { return reinterpret_cast<CVyUnitsFormatter*>(0x3004); }
  // A negative value shows that the flags keep their sign on the way back.
  int InitgetFlags() override { return -9; }
};

TEST_F(UserIO, LentObjectsAndTheModuleFunction) {
  FakeUserIO fakeIO;
  const std::pair<const char*, uintptr_t> lent[] = {{"GetPreviousSelectionSet", 0x3001},
                                                     {"GetVyCurrentSelectionSet", 0x3002},
                                                     {"GetActivePrompt", 0x3003},
                                                     {"GetUnitsFormatter", 0x3004}};
  // The same address must come out as went in, and nothing is released afterwards, since these
  // objects stay with the host.
  for (const auto& l : lent)
    EXPECT_EQ(fn<void*(void*)>(std::string("CVyUserIO_") + l.first)(&fakeIO), fake(l.second)) << l.first;
  EXPECT_EQ(fn<int(void*)>("CVyUserIO_InitgetFlags")(&fakeIO), -9);

  // the module function, a document and the user input lend the stand-in's objects
  auto getUserIO = fn<void*(void*)>("GetVyUserIO");
  EXPECT_EQ(getUserIO(fake(0x40)), io);
  EXPECT_EQ(hostctl::lastCall(), "GetVyUserIO(" + a(fake(0x40)) + ")");
  // The smart pointer keeps the document alive while its raw address is passed to the entry point.
  OdSmartPtr<CVyDocument> doc = CVyDocument::createObject();
  EXPECT_EQ(fn<void*(void*)>("CVyDocument_GetVyUserIO")(doc.get()), io);
  EXPECT_EQ(fn<void*(void*)>("CVyUserIO_GetUnitsFormatter")(io), hostctl::standInUnitsFormatter());
  failNext();
  // The null document is not what gives the null result; the requested host failure is, as the
  // single host error on the next line confirms.
  EXPECT_EQ(getUserIO(nullptr), nullptr);
  EXPECT_TRUE(oneHostError());

  fn<void(void*)>("delete_CVyUserIO")(nullptr);  // nothing
}

// Host operations of unknown number stand before Write, so the rows are
// placed relative to it.
TEST(UserIOTable, EveryOperationStandsAtItsPosition) {
  using harness::at;
  typedef CVyUserIO U;
  typedef CVyString S;
  // Makes the positions relative, with Write as number 1. If Write stood at position 7, first
  // would be 6 and DoSSGet, expected at 2, would have to stand at position 8.
  const int first = at(&U::Write) - 1;
  // Overloaded names need the full signature to pick one method. In these rows the overload with
  // the higher suffix stands first, as with GetPrompt: form 1 at 28 and form 0 at 29. Forms that
  // differ only by a default share one row, as with GetPromptAngle. Number 39 has no row, so the
  // step from 38 to 40 is to be kept.
  harness::expectPositions({
      {"DoSSGet", at(&U::DoSSGet) - first, 2},
      {"DoEntsel", at(&U::DoEntsel) - first, 3},
      {"DoNentsel", at(&U::DoNentsel) - first, 4},
      {"GetUserInput__SWIG_1", at<OdInt64(int, S*, OdGePoint3d*)>(&U::GetUserInput) - first, 5},
      {"GetUserInput__SWIG_0", at<int(int, S*)>(&U::GetUserInput) - first, 6},
      {"GetPoint", at(&U::GetPoint) - first, 7},
      {"GetString", at(&U::GetString) - first, 8},
      {"GetKeyword", at(&U::GetKeyword) - first, 9},
      {"GetDouble", at(&U::GetDouble) - first, 10},
      {"GetInt", at(&U::GetInt) - first, 11},
      {"GetAngle", at(&U::GetAngle) - first, 12},
      {"GetDirection", at(&U::GetDirection) - first, 13},
      {"GetOrient", at(&U::GetOrient) - first, 14},
      {"GetCorner", at(&U::GetCorner) - first, 15},
      {"GetDist", at(&U::GetDist) - first, 16},
      {"GetNoteEditor__SWIG_5 (no configuration)",
       at<int(CVyNoteEditorPtr&, int, int, const S&, void*, void*, bool)>(&U::GetNoteEditor) - first, 17},
      {"GetNoteEditor__SWIG_0 (configuration)",
       at<int(CVyNoteEditorPtr&, CVyNoteEditorConfigPtr, int, const S&, void*, void*, bool)>(&U::GetNoteEditor) -
           first,
       18},
      {"GetFileName", at(&U::GetFileName) - first, 19},
      {"GetFileNames", at(&U::GetFileNames) - first, 20},
      {"MessageBox", at(&U::MessageBox) - first, 21},
      {"Initget__SWIG_2 (keyword array)", at<void(int, const CVyKeywordArray&)>(&U::Initget) - first, 22},
      {"Initget__SWIG_1 (string arrays)",
       at<void(int, const CVyStringArray&, const CVyStringArray&)>(&U::Initget) - first, 23},
      {"Initget__SWIG_0", at<void(int, const S*)>(&U::Initget) - first, 24},
      {"SetIsPrintSelectResults", at(&U::SetIsPrintSelectResults) - first, 25},
      {"GetUnitsFormatter", at(&U::GetUnitsFormatter) - first, 26},
      {"SetPromptExplanation", at(&U::SetPromptExplanation) - first, 27},
      {"GetPrompt__SWIG_1", at<S(const S&, const S&)>(&U::GetPrompt) - first, 28},
      {"GetPrompt__SWIG_0", at<S(const S&)>(&U::GetPrompt) - first, 29},
      {"GetPromptPoint__SWIG_1", at<S(const S&, const OdGePoint2d*)>(&U::GetPromptPoint) - first, 30},
      {"GetPromptPoint__SWIG_0", at<S(const S&, const OdGePoint3d*)>(&U::GetPromptPoint) - first, 31},
      {"GetPromptString__SWIG_1", at<S(const S&, const S*, const S&)>(&U::GetPromptString) - first, 32},
      {"GetPromptString__SWIG_0", at<S(const S&, const S*)>(&U::GetPromptString) - first, 33},
      {"GetPromptDist", at(&U::GetPromptDist) - first, 34},
      {"GetPromptReal", at(&U::GetPromptReal) - first, 35},
      {"GetPromptAngle", at(&U::GetPromptAngle) - first, 36},
      {"GetPromptInt__SWIG_1", at<S(const S&, const int&, const S&)>(&U::GetPromptInt) - first, 37},
      {"GetPromptInt__SWIG_0", at<S(const S&, const int&)>(&U::GetPromptInt) - first, 38},
      {"GetPromptKeyword", at(&U::GetPromptKeyword) - first, 40},
      {"MessageLoop_Obsolete", at(&U::MessageLoop_Obsolete) - first, 41},
      {"GetPreviousSelectionSet", at(&U::GetPreviousSelectionSet) - first, 42},
      {"SetPreviousSelectionSet__SWIG_1",
       at<void(const OdDbObjectId*, int)>(&U::SetPreviousSelectionSet) - first, 43},
      {"SetPreviousSelectionSet__SWIG_0", at<void(CVySelectionSet*)>(&U::SetPreviousSelectionSet) - first, 44},
      {"GetZoomScale", at(&U::GetZoomScale) - first, 45},
      {"GetVyCurrentSelectionSet", at(&U::GetVyCurrentSelectionSet) - first, 46},
      {"IsPending", at(&U::IsPending) - first, 47},
      {"InitgetFlags", at(&U::InitgetFlags) - first, 48},
      {"GetActivePrompt", at(&U::GetActivePrompt) - first, 49},
      {"SetCurrentPrompt", at(&U::SetCurrentPrompt) - first, 50},
      {"GetActiveGlobalKeywords", at(&U::GetActiveGlobalKeywords) - first, 51},
      {"GetActiveLocalKeywords", at(&U::GetActiveLocalKeywords) - first, 52},
      {"GetFolderPath", at(&U::GetFolderPath) - first, 53},
  });
  // Requires Write to stand at position 2 or later, so that something comes before it.
  EXPECT_GT(first, 0) << "after the destructor";
}

}  // namespace
}  // namespace userio
