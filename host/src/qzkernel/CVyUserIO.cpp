// The stand-in user input: every operation records its call with all its
// arguments (defaults included), writes known values into the caller's
// out-references and through its pointers, and returns kUserIOStatus.
// The command line can echo prompts and the answers to standard output.
#include "qzkernel/CVyUserIO.h"
#include <atomic>
#include <cstdio>
#include <sstream>
#include <string>
#include "hostctl/Record.h"
#include "hostctl/Show.h"
#include "hostctl/UserIO.h"
#include "qzkernel/CVyUnitsFormatter.h"

using hostctl::kUserIOStatus;
using hostctl::record;
using hostctl::show;

namespace {

// Adds nothing to its base: the behaviour is in the CVyUserIO methods below, and what they
// remember between calls sits in file-level variables shared by all instances.
class StandInUserIO : public CVyUserIO {};
StandInUserIO g_userIO;
// Null means that GetVyUserIO answers with g_userIO.
CVyUserIO* g_installed = nullptr;
// Affects standard output only; calls are recorded whether it is on or off.
bool g_echo = false;
const OdGePoint3d kDefaultPointInput(120.5, 80, 0);
// The point that GetPoint and the three-argument GetUserInput answer with, until setPointInput or
// a reset changes it.
OdGePoint3d g_pointInput = kDefaultPointInput;
// Atomic so the count stays right when editors are created and released on different threads.
std::atomic<int> g_liveEditors{0};

OdString text(const CVyString& s) { return OdString(s); }
CVyString make(const char* utf8) { return CVyString::from_utf8_str(utf8); }

// The command line shares standard output with the caller: flush at once.
void echo(const CVyString& line, const char* end) {
  // Off by default, so a run that does not ask for the echo keeps its output free of prompts.
  if (!g_echo) return;
  std::printf("%s%s", line.utf8_str().c_str(), end);
  std::fflush(stdout);
}

// Exists to be counted: a test can see whether the last reference to an editor was really let go.
class StandInNoteEditor : public CVyNoteEditor {
 public:
  explicit StandInNoteEditor(const CVyString& t) : CVyNoteEditor(t) { ++g_liveEditors; }
  ~StandInNoteEditor() override { --g_liveEditors; }
};

// The host replaces the caller's editor with one of its own.
void openEditor(CVyNoteEditorPtr& pEditor, const CVyString& t) {
  // Attaching takes over the reference the new object starts with. Adding another would keep the
  // editor alive after its last holder let go, and liveNoteEditors would never fall back.
  pEditor = CVyNoteEditorPtr(new OdRxObjectImpl<StandInNoteEditor, CVyNoteEditor>(t), kOdRxObjAttach);
}

// A value prompt's answer goes where the caller asked.
int answerReal(double* pResult, double value) {
  // A null pointer means the caller wants no value; the status is returned all the same.
  if (pResult) *pResult = value;
  return kUserIOStatus;
}

}  // namespace

CVyUserIO::CVyUserIO() {}
CVyUserIO::~CVyUserIO() {}

bool CVyUserIO::IsInputActive() {
  record("IsInputActive");
  // A fixed answer that does not follow the prompts or CancelInput.
  return false;
}
void CVyUserIO::CancelInput() { record("CancelInput"); }

void CVyUserIO::Write(const CVyString& t) {
  record("Write", text(t));
  // The text gets a line of its own, where GetPoint puts the typed answer on the prompt's line.
  echo(t, "\n");
}

int CVyUserIO::DoSSGet(int mode, CVySelectionSet* pSelectionSet, int filterMask, const CVyString& addPrompt,
                       const CVyString& removePrompt, const OdGePoint3d* pPoints, const OdResBuf* pFilter,
                       bool bSingle, int cursor, void* pReserved) {
  // Pointers go in as given, and the selection set is left as the caller passed it.
  record("DoSSGet", mode, pSelectionSet, filterMask, text(addPrompt), text(removePrompt), pPoints, pFilter, bSingle,
         cursor, pReserved);
  return kUserIOStatus;
}

int CVyUserIO::DoEntsel(const CVyString& prompt, OdDbObjectId* pEntityId, int entityMode, OdGePoint3d& pickedPoint,
                        CVyString* pKeyword, int selectMode, int cursor, void* pReserved) {
  record("DoEntsel", text(prompt), pEntityId, entityMode, &pickedPoint, pKeyword, selectMode, cursor, pReserved);
  // Optional output, so it is tested for null. The picked point comes by reference and is written
  // each time.
  if (pEntityId) *pEntityId = OdDbObjectId::fromNumber(0x51);
  pickedPoint = OdGePoint3d(1, 2, 3);
  return kUserIOStatus;
}

// Like DoEntsel, with a transform and a container added. Each output gets a different value, so a
// caller that mixes them up is noticed.
int CVyUserIO::DoNentsel(const CVyString& prompt, OdDbObjectId* pEntityId, int entityMode, OdGePoint3d& pickedPoint,
                         int nestingMode, OdGeMatrix3d& xform, OdDbObjectId* pContainers, int flags, int cursor,
                         void* pReserved) {
  record("DoNentsel", text(prompt), pEntityId, entityMode, &pickedPoint, nestingMode, &xform, pContainers, flags,
         cursor, pReserved);
  if (pEntityId) *pEntityId = OdDbObjectId::fromNumber(0x52);
  pickedPoint = OdGePoint3d(4, 5, 6);
  // Cleared first so that only the translation set below is left in it: (7, 8, 9).
  xform = OdGeMatrix3d();
  xform.entry[0][3] = 7;
  xform.entry[1][3] = 8;
  xform.entry[2][3] = 9;
  // Writes the first element only, however long the caller's array is.
  if (pContainers) *pContainers = OdDbObjectId::fromNumber(0x53);
  return kUserIOStatus;
}

int CVyUserIO::GetUserInput(int flags, CVyString* pInput) {
  record("GetUserInput", flags, pInput);
  // Only this overload fills in the text. The one with a point records pInput and leaves it alone.
  if (pInput) *pInput = make("typed");
  return kUserIOStatus;
}
OdInt64 CVyUserIO::GetUserInput(int flags, CVyString* pInput, OdGePoint3d* pPoint) {
  record("GetUserInput", flags, pInput, pPoint);
  if (pPoint) *pPoint = g_pointInput;
  // Needs all 64 bits: a caller that narrows it to 32 is left with 0x9ABCDEF0, which is easy to
  // tell from the full value.
  return 0x123456789ABCDEF0ll;
}

int CVyUserIO::GetPoint(const CVyString& prompt, OdGePoint3d* pPoint, const OdGePoint3d* pBasePoint,
                        CVyString* pKeyword, const CVyKeywordArray* pKeywords, const CVyString& defaultText,
                        bool bDashed, void* pTracker, void* pReserved) {
  record("GetPoint", text(prompt), pPoint, pBasePoint, pKeyword, pKeywords, text(defaultText), bDashed, pTracker,
         pReserved);
  // The user "types" the point input.
  std::ostringstream typed;
  // Imitates a typed line: the default point gives " 120.5,80,0" and a line break. The stream's
  // usual six significant digits apply here, while the caller gets the exact doubles.
  typed << ' ' << g_pointInput.x << ',' << g_pointInput.y << ',' << g_pointInput.z << '\n';
  // The typed text goes in as the line's end, so prompt and answer come out in one flushed write.
  echo(prompt, typed.str().c_str());
  // The keyword output is recorded but not written, so the call always looks like a point answer.
  if (pPoint) *pPoint = g_pointInput;
  return kUserIOStatus;
}

int CVyUserIO::GetString(bool bAllowSpaces, const CVyString& prompt, const CVyString& defaultValue,
                         CVyString* pResult, const CVyKeywordArray* pKeywords, void* pReserved) {
  record("GetString", bAllowSpaces, text(prompt), text(defaultValue), pResult, pKeywords, pReserved);
  // The same text for any prompt. The default value does not replace it.
  if (pResult) *pResult = make("typed text");
  return kUserIOStatus;
}

int CVyUserIO::GetKeyword(const CVyString& prompt, const CVyString& keywords, CVyString* pResult,
                          const CVyString* pDefault, void* pReserved) {
  record("GetKeyword", text(prompt), text(keywords), pResult, pDefault, pReserved);
  // Does not depend on the keyword list, so "Yes" comes back even if the caller did not offer it.
  if (pResult) *pResult = make("Yes");
  return kUserIOStatus;
}

int CVyUserIO::GetDouble(const CVyString& prompt, const double& defaultValue, double* pResult,
                         const CVyKeywordArray* pKeywords, CVyString* pKeyword, const CVyString& t, void* pReserved) {
  // Must come before the write through defaultValue, so the record shows the caller's default and
  // not -1.
  record("GetDouble", text(prompt), defaultValue, pResult, pKeywords, pKeyword, text(t), pReserved);
  // The host may write through the reference it was given.
  const_cast<double&>(defaultValue) = -1;
  // Comes after the default is overwritten: if pResult points to the same variable as
  // defaultValue, the caller ends up with 7.25 and not -1.
  return answerReal(pResult, 7.25);
}

int CVyUserIO::GetInt(const CVyString& prompt, const int& defaultValue, int* pResult, const CVyKeywordArray* pKeywords,
                      CVyString* pKeyword, const CVyString& t, void* pReserved) {
  record("GetInt", text(prompt), defaultValue, pResult, pKeywords, pKeyword, text(t), pReserved);
  // Needs a variable that may be written to, so a caller that still needs its default must hand
  // over a copy. The order matters here too: when pResult is the same variable, 42 is what
  // remains.
  const_cast<int&>(defaultValue) = -1;
  if (pResult) *pResult = 42;
  return kUserIOStatus;
}

// One body for four prompts with the same parameter list. #Name puts the method's own name in the
// record, and each use has its own answer. Unlike GetDouble, these leave the default value alone.
#define ANGULAR_PROMPT(Name, Answer)                                                                              \
  int CVyUserIO::Name(const CVyString& prompt, const double& defaultValue, double* pResult,                      \
                      const OdGePoint3d* pBasePoint, const CVyKeywordArray* pKeywords, CVyString* pKeyword,       \
                      const CVyString& t, bool bDashed, void* pTracker, void* pReserved) {                        \
    record(#Name, text(prompt), defaultValue, pResult, pBasePoint, pKeywords, pKeyword, text(t), bDashed, pTracker, \
           pReserved);                                                                                            \
    return answerReal(pResult, Answer);                                                                           \
  }
// With no two answers alike, a call sent to the wrong prompt shows in its result.
ANGULAR_PROMPT(GetAngle, 0.5)
ANGULAR_PROMPT(GetDirection, 1.5)
ANGULAR_PROMPT(GetOrient, 2.5)
ANGULAR_PROMPT(GetDist, 12.75)
#undef ANGULAR_PROMPT

int CVyUserIO::GetCorner(const CVyString& prompt, OdGePoint3d* pCorner, const OdGePoint3d* pBasePoint,
                         CVyString* pKeyword, const CVyKeywordArray* pKeywords, const CVyString& t, void* pTracker,
                         void* pReserved) {
  record("GetCorner", text(prompt), pCorner, pBasePoint, pKeyword, pKeywords, text(t), pTracker, pReserved);
  // A fixed corner: neither the base point nor setPointInput has any influence on it.
  if (pCorner) *pCorner = OdGePoint3d(10, 20, 0);
  return kUserIOStatus;
}

// Takes the configuration by value, so this parameter itself holds one of the counted uses. Its
// settings are not read.
int CVyUserIO::GetNoteEditor(CVyNoteEditorPtr& pEditor, CVyNoteEditorConfigPtr pConfig, int mode, const CVyString& t,
                             void* pParent, void* pReserved, bool bModal) {
  // The configuration's use count shows who holds a copy during the call.
  record("GetNoteEditor", pEditor.get(), pConfig.get(), pConfig.use_count(), mode, text(t), pParent, pReserved,
         bModal);
  // After the record, which has to show the editor the caller passed in and not the new one.
  openEditor(pEditor, t);
  return kUserIOStatus;
}
int CVyUserIO::GetNoteEditor(CVyNoteEditorPtr& pEditor, int mode, int flags, const CVyString& t, void* pParent,
                             void* pReserved, bool bModal) {
  // Has mode and flags where the other overload has a configuration; the new editor is made in the
  // same way.
  record("GetNoteEditor", pEditor.get(), mode, flags, text(t), pParent, pReserved, bModal);
  openEditor(pEditor, t);
  return kUserIOStatus;
}

// The twelve arguments the dialogs share, as one recorded field.
namespace {
// Gathers the caller's arguments for the length of one call. It holds pointers into that call, so
// it must not be kept. DIALOG_ARGS fills it by position, so the order of the fields must match the
// macro.
struct DialogArgs {
  // Must not be null: both the output operator and answer dereference it.
  CVyUserIO::_FileNameRetVal* pRetVal;
  const void* pNames;
  HWND hParent;
  CVyUserIO::_FileNameType type;
  // In this order: filter, default extension, default name, caption.
  const CVyString* texts[4];
  int* pFilterIndex;
  CVyString* pSelectedFilter;
  CVyUserIO::_FileNameFlags flags;
  OdCodePageId** ppCodePage;
};
// Lets record treat the group as one argument. It is found through the type's own namespace, so it
// must stay beside DialogArgs.
std::ostream& operator<<(std::ostream& o, const DialogArgs& d) {
  using hostctl::detail::put;
  // Shows the value and not the address, so the record has to be made before answer overwrites it
  // with 99.
  o << int(*d.pRetVal) << ',';
  put(o, d.pNames);
  o << ',';
  put(o, d.hParent);
  o << ',' << int(d.type);
  // Each text is put in quotes with a comma before it, so an empty one still shows as a field.
  for (const CVyString* t : d.texts) o << ",\"" << t->utf8_str() << '"';
  o << ',';
  put(o, d.pFilterIndex);
  o << ',';
  put(o, d.pSelectedFilter);
  o << ',' << int(d.flags) << ',';
  put(o, d.ppCodePage);
  return o;
}
// The host stores its own result code (the caller's copy, if any, keeps
// its value), fills in the filter index and the chosen names.
int answer(const DialogArgs& d, CVyString* pName) {
  *d.pRetVal = CVyUserIO::_FileNameRetVal(99);
  // The struct is const but what it points to is not, which is why the answer can be written
  // through it.
  if (d.pFilterIndex) *d.pFilterIndex = 2;
  if (pName) *pName = make("C:/plans/hall.dwg");
  return kUserIOStatus;
}
int answer(const DialogArgs& d, CVyStringArray* pNames) {
  // The cast chooses the overload for a single name, which a bare nullptr would leave ambiguous.
  // With null it sets the result code and filter index and writes no name.
  answer(d, static_cast<CVyString*>(nullptr));
  // Replaces the caller's list, so names already in it do not remain. The first is the same one
  // the single-name dialogs give.
  if (pNames) *pNames = {make("C:/plans/hall.dwg"), make("C:/plans/yard.dwg")};
  return kUserIOStatus;
}
}  // namespace

// Picks up the parameters by name from the method around it, so the dialog methods must all spell
// them alike. The inner braces fill texts.
#define DIALOG_ARGS                                                                                           \
  DialogArgs {                                                                                                \
    pRetVal, pNames, hParent, type, {&filter, &defaultExtension, &defaultName, &caption}, pFilterIndex,       \
        pSelectedFilter, flags, ppCodePage                                                                    \
  }

int CVyUserIO::GetFileName(OdIntPtr context, const CVyString& title, const CVyString& initialFolder,
                           _FileNameRetVal* pRetVal, CVyString* pNames, HWND hParent, _FileNameType type,
                           const CVyString& filter, const CVyString& defaultExtension, const CVyString& defaultName,
                           const CVyString& caption, int* pFilterIndex, CVyString* pSelectedFilter,
                           _FileNameFlags flags, OdCodePageId** ppCodePage) {
  // Holds addresses of the arguments, so it is still right when answer writes through it after the
  // record.
  const DialogArgs d = DIALOG_ARGS;
  record("GetFileName", context, text(title), text(initialFolder), d);
  return answer(d, pNames);
}
int CVyUserIO::GetFileNames(OdIntPtr context, const CVyString& title, const CVyString& initialFolder,
                            _FileNameRetVal* pRetVal, CVyStringArray* pNames, HWND hParent, _FileNameType type,
                            const CVyString& filter, const CVyString& defaultExtension, const CVyString& defaultName,
                            const CVyString& caption, int* pFilterIndex, CVyString* pSelectedFilter,
                            _FileNameFlags flags, OdCodePageId** ppCodePage) {
  // pNames is an array here, and that type alone selects the overload of answer that gives two
  // names.
  const DialogArgs d = DIALOG_ARGS;
  record("GetFileNames", context, text(title), text(initialFolder), d);
  return answer(d, pNames);
}
int CVyUserIO::GetFileNameStatic_Obsolete(_FileNameRetVal* pRetVal, CVyString* pNames, HWND hParent,
                                          _FileNameType type, const CVyString& filter,
                                          const CVyString& defaultExtension, const CVyString& defaultName,
                                          const CVyString& caption, int* pFilterIndex, CVyString* pSelectedFilter,
                                          _FileNameFlags flags, OdCodePageId** ppCodePage) {
  // This form has no context, title or folder, so the group is the record's only argument.
  const DialogArgs d = DIALOG_ARGS;
  record("GetFileNameStatic_Obsolete", d);
  return answer(d, pNames);
}
int CVyUserIO::GetFileNamesStatic_Obsolete(_FileNameRetVal* pRetVal, CVyStringArray* pNames, HWND hParent,
                                           _FileNameType type, const CVyString& filter,
                                           const CVyString& defaultExtension, const CVyString& defaultName,
                                           const CVyString& caption, int* pFilterIndex, CVyString* pSelectedFilter,
                                           _FileNameFlags flags, OdCodePageId** ppCodePage) {
  // Answers with the same two names as GetFileNames.
  const DialogArgs d = DIALOG_ARGS;
  record("GetFileNamesStatic_Obsolete", d);
  return answer(d, pNames);
}
#undef DIALOG_ARGS

int CVyUserIO::GetFolderPath(const CVyString& title, const CVyString& initialFolder, int flags, CVyString* pFolder) {
  record("GetFolderPath", text(title), text(initialFolder), flags, pFolder);
  // A fixed folder; the initial folder passed in does not affect it.
  if (pFolder) *pFolder = make("C:/plans");
  return kUserIOStatus;
}

int CVyUserIO::MessageBox(bool bModal, const CVyString& t, const CVyString& caption, int type) {
  record("MessageBox", bModal, text(t), text(caption), type);
  // Nothing is shown and nobody is waited for. The answer is the same for each type of box.
  return 6;
}

namespace {
// Shared by the three Initget overloads and read by InitgetFlags. Each call replaces the earlier
// flags instead of adding to them.
int g_initgetFlags = 0;
// A static object, because GetActivePrompt hands out its address.
CVyString g_currentPrompt;
}  // namespace

// Only the flags are remembered. The keywords go into the record as a pointer, here and in the
// other two overloads, and do not limit what GetKeyword answers.
void CVyUserIO::Initget(int flags, const CVyString* pKeywordList) {
  record("Initget", flags, pKeywordList);
  g_initgetFlags = flags;
}
void CVyUserIO::Initget(int flags, const CVyStringArray& globalKeywords, const CVyStringArray& localKeywords) {
  record("Initget", flags, &globalKeywords, &localKeywords);
  g_initgetFlags = flags;
}
void CVyUserIO::Initget(int flags, const CVyKeywordArray& keywords) {
  record("Initget", flags, &keywords);
  g_initgetFlags = flags;
}
int CVyUserIO::InitgetFlags() {
  record("InitgetFlags");
  // Reading does not clear the flags, and no prompt does either; they last until the next Initget
  // or a reset.
  return g_initgetFlags;
}

void CVyUserIO::SetIsPrintSelectResults(bool bPrint) { record("SetIsPrintSelectResults", bPrint); }
CVyUnitsFormatter* CVyUserIO::GetUnitsFormatter() {
  record("GetUnitsFormatter");
  // The same formatter on each call, so a database attached to it stays attached until a reset.
  return hostctl::standInUnitsFormatter();
}
void CVyUserIO::SetPromptExplanation(const CVyString& t) { record("SetPromptExplanation", text(t)); }

// Prompt texts: the prompt, the default in angle brackets, a colon.
namespace {
// Builds all the prompt texts. "Rows" with default "3" and suffix " max 9" gives "Rows <3> max 9:
// ".
CVyString compose(const CVyString& prompt, const std::string& defaultValue, const CVyString& suffix = CVyString()) {
  std::string s = prompt.utf8_str();
  // An empty default leaves out the brackets too, which is how callers without a default get plain
  // "Rows: ".
  if (!defaultValue.empty()) s += " <" + defaultValue + ">";
  return make((s + suffix.utf8_str() + ": ").c_str());
}
// Uses the stream's default format: 2.0 becomes "2" and 1234567 becomes "1.23457e+06".
std::string shown(double v) {
  std::ostringstream o;
  o << v;
  return o.str();
}
// Turns null into an empty text, so compose leaves the brackets out.
std::string shown(const CVyString* p) { return p ? p->utf8_str() : std::string(); }
}  // namespace

CVyString CVyUserIO::GetPrompt(const CVyString& prompt) {
  record("GetPrompt", text(prompt));
  return compose(prompt, "");
}
CVyString CVyUserIO::GetPrompt(const CVyString& prompt, const CVyString& defaultValue) {
  record("GetPrompt", text(prompt), text(defaultValue));
  // An empty default gives the same text as the overload without one.
  return compose(prompt, defaultValue.utf8_str());
}
CVyString CVyUserIO::GetPromptPoint(const CVyString& prompt, const OdGePoint3d* pDefault) {
  record("GetPromptPoint 3d", text(prompt), pDefault);
  // Uses the text that show makes for records, so a change to that format changes this prompt as
  // well.
  return compose(prompt, pDefault ? show(*pDefault).text : "");
}
CVyString CVyUserIO::GetPromptPoint(const CVyString& prompt, const OdGePoint2d* pDefault) {
  record("GetPromptPoint 2d", text(prompt), pDefault);
  return compose(prompt, pDefault ? show(*pDefault).text : "");
}
CVyString CVyUserIO::GetPromptString(const CVyString& prompt, const CVyString* pDefault) {
  record("GetPromptString", text(prompt), pDefault);
  return compose(prompt, shown(pDefault));
}
CVyString CVyUserIO::GetPromptString(const CVyString& prompt, const CVyString* pDefault, const CVyString& suffix) {
  record("GetPromptString", text(prompt), pDefault, text(suffix));
  // The suffix follows the default directly; a space between them has to be part of the suffix.
  return compose(prompt, shown(pDefault), suffix);
}
CVyString CVyUserIO::GetPromptDist(const CVyString& prompt, const double& defaultValue) {
  record("GetPromptDist", text(prompt), defaultValue);
  // A number is always present here, so the brackets appear even for 0: "Length <0>: ".
  return compose(prompt, shown(defaultValue));
}
CVyString CVyUserIO::GetPromptReal(const CVyString& prompt, const double& defaultValue) {
  record("GetPromptReal", text(prompt), defaultValue);
  return compose(prompt, shown(defaultValue));
}
CVyString CVyUserIO::GetPromptAngle(const CVyString& prompt, const double& defaultValue, bool bOrient) {
  record("GetPromptAngle", text(prompt), defaultValue, bOrient);
  // The bOrient flag is in the record only; the angle appears as the number given.
  return compose(prompt, shown(defaultValue));
}
CVyString CVyUserIO::GetPromptInt(const CVyString& prompt, const int& defaultValue) {
  record("GetPromptInt", text(prompt), defaultValue);
  return compose(prompt, std::to_string(defaultValue));
}
CVyString CVyUserIO::GetPromptInt(const CVyString& prompt, const int& defaultValue, const CVyString& suffix) {
  record("GetPromptInt", text(prompt), defaultValue, text(suffix));
  return compose(prompt, std::to_string(defaultValue), suffix);
}
CVyString CVyUserIO::GetPromptCorner(const CVyString& prompt, const OdGePoint3d* pDefault) {
  record("GetPromptCorner", text(prompt), pDefault);
  // The default corner is recorded but does not appear in the text.
  return compose(prompt, "");
}
CVyString CVyUserIO::GetPromptKeyword(const CVyString* pKeywords, const CVyString* pDefault) {
  record("GetPromptKeyword", pKeywords, pDefault);
  // With keywords "Yes/No" and default "Yes" the text is "Choose [Yes/No] <Yes>: "; with both null
  // it is "Choose: ".
  std::string s = "Choose";
  if (pKeywords) s += " [" + pKeywords->utf8_str() + "]";
  return compose(make(s.c_str()), shown(pDefault));
}

void CVyUserIO::MessageLoop_Obsolete(bool bWait, bool bDispatch, void* pMessage, CVyNoteEditorPtr& pEditor,
                                     void* pReserved) {
  record("MessageLoop_Obsolete", bWait, bDispatch, pMessage, pEditor.get(), pReserved);
  // Runs no loop and returns at once, but the caller's editor is replaced by a new one with no
  // text.
  openEditor(pEditor, CVyString());
}

namespace {
// A bare pointer that is not owned. Whoever sets it must keep the set alive while it can still be
// fetched.
CVySelectionSet* g_previous = nullptr;
}

CVySelectionSet* CVyUserIO::GetPreviousSelectionSet() {
  record("GetPreviousSelectionSet");
  return g_previous;
}
void CVyUserIO::SetPreviousSelectionSet(CVySelectionSet* pSelectionSet) {
  record("SetPreviousSelectionSet", pSelectionSet);
  // Null is accepted and makes GetPreviousSelectionSet return null again.
  g_previous = pSelectionSet;
}
void CVyUserIO::SetPreviousSelectionSet(const OdDbObjectId* pIds, int count) {
  // Leaves g_previous as it was: no set is built from the ids.
  record("SetPreviousSelectionSet ids", pIds, count);
}
int CVyUserIO::GetZoomScale(const double& defaultScale, const CVyString& prompt) {
  record("GetZoomScale", defaultScale, text(prompt));
  // Returns the status alone; the method has no output for a scale.
  return kUserIOStatus;
}
CVySelectionSet* CVyUserIO::GetVyCurrentSelectionSet() {
  record("GetVyCurrentSelectionSet");
  // Always null, whatever was stored as the previous set.
  return nullptr;
}
bool CVyUserIO::IsPending() {
  record("IsPending");
  // Fixed at true, while IsInputActive is fixed at false.
  return true;
}
const CVyString* CVyUserIO::GetActivePrompt() {
  record("GetActivePrompt");
  // The address is the same on each call and never null, and the text behind it changes with
  // SetCurrentPrompt. A caller that wants to keep the text must copy it.
  return &g_currentPrompt;
}
void CVyUserIO::SetCurrentPrompt(const CVyString& prompt, bool bRedraw) {
  record("SetCurrentPrompt", text(prompt), bRedraw);
  // The redraw flag is recorded; nothing is printed, even with the echo on.
  g_currentPrompt = prompt;
}
OdInt64 CVyUserIO::GetActiveGlobalKeywords(CVyStringArray& keywords) {
  record("GetActiveGlobalKeywords", &keywords);
  keywords = {make("Yes"), make("No")};
  // Does not fit in 32 bits: narrowed, it would be 2, the same as the narrowed result of
  // GetActiveLocalKeywords.
  return 0x100000002ll;
}
OdInt64 CVyUserIO::GetActiveLocalKeywords(CVyStringArray& keywords) {
  record("GetActiveLocalKeywords", &keywords);
  // In the same order as the global keywords, and different from them, so swapped lists are
  // noticed.
  keywords = {make("Ja"), make("Nein")};
  return 0x200000002ll;
}

CVyUserIO* GetVyUserIO(OdEdCommandContext* pCmdCtx) {
  record("GetVyUserIO", pCmdCtx);
  // An installed object takes precedence whatever the context is; pCmdCtx is only recorded.
  return g_installed ? g_installed : &g_userIO;
}

CVyNoteEditor::CVyNoteEditor(const CVyString& t) : m_text(t) {}
CVyNoteEditor::~CVyNoteEditor() {}
CVyString CVyNoteEditor::GetText() const { return m_text; }
// The values a configuration has before the caller changes any of them: 400 by 300 with word wrap
// on.
CVyNoteEditorConfig::CVyNoteEditorConfig() : width(400), height(300), wordWrap(true) {}
CVyNoteEditorConfig::~CVyNoteEditorConfig() {}

namespace hostctl {
// Gives the built-in object even while another is installed, which GetVyUserIO would not.
CVyUserIO* standInUserIO() { return &g_userIO; }
// Null takes the installed object out again. Ownership stays with the caller, who must uninstall
// it before deleting it.
void installUserIO(CVyUserIO* userIO) { g_installed = userIO; }
void setCommandLineEcho(bool on) { g_echo = on; }
void setPointInput(const OdGePoint3d& point) { g_pointInput = point; }
int liveNoteEditors() { return g_liveEditors; }
// Defined beside the formatter, whose database map is private to that source. The signature here
// must match that definition.
void detachStandInFormatter();
// Puts the shared state back to its starting values between tests. The editor count is left alone
// because it follows objects that may still be alive.
void resetUserIO() {
  g_installed = nullptr;
  g_echo = false;
  g_pointInput = kDefaultPointInput;
  g_initgetFlags = 0;
  // GetActivePrompt's pointer stays good through this; only the text behind it is cleared.
  g_currentPrompt = CVyString();
  g_previous = nullptr;
  // The link to a database lives with the formatter, so it has to be cleared by a call of its own.
  detachStandInFormatter();
}
}  // namespace hostctl

// Test control for managed tests and the demo.
extern "C" {
CVyUserIO* QortStandIn_UserIO() { return hostctl::standInUserIO(); }
// Takes an int because bool has no agreed size across language borders; any value but 0 switches
// the echo on.
void QortStandIn_SetCommandLineEcho(int on) { hostctl::setCommandLineEcho(on != 0); }
// Three plain doubles spare a caller from another language the layout of the point class.
void QortStandIn_SetPointInput(double x, double y, double z) { hostctl::setPointInput(OdGePoint3d(x, y, z)); }
void QortStandIn_ResetUserIO() { hostctl::resetUserIO(); }
}
