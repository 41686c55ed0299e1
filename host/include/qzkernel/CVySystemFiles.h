// The configured files, folders and search paths of a profile. The host
// owns the object; a profile lends it.
#pragma once
#include "oda/VtableFillers.h"
#include "qzkernel/CVyString.h"

// Every property in the order of the host's interface, after its virtual
// destructor: LIST(n) a search path (GetN, SetN), TEXT(n) one file or folder
// (GetN, SetN), KEYED(n) a text held under a key (GetN(key), SetN(key,
// text)), READ_ONLY(n) a text without a setter, NOT_REACHED(n) a filler
// (oda/VtableFillers.h). The interface below and the stand-in are made
// from this one list. (Kept in this header: SWIG does not follow #include.)
#define CVY_SYSTEM_FILES_PROPERTIES(LIST, TEXT, KEYED, READ_ONLY, NOT_REACHED) \
  LIST(SupportPath) LIST(DrawingsPath) LIST(MenusPath) LIST(FontsPath) \
  TEXT(FontCachePath) TEXT(TempPath) TEXT(HelpFile) TEXT(PlotFile) TEXT(PlotStyleTablesPath) TEXT(WBLOCKPath) \
  TEXT(LibFileLocPath) TEXT(MultilineStylePath) TEXT(LinetypesPath) TEXT(AutosavePath) TEXT(AliasPath) \
  KEYED(ProjectFilePath) \
  LIST(WorkspacePath) LIST(DriversPath) \
  TEXT(MenuFile) TEXT(EnterpriseMenuFile) TEXT(CustomIconPath) TEXT(DefaultInternetURL) \
  READ_ONLY(ConfigFile) \
  TEXT(TextEditor) TEXT(MainDictionary) TEXT(CustomDictionary) TEXT(AltFontFile) TEXT(FontFileMap) \
  TEXT(PrintFile) TEXT(PrintSpoolExecutable) TEXT(PostScriptPrologFile) TEXT(PrintSpoolerPath) \
  LIST(PrinterConfigPath) LIST(PrinterDescPath) LIST(PrinterStyleSheetPath) LIST(ColorBookPath) \
  TEXT(ValnorTemplateFile) TEXT(PageSetupOverridesTemplateFile) \
  LIST(ToolPalettePath) \
  TEXT(LogFilePath) TEXT(DGNMapFilePath) TEXT(PlotLogFilePath) TEXT(TemplateDWGPath) TEXT(TempXRefPath) \
  LIST(TextureMapPath) \
  TEXT(AltTabletMenuFile) \
  NOT_REACHED(unreached92) \
  TEXT(VSTATemplatesPath) TEXT(VSTAHostId) TEXT(XRefPath) TEXT(PrintSettingsPath) \
  READ_ONLY(ApplicationPath) READ_ONLY(UserDataPath) \
  LIST(DrawingBorderPaths) LIST(TitleBlockPaths) \
  READ_ONLY(SessionFolder)

#define CVY_SYSTEM_FILES_LIST(Name) \
  virtual CVyStringArray Get##Name() = 0; \
  virtual void Set##Name(const CVyStringArray& value) = 0;
#define CVY_SYSTEM_FILES_TEXT(Name) \
  virtual CVyString Get##Name() = 0; \
  virtual void Set##Name(const CVyString& value) = 0;
#define CVY_SYSTEM_FILES_KEYED(Name) \
  virtual CVyString Get##Name(const CVyString& key) = 0; \
  virtual void Set##Name(const CVyString& key, const CVyString& value) = 0;
#define CVY_SYSTEM_FILES_READ_ONLY(Name) virtual CVyString Get##Name() = 0;
#ifdef SWIG
#define CVY_SYSTEM_FILES_NOT_REACHED(Name)
#else
#define CVY_SYSTEM_FILES_NOT_REACHED(Name) QORT_FILL1(Name)
#endif

class CVySystemFiles {
 public:
  virtual ~CVySystemFiles();
  CVY_SYSTEM_FILES_PROPERTIES(CVY_SYSTEM_FILES_LIST, CVY_SYSTEM_FILES_TEXT, CVY_SYSTEM_FILES_KEYED,
                              CVY_SYSTEM_FILES_READ_ONLY, CVY_SYSTEM_FILES_NOT_REACHED)

 protected:
  CVySystemFiles();

 private:
  CVySystemFiles(const CVySystemFiles&) = delete;
  CVySystemFiles& operator=(const CVySystemFiles&) = delete;
};
