// The host's flat legacy function interface, and the module function that
// hands out the current one. Its operations are reached only through the
// virtual table, so they are declared here in the host's table order: the
// comment before each group gives its positions (0 is the destructor).
// Operations this library never reaches hold their places as placeholders
// SWIG does not see; the reserved blocks stand for groups not offered yet,
// each to be replaced by its declarations as a whole.
#pragma once
#include "oda/OdResBuf.h"
#include "qzkernel/xqb_resbuf.h"
// The records of the later groups, one include each below its range.
// 87-89, 179-327:

// 328-405:

// 406-594:


class CVyDocument;
class CVyDatabase;
class CVyUserIO;
class CVyView;
class CVySelectionSet;
class CVyImages;
class OdDbObjectId;
class OdGePoint2d;
class OdGePoint3d;
class OdGeVector3d;
class OdGeMatrix3d;

// A function the host calls for a registered function code.
typedef int (*xqb_function)();

#ifndef SWIG
// One slot of the table that this library does not reach.
#define QZ_UNEXPOSED(n) virtual void unexposed##n() {}
// One slot of a group that is not offered yet; its block is replaced whole.
#define QZ_RESERVED(n) virtual void reserved##n() {}
// Ten reserved slots, d0 to d9.
#define QZ_RESERVED_10(d)                                                                             \
  QZ_RESERVED(d##0) QZ_RESERVED(d##1) QZ_RESERVED(d##2) QZ_RESERVED(d##3) QZ_RESERVED(d##4)          \
  QZ_RESERVED(d##5) QZ_RESERVED(d##6) QZ_RESERVED(d##7) QZ_RESERVED(d##8) QZ_RESERVED(d##9)
#endif

class CVyAPI {
 public:
  // 0
  virtual ~CVyAPI();

  // 1-51: application registration, configuration, loading, function
  // arguments and results, evaluation, symbols.
  virtual int xqb_regappA(const char* appName);
  virtual int xqb_regappW(const OdChar* appName);
  virtual int xqb_registerA(const char* functionName, int functionCode);
  virtual int xqb_registerW(const OdChar* functionName, int functionCode);
  virtual int xqb_register_paramA(const char* functionName, int parameterIndex, uintptr_t value);
  virtual int xqb_register_paramW(const OdChar* functionName, int parameterIndex, uintptr_t value);
  virtual int xqb_register_funcA(int functionCode, xqb_function function);
  virtual int xqb_register_funcW(int functionCode, xqb_function function);
  virtual int xqb_unregisterA(const char* functionName, int functionCode);
  virtual int xqb_unregisterW(const OdChar* functionName, int functionCode);
  virtual int xqb_getcfgA(const char* name, char* value, int size);
  virtual int xqb_getcfgW(const OdChar* name, OdChar* value, int size);
  virtual int xqb_setcfgA(const char* name, const char* value);
  virtual int xqb_setcfgW(const OdChar* name, const OdChar* value);
  virtual int xqb_loadA(const char* appName);
  virtual int xqb_loadW(const OdChar* appName);
  virtual int xqb_xloadA(const char* appName);
  virtual int xqb_xloadW(const OdChar* appName);
  virtual int xqb_xunloadA(const char* appName);
  virtual int xqb_xunloadW(const OdChar* appName);
  virtual xqb_resbufA* xqb_getargsA();
  virtual xqb_resbufW* xqb_getargsW();
  virtual int xqb_retint(int value);
  virtual int xqb_retreal(double value);
  virtual int xqb_retpoint(const double* point);
  virtual int xqb_retnil();
  virtual int xqb_rett();
  virtual int xqb_retvoid();
  virtual int xqb_retstrA(const char* text);
  virtual int xqb_retstrW(const OdChar* text);
  virtual int xqb_retname(const xqb_name name);
  virtual int xqb_retlistA(const xqb_resbufA* list);
  virtual int xqb_retlistW(const xqb_resbufW* list);
  virtual int xqb_retvalA(const xqb_resbufA* value);
  virtual int xqb_retvalW(const xqb_resbufW* value);
  virtual int xqb_invokeA(const xqb_resbufA* args, xqb_resbufA** result);
  virtual int xqb_invokeW(const xqb_resbufW* args, xqb_resbufW** result);
  virtual int xqb_invoke_lispA(const char* expression, xqb_resbufA** result);
  virtual int xqb_invoke_lispW(const OdChar* expression, xqb_resbufW** result);
  virtual xqb_resbufA* xqb_loadedA();
  virtual xqb_resbufW* xqb_loadedW();
  virtual int xqb_drxloadA(const char* moduleName);
  virtual int xqb_drxloadW(const OdChar* moduleName);
  virtual int xqb_drxunloadA(const char* moduleName);
  virtual int xqb_drxunloadW(const OdChar* moduleName);
  virtual int xqb_getsymA(const char* name, xqb_resbufA** value);
  virtual int xqb_getsymW(const OdChar* name, xqb_resbufW** value);
  virtual int xqb_putsymA(const char* name, xqb_resbufA* value);
  virtual int xqb_putsymW(const OdChar* name, xqb_resbufW* value);
  virtual int xqb_getininameA(char* fileName);
  virtual int xqb_getininameW(OdChar* fileName);

  // 52-86: palettes and toolbars.
  virtual int xqb_palgetnameslistA(xqb_resbufA** names);
  virtual int xqb_palgetnameslistW(xqb_resbufW** names);
  virtual int xqb_palloadA(const char* fileName);
  virtual int xqb_palloadW(const OdChar* fileName);
  virtual int xqb_palunloadA(const char* paletteName);
  virtual int xqb_palunloadW(const OdChar* paletteName);
  virtual int xqb_palshowA(const char* paletteName);
  virtual int xqb_palshowW(const OdChar* paletteName);
  virtual int xqb_palhideA(const char* paletteName);
  virtual int xqb_palhideW(const OdChar* paletteName);
  virtual int xqb_palopendlg();
  virtual int xqb_toolbarmatrixgetnameslistA(xqb_resbufA** names);
  virtual int xqb_toolbarmatrixgetnameslistW(xqb_resbufW** names);
  virtual int xqb_toolbarmatrixtoolbaraddA(const char* toolbarName, int position = -1);
  virtual int xqb_toolbarmatrixtoolbaraddW(const OdChar* toolbarName, int position = -1);
  virtual int xqb_toolbarmatrixtoolbarremoveA(const char* toolbarName);
  virtual int xqb_toolbarmatrixtoolbarremoveW(const OdChar* toolbarName);
  virtual int xqb_toolbarmatrixtoolbarstategetA(const char* toolbarName, int* state);
  virtual int xqb_toolbarmatrixtoolbarstategetW(const OdChar* toolbarName, int* state);
  virtual int xqb_toolbarmatrixtoolbarstatesetA(const char* toolbarName, int state);
  virtual int xqb_toolbarmatrixtoolbarstatesetW(const OdChar* toolbarName, int state);
  virtual int xqb_toolbarstategetA(const char* toolbarName, int* state);
  virtual int xqb_toolbarstategetW(const OdChar* toolbarName, int* state);
  virtual int xqb_toolbarstatesetA(const char* toolbarName, int state);
  virtual int xqb_toolbarstatesetW(const OdChar* toolbarName, int state);
  virtual int xqb_toolbarmatrixstategetA(const char* matrixName, int* state);
  virtual int xqb_toolbarmatrixstategetW(const OdChar* matrixName, int* state);
  virtual int xqb_toolbarmatrixstatesetA(const char* matrixName, int state);
  virtual int xqb_toolbarmatrixstatesetW(const OdChar* matrixName, int state);
  virtual int xqb_all_toolbars_visibleA(bool visible, const char* groupName, int* count);
  virtual int xqb_all_toolbars_visibleW(bool visible, const OdChar* groupName, int* count);
  virtual int xqb_toolbar_existsA(const char* groupName, const char* toolbarName);
  virtual int xqb_toolbar_existsW(const OdChar* groupName, const OdChar* toolbarName);
  virtual int xqb_toolbarstateA(const char* groupName, const char* toolbarName, int* visible, int state, int x,
                                int y);
  virtual int xqb_toolbarstateW(const OdChar* groupName, const OdChar* toolbarName, int* visible, int state, int x,
                                int y);

  // ---- 87-89: pick-first selection (reserved) ----
#ifndef SWIG
  QZ_RESERVED(87) QZ_RESERVED(88) QZ_RESERVED(89)
#endif
  // ---- end of 87-89 ----

  // 90-93: alert and fail.
  virtual int xqb_alertA(const char* message);
  virtual int xqb_alertW(const OdChar* message);
  virtual void xqb_failA(const char* message);
  virtual void xqb_failW(const OdChar* message);

  // 94-97: not reached.
#ifndef SWIG
  QZ_UNEXPOSED(94) QZ_UNEXPOSED(95) QZ_UNEXPOSED(96) QZ_UNEXPOSED(97)
#endif

  // 98-103: result buffers: new, copy, release.
  virtual xqb_resbufA* xqb_newrbA(int type);
  virtual xqb_resbufW* xqb_newrbW(int type);
  virtual int xqb_copyresbufA(xqb_resbufA* target, const xqb_resbufA* source);
  virtual int xqb_copyresbufW(xqb_resbufW* target, const xqb_resbufW* source);
  virtual int xqb_relrbA(xqb_resbufA* chain);
  virtual int xqb_relrbW(xqb_resbufW* chain);

  // 104-107: not reached.
#ifndef SWIG
  QZ_UNEXPOSED(104) QZ_UNEXPOSED(105) QZ_UNEXPOSED(106) QZ_UNEXPOSED(107)
#endif

  // 108-145: commands, environment, memory, character classes, notifications.
  virtual int xqb_cmdA(const xqb_resbufA* command);
  virtual int xqb_cmdW(const xqb_resbufW* command);
  virtual int xqb_initdialog(int mode);
  virtual int xqb_actcmdA(const char* commandName);
  virtual int xqb_actcmdW(const OdChar* commandName);
  virtual int xqb_delcmdA(const char* groupName, const char* commandName);
  virtual int xqb_delcmdW(const OdChar* groupName, const OdChar* commandName);
  virtual int xqb_getcnameA(const char* commandName, char** globalName);
  virtual int xqb_getcnameW(const OdChar* commandName, OdChar** globalName);
  virtual int xqb_snvalidA(const char* tableName, int pipeAllowed);
  virtual int xqb_snvalidW(const OdChar* tableName, int pipeAllowed);
  virtual int xqb_fgetenvA(const char* name, char* value);
  virtual int xqb_fgetenvW(const OdChar* name, OdChar* value);
  virtual int xqb_getenvA(const char* section, const char* name, char* value, int size, int* required);
  virtual int xqb_getenvW(const OdChar* section, const OdChar* name, OdChar* value, int size, int* required);
  virtual int xqb_setenvA(const char* name, const char* value);
  virtual int xqb_setenvW(const OdChar* name, const OdChar* value);
  virtual char* xqb_strmallocA(const char* text);
#ifndef SWIG
  QZ_UNEXPOSED(126)
#endif
  virtual void xqb_strfreeA(char* text);
  virtual void xqb_strfreeW(OdChar* text);
  virtual void* xqb_malloc(unsigned int size);
  virtual void xqb_free(void* block);
  virtual int xqb_isalpha(int c);
  virtual int xqb_isupper(int c);
  virtual int xqb_islower(int c);
  virtual int xqb_isdigit(int c);
  virtual int xqb_isxdigit(int c);
  virtual int xqb_isspace(int c);
  virtual int xqb_ispunct(int c);
  virtual int xqb_isalnum(int c);
  virtual int xqb_isprint(int c);
  virtual int xqb_isgraph(int c);
  virtual int xqb_iscntrl(int c);
  virtual int xqb_toupper(int c);
  virtual int xqb_tolower(int c);
  virtual int xqbi_notify(int code, void* data);
  virtual int xqbi_notify_short(int code, int value);

  // 146-165: system variables, unit conversion, number and angle texts,
  // wildcard match, prompt.
  virtual int xqb_setvarA(const char* name, const xqb_resbufA* value);
  virtual int xqb_setvarW(const OdChar* name, const xqb_resbufW* value);
  virtual int xqb_getvarA(const char* name, xqb_resbufA* value);
  virtual int xqb_getvarW(const OdChar* name, xqb_resbufW* value);
  virtual int xqb_cvunitA(double value, const char* fromUnit, const char* toUnit, double* result);
  virtual int xqb_cvunitW(double value, const OdChar* fromUnit, const OdChar* toUnit, double* result);
  virtual int xqb_angtosA(double angle, int unit, int precision, char* text, int size);
  virtual int xqb_angtosW(double angle, int unit, int precision, OdChar* text, int size);
  virtual int xqb_rtosA(double value, int unit, int precision, char* text, int size);
  virtual int xqb_rtosW(double value, int unit, int precision, OdChar* text, int size);
  virtual int xqb_angtofA(const char* text, int unit, double* angle);
  virtual int xqb_angtofW(const OdChar* text, int unit, double* angle);
  virtual int xqb_distofA(const char* text, int unit, double* distance);
  virtual int xqb_distofW(const OdChar* text, int unit, double* distance);
  virtual int xqb_atofA(const char* text, double* value);
  virtual int xqb_atofW(const OdChar* text, double* value);
  virtual int xqb_wcmatchA(const char* text, const char* pattern);
  virtual int xqb_wcmatchW(const OdChar* text, const OdChar* pattern);
  virtual int xqb_promptA(const char* text);
  virtual int xqb_promptW(const OdChar* text);

  // 166-169: not reached.
#ifndef SWIG
  QZ_UNEXPOSED(166) QZ_UNEXPOSED(167) QZ_UNEXPOSED(168) QZ_UNEXPOSED(169)
#endif

  // 170-178: text and graphics screens, progress bar, selection check.
  virtual int xqb_graphscr();
  virtual int xqb_textscr();
  virtual int xqb_textpage();
  virtual int xqb_cleartextscr();
  virtual int xqb_activate_progress_barA(const char* label, int maximum);
  virtual int xqb_activate_progress_barW(const OdChar* label, int maximum);
  virtual int xqb_hide_progress_bar();
  virtual int xqb_set_progress_state(int state);
  virtual int xqb_selcheck(const xqb_name selectionSet);

  // ---- 179-327: selection sets, entities, symbol tables, geometry and user
  // input, graphics and viewports, native drawing files (reserved) ----
#ifndef SWIG
  QZ_RESERVED(179)
  QZ_RESERVED_10(18) QZ_RESERVED_10(19) QZ_RESERVED_10(20) QZ_RESERVED_10(21) QZ_RESERVED_10(22)
  QZ_RESERVED_10(23) QZ_RESERVED_10(24) QZ_RESERVED_10(25) QZ_RESERVED_10(26) QZ_RESERVED_10(27)
  QZ_RESERVED_10(28) QZ_RESERVED_10(29) QZ_RESERVED_10(30) QZ_RESERVED_10(31)
  QZ_RESERVED(320) QZ_RESERVED(321) QZ_RESERVED(322) QZ_RESERVED(323)
  QZ_RESERVED(324) QZ_RESERVED(325) QZ_RESERVED(326) QZ_RESERVED(327)
#endif
  // ---- end of 179-327 ----

  // ---- 328-405: colours, views and cursor, polyline and spline
  // conversion, hooks and image library, printing and geometry output
  // (reserved) ----
#ifndef SWIG
  QZ_RESERVED(328) QZ_RESERVED(329)
  QZ_RESERVED_10(33) QZ_RESERVED_10(34) QZ_RESERVED_10(35) QZ_RESERVED_10(36) QZ_RESERVED_10(37)
  QZ_RESERVED_10(38) QZ_RESERVED_10(39)
  QZ_RESERVED(400) QZ_RESERVED(401) QZ_RESERVED(402) QZ_RESERVED(403) QZ_RESERVED(404) QZ_RESERVED(405)
#endif
  // ---- end of 328-405 ----

  // ---- 406-594: configuration, registry, files and dictionaries, curve
  // queries and translation, dialog functions, dialog control language,
  // resources, support paths, applications, printers and preferences
  // (reserved) ----
#ifndef SWIG
  QZ_RESERVED(406) QZ_RESERVED(407) QZ_RESERVED(408) QZ_RESERVED(409)
  QZ_RESERVED_10(41) QZ_RESERVED_10(42) QZ_RESERVED_10(43) QZ_RESERVED_10(44) QZ_RESERVED_10(45)
  QZ_RESERVED_10(46) QZ_RESERVED_10(47) QZ_RESERVED_10(48) QZ_RESERVED_10(49) QZ_RESERVED_10(50)
  QZ_RESERVED_10(51) QZ_RESERVED_10(52) QZ_RESERVED_10(53) QZ_RESERVED_10(54) QZ_RESERVED_10(55)
  QZ_RESERVED_10(56) QZ_RESERVED_10(57) QZ_RESERVED_10(58)
  QZ_RESERVED(590) QZ_RESERVED(591) QZ_RESERVED(592) QZ_RESERVED(593) QZ_RESERVED(594)
#endif
  // ---- end of 406-594 ----

  // 595-597: result-buffer conversions to and from the host's result
  // buffers, adding a value.
  virtual int GetResBufXQBW(OdSmartPtr<OdResBuf> source, xqb_resbufW** result, bool wholeChain, bool copyStrings);
  virtual int GetResBufQZW(const xqb_resbufW* source, OdSmartPtr<OdResBuf>& result, int count = -1);
  virtual int AddResBuf(xqb_resbufW** chain, int type, const xqb_u_valW& value);

  // 598-605: accessors and the filter check. The host's compiler lays the
  // forms of one overloaded name out together, the later-declared first, at
  // the place of the first (599 then 600, 601 then 602); GCC lays them out
  // in declaration order. So the compiler sees each pair in table order and
  // SWIG in the host's declaration order, which gives the overload numbers.
  virtual CVyDocument* GetVyDocument();
#ifndef SWIG
  virtual const CVyDatabase* GetVyDatabase() const;
#endif
  virtual CVyDatabase* GetVyDatabase();
#ifdef SWIG
  virtual const CVyDatabase* GetVyDatabase() const;
#endif
#ifndef SWIG
  virtual const CVyUserIO* GetUserIO() const;
#endif
  virtual CVyUserIO* GetUserIO();
#ifdef SWIG
  virtual const CVyUserIO* GetUserIO() const;
#endif
  virtual CVyView* GetActiveVyView();
  virtual bool CheckFilter(const xqb_name name, const xqb_resbufW* filter);
  virtual CVyImages* GetVYImages();

  // 606-609: conversion of result buffers between the A and W forms; each
  // pair as above (the reference form first in the table, the pointer form
  // first in the host's declarations).
#ifndef SWIG
  virtual void ConvertToW(const xqb_resbufA& source, xqb_resbufW& target);
#endif
  virtual xqb_resbufW* ConvertToW(const xqb_resbufA* source, int wholeChain = 0);
#ifdef SWIG
  virtual void ConvertToW(const xqb_resbufA& source, xqb_resbufW& target);
#endif
#ifndef SWIG
  virtual void ConvertToA(const xqb_resbufW& source, xqb_resbufA& target);
#endif
  virtual xqb_resbufA* ConvertToA(const xqb_resbufW* source, int wholeChain = 0);
#ifdef SWIG
  virtual void ConvertToA(const xqb_resbufW& source, xqb_resbufA& target);
#endif

  // Conversions between ADS names, points and matrices and their SDK
  // counterparts (exported statics of the host).
  static int GetADSName(const OdDbObjectId& id, xqb_name name);
  static int GetObjectId(const xqb_name name, OdDbObjectId& id);
  static int GetSSName(const CVySelectionSet* selectionSet, xqb_name name);
  static CVySelectionSet* GetSSPtr(const xqb_name name);
  static int GetPoint3D(const double* point, OdGePoint3d& result);
  static int GetPoint3D(const double* point, OdGeVector3d& result);
  static int GetPointXQB(const OdGePoint3d& point, double* result);
  static int GetPointXQB(const OdGeVector3d& vector, double* result);
  static int GetPointXQB(const OdGePoint2d& point, double* result);
  static int GetMatrix3D(const double (*matrix)[4], OdGeMatrix3d& result);
  static int GetMatrixXQB(const OdGeMatrix3d& matrix, double (*result)[4]);
  static int GetResBuf(const xqb_resbufW* source, int type, xqb_resbufW*& result);

 protected:
  CVyAPI();

 private:
  CVyAPI(const CVyAPI&) = delete;
  CVyAPI& operator=(const CVyAPI&) = delete;
};

// The host's current legacy interface (owned by the host).
CVyAPI* VYAPI();
