// Every creation form builds its director on memory filled with garbage
// (odrxAlloc told to fill, operator new filling in these programs) and the
// director's plain entry points still take their fallbacks with nothing
// connected: host base, empty, or the pure-method text.
#include <functional>
#include <string>
#include <vector>
#include "counted_support.h"
#include "qzkernel/CVyDatabaseReactor.h"
#include "qzkernel/CVyDocumentManagerReactor.h"
#include "qzkernel/CVyEditorReactor.h"
#include "qzkernel/CVyLayoutManagerReactor.h"
#include "qzkernel/CVyModule.h"
#include "qzkernel/CVyString.h"

namespace {

// Takes a table of director kinds through create, calls and destroy, with no delegate connected at
// any point. forms() builds the table: each row names its creating and destroying entry points and
// holds closures that make a call and turn the result into text. The single test compares that
// text and the host's records with the row, or expects the pure-method exception. The fixture
// turns the 0xAB fill on before the first creation, so a delegate slot the constructor left unset
// would hold garbage rather than a lucky null.
#define EP(name) "CSharp_QORT_DOT_NET_" name

using harness::addr;
using Self = void*;
// Made-up addresses that are passed along and compared as text, so nothing on the way may
// dereference them.
void* const kView = reinterpret_cast<void*>(0x7110);
void* const kContext = reinterpret_cast<void*>(0xC0C0);

// A non-empty pure text decides the case alone: result and hostCall are then not looked at.
// Otherwise both must match exactly.
struct Call {
  const char* entry;
  // A call without a return value gives an empty string, which matches an empty result.
  std::function<std::string(harness::Boundary&, Self)> run;  // the call's result, as text
  std::string result;     // what it gives
  std::string hostCall;   // what the host recorded ("" when nothing)
  std::string pure;       // the pure-method text, when the fallback raises it
};

// One object serves all calls of a form, in order, so a call must leave it usable even when it
// raises.
struct Form {
  const char* what;
  const char* create;
  const char* destroy;
  std::vector<Call> calls;
};

// Descriptors are compared by address: the text equals that of the class's desc() only when both
// are the same object.
std::string isA(harness::Boundary& b, Self s, const char* entry) { return addr(b.fn<void*(void*)>(entry)(s)); }

// The reference-counted forms and the static one write their creation name out in full, because it
// lacks the part that EP puts in front; their destroying entry points do have it.
std::vector<Form> forms() {
  // Captured by value below, since this local is gone by the time the test runs the calls. The
  // address passed then is that of the closure's own copy.
  CVyString profile;
  return {
      {"reference-counted command", "CSharp_new_CVyCommand", EP("delete_CVyCommand"),
       {{EP("CVyCommand_GetHelpId"), [](harness::Boundary& b, Self s) {
           return std::to_string(b.fn<unsigned(void*)>(EP("CVyCommand_GetHelpId"))(s)); },
         "4711", "CVyCommand::GetHelpId()", ""},
        {EP("CVyCommand_Execute"), [](harness::Boundary& b, Self s) {
           // The fallback raises before there is an int to convert, so the row needs no result.
           return std::to_string(b.fn<int(void*, void*)>(EP("CVyCommand_Execute"))(s, kContext)); },
         "", "", "CVyCommand::Execute"}}},
      {"reference-counted database reactor", "CSharp_new_CVyDatabaseReactor", EP("delete_CVyDatabaseReactor"),
       {{EP("CVyDatabaseReactor_isA"), [](harness::Boundary& b, Self s) { return isA(b, s, EP("CVyDatabaseReactor_isA")); },
         addr(CVyDatabaseReactor::desc()), "", ""}}},
      {"reference-counted document manager reactor", "CSharp_new_CVyDocumentManagerReactor",
       EP("delete_CVyDocumentManagerReactor"),
       {{EP("CVyDocumentManagerReactor_isA"),
         [](harness::Boundary& b, Self s) { return isA(b, s, EP("CVyDocumentManagerReactor_isA")); },
         addr(CVyDocumentManagerReactor::desc()), "", ""}}},
      {"reference-counted layout manager reactor", "CSharp_new_CVyLayoutManagerReactor",
       EP("delete_CVyLayoutManagerReactor"),
       {{EP("CVyLayoutManagerReactor_isA"),
         [](harness::Boundary& b, Self s) { return isA(b, s, EP("CVyLayoutManagerReactor_isA")); },
         addr(CVyLayoutManagerReactor::desc()), "", ""}}},
      {"static editor reactor", "CSharp_new_CVyEditorReactor", EP("delete_CVyEditorReactor"),
       {{EP("CVyEditorReactor_isA"), [](harness::Boundary& b, Self s) { return isA(b, s, EP("CVyEditorReactor_isA")); },
         addr(CVyEditorReactor::desc()), "", ""}}},
      {"own-count module", EP("new_CVyModule"), EP("delete_CVyModule"),
       {{EP("CVyModule_isA"), [](harness::Boundary& b, Self s) { return isA(b, s, EP("CVyModule_isA")); },
         addr(CVyModule::desc()), "", ""}}},
      {"plain device reactor", EP("new_CVyDeviceReactor"), EP("delete_CVyDeviceReactor"),
       {{EP("CVyDeviceReactor_ViewCreated"), [](harness::Boundary& b, Self s) {
           b.fn<void(void*, void*)>(EP("CVyDeviceReactor_ViewCreated"))(s, kView); return std::string(); },
         "", "", ""}}},
      {"plain tracker", EP("new_CVyTracker"), EP("delete_CVyTracker"),
       {{EP("CVyTracker_GetName"), [](harness::Boundary& b, Self s) {
           // A null return becomes the text "null", which fails the comparison instead of crashing
           // the program. The string is only read here, not deleted.
           auto* name = static_cast<CVyString*>(b.fn<void*(void*)>(EP("CVyTracker_GetName"))(s));
           return name ? name->utf8_str() : std::string("null"); },
         "HostTracker", "CVyTracker::GetName()", ""}}},
      {"plain edit-input tracker", EP("new_CVyEdInputTracker"), EP("delete_CVyEdInputTracker"),
       {{EP("CVyEdInputTracker_EnablePreview"), [](harness::Boundary& b, Self s) {
           // The flag crosses the boundary as an unsigned 1 and the host records it as true.
           b.fn<void(void*, unsigned)>(EP("CVyEdInputTracker_EnablePreview"))(s, 1); return std::string(); },
         "", "CVyEdInputTracker::EnablePreview(true)", ""}}},
      {"plain history stack", EP("new_CVyHistoryStack"), EP("delete_CVyHistoryStack"),
       {{EP("CVyHistoryStack_IsEmpty"), [](harness::Boundary& b, Self s) {
           return std::to_string(b.fn<unsigned(void*)>(EP("CVyHistoryStack_IsEmpty"))(s)); },
         "", "", "CVyHistoryStack::IsEmpty"}}},
      {"plain profile manager reactor", EP("new_CVyProfileManagerReactor"), EP("delete_CVyProfileManagerReactor"),
       {{EP("CVyProfileManagerReactor_currentProfileWillChange"), [profile](harness::Boundary& b, Self s) {
           b.fn<void(void*, const void*)>(EP("CVyProfileManagerReactor_currentProfileWillChange"))(s, &profile);
           return std::string(); },
         "", "", ""}}},
      {"plain user-interface reactor", EP("new_CVyUIReactor"), EP("delete_CVyUIReactor"),
       {{EP("CVyUIReactor_OnToolbarItemCreated"), [](harness::Boundary& b, Self s) {
           b.fn<void(void*, void*)>(EP("CVyUIReactor_OnToolbarItemCreated"))(s, kView); return std::string(); },
         "", "", ""}}},
      {"plain view reactor", EP("new_CVyViewReactor"), EP("delete_CVyViewReactor"),
       {{EP("CVyViewReactor_OnWorldToEyeChanged"), [](harness::Boundary& b, Self s) {
           b.fn<void(void*, void*)>(EP("CVyViewReactor_OnWorldToEyeChanged"))(s, kView); return std::string(); },
         "", "CVyViewReactor::OnWorldToEyeChanged(" + addr(kView) + ")", ""}}},
  };
}

class DirectorsOnGarbage : public counted::DirectorTest {};

TEST_F(DirectorsOnGarbage, EveryCreationFormStartsWithNothingConnected) {
  // The range-for keeps the temporary table alive until the loop ends, so the references into it
  // stay valid.
  for (const Form& f : forms()) {
    SCOPED_TRACE(f.what);
    void* self = b.fn<void*()>(f.create)();
    // A null object ends the whole test, and the forms after it are not tried.
    ASSERT_NE(self, nullptr);
    for (const Call& c : f.calls) {
      SCOPED_TRACE(c.entry);
      // Drops what the constructor and earlier calls recorded, so that the list below belongs to
      // this call alone.
      hostctl::clearCalls();
      if (!c.pure.empty()) {
        try {
          c.run(b, self);
          ADD_FAILURE() << "no exception";
        } catch (const std::exception& x) {
          EXPECT_EQ(counted::pureText(x), "Attempt to invoke pure virtual method " + c.pure);
        }
        continue;
      }
      EXPECT_EQ(c.run(b, self), c.result);
      std::vector<std::string> expected;
      // With no hostCall the expected list stays empty, so an unwanted host call fails the test
      // too.
      if (!c.hostCall.empty()) expected.push_back(c.hostCall);
      EXPECT_EQ(hostctl::calls(), expected);
    }
    b.fn<void(void*)>(f.destroy)(self);
  }
}

}  // namespace
