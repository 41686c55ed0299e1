// The host's user input at the command line: prompts for values, entity
// and selection picking, file and folder dialogs, prompt texts, keywords
// and the state of the current input. One object belongs to each document;
// every pointer to it is lent. Operations return the host's status.
//
// Overloads of one name are declared in the order the host declares them;
// defaults are the host's.
#pragma once
#include <cstdint>
#include "oda/OdDb.h"
#include "oda/OdGe.h"
#include "qzkernel/CVyKeywordArray.h"
#include "qzkernel/CVyNoteEditor.h"
#include "qzkernel/CVyString.h"
#include "qzkernel/FileNameRetValType.h"
#include "win/Win.h"

// Gives callers one polymorphic object for asking the user something and reading the answer. A
// request goes in through values, const references and const pointers; the answer comes back
// through non-const pointers or references, while the int result carries the status and should be
// examined before the answer is used. Initget takes flags and keywords, InitgetFlags and the two
// GetActive keyword operations read such state back, and the GetPrompt family returns prompt texts
// as values. Calls are dispatched through the virtual table, so the order of the virtual
// declarations is part of the contract with the host.
class CVySelectionSet;
class CVyUnitsFormatter;
class OdEdCommandContext;
class OdResBuf;

// Each virtual takes its table position from its place in the list the compiler sees. Inserting,
// removing or moving one shifts the slots after it, and callers would then reach a different
// operation without a compile error. Static members take no slot.
class CVyUserIO {
 public:
  // The dialogs' result code, kind and options.
  typedef FileNameRetValType _FileNameRetVal;
  // Alternatives, not bits: a dialog is given one of the three values.
  enum _FileNameType { kFileOpen = 0, kFileSave = 1, kFolder = 2 };
  // Separate bits, so both options together make 1 | 2 = 3. In C++ the result of | is an int and
  // has to be cast back to _FileNameFlags before it can be passed.
  enum _FileNameFlags { kNoFlags = 0, kNoOverwritePrompt = 1, kAllowMultiple = 2 };

  // The first virtual declared, so it heads the table and the operations below follow it.
  virtual ~CVyUserIO();

  // Operations the library does not use; they hold their slots.
  virtual bool IsInputActive();
  virtual void CancelInput();

  virtual void Write(const CVyString& text);
  // The default filterMask has bits 0 to 8 and 12 to 18 set and bits 9 to 11 clear. Default
  // arguments are filled in at the call from the static type, so an override that declares other
  // values does not change what callers through CVyUserIO pass. The empty default strings are
  // temporaries that die when the calling expression ends; an implementation must not keep
  // references to them.
  virtual int DoSSGet(int mode, CVySelectionSet* pSelectionSet, int filterMask = 0x7F1FF,
                      const CVyString& addPrompt = CVyString(), const CVyString& removePrompt = CVyString(),
                      const OdGePoint3d* pPoints = nullptr, const OdResBuf* pFilter = nullptr, bool bSingle = false,
                      int cursor = 105, void* pReserved = nullptr);
  // The id comes back through a pointer and the picked point through a reference, so the caller
  // must supply a point variable even when it needs just the entity.
  virtual int DoEntsel(const CVyString& prompt, OdDbObjectId* pEntityId, int entityMode, OdGePoint3d& pickedPoint,
                       CVyString* pKeyword, int selectMode = 2, int cursor = 105, void* pReserved = nullptr);
  // Differs from DoEntsel in that it has no keyword output but adds a nesting mode, a transform
  // and container ids. The transform is a reference and therefore always needs a variable.
  virtual int DoNentsel(const CVyString& prompt, OdDbObjectId* pEntityId, int entityMode, OdGePoint3d& pickedPoint,
                        int nestingMode, OdGeMatrix3d& xform, OdDbObjectId* pContainers, int flags = 0,
                        int cursor = 105, void* pReserved = nullptr);
  // Twin declarations: see oda/VtableFillers.h.
#ifndef SWIG
  virtual OdInt64 GetUserInput(int flags, CVyString* pInput, OdGePoint3d* pPoint);
#endif
  // The guards let each reader meet every overload exactly once: the compiler sees the
  // three-argument form and then this one, SWIG sees this one first. Both guarded copies must be
  // edited together. The return types differ too, int here and OdInt64 for the form with a point.
  virtual int GetUserInput(int flags, CVyString* pInput);
#ifdef SWIG
  virtual OdInt64 GetUserInput(int flags, CVyString* pInput, OdGePoint3d* pPoint);
#endif
  // The two similar names run in opposite directions: const pKeywords is what the caller offers,
  // pKeyword is where a keyword is returned. pKeyword has no default here, so callers must pass
  // something for it.
  virtual int GetPoint(const CVyString& prompt, OdGePoint3d* pPoint, const OdGePoint3d* pBasePoint,
                       CVyString* pKeyword, const CVyKeywordArray* pKeywords = nullptr,
                       const CVyString& defaultText = CVyString(), bool bDashed = false, void* pTracker = nullptr,
                       void* pReserved = nullptr);
  // The default is a reference, so it cannot be left out or passed as null, unlike the pointer
  // default of GetKeyword.
  virtual int GetString(bool bAllowSpaces, const CVyString& prompt, const CVyString& defaultValue,
                        CVyString* pResult, const CVyKeywordArray* pKeywords = nullptr, void* pReserved = nullptr);
  // Takes its keywords as a single text, where the value prompts take a CVyKeywordArray. pDefault
  // is a pointer so that a caller can leave it null and supply no default.
  virtual int GetKeyword(const CVyString& prompt, const CVyString& keywords, CVyString* pResult,
                         const CVyString* pDefault = nullptr, void* pReserved = nullptr);
  // Here pKeywords comes before pKeyword, the reverse of GetPoint and GetCorner. Both may be
  // omitted.
  virtual int GetDouble(const CVyString& prompt, const double& defaultValue, double* pResult,
                        const CVyKeywordArray* pKeywords = nullptr, CVyString* pKeyword = nullptr,
                        const CVyString& text = CVyString(), void* pReserved = nullptr);
  // The default binds as const int&; a double argument would first be converted to a temporary
  // int, so 2.7 arrives as 2.
  virtual int GetInt(const CVyString& prompt, const int& defaultValue, int* pResult,
                     const CVyKeywordArray* pKeywords = nullptr, CVyString* pKeyword = nullptr,
                     const CVyString& text = CVyString(), void* pReserved = nullptr);
  // GetAngle, GetDirection, GetOrient and GetDist have identical parameter lists. Calling one in
  // place of another, or swapping their declarations, compiles cleanly and shows up just as a
  // wrong operation at run time.
  virtual int GetAngle(const CVyString& prompt, const double& defaultValue, double* pResult,
                       const OdGePoint3d* pBasePoint, const CVyKeywordArray* pKeywords = nullptr,
                       CVyString* pKeyword = nullptr, const CVyString& text = CVyString(), bool bDashed = false,
                       void* pTracker = nullptr, void* pReserved = nullptr);
  virtual int GetDirection(const CVyString& prompt, const double& defaultValue, double* pResult,
                           const OdGePoint3d* pBasePoint, const CVyKeywordArray* pKeywords = nullptr,
                           CVyString* pKeyword = nullptr, const CVyString& text = CVyString(), bool bDashed = false,
                           void* pTracker = nullptr, void* pReserved = nullptr);
  virtual int GetOrient(const CVyString& prompt, const double& defaultValue, double* pResult,
                        const OdGePoint3d* pBasePoint, const CVyKeywordArray* pKeywords = nullptr,
                        CVyString* pKeyword = nullptr, const CVyString& text = CVyString(), bool bDashed = false,
                        void* pTracker = nullptr, void* pReserved = nullptr);
  // Takes the same leading arguments as GetPoint but has no bDashed flag, so pTracker directly
  // follows the text. Positional arguments cannot be carried over unchanged.
  virtual int GetCorner(const CVyString& prompt, OdGePoint3d* pCorner, const OdGePoint3d* pBasePoint,
                        CVyString* pKeyword, const CVyKeywordArray* pKeywords = nullptr,
                        const CVyString& text = CVyString(), void* pTracker = nullptr, void* pReserved = nullptr);
  virtual int GetDist(const CVyString& prompt, const double& defaultValue, double* pResult,
                      const OdGePoint3d* pBasePoint, const CVyKeywordArray* pKeywords = nullptr,
                      CVyString* pKeyword = nullptr, const CVyString& text = CVyString(), bool bDashed = false,
                      void* pTracker = nullptr, void* pReserved = nullptr);
#ifndef SWIG
  virtual int GetNoteEditor(CVyNoteEditorPtr& pEditor, int mode, int flags, const CVyString& text = CVyString(),
                            void* pParent = nullptr, void* pReserved = nullptr, bool bModal = false);
#endif
  // The second argument separates the overloads: a configuration pointer here, an int mode in the
  // other. The compiler meets this form second, SWIG first.
  virtual int GetNoteEditor(CVyNoteEditorPtr& pEditor, CVyNoteEditorConfigPtr pConfig, int mode,
                            const CVyString& text = CVyString(), void* pParent = nullptr, void* pReserved = nullptr,
                            bool bModal = false);
#ifdef SWIG
  virtual int GetNoteEditor(CVyNoteEditorPtr& pEditor, int mode, int flags, const CVyString& text = CVyString(),
                            void* pParent = nullptr, void* pReserved = nullptr, bool bModal = false);
#endif
  // Six of the parameters are const CVyString&, so exchanging title, folder, filter, extension,
  // name or caption is not caught by the compiler. The int status and the dialog's own result in
  // pRetVal are two separate outputs.
  virtual int GetFileName(OdIntPtr context, const CVyString& title, const CVyString& initialFolder,
                          _FileNameRetVal* pRetVal, CVyString* pFileName, HWND hParent, _FileNameType type,
                          const CVyString& filter, const CVyString& defaultExtension, const CVyString& defaultName,
                          const CVyString& caption, int* pFilterIndex = nullptr, CVyString* pSelectedFilter = nullptr,
                          _FileNameFlags flags = kNoFlags, OdCodePageId** ppCodePage = nullptr);
  // Same parameters as GetFileName except that the names are returned in an array instead of one
  // string.
  virtual int GetFileNames(OdIntPtr context, const CVyString& title, const CVyString& initialFolder,
                           _FileNameRetVal* pRetVal, CVyStringArray* pFileNames, HWND hParent, _FileNameType type,
                           const CVyString& filter, const CVyString& defaultExtension, const CVyString& defaultName,
                           const CVyString& caption, int* pFilterIndex = nullptr, CVyString* pSelectedFilter = nullptr,
                           _FileNameFlags flags = kNoFlags, OdCodePageId** ppCodePage = nullptr);
  // bModal and type are bool and int, which convert to each other silently; swapping the first and
  // last argument still compiles.
  virtual int MessageBox(bool bModal, const CVyString& text, const CVyString& caption, int type);
#ifndef SWIG
  virtual void Initget(int flags, const CVyKeywordArray& keywords);
  virtual void Initget(int flags, const CVyStringArray& globalKeywords, const CVyStringArray& localKeywords);
#endif
  // This overload comes last for the compiler and first for SWIG; the group of three is fully
  // reversed between the two readers, with the two-array form in the middle both times.
  virtual void Initget(int flags, const CVyString* pKeywordList);
#ifdef SWIG
  virtual void Initget(int flags, const CVyStringArray& globalKeywords, const CVyStringArray& localKeywords);
  virtual void Initget(int flags, const CVyKeywordArray& keywords);
#endif
  virtual void SetIsPrintSelectResults(bool bPrint);
  virtual CVyUnitsFormatter* GetUnitsFormatter();
  virtual void SetPromptExplanation(const CVyString& text);
#ifndef SWIG
  virtual CVyString GetPrompt(const CVyString& prompt, const CVyString& defaultValue);
#endif
  // Neither form has default arguments. Giving defaultValue one would make a call with a single
  // prompt ambiguous.
  virtual CVyString GetPrompt(const CVyString& prompt);
#ifdef SWIG
  virtual CVyString GetPrompt(const CVyString& prompt, const CVyString& defaultValue);
#endif
#ifndef SWIG
  virtual CVyString GetPromptPoint(const CVyString& prompt, const OdGePoint2d* pDefault);
#endif
  // The 2D and 3D forms differ just in the pointer type, so a bare nullptr is ambiguous; a caller
  // without a default point must pass a typed null pointer.
  virtual CVyString GetPromptPoint(const CVyString& prompt, const OdGePoint3d* pDefault);
#ifdef SWIG
  virtual CVyString GetPromptPoint(const CVyString& prompt, const OdGePoint2d* pDefault);
#endif
#ifndef SWIG
  virtual CVyString GetPromptString(const CVyString& prompt, const CVyString* pDefault, const CVyString& suffix);
#endif
  virtual CVyString GetPromptString(const CVyString& prompt, const CVyString* pDefault);
#ifdef SWIG
  virtual CVyString GetPromptString(const CVyString& prompt, const CVyString* pDefault, const CVyString& suffix);
#endif
  // The default is required by reference, so this text builder, like those for reals, angles and
  // integers, has no way to be told that there is none.
  virtual CVyString GetPromptDist(const CVyString& prompt, const double& defaultValue);
  virtual CVyString GetPromptReal(const CVyString& prompt, const double& defaultValue);
  virtual CVyString GetPromptAngle(const CVyString& prompt, const double& defaultValue, bool bOrient = false);
#ifndef SWIG
  virtual CVyString GetPromptInt(const CVyString& prompt, const int& defaultValue, const CVyString& suffix);
#endif
  virtual CVyString GetPromptInt(const CVyString& prompt, const int& defaultValue);
#ifdef SWIG
  virtual CVyString GetPromptInt(const CVyString& prompt, const int& defaultValue, const CVyString& suffix);
#endif
  // Not used by the library; holds its slot.
  virtual CVyString GetPromptCorner(const CVyString& prompt, const OdGePoint3d* pDefault);
  // Both arguments default to null, so it can be called with none.
  virtual CVyString GetPromptKeyword(const CVyString* pKeywords = nullptr, const CVyString* pDefault = nullptr);
  virtual void MessageLoop_Obsolete(bool bWait, bool bDispatch, void* pMessage, CVyNoteEditorPtr& pEditor,
                                    void* pReserved);
  virtual CVySelectionSet* GetPreviousSelectionSet();
#ifndef SWIG
  virtual void SetPreviousSelectionSet(const OdDbObjectId* pIds, int count);
#endif
  // Takes a whole selection set; the other form takes an id array whose length the pointer does
  // not carry, so count has to match it.
  virtual void SetPreviousSelectionSet(CVySelectionSet* pSelectionSet);
#ifdef SWIG
  virtual void SetPreviousSelectionSet(const OdDbObjectId* pIds, int count);
#endif
  // The default comes before the prompt here, the opposite of the other value prompts.
  virtual int GetZoomScale(const double& defaultScale, const CVyString& prompt);
  virtual CVySelectionSet* GetVyCurrentSelectionSet();
  virtual bool IsPending();
  virtual int InitgetFlags();
  // Returns a pointer to a string rather than a copy, unlike the GetPrompt family, so the caller
  // must not free it or write through it.
  virtual const CVyString* GetActivePrompt();
  virtual void SetCurrentPrompt(const CVyString& prompt, bool bRedraw = false);
  // Fills the caller's array with the global names; the local ones need a second call, mirroring
  // the two arrays of Initget.
  virtual OdInt64 GetActiveGlobalKeywords(CVyStringArray& keywords);
  virtual OdInt64 GetActiveLocalKeywords(CVyStringArray& keywords);
  // The last virtual: a slot added after it leaves the positions of the earlier ones unchanged.
  virtual int GetFolderPath(const CVyString& title, const CVyString& initialFolder, int flags, CVyString* pFolder);

  // Being static, it needs no object and no slot. It lacks the context, title and initial folder
  // that lead the parameters of GetFileName; the rest follow in the same order.
  static int GetFileNameStatic_Obsolete(_FileNameRetVal* pRetVal, CVyString* pFileName, HWND hParent,
                                        _FileNameType type, const CVyString& filter, const CVyString& defaultExtension,
                                        const CVyString& defaultName, const CVyString& caption,
                                        int* pFilterIndex = nullptr, CVyString* pSelectedFilter = nullptr,
                                        _FileNameFlags flags = kNoFlags, OdCodePageId** ppCodePage = nullptr);
  static int GetFileNamesStatic_Obsolete(_FileNameRetVal* pRetVal, CVyStringArray* pFileNames, HWND hParent,
                                         _FileNameType type, const CVyString& filter,
                                         const CVyString& defaultExtension, const CVyString& defaultName,
                                         const CVyString& caption, int* pFilterIndex = nullptr,
                                         CVyString* pSelectedFilter = nullptr, _FileNameFlags flags = kNoFlags,
                                         OdCodePageId** ppCodePage = nullptr);

#ifndef SWIG
 protected:
  // Protected, so outside code cannot create a plain CVyUserIO and gets its object from
  // GetVyUserIO; derived classes can still construct the base.
  CVyUserIO();
#endif
};

// Lent: the user input of the document behind pCmdCtx (null allowed).
CVyUserIO* GetVyUserIO(OdEdCommandContext* pCmdCtx);
