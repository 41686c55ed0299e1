// The stand-in legacy interface. Every operation records its call and
// returns a fixed non-zero result (hostctl/Legacy.h); the few that make,
// release or write something do that besides.
#include "qzkernel/CVyAPI.h"
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>
#include "hostctl/Dialogs.h"
#include "hostctl/Display.h"
#include "hostctl/Legacy.h"
#include "hostctl/LegacyEntities.h"
#include "hostctl/Record.h"
#include "hostctl/Services.h"
#include "oda/OdDb.h"
#include "oda/OdGe.h"

// Nothing is set up per object. The operations below are CVyAPI members that work on the
// namespace-level state that follows, so two CVyAPI objects share the same links, mouse hooks and
// tile action.
CVyAPI::CVyAPI() {}
CVyAPI::~CVyAPI() {}

namespace {
// Adds no member of its own: the recording behaviour sits in the CVyAPI members below, and g_api
// is the instance that VYAPI falls back on.
class StandInVyAPI : public CVyAPI {};
StandInVyAPI g_api;
// Null means that no other object is installed and VYAPI hands out g_api. The pointer is borrowed
// and not deleted here, so whoever passes it to installVyAPI has to keep it alive until another
// value is installed.
CVyAPI* g_installed = nullptr;

alignas(16) unsigned char g_resultObject[64];
std::set<xqb_resbufA*> g_linksA;
std::set<xqb_resbufW*> g_linksW;
// Callers make and give back chains of their own on any thread.
std::mutex g_linksLock;

// Arguments as the host receives them: every pointer (texts too) as its
// address, booleans as 1 or 0.
inline const void* raw(const void* p) { return p; }
// Functions (actions, hooks) as their address.
template <class R, class... P>
const void* raw(R (*function)(P...)) { return reinterpret_cast<const void*>(function); }
// Being a plain function, this wins over the arithmetic template for a bool. Data pointers prefer
// the const void* overload, since that conversion ranks above the one to bool. Function pointers
// do not convert to const void*; without the template above they would land here and record as 1
// instead of an address.
inline int raw(bool b) { return b ? 1 : 0; }
// Texts built by contents() pass through as they are. A const char* argument does not end up here:
// its conversion to const void* is a standard one and beats the user-defined conversion to
// std::string, so the caller's texts stay addresses.
inline const std::string& raw(const std::string& text) { return text; }
// A double recorded to its last bit (hexadecimal).
struct Exact {
  double value;
};
// The wrapper selects the exact form. A bare double takes the arithmetic overload below and
// reaches record as an ordinary double, so an operation has to wrap the arguments whose last bits
// matter.
Exact exact(double value) { return Exact{value}; }
const Exact& raw(const Exact& e) { return e; }
// std::hexfloat stays set on a stream until it is changed, so defaultfloat follows at once;
// without it, later doubles on the same stream would turn hexadecimal too. 1.5 is written with
// mantissa 0x1.8 and exponent p+0, and 0.1 keeps the bits that a short decimal would round away.
std::ostream& operator<<(std::ostream& o, const Exact& e) { return o << std::hexfloat << e.value << std::defaultfloat; }
template <class T>
std::enable_if_t<std::is_arithmetic<T>::value, T> raw(T v) { return v; }

// Picks the result from the return type at compile time, and the first matching branch counts.
// char* has to stand before the general pointer branch, which would otherwise take it and return
// the result block instead of a readable text.
template <class R>
R standInResult() {
  if constexpr (std::is_void<R>::value) {
    return;
  } else if constexpr (std::is_same<R, bool>::value) {
    return true;
  } else if constexpr (std::is_same<R, char*>::value) {
    // All char* results share this constant, and const is cast away just to fit the return type,
    // so callers must not write to it. xqb_strmallocA returns it as well, and xqb_strfreeA only
    // records, so nothing is allocated or freed between the two.
    return const_cast<char*>(hostctl::kLegacyText);
  } else if constexpr (std::is_pointer<R>::value) {
    return reinterpret_cast<R>(g_resultObject);
  } else {
    // Numeric results of any width are the one status value converted: int for most operations,
    // short for xqb_getimagetypeA, double for xqb_distance, int64_t for xqb_AddUserImage. The
    // result therefore does not depend on the arguments; xqb_isdigit and xqb_toupper give the same
    // number for any character.
    return R(hostctl::kLegacyStatus);
  }
}

// The one recording form: qzOp<R>("name")(arguments...) records the call
// (an armed failure throws there) and gives the stand-in result.
template <class R>
struct Op {
  // Held as a pointer, not copied, so the name has to outlive the Op. The operations below pass
  // string literals.
  const char* name;
  template <class... A>
  R operator()(const A&... args) const {
    // Recording comes before the result and before anything the calling operation does next. The
    // operations written out by hand below call qzOp first for this reason: when an armed failure
    // throws from this line, their outputs, links, hooks and tile action are still untouched.
    hostctl::record(name, raw(args)...);
    return standInResult<R>();
  }
};
// R appears in the return type alone and cannot be deduced, so each caller names it. With int the
// call records and yields the status; with void it only records, which suits operations that
// produce their own result, such as xqb_newrbA.
template <class R>
Op<R> qzOp(const char* name) { return Op<R>{name}; }

template <class Link>
Link* newLink(std::set<Link*>& live, int type) {
  Link* link = new Link;
  std::memset(link, 0, sizeof *link);
  link->restype = OdInt16(type);
  std::lock_guard<std::mutex> hold(g_linksLock);
  live.insert(link);
  return link;
}
void freeLink(xqb_resbufA* link) {
  if (link->restype == hostctl::kLegacyTextType) delete[] link->resval.rstring;
  delete link;
}
void freeLink(xqb_resbufW* link) { delete link; }
template <class Link>
void releaseChain(std::set<Link*>& live, Link* chain) {
  std::lock_guard<std::mutex> hold(g_linksLock);
  while (chain && live.erase(chain)) {
    Link* next = chain->rbnext;
    freeLink(chain);
    chain = next;
  }
}
}  // namespace

// R CVyAPI::name params: records name(args) and returns the stand-in result.
#define QZ_OP(R, name, params, args) \
  R CVyAPI::name params { return qzOp<R>(#name) args; }

// Operations in this form do no work beyond recording. xqb_regappA becomes a member that calls
// qzOp with int and its own name as text, then returns the status. Output parameters, such as
// value in xqb_getcfgA, are recorded as addresses and not written, so the caller's buffer keeps
// its contents. params and args each come in their own parentheses, which lets a list with commas
// pass as one macro argument.
QZ_OP(int, xqb_regappA, (const char* appName), (appName))
QZ_OP(int, xqb_regappW, (const OdChar* appName), (appName))
QZ_OP(int, xqb_registerA, (const char* functionName, int functionCode), (functionName, functionCode))
QZ_OP(int, xqb_registerW, (const OdChar* functionName, int functionCode), (functionName, functionCode))
QZ_OP(int, xqb_register_paramA, (const char* functionName, int parameterIndex, uintptr_t value),
      (functionName, parameterIndex, value))
QZ_OP(int, xqb_register_paramW, (const OdChar* functionName, int parameterIndex, uintptr_t value),
      (functionName, parameterIndex, value))
QZ_OP(int, xqb_register_funcA, (int functionCode, xqb_function function), (functionCode, function))
QZ_OP(int, xqb_register_funcW, (int functionCode, xqb_function function), (functionCode, function))
QZ_OP(int, xqb_unregisterA, (const char* functionName, int functionCode), (functionName, functionCode))
QZ_OP(int, xqb_unregisterW, (const OdChar* functionName, int functionCode), (functionName, functionCode))
QZ_OP(int, xqb_getcfgA, (const char* name, char* value, int size), (name, value, size))
QZ_OP(int, xqb_getcfgW, (const OdChar* name, OdChar* value, int size), (name, value, size))
QZ_OP(int, xqb_setcfgA, (const char* name, const char* value), (name, value))
QZ_OP(int, xqb_setcfgW, (const OdChar* name, const OdChar* value), (name, value))
QZ_OP(int, xqb_loadA, (const char* appName), (appName))
QZ_OP(int, xqb_loadW, (const OdChar* appName), (appName))
QZ_OP(int, xqb_xloadA, (const char* appName), (appName))
QZ_OP(int, xqb_xloadW, (const OdChar* appName), (appName))
QZ_OP(int, xqb_xunloadA, (const char* appName), (appName))
QZ_OP(int, xqb_xunloadW, (const OdChar* appName), (appName))
QZ_OP(xqb_resbufA*, xqb_getargsA, (), ())
QZ_OP(xqb_resbufW*, xqb_getargsW, (), ())
QZ_OP(int, xqb_retint, (int value), (value))
QZ_OP(int, xqb_retreal, (double value), (value))
QZ_OP(int, xqb_retpoint, (const double* point), (point))
QZ_OP(int, xqb_retnil, (), ())
QZ_OP(int, xqb_rett, (), ())
QZ_OP(int, xqb_retvoid, (), ())
QZ_OP(int, xqb_retstrA, (const char* text), (text))
QZ_OP(int, xqb_retstrW, (const OdChar* text), (text))
QZ_OP(int, xqb_retname, (const xqb_name name), (name))
QZ_OP(int, xqb_retlistA, (const xqb_resbufA* list), (list))
QZ_OP(int, xqb_retlistW, (const xqb_resbufW* list), (list))
QZ_OP(int, xqb_retvalA, (const xqb_resbufA* value), (value))
QZ_OP(int, xqb_retvalW, (const xqb_resbufW* value), (value))
QZ_OP(int, xqb_invokeA, (const xqb_resbufA* args, xqb_resbufA** result), (args, result))
QZ_OP(int, xqb_invokeW, (const xqb_resbufW* args, xqb_resbufW** result), (args, result))
QZ_OP(int, xqb_invoke_lispA, (const char* expression, xqb_resbufA** result), (expression, result))
QZ_OP(int, xqb_invoke_lispW, (const OdChar* expression, xqb_resbufW** result), (expression, result))
QZ_OP(xqb_resbufA*, xqb_loadedA, (), ())
QZ_OP(xqb_resbufW*, xqb_loadedW, (), ())
QZ_OP(int, xqb_drxloadA, (const char* moduleName), (moduleName))
QZ_OP(int, xqb_drxloadW, (const OdChar* moduleName), (moduleName))
QZ_OP(int, xqb_drxunloadA, (const char* moduleName), (moduleName))
QZ_OP(int, xqb_drxunloadW, (const OdChar* moduleName), (moduleName))
QZ_OP(int, xqb_getsymA, (const char* name, xqb_resbufA** value), (name, value))
QZ_OP(int, xqb_getsymW, (const OdChar* name, xqb_resbufW** value), (name, value))
QZ_OP(int, xqb_putsymA, (const char* name, xqb_resbufA* value), (name, value))
QZ_OP(int, xqb_putsymW, (const OdChar* name, xqb_resbufW* value), (name, value))
QZ_OP(int, xqb_getininameA, (char* fileName), (fileName))
QZ_OP(int, xqb_getininameW, (OdChar* fileName), (fileName))

QZ_OP(int, xqb_palgetnameslistA, (xqb_resbufA** names), (names))
QZ_OP(int, xqb_palgetnameslistW, (xqb_resbufW** names), (names))
QZ_OP(int, xqb_palloadA, (const char* fileName), (fileName))
QZ_OP(int, xqb_palloadW, (const OdChar* fileName), (fileName))
QZ_OP(int, xqb_palunloadA, (const char* paletteName), (paletteName))
QZ_OP(int, xqb_palunloadW, (const OdChar* paletteName), (paletteName))
QZ_OP(int, xqb_palshowA, (const char* paletteName), (paletteName))
QZ_OP(int, xqb_palshowW, (const OdChar* paletteName), (paletteName))
QZ_OP(int, xqb_palhideA, (const char* paletteName), (paletteName))
QZ_OP(int, xqb_palhideW, (const OdChar* paletteName), (paletteName))
QZ_OP(int, xqb_palopendlg, (), ())
QZ_OP(int, xqb_toolbarmatrixgetnameslistA, (xqb_resbufA** names), (names))
QZ_OP(int, xqb_toolbarmatrixgetnameslistW, (xqb_resbufW** names), (names))
QZ_OP(int, xqb_toolbarmatrixtoolbaraddA, (const char* toolbarName, int position), (toolbarName, position))
QZ_OP(int, xqb_toolbarmatrixtoolbaraddW, (const OdChar* toolbarName, int position), (toolbarName, position))
QZ_OP(int, xqb_toolbarmatrixtoolbarremoveA, (const char* toolbarName), (toolbarName))
QZ_OP(int, xqb_toolbarmatrixtoolbarremoveW, (const OdChar* toolbarName), (toolbarName))
QZ_OP(int, xqb_toolbarmatrixtoolbarstategetA, (const char* toolbarName, int* state), (toolbarName, state))
QZ_OP(int, xqb_toolbarmatrixtoolbarstategetW, (const OdChar* toolbarName, int* state), (toolbarName, state))
QZ_OP(int, xqb_toolbarmatrixtoolbarstatesetA, (const char* toolbarName, int state), (toolbarName, state))
QZ_OP(int, xqb_toolbarmatrixtoolbarstatesetW, (const OdChar* toolbarName, int state), (toolbarName, state))
QZ_OP(int, xqb_toolbarstategetA, (const char* toolbarName, int* state), (toolbarName, state))
QZ_OP(int, xqb_toolbarstategetW, (const OdChar* toolbarName, int* state), (toolbarName, state))
QZ_OP(int, xqb_toolbarstatesetA, (const char* toolbarName, int state), (toolbarName, state))
QZ_OP(int, xqb_toolbarstatesetW, (const OdChar* toolbarName, int state), (toolbarName, state))
QZ_OP(int, xqb_toolbarmatrixstategetA, (const char* matrixName, int* state), (matrixName, state))
QZ_OP(int, xqb_toolbarmatrixstategetW, (const OdChar* matrixName, int* state), (matrixName, state))
QZ_OP(int, xqb_toolbarmatrixstatesetA, (const char* matrixName, int state), (matrixName, state))
QZ_OP(int, xqb_toolbarmatrixstatesetW, (const OdChar* matrixName, int state), (matrixName, state))
QZ_OP(int, xqb_all_toolbars_visibleA, (bool visible, const char* groupName, int* count), (visible, groupName, count))
QZ_OP(int, xqb_all_toolbars_visibleW, (bool visible, const OdChar* groupName, int* count),
      (visible, groupName, count))
QZ_OP(int, xqb_toolbar_existsA, (const char* groupName, const char* toolbarName), (groupName, toolbarName))
QZ_OP(int, xqb_toolbar_existsW, (const OdChar* groupName, const OdChar* toolbarName), (groupName, toolbarName))
QZ_OP(int, xqb_toolbarstateA,
      (const char* groupName, const char* toolbarName, int* visible, int state, int x, int y),
      (groupName, toolbarName, visible, state, x, y))
QZ_OP(int, xqb_toolbarstateW,
      (const OdChar* groupName, const OdChar* toolbarName, int* visible, int state, int x, int y),
      (groupName, toolbarName, visible, state, x, y))

// ---- 87-89 ----
QZ_OP(int, xqb_ssgetfirstA, (xqb_resbufA** gripSet, xqb_resbufA** pickFirstSet), (gripSet, pickFirstSet))
QZ_OP(int, xqb_ssgetfirstW, (xqb_resbufW** gripSet, xqb_resbufW** pickFirstSet), (gripSet, pickFirstSet))
QZ_OP(int, xqb_sssetfirst, (const xqb_name gripSet, const xqb_name pickFirstSet), (gripSet, pickFirstSet))
// ---- end of 87-89 ----

QZ_OP(int, xqb_alertA, (const char* message), (message))
QZ_OP(int, xqb_alertW, (const OdChar* message), (message))
QZ_OP(void, xqb_failA, (const char* message), (message))
QZ_OP(void, xqb_failW, (const OdChar* message), (message))

xqb_resbufA* CVyAPI::xqb_newrbA(int type) {
  // The result type is void here because the operation returns the new link instead of a fixed
  // value. The type is recorded as given, before newLink narrows it. An armed failure throws at
  // this point, so no link is made and the live count stays as it was.
  qzOp<void>("xqb_newrbA")(type);
  return newLink(g_linksA, type);
}
xqb_resbufW* CVyAPI::xqb_newrbW(int type) {
  // The link made next joins g_linksW, so it has to go back through xqb_relrbW. xqb_relrbA takes
  // the other link type and looks in g_linksA alone.
  qzOp<void>("xqb_newrbW")(type);
  return newLink(g_linksW, type);
}
// Both links are recorded by address and nothing is copied: target keeps its type, value and
// successor.
QZ_OP(int, xqb_copyresbufA, (xqb_resbufA* target, const xqb_resbufA* source), (target, source))
QZ_OP(int, xqb_copyresbufW, (xqb_resbufW* target, const xqb_resbufW* source), (target, source))
int CVyAPI::xqb_relrbA(xqb_resbufA* chain) {
  // Recorded while the chain is still alive. If an armed failure throws here the links stay live,
  // and a later xqb_relrbA or releaseLegacyLinks can still free them.
  int status = qzOp<int>("xqb_relrbA")(chain);
  // What happens here does not show in the status: a null, foreign or already released chain gives
  // the same result as a live one. liveLegacyLinks is the way to see whether links were freed.
  releaseChain(g_linksA, chain);
  return status;
}
int CVyAPI::xqb_relrbW(xqb_resbufW* chain) {
  int status = qzOp<int>("xqb_relrbW")(chain);
  // Frees the links but not the texts they point at, so a text that the caller put into a W link
  // remains the caller's to free.
  releaseChain(g_linksW, chain);
  return status;
}

// Commands are recorded and not run. The command chain is neither kept nor released; it stays the
// caller's and still has to go through xqb_relrbA or xqb_relrbW.
QZ_OP(int, xqb_cmdA, (const xqb_resbufA* command), (command))
QZ_OP(int, xqb_cmdW, (const xqb_resbufW* command), (command))
QZ_OP(int, xqb_initdialog, (int mode), (mode))
QZ_OP(int, xqb_actcmdA, (const char* commandName), (commandName))
QZ_OP(int, xqb_actcmdW, (const OdChar* commandName), (commandName))
QZ_OP(int, xqb_delcmdA, (const char* groupName, const char* commandName), (groupName, commandName))
QZ_OP(int, xqb_delcmdW, (const OdChar* groupName, const OdChar* commandName), (groupName, commandName))
int CVyAPI::xqb_getcnameA(const char* commandName, char** globalName) {
  // globalName is recorded as the address of the caller's pointer variable, not as the pointer
  // that gets stored in it below.
  int status = qzOp<int>("xqb_getcnameA")(commandName, globalName);
  // The caller receives the shared constant itself, not a copy, and must neither write to it nor
  // free it. A null globalName is allowed: the call is still recorded and the status returned.
  if (globalName) *globalName = const_cast<char*>(hostctl::kLegacyText);
  return status;
}
int CVyAPI::xqb_getcnameW(const OdChar* commandName, OdChar** globalName) {
  // Static, so the pointer stays valid after the call and is the same one each time. It is not
  // const because the output parameter takes OdChar*. Whatever a caller writes into it would be
  // seen by later callers.
  static OdChar text[] = u"_GLOBAL";
  int status = qzOp<int>("xqb_getcnameW")(commandName, globalName);
  if (globalName) *globalName = text;
  return status;
}
// From here to xqb_selcheck the operations again only record. Conversions such as xqb_rtosA and
// xqb_cvunitA write no result. xqb_malloc returns the shared 64-byte result block whatever size is
// asked for, and xqb_free leaves that block alone. Doubles in this group are passed bare, not
// through exact.
QZ_OP(int, xqb_snvalidA, (const char* tableName, int pipeAllowed), (tableName, pipeAllowed))
QZ_OP(int, xqb_snvalidW, (const OdChar* tableName, int pipeAllowed), (tableName, pipeAllowed))
QZ_OP(int, xqb_fgetenvA, (const char* name, char* value), (name, value))
QZ_OP(int, xqb_fgetenvW, (const OdChar* name, OdChar* value), (name, value))
QZ_OP(int, xqb_getenvA, (const char* section, const char* name, char* value, int size, int* required),
      (section, name, value, size, required))
QZ_OP(int, xqb_getenvW, (const OdChar* section, const OdChar* name, OdChar* value, int size, int* required),
      (section, name, value, size, required))
QZ_OP(int, xqb_setenvA, (const char* name, const char* value), (name, value))
QZ_OP(int, xqb_setenvW, (const OdChar* name, const OdChar* value), (name, value))
QZ_OP(char*, xqb_strmallocA, (const char* text), (text))
QZ_OP(void, xqb_strfreeA, (char* text), (text))
QZ_OP(void, xqb_strfreeW, (OdChar* text), (text))
QZ_OP(void*, xqb_malloc, (unsigned int size), (size))
QZ_OP(void, xqb_free, (void* block), (block))
QZ_OP(int, xqb_isalpha, (int c), (c))
QZ_OP(int, xqb_isupper, (int c), (c))
QZ_OP(int, xqb_islower, (int c), (c))
QZ_OP(int, xqb_isdigit, (int c), (c))
QZ_OP(int, xqb_isxdigit, (int c), (c))
QZ_OP(int, xqb_isspace, (int c), (c))
QZ_OP(int, xqb_ispunct, (int c), (c))
QZ_OP(int, xqb_isalnum, (int c), (c))
QZ_OP(int, xqb_isprint, (int c), (c))
QZ_OP(int, xqb_isgraph, (int c), (c))
QZ_OP(int, xqb_iscntrl, (int c), (c))
QZ_OP(int, xqb_toupper, (int c), (c))
QZ_OP(int, xqb_tolower, (int c), (c))
QZ_OP(int, xqbi_notify, (int code, void* data), (code, data))
QZ_OP(int, xqbi_notify_short, (int code, int value), (code, value))

QZ_OP(int, xqb_setvarA, (const char* name, const xqb_resbufA* value), (name, value))
QZ_OP(int, xqb_setvarW, (const OdChar* name, const xqb_resbufW* value), (name, value))
QZ_OP(int, xqb_getvarA, (const char* name, xqb_resbufA* value), (name, value))
QZ_OP(int, xqb_getvarW, (const OdChar* name, xqb_resbufW* value), (name, value))
QZ_OP(int, xqb_cvunitA, (double value, const char* fromUnit, const char* toUnit, double* result),
      (value, fromUnit, toUnit, result))
QZ_OP(int, xqb_cvunitW, (double value, const OdChar* fromUnit, const OdChar* toUnit, double* result),
      (value, fromUnit, toUnit, result))
QZ_OP(int, xqb_angtosA, (double angle, int unit, int precision, char* text, int size),
      (angle, unit, precision, text, size))
QZ_OP(int, xqb_angtosW, (double angle, int unit, int precision, OdChar* text, int size),
      (angle, unit, precision, text, size))
QZ_OP(int, xqb_rtosA, (double value, int unit, int precision, char* text, int size),
      (value, unit, precision, text, size))
QZ_OP(int, xqb_rtosW, (double value, int unit, int precision, OdChar* text, int size),
      (value, unit, precision, text, size))
QZ_OP(int, xqb_angtofA, (const char* text, int unit, double* angle), (text, unit, angle))
QZ_OP(int, xqb_angtofW, (const OdChar* text, int unit, double* angle), (text, unit, angle))
QZ_OP(int, xqb_distofA, (const char* text, int unit, double* distance), (text, unit, distance))
QZ_OP(int, xqb_distofW, (const OdChar* text, int unit, double* distance), (text, unit, distance))
QZ_OP(int, xqb_atofA, (const char* text, double* value), (text, value))
QZ_OP(int, xqb_atofW, (const OdChar* text, double* value), (text, value))
QZ_OP(int, xqb_wcmatchA, (const char* text, const char* pattern), (text, pattern))
QZ_OP(int, xqb_wcmatchW, (const OdChar* text, const OdChar* pattern), (text, pattern))
QZ_OP(int, xqb_promptA, (const char* text), (text))
QZ_OP(int, xqb_promptW, (const OdChar* text), (text))

QZ_OP(int, xqb_graphscr, (), ())
QZ_OP(int, xqb_textscr, (), ())
QZ_OP(int, xqb_textpage, (), ())
QZ_OP(int, xqb_cleartextscr, (), ())
QZ_OP(int, xqb_activate_progress_barA, (const char* label, int maximum), (label, maximum))
QZ_OP(int, xqb_activate_progress_barW, (const OdChar* label, int maximum), (label, maximum))
QZ_OP(int, xqb_hide_progress_bar, (), ())
QZ_OP(int, xqb_set_progress_state, (int state), (state))
QZ_OP(int, xqb_selcheck, (const xqb_name selectionSet), (selectionSet))

// ---- 179-327 ----
// Selection sets, entities, symbol tables, geometry and user input,
// graphics and viewports, native drawing files.
namespace {
// Where an operation gives the caller a name, the stand-in writes its own
// (by copy: the name sits unaligned in the caller's block).
void giveName(xqb_name name) {
  // sizeof is taken of the type, since the parameter itself is only a pointer here. A null name is
  // skipped, so the macro below can pass its output unchecked. Every name given this way is equal,
  // so two results cannot be told apart by their names.
  if (name) std::memcpy(name, hostctl::kStandInName, sizeof(xqb_name));
}

// The chain that the next xqb_entgetA or xqb_entgetxA returns in place of built data, or null when
// none is armed. It does not own the links: g_linksA holds them too, and they may be released
// before the chain is used, which armedChain checks.
xqb_resbufA* g_nextEntityA = nullptr;
// Armed and used up independently of the A form: a chain waiting here does not affect xqb_entgetA.
xqb_resbufW* g_nextEntityW = nullptr;

// The stand-in's data of any entity, made of links that xqb_relrbA/W free:
// the entity's name (-1), a text (kLegacyTextType, from the array new in
// the A form) and a point (10).
template <class Link>
Link* entityData(std::set<Link*>& live, const xqb_name entity, decltype(Link().resval.rstring) text) {
  // Builds head, label and point in this order and hangs each on the one before. The last keeps
  // the null rbnext from newLink, which ends the chain. Each link is live as soon as it is made,
  // so one call raises liveLegacyLinks by 3, and releasing the head brings it down by 3 again.
  Link* head = newLink(live, -1);
  // Without an entity the value in the head stays zero. The bytes are copied instead of assigned,
  // as the caller's name may be unaligned.
  if (entity) std::memcpy(&head->resval, entity, sizeof(xqb_name));
  Link* label = newLink(live, hostctl::kLegacyTextType);
  // From here on an A text belongs to its link and is deleted with it. A W text is merely pointed
  // at and has to outlive the chain.
  label->resval.rstring = text;
  head->rbnext = label;
  Link* point = newLink(live, 10);
  // x 1.5, y 2.5 and z 0, which is 24 bytes copied to the start of resval. All three values are
  // exact in binary, so they can be compared without a tolerance.
  const double at[3] = {1.5, 2.5, 0};
  std::memcpy(&point->resval, at, sizeof at);
  label->rbnext = point;
  return head;
}
// The chain a test armed, once; none if its links were released meanwhile.
template <class Link>
Link* armedChain(const std::set<Link*>& live, Link*& armed) {
  // The slot is cleared even when the chain turns out to be gone, so one arming serves at most one
  // call and a stale pointer is not kept for the next.
  Link* chain = std::exchange(armed, nullptr);
  // The pointer is looked up, not read through, since the link may have been freed. An unarmed
  // slot gives null; newLink and adopt put no null in the set, so the lookup fails and null is
  // returned. The caller then builds the usual data.
  return live.count(chain) ? chain : nullptr;
}
xqb_resbufA* entityDataA(const xqb_name entity) {
  // Tried before the text is allocated, as an armed chain needs none and the text would be left
  // without an owner. The chain goes out as it was built: entity is not written into its head. The
  // caller releases it like any other chain.
  if (xqb_resbufA* chain = armedChain(g_linksA, g_nextEntityA)) return chain;
  // One more than the length, for the terminator: the 15 characters of the entity text take 16
  // bytes. A new copy is needed on each call because freeLink deletes it together with its link.
  size_t size = std::strlen(hostctl::kLegacyEntityText) + 1;
  char* text = new char[size];
  std::memcpy(text, hostctl::kLegacyEntityText, size);
  return entityData(g_linksA, entity, text);
}
xqb_resbufW* entityDataW(const xqb_name entity) {
  // One static array serves all calls, since W links do not own their text. Chains from different
  // calls point at the same characters, and releasing one chain leaves the text valid for the
  // others.
  static const OdChar text[] = u"stand-in entity";
  if (xqb_resbufW* chain = armedChain(g_linksW, g_nextEntityW)) return chain;
  // Links are made anew on each call even though the text is shared, so each chain has to be
  // released separately.
  return entityData(g_linksW, entity, text);
}
template <class Link>
void adopt(std::set<Link*>& live, Link* chain) {
  // Walks to the null end, so the chain must not be circular. A link that is already live is
  // simply kept, as the set holds each address once. Release will delete adopted links one by one,
  // so each must come from a plain new of its own or from xqb_newrbA or xqb_newrbW.
  for (; chain; chain = chain->rbnext) live.insert(chain);
}
}  // namespace

// int CVyAPI::name params: records name(args), then writes the stand-in's
// name into the output name.
#define QZ_OP_GIVING_NAME(name, params, args, output) \
  int CVyAPI::name params {                           \
    int status = qzOp<int>(#name) args;               \
    giveName(output);                                 \
    return status;                                    \
  }

// 179-193: selection sets.
QZ_OP_GIVING_NAME(xqb_ssgetA,
                  (const char* mode, const void* first, const void* second, const xqb_resbufA* filter,
                   xqb_name selectionSet),
                  (mode, first, second, filter, selectionSet), selectionSet)
QZ_OP_GIVING_NAME(xqb_ssgetW,
                  (const OdChar* mode, const void* first, const void* second, const xqb_resbufW* filter,
                   xqb_name selectionSet),
                  (mode, first, second, filter, selectionSet), selectionSet)
QZ_OP(int, xqb_ssfree, (const xqb_name selectionSet), (selectionSet))
QZ_OP(int, xqb_sslength, (const xqb_name selectionSet, int* length), (selectionSet, length))
QZ_OP_GIVING_NAME(xqb_ssadd, (const xqb_name entity, const xqb_name selectionSet, xqb_name result, bool unique),
                  (entity, selectionSet, result, unique), result)
QZ_OP_GIVING_NAME(xqb_ssname, (const xqb_name selectionSet, int index, xqb_name entity),
                  (selectionSet, index, entity), entity)
QZ_OP(int, xqb_ssnamexA, (xqb_resbufA** info, const xqb_name selectionSet, int index, int flags),
      (info, selectionSet, index, flags))
QZ_OP(int, xqb_ssnamexW, (xqb_resbufW** info, const xqb_name selectionSet, int index, int flags),
      (info, selectionSet, index, flags))
QZ_OP(int, xqb_ssdbnr, (const xqb_name selectionSet, int* number), (selectionSet, number))
QZ_OP(int, xqb_ssmemb, (const xqb_name entity, const xqb_name selectionSet), (entity, selectionSet))
QZ_OP(int, xqb_ssdel, (const xqb_name entity, const xqb_name selectionSet), (entity, selectionSet))
QZ_OP(int, xqb_ssdel_all, (const xqb_name selectionSet), (selectionSet))
QZ_OP(int, xqb_xformss, (const xqb_name selectionSet, const double (*transform)[4]), (selectionSet, transform))
QZ_OP(int, xqb_norm_dxfcode, (int code), (code))
QZ_OP(int, xqbi_ssinc, (const xqb_name selectionSet), (selectionSet))

// 194-218: entities.
QZ_OP_GIVING_NAME(xqb_entnext, (const xqb_name entity, xqb_name next), (entity, next), next)
QZ_OP_GIVING_NAME(xqb_entpos, (int position, xqb_name entity), (position, entity), entity)
QZ_OP_GIVING_NAME(xqb_entlast, (xqb_name entity), (entity), entity)
QZ_OP(int, xqb_entdel, (const xqb_name entity), (entity))
xqb_resbufA* CVyAPI::xqb_entgetA(const xqb_name entity, bool option) {
  // Runs before the armed chain is looked at. If a failure throws here, the chain stays armed for
  // the next call.
  qzOp<void>("xqb_entgetA")(entity, option);
  // option does not influence the data. Unless a chain is armed, two entities get the same text
  // and point and differ only in the name held by the head link.
  return entityDataA(entity);
}
xqb_resbufW* CVyAPI::xqb_entgetW(const xqb_name entity, bool option) {
  // Recorded under the W name, so a test can tell which form the caller used even though the two
  // build matching data.
  qzOp<void>("xqb_entgetW")(entity, option);
  return entityDataW(entity);
}
xqb_resbufA* CVyAPI::xqb_entgetxA(const xqb_name entity, const xqb_resbufA* applications, bool option) {
  // applications is recorded by address and not looked at, so no links are added for it. The data
  // comes from the same source as for xqb_entgetA, and an armed chain goes to whichever of the two
  // is called first.
  qzOp<void>("xqb_entgetxA")(entity, applications, option);
  return entityDataA(entity);
}
xqb_resbufW* CVyAPI::xqb_entgetxW(const xqb_name entity, const xqb_resbufW* applications, bool option) {
  // Takes its data from g_nextEntityW, which it shares with xqb_entgetW. Calling this one first
  // uses the armed chain up, and xqb_entgetW then builds the usual three links.
  qzOp<void>("xqb_entgetxW")(entity, applications, option);
  return entityDataW(entity);
}
// Chains passed in as data are neither kept nor released. Where a name is given, it is the one
// output written: after xqb_nentselA the point, transform and containers still hold what the
// caller put there. Lookups such as xqb_tblnextA return the shared result block, which is not a
// live link. In the geometry group xqb_polar leaves result unwritten, and xqb_angle returns the
// status as a double.
QZ_OP(int, xqb_entmodA, (const xqb_resbufA* data), (data))
QZ_OP(int, xqb_entmodW, (const xqb_resbufW* data), (data))
QZ_OP(int, xqb_entmakeA, (const xqb_resbufA* data), (data))
QZ_OP(int, xqb_entmakeW, (const xqb_resbufW* data), (data))
QZ_OP_GIVING_NAME(xqb_entmakexA, (const xqb_resbufA* data, xqb_name entity), (data, entity), entity)
QZ_OP_GIVING_NAME(xqb_entmakexW, (const xqb_resbufW* data, xqb_name entity), (data, entity), entity)
QZ_OP(int, xqb_entupd, (const xqb_name entity), (entity))
QZ_OP(int, xqb_entcheck, (const xqb_name entity), (entity))
QZ_OP_GIVING_NAME(xqb_entselA, (const char* prompt, xqb_name entity, double* point), (prompt, entity, point), entity)
QZ_OP_GIVING_NAME(xqb_entselW, (const OdChar* prompt, xqb_name entity, double* point), (prompt, entity, point),
                  entity)
QZ_OP_GIVING_NAME(xqb_nentselA,
                  (const char* prompt, xqb_name entity, double* point, double (*transform)[4],
                   xqb_resbufA** containers),
                  (prompt, entity, point, transform, containers), entity)
QZ_OP_GIVING_NAME(xqb_nentselW,
                  (const OdChar* prompt, xqb_name entity, double* point, double (*transform)[4],
                   xqb_resbufW** containers),
                  (prompt, entity, point, transform, containers), entity)
QZ_OP_GIVING_NAME(xqb_nentselpA,
                  (const char* prompt, xqb_name entity, double* point, int pickFlag, double (*transform)[4],
                   xqb_resbufA** containers),
                  (prompt, entity, point, pickFlag, transform, containers), entity)
QZ_OP_GIVING_NAME(xqb_nentselpW,
                  (const OdChar* prompt, xqb_name entity, double* point, int pickFlag, double (*transform)[4],
                   xqb_resbufW** containers),
                  (prompt, entity, point, pickFlag, transform, containers), entity)
QZ_OP_GIVING_NAME(xqb_nentselpexA,
                  (const char* prompt, xqb_name entity, double* point, int pickFlag, double (*transform)[4],
                   xqb_resbufA** containers, int selectionMode, int* marker),
                  (prompt, entity, point, pickFlag, transform, containers, selectionMode, marker), entity)
QZ_OP_GIVING_NAME(xqb_nentselpexW,
                  (const OdChar* prompt, xqb_name entity, double* point, int pickFlag, double (*transform)[4],
                   xqb_resbufW** containers, int selectionMode, int* marker),
                  (prompt, entity, point, pickFlag, transform, containers, selectionMode, marker), entity)
QZ_OP_GIVING_NAME(xqb_hatch, (const xqb_name boundary, xqb_name hatch), (boundary, hatch), hatch)

// 219-238: symbol tables.
QZ_OP(xqb_resbufA*, xqb_tblnextA, (const char* tableName, int rewind), (tableName, rewind))
QZ_OP(xqb_resbufW*, xqb_tblnextW, (const OdChar* tableName, int rewind), (tableName, rewind))
QZ_OP(xqb_resbufA*, xqb_tblsearchA, (const char* tableName, const char* entryName, int setNext),
      (tableName, entryName, setNext))
QZ_OP(xqb_resbufW*, xqb_tblsearchW, (const OdChar* tableName, const OdChar* entryName, int setNext),
      (tableName, entryName, setNext))
QZ_OP_GIVING_NAME(xqb_tblobjnameA, (const char* tableName, const char* entryName, xqb_name entity),
                  (tableName, entryName, entity), entity)
QZ_OP_GIVING_NAME(xqb_tblobjnameW, (const OdChar* tableName, const OdChar* entryName, xqb_name entity),
                  (tableName, entryName, entity), entity)
QZ_OP(int, xqb_tblmodA, (const xqb_resbufA* data), (data))
QZ_OP(int, xqb_tblmodW, (const xqb_resbufW* data), (data))
QZ_OP(int, xqb_tblmakeA, (const xqb_resbufA* data), (data))
QZ_OP(int, xqb_tblmakeW, (const xqb_resbufW* data), (data))
QZ_OP(int, xqb_tblsetA, (const char* tableName, const char* entryName), (tableName, entryName))
QZ_OP(int, xqb_tblsetW, (const OdChar* tableName, const OdChar* entryName), (tableName, entryName))
QZ_OP(int, xqb_tblrenA, (const char* tableName, const char* oldName, const char* newName),
      (tableName, oldName, newName))
QZ_OP(int, xqb_tblrenW, (const OdChar* tableName, const OdChar* oldName, const OdChar* newName),
      (tableName, oldName, newName))
QZ_OP(int, xqb_tbldelA, (const char* tableName, const char* entryName), (tableName, entryName))
QZ_OP(int, xqb_tbldelW, (const OdChar* tableName, const OdChar* entryName), (tableName, entryName))
QZ_OP(int, xqb_tblpurgeA, (const char* tableName, const char* entryName), (tableName, entryName))
QZ_OP(int, xqb_tblpurgeW, (const OdChar* tableName, const OdChar* entryName), (tableName, entryName))
QZ_OP(int, xqb_tblcheckrefA, (const char* tableName, const char* entryName), (tableName, entryName))
QZ_OP(int, xqb_tblcheckrefW, (const OdChar* tableName, const OdChar* entryName), (tableName, entryName))

// 239-266: geometry and user input.
QZ_OP(int, xqb_inters,
      (const double* from1, const double* to1, const double* from2, const double* to2, int onSegments,
       double* result),
      (from1, to1, from2, to2, onSegments, result))
QZ_OP(double, xqb_angle, (const double* from, const double* to), (from, to))
QZ_OP(double, xqb_distance, (const double* from, const double* to), (from, to))
QZ_OP(void, xqb_polar, (const double* point, double angle, double distance, double* result),
      (point, angle, distance, result))
QZ_OP(int, xqb_initgetA, (int flags, const char* keywords), (flags, keywords))
QZ_OP(int, xqb_initgetW, (int flags, const OdChar* keywords), (flags, keywords))
QZ_OP(int, xqb_getangleA, (const double* base, const char* prompt, double* result), (base, prompt, result))
QZ_OP(int, xqb_getangleW, (const double* base, const OdChar* prompt, double* result), (base, prompt, result))
QZ_OP(int, xqb_getcornerA, (const double* base, const char* prompt, double* result), (base, prompt, result))
QZ_OP(int, xqb_getcornerW, (const double* base, const OdChar* prompt, double* result), (base, prompt, result))
QZ_OP(int, xqb_getdistA, (const double* base, const char* prompt, double* result), (base, prompt, result))
QZ_OP(int, xqb_getdistW, (const double* base, const OdChar* prompt, double* result), (base, prompt, result))
QZ_OP(int, xqb_getorientA, (const double* base, const char* prompt, double* result), (base, prompt, result))
QZ_OP(int, xqb_getorientW, (const double* base, const OdChar* prompt, double* result), (base, prompt, result))
QZ_OP(int, xqb_getpointA, (const double* base, const char* prompt, double* result), (base, prompt, result))
QZ_OP(int, xqb_getpointW, (const double* base, const OdChar* prompt, double* result), (base, prompt, result))
QZ_OP(int, xqb_getintA, (const char* prompt, int* result), (prompt, result))
QZ_OP(int, xqb_getintW, (const OdChar* prompt, int* result), (prompt, result))
QZ_OP(int, xqb_getkwordA, (const char* prompt, char* result, size_t size), (prompt, result, size))
QZ_OP(int, xqb_getkwordW, (const OdChar* prompt, OdChar* result, size_t size), (prompt, result, size))
QZ_OP(int, xqb_getrealA, (const char* prompt, double* result), (prompt, result))
QZ_OP(int, xqb_getrealW, (const OdChar* prompt, double* result), (prompt, result))
QZ_OP(int, xqb_getinputA, (char* result, size_t size), (result, size))
QZ_OP(int, xqb_getinputW, (OdChar* result, size_t size), (result, size))
QZ_OP(int, xqb_getstringA, (int allowSpaces, const char* prompt, char* result, size_t size),
      (allowSpaces, prompt, result, size))
QZ_OP(int, xqb_getstringW, (int allowSpaces, const OdChar* prompt, OdChar* result, size_t size),
      (allowSpaces, prompt, result, size))
QZ_OP(void, xqb_setosnapinactive, (int inactive), (inactive))
QZ_OP(int, xqb_usrbrk, (), ())

// 267-306: graphics, dragging, viewports and tablet.
QZ_OP(int, xqb_menucmdA, (const char* command), (command))
QZ_OP(int, xqb_menucmdW, (const OdChar* command), (command))
QZ_OP(int, xqb_findfileA, (const char* fileName, char* result, int size), (fileName, result, size))
QZ_OP(int, xqb_findfileW, (const OdChar* fileName, OdChar* result, int size), (fileName, result, size))
QZ_OP(int, xqb_getfiledA,
      (const char* title, const char* defaultName, const char* extension, int flags, xqb_resbufA* result),
      (title, defaultName, extension, flags, result))
QZ_OP(int, xqb_getfiledW,
      (const OdChar* title, const OdChar* defaultName, const OdChar* extension, int flags, xqb_resbufW* result),
      (title, defaultName, extension, flags, result))
QZ_OP_GIVING_NAME(xqb_handentA, (const char* handle, xqb_name entity), (handle, entity), entity)
QZ_OP_GIVING_NAME(xqb_handentW, (const OdChar* handle, xqb_name entity), (handle, entity), entity)
QZ_OP(int, xqb_transA,
      (const double* point, const xqb_resbufA* from, const xqb_resbufA* to, int displacement, double* result),
      (point, from, to, displacement, result))
QZ_OP(int, xqb_transW,
      (const double* point, const xqb_resbufW* from, const xqb_resbufW* to, int displacement, double* result),
      (point, from, to, displacement, result))
QZ_OP(int, xqb_redraw, (const xqb_name entity, int mode), (entity, mode))
QZ_OP(int, xqb_regen, (int allViewports), (allViewports))
QZ_OP(int, xqb_grreadA, (int track, int* type, xqb_resbufA* result, bool option), (track, type, result, option))
QZ_OP(int, xqb_grreadW, (int track, int* type, xqb_resbufW* result, bool option), (track, type, result, option))
QZ_OP(int, xqb_capture_grread, (), ())
QZ_OP(int, xqb_release_grread, (), ())
QZ_OP(int, xqb_grdraw, (const double* from, const double* to, int colour, int highlight),
      (from, to, colour, highlight))
QZ_OP(int, xqb_grvecsA, (const xqb_resbufA* vectors, const double (*transform)[4]), (vectors, transform))
QZ_OP(int, xqb_grvecsW, (const xqb_resbufW* vectors, const double (*transform)[4]), (vectors, transform))
QZ_OP(int, xqb_grtextA, (int box, const char* text, int highlight), (box, text, highlight))
QZ_OP(int, xqb_grtextW, (int box, const OdChar* text, int highlight), (box, text, highlight))
QZ_OP(int, xqb_grclear, (), ())
QZ_OP(int, xqb_osnapA, (const double* point, const char* modes, double* result), (point, modes, result))
QZ_OP(int, xqb_osnapW, (const double* point, const OdChar* modes, double* result), (point, modes, result))
QZ_OP(int, xqb_osnap_mode, (int mode), (mode))
QZ_OP(int, xqb_getsnapmodeA, (char* modes, int size), (modes, size))
QZ_OP(int, xqb_getsnapmodeW, (OdChar* modes, int size), (modes, size))
QZ_OP(int, xqb_appinters, (const double* point, double* result), (point, result))
QZ_OP(int, xqb_textboxA, (const xqb_resbufA* text, double* lowerLeft, double* upperRight),
      (text, lowerLeft, upperRight))
QZ_OP(int, xqb_textboxW, (const xqb_resbufW* text, double* lowerLeft, double* upperRight),
      (text, lowerLeft, upperRight))
QZ_OP(int, xqb_getcurr_mousepos, (double* point), (point))
QZ_OP(int, xqb_draggenA,
      (const xqb_name selectionSet, const char* prompt, int cursor, xqb_dragsample sample, double* result),
      (selectionSet, prompt, cursor, reinterpret_cast<const void*>(sample), result))
QZ_OP(int, xqb_draggenW,
      (const xqb_name selectionSet, const OdChar* prompt, int cursor, xqb_dragsample sample, double* result),
      (selectionSet, prompt, cursor, reinterpret_cast<const void*>(sample), result))
QZ_OP(int, xqb_init_dragmodeA, (const char* prompt, int mode), (prompt, mode))
QZ_OP(int, xqb_init_dragmodeW, (const OdChar* prompt, int mode), (prompt, mode))
QZ_OP(int, xqb_exit_dragmode, (int status), (status))
QZ_OP(int, xqb_vportsA, (xqb_resbufA** viewports), (viewports))
QZ_OP(int, xqb_vportsW, (xqb_resbufW** viewports), (viewports))
QZ_OP(int, xqb_tabletinfoA, (const double* point, xqb_tablet_recA* cell), (point, cell))
QZ_OP(int, xqb_tabletinfoW, (const double* point, xqb_tablet_recW* cell), (point, cell))

// 307-327: native drawing files.
QZ_OP(int, xqb_wrznewA, (const char* templateName, int* document), (templateName, document))
QZ_OP(int, xqb_wrznewW, (const OdChar* templateName, int* document), (templateName, document))
QZ_OP(int, xqb_wrzrnewA, (const char* templateName, int* document), (templateName, document))
QZ_OP(int, xqb_wrzrnewW, (const OdChar* templateName, int* document), (templateName, document))
QZ_OP(int, xqb_wrzopenA, (const char* fileName, int* document), (fileName, document))
QZ_OP(int, xqb_wrzopenW, (const OdChar* fileName, int* document), (fileName, document))
QZ_OP(int, xqb_wrzropenA, (const char* fileName, int* document), (fileName, document))
QZ_OP(int, xqb_wrzropenW, (const OdChar* fileName, int* document), (fileName, document))
QZ_OP(int, xqb_wrzsave, (int document), (document))
QZ_OP(int, xqb_wrzsaveasA, (int document, const char* fileName), (document, fileName))
QZ_OP(int, xqb_wrzsaveasW, (int document, const OdChar* fileName), (document, fileName))
QZ_OP(int, xqb_wrzclose, (int document), (document))
QZ_OP(int, xqb_wrzclosevport, (int document), (document))
QZ_OP(int, xqb_wrznamesA, (xqb_resbufA** names), (names))
QZ_OP(int, xqb_wrznamesW, (xqb_resbufW** names), (names))
QZ_OP(int, xqb_getwrzinfoA, (const char* fileName, XQB_WRZ_INFOA* info, int document, void* reserved),
      (fileName, info, document, reserved))
QZ_OP(int, xqb_getwrzinfoW, (const OdChar* fileName, XQB_WRZ_INFOW* info, int document, void* reserved),
      (fileName, info, document, reserved))
QZ_OP(int, xqb_setwrzinfoA, (const char* fileName, const XQB_WRZ_INFOA* info), (fileName, info))
QZ_OP(int, xqb_setwrzinfoW, (const OdChar* fileName, const XQB_WRZ_INFOW* info), (fileName, info))
QZ_OP(int, xqb_getpreviewbitmapA, (const char* fileName, void** bitmap), (fileName, bitmap))
QZ_OP(int, xqb_getpreviewbitmapW, (const OdChar* fileName, void** bitmap), (fileName, bitmap))

namespace hostctl {
// giveName copies sizeof(xqb_name) bytes from here, so the array must be at least that long. Both
// words are non-zero, so a name that was written can be told from a zeroed one.
const unsigned long long kStandInName[2] = {0x5354414E44494E00ull, 0x00000000000A0B0Cull};
// entityDataW holds the same text as a wide literal of its own. The two are not connected, so a
// change to one has to be made in the other if both forms are to stay alike.
const char kLegacyEntityText[] = "stand-in entity";
// Arms chain for one entget call and takes its links over: from now on they are live, are counted
// by liveLegacyLinks and are deleted on release. Arming again before use replaces the earlier
// chain, whose links stay live until released. Null disarms.
void nextEntityChainA(xqb_resbufA* chain) {
  // Adoption makes the chain usable: armedChain accepts a chain only if its head is in the live
  // set, so one that was not adopted would be passed over in favour of the usual data. In the A
  // form, links of type kLegacyTextType must bring a text from array new.
  adopt(g_linksA, chain);
  g_nextEntityA = chain;
}
void nextEntityChainW(xqb_resbufW* chain) {
  // Releasing a W link leaves its text alone, so the texts in this chain may be static, but they
  // have to stay valid for as long as the caller reads the chain.
  adopt(g_linksW, chain);
  g_nextEntityW = chain;
}
}  // namespace hostctl
// ---- end of 179-327 ----

// ---- 328-405 ----
// Colours, views and cursor, conversions, hooks, printing.
// Doubles are recorded exactly, hooks by their address, the
// by-value records by their contents. The mouse hooks installed stay in a
// list that the test control calls, as the host would.
namespace {
// A record passed by value is a copy whose address would tell nothing, so its contents go into the
// line. A value of 255 gives color:255.
std::string contents(const VyColorRef& color) { return "color:" + std::to_string(color.value); }
// Gives the style followed by six coordinates, each after a comma and in exact form. Two cursors
// that differ in the last bit of one coordinate thus give different texts.
std::string contents(const cursordef& cursor) {
  std::ostringstream text;
  text << "cursor:" << cursor.cursorstyle;
  double points[6];
  // Reads 48 bytes from cursorpnt1 on, so the text covers what follows that member too. This
  // relies on the six doubles lying next to each other in cursordef; a member put between them
  // would change what is recorded.
  std::memcpy(points, cursor.cursorpnt1, sizeof points);
  for (double d : points) text << ',' << exact(d);
  return text.str();
}
std::string contents(const WORLDPOINT& point) {
  std::ostringstream text;
  // For x 1.5 and y 2 the text has mantissa 0x1.8 with exponent p+0, then a comma, then mantissa
  // 0x1 with exponent p+1.
  text << "point:" << exact(point.x) << ',' << exact(point.y);
  return text.str();
}
// Kept in order of installation and with duplicates: a hook installed twice is called twice, and
// one xqb_delmousehook takes out one of the two entries.
std::vector<xqb_mousehook> g_mouseHooks;
}  // namespace

// xqb_setcolorref gets its colour by value and records the contents. The operations that take a
// pointer to a colour record the address and do not write through it, so xqb_getcolorref leaves
// the caller's colour as it was. In xqb_set3dview the lens length is recorded exactly, the eye,
// target and up vectors by address.
QZ_OP(int, xqb_getcolorindex, (int red, int green, int blue, int* colorIndex), (red, green, blue, colorIndex))
QZ_OP(int, xqb_getbackgroundcolorref, (VyColorRef* color), (color))
QZ_OP(int, xqb_getcolorref, (int colorIndex, VyColorRef* color), (colorIndex, color))
QZ_OP(int, xqb_setcolorref, (int colorIndex, VyColorRef color), (colorIndex, contents(color)))
QZ_OP(int, xqb_getdesktopcolor, (int element, VyColorRef* color), (element, color))
QZ_OP(int, xqb_setdesktopcolor, (int element, const VyColorRef* color), (element, color))
QZ_OP(int, xqb_getrgb, (int colorIndex, int* rgb), (colorIndex, rgb))
QZ_OP(int, xqb_getactivedocumentA, (char* documentName, int size), (documentName, size))
QZ_OP(int, xqb_getactivedocumentW, (OdChar* documentName, int size), (documentName, size))
QZ_OP(int, xqb_set3dview,
      (int viewport, int projection, const double* eye, const double* target, const double* up, double lensLength),
      (viewport, projection, eye, target, up, exact(lensLength)))
QZ_OP(int, xqb_setviewA, (const char* viewName, int viewport), (viewName, viewport))
QZ_OP(int, xqb_setviewW, (const OdChar* viewName, int viewport), (viewName, viewport))
QZ_OP(int, xqb_getactvport, (int* viewport), (viewport))
QZ_OP(int, xqb_setactvport, (int viewport), (viewport))
QZ_OP(int, xqb_zoomext, (int viewport), (viewport))
QZ_OP(int, xqb_gethandle, (void** window), (window))
QZ_OP(int, xqb_compfontA, (const char* fontFile, const char* compiledFile), (fontFile, compiledFile))
QZ_OP(int, xqb_compfontW, (const OdChar* fontFile, const OdChar* compiledFile), (fontFile, compiledFile))
// The host may change its own copy of the record; the caller's stays.
int CVyAPI::xqb_setcursor(int viewport, cursordef cursor) {
  // contents has to read the cursor here, before the next line overwrites it.
  int status = qzOp<int>("xqb_setcursor")(viewport, contents(cursor));
  // cursor is this function's own copy, so the fill must not reach the caller. If the caller's
  // side handed over its own record where a copy is due, it would find every byte of that record
  // set to 0xEE after the call.
  std::memset(&cursor, 0xEE, sizeof cursor);
  return status;
}
// The caller's cursor is not written. Further down, tension goes through exact, and format through
// int because a stream writes an unsigned char as a character, not as a number. The select hooks
// are recorded by address and not kept, so unlike mouse hooks they cannot be called from here
// later.
QZ_OP(int, xqb_getcursor, (int viewport, cursordef* cursor), (viewport, cursor))

QZ_OP(int, xqb_poly2bspline, (const xqb_name polyline, int degree), (polyline, degree))
QZ_OP(int, xqb_bspline2poly, (xqb_name spline), (spline))
QZ_OP(int, xqb_poly2catrom_2d, (const xqb_name polyline, int segments, double tension),
      (polyline, segments, exact(tension)))
QZ_OP(int, xqb_catrom2poly_2d, (xqb_name curve), (curve))
QZ_OP(void*, xqb_inputA, (const char* prompt), (prompt))
QZ_OP(void*, xqb_inputW, (const OdChar* prompt), (prompt))
QZ_OP(int, xqb_boundingbox, (const xqb_name entity, double* lowerLeft, double* upperRight),
      (entity, lowerLeft, upperRight))
QZ_OP(int, xqb_pcontour, (const xqb_name boundary, int mode, const double* point, xqb_name contour),
      (boundary, mode, point, contour))
QZ_OP(int, xqb_wmfoutA,
      (const char* fileName, const double* lowerLeft, const double* upperRight, unsigned char format, void* window,
       void* deviceContext, int width, int height),
      (fileName, lowerLeft, upperRight, int(format), window, deviceContext, width, height))
QZ_OP(int, xqb_wmfoutW,
      (const OdChar* fileName, const double* lowerLeft, const double* upperRight, unsigned char format, void* window,
       void* deviceContext, int width, int height),
      (fileName, lowerLeft, upperRight, int(format), window, deviceContext, width, height))

QZ_OP(int, xqb_setselecthookA, (xqb_selecthook hook, const char* appName), (hook, appName))
QZ_OP(int, xqb_setselecthookW, (xqb_selecthook hook, const OdChar* appName), (hook, appName))
QZ_OP(int, xqb_setselecthookex, (xqb_selecthookex hook, void* data), (hook, data))
QZ_OP(int, xqb_delselecthook, (xqb_selecthook hook), (hook))
QZ_OP(int, xqb_delselecthookex, (xqb_selecthookex hook), (hook))
QZ_OP(int, xqb_purgeselecthooklist, (), ())
int CVyAPI::xqb_setmousehook(xqb_mousehook hook) {
  int status = qzOp<int>("xqb_setmousehook")(hook);
  // Added after recording, so an armed failure leaves the list unchanged. No search for an equal
  // entry is made, which is why a repeated hook appears twice.
  g_mouseHooks.push_back(hook);
  return status;
}
int CVyAPI::xqb_delmousehook(xqb_mousehook hook) {
  int status = qzOp<int>("xqb_delmousehook")(hook);
  // Looks for the oldest entry of this hook. A hook that is not in the list changes nothing, and
  // the status is the same as for one that was removed.
  for (auto it = g_mouseHooks.begin(); it != g_mouseHooks.end(); ++it)
    if (*it == hook) {
      // erase invalidates the iterator, so the loop has to end here. It also limits the removal to
      // one entry: with the list a, b, a, deleting a leaves b, a.
      g_mouseHooks.erase(it);
      break;
    }
  return status;
}
// Database hooks are recorded and not kept. The dbhook variants also do less than their plain
// namesakes: xqb_entnext_dbhook writes no name into next, and xqb_entget_dbhookA returns the
// shared result block instead of a chain to be released. The image operations store no image, and
// xqb_delimagefromlibA gives the same status for a name that was never added.
QZ_OP(int, xqb_setdbmodhookA, (xqb_dbmodhook hook, const char* appName), (hook, appName))
QZ_OP(int, xqb_setdbmodhookW, (xqb_dbmodhook hook, const OdChar* appName), (hook, appName))
QZ_OP(int, xqb_deldbmodhook, (xqb_dbmodhook hook), (hook))
QZ_OP(int, xqb_purgedbmodhooklist, (), ())
QZ_OP(int, xqb_entnext_dbhook, (const xqb_name entity, xqb_name next), (entity, next))
QZ_OP(xqb_resbufA*, xqb_entget_dbhookA, (const xqb_name entity, bool withHooks), (entity, withHooks))
QZ_OP(xqb_resbufW*, xqb_entget_dbhookW, (const xqb_name entity, bool withHooks), (entity, withHooks))
QZ_OP(int, xqb_entmod_dbhookA, (const xqb_resbufA* entity), (entity))
QZ_OP(int, xqb_entmod_dbhookW, (const xqb_resbufW* entity), (entity))
QZ_OP(int, xqb_entmod_type, (int type), (type))
QZ_OP(int, xqb_isselecthook, (xqb_selecthook hook), (hook))
QZ_OP(int, xqb_isdbmodhook, (xqb_dbmodhook hook), (hook))
QZ_OP(int, xqb_ismousehook, (xqb_mousehook hook), (hook))
QZ_OP(int, xqb_setfunhelpA, (const char* functionName, const char* helpFile, const char* topic),
      (functionName, helpFile, topic))
QZ_OP(int, xqb_setfunhelpW, (const OdChar* functionName, const OdChar* helpFile, const OdChar* topic),
      (functionName, helpFile, topic))
QZ_OP(int, xqb_addimage2libA, (const char* imageName, const void* image, int size, short imageType),
      (imageName, image, size, imageType))
QZ_OP(int, xqb_addimage2libW, (const OdChar* imageName, const void* image, int size, short imageType),
      (imageName, image, size, imageType))
QZ_OP(short, xqb_getimagetypeA, (const char* imageName), (imageName))
QZ_OP(short, xqb_getimagetypeW, (const OdChar* imageName), (imageName))
QZ_OP(int, xqb_delimagefromlibA, (const char* imageName), (imageName))
QZ_OP(int, xqb_delimagefromlibW, (const OdChar* imageName), (imageName))
QZ_OP(int, xqb_remove, (const xqb_name entity), (entity))
QZ_OP(int, xqb_removeall, (), ())
QZ_OP(int, xqb_remdelall, (), ())
QZ_OP(int, xqb_setpreselect, (const xqb_name selectionSet), (selectionSet))

QZ_OP(int, xqb_getprofileslistA, (char* profiles, int* count, size_t size), (profiles, count, size))
QZ_OP(int, xqb_getprofileslistW, (OdChar* profiles, int* count, size_t size), (profiles, count, size))
QZ_OP(int, xqb_genout, (const xqb_name entity, short flags, void* output, void* userData),
      (entity, flags, output, userData))
QZ_OP(int, xqb_genout_enamesA, (const xqb_resbufA* entities, void* output), (entities, output))
QZ_OP(int, xqb_genout_enamesW, (const xqb_resbufW* entities, void* output), (entities, output))
int64_t CVyAPI::xqb_AddUserImage(WORLDPOINT lowerLeft, WORLDPOINT upperRight, int imageType, void* image,
                                 void* userData) {
  // The two points are recorded by contents, image and userData by address. image is not read, so
  // it need not point at real image data. The returned number is the fixed status, so two images
  // get the same one.
  int64_t status =
      qzOp<int64_t>("xqb_AddUserImage")(contents(lowerLeft), contents(upperRight), imageType, image, userData);
  // Changes one coordinate in each copy, after both were recorded. A caller with the points (0, 0)
  // and (10, 5) must still have them afterwards; (-1, 0) and (10, -1) would show that its own
  // records were passed instead of copies.
  lowerLeft.x = upperRight.y = -1;
  return status;
}
// Any image number is accepted, whether or not xqb_AddUserImage returned it. Redraw and print
// hooks are recorded by address and not kept. xqb_Vcs2PrinterPnt records its three coordinates
// exactly and leaves printerPoint unwritten.
QZ_OP(int, xqb_DeleteUserImage, (int64_t image), (image))
QZ_OP(int, xqb_SetRedrawHook, (xqb_redrawhook hook), (hook))
QZ_OP(void, xqb_DelRedrawHook, (xqb_redrawhook hook), (hook))
QZ_OP(int, xqb_GetVportExtInfo, (int viewport, xqb_VPORT_EXT_INFO* info), (viewport, info))
QZ_OP(int, xqb_SetPrintHook, (xqb_printhook hook), (hook))
QZ_OP(void, xqb_DelPrintHook, (xqb_printhook hook), (hook))
QZ_OP(int, xqb_GetPrintExtInfo, (PRINT_EXT_INFO* info), (info))
QZ_OP(int, xqb_Vcs2PrinterPnt, (double x, double y, double z, DEVPOINT* printerPoint),
      (exact(x), exact(y), exact(z), printerPoint))
QZ_OP(int, xqb_GetLastViewportEntId, (int64_t* entityId), (entityId))

namespace hostctl {
// Calls the installed hooks in order with the same arguments and returns what the last one
// returned: results 3 and then 0 give 0. With no hook installed the result is 0 as well. An
// exception from a hook ends the round, and the hooks after it are not called.
int callMouseHooks(int message, int keys, const double* point) {
  int last = 0;
  // The loop runs over a copy because a hook may install or delete hooks while it is called, which
  // would invalidate iterators into g_mouseHooks. A hook deleted during the round is therefore
  // still called in it, and one that is added waits for the next round.
  for (xqb_mousehook hook : std::vector<xqb_mousehook>(g_mouseHooks)) last = hook(message, keys, point);
  return last;
}
// Counts entries, not distinct hooks: installing the same hook twice gives 2.
int mouseHookCount() { return int(g_mouseHooks.size()); }
// Empties the list without recording anything, unlike xqb_delmousehook, and so cannot set off an
// armed failure.
void forgetMouseHooks() { g_mouseHooks.clear(); }
}  // namespace hostctl
// C linkage gives the function an unmangled name, so it can be looked up by that name from outside
// C++. It adds nothing to callMouseHooks.
extern "C" int QortStandIn_CallMouseHooks(int message, int keys, const double* point) {
  return hostctl::callMouseHooks(message, keys, point);
}
// ---- end of 328-405 ----

// ---- 406-594 ----
namespace {
// The wide tile action last registered, with its dialog and key; the test
// control fires events at it.
struct TileAction {
  // The handle as it was passed at registration. It is not read through here, only handed back to
  // the action in the packet, so any value will do.
  void* dialog = nullptr;
  // A copy of the key, because the caller's text may be gone by the time an event is fired. It is
  // empty both for an empty and for a null key.
  std::u16string keyW;
  // Null as long as no action is registered; fireTileEventW tests this field and not the dialog or
  // key.
  dlg_actionW actionW = nullptr;
} g_tileAction;
}  // namespace

// From here to xqb_setpreferenceW the operations only record. No file, registry key or
// configuration entry is touched, and xqb_getconfintA returns the fixed status, not defaultValue.
// Curve parameters and distances passed by value are recorded exactly, results are left unwritten.
// Dialog calls open nothing. dlg_TileActionA and the dcl_action_tile pair do not set g_tileAction,
// so fireTileEventW cannot reach an action registered through them.
QZ_OP(int, xqb_getconfstringA,
      (const char* section, const char* entry, const char* defaultValue, char* value, int size),
      (section, entry, defaultValue, value, size))
QZ_OP(int, xqb_getconfstringW,
      (const OdChar* section, const OdChar* entry, const OdChar* defaultValue, OdChar* value, int size),
      (section, entry, defaultValue, value, size))
QZ_OP(int, xqb_getconfintA, (const char* section, const char* entry, int defaultValue), (section, entry, defaultValue))
QZ_OP(int, xqb_getconfintW, (const OdChar* section, const OdChar* entry, int defaultValue),
      (section, entry, defaultValue))
QZ_OP(int, xqb_setconfstringA, (const char* section, const char* entry, const char* value), (section, entry, value))
QZ_OP(int, xqb_setconfstringW, (const OdChar* section, const OdChar* entry, const OdChar* value),
      (section, entry, value))
QZ_OP(int, xqb_setconfintA, (const char* section, const char* entry, int value), (section, entry, value))
QZ_OP(int, xqb_setconfintW, (const OdChar* section, const OdChar* entry, int value), (section, entry, value))
QZ_OP(int, xqb_registry_deleteA, (const char* key, const char* name), (key, name))
QZ_OP(int, xqb_registry_deleteW, (const OdChar* key, const OdChar* name), (key, name))
QZ_OP(xqb_resbufA*, xqb_registry_descendentsA, (const char* key, int keys), (key, keys))
QZ_OP(xqb_resbufW*, xqb_registry_descendentsW, (const OdChar* key, int keys), (key, keys))
QZ_OP(xqb_resbufA*, xqb_registry_readA, (const char* key, const char* name), (key, name))
QZ_OP(xqb_resbufW*, xqb_registry_readW, (const OdChar* key, const OdChar* name), (key, name))
QZ_OP(int, xqb_registry_writeA, (const char* key, const char* name, const xqb_resbufA* value), (key, name, value))
QZ_OP(int, xqb_registry_writeW, (const OdChar* key, const OdChar* name, const xqb_resbufW* value), (key, name, value))
QZ_OP(int, xqb_file_deleteA, (const char* fileName), (fileName))
QZ_OP(int, xqb_file_deleteW, (const OdChar* fileName), (fileName))
QZ_OP(int, xqb_file_copyA, (const char* source, const char* target, int overwrite, int* error),
      (source, target, overwrite, error))
QZ_OP(int, xqb_file_copyW, (const OdChar* source, const OdChar* target, int overwrite, int* error),
      (source, target, overwrite, error))
QZ_OP(int, xqb_file_renameA, (const char* oldName, const char* newName), (oldName, newName))
QZ_OP(int, xqb_file_renameW, (const OdChar* oldName, const OdChar* newName), (oldName, newName))
QZ_OP(int, xqb_file_sizeA, (const char* fileName, double* size), (fileName, size))
QZ_OP(int, xqb_file_sizeW, (const OdChar* fileName, double* size), (fileName, size))
QZ_OP(int, xqb_file_systimeA,
      (const char* fileName, int which, int local, int* year, int* month, int* day, int* hour, int* minute,
       int* second),
      (fileName, which, local, year, month, day, hour, minute, second))
QZ_OP(int, xqb_file_systimeW,
      (const OdChar* fileName, int which, int local, int* year, int* month, int* day, int* hour, int* minute,
       int* second),
      (fileName, which, local, year, month, day, hour, minute, second))
QZ_OP(int, xqb_file_directory_pA, (const char* name), (name))
QZ_OP(int, xqb_file_directory_pW, (const OdChar* name), (name))
QZ_OP(int, xqb_directory_filesA, (const char* directory, const char* pattern, int directories, xqb_resbufA** files),
      (directory, pattern, directories, files))
QZ_OP(int, xqb_directory_filesW, (const OdChar* directory, const OdChar* pattern, int directories, xqb_resbufW** files),
      (directory, pattern, directories, files))
QZ_OP(int, xqb_filename_directoryA, (const char* fileName, char* directory, int size), (fileName, directory, size))
QZ_OP(int, xqb_filename_directoryW, (const OdChar* fileName, OdChar* directory, int size), (fileName, directory, size))
QZ_OP(int, xqb_filename_baseA, (const char* fileName, char* base, int size), (fileName, base, size))
QZ_OP(int, xqb_filename_baseW, (const OdChar* fileName, OdChar* base, int size), (fileName, base, size))
QZ_OP(int, xqb_filename_extensionA, (const char* fileName, char* extension, int size), (fileName, extension, size))
QZ_OP(int, xqb_filename_extensionW, (const OdChar* fileName, OdChar* extension, int size), (fileName, extension, size))
QZ_OP(int, xqb_filename_mktempA,
      (const char* pattern, const char* directory, const char* extension, char* result, int size),
      (pattern, directory, extension, result, size))
QZ_OP(int, xqb_filename_mktempW,
      (const OdChar* pattern, const OdChar* directory, const OdChar* extension, OdChar* result, int size),
      (pattern, directory, extension, result, size))
QZ_OP(int, xqb_dictionary_addA, (const xqb_name dictionary, const char* key, const xqb_name object),
      (dictionary, key, object))
QZ_OP(int, xqb_dictionary_addW, (const xqb_name dictionary, const OdChar* key, const xqb_name object),
      (dictionary, key, object))
QZ_OP(int, xqb_dictionary_deleteA, (const xqb_name dictionary, const char* key, xqb_name object),
      (dictionary, key, object))
QZ_OP(int, xqb_dictionary_deleteW, (const xqb_name dictionary, const OdChar* key, xqb_name object),
      (dictionary, key, object))
QZ_OP(xqb_resbufA*, xqb_dictionary_nextA, (const xqb_name dictionary, int rewind), (dictionary, rewind))
QZ_OP(xqb_resbufW*, xqb_dictionary_nextW, (const xqb_name dictionary, int rewind), (dictionary, rewind))
QZ_OP(xqb_resbufA*, xqb_dictionary_searchA, (const xqb_name dictionary, const char* key, int next),
      (dictionary, key, next))
QZ_OP(xqb_resbufW*, xqb_dictionary_searchW, (const xqb_name dictionary, const OdChar* key, int next),
      (dictionary, key, next))
QZ_OP(int, xqb_dictionary_renameA, (const xqb_name dictionary, const char* oldKey, const char* newKey),
      (dictionary, oldKey, newKey))
QZ_OP(int, xqb_dictionary_renameW, (const xqb_name dictionary, const OdChar* oldKey, const OdChar* newKey),
      (dictionary, oldKey, newKey))
QZ_OP(int, xqb_namedobjdict, (xqb_name dictionary), (dictionary))

QZ_OP(int, xqb_curve_getarea, (const xqb_name curve, double* area), (curve, area))
QZ_OP(int, xqb_curve_getclosestpointto, (const xqb_name curve, const double* point, int extend, double* result),
      (curve, point, extend, result))
QZ_OP(int, xqb_curve_getclosestpointtoprojection,
      (const xqb_name curve, const double* point, const double* normal, int extend, double* result),
      (curve, point, normal, extend, result))
QZ_OP(int, xqb_curve_getdistatparam, (const xqb_name curve, double param, double* dist), (curve, exact(param), dist))
QZ_OP(int, xqb_curve_getdistatpoint, (const xqb_name curve, const double* point, double* dist), (curve, point, dist))
QZ_OP(int, xqb_curve_getendparam, (const xqb_name curve, double* param), (curve, param))
QZ_OP(int, xqb_curve_getendpoint, (const xqb_name curve, double* point), (curve, point))
QZ_OP(int, xqb_curve_getstartparam, (const xqb_name curve, double* param), (curve, param))
QZ_OP(int, xqb_curve_getstartpoint, (const xqb_name curve, double* point), (curve, point))
QZ_OP(int, xqb_curve_getparamatdist, (const xqb_name curve, double dist, double* param), (curve, exact(dist), param))
QZ_OP(int, xqb_curve_getpointatdist, (const xqb_name curve, double dist, double* point), (curve, exact(dist), point))
QZ_OP(int, xqb_curve_getpointatparam, (const xqb_name curve, double param, double* point), (curve, exact(param), point))
QZ_OP(int, xqb_curve_getparamatpoint, (const xqb_name curve, const double* point, double* param), (curve, point, param))
QZ_OP(int, xqb_curve_getfirstderiv, (const xqb_name curve, double param, double* deriv), (curve, exact(param), deriv))
QZ_OP(int, xqb_curve_getsecondderiv, (const xqb_name curve, double param, double* deriv), (curve, exact(param), deriv))
QZ_OP(int, xqb_curve_isclosed, (const xqb_name curve, int* closed), (curve, closed))
QZ_OP(int, xqb_curve_isperiodic, (const xqb_name curve, int* periodic), (curve, periodic))
QZ_OP(int, xqb_curve_isplanar, (const xqb_name curve, int* planar), (curve, planar))
QZ_OP(int, xqb_translateA, (const char* text, int toHost, char* result, size_t size), (text, toHost, result, size))
QZ_OP(int, xqb_translateW, (const OdChar* text, int toHost, OdChar* result, size_t size), (text, toHost, result, size))
QZ_OP(int, xqb_xdsizeW, (const xqb_resbufW* xdata, int* size), (xdata, size))
QZ_OP(int, xqb_xdsizeA, (const xqb_resbufA* xdata, int* size), (xdata, size))

QZ_OP(int, dlg_DialogLoadA, (const char* fileName, int* dialogFile), (fileName, dialogFile))
QZ_OP(int, dlg_DialogLoadW, (const OdChar* fileName, int* dialogFile), (fileName, dialogFile))
QZ_OP(int, dlg_DialogUnload, (int dialogFile), (dialogFile))
QZ_OP(int, dlg_DialogNewA, (int dialogFile, const char* name, dlg_actionA defaultAction, void** dialog),
      (dialogFile, name, reinterpret_cast<const void*>(defaultAction), dialog))
QZ_OP(int, dlg_DialogNewW, (int dialogFile, const OdChar* name, dlg_actionW defaultAction, void** dialog),
      (dialogFile, name, reinterpret_cast<const void*>(defaultAction), dialog))
QZ_OP(int, dlg_DialogNewPositionedA,
      (int dialogFile, const char* name, dlg_actionA defaultAction, int x, int y, void** dialog),
      (dialogFile, name, reinterpret_cast<const void*>(defaultAction), x, y, dialog))
QZ_OP(int, dlg_DialogNewPositionedW,
      (int dialogFile, const OdChar* name, dlg_actionW defaultAction, int x, int y, void** dialog),
      (dialogFile, name, reinterpret_cast<const void*>(defaultAction), x, y, dialog))
QZ_OP(int, dlg_DialogStart, (void* dialog, int* status), (dialog, status))
QZ_OP(int, dlg_DialogDone, (void* dialog, int status), (dialog, status))
QZ_OP(int, dlg_DialogDonePositioned, (void* dialog, int status, int* x, int* y), (dialog, status, x, y))
QZ_OP(int, dlg_DialogTerm, (), ())
QZ_OP(int, dlg_TileActionA, (void* dialog, const char* key, dlg_actionA action),
      (dialog, key, reinterpret_cast<const void*>(action)))
QZ_OP(int, dlg_TileSetA, (void* dialog, const char* key, const char* value), (dialog, key, value))
QZ_OP(int, dlg_TileSetW, (void* dialog, const OdChar* key, const OdChar* value), (dialog, key, value))
QZ_OP(int, dlg_TileGetA, (void* dialog, const char* key, char* value, int size), (dialog, key, value, size))
QZ_OP(int, dlg_TileGetW, (void* dialog, const OdChar* key, OdChar* value, int size), (dialog, key, value, size))
QZ_OP(int, dlg_TileClientDataA, (void* dialog, const char* key, void* data), (dialog, key, data))
QZ_OP(int, dlg_TileClientDataW, (void* dialog, const OdChar* key, void* data), (dialog, key, data))
QZ_OP(int, dlg_TileModeA, (void* dialog, const char* key, int mode), (dialog, key, mode))
QZ_OP(int, dlg_TileModeW, (void* dialog, const OdChar* key, int mode), (dialog, key, mode))
QZ_OP(int, dlg_TileDimensionsA, (void* dialog, const char* key, int* width, int* height), (dialog, key, width, height))
QZ_OP(int, dlg_TileDimensionsW, (void* dialog, const OdChar* key, int* width, int* height),
      (dialog, key, width, height))
QZ_OP(int, dlg_TileSetFontA, (void* dialog, const char* key, int font), (dialog, key, font))
QZ_OP(int, dlg_TileSetFontW, (void* dialog, const OdChar* key, int font), (dialog, key, font))
QZ_OP(int, dlg_ListStartA, (void* dialog, const char* key, int operation, OdInt16 index),
      (dialog, key, operation, index))
QZ_OP(int, dlg_ListStartW, (void* dialog, const OdChar* key, int operation, OdInt16 index),
      (dialog, key, operation, index))
QZ_OP(int, dlg_ListAddA, (const char* item), (item))
QZ_OP(int, dlg_ListAddW, (const OdChar* item), (item))
QZ_OP(int, dlg_ListGetA, (char* item, int size, int index), (item, size, index))
QZ_OP(int, dlg_ListGetW, (OdChar * item, int size, int index), (item, size, index))
QZ_OP(int, dlg_ListEnd, (), ())
QZ_OP(int, dlg_ListSetTabStopsA, (void* dialog, const char* key, const int* tabStops), (dialog, key, tabStops))
QZ_OP(int, dlg_ListSetTabStopsW, (void* dialog, const OdChar* key, const int* tabStops), (dialog, key, tabStops))
QZ_OP(int, dlg_ListSetColumnWidthA, (void* dialog, const char* key, int width), (dialog, key, width))
QZ_OP(int, dlg_ListSetColumnWidthW, (void* dialog, const OdChar* key, int width), (dialog, key, width))
QZ_OP(int, dlg_SliderGetA,
      (void* dialog, const char* key, int* value, int* minimum, int* maximum, int* smallStep, int* bigStep),
      (dialog, key, value, minimum, maximum, smallStep, bigStep))
QZ_OP(int, dlg_SliderGetW,
      (void* dialog, const OdChar* key, int* value, int* minimum, int* maximum, int* smallStep, int* bigStep),
      (dialog, key, value, minimum, maximum, smallStep, bigStep))
QZ_OP(int, dlg_SliderSetA,
      (void* dialog, const char* key, int value, int minimum, int maximum, int smallStep, int bigStep),
      (dialog, key, value, minimum, maximum, smallStep, bigStep))
QZ_OP(int, dlg_SliderSetW,
      (void* dialog, const OdChar* key, int value, int minimum, int maximum, int smallStep, int bigStep),
      (dialog, key, value, minimum, maximum, smallStep, bigStep))
QZ_OP(int, dlg_ImageStartA, (void* dialog, const char* key), (dialog, key))
QZ_OP(int, dlg_ImageStartW, (void* dialog, const OdChar* key), (dialog, key))
QZ_OP(int, dlg_ImageEnd, (), ())
QZ_OP(int, dlg_ImageVector, (int x1, int y1, int x2, OdInt16 y2, OdInt16 colour), (x1, y1, x2, y2, colour))
QZ_OP(int, dlg_ImageFill, (int x, int y, int width, OdInt16 height, OdInt16 colour), (x, y, width, height, colour))
QZ_OP(int, dlg_ImageBmpA, (int x, int y, const char* fileName, OdInt16 mode, void* info), (x, y, fileName, mode, info))
QZ_OP(int, dlg_ImageBmpW, (int x, int y, const OdChar* fileName, OdInt16 mode, void* info),
      (x, y, fileName, mode, info))
QZ_OP(int, dlg_ImagePreviewBmpA, (int x, int y, const char* fileName, OdInt16 mode, void* info),
      (x, y, fileName, mode, info))
QZ_OP(int, dlg_ImagePreviewBmpW, (int x, int y, const OdChar* fileName, OdInt16 mode, void* info),
      (x, y, fileName, mode, info))
QZ_OP(int, dlg_ImageWmfA, (int x, int y, const char* fileName, OdInt16 mode, void* info), (x, y, fileName, mode, info))
QZ_OP(int, dlg_ImageWmfW, (int x, int y, const OdChar* fileName, OdInt16 mode, void* info),
      (x, y, fileName, mode, info))
QZ_OP(int, dlg_ImageSlideA, (int x, int y, const char* fileName, OdInt16 mode, void* info),
      (x, y, fileName, mode, info))
QZ_OP(int, dlg_ImageSlideW, (int x, int y, const OdChar* fileName, OdInt16 mode, void* info),
      (x, y, fileName, mode, info))
QZ_OP(int, dlg_ImageLibraryA, (int x, int y, const char* library, OdInt16 mode, const char* slide, void* info),
      (x, y, library, mode, slide, info))
QZ_OP(int, dlg_ImageLibraryW, (int x, int y, const OdChar* library, OdInt16 mode, const OdChar* slide, void* info),
      (x, y, library, mode, slide, info))

QZ_OP(int, dcl_new_dialogA, (const char* name, int dialogFile, dcl_actionA defaultAction, void** dialog),
      (name, dialogFile, reinterpret_cast<const void*>(defaultAction), dialog))
QZ_OP(int, dcl_new_dialogW, (const OdChar* name, int dialogFile, dcl_actionW defaultAction, void** dialog),
      (name, dialogFile, reinterpret_cast<const void*>(defaultAction), dialog))
QZ_OP(int, dcl_load_dialogA, (const char* fileName, int* dialogFile), (fileName, dialogFile))
QZ_OP(int, dcl_load_dialogW, (const OdChar* fileName, int* dialogFile), (fileName, dialogFile))
QZ_OP(int, dcl_unload_dialog, (int dialogFile), (dialogFile))
QZ_OP(int, dcl_start_dialog, (void* dialog, int* status), (dialog, status))
QZ_OP(int, dcl_done_dialog, (void* dialog, int status), (dialog, status))
QZ_OP(int, dcl_new_positioned_dialogA,
      (const char* name, int dialogFile, dcl_actionA defaultAction, int x, int y, void** dialog),
      (name, dialogFile, reinterpret_cast<const void*>(defaultAction), x, y, dialog))
QZ_OP(int, dcl_new_positioned_dialogW,
      (const OdChar* name, int dialogFile, dcl_actionW defaultAction, int x, int y, void** dialog),
      (name, dialogFile, reinterpret_cast<const void*>(defaultAction), x, y, dialog))
QZ_OP(int, dcl_done_positioned_dialog, (void* dialog, int status, int* x, int* y), (dialog, status, x, y))
QZ_OP(int, dcl_term_dialog, (), ())
QZ_OP(int, dcl_start_listA, (void* dialog, const char* key, int operation, int index), (dialog, key, operation, index))
QZ_OP(int, dcl_start_listW, (void* dialog, const OdChar* key, int operation, int index),
      (dialog, key, operation, index))
QZ_OP(int, dcl_add_listA, (const char* item), (item))
QZ_OP(int, dcl_add_listW, (const OdChar* item), (item))
QZ_OP(int, dcl_get_list_stringA, (void* dialog, const char* key, char* value, int size, int index),
      (dialog, key, value, size, index))
QZ_OP(int, dcl_get_list_stringW, (void* dialog, const OdChar* key, OdChar* value, int size, int index),
      (dialog, key, value, size, index))
QZ_OP(int, dcl_end_list, (), ())
QZ_OP(int, dcl_get_attrA, (void* dialog, const char* key, const char* attribute, char* value, int size),
      (dialog, key, attribute, value, size))
QZ_OP(int, dcl_get_attrW, (void* dialog, const OdChar* key, const OdChar* attribute, OdChar* value, int size),
      (dialog, key, attribute, value, size))
QZ_OP(int, dcl_get_attr_stringA, (void* tile, const char* attribute, char* value, int size),
      (tile, attribute, value, size))
QZ_OP(int, dcl_get_attr_stringW, (void* tile, const OdChar* attribute, OdChar* value, int size),
      (tile, attribute, value, size))
QZ_OP(int, dcl_get_tileA, (void* dialog, const char* key, char* value, int size), (dialog, key, value, size))
QZ_OP(int, dcl_get_tileW, (void* dialog, const OdChar* key, OdChar* value, int size), (dialog, key, value, size))
QZ_OP(int, dcl_set_tileA, (void* dialog, const char* key, const char* value), (dialog, key, value))
QZ_OP(int, dcl_set_tileW, (void* dialog, const OdChar* key, const OdChar* value), (dialog, key, value))
QZ_OP(int, dcl_action_tileA, (void* dialog, const char* key, dcl_actionA action),
      (dialog, key, reinterpret_cast<const void*>(action)))
QZ_OP(int, dcl_action_tileW, (void* dialog, const OdChar* key, dcl_actionW action),
      (dialog, key, reinterpret_cast<const void*>(action)))
QZ_OP(int, dcl_mode_tileA, (void* dialog, const char* key, int mode), (dialog, key, mode))
QZ_OP(int, dcl_mode_tileW, (void* dialog, const OdChar* key, int mode), (dialog, key, mode))
QZ_OP(int, dcl_dimensions_tileA, (void* dialog, const char* key, int* width, int* height), (dialog, key, width, height))
QZ_OP(int, dcl_dimensions_tileW, (void* dialog, const OdChar* key, int* width, int* height),
      (dialog, key, width, height))
QZ_OP(int, dcl_start_imageA, (void* dialog, const char* key), (dialog, key))
QZ_OP(int, dcl_start_imageW, (void* dialog, const OdChar* key), (dialog, key))
QZ_OP(int, dcl_fill_image, (int x, int y, int width, int height, int colour), (x, y, width, height, colour))
QZ_OP(int, dcl_slide_imageA, (int x, int y, int width, int height, const char* slideName),
      (x, y, width, height, slideName))
QZ_OP(int, dcl_slide_imageW, (int x, int y, int width, int height, const OdChar* slideName),
      (x, y, width, height, slideName))
QZ_OP(int, dcl_vector_image, (int x1, int y1, int x2, int y2, int colour), (x1, y1, x2, y2, colour))
QZ_OP(int, dcl_end_image, (), ())
QZ_OP(int, dcl_client_data_tileA, (void* dialog, const char* key, void* data), (dialog, key, data))
QZ_OP(int, dcl_client_data_tileW, (void* dialog, const OdChar* key, void* data), (dialog, key, data))
QZ_OP(int, dcl_get_tile_keyA, (void* tile, char* key, int size), (tile, key, size))
QZ_OP(int, dcl_get_tile_keyW, (void* tile, OdChar* key, int size), (tile, key, size))

QZ_OP(void, xqb_push_resource_handle, (HINSTANCE instance), (instance))
QZ_OP(void, xqb_pop_resource_handle, (), ())
QZ_OP(int, xqb_install_modeless_hook, (HWND window, HINSTANCE instance, xqb_modeless_hook hook),
      (window, instance, reinterpret_cast<const void*>(hook)))
QZ_OP(int, xqb_uninstall_modeless_hook, (HWND window), (window))
QZ_OP(int, xqb_add_support_pathA, (const char* path), (path))
QZ_OP(int, xqb_add_support_pathW, (const OdChar* path), (path))
QZ_OP(int, xqb_remove_support_pathA, (const char* path), (path))
QZ_OP(int, xqb_remove_support_pathW, (const OdChar* path), (path))
QZ_OP(int, xqb_loaded_appsA, (xqb_resbufA * *applications), (applications))
QZ_OP(int, xqb_loaded_appsW, (xqb_resbufW * *applications), (applications))
QZ_OP(int, xqb_getprinterlistA, (xqb_resbufA * *printers), (printers))
QZ_OP(int, xqb_getprinterlistW, (xqb_resbufW * *printers), (printers))
QZ_OP(int, xqb_getprinterpapersizesA, (const char* printer, xqb_resbufA** paperSizes), (printer, paperSizes))
QZ_OP(int, xqb_getprinterpapersizesW, (const OdChar* printer, xqb_resbufW** paperSizes), (printer, paperSizes))
QZ_OP(int, xqb_getresourceimageA, (const char* name, int size, void** image), (name, size, image))
QZ_OP(int, xqb_getresourceimageW, (const OdChar* name, int size, void** image), (name, size, image))
QZ_OP(int, xqb_getpreferenceA, (const char* name, xqb_resbufA* value), (name, value))
QZ_OP(int, xqb_getpreferenceW, (const OdChar* name, xqb_resbufW* value), (name, value))
QZ_OP(int, xqb_setpreferenceA, (const char* name, const xqb_resbufA* value), (name, value))
QZ_OP(int, xqb_setpreferenceW, (const OdChar* name, const xqb_resbufW* value), (name, value))

int CVyAPI::dlg_TileActionW(void* dialog, const OdChar* key, dlg_actionW action) {
  // The recorded line holds the key's address, not its characters; the text itself is kept below
  // for the events. If a failure throws here, the earlier registration stays in force.
  int status = qzOp<int>("dlg_TileActionW")(dialog, key, reinterpret_cast<const void*>(action));
  // Replaces the earlier registration as a whole, whatever dialog or key it was for. After
  // registering key a and then key b, events reach the action of b alone.
  g_tileAction.dialog = dialog;
  // Construction from a null pointer is not allowed for std::u16string, so a null key is turned
  // into an empty one. The copy ends at the first zero character.
  g_tileAction.keyW = key ? std::u16string(reinterpret_cast<const char16_t*>(key)) : std::u16string();
  // A null action leaves nothing to fire at: fireTileEventW then returns null although dialog and
  // key are set.
  g_tileAction.actionW = action;
  return status;
}

namespace hostctl {
// The value each packet starts with. If the action leaves it alone, fireTileEventW returns this
// very pointer, so comparing addresses is enough to see that.
const OdChar kTileValueW[] = u"stand-in value";
// An address that serves as the tile's handle in each packet. What lies behind it is the
// registration and not a tile, so an action may compare it or hand it back but should read nothing
// through it.
void* const kTileHandle = &g_tileAction;

// Plays the host for one event: it builds a packet, runs the registered action with it and returns
// the value the action left there. Null means that no action is registered, or that the action
// itself set the value to null. Exceptions from the action pass through to the caller.
const OdChar* fireTileEventW(int reason, int x, int y) {
  if (!g_tileAction.actionW) return nullptr;
  dlg_callback_packetW packet;
  // Clears the members that are not assigned below and the part of key behind the copied text, so
  // the action does not see leftovers from the stack.
  std::memset(&packet, 0, sizeof packet);
  packet.dialog = g_tileAction.dialog;
  packet.tile = kTileHandle;
  // At most 255 units, which with the terminator makes 256, so packet.key needs room for that
  // many. A key of 300 units loses its last 45; a key of 6 units is copied whole, as 7 with the
  // terminator. The full key stays in g_tileAction.
  std::u16string key = g_tileAction.keyW.substr(0, 255);
  // The + 1 takes in the terminating zero, which size() does not count but c_str() provides. The
  // factor relies on OdChar being as wide as char16_t.
  std::memcpy(packet.key, key.c_str(), (key.size() + 1) * sizeof(OdChar));
  packet.value = kTileValueW;
  packet.reason = reason;
  packet.x = x;
  packet.y = y;
  // The packet lives on this stack frame, so the action may change it but must not keep its
  // address after returning.
  g_tileAction.actionW(&packet);
  // Read after the action has run, which is how its answer gets out. A text the action puts here
  // has to outlive the action, since only the pointer is returned.
  return packet.value;
}
// Assigning a fresh object clears dialog, key and action together, so no part of an old
// registration can mix with a later one. Until the next dlg_TileActionW, fireTileEventW returns
// null.
void forgetTileAction() { g_tileAction = TileAction(); }
}  // namespace hostctl
// ---- end of 406-594 ----

QZ_OP(int, GetResBufXQBW, (OdResBufPtr source, xqb_resbufW** result, bool wholeChain, bool copyStrings),
      (source.get(), result, wholeChain, copyStrings))
// The host replaces the caller's result with a new link whose type is the
// count it was given.
int CVyAPI::GetResBufQZW(const xqb_resbufW* source, OdResBufPtr& result, int count) {
  // get() yields the object the caller passed in, so this has to run before the assignment below;
  // afterwards the line would show the new link instead.
  int status = qzOp<int>("GetResBufQZW")(source, result.get(), count);
  // A count of 5 comes back as a link of type 5, which shows the caller that its count arrived.
  // The assignment drops the reference that result held before. The link is an OdResBuf held by
  // the smart pointer, so it is not in g_linksW and must not go to xqb_relrbW.
  result = OdResBuf::newRb(count);
  return status;
}
// References have no matching raw overload, so they are recorded by address, here as &value and
// below as &source and &target. No chain is extended or converted. The getters return the shared
// result block cast to their type, good for comparing but not for calling into. The const and
// non-const overloads record the same name, and CheckFilter returns true for any filter.
QZ_OP(int, AddResBuf, (xqb_resbufW** chain, int type, const xqb_u_valW& value), (chain, type, &value))

QZ_OP(CVyDocument*, GetVyDocument, (), ())
QZ_OP(const CVyDatabase*, GetVyDatabase, () const, ())
QZ_OP(CVyDatabase*, GetVyDatabase, (), ())
QZ_OP(const CVyUserIO*, GetUserIO, () const, ())
QZ_OP(CVyUserIO*, GetUserIO, (), ())
QZ_OP(CVyView*, GetActiveVyView, (), ())
QZ_OP(bool, CheckFilter, (const xqb_name name, const xqb_resbufW* filter), (name, filter))
QZ_OP(CVyImages*, GetVYImages, (), ())

QZ_OP(void, ConvertToW, (const xqb_resbufA& source, xqb_resbufW& target), (&source, &target))
QZ_OP(xqb_resbufW*, ConvertToW, (const xqb_resbufA* source, int wholeChain), (source, wholeChain))
QZ_OP(void, ConvertToA, (const xqb_resbufW& source, xqb_resbufA& target), (&source, &target))
QZ_OP(xqb_resbufA*, ConvertToA, (const xqb_resbufW* source, int wholeChain), (source, wholeChain))

// The statics write what they convert; names and points go through memcpy,
// since a name sits unaligned in the caller's block.
int CVyAPI::GetADSName(const OdDbObjectId& id, xqb_name name) {
  // Records the address of the id, not its number; the number can be seen in the name written
  // below.
  int status = qzOp<int>("CVyAPI::GetADSName")(&id, name);
  // The second word is the complement of the first: id number 5 gives 5 and ~5. The words differ,
  // so a name that was swapped or cut short on its way can be noticed.
  const unsigned long long words[2] = {id.number(), ~id.number()};
  // Copies both words without a null check, so name must point at a whole name.
  std::memcpy(name, words, sizeof words);
  return status;
}
int CVyAPI::GetObjectId(const xqb_name name, OdDbObjectId& id) {
  int status = qzOp<int>("CVyAPI::GetObjectId")(name, &id);
  unsigned long long word;
  // Takes the first word and ignores the second, which is enough to undo GetADSName: 5 and ~5 give
  // the id with number 5 again. name is read unconditionally and must not be null.
  std::memcpy(&word, name, sizeof word);
  // Any number is turned into an id; nothing here checks that the name came from GetADSName. The
  // fixed name that giveName writes would become an id made from its first word.
  id = OdDbObjectId::fromNumber(word);
  return status;
}
int CVyAPI::GetSSName(const CVySelectionSet* selectionSet, xqb_name name) {
  int status = qzOp<int>("CVyAPI::GetSSName")(selectionSet, name);
  // The address itself is the first word, so different sets get different names and a null set
  // gives an all-zero name. The set is not read, and the name does not keep it alive.
  const unsigned long long words[2] = {reinterpret_cast<uintptr_t>(selectionSet), 0};
  std::memcpy(name, words, sizeof words);
  return status;
}
// The name is recorded by address and not decoded. The result is the shared result block whichever
// set the name was made from, so it does not give back the pointer put in by GetSSName.
CVySelectionSet* CVyAPI::GetSSPtr(const xqb_name name) { return qzOp<CVySelectionSet*>("CVyAPI::GetSSPtr")(name); }
int CVyAPI::GetPoint3D(const double* point, OdGePoint3d& result) {
  int status = qzOp<int>("CVyAPI::GetPoint3D")(point, &result);
  // A null point leaves result as it was, yet the status is the same. Otherwise three doubles are
  // read, so an array of two is not enough.
  if (point) result = OdGePoint3d(point[0], point[1], point[2]);
  return status;
}
int CVyAPI::GetPoint3D(const double* point, OdGeVector3d& result) {
  // Recorded under the same name as the point overload, so the line alone does not tell which of
  // the two ran.
  int status = qzOp<int>("CVyAPI::GetPoint3D")(point, &result);
  if (point) result = OdGeVector3d(point[0], point[1], point[2]);
  return status;
}
int CVyAPI::GetPointXQB(const OdGePoint3d& point, double* result) {
  int status = qzOp<int>("CVyAPI::GetPointXQB")(&point, result);
  // The commas join three assignments into one statement, so all of them depend on the if. Split
  // by semicolons without braces, the second and third would run for a null result too.
  if (result) result[0] = point.x, result[1] = point.y, result[2] = point.z;
  return status;
}
int CVyAPI::GetPointXQB(const OdGeVector3d& vector, double* result) {
  int status = qzOp<int>("CVyAPI::GetPointXQB")(&vector, result);
  // Writes three doubles like the point overload; the array does not show whether it came from a
  // point or a vector.
  if (result) result[0] = vector.x, result[1] = vector.y, result[2] = vector.z;
  return status;
}
int CVyAPI::GetPointXQB(const OdGePoint2d& point, double* result) {
  int status = qzOp<int>("CVyAPI::GetPointXQB")(&point, result);
  // Writes two doubles only. An array of two is enough, and in an array of three the last element
  // keeps its old value, so a caller that needs z has to set it.
  if (result) result[0] = point.x, result[1] = point.y;
  return status;
}
int CVyAPI::GetMatrix3D(const double (*matrix)[4], OdGeMatrix3d& result) {
  // Matrices are recorded by address and their elements are not copied: result keeps the value it
  // had. GetMatrixXQB does the same in the other direction.
  return qzOp<int>("CVyAPI::GetMatrix3D")(matrix, &result);
}
int CVyAPI::GetMatrixXQB(const OdGeMatrix3d& matrix, double (*result)[4]) {
  return qzOp<int>("CVyAPI::GetMatrixXQB")(&matrix, result);
}
int CVyAPI::GetResBuf(const xqb_resbufW* source, int type, xqb_resbufW*& result) {
  // &result is the address of the caller's pointer variable, not of a link. An armed failure
  // throws before that variable changes.
  int status = qzOp<int>("CVyAPI::GetResBuf")(source, type, &result);
  // The new link takes its type from the argument and nothing from source, which may therefore be
  // null. It is live in g_linksW and has to be released with xqb_relrbW. The pointer that result
  // held before is overwritten, not released.
  result = newLink(g_linksW, type);
  return status;
}

CVyAPI* VYAPI() {
  // Fetching the interface counts as a call of its own. A failure armed with failNextCall before
  // VYAPI() is run therefore throws here and is used up; to make a particular operation fail, it
  // has to be armed after the interface was fetched.
  hostctl::record("VYAPI");
  return g_installed ? g_installed : &g_api;
}

namespace hostctl {
// Takes effect at the next VYAPI() call; pointers fetched earlier still lead to the previous
// object. Passing null brings g_api back.
void installVyAPI(CVyAPI* api) { g_installed = api; }
// Returns the built-in object whatever is installed, and records nothing, so it neither shows up
// among the calls nor sets off an armed failure.
CVyAPI* standInVyAPI() { return &g_api; }

// The one text behind the char* results and xqb_getcnameA. Both hand out its address, so a
// caller's result can be compared by pointer as well as by characters.
const char kLegacyText[] = "stand-in text";
void* legacyResultObject() { return g_resultObject; }
// Counts links, not chains, of both forms together and with adopted ones included. An entget call
// without an armed chain adds 3, and the count is 0 again once each chain has been released.
int liveLegacyLinks() { return int(g_linksA.size() + g_linksW.size()); }
// Each pass starts at a link that is in the set and frees at least that one, so both loops end.
// The sets are ordered by address, so a pass may begin in the middle of a chain and free its tail
// first. The head then still points at a freed link, but releaseChain looks that address up, does
// not find it and stops without reading it.
void releaseLegacyLinks() {
  while (!g_linksA.empty()) releaseChain(g_linksA, *g_linksA.begin());
  while (!g_linksW.empty()) releaseChain(g_linksW, *g_linksW.begin());
}
}  // namespace hostctl
