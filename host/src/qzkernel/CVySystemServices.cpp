// The stand-in application services: every operation records its call and
// arguments and gives a fixed, recognisable result; nothing runs. Factories
// make a new object per call, handed over with the one reference of its
// creation. A host form of an overloaded operation records its form in
// brackets.
#include "qzkernel/CVySystemServices.h"
#include <QString>
#include "hostctl/Application.h"
#include "hostctl/Record.h"
#include "hostctl/Services.h"

namespace {

// These classes add nothing to their bases; they give the created objects distinct types.
// OdRxObjectImpl supplies the reference counting where one is created.
class StandInRasterImage : public OdGiRasterImage {};
class StandInGDIDevice : public CVyVectorizeDevice {};
class StandInSystemServices : public CVySystemServices {};
class StandInPreview : public OdGiRasterImage {};

StandInSystemServices& standIn() {
  static StandInSystemServices* s = new StandInSystemServices();  // outlives every caller
  return *s;
}
// Null means that nothing is installed, and GetVySystemServices then falls back to the built-in
// object.
CVySystemServices* g_installed = nullptr;
// Both this pointer and the main frame are borrowed, and stay null until their setters below are
// called. The getters pass that null on unchanged.
CVyDocumentManager* g_documentManager = nullptr;
CVyMainFrame* g_mainFrame = nullptr;

// The one device, made on first use and kept for the process.
const OdSmartPtr<CVyVectorizeDevice>& gdiDevice() {
  // The smart pointer itself is allocated and never deleted, so its reference is not released at
  // process exit and the device is not destroyed during static teardown.
  static OdSmartPtr<CVyVectorizeDevice>* device =
      new OdSmartPtr<CVyVectorizeDevice>(OdRxObjectImpl<StandInGDIDevice, CVyVectorizeDevice>::createObject());
  return *device;
}

// Text arguments are converted to OdString before they are recorded, so the record does not depend
// on the lifetime of the caller's string.
OdString text(const CVyString& s) { return OdString(s); }
CVyString vyText(const char* s) { return CVyString(QString::fromUtf8(s)); }
// A new chain of one link, marked with the given type.
OdResBufPtr chain(int restype) { return OdResBuf::newRb(restype); }

}  // namespace

CVySystemServices::CVySystemServices() {}
CVySystemServices::~CVySystemServices() {}

// Every flag starts false except m_bUsePickFirst. The address is recorded here and again in the
// destructor, so the two entries for one object can be paired.
CVySystemServices::CVyExpressionParserData::CVyExpressionParserData()
    : m_bSuppressSystemOutput(false),
      m_bSuppressCommandOutput(false),
      m_bSuppressCommandNames(false),
      m_bIgnoreLISP(false),
      m_bIgnoreMacroSymbols(false),
      m_bDisableHistory(false),
      m_bSelectionSetModificationsProhibited(false),
      m_bIgnoreDoubleQuotes(false),
      m_bHiddenCommandAllowed(false),
      m_bUCS(false),
      m_bLispResultWanted(false),
      m_bIgnoreWhiteSpace(false),
      m_bContinuousCommand(false),
      m_bUsePickFirst(true),
      m_bUseHoverSelection(false) {
  hostctl::record("CVyExpressionParserData::CVyExpressionParserData", this);
}
CVySystemServices::CVyExpressionParserData::~CVyExpressionParserData() {
  hostctl::record("CVyExpressionParserData::~CVyExpressionParserData", this);
}

// The prompt and the flag are recorded; the text is a secret and is not.
bool CVySystemServices::GetPassword(const CVyString& prompt, bool bConfirm, OdString& answer) {
  hostctl::record("CVySystemServices::GetPassword", text(prompt), bConfirm);
  // Whatever the caller had in answer is replaced, and bConfirm has no influence on the result.
  answer = OdString::fromUtf8(hostctl::kStandInPassword);
  return true;
}
void CVySystemServices::AuditPrintReport(OdDbAuditInfo* pAuditInfo, const CVyString& line) {
  hostctl::record("CVySystemServices::AuditPrintReport", pAuditInfo, text(line));
}
CVyString CVySystemServices::FindFile(const CVyString& fileName, bool bSearchAll, OdDbDatabase* pDatabase,
                                      int nHint) {
  hostctl::record("CVySystemServices::FindFile", text(fileName), bSearchAll, pDatabase, nHint);
  // The prefix is added without looking at the disk, so "a.shx" gives "C:/found/a.shx". The other
  // three arguments affect only the record.
  return CVyString(QString("C:/found/") + fileName.toQString());
}
bool CVySystemServices::IsValidFileName(const CVyString& fileName) {
  hostctl::record("CVySystemServices::IsValidFileName", text(fileName));
  return true;
}
void CVySystemServices::Write(const CVyString& s, int nTarget) {
  hostctl::record("CVySystemServices::Write", text(s), nTarget);
}
void CVySystemServices::WriteLine(const CVyString& s, int nTarget, bool bImmediate) {
  hostctl::record("CVySystemServices::WriteLine", text(s), nTarget, bImmediate);
}
CVyMainFrame* CVySystemServices::GetMainFrame() {
  hostctl::record("CVySystemServices::GetMainFrame");
  return g_mainFrame;
}
int CVySystemServices::MessageBox(const CVyString& s, const CVyString& caption, OdUInt32 nType) {
  hostctl::record("CVySystemServices::MessageBox", text(s), text(caption), nType);
  // The answer is 6 whatever nType asks for.
  return 6;
}
CVyDocumentManager* CVySystemServices::GetVyDocumentManager() {
  hostctl::record("CVySystemServices::GetVyDocumentManager");
  return g_documentManager;
}
CVyHostAppServices* CVySystemServices::GetHostAppServices() {
  hostctl::record("CVySystemServices::GetHostAppServices");
  return hostctl::standInHostAppServices();
}
OdDbSystemServices* CVySystemServices::GetSystemServices() {
  hostctl::record("CVySystemServices::GetSystemServices");
  // The opaque services in this class are requested with different numbers: 11, 24, 28, 36 and 40.
  return hostctl::opaqueService<OdDbSystemServices>(11);
}

OdResBufPtr CVySystemServices::SendStringToExecute(const CVyString& command, int nFlags) {
  hostctl::record("CVySystemServices::SendStringToExecute[text]", text(command), nFlags);
  // The five overloads return chains marked 17, 16, 15, 14 and 13, so a caller can tell from the
  // type of the first link which form ran.
  return chain(17);
}
// The variable part is read as the one pointer the boundary passes.
OdResBufPtr CVySystemServices::SendStringToExecute(const OdChar* pCommand, int nCount, ...) {
  va_list args;
  va_start(args, nCount);
  // Exactly one pointer is read whatever nCount says, so the caller has to pass at least one
  // pointer-sized argument; reading a missing one is undefined.
  void* first = va_arg(args, void*);
  va_end(args);
  hostctl::record("CVySystemServices::SendStringToExecute[...]", pCommand, nCount, first);
  return chain(16);
}
// The list is read as nCount integers.
OdResBufPtr CVySystemServices::SendStringToExecute(const OdChar* pCommand, int nCount, va_list args) {
  std::string values;
  // Values are joined with semicolons and none leads: 4, 5 and 6 with nCount 3 give "4;5;6", and
  // nCount 0 gives an empty text. Each argument must really be an int. The list is used up here,
  // but va_end stays with the caller who started it.
  for (int i = 0; i < nCount; ++i) values += (i ? ";" : "") + std::to_string(va_arg(args, int));
  hostctl::record("CVySystemServices::SendStringToExecute[va_list]", pCommand, nCount, values);
  return chain(15);
}
OdResBufPtr CVySystemServices::SendStringToExecute(const OdChar* pCommand, OdResBufPtr pArgs) {
  // The chain is recorded by address and reference count. pArgs is taken by value, so it holds a
  // reference of its own while the count is read. A null chain is recorded with count 0, since
  // numRefs cannot be called through it.
  hostctl::record("CVySystemServices::SendStringToExecute[chain]", pCommand, pArgs.get(),
                  pArgs.isNull() ? 0 : pArgs->numRefs());
  return chain(14);
}
OdResBufPtr CVySystemServices::SendStringToExecute(CVyDocument* pDocument, const OdChar* pCommand,
                                                   OdResBufPtr pArgs) {
  // Counted as in the form without a document, with the document's address recorded first.
  hostctl::record("CVySystemServices::SendStringToExecute[document,chain]", pDocument, pCommand, pArgs.get(),
                  pArgs.isNull() ? 0 : pArgs->numRefs());
  return chain(13);
}
void CVySystemServices::QueueExpr(CVyDocument* pDocument, const OdResBufPtr& pExpr) {
  // The chain comes by const reference here, so this call adds no reference of its own to the
  // recorded count, unlike the SendStringToExecute forms that take it by value.
  hostctl::record("CVySystemServices::QueueExpr[chain]", pDocument, pExpr.get(),
                  pExpr.isNull() ? 0 : pExpr->numRefs());
}
void CVySystemServices::QueueExpr(CVyDocument* pDocument, const OdChar* pExpr, int nFlags) {
  hostctl::record("CVySystemServices::QueueExpr[text]", pDocument, pExpr, nFlags);
}
OdSmartPtr<CVyVectorizeDevice> CVySystemServices::GetVyGDIDevice() {
  hostctl::record("CVySystemServices::GetVyGDIDevice");
  // The returned copy adds a reference to the shared device, so releasing it leaves the device
  // alive. It is the same object that standInGDIDevice hands out.
  return gdiDevice();
}
OdGiRasterImagePtr CVySystemServices::CreateRasterImage() {
  hostctl::record("CVySystemServices::CreateRasterImage");
  // Each call gives a separate image, which goes away when the caller drops its last reference.
  return OdRxObjectImpl<StandInRasterImage, OdGiRasterImage>::createObject();
}
OdArray<CVyString> CVySystemServices::GetAvailableFonts(int nKind) {
  hostctl::record("CVySystemServices::GetAvailableFonts", nKind);
  return hostctl::availableFonts();
}
CVyProfileManager* CVySystemServices::GetVyProfileManager() {
  hostctl::record("CVySystemServices::GetVyProfileManager");
  return hostctl::standInProfileManager();
}
CVyIO* CVySystemServices::GetVyIO() {
  hostctl::record("CVySystemServices::GetVyIO");
  return hostctl::opaqueService<CVyIO>(24);
}
CVyApplications* CVySystemServices::GetVyApplications() {
  hostctl::record("CVySystemServices::GetVyApplications");
  return hostctl::standInApplications();
}
CVyVSTA* CVySystemServices::GetVSTA() {
  hostctl::record("CVySystemServices::GetVSTA");
  return hostctl::standInVSTA();
}
void CVySystemServices::ActivateRibbon(bool bActivate) {
  hostctl::record("CVySystemServices::ActivateRibbon", bActivate);
}
void* CVySystemServices::GetIApplication() {
  hostctl::record("CVySystemServices::GetIApplication");
  return hostctl::opaqueService<void>(28);
}

// Adjacent string literals are joined, so form must be a literal: "widget" yields
// "CVySystemServices::FileDialog[widget]". The other arguments are picked up by name from the
// enclosing function, so both overloads have to keep the same parameter names. Only the parent
// differs in type and is passed in.
#define FILE_DIALOG_RECORD(form, parent)                                                                   \
  hostctl::record("CVySystemServices::FileDialog[" form "]", nMode, pFileNames, parent, nFlags, text(title), \
                  text(initialDir), text(filter), text(defaultExt), pSelectedFilter, pOptions, nFilterIndex,  \
                  pReserved)
int CVySystemServices::FileDialog(const int& nMode, CVyStringArray* pFileNames, QWidget* pParent, int nFlags,
                                  const CVyString& title, const CVyString& initialDir, const CVyString& filter,
                                  const CVyString& defaultExt, CVyString* pSelectedFilter, void* pOptions,
                                  int nFilterIndex, void* pReserved) {
  // The output pointers are recorded as addresses, and nothing is written through them in this
  // body.
  FILE_DIALOG_RECORD("widget", pParent);
  return 1;
}
int CVySystemServices::FileDialog(const int& nMode, CVyStringArray* pFileNames, OdUInt64 hParentWindow, int nFlags,
                                  const CVyString& title, const CVyString& initialDir, const CVyString& filter,
                                  const CVyString& defaultExt, CVyString* pSelectedFilter, void* pOptions,
                                  int nFilterIndex, void* pReserved) {
  FILE_DIALOG_RECORD("window", hParentWindow);
  // The window form returns 2 where the widget form returns 1, which tells the overloads apart.
  return 2;
}
#undef FILE_DIALOG_RECORD

int CVySystemServices::FolderDialog(const CVyString& title, const CVyString& initialDir, CVyString* pFolder,
                                    QWidget* pParent) {
  // pFolder is recorded as an address and no folder is stored through it here.
  hostctl::record("CVySystemServices::FolderDialog", text(title), text(initialDir), pFolder, pParent);
  return 1;
}
CVyUI* CVySystemServices::GetVyUI() {
  hostctl::record("CVySystemServices::GetVyUI");
  return hostctl::standInUI();
}
void CVySystemServices::Help(const CVyString& topic) { hostctl::record("CVySystemServices::Help", text(topic)); }
// Only the call and its code are recorded; the process goes on, and IsApplicationExiting still
// answers false afterwards.
void CVySystemServices::ExitApplication(int nCode) { hostctl::record("CVySystemServices::ExitApplication", nCode); }
bool CVySystemServices::IsApplicationExiting() {
  hostctl::record("CVySystemServices::IsApplicationExiting");
  return false;
}
QNetworkAccessManager* CVySystemServices::GetVyNetworkAccessManager() {
  hostctl::record("CVySystemServices::GetVyNetworkAccessManager");
  return hostctl::opaqueService<QNetworkAccessManager>(36);
}
OdSmartPtr<CVyGeometryClipper> CVySystemServices::CreateGeometryClipper() {
  hostctl::record("CVySystemServices::CreateGeometryClipper");
  return CVyGeometryClipper::createObject();
}
void CVySystemServices::GetInitialDirPath(int nKind, CVyString& path, int nFlags) {
  // This must come before the assignment, because path is both input and output and the record is
  // meant to hold the text the caller passed in.
  hostctl::record("CVySystemServices::GetInitialDirPath", nKind, text(path), nFlags);
  path = vyText("C:/drawings");
}
void CVySystemServices::SetInitialDirPath(int nKind, const CVyString& path) {
  // The path is not kept, so GetInitialDirPath goes on giving "C:/drawings" for any kind.
  hostctl::record("CVySystemServices::SetInitialDirPath", nKind, text(path));
}
void* CVySystemServices::GetObjectManager() {
  hostctl::record("CVySystemServices::GetObjectManager");
  return hostctl::opaqueService<void>(40);
}
OdSmartPtr<CVyBagFiler> CVySystemServices::CreateBagFiler(OdRxObject* pObject, int nMode, void* pContext,
                                                          bool bFlag) {
  hostctl::record("CVySystemServices::CreateBagFiler", pObject, nMode, pContext, bFlag);
  return CVyBagFiler::createObject();
}
bool CVySystemServices::userBreak() {
  hostctl::record("CVySystemServices::userBreak");
  // The result is fixed and does not follow SetUserBreak: after SetUserBreak(false) it is still
  // true.
  return true;
}
void CVySystemServices::SetUserBreak(bool bBreak) { hostctl::record("CVySystemServices::SetUserBreak", bBreak); }
OdCodePageId CVySystemServices::GetSystemCodepage() {
  hostctl::record("CVySystemServices::GetSystemCodepage");
  // This stays the same after SetSystemCodepage, which records its argument as an int and stores
  // nothing.
  return CP_ANSI_1252;
}
void CVySystemServices::SetSystemCodepage(OdCodePageId codePage) {
  hostctl::record("CVySystemServices::SetSystemCodepage", int(codePage));
}
bool CVySystemServices::DoVerb(const OdDbObjectId& objectId) {
  // The id is recorded as the address of its stub, so two ids for the same stub give the same
  // value in the record.
  hostctl::record("CVySystemServices::DoVerb", static_cast<const void*>(objectId.stub()));
  return true;
}
bool CVySystemServices::AddOleDataToClipboard(CVyDocument* pDocument, CVyDatabasePtr pDatabase, int nFormat,
                                              int nFlags) {
  // pDatabase is passed by value, so the recorded count includes the reference held by the
  // parameter; a null database is recorded with 0.
  hostctl::record("CVySystemServices::AddOleDataToClipboard", pDocument, pDatabase.get(),
                  pDatabase.isNull() ? 0 : pDatabase->numRefs(), nFormat, nFlags);
  return true;
}
CVyGeomUtils* CVySystemServices::GetGeomUtils() {
  hostctl::record("CVySystemServices::GetGeomUtils");
  return hostctl::standInGeomUtils();
}
int CVySystemServices::GetModelerManufacture() {
  hostctl::record("CVySystemServices::GetModelerManufacture");
  return 2;
}
bool CVySystemServices::GetVersion(OdInt32* pMajor, OdInt32* pMinor, OdInt32* pBuild, OdUInt64 nFlags) {
  // The three number pointers are recorded as addresses and not written through. The bracketed
  // form separates this call from the text overload, which takes no arguments.
  hostctl::record("CVySystemServices::GetVersion[numbers]", pMajor, pMinor, pBuild, nFlags);
  return true;
}
CVyString CVySystemServices::GetVersion() {
  hostctl::record("CVySystemServices::GetVersion[text]");
  return vyText("24.1");
}
void CVySystemServices::SetOEMVersion(const CVyString& version) {
  hostctl::record("CVySystemServices::SetOEMVersion", text(version));
}
CVyString CVySystemServices::GetOEMVersion() {
  hostctl::record("CVySystemServices::GetOEMVersion");
  // The text is constant and does not reflect what SetOEMVersion was given.
  return vyText("OEM 1");
}
CVyString CVySystemServices::GetAppDataVersion() {
  hostctl::record("CVySystemServices::GetAppDataVersion");
  return vyText("R24");
}
CVyString CVySystemServices::GetOpenDefaultExtension() {
  hostctl::record("CVySystemServices::GetOpenDefaultExtension");
  return vyText("dwg");
}
void CVySystemServices::DisableUI(bool bDisable, bool bMenus, bool bToolBars, bool bCommandLine) {
  hostctl::record("CVySystemServices::DisableUI", bDisable, bMenus, bToolBars, bCommandLine);
}
OdRxObjectPtr CVySystemServices::CreateDrawablePreview(int nWidth, int nHeight, OdUInt32 nBackground,
                                                       const OdGiDrawableArray& drawables, void* pParams) {
  // The array is recorded by its address and its size, so the drawables themselves are not listed.
  // The requested width and height do not shape the preview object that is returned.
  hostctl::record("CVySystemServices::CreateDrawablePreview", nWidth, nHeight, nBackground, &drawables,
                  drawables.size(), pParams);
  return OdRxObjectImpl<StandInPreview, OdGiRasterImage>::createObject();
}
CVyAPI* CVySystemServices::GetVyAPI() {
  hostctl::record("CVySystemServices::GetVyAPI");
  return hostctl::standInVyAPI();
}
int CVySystemServices::GetRibbonTheme() {
  hostctl::record("CVySystemServices::GetRibbonTheme");
  // The theme is 3 even after SetRibbonTheme was called with another number.
  return 3;
}
void CVySystemServices::SetRibbonTheme(int nTheme) { hostctl::record("CVySystemServices::SetRibbonTheme", nTheme); }
void CVySystemServices::AddOutputDevice(void* pDevice) {
  // The device is neither kept nor owned, so adding and removing need not be paired here.
  hostctl::record("CVySystemServices::AddOutputDevice", pDevice);
}
void CVySystemServices::RemoveOutputDevice(void* pDevice) {
  hostctl::record("CVySystemServices::RemoveOutputDevice", pDevice);
}
OdResBufPtr CVySystemServices::ExecuteStringOnPause(CVyDocument* pDocument, const CVyString& command,
                                                    void* pContext) {
  hostctl::record("CVySystemServices::ExecuteStringOnPause", pDocument, text(command), pContext);
  // The mark 69 differs from the ones SendStringToExecute uses, so the two operations can be told
  // apart by their results.
  return chain(69);
}

CVySystemServices* GetVySystemServices() {
  hostctl::record("GetVySystemServices");
  // An installed object wins over the built-in one. The call is recorded in both cases, before the
  // choice is made.
  return g_installed ? g_installed : &standIn();
}

namespace hostctl {
// Passing null brings the built-in object back. Ownership is not taken and a previous object is
// not deleted, so the caller must keep services alive for as long as it is installed.
void installSystemServices(CVySystemServices* services) { g_installed = services; }
// Gives the built-in object even while another one is installed, and leaves no record, unlike
// GetVySystemServices.
CVySystemServices* standInSystemServices() { return &standIn(); }
// The raw pointer is borrowed: the kept smart pointer holds the reference, so the caller must not
// release it. The first use creates the device.
CVyVectorizeDevice* standInGDIDevice() { return gdiDevice().get(); }
// The manager is only pointed to, so it has to outlive its use through GetVyDocumentManager or be
// replaced with null first.
void setDocumentManager(CVyDocumentManager* manager) { g_documentManager = manager; }
void setMainFrame(CVyMainFrame* frame) { g_mainFrame = frame; }
}  // namespace hostctl
