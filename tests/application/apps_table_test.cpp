// Where the operations of the run-time object base, the application
// descriptions and their registry, the command context, the host
// application services, the script engine and the macro host stand in
// their tables: the position each entry point's virtual call takes.
#include <gtest/gtest.h>

#include "harness/VirtualPosition.h"
#include "qzkernel/CVyAppInfo.h"
#include "qzkernel/CVyApplications.h"
#include "qzkernel/CVyCommandContext.h"
#include "qzkernel/CVyHostAppServices.h"
#include "qzkernel/CVyScriptEngine.h"
#include "qzkernel/CVyVSTA.h"

namespace {

using harness::at;

// Positions 0 to 10 of every class derived from it.
TEST(RxObjectTable, TheBaseHoldsPositionsZeroToTen) {
  // The list names positions 1 to 10 and has no row for 0. Derived classes keep these slots when
  // they override an operation, so a virtual function inserted here would move the later positions
  // in their tables too.
  typedef OdRxObject R;
  harness::expectPositions({
      {"queryX", at(&R::queryX), 1},
      {"x", at(&R::x), 2},
      {"isA", at(&R::isA), 3},
      {"addRef", at(&R::addRef), 4},
      {"release", at(&R::release), 5},
      {"numRefs", at(&R::numRefs), 6},
      {"clone", at(&R::clone), 7},
      {"copyFrom", at(&R::copyFrom), 8},
      {"comparedTo", at(&R::comparedTo), 9},
      {"isEqualTo", at(&R::isEqualTo), 10},
  });
}

// queryX and isA stay at 1 and 3 whether the class overrides them or not, because an override
// takes over the base's slot. The description's own operations follow the base's, from GetType at
// 11 to GetStatus at 31 without a gap.
TEST(AppInfoTable, EveryOperationStandsAtItsOrder) {
  typedef CVyAppInfo A;
  // Getters and setters do not come in one fixed order: GetType stands before SetType, but
  // SetManaged before IsManaged. Declaration order decides the position, so tidying the pairs
  // would send a call to its neighbour.
  harness::expectPositions({
      {"queryX", at(&A::queryX), 1},
      {"isA", at(&A::isA), 3},
      {"GetType", at(&A::GetType), 11},
      {"SetType", at(&A::SetType), 12},
      {"GetLoadReasons", at(&A::GetLoadReasons), 13},
      {"SetLoadReasons", at(&A::SetLoadReasons), 14},
      {"GetFileName", at(&A::GetFileName), 15},
      {"SetFileName", at(&A::SetFileName), 16},
      {"GetAppName", at(&A::GetAppName), 17},
      {"SetAppName", at(&A::SetAppName), 18},
      {"GetAppDesc", at(&A::GetAppDesc), 19},
      {"SetAppDesc", at(&A::SetAppDesc), 20},
      {"SetManaged", at(&A::SetManaged), 21},
      {"IsManaged", at(&A::IsManaged), 22},
      {"Load", at(&A::Load), 23},
      {"Save", at(&A::Save), 24},
      {"SetGlobalCommandNames", at(&A::SetGlobalCommandNames), 25},
      {"GetGlobalCommandNames", at(&A::GetGlobalCommandNames), 26},
      {"SetLocalCommandNames", at(&A::SetLocalCommandNames), 27},
      {"GetLocalCommandNames", at(&A::GetLocalCommandNames), 28},
      {"SetGroupNames", at(&A::SetGroupNames), 29},
      {"GetGroupNames", at(&A::GetGroupNames), 30},
      {"GetStatus", at(&A::GetStatus), 31},
  });
}

// There are no rows for the run-time object operations here: the registry's own start at 1, so
// GetStartupSuite has the position that queryX has in the counted classes. They run to
// CreateAppInfo at 12 with no gap.
TEST(ApplicationsTable, EveryOperationStandsAtItsOrder) {
  typedef CVyApplications A;
  harness::expectPositions({
      {"GetStartupSuite", at(&A::GetStartupSuite), 1},
      {"GetApplicationsByDocument", at(&A::GetApplicationsByDocument), 2},
      {"GetExtendedApiModules", at(&A::GetExtendedApiModules), 3},
      {"LoadApplication", at(&A::LoadApplication), 4},
      {"UnloadApplication", at(&A::UnloadApplication), 5},
      {"FindApplication", at(&A::FindApplication), 6},
      {"GetAppCount", at(&A::GetAppCount), 7},
      {"GetAppInfo", at(&A::GetAppInfo), 8},
      {"FormatsFilterString", at(&A::FormatsFilterString), 9},
      {"DefaultFormat", at(&A::DefaultFormat), 10},
      {"FileDescription", at(&A::FileDescription), 11},
      {"CreateAppInfo", at(&A::CreateAppInfo), 12},
  });
}

// The operations marked as not reached still occupy slots. Without the declarations for 19, 20 and
// 21, for example, GetVyDocument would move from 22 to 19, and the operations after it would move
// by three as well.
TEST(CommandContextTable, EveryOperationStandsAtItsOrder) {
  typedef CVyCommandContext C;
  // The two unreached11 names stand at 11 and 18; positions 12 to 17 have no row. GetVyDocument is
  // overloaded on const, so its address is ambiguous until a signature is given: the non-const
  // form stands at 22 and the const form at 35.
  harness::expectPositions({
      {"queryX", at(&C::queryX), 1},
      {"isA", at(&C::isA), 3},
      {"(not reached)", at(&C::unreached11aaa), 11},
      {"(not reached)", at(&C::unreached11bbb), 18},
      {"(not reached)", at(&C::unreached19a), 19},
      {"(not reached)", at(&C::unreached19b), 20},
      {"(not reached)", at(&C::unreached21), 21},
      {"GetVyDocument__SWIG_0", at<CVyDocument*()>(&C::GetVyDocument), 22},
      {"GetVyMainSelectionSet", at(&C::GetVyMainSelectionSet), 23},
      {"GetActiveCommandName", at(&C::GetActiveCommandName), 24},
      {"GetTopGroupName", at(&C::GetTopGroupName), 25},
      {"SetTopGroupName", at(&C::SetTopGroupName), 26},
      {"IsQuiescent", at(&C::IsQuiescent), 27},
      {"IsSetVarActive", at(&C::IsSetVarActive), 28},
      {"IsCommandActive", at(&C::IsCommandActive), 29},
      {"IsLISPActive", at(&C::IsLISPActive), 30},
      {"IsTransparentCommandActive", at(&C::IsTransparentCommandActive), 31},
      {"IsScriptActive", at(&C::IsScriptActive), 32},
      {"IsMultipleActive", at(&C::IsMultipleActive), 33},
      {"GetCommandStackDepth", at(&C::GetCommandStackDepth), 34},
      {"(not reached: GetVyDocument const)", at<const CVyDocument*() const>(&C::GetVyDocument), 35},
      {"(not reached)", at(&C::unreached36), 36},
      {"GetInitdia", at(&C::GetInitdia), 37},
      {"SetExpressionToExecute", at(&C::SetExpressionToExecute), 38},
  });
}

// The positions jump from 57 to 259 and then to 1012 because only the listed operations are
// examined. The last seven are consecutive, 1012 to 1018.
TEST(HostAppServicesTable, EveryReachedOperationStandsAtItsOrder) {
  typedef CVyHostAppServices H;
  harness::expectPositions({
      {"doFullCRCCheck", at(&H::doFullCRCCheck), 57},
      {"getMappedFont", at(&H::getMappedFont), 259},
      {"isSysVarAllowed", at(&H::isSysVarAllowed), 1012},
      {"getRawName", at(&H::getRawName), 1013},
      {"getDsName", at(&H::getDsName), 1014},
      {"translateAlias", at(&H::translateAlias), 1015},
      {"LoadVariables", at(&H::LoadVariables), 1016},
      {"SaveVariables", at(&H::SaveVariables), 1017},
      {"SetVariablesDefault", at(&H::SetVariablesDefault), 1018},
  });
}

// Both classes count from 1 on their own, so the same numbers appear twice in one list. The class
// name in each label tells such rows apart, for example LoadScript and IsVSTAStarted, both at 1.
TEST(ScriptEngineAndMacroHostTables, EveryOperationStandsAtItsOrder) {
  typedef CVyScriptEngine E;
  typedef CVyVSTA M;
  harness::expectPositions({
      {"CVyScriptEngine::LoadScript", at(&E::LoadScript), 1},
      {"CVyScriptEngine::PauseScript", at(&E::PauseScript), 2},
      {"CVyScriptEngine::ResumeScript", at(&E::ResumeScript), 3},
      {"CVyScriptEngine::Restart", at(&E::Restart), 4},
      {"CVyScriptEngine::IsActive", at(&E::IsActive), 5},
      {"CVyVSTA::IsVSTAStarted", at(&M::IsVSTAStarted), 1},
      {"CVyVSTA::SetContext", at(&M::SetContext), 2},
      {"CVyVSTA::Load", at(&M::Load), 3},
      {"CVyVSTA::GetMacros", at(&M::GetMacros), 4},
      {"CVyVSTA::GenerateNewMacroName", at(&M::GenerateNewMacroName), 5},
      {"CVyVSTA::ExecuteMacro", at(&M::ExecuteMacro), 6},
      {"CVyVSTA::EditMacro", at(&M::EditMacro), 7},
      {"CVyVSTA::DeleteMacro", at(&M::DeleteMacro), 8},
      {"CVyVSTA::StartMacroRecording", at(&M::StartMacroRecording), 9},
      {"CVyVSTA::StopMacroRecording", at(&M::StopMacroRecording), 10},
      {"CVyVSTA::EmitCommands", at(&M::EmitCommands), 11},
      {"CVyVSTA::GetCurrentMacro", at(&M::GetCurrentMacro), 12},
      {"CVyVSTA::SetCurrentMacro", at(&M::SetCurrentMacro), 13},
      {"CVyVSTA::GetLanguage", at(&M::GetLanguage), 14},
  });
}

}  // namespace
