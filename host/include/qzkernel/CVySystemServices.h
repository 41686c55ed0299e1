// The host's application services: one object, from GetVySystemServices.
// Every operation of the host's interface up to ExecuteStringOnPause, in
// its order; the positions nothing here reaches are fillers.
#pragma once
#include <cstdarg>
#include <cstdint>
#include "oda/OdArray.h"
#include "oda/OdDb.h"
#include "oda/OdGiDrawableArray.h"
#include "oda/OdGiRasterImage.h"
#include "oda/OdResBuf.h"
#include "oda/OdString.h"
#include "oda/RxObject.h"
#include "oda/VtableFillers.h"
#include "qzkernel/CVyBagFiler.h"
#include "qzkernel/CVyDatabase.h"
#include "qzkernel/CVyGeometryClipper.h"
#include "qzkernel/CVyString.h"
#include "qzkernel/CVyVectorizeDevice.h"

class CVyAPI;
class CVyApplications;
class CVyDocument;
class CVyDocumentManager;
class CVyGeomUtils;
class CVyHostAppServices;
class CVyIO;
class CVyMainFrame;
class CVyProfileManager;
class CVyUI;
class CVyVSTA;
class OdDbAuditInfo;
class OdDbSystemServices;
class QNetworkAccessManager;
class QWidget;

class CVySystemServices {
 public:
  // Switches that steer how a command or expression string is parsed and
  // run: 15 one-byte flags, set up by the host's constructor.
  struct CVyExpressionParserData {
    CVyExpressionParserData();
    ~CVyExpressionParserData();
    bool m_bSuppressSystemOutput;
    bool m_bSuppressCommandOutput;
    bool m_bSuppressCommandNames;
    bool m_bIgnoreLISP;
    bool m_bIgnoreMacroSymbols;
    bool m_bDisableHistory;
    bool m_bSelectionSetModificationsProhibited;
    bool m_bIgnoreDoubleQuotes;
    bool m_bHiddenCommandAllowed;
    bool m_bUCS;
    bool m_bLispResultWanted;
    bool m_bIgnoreWhiteSpace;
    bool m_bContinuousCommand;
    bool m_bUsePickFirst;
    bool m_bUseHoverSelection;
  };

  virtual ~CVySystemServices();
  // The host's password dialog: text is the initial value and receives the
  // answer.
  virtual bool GetPassword(const CVyString& prompt, bool bConfirm, OdString& passwordText);
  virtual void AuditPrintReport(OdDbAuditInfo* pAuditInfo, const CVyString& line);
  virtual CVyString FindFile(const CVyString& fileName, bool bSearchAll = false, OdDbDatabase* pDatabase = nullptr,
                             int nHint = 0);
  virtual bool IsValidFileName(const CVyString& fileName);
  virtual void Write(const CVyString& text, int nTarget = 0);
  virtual void WriteLine(const CVyString& text, int nTarget = 0, bool bImmediate = false);
  // Lent: the main window.
  virtual CVyMainFrame* GetMainFrame();
  virtual int MessageBox(const CVyString& text, const CVyString& caption, OdUInt32 nType);
  // Lent: the host's document manager.
  virtual CVyDocumentManager* GetVyDocumentManager();
  virtual CVyHostAppServices* GetHostAppServices();
  virtual OdDbSystemServices* GetSystemServices();
#ifndef SWIG
  QORT_FILL1(unreached12)
#endif
  // The command processor runs what it is sent; the chain it gives back is
  // the caller's.
  // Twin declarations: see oda/VtableFillers.h.
#ifdef SWIG
  virtual OdResBufPtr SendStringToExecute(const CVyString& command, int nFlags = 0);
  virtual OdResBufPtr SendStringToExecute(const OdChar* pCommand, int nCount, ...);
  virtual OdResBufPtr SendStringToExecute(const OdChar* pCommand, int nCount, va_list args);
  virtual OdResBufPtr SendStringToExecute(const OdChar* pCommand, OdResBufPtr pArgs);
#endif
  virtual OdResBufPtr SendStringToExecute(CVyDocument* pDocument, const OdChar* pCommand, OdResBufPtr pArgs);
#ifndef SWIG
  virtual OdResBufPtr SendStringToExecute(const OdChar* pCommand, OdResBufPtr pArgs);
  virtual OdResBufPtr SendStringToExecute(const OdChar* pCommand, int nCount, va_list args);
  virtual OdResBufPtr SendStringToExecute(const OdChar* pCommand, int nCount, ...);
  virtual OdResBufPtr SendStringToExecute(const CVyString& command, int nFlags = 0);
#endif
#ifndef SWIG
  virtual void QueueExpr(CVyDocument* pDocument, const OdChar* pExpr, int nFlags = 0);
#endif
  virtual void QueueExpr(CVyDocument* pDocument, const OdResBufPtr& pExpr);
#ifdef SWIG
  // The boundary offers the short form only: the host gets 0 as the third.
  virtual void QueueExpr(CVyDocument* pDocument, const OdChar* pExpr);
#endif
  virtual OdSmartPtr<CVyVectorizeDevice> GetVyGDIDevice();
  virtual OdGiRasterImagePtr CreateRasterImage();
  virtual OdArray<CVyString> GetAvailableFonts(int nKind);
  virtual CVyProfileManager* GetVyProfileManager();
  virtual CVyIO* GetVyIO();
  virtual CVyApplications* GetVyApplications();
  virtual CVyVSTA* GetVSTA();
  virtual void ActivateRibbon(bool bActivate);
  virtual void* GetIApplication();
  // The two dialog forms differ in how the parent window is given; the
  // host declares the widget form first.
#ifndef SWIG
  virtual int FileDialog(const int& nMode, CVyStringArray* pFileNames, OdUInt64 hParentWindow, int nFlags,
                         const CVyString& title, const CVyString& initialDir, const CVyString& filter,
                         const CVyString& defaultExt, CVyString* pSelectedFilter = nullptr, void* pOptions = nullptr,
                         int nFilterIndex = 0, void* pReserved = nullptr);
#endif
  virtual int FileDialog(const int& nMode, CVyStringArray* pFileNames, QWidget* pParent, int nFlags,
                         const CVyString& title, const CVyString& initialDir, const CVyString& filter,
                         const CVyString& defaultExt, CVyString* pSelectedFilter = nullptr, void* pOptions = nullptr,
                         int nFilterIndex = 0, void* pReserved = nullptr);
#ifdef SWIG
  virtual int FileDialog(const int& nMode, CVyStringArray* pFileNames, OdUInt64 hParentWindow, int nFlags,
                         const CVyString& title, const CVyString& initialDir, const CVyString& filter,
                         const CVyString& defaultExt, CVyString* pSelectedFilter = nullptr, void* pOptions = nullptr,
                         int nFilterIndex = 0, void* pReserved = nullptr);
#endif
  virtual int FolderDialog(const CVyString& title, const CVyString& initialDir, CVyString* pFolder,
                           QWidget* pParent);
  virtual CVyUI* GetVyUI();
  virtual void Help(const CVyString& topic);
  virtual void ExitApplication(int nCode = 0);
  virtual bool IsApplicationExiting();
  virtual QNetworkAccessManager* GetVyNetworkAccessManager();
  virtual OdSmartPtr<CVyGeometryClipper> CreateGeometryClipper();
  virtual void GetInitialDirPath(int nKind, CVyString& path, int nFlags = 0);
  virtual void SetInitialDirPath(int nKind, const CVyString& path);
  virtual void* GetObjectManager();
  // A filer over the object's data; mode 33 is the host's usual one.
  virtual OdSmartPtr<CVyBagFiler> CreateBagFiler(OdRxObject* pObject, int nMode = 33, void* pContext = nullptr,
                                                 bool bFlag = false);
  virtual bool userBreak();
  virtual void SetUserBreak(bool bBreak = true);
#ifndef SWIG
  QORT_FILL1(unreached44)
#endif
  virtual OdCodePageId GetSystemCodepage();
  virtual void SetSystemCodepage(OdCodePageId codePage);
  virtual bool DoVerb(const OdDbObjectId& objectId);
  virtual bool AddOleDataToClipboard(CVyDocument* pDocument, CVyDatabasePtr pClipboardDatabase, int nFormat, int nFlags);
  // Lent: the host's one geometry-utilities object.
  virtual CVyGeomUtils* GetGeomUtils();
  virtual int GetModelerManufacture();
#ifndef SWIG
  virtual CVyString GetVersion();
#endif
  virtual bool GetVersion(OdInt32* pMajor, OdInt32* pMinor, OdInt32* pBuild, OdUInt64 nFlags);
#ifdef SWIG
  virtual CVyString GetVersion();
#endif
  virtual void SetOEMVersion(const CVyString& version);
  virtual CVyString GetOEMVersion();
  virtual CVyString GetAppDataVersion();
  virtual CVyString GetOpenDefaultExtension();
  virtual void DisableUI(bool bDisable, bool bMenus = true, bool bToolBars = true, bool bCommandLine = true);
#ifndef SWIG
  QORT_FILL4(unreached58)
#endif
  virtual OdRxObjectPtr CreateDrawablePreview(int nWidth, int nHeight, OdUInt32 nBackground,
                                              const OdGiDrawableArray& drawables, void* pParams);
  // Lent: the legacy function interface.
  virtual CVyAPI* GetVyAPI();
#ifndef SWIG
  QORT_FILL1(unreached64)
#endif
  virtual int GetRibbonTheme();
  virtual void SetRibbonTheme(int nTheme);
  virtual void AddOutputDevice(void* pDevice);
  virtual void RemoveOutputDevice(void* pDevice);
  virtual OdResBufPtr ExecuteStringOnPause(CVyDocument* pDocument, const CVyString& command,
                                           void* pContext = nullptr);

 protected:
  CVySystemServices();

 private:
  CVySystemServices(const CVySystemServices&) = delete;
  CVySystemServices& operator=(const CVySystemServices&) = delete;
};

// The host's application services (owned by the host).
CVySystemServices* GetVySystemServices();
