// Application descriptions and the registry, the command context, the host
// application services, the script engine, the macro host with its context
// record, and the trace object, seen from the managed side.
#include <gmock/gmock.h>
#include <cstring>
#include <functional>
#include "harness/Harness.h"
#include "harness/ServicesFixture.h"
#include "hostctl/Application.h"
#include "hostctl/Record.h"
#include "hostctl/Services.h"
#include "qzkernel/CVyAppInfo.h"
#include "qzkernel/CVyApplications.h"
#include "qzkernel/CVyCommandContext.h"
#include "qzkernel/CVyGeometryClipper.h"
#include "qzkernel/CVyHostAppServices.h"
#include "qzkernel/CVyScriptEngine.h"
#include "qzkernel/CVyTrace.h"
#include "qzkernel/CVyVSTA.h"

namespace {

using harness::addr;

typedef void* Accessor(void*);
typedef void Deleter(void*);

using harness::str;
using harness::vy;

class AppsTest : public harness::ServicesFixture {
 protected:
  void TearDown() override {
    hostctl::setMacros({"Module1.Main", "Module1.Draw", "Module2.Run"});
    ServicesFixture::TearDown();
  }
  void fail() { hostctl::failNextCall([] { throw OdError(eInvalidInput); }); }

  CVyString name = vy("SURVEY");
  CVyStringArray list{vy("LINE"), vy("ARC")};
  APP_VECTOR apps;
};

// Null arguments: the exact message, the first null only, and no host call.
TEST_F(AppsTest, NullArgumentsAreReportedBeforeTheHost) {
  void* info = hostctl::standInAppInfo();
  void* registry = hostctl::standInApplications();
  void* vsta = hostctl::standInVSTA();
  void* host = hostctl::standInHostAppServices();
  void* context = hostctl::standInCommandContext();
  // One null-argument call: what labels a failure, call makes the call and examines its result
  // where there is one, and message is the exact text expected.
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;
  };
  // Where several arguments are null, the row shows which one is named. getMappedFont with two
  // nulls reports the const input; with the input present, it reports the non-const output.
  // SetContext is tried with the first text null and then with only the second null. The null
  // document beside the null list of GetApplicationsByDocument is not what gets reported: the
  // message is the list's.
  const Case cases[] = {
      {"SetGroupNames", [&] { fn<void(void*, void*)>("CVyAppInfo_SetGroupNames")(info, nullptr); }, "CVyStringArray const & type is null"},
      {"SetGlobalCommandNames", [&] { fn<void(void*, void*)>("CVyAppInfo_SetGlobalCommandNames")(info, nullptr); }, "CVyStringArray const & type is null"},
      {"GetGroupNames", [&] { fn<void(void*, void*)>("CVyAppInfo_GetGroupNames")(info, nullptr); }, "CVyStringArray & type is null"},
      {"GetLocalCommandNames", [&] { fn<void(void*, void*)>("CVyAppInfo_GetLocalCommandNames")(info, nullptr); }, "CVyStringArray & type is null"},
      {"SetAppName", [&] { fn<void(void*, void*)>("CVyAppInfo_SetAppName")(info, nullptr); }, "CVyString const & type is null"},
      {"GetStartupSuite", [&] { fn<void(void*, void*)>("CVyApplications_GetStartupSuite")(registry, nullptr); }, "APP_VECTOR & type is null"},
      {"GetApplicationsByDocument", [&] { fn<void(void*, void*, void*)>("CVyApplications_GetApplicationsByDocument")(registry, nullptr, nullptr); },
       "APP_VECTOR & type is null"},
      {"LoadApplication", [&] { EXPECT_EQ(fn<void*(void*, int, void*)>("CVyApplications_LoadApplication")(registry, 1, nullptr), nullptr); },
       "CVyString const & type is null"},
      {"SetContext 1st", [&] { fn<void(void*, const char*, const char*, const char*, int)>("CVyVSTA_SetContext")(vsta, nullptr, nullptr, nullptr, 0); },
       "null string"},
      {"SetContext 2nd", [&] { fn<void(void*, const char*, const char*, const char*, int)>("CVyVSTA_SetContext")(vsta, "a", nullptr, "c", 0); },
       "null string"},
      {"ExecuteMacro", [&] { fn<void(void*, const char*, int)>("CVyVSTA_ExecuteMacro")(vsta, nullptr, 1); }, "null string"},
      {"EmitCommands", [&] { fn<void(void*, void*)>("CVyVSTA_EmitCommands")(vsta, nullptr); }, "Attempt to dereference null std::vector< std::string >"},
      {"getMappedFont name", [&] { EXPECT_EQ(fn<unsigned(void*, void*, void*, unsigned)>("CVyHostAppServices_getMappedFont__SWIG_0")(host, nullptr, nullptr, 1), 0u); },
       "CVyString const & type is null"},
      {"getMappedFont output", [&] { EXPECT_EQ(fn<unsigned(void*, void*, void*)>("CVyHostAppServices_getMappedFont__SWIG_1")(host, &name, nullptr), 0u); },
       "CVyString & type is null"},
      {"translateAlias", [&] { EXPECT_EQ(fn<void*(void*, void*)>("CVyHostAppServices_translateAlias")(host, nullptr), nullptr); },
       "CVyString const & type is null"},
      {"SetTopGroupName", [&] { fn<void(void*, void*)>("CVyCommandContext_SetTopGroupName")(context, nullptr); }, "CVyString const & type is null"},
      {"LoadScript", [&] { EXPECT_EQ(fn<unsigned(void*, void*)>("CVyScriptEngine_LoadScript")(hostctl::standInScriptEngine(), nullptr), 0u); },
       "CVyString const & type is null"},
  };
  for (const Case& c : cases) harness::expectNullReport(c.call, c.message, c.what);
}

TEST_F(AppsTest, AppInfoKeepsWhatItIsGivenAndLendsItsStrings) {
  OdSmartPtr<CVyAppInfo> owner = CVyAppInfo::createObject();
  void* info = owner.get();
  // The address is taken straight from the host object before the log is cleared, because this
  // GetAppName call would otherwise appear as an extra first entry in the expected calls.
  const CVyString* own = &owner->GetAppName();
  hostctl::clearCalls();
  fn<void(void*, void*)>("CVyAppInfo_SetAppName")(info, &name);
  auto* lent = static_cast<const CVyString*>(fn<Accessor>("CVyAppInfo_GetAppName")(info));
  EXPECT_EQ(lent, own);  // the description's own string, no copy
  EXPECT_EQ(str(*lent), "SURVEY");
  fn<void(void*, int)>("CVyAppInfo_SetType")(info, 3);
  EXPECT_EQ(fn<int(void*)>("CVyAppInfo_GetType")(info), 3);
  // The flag arrives as a whole number, and a nonzero value counts as true: 2 is logged as
  // SetManaged(true) and reads back as 1, not 2.
  fn<void(void*, unsigned)>("CVyAppInfo_SetManaged")(info, 2);
  EXPECT_EQ(fn<unsigned(void*)>("CVyAppInfo_IsManaged")(info), 1u);
  // A null second argument is let through to the host and logged as null; only the name after it
  // is a real object here.
  EXPECT_EQ(fn<unsigned(void*, void*, void*)>("CVyAppInfo_Load")(info, nullptr, &name), 1u);

  // The host fills the caller's list.
  fn<void(void*, void*)>("CVyAppInfo_SetLocalCommandNames")(info, &list);
  // The list starts with one entry to show that the host appends. FIRST, LINE and ARC make three,
  // so ARC is at index 2, and the 1 logged for GetLocalCommandNames is the size the list had when
  // the call came in.
  CVyStringArray filled{vy("FIRST")};
  fn<void(void*, void*)>("CVyAppInfo_GetLocalCommandNames")(info, &filled);
  ASSERT_EQ(filled.size(), 3u);
  EXPECT_EQ(str(filled[2]), "ARC");
  EXPECT_EQ(hostctl::calls(),
            (std::vector<std::string>{"CVyAppInfo::SetAppName(\"SURVEY\")", "CVyAppInfo::GetAppName()", "CVyAppInfo::SetType(3)",
                                      "CVyAppInfo::GetType()", "CVyAppInfo::SetManaged(true)", "CVyAppInfo::IsManaged()",
                                      "CVyAppInfo::Load(null,\"SURVEY\")", "CVyAppInfo::SetLocalCommandNames(\"LINE;ARC\")",
                                      "CVyAppInfo::GetLocalCommandNames(1)"}));
  // A host error turns into the result 0 and does not leave the entry point as an exception.
  fail();
  EXPECT_EQ(fn<int(void*)>("CVyAppInfo_GetStatus")(info), 0);
}

// Run-time members of both counted classes: boxed cast and createObject
// (a holder of null for another class), the class description, and delete_
// running the destructor whatever the count.
TEST_F(AppsTest, RunTimeClassMembers) {
  struct Class {
    const char* name;
    OdRxClass* desc;
    std::function<OdRxObjectPtr()> make;
  };
  const Class classes[] = {
      {"CVyAppInfo", CVyAppInfo::desc(), [] { return OdRxObjectPtr(CVyAppInfo::createObject()); }},
      {"CVyCommandContext", CVyCommandContext::desc(), [] { return OdRxObjectPtr(CVyCommandContext::createObject()); }},
  };
  // An object of a class that is neither of the two under test, used for the cast that must not
  // succeed.
  OdSmartPtr<CVyGeometryClipper> other = CVyGeometryClipper::createObject();
  for (const Class& c : classes) {
    const std::string n = c.name;
    EXPECT_EQ(fn<void*()>(n + "_desc")(), c.desc) << n;

    // The result is a smart pointer allocated on the heap, not the object itself. That box holds
    // the one reference, hence the count of 1, and the caller has to delete the box.
    auto* made = static_cast<OdRxObjectPtr*>(fn<void*()>(n + "_createObject")());
    ASSERT_NE(made, nullptr) << n;
    OdRxObject* object = made->get();
    EXPECT_EQ(object->numRefs(), 1) << n;
    EXPECT_EQ(fn<Accessor>(n + "_isA")(object), c.desc) << n;
    EXPECT_EQ(fn<void*(void*)>(n + "_SWIGUpcast")(object), object) << n;

    // A successful cast makes a second box on the same object and adds a reference, so the count
    // goes from 1 to 2. Deleting the box takes it back to 1, which the rest of the pass relies on.
    auto* same = static_cast<OdRxObjectPtr*>(fn<Accessor>(n + "_cast")(object));
    ASSERT_NE(same, nullptr) << n;
    EXPECT_EQ(same->get(), object) << n;
    EXPECT_EQ(object->numRefs(), 2) << n;
    delete same;
    // A failed cast still returns a box, with null inside, so the caller tests the content and not
    // the returned pointer. The box needs deleting all the same.
    auto* none = static_cast<OdRxObjectPtr*>(fn<Accessor>(n + "_cast")(other.get()));
    ASSERT_NE(none, nullptr) << n;
    EXPECT_TRUE(none->isNull()) << n;
    delete none;
    // The refused object must not have gained a reference: owner and count are as before the cast.
    EXPECT_EQ(other->numRefs(), 1) << n;

    // A host error differs from a failed cast: there is no box at all, just null.
    fail();
    EXPECT_EQ(fn<void*()>(n + "_createObject")(), nullptr) << n;

    // delete_ destroys the object although the holder still counts it.
    int live = hostctl::liveOdrxAllocs();
    // detach lets go of the object without releasing it, so deleting the box leaves it alive with
    // its count at 1. Without this step the box would destroy the object, and the delete_ call
    // below would be a second destruction.
    made->detach();
    delete made;
    fn<Deleter>("delete_" + n)(object);
    // Exactly one host allocation fewer shows that delete_ destroyed the object even though its
    // count had not dropped to zero.
    EXPECT_EQ(hostctl::liveOdrxAllocs(), live - 1) << n;
    // Null is accepted and does nothing.
    fn<Deleter>("delete_" + n)(nullptr);
  }
}

TEST_F(AppsTest, RegistryFillsListsAndLendsDescriptions) {
  void* registry = hostctl::standInApplications();
  void* info = hostctl::standInAppInfo();
  // Only the address of this number is used: it passes through as the document pointer and is
  // compared as text in the call log.
  int doc = 0;
  // The same list goes through three calls, and each appends one description. The logged sizes on
  // entry are therefore 0, 1 and 2, and the list ends with three equal pointers.
  fn<void(void*, void*)>("CVyApplications_GetStartupSuite")(registry, &apps);
  fn<void(void*, void*, void*)>("CVyApplications_GetApplicationsByDocument")(registry, &doc, &apps);
  fn<void(void*, void*)>("CVyApplications_GetExtendedApiModules")(registry, &apps);
  EXPECT_EQ(apps, (APP_VECTOR(3, static_cast<CVyAppInfo*>(info))));
  // The descriptions come back as plain pointers to the registry's own object, so none of these
  // results is deleted, unlike the strings further down.
  EXPECT_EQ(fn<void*(void*, int, void*)>("CVyApplications_LoadApplication")(registry, 2, &name), info);
  EXPECT_EQ(fn<unsigned(void*, int, void*)>("CVyApplications_UnloadApplication")(registry, 2, &name), 1u);
  EXPECT_EQ(fn<void*(void*, void*)>("CVyApplications_FindApplication")(registry, &name), info);
  EXPECT_EQ(fn<void*(void*, void*)>("CVyApplications_CreateAppInfo")(registry, &name), info);
  EXPECT_EQ(fn<void*(void*, int)>("CVyApplications_GetAppInfo")(registry, 0), info);
  EXPECT_EQ(fn<int(void*)>("CVyApplications_GetAppCount")(registry), 1);
  EXPECT_EQ(hostctl::calls(),
            (std::vector<std::string>{
                "CVyApplications::GetStartupSuite(0)", "CVyApplications::GetApplicationsByDocument(" + addr(&doc) + ",1)",
                "CVyApplications::GetExtendedApiModules(2)", "CVyApplications::LoadApplication(2,\"SURVEY\")",
                "CVyApplications::UnloadApplication(2,\"SURVEY\")", "CVyApplications::FindApplication(\"SURVEY\")",
                "CVyApplications::CreateAppInfo(\"SURVEY\")", "CVyApplications::GetAppInfo(0)", "CVyApplications::GetAppCount()"}));

  // DefaultFormat and FileDescription return new strings that the caller owns, and they are given
  // back through the library's own delete entry point. The call log is compared before this part,
  // so these calls are not in it.
  auto del = fn<Deleter>("delete_CVyString");
  auto* filter = static_cast<CVyString*>(fn<Accessor>("CVyApplications_DefaultFormat")(registry));
  auto* description = static_cast<CVyString*>(fn<void*(void*, void*)>("CVyApplications_FileDescription")(registry, &name));
  EXPECT_EQ(str(*filter), "drx");
  EXPECT_EQ(str(*description), "Application SURVEY");
  del(filter);
  del(description);
  // A failed call returns null in place of a new string, so there is nothing to delete.
  fail();
  EXPECT_EQ(fn<Accessor>("CVyApplications_FormatsFilterString")(registry), nullptr);
}

TEST_F(AppsTest, CommandContextState) {
  void* context = hostctl::standInCommandContext();
  // Fetching the address is itself a logged host call, so it has to come before the log is
  // cleared.
  const CVyString* own = &hostctl::standInCommandContext()->GetTopGroupName();
  hostctl::clearCalls();
  // The accessor without a suffix twin reaches the non-const operation.
  EXPECT_EQ(fn<Accessor>("CVyCommandContext_GetVyDocument__SWIG_0")(context), nullptr);
  auto* top = static_cast<const CVyString*>(fn<Accessor>("CVyCommandContext_GetTopGroupName")(context));
  // The group name is lent, not copied. That is why the pointer fetched before SetTopGroupName
  // reads SURVEY afterwards without being fetched again.
  EXPECT_EQ(top, own);
  fn<void(void*, void*)>("CVyCommandContext_SetTopGroupName")(context, &name);
  EXPECT_EQ(str(*top), "SURVEY");
  // Unlike the top group name, the active command name is a new string, and the caller deletes it.
  auto* active = static_cast<CVyString*>(fn<Accessor>("CVyCommandContext_GetActiveCommandName")(context));
  EXPECT_EQ(str(*active), "LINE");
  fn<Deleter>("delete_CVyString")(active);
  EXPECT_EQ(fn<unsigned(void*)>("CVyCommandContext_IsQuiescent")(context), 1u);
  EXPECT_EQ(fn<unsigned(void*)>("CVyCommandContext_IsScriptActive")(context), 0u);
  EXPECT_EQ(fn<int(void*)>("CVyCommandContext_GetCommandStackDepth")(context), 1);
  EXPECT_EQ(fn<int(void*)>("CVyCommandContext_GetInitdia")(context), 1);
  EXPECT_EQ(hostctl::calls(),
            (std::vector<std::string>{"CVyCommandContext::GetVyDocument()", "CVyCommandContext::GetTopGroupName()",
                                      "CVyCommandContext::SetTopGroupName(\"SURVEY\")", "CVyCommandContext::GetActiveCommandName()",
                                      "CVyCommandContext::IsQuiescent()", "CVyCommandContext::IsScriptActive()",
                                      "CVyCommandContext::GetCommandStackDepth()", "CVyCommandContext::GetInitdia()"}));
  // On a host error a yes-or-no question answers 0, which the caller cannot tell from a plain no
  // by the result alone.
  fail();
  EXPECT_EQ(fn<unsigned(void*)>("CVyCommandContext_IsCommandActive")(context), 0u);
}

TEST_F(AppsTest, HostAppServicesNamesAndFonts) {
  void* host = hostctl::standInHostAppServices();
  // The text is given a value first because the output argument also travels in: the log shows
  // "before" as it was when the host received it.
  CVyString mapped = vy("before");
  EXPECT_EQ(fn<unsigned(void*, void*, void*, unsigned)>("CVyHostAppServices_getMappedFont__SWIG_0")(host, &name, &mapped, 1), 1u);
  EXPECT_EQ(str(mapped), "mapped:SURVEY");
  // The form without the last argument passes false for it. The output still holds the first
  // call's result, so the host is logged as receiving "mapped:SURVEY" this time.
  EXPECT_EQ(fn<unsigned(void*, void*, void*)>("CVyHostAppServices_getMappedFont__SWIG_1")(host, &name, &mapped), 1u);
  EXPECT_EQ(fn<unsigned(void*)>("CVyHostAppServices_doFullCRCCheck")(host), 1u);
  EXPECT_EQ(fn<unsigned(void*, void*)>("CVyHostAppServices_isSysVarAllowed")(host, &name), 1u);
  fn<void(void*)>("CVyHostAppServices_LoadVariables")(host);
  fn<void(void*)>("CVyHostAppServices_SaveVariables")(host);
  fn<void(void*)>("CVyHostAppServices_SetVariablesDefault")(host);
  // The expected value is made with a static_cast, which applies whatever offset the base has
  // inside the host class, so the comparison holds for the layout the compiler chose.
  EXPECT_EQ(fn<void*(void*)>("CVyHostAppServices_SWIGUpcast")(host),
            static_cast<OdDbHostAppServices*>(hostctl::standInHostAppServices()));
  // The host class's own operations ran, not the SDK base's.
  EXPECT_EQ(hostctl::calls(),
            (std::vector<std::string>{"CVyHostAppServices::getMappedFont(\"SURVEY\",\"before\",true)",
                                      "CVyHostAppServices::getMappedFont(\"SURVEY\",\"mapped:SURVEY\",false)",
                                      "CVyHostAppServices::doFullCRCCheck()", "CVyHostAppServices::isSysVarAllowed(\"SURVEY\")",
                                      "CVyHostAppServices::LoadVariables()", "CVyHostAppServices::SaveVariables()",
                                      "CVyHostAppServices::SetVariablesDefault()"}));

  // The three operations share one shape, a name in and a new string out, and the prefix in the
  // text shows which of them ran. An entry point wired to its neighbour would return the wrong
  // prefix.
  const std::pair<const char*, const char*> names[] = {
      {"getRawName", "raw:SURVEY"}, {"getDsName", "ds:SURVEY"}, {"translateAlias", "alias:SURVEY"}};
  for (const auto& n : names) {
    auto call = fn<void*(void*, void*)>(std::string("CVyHostAppServices_") + n.first);
    auto* s = static_cast<CVyString*>(call(host, &name));
    ASSERT_NE(s, nullptr) << n.first;
    EXPECT_EQ(str(*s), n.second) << n.first;
    fn<Deleter>("delete_CVyString")(s);
    // The error is armed after the good result has been deleted, and the same function pointer is
    // called again, so the second result differs only because of the host error.
    fail();
    EXPECT_EQ(call(host, &name), nullptr) << n.first;
  }
}

// delete_ of the plain interfaces runs their virtual destructor (heap
// objects only; the stand-ins' own are the host's).
TEST_F(AppsTest, DeleteRunsTheVirtualDestructor) {
  // Shared by the four local classes below. Each keeps a reference to it and adds one in its
  // destructor, which runs through a pointer to the interface only if the interface's destructor
  // is virtual.
  int gone = 0;
  struct Registry : CVyApplications {
    explicit Registry(int& n) : n(n) {}
    ~Registry() override { ++n; }
    int& n;
  };
  struct Engine : CVyScriptEngine {
    explicit Engine(int& n) : n(n) {}
    ~Engine() override { ++n; }
    int& n;
  };
  struct Macros : CVyVSTA {
    explicit Macros(int& n) : n(n) {}
    ~Macros() override { ++n; }
    int& n;
  };
  struct Host : CVyHostAppServices {
    explicit Host(int& n) : n(n) {}
    ~Host() override { ++n; }
    int& n;
  };
  fn<Deleter>("delete_CVyApplications")(new Registry(gone));
  fn<Deleter>("delete_CVyScriptEngine")(static_cast<CVyScriptEngine*>(new Engine(gone)));
  fn<Deleter>("delete_CVyVSTA")(static_cast<CVyVSTA*>(new Macros(gone)));
  fn<Deleter>("delete_CVyHostAppServices")(static_cast<CVyHostAppServices*>(new Host(gone)));
  // The null calls must run no destructor, which is why the count is compared after them: four
  // objects give 4.
  for (const char* d : {"delete_CVyApplications", "delete_CVyScriptEngine", "delete_CVyVSTA", "delete_CVyHostAppServices"})
    fn<Deleter>(d)(nullptr);
  EXPECT_EQ(gone, 4);
}

TEST_F(AppsTest, ScriptEngineRunsWhatItIsGiven) {
  void* engine = hostctl::standInScriptEngine();
  CVyString script = vy("setup.scr");
  EXPECT_EQ(fn<unsigned(void*, void*)>("CVyScriptEngine_LoadScript")(engine, &script), 1u);
  fn<void(void*)>("CVyScriptEngine_PauseScript")(engine);
  fn<void(void*)>("CVyScriptEngine_ResumeScript")(engine);
  fn<void(void*)>("CVyScriptEngine_Restart")(engine);
  EXPECT_EQ(fn<unsigned(void*)>("CVyScriptEngine_IsActive")(engine), 1u);
  EXPECT_EQ(hostctl::calls(),
            (std::vector<std::string>{"CVyScriptEngine::LoadScript(\"setup.scr\")", "CVyScriptEngine::PauseScript()",
                                      "CVyScriptEngine::ResumeScript()", "CVyScriptEngine::Restart()",
                                      "CVyScriptEngine::IsActive()"}));
  // IsActive answered 1 just above, so the 0 here comes from the host error and not from the
  // engine's state.
  fail();
  EXPECT_EQ(fn<unsigned(void*)>("CVyScriptEngine_IsActive")(engine), 0u);
}

TEST_F(AppsTest, MacroHostTextsAndLists) {
  void* vsta = hostctl::standInVSTA();
  fn<void(void*, const char*, const char*, const char*, int)>("CVyVSTA_SetContext")(vsta, "desk", "user", "tmpl", 7);
  fn<void(void*, const char*, int)>("CVyVSTA_ExecuteMacro")(vsta, "Module1.Main", 2);
  fn<void(void*, const char*)>("CVyVSTA_EditMacro")(vsta, "a");
  fn<void(void*, const char*)>("CVyVSTA_DeleteMacro")(vsta, "b");
  fn<void(void*, const char*)>("CVyVSTA_StartMacroRecording")(vsta, "c");
  fn<void(void*)>("CVyVSTA_StopMacroRecording")(vsta);
  fn<void(void*, int)>("CVyVSTA_SetCurrentMacro")(vsta, 5);
  // The host answers with a fixed number here: 5 was set just above, yet 2 comes back. The test
  // therefore shows that each call arrives, not that the value is kept.
  EXPECT_EQ(fn<int(void*)>("CVyVSTA_GetCurrentMacro")(vsta), 2);
  EXPECT_EQ(fn<int(void*)>("CVyVSTA_GetLanguage")(vsta), 1);
  EXPECT_EQ(fn<unsigned(void*)>("CVyVSTA_IsVSTAStarted")(vsta), 1u);
  EXPECT_EQ(fn<unsigned(void*)>("CVyVSTA_Load")(vsta), 1u);
  EXPECT_EQ(hostctl::calls(),
            (std::vector<std::string>{"CVyVSTA::SetContext(\"desk\",\"user\",\"tmpl\",7)",
                                      "CVyVSTA::ExecuteMacro(\"Module1.Main\",2)", "CVyVSTA::EditMacro(\"a\")",
                                      "CVyVSTA::DeleteMacro(\"b\")", "CVyVSTA::StartMacroRecording(\"c\")",
                                      "CVyVSTA::StopMacroRecording()", "CVyVSTA::SetCurrentMacro(5)",
                                      "CVyVSTA::GetCurrentMacro()", "CVyVSTA::GetLanguage()", "CVyVSTA::IsVSTAStarted()",
                                      "CVyVSTA::Load()"}));

  // The list is a copy of exactly the host's length, in its order; empty is
  // a list, not null.
  auto macros = fn<Accessor>("CVyVSTA_GetMacros");
  // The returned vector is allocated for the caller, who deletes it. The later setMacros call
  // would not change a list already handed out.
  auto* list = static_cast<std::vector<std::string>*>(macros(vsta));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(*list, (std::vector<std::string>{"Module1.Main", "Module1.Draw", "Module2.Run"}));
  // Equal capacity and size show that storage was obtained once for the exact length, three here,
  // and not grown entry by entry.
  EXPECT_EQ(list->capacity(), list->size());
  delete list;
  hostctl::setMacros({});
  list = static_cast<std::vector<std::string>*>(macros(vsta));
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->empty());
  delete list;
  // A host error gives null, which keeps it distinct from the empty list above.
  fail();
  EXPECT_EQ(macros(vsta), nullptr);

  // The new name goes through the string callback; not after a host error.
  b.reset();
  auto generate = fn<const char*(void*)>("CVyVSTA_GenerateNewMacroName");
  // The text is handed to the managed side by the callback, and its result is what returns; the
  // text itself is found in b.strings.
  EXPECT_NE(generate(vsta), nullptr);
  EXPECT_EQ(b.strings, std::vector<std::string>{"Macro1"});
  fail();
  EXPECT_EQ(generate(vsta), nullptr);
  // Still one string: the failed call returned null without reaching the callback.
  EXPECT_EQ(b.strings.size(), 1u);

  // The caller's command list reaches the host as a copy and stays as it was.
  std::vector<std::string> commands{"LINE", "CIRCLE"};
  // The address of the first element is remembered because equal contents alone would not reveal
  // that the caller's vector had been given new storage.
  const std::string* before = commands.data();
  fn<void(void*, void*)>("CVyVSTA_EmitCommands")(vsta, &commands);
  EXPECT_EQ(hostctl::emittedCommands(), "LINE;CIRCLE");
  EXPECT_EQ(commands, (std::vector<std::string>{"LINE", "CIRCLE"}));
  EXPECT_EQ(commands.data(), before);

  // A host error still gives back the strings and lists the call built (the
  // sanitizer build sees any left behind).
  b.reset();
  fail();
  // Long texts are used here and in ExecuteMacro because a short std::string usually keeps its
  // characters inside itself. Only texts on the heap would show up as leaks when the error cuts
  // the call short.
  fn<void(void*, const char*, const char*, const char*, int)>("CVyVSTA_SetContext")(vsta, "a long desktop folder name", "u", "t", 0);
  fail();
  fn<void(void*, void*)>("CVyVSTA_EmitCommands")(vsta, &commands);
  fail();
  fn<void(void*, const char*, int)>("CVyVSTA_ExecuteMacro")(vsta, "a macro name longer than the short-string buffer", 0);
  // One recorded error for each of the three calls shows that none was lost or reported twice.
  EXPECT_EQ(b.hostErrors.size(), 3u);
  EXPECT_EQ(commands.size(), 2u);
}

// The context record: made zeroed, texts copied and owned by the record,
// freed on re-set; delete_ frees only the record.
TEST_F(AppsTest, ContextRecordTexts) {
  // Six pointers of 8 bytes make 48. The test reads the record as an array of pointers further
  // down, which works only if it holds nothing else.
  static_assert(sizeof(VSTA_CONTEXT) == 48, "six text pointers");
  auto make = fn<void*()>("new_VSTA_CONTEXT");
  auto del = fn<Deleter>("delete_VSTA_CONTEXT");
  // The order has to match the layout of the record: entry k supplies the names of the accessors,
  // while slots[k] is the memory they are expected to change.
  const char* const members[6] = {"desktop", "userFolder", "manufacturer", "hostID", "appName", "templates"};
  auto* record = static_cast<VSTA_CONTEXT*>(make());
  ASSERT_NE(record, nullptr);
  char** slots = reinterpret_cast<char**>(record);
  for (int k = 0; k < 6; ++k) {
    const std::string m = std::string("VSTA_CONTEXT_") + members[k];
    auto get = fn<void*(void*)>(m + "_get");
    auto set = fn<void(void*, const char*)>(m + "_set");
    // The callback's strings are cleared for each member, so the one "second" expected below
    // belongs to this pass.
    b.reset();
    EXPECT_EQ(get(record), nullptr) << members[k];  // zeroed: the callback got null
    char text[] = "hello";
    set(record, text);
    ASSERT_NE(slots[k], nullptr) << members[k];
    // A different address with equal contents proves a copy; text is a local array and would be
    // gone after this pass.
    EXPECT_NE(slots[k], text) << members[k];
    EXPECT_STREQ(slots[k], "hello") << members[k];
    set(record, "second");  // frees the first copy (the sanitizers see a leak otherwise)
    EXPECT_NE(get(record), nullptr) << members[k];
    EXPECT_EQ(b.strings, std::vector<std::string>{"second"}) << members[k];
    set(record, nullptr);
    // Setting null frees the second copy and leaves the slot empty. It has to be done for all six
    // members before the record goes, since deleting the record does not free its texts.
    EXPECT_EQ(slots[k], nullptr) << members[k];
  }
  del(record);
  // The accessors work on the record alone, without any host call.
  EXPECT_TRUE(hostctl::calls().empty());
}

TEST_F(AppsTest, TraceObjectsAreTheCallersOwn) {
  // The managed side owns the object, so its size is pinned down here.
  static_assert(sizeof(CVyTrace) == 16, "16 bytes");
  const std::u16string text = u"trace";
  auto* first = fn<void*(const void*, int)>("new_CVyTrace__SWIG_0")(text.c_str(), 3);
  // The second form takes a null text and a negative number and passes both on unchanged. The log
  // tells the two constructors apart by their character type, OdChar for the first and unsigned
  // short for this one.
  auto* second = fn<void*(const void*, int)>("new_CVyTrace__SWIG_1")(nullptr, -1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(hostctl::calls(), (std::vector<std::string>{"CVyTrace::CVyTrace[OdChar](\"trace\",3)",
                                                        "CVyTrace::CVyTrace[unsigned short](null,-1)"}));
  hostctl::clearCalls();
  fn<Deleter>("delete_CVyTrace")(first);
  fn<Deleter>("delete_CVyTrace")(second);
  EXPECT_TRUE(hostctl::calls().empty());  // no host code runs
  fail();
  // Null text is not the reason for the null result, as the other constructor accepted it above;
  // the armed host error is.
  EXPECT_EQ(fn<void*(const void*, int)>("new_CVyTrace__SWIG_0")(nullptr, 0), nullptr);
}

}  // namespace
