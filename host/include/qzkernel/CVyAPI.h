// The host's flat legacy function interface, and the module function that
// hands out the current one. Its operations are reached only through the
// virtual table, so they are declared here in the host's table order: the
// comment before each group gives its positions (0 is the destructor).
// Fillers hold the positions this library never reaches, and twin
// declarations keep SWIG's overload numbers (oda/VtableFillers.h).
#pragma once
#include "oda/OdResBuf.h"
#include "oda/VtableFillers.h"
#include "qzkernel/xqb_resbuf.h"
// The records of the later groups, one include each below its range.
// 87-89, 179-327:
#include "qzkernel/xqb_tablet.h"
#include "qzkernel/xqb_wrzinfo.h"

// 328-405:
#include "qzkernel/xqb_display.h"

// 406-594:
#include "qzkernel/xqb_dialog.h"


// These types are only named here, which is enough because the interface passes them by pointer or
// reference. Code that uses a member of one, for example on the result of GetVyDatabase, must
// include that class's own header too.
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

class CVyAPI {
 public:
  // 0
  virtual ~CVyAPI();

  // 1-51: application registration, configuration, loading, function
  // arguments and results, evaluation, symbols.
  virtual int xqb_regappA(const char* appName);
  // Where an operation has two forms, A takes char text and W takes OdChar text, and the two sit
  // at neighbouring positions: xqb_regappA is 1 and this is 2. Each has its own entry, so
  // declaring one form without the other, or without a placeholder for it, moves what follows.
  virtual int xqb_regappW(const OdChar* appName);
  virtual int xqb_registerA(const char* functionName, int functionCode);
  virtual int xqb_registerW(const OdChar* functionName, int functionCode);
  // The value travels as an integer as wide as a pointer, so an address has to be cast by the
  // caller and nothing here records what it refers to. Its meaning rests on what the host expects
  // for that parameter index.
  virtual int xqb_register_paramA(const char* functionName, int parameterIndex, uintptr_t value);
  virtual int xqb_register_paramW(const OdChar* functionName, int parameterIndex, uintptr_t value);
  // No text is passed, so both forms have the same signature and the compiler cannot notice one
  // used for the other; they are still two entries, 7 and 8. The function code is the link to the
  // name given to xqb_registerA or xqb_registerW. The function is passed as a bare address, so the
  // module that holds it must stay loaded for as long as the host may call it.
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
  // There is no status beside the returned pointer, so the pointer itself is all a caller has to
  // tell arguments from none. Test it before following the chain.
  virtual xqb_resbufA* xqb_getargsA();
  virtual xqb_resbufW* xqb_getargsW();
  // The type of a result is chosen by the function's name, not by overloading. xqb_retint(2.7)
  // therefore compiles and passes 2, while xqb_retreal(2) passes 2.0.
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
  // The int is taken by the status, so buffers come back through a pointer to the caller's head
  // pointer. Set that pointer to null before the call; then a call that stored nothing can be told
  // from one that did.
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
  // The buffer is not const here, unlike the one xqb_setvarA takes, so the signature leaves the
  // host free to change it. Pass a copy when the contents are still needed unchanged.
  virtual int xqb_putsymA(const char* name, xqb_resbufA* value);
  virtual int xqb_putsymW(const OdChar* name, xqb_resbufW* value);
  // The call carries no length, so the host cannot be told how large the buffer is. The caller
  // must provide room for the longest file name it expects, including the terminating zero.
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
  // The state comes back through the pointer and the int is returned beside it, so the two must
  // not be confused: a returned value is not the toolbar's state. The setter at the next pair of
  // positions takes the state by value.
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

  // ---- 87-89: pick-first selection ----
  virtual int xqb_ssgetfirstA(xqb_resbufA** gripSet, xqb_resbufA** pickFirstSet);
  virtual int xqb_ssgetfirstW(xqb_resbufW** gripSet, xqb_resbufW** pickFirstSet);
  // The setter takes two names, while the getters at 87 and 88 hand back result buffers. To
  // restore a selection read earlier, take the names out of the buffers first. Both parameters
  // have the same type, so the compiler accepts them in the wrong order: the grip set comes first.
  virtual int xqb_sssetfirst(const xqb_name gripSet, const xqb_name pickFirstSet);
  // ---- end of 87-89 ----

  // 90-93: alert and fail.
  virtual int xqb_alertA(const char* message);
  virtual int xqb_alertW(const OdChar* message);
  virtual void xqb_failA(const char* message);
  virtual void xqb_failW(const OdChar* message);

  // 94-97: not reached.
#ifndef SWIG
  QORT_FILL4(unreached94)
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
  QORT_FILL4(unreached104)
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
  QORT_FILL1(unreached126)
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
  QORT_FILL4(unreached166)
#endif

  // 170-178: text and graphics screens, progress bar, selection check.
  virtual int xqb_graphscr();
  virtual int xqb_textscr();
  virtual int xqb_textpage();
  virtual int xqb_cleartextscr();
  // No argument of these calls names a progress bar, so they depend on state the host keeps from
  // one call to the next. Activate first, since the state set later is measured against the
  // maximum given here, and hide on each way out, errors included.
  virtual int xqb_activate_progress_barA(const char* label, int maximum);
  virtual int xqb_activate_progress_barW(const OdChar* label, int maximum);
  virtual int xqb_hide_progress_bar();
  virtual int xqb_set_progress_state(int state);
  virtual int xqb_selcheck(const xqb_name selectionSet);

  // ---- 179-327: selection sets, entities, symbol tables, geometry and user
  // input, graphics and viewports, native drawing files ----

  // 179-193: selection sets. A name the host gives back is written into
  // the caller's (non-const) name.
  virtual int xqb_ssgetA(const char* mode, const void* first, const void* second, const xqb_resbufA* filter,
                         xqb_name selectionSet);
  // The first two values are untyped, so the compiler accepts a point, a buffer or a name alike
  // and cannot check them against the mode. The mode decides what they must be, so read and change
  // the three arguments together.
  virtual int xqb_ssgetW(const OdChar* mode, const void* first, const void* second, const xqb_resbufW* filter,
                         xqb_name selectionSet);
  // The name is const, so the caller's copy still holds its old value after the set is freed. Stop
  // using that copy, and free each set once.
  virtual int xqb_ssfree(const xqb_name selectionSet);
  virtual int xqb_sslength(const xqb_name selectionSet, int* length);
  // Three names follow one another with the same type, so their order needs care: the entity, the
  // set it joins, and then the one the host writes. The result is not const for that reason.
  // xqb_ssmemb and xqb_ssdel also take the entity before the set.
  virtual int xqb_ssadd(const xqb_name entity, const xqb_name selectionSet, xqb_name result, bool unique = true);
  virtual int xqb_ssname(const xqb_name selectionSet, int index, xqb_name entity);
  virtual int xqb_ssnamexA(xqb_resbufA** info, const xqb_name selectionSet, int index, int flags = 0);
  virtual int xqb_ssnamexW(xqb_resbufW** info, const xqb_name selectionSet, int index, int flags = 0);
  virtual int xqb_ssdbnr(const xqb_name selectionSet, int* number);
  virtual int xqb_ssmemb(const xqb_name entity, const xqb_name selectionSet);
  virtual int xqb_ssdel(const xqb_name entity, const xqb_name selectionSet);
  virtual int xqb_ssdel_all(const xqb_name selectionSet);
  // The argument is a pointer to rows of four doubles. A double[4][4] converts to it, while a flat
  // double[16] does not. Rows lie one after another, so transform[2][3] is element 2 * 4 + 3 = 11
  // of the block. The type does not carry the number of rows, so a shorter array would compile
  // too.
  virtual int xqb_xformss(const xqb_name selectionSet, const double (*transform)[4]);
  virtual int xqb_norm_dxfcode(int code);
  virtual int xqbi_ssinc(const xqb_name selectionSet);

  // 194-218: entities. The data queries return the head of a host chain.
  virtual int xqb_entnext(const xqb_name entity, xqb_name next);
  virtual int xqb_entpos(int position, xqb_name entity);
  virtual int xqb_entlast(xqb_name entity);
  virtual int xqb_entdel(const xqb_name entity);
  // The data comes back as the return value, so there is no separate status: test the pointer
  // before walking the chain. The option defaults to false, whereas xqb_entget_dbhookA has a flag
  // that defaults to true, so the two are not interchangeable when called with one argument.
  virtual xqb_resbufA* xqb_entgetA(const xqb_name entity, bool option = false);
  virtual xqb_resbufW* xqb_entgetW(const xqb_name entity, bool option = false);
  virtual xqb_resbufA* xqb_entgetxA(const xqb_name entity, const xqb_resbufA* applications, bool option = false);
  virtual xqb_resbufW* xqb_entgetxW(const xqb_name entity, const xqb_resbufW* applications, bool option = false);
  virtual int xqb_entmodA(const xqb_resbufA* data);
  virtual int xqb_entmodW(const xqb_resbufW* data);
  virtual int xqb_entmakeA(const xqb_resbufA* data);
  virtual int xqb_entmakeW(const xqb_resbufW* data);
  // This differs from xqb_entmakeA by the name that the host writes. With xqb_entmakeA a caller
  // that needs the new entity has to find it by another call, such as xqb_entlast.
  virtual int xqb_entmakexA(const xqb_resbufA* data, xqb_name entity);
  virtual int xqb_entmakexW(const xqb_resbufW* data, xqb_name entity);
  virtual int xqb_entupd(const xqb_name entity);
  virtual int xqb_entcheck(const xqb_name entity);
  virtual int xqb_entselA(const char* prompt, xqb_name entity, double* point);
  virtual int xqb_entselW(const OdChar* prompt, xqb_name entity, double* point);
  // The name, the point, the matrix and the container chain are all outputs, so each needs storage
  // of the caller's. The matrix is not const here, in contrast to xqb_xformss, because the host
  // fills it.
  virtual int xqb_nentselA(const char* prompt, xqb_name entity, double* point, double (*transform)[4],
                           xqb_resbufA** containers);
  virtual int xqb_nentselW(const OdChar* prompt, xqb_name entity, double* point, double (*transform)[4],
                           xqb_resbufW** containers);
  virtual int xqb_nentselpA(const char* prompt, xqb_name entity, double* point, int pickFlag,
                            double (*transform)[4], xqb_resbufA** containers);
  virtual int xqb_nentselpW(const OdChar* prompt, xqb_name entity, double* point, int pickFlag,
                            double (*transform)[4], xqb_resbufW** containers);
  virtual int xqb_nentselpexA(const char* prompt, xqb_name entity, double* point, int pickFlag,
                              double (*transform)[4], xqb_resbufA** containers, int selectionMode, int* marker);
  virtual int xqb_nentselpexW(const OdChar* prompt, xqb_name entity, double* point, int pickFlag,
                              double (*transform)[4], xqb_resbufW** containers, int selectionMode, int* marker);
  virtual int xqb_hatch(const xqb_name boundary, xqb_name hatch);

  // 219-238: symbol tables.
  virtual xqb_resbufA* xqb_tblnextA(const char* tableName, int rewind);
  // No cursor is passed, so the position in the table is state held by the host. Start a walk with
  // a nonzero rewind and continue with 0. Two walks of one table cannot be interleaved, and a
  // search with setNext set, between two steps, can move the position too.
  virtual xqb_resbufW* xqb_tblnextW(const OdChar* tableName, int rewind);
  virtual xqb_resbufA* xqb_tblsearchA(const char* tableName, const char* entryName, int setNext);
  // setNext lets a search affect where a later xqb_tblnextW continues. Pass 0 when looking up an
  // entry in the middle of a walk.
  virtual xqb_resbufW* xqb_tblsearchW(const OdChar* tableName, const OdChar* entryName, int setNext);
  virtual int xqb_tblobjnameA(const char* tableName, const char* entryName, xqb_name entity);
  virtual int xqb_tblobjnameW(const OdChar* tableName, const OdChar* entryName, xqb_name entity);
  virtual int xqb_tblmodA(const xqb_resbufA* data);
  virtual int xqb_tblmodW(const xqb_resbufW* data);
  virtual int xqb_tblmakeA(const xqb_resbufA* data);
  virtual int xqb_tblmakeW(const xqb_resbufW* data);
  virtual int xqb_tblsetA(const char* tableName, const char* entryName);
  virtual int xqb_tblsetW(const OdChar* tableName, const OdChar* entryName);
  virtual int xqb_tblrenA(const char* tableName, const char* oldName, const char* newName);
  virtual int xqb_tblrenW(const OdChar* tableName, const OdChar* oldName, const OdChar* newName);
  virtual int xqb_tbldelA(const char* tableName, const char* entryName);
  virtual int xqb_tbldelW(const OdChar* tableName, const OdChar* entryName);
  virtual int xqb_tblpurgeA(const char* tableName, const char* entryName);
  virtual int xqb_tblpurgeW(const OdChar* tableName, const OdChar* entryName);
  virtual int xqb_tblcheckrefA(const char* tableName, const char* entryName);
  virtual int xqb_tblcheckrefW(const OdChar* tableName, const OdChar* entryName);

  // 239-266: geometry and user input. Sizes of output buffers are size_t.
  virtual int xqb_inters(const double* from1, const double* to1, const double* from2, const double* to2,
                         int onSegments, double* result);
  // This and xqb_distance return the value itself and xqb_polar returns nothing, so none of the
  // three reports a status. A caller has to check its points beforehand.
  virtual double xqb_angle(const double* from, const double* to);
  virtual double xqb_distance(const double* from, const double* to);
  virtual void xqb_polar(const double* point, double angle, double distance, double* result);
  // There is no prompt and no result here: the flags and keywords have to be kept by the host for
  // an input call that follows. Make the call directly before the input it is meant for, and
  // repeat it for each prompt in a loop.
  virtual int xqb_initgetA(int flags, const char* keywords);
  virtual int xqb_initgetW(int flags, const OdChar* keywords);
  virtual int xqb_getangleA(const double* base, const char* prompt, double* result);
  virtual int xqb_getangleW(const double* base, const OdChar* prompt, double* result);
  virtual int xqb_getcornerA(const double* base, const char* prompt, double* result);
  virtual int xqb_getcornerW(const double* base, const OdChar* prompt, double* result);
  virtual int xqb_getdistA(const double* base, const char* prompt, double* result);
  virtual int xqb_getdistW(const double* base, const OdChar* prompt, double* result);
  virtual int xqb_getorientA(const double* base, const char* prompt, double* result);
  virtual int xqb_getorientW(const double* base, const OdChar* prompt, double* result);
  virtual int xqb_getpointA(const double* base, const char* prompt, double* result);
  virtual int xqb_getpointW(const double* base, const OdChar* prompt, double* result);
  virtual int xqb_getintA(const char* prompt, int* result);
  virtual int xqb_getintW(const OdChar* prompt, int* result);
  // The size is a size_t here, while functions such as xqb_findfileA take an int. In a 64-bit
  // build these have different widths, and declaring this one as int could leave the upper half of
  // the argument undefined, so that the host reads a wrong capacity. Keep each type as it is
  // declared.
  virtual int xqb_getkwordA(const char* prompt, char* result, size_t size);
  virtual int xqb_getkwordW(const OdChar* prompt, OdChar* result, size_t size);
  virtual int xqb_getrealA(const char* prompt, double* result);
  virtual int xqb_getrealW(const OdChar* prompt, double* result);
  virtual int xqb_getinputA(char* result, size_t size);
  virtual int xqb_getinputW(OdChar* result, size_t size);
  virtual int xqb_getstringA(int allowSpaces, const char* prompt, char* result, size_t size);
  virtual int xqb_getstringW(int allowSpaces, const OdChar* prompt, OdChar* result, size_t size);
  virtual void xqb_setosnapinactive(int inactive);
  virtual int xqb_usrbrk();

  // 267-306: menu commands, files, graphics input and output, object
  // snap, text boxes, dragging, viewports and tablet.
  // The function the host calls while dragging (the caller keeps it alive).
  typedef int (*xqb_dragsample)(double* point, double (*transform)[4]);
  virtual int xqb_menucmdA(const char* command);
  virtual int xqb_menucmdW(const OdChar* command);
  virtual int xqb_findfileA(const char* fileName, char* result, int size);
  virtual int xqb_findfileW(const OdChar* fileName, OdChar* result, int size);
  // The answer goes into one buffer supplied by the caller, hence the single pointer. The three
  // texts before the flags have the same type and are told apart by their order alone: title,
  // default name, extension.
  virtual int xqb_getfiledA(const char* title, const char* defaultName, const char* extension, int flags,
                            xqb_resbufA* result);
  virtual int xqb_getfiledW(const OdChar* title, const OdChar* defaultName, const OdChar* extension, int flags,
                            xqb_resbufW* result);
  virtual int xqb_handentA(const char* handle, xqb_name entity);
  virtual int xqb_handentW(const OdChar* handle, xqb_name entity);
  virtual int xqb_transA(const double* point, const xqb_resbufA* from, const xqb_resbufA* to, int displacement,
                         double* result);
  virtual int xqb_transW(const double* point, const xqb_resbufW* from, const xqb_resbufW* to, int displacement,
                         double* result);
  virtual int xqb_redraw(const xqb_name entity, int mode);
  virtual int xqb_regen(int allViewports);
  virtual int xqb_grreadA(int track, int* type, xqb_resbufA* result, bool option = false);
  virtual int xqb_grreadW(int track, int* type, xqb_resbufW* result, bool option = false);
  // Pair this with xqb_release_grread on each way out of the reading loop, including cancellation
  // and errors. Otherwise the capture outlives the code that asked for it.
  virtual int xqb_capture_grread();
  virtual int xqb_release_grread();
  virtual int xqb_grdraw(const double* from, const double* to, int colour, int highlight);
  virtual int xqb_grvecsA(const xqb_resbufA* vectors, const double (*transform)[4]);
  virtual int xqb_grvecsW(const xqb_resbufW* vectors, const double (*transform)[4]);
  // Default arguments are filled in where the call is compiled and are not part of the table.
  // xqb_grtextA(0) reaches the host as box 0, a null text and highlight 0. Changing a default here
  // therefore affects only callers that are compiled again.
  virtual int xqb_grtextA(int box, const char* text = nullptr, int highlight = 0);
  virtual int xqb_grtextW(int box, const OdChar* text = nullptr, int highlight = 0);
  virtual int xqb_grclear();
  virtual int xqb_osnapA(const double* point, const char* modes, double* result);
  virtual int xqb_osnapW(const double* point, const OdChar* modes, double* result);
  virtual int xqb_osnap_mode(int mode);
  virtual int xqb_getsnapmodeA(char* modes, int size);
  virtual int xqb_getsnapmodeW(OdChar* modes, int size);
  virtual int xqb_appinters(const double* point, double* result);
  virtual int xqb_textboxA(const xqb_resbufA* text, double* lowerLeft, double* upperRight);
  virtual int xqb_textboxW(const xqb_resbufW* text, double* lowerLeft, double* upperRight);
  virtual int xqb_getcurr_mousepos(double* point);
  // The callback is a plain function pointer with no user-data argument, so what it needs besides
  // the point and the matrix must come from static or global state. Set that state before the call
  // and keep it valid until the drag has ended.
  virtual int xqb_draggenA(const xqb_name selectionSet, const char* prompt, int cursor, xqb_dragsample sample,
                           double* result);
  virtual int xqb_draggenW(const xqb_name selectionSet, const OdChar* prompt, int cursor, xqb_dragsample sample,
                           double* result);
  virtual int xqb_init_dragmodeA(const char* prompt, int mode);
  virtual int xqb_init_dragmodeW(const OdChar* prompt, int mode);
  virtual int xqb_exit_dragmode(int status);
  virtual int xqb_vportsA(xqb_resbufA** viewports);
  virtual int xqb_vportsW(xqb_resbufW** viewports);
  virtual int xqb_tabletinfoA(const double* point, xqb_tablet_recA* cell);
  virtual int xqb_tabletinfoW(const double* point, xqb_tablet_recW* cell);

  // 307-327: native drawing files.
  virtual int xqb_wrznewA(const char* templateName, int* document);
  virtual int xqb_wrznewW(const OdChar* templateName, int* document);
  virtual int xqb_wrzrnewA(const char* templateName, int* document);
  virtual int xqb_wrzrnewW(const OdChar* templateName, int* document);
  // The host writes a document number through the pointer, and xqb_wrzsave, xqb_wrzsaveasA and
  // xqb_wrzclose take that number by value. Check the result before using the number, since a
  // failed open may leave the variable as it was.
  virtual int xqb_wrzopenA(const char* fileName, int* document);
  virtual int xqb_wrzopenW(const OdChar* fileName, int* document);
  virtual int xqb_wrzropenA(const char* fileName, int* document);
  virtual int xqb_wrzropenW(const OdChar* fileName, int* document);
  virtual int xqb_wrzsave(int document);
  virtual int xqb_wrzsaveasA(int document, const char* fileName);
  virtual int xqb_wrzsaveasW(int document, const OdChar* fileName);
  virtual int xqb_wrzclose(int document);
  virtual int xqb_wrzclosevport(int document);
  virtual int xqb_wrznamesA(xqb_resbufA** names);
  virtual int xqb_wrznamesW(xqb_resbufW** names);
  // The host fills a record of the caller's, so both sides must agree on its layout byte for byte:
  // a field added, removed or repacked here would make the host write to the wrong offsets. The A
  // and W records are separate types and go with their own forms.
  virtual int xqb_getwrzinfoA(const char* fileName, XQB_WRZ_INFOA* info, int document, void* reserved);
  virtual int xqb_getwrzinfoW(const OdChar* fileName, XQB_WRZ_INFOW* info, int document, void* reserved);
  virtual int xqb_setwrzinfoA(const char* fileName, const XQB_WRZ_INFOA* info);
  virtual int xqb_setwrzinfoW(const OdChar* fileName, const XQB_WRZ_INFOW* info);
  // The bitmap comes back as an untyped pointer, so the caller has to convert it to the type the
  // host really stores. The signature does not say who frees it; settle that before keeping or
  // releasing it.
  virtual int xqb_getpreviewbitmapA(const char* fileName, void** bitmap);
  virtual int xqb_getpreviewbitmapW(const OdChar* fileName, void** bitmap);
  // ---- end of 179-327 ----

  // ---- 328-405: colours, views and cursor, polyline and spline
  // conversion, hooks and image library, printing and geometry output ----
  // 328-347: colours, views and cursor.
  virtual int xqb_getcolorindex(int red, int green, int blue, int* colorIndex);
  virtual int xqb_getbackgroundcolorref(VyColorRef* color);
  // Reading a colour uses a pointer to the caller's variable, while xqb_setcolorref takes the
  // colour by value. xqb_setdesktopcolor does neither: it takes a const pointer, so a temporary
  // colour has to be put in a variable first.
  virtual int xqb_getcolorref(int colorIndex, VyColorRef* color);
  virtual int xqb_setcolorref(int colorIndex, VyColorRef color);
  virtual int xqb_getdesktopcolor(int element, VyColorRef* color);
  virtual int xqb_setdesktopcolor(int element, const VyColorRef* color);
  virtual int xqb_getrgb(int colorIndex, int* rgb);
  virtual int xqb_getactivedocumentA(char* documentName, int size);
  virtual int xqb_getactivedocumentW(OdChar* documentName, int size);
  virtual int xqb_set3dview(int viewport, int projection, const double* eye, const double* target, const double* up,
                            double lensLength);
  virtual int xqb_setviewA(const char* viewName, int viewport);
  virtual int xqb_setviewW(const OdChar* viewName, int viewport);
  virtual int xqb_getactvport(int* viewport);
  virtual int xqb_setactvport(int viewport);
  virtual int xqb_zoomext(int viewport);
  virtual int xqb_gethandle(void** window);
  virtual int xqb_compfontA(const char* fontFile, const char* compiledFile);
  virtual int xqb_compfontW(const OdChar* fontFile, const OdChar* compiledFile);
  virtual int xqb_setcursor(int viewport, cursordef cursor);
  virtual int xqb_getcursor(int viewport, cursordef* cursor);

  // 348-357: polyline and spline conversion, boundaries, metafile output.
  virtual int xqb_poly2bspline(const xqb_name polyline, int degree);
  // The name is not const here, but it is in xqb_poly2bspline, so the signature lets the host
  // replace it. Use the name as it stands after the call, and keep a copy beforehand if the old
  // one is needed. xqb_catrom2poly_2d has the same form.
  virtual int xqb_bspline2poly(xqb_name spline);
  virtual int xqb_poly2catrom_2d(const xqb_name polyline, int segments, double tension);
  virtual int xqb_catrom2poly_2d(xqb_name curve);
  virtual void* xqb_inputA(const char* prompt);
  virtual void* xqb_inputW(const OdChar* prompt);
  virtual int xqb_boundingbox(const xqb_name entity, double* lowerLeft, double* upperRight);
  virtual int xqb_pcontour(const xqb_name boundary, int mode, const double* point, xqb_name contour);
  // The format is an unsigned char, so a wider number is reduced modulo 256 without an error: 256
  // would arrive as 0. The window and the device context are untyped, so the compiler does not
  // notice if they are exchanged.
  virtual int xqb_wmfoutA(const char* fileName, const double* lowerLeft, const double* upperRight,
                          unsigned char format, void* window, void* deviceContext, int width, int height);
  virtual int xqb_wmfoutW(const OdChar* fileName, const double* lowerLeft, const double* upperRight,
                          unsigned char format, void* window, void* deviceContext, int width, int height);

  // 358-390: hooks, image library and preselection.
  virtual int xqb_setselecthookA(xqb_selecthook hook, const char* appName);
  // The host keeps the address of the hook, so the function must stay loaded until
  // xqb_delselecthook has removed it. Remove the hooks a module installed before that module is
  // unloaded.
  virtual int xqb_setselecthookW(xqb_selecthook hook, const OdChar* appName);
  // The data pointer has to stay valid while the hook is installed. xqb_delselecthookex takes the
  // function alone, so its arguments cannot tell apart two registrations of one function that
  // differ only in their data.
  virtual int xqb_setselecthookex(xqb_selecthookex hook, void* data);
  virtual int xqb_delselecthook(xqb_selecthook hook);
  virtual int xqb_delselecthookex(xqb_selecthookex hook);
  virtual int xqb_purgeselecthooklist();
  virtual int xqb_setmousehook(xqb_mousehook hook);
  virtual int xqb_delmousehook(xqb_mousehook hook);
  virtual int xqb_setdbmodhookA(xqb_dbmodhook hook, const char* appName);
  virtual int xqb_setdbmodhookW(xqb_dbmodhook hook, const OdChar* appName);
  virtual int xqb_deldbmodhook(xqb_dbmodhook hook);
  virtual int xqb_purgedbmodhooklist();
  virtual int xqb_entnext_dbhook(const xqb_name entity, xqb_name next);
  // With the default, xqb_entget_dbhookA(name) passes true. A caller that wants the data without
  // hooks has to pass false explicitly.
  virtual xqb_resbufA* xqb_entget_dbhookA(const xqb_name entity, bool withHooks = true);
  virtual xqb_resbufW* xqb_entget_dbhookW(const xqb_name entity, bool withHooks = true);
  virtual int xqb_entmod_dbhookA(const xqb_resbufA* entity);
  virtual int xqb_entmod_dbhookW(const xqb_resbufW* entity);
  virtual int xqb_entmod_type(int type);
  virtual int xqb_isselecthook(xqb_selecthook hook);
  virtual int xqb_isdbmodhook(xqb_dbmodhook hook);
  virtual int xqb_ismousehook(xqb_mousehook hook);
  virtual int xqb_setfunhelpA(const char* functionName, const char* helpFile, const char* topic);
  virtual int xqb_setfunhelpW(const OdChar* functionName, const OdChar* helpFile, const OdChar* topic);
  // The image is passed as an address and a byte count with no type of its own, so the size and
  // the image type must both describe the same block. A size larger than the block would let the
  // host read past its end.
  virtual int xqb_addimage2libA(const char* imageName, const void* image, int size, short imageType);
  virtual int xqb_addimage2libW(const OdChar* imageName, const void* image, int size, short imageType);
  virtual short xqb_getimagetypeA(const char* imageName);
  virtual short xqb_getimagetypeW(const OdChar* imageName);
  virtual int xqb_delimagefromlibA(const char* imageName);
  virtual int xqb_delimagefromlibW(const OdChar* imageName);
  virtual int xqb_remove(const xqb_name entity);
  virtual int xqb_removeall();
  virtual int xqb_remdelall();
  virtual int xqb_setpreselect(const xqb_name selectionSet);

  // 391-405: printing, redraw hooks, user images and geometry output.
  virtual int xqb_getprofileslistA(char* profiles, int* count, size_t size);
  virtual int xqb_getprofileslistW(OdChar* profiles, int* count, size_t size);
  virtual int xqb_genout(const xqb_name entity, short flags, void* output, void* userData);
  virtual int xqb_genout_enamesA(const xqb_resbufA* entities, void* output);
  virtual int xqb_genout_enamesW(const xqb_resbufW* entities, void* output);
  // The two corners are passed by value, so their layout is part of the call just as the argument
  // order is. The returned number is 64 bits wide and xqb_DeleteUserImage takes the same width;
  // storing it in an int would lose the upper half.
  virtual int64_t xqb_AddUserImage(WORLDPOINT lowerLeft, WORLDPOINT upperRight, int imageType, void* image,
                                   void* userData);
  virtual int xqb_DeleteUserImage(int64_t image);
  virtual int xqb_SetRedrawHook(xqb_redrawhook hook);
  virtual void xqb_DelRedrawHook(xqb_redrawhook hook);
  virtual int xqb_GetVportExtInfo(int viewport, xqb_VPORT_EXT_INFO* info);
  // Install and remove are a pair keyed by the function's address. xqb_DelPrintHook returns
  // nothing, so a caller is not told whether the hook was still installed.
  virtual int xqb_SetPrintHook(xqb_printhook hook);
  virtual void xqb_DelPrintHook(xqb_printhook hook);
  virtual int xqb_GetPrintExtInfo(PRINT_EXT_INFO* info);
  virtual int xqb_Vcs2PrinterPnt(double x, double y, double z, DEVPOINT* printerPoint);
  virtual int xqb_GetLastViewportEntId(int64_t* entityId);
  // ---- end of 328-405 ----

  // ---- 406-594: configuration, registry, files and dictionaries, curve
  // queries and translation, dialog functions, dialog control language,
  // resources, support paths, applications, printers and preferences ----
  // 406-454: configuration, registry, files and dictionaries.
  virtual int xqb_getconfstringA(const char* section, const char* entry, const char* defaultValue, char* value,
                                 int size);
  virtual int xqb_getconfstringW(const OdChar* section, const OdChar* entry, const OdChar* defaultValue,
                                 OdChar* value, int size);
  // The int returned is the value, not a status as in xqb_getconfstringA. An entry that holds the
  // default value therefore looks the same as a missing one: with a default of 0, a result of 0
  // could be either. Choose a default outside the expected range when the difference matters.
  virtual int xqb_getconfintA(const char* section, const char* entry, int defaultValue);
  virtual int xqb_getconfintW(const OdChar* section, const OdChar* entry, int defaultValue);
  virtual int xqb_setconfstringA(const char* section, const char* entry, const char* value);
  virtual int xqb_setconfstringW(const OdChar* section, const OdChar* entry, const OdChar* value);
  virtual int xqb_setconfintA(const char* section, const char* entry, int value);
  virtual int xqb_setconfintW(const OdChar* section, const OdChar* entry, int value);
  virtual int xqb_registry_deleteA(const char* key, const char* name);
  virtual int xqb_registry_deleteW(const OdChar* key, const OdChar* name);
  virtual xqb_resbufA* xqb_registry_descendentsA(const char* key, int keys);
  virtual xqb_resbufW* xqb_registry_descendentsW(const OdChar* key, int keys);
  virtual xqb_resbufA* xqb_registry_readA(const char* key, const char* name);
  virtual xqb_resbufW* xqb_registry_readW(const OdChar* key, const OdChar* name);
  virtual int xqb_registry_writeA(const char* key, const char* name, const xqb_resbufA* value);
  virtual int xqb_registry_writeW(const OdChar* key, const OdChar* name, const xqb_resbufW* value);
  virtual int xqb_file_deleteA(const char* fileName);
  virtual int xqb_file_deleteW(const OdChar* fileName);
  virtual int xqb_file_copyA(const char* source, const char* target, int overwrite, int* error);
  virtual int xqb_file_copyW(const OdChar* source, const OdChar* target, int overwrite, int* error);
  virtual int xqb_file_renameA(const char* oldName, const char* newName);
  virtual int xqb_file_renameW(const OdChar* oldName, const OdChar* newName);
  // The size is given as a double, which represents whole numbers exactly up to 2 to the power 53,
  // or 9007199254740992. A 32-bit int would stop at 2147483647, just under 2 GiB. Convert it to a
  // 64-bit integer, not to an int.
  virtual int xqb_file_sizeA(const char* fileName, double* size);
  virtual int xqb_file_sizeW(const OdChar* fileName, double* size);
  virtual int xqb_file_systimeA(const char* fileName, int which, int local, int* year, int* month, int* day,
                                int* hour, int* minute, int* second);
  virtual int xqb_file_systimeW(const OdChar* fileName, int which, int local, int* year, int* month, int* day,
                                int* hour, int* minute, int* second);
  virtual int xqb_file_directory_pA(const char* name);
  virtual int xqb_file_directory_pW(const OdChar* name);
  virtual int xqb_directory_filesA(const char* directory, const char* pattern, int directories, xqb_resbufA** files);
  virtual int xqb_directory_filesW(const OdChar* directory, const OdChar* pattern, int directories,
                                   xqb_resbufW** files);
  // The input and the output have the same character type but only the input is const. The size
  // belongs to the output buffer, so pass the capacity of the directory buffer and not the length
  // of the file name.
  virtual int xqb_filename_directoryA(const char* fileName, char* directory, int size);
  virtual int xqb_filename_directoryW(const OdChar* fileName, OdChar* directory, int size);
  virtual int xqb_filename_baseA(const char* fileName, char* base, int size);
  virtual int xqb_filename_baseW(const OdChar* fileName, OdChar* base, int size);
  virtual int xqb_filename_extensionA(const char* fileName, char* extension, int size);
  virtual int xqb_filename_extensionW(const OdChar* fileName, OdChar* extension, int size);
  virtual int xqb_filename_mktempA(const char* pattern, const char* directory, const char* extension, char* result,
                                   int size);
  virtual int xqb_filename_mktempW(const OdChar* pattern, const OdChar* directory, const OdChar* extension,
                                   OdChar* result, int size);
  virtual int xqb_dictionary_addA(const xqb_name dictionary, const char* key, const xqb_name object);
  virtual int xqb_dictionary_addW(const xqb_name dictionary, const OdChar* key, const xqb_name object);
  // The object is not const here, although it is in xqb_dictionary_addA: it is an output, through
  // which the name of the removed object can come back. Passing a name that is still needed would
  // risk its being overwritten.
  virtual int xqb_dictionary_deleteA(const xqb_name dictionary, const char* key, xqb_name object);
  virtual int xqb_dictionary_deleteW(const xqb_name dictionary, const OdChar* key, xqb_name object);
  virtual xqb_resbufA* xqb_dictionary_nextA(const xqb_name dictionary, int rewind);
  virtual xqb_resbufW* xqb_dictionary_nextW(const xqb_name dictionary, int rewind);
  // The last argument lets a search affect where xqb_dictionary_nextA goes on, as the position is
  // not held by the caller. Pass 0 for a lookup made during a walk.
  virtual xqb_resbufA* xqb_dictionary_searchA(const xqb_name dictionary, const char* key, int next);
  virtual xqb_resbufW* xqb_dictionary_searchW(const xqb_name dictionary, const OdChar* key, int next);
  virtual int xqb_dictionary_renameA(const xqb_name dictionary, const char* oldKey, const char* newKey);
  virtual int xqb_dictionary_renameW(const xqb_name dictionary, const OdChar* oldKey, const OdChar* newKey);
  virtual int xqb_namedobjdict(xqb_name dictionary);

  // 455-476: curve queries, translation and extended-data size (the wide
  // form of the size first).
  virtual int xqb_curve_getarea(const xqb_name curve, double* area);
  virtual int xqb_curve_getclosestpointto(const xqb_name curve, const double* point, int extend, double* result);
  virtual int xqb_curve_getclosestpointtoprojection(const xqb_name curve, const double* point, const double* normal,
                                                    int extend, double* result);
  // Parameter and distance are both plain doubles but measure different things, so the compiler
  // cannot catch one used as the other. To step along a curve by length, turn each distance into a
  // parameter with xqb_curve_getparamatdist before calling a function that wants a parameter, such
  // as xqb_curve_getfirstderiv.
  virtual int xqb_curve_getdistatparam(const xqb_name curve, double param, double* dist);
  virtual int xqb_curve_getdistatpoint(const xqb_name curve, const double* point, double* dist);
  virtual int xqb_curve_getendparam(const xqb_name curve, double* param);
  virtual int xqb_curve_getendpoint(const xqb_name curve, double* point);
  virtual int xqb_curve_getstartparam(const xqb_name curve, double* param);
  virtual int xqb_curve_getstartpoint(const xqb_name curve, double* point);
  virtual int xqb_curve_getparamatdist(const xqb_name curve, double dist, double* param);
  virtual int xqb_curve_getpointatdist(const xqb_name curve, double dist, double* point);
  virtual int xqb_curve_getpointatparam(const xqb_name curve, double param, double* point);
  virtual int xqb_curve_getparamatpoint(const xqb_name curve, const double* point, double* param);
  virtual int xqb_curve_getfirstderiv(const xqb_name curve, double param, double* deriv);
  virtual int xqb_curve_getsecondderiv(const xqb_name curve, double param, double* deriv);
  // The answer is written to closed, while the return value is the status of the query. Using the
  // call itself as a condition would test the status and not whether the curve is closed.
  virtual int xqb_curve_isclosed(const xqb_name curve, int* closed);
  virtual int xqb_curve_isperiodic(const xqb_name curve, int* periodic);
  virtual int xqb_curve_isplanar(const xqb_name curve, int* planar);
  virtual int xqb_translateA(const char* text, int toHost, char* result, size_t size);
  virtual int xqb_translateW(const OdChar* text, int toHost, OdChar* result, size_t size);
  // The W form comes first here, at 475, with A at 476, the reverse of the other pairs. Do not
  // sort them to match: xdata would then reach the form for the other character type.
  virtual int xqb_xdsizeW(const xqb_resbufW* xdata, int* size);
  virtual int xqb_xdsizeA(const xqb_resbufA* xdata, int* size);

  // 477-531: dialog functions.
  virtual int dlg_DialogLoadA(const char* fileName, int* dialogFile);
  virtual int dlg_DialogLoadW(const OdChar* fileName, int* dialogFile);
  virtual int dlg_DialogUnload(int dialogFile);
  // The file number comes before the name, whereas dcl_new_dialogA takes the name first. The
  // default action also has another type, dlg_actionA and not dcl_actionA, so code moved from one
  // family to the other needs both changed.
  virtual int dlg_DialogNewA(int dialogFile, const char* name, dlg_actionA defaultAction, void** dialog);
  virtual int dlg_DialogNewW(int dialogFile, const OdChar* name, dlg_actionW defaultAction, void** dialog);
  virtual int dlg_DialogNewPositionedA(int dialogFile, const char* name, dlg_actionA defaultAction, int x, int y,
                                       void** dialog);
  virtual int dlg_DialogNewPositionedW(int dialogFile, const OdChar* name, dlg_actionW defaultAction, int x, int y,
                                       void** dialog);
  virtual int dlg_DialogStart(void* dialog, int* status);
  virtual int dlg_DialogDone(void* dialog, int status);
  virtual int dlg_DialogDonePositioned(void* dialog, int status, int* x, int* y);
  virtual int dlg_DialogTerm();
  // The action is stored for a tile and is called later, so the function has to remain loaded
  // while the dialog is open. Register the actions after the dialog is created and before
  // dlg_DialogStart runs it.
  virtual int dlg_TileActionA(void* dialog, const char* key, dlg_actionA action);
  virtual int dlg_TileActionW(void* dialog, const OdChar* key, dlg_actionW action);
  virtual int dlg_TileSetA(void* dialog, const char* key, const char* value);
  virtual int dlg_TileSetW(void* dialog, const OdChar* key, const OdChar* value);
  virtual int dlg_TileGetA(void* dialog, const char* key, char* value, int size);
  virtual int dlg_TileGetW(void* dialog, const OdChar* key, OdChar* value, int size);
  virtual int dlg_TileClientDataA(void* dialog, const char* key, void* data);
  virtual int dlg_TileClientDataW(void* dialog, const OdChar* key, void* data);
  virtual int dlg_TileModeA(void* dialog, const char* key, int mode);
  virtual int dlg_TileModeW(void* dialog, const OdChar* key, int mode);
  virtual int dlg_TileDimensionsA(void* dialog, const char* key, int* width, int* height);
  virtual int dlg_TileDimensionsW(void* dialog, const OdChar* key, int* width, int* height);
  virtual int dlg_TileSetFontA(void* dialog, const char* key, int font);
  virtual int dlg_TileSetFontW(void* dialog, const OdChar* key, int font);
  // The index is an OdInt16, so an int above 32767 does not fit; 40000 would arrive as -25536.
  // dcl_start_listA takes a full int at the same place.
  virtual int dlg_ListStartA(void* dialog, const char* key, int operation, OdInt16 index);
  virtual int dlg_ListStartW(void* dialog, const OdChar* key, int operation, OdInt16 index);
  // Neither the dialog nor the tile is named here, so the call depends on the list opened by
  // dlg_ListStartA or dlg_ListStartW. Add the items between that call and dlg_ListEnd, and finish
  // one list before starting another.
  virtual int dlg_ListAddA(const char* item);
  virtual int dlg_ListAddW(const OdChar* item);
  virtual int dlg_ListGetA(char* item, int size, int index);
  virtual int dlg_ListGetW(OdChar* item, int size, int index);
  virtual int dlg_ListEnd();
  virtual int dlg_ListSetTabStopsA(void* dialog, const char* key, const int* tabStops);
  virtual int dlg_ListSetTabStopsW(void* dialog, const OdChar* key, const int* tabStops);
  virtual int dlg_ListSetColumnWidthA(void* dialog, const char* key, int width);
  virtual int dlg_ListSetColumnWidthW(void* dialog, const OdChar* key, int width);
  virtual int dlg_SliderGetA(void* dialog, const char* key, int* value, int* minimum, int* maximum, int* smallStep,
                             int* bigStep);
  virtual int dlg_SliderGetW(void* dialog, const OdChar* key, int* value, int* minimum, int* maximum, int* smallStep,
                             int* bigStep);
  virtual int dlg_SliderSetA(void* dialog, const char* key, int value, int minimum, int maximum, int smallStep,
                             int bigStep);
  virtual int dlg_SliderSetW(void* dialog, const OdChar* key, int value, int minimum, int maximum, int smallStep,
                             int bigStep);
  virtual int dlg_ImageStartA(void* dialog, const char* key);
  virtual int dlg_ImageStartW(void* dialog, const OdChar* key);
  virtual int dlg_ImageEnd();
  // The widths of the arguments are mixed: x1, y1 and x2 are ints, but y2 and the colour are
  // OdInt16. A y2 of 40000 would be narrowed to 40000 - 65536 = -25536 while the same y1 passes
  // unchanged. Like the other drawing calls, this names no tile and belongs between
  // dlg_ImageStartA or dlg_ImageStartW and dlg_ImageEnd.
  virtual int dlg_ImageVector(int x1, int y1, int x2, OdInt16 y2, OdInt16 colour);
  virtual int dlg_ImageFill(int x, int y, int width, OdInt16 height, OdInt16 colour);
  virtual int dlg_ImageBmpA(int x, int y, const char* fileName, OdInt16 mode, void* info);
  virtual int dlg_ImageBmpW(int x, int y, const OdChar* fileName, OdInt16 mode, void* info);
  virtual int dlg_ImagePreviewBmpA(int x, int y, const char* fileName, OdInt16 mode, void* info);
  virtual int dlg_ImagePreviewBmpW(int x, int y, const OdChar* fileName, OdInt16 mode, void* info);
  virtual int dlg_ImageWmfA(int x, int y, const char* fileName, OdInt16 mode, void* info);
  virtual int dlg_ImageWmfW(int x, int y, const OdChar* fileName, OdInt16 mode, void* info);
  virtual int dlg_ImageSlideA(int x, int y, const char* fileName, OdInt16 mode, void* info);
  virtual int dlg_ImageSlideW(int x, int y, const OdChar* fileName, OdInt16 mode, void* info);
  // The mode stands between the library and the slide, so the two texts are not adjacent. Keep
  // that order when adapting a call to dlg_ImageSlideA, which has a single file name followed by
  // the mode.
  virtual int dlg_ImageLibraryA(int x, int y, const char* library, OdInt16 mode, const char* slide, void* info);
  virtual int dlg_ImageLibraryW(int x, int y, const OdChar* library, OdInt16 mode, const OdChar* slide, void* info);

  // 532-574: dialog control language.
  virtual int dcl_new_dialogA(const char* name, int dialogFile, dcl_actionA defaultAction, void** dialog);
  virtual int dcl_new_dialogW(const OdChar* name, int dialogFile, dcl_actionW defaultAction, void** dialog);
  virtual int dcl_load_dialogA(const char* fileName, int* dialogFile);
  virtual int dcl_load_dialogW(const OdChar* fileName, int* dialogFile);
  virtual int dcl_unload_dialog(int dialogFile);
  virtual int dcl_start_dialog(void* dialog, int* status);
  virtual int dcl_done_dialog(void* dialog, int status);
  // The name comes first and the file number second, as in dcl_new_dialogA. The position is passed
  // by value here, while dcl_done_positioned_dialog writes it through pointers, so a dialog can be
  // reopened where it was closed by keeping those two values.
  virtual int dcl_new_positioned_dialogA(const char* name, int dialogFile, dcl_actionA defaultAction, int x, int y,
                                         void** dialog);
  virtual int dcl_new_positioned_dialogW(const OdChar* name, int dialogFile, dcl_actionW defaultAction, int x, int y,
                                         void** dialog);
  virtual int dcl_done_positioned_dialog(void* dialog, int status, int* x, int* y);
  virtual int dcl_term_dialog();
  virtual int dcl_start_listA(void* dialog, const char* key, int operation, int index);
  virtual int dcl_start_listW(void* dialog, const OdChar* key, int operation, int index);
  virtual int dcl_add_listA(const char* item);
  virtual int dcl_add_listW(const OdChar* item);
  // This one names the dialog and the tile itself, unlike dlg_ListGetA, which takes neither and
  // relies on the list that is open. Size and index are both ints next to each other and can be
  // swapped unnoticed; the size comes first.
  virtual int dcl_get_list_stringA(void* dialog, const char* key, char* value, int size, int index);
  virtual int dcl_get_list_stringW(void* dialog, const OdChar* key, OdChar* value, int size, int index);
  virtual int dcl_end_list();
  virtual int dcl_get_attrA(void* dialog, const char* key, const char* attribute, char* value, int size);
  virtual int dcl_get_attrW(void* dialog, const OdChar* key, const OdChar* attribute, OdChar* value, int size);
  // The first argument is the tile, not the dialog as in dcl_get_attrA, and there is no key. Both
  // are untyped pointers, so passing a dialog here would compile and be read as a tile.
  virtual int dcl_get_attr_stringA(void* tile, const char* attribute, char* value, int size);
  virtual int dcl_get_attr_stringW(void* tile, const OdChar* attribute, OdChar* value, int size);
  virtual int dcl_get_tileA(void* dialog, const char* key, char* value, int size);
  virtual int dcl_get_tileW(void* dialog, const OdChar* key, OdChar* value, int size);
  virtual int dcl_set_tileA(void* dialog, const char* key, const char* value);
  virtual int dcl_set_tileW(void* dialog, const OdChar* key, const OdChar* value);
  virtual int dcl_action_tileA(void* dialog, const char* key, dcl_actionA action);
  virtual int dcl_action_tileW(void* dialog, const OdChar* key, dcl_actionW action);
  virtual int dcl_mode_tileA(void* dialog, const char* key, int mode);
  virtual int dcl_mode_tileW(void* dialog, const OdChar* key, int mode);
  virtual int dcl_dimensions_tileA(void* dialog, const char* key, int* width, int* height);
  virtual int dcl_dimensions_tileW(void* dialog, const OdChar* key, int* width, int* height);
  virtual int dcl_start_imageA(void* dialog, const char* key);
  virtual int dcl_start_imageW(void* dialog, const OdChar* key);
  // The position and extent are full ints here, while dlg_ImageFill narrows the height and the
  // colour to 16 bits. The image is the one opened by dcl_start_imageA or dcl_start_imageW, and it
  // has to be closed with dcl_end_image.
  virtual int dcl_fill_image(int x, int y, int width, int height, int colour);
  virtual int dcl_slide_imageA(int x, int y, int width, int height, const char* slideName);
  virtual int dcl_slide_imageW(int x, int y, int width, int height, const OdChar* slideName);
  virtual int dcl_vector_image(int x1, int y1, int x2, int y2, int colour);
  virtual int dcl_end_image();
  virtual int dcl_client_data_tileA(void* dialog, const char* key, void* data);
  virtual int dcl_client_data_tileW(void* dialog, const OdChar* key, void* data);
  virtual int dcl_get_tile_keyA(void* tile, char* key, int size);
  virtual int dcl_get_tile_keyW(void* tile, OdChar* key, int size);

  // 575-594: resources, support paths, modeless hook, applications,
  // printers and preferences.
  virtual void xqb_push_resource_handle(HINSTANCE instance);
  // The pop takes no argument, so it can only undo the latest push. Balance the two on each path,
  // early returns included, or later resource lookups would go to the wrong module. Neither call
  // returns a status.
  virtual void xqb_pop_resource_handle();
  virtual int xqb_install_modeless_hook(HWND window, HINSTANCE instance, xqb_modeless_hook hook);
  // The window is what identifies the hook to be removed; neither the instance nor the function is
  // passed again. Uninstall it before the window is destroyed and while the handle still belongs
  // to it.
  virtual int xqb_uninstall_modeless_hook(HWND window);
  virtual int xqb_add_support_pathA(const char* path);
  virtual int xqb_add_support_pathW(const OdChar* path);
  virtual int xqb_remove_support_pathA(const char* path);
  virtual int xqb_remove_support_pathW(const OdChar* path);
  virtual int xqb_loaded_appsA(xqb_resbufA** applications);
  virtual int xqb_loaded_appsW(xqb_resbufW** applications);
  virtual int xqb_getprinterlistA(xqb_resbufA** printers);
  virtual int xqb_getprinterlistW(xqb_resbufW** printers);
  virtual int xqb_getprinterpapersizesA(const char* printer, xqb_resbufA** paperSizes);
  virtual int xqb_getprinterpapersizesW(const OdChar* printer, xqb_resbufW** paperSizes);
  // Despite the text form in its name, the result is an untyped address in both forms. The caller
  // has to know from the name and size it asked for what the pointer refers to.
  virtual int xqb_getresourceimageA(const char* name, int size, void** image);
  virtual int xqb_getresourceimageW(const OdChar* name, int size, void** image);
  virtual int xqb_getpreferenceA(const char* name, xqb_resbufA* value);
  virtual int xqb_getpreferenceW(const OdChar* name, xqb_resbufW* value);
  virtual int xqb_setpreferenceA(const char* name, const xqb_resbufA* value);
  virtual int xqb_setpreferenceW(const OdChar* name, const xqb_resbufW* value);
  // ---- end of 406-594 ----

  // 595-597: result-buffer conversions to and from the host's result
  // buffers, adding a value.
  virtual int GetResBufXQBW(OdSmartPtr<OdResBuf> source, xqb_resbufW** result, bool wholeChain, bool copyStrings);
  // The result is a reference to the caller's smart pointer. Assigning to an OdSmartPtr releases
  // the object it held before, so passing one that still refers to a needed chain can end that
  // chain if this was its last reference. GetResBufXQBW takes its pointer by value instead: a
  // count of 1 is 2 during the call and 1 again afterwards.
  virtual int GetResBufQZW(const xqb_resbufW* source, OdSmartPtr<OdResBuf>& result, int count = -1);
  // The chain is passed as a pointer to the head pointer, so that the host can change the head
  // itself, as it must to begin a chain from nothing. The type has to agree with the member filled
  // in the value, which the compiler cannot check.
  virtual int AddResBuf(xqb_resbufW** chain, int type, const xqb_u_valW& value);

  // 598-605: accessors and the filter check.
  // Twin declarations: see oda/VtableFillers.h.
  virtual CVyDocument* GetVyDocument();
#ifndef SWIG
  // For the compiler this const form takes position 599 and the one below takes 600. A call
  // through a non-const CVyAPI pointer selects the non-const form, so it uses 600. Exchanging the
  // two would still compile, but each call would then go through the other's entry.
  virtual const CVyDatabase* GetVyDatabase() const;
#endif
  virtual CVyDatabase* GetVyDatabase();
#ifdef SWIG
  // SWIG reads this second, after the non-const form, so its overload numbers follow that order.
  // It generates wrapper calls by name and signature, and the compiler, which skips this copy,
  // resolves them to the table positions. Any change of signature has to be made in both copies.
  virtual const CVyDatabase* GetVyDatabase() const;
#endif
#ifndef SWIG
  // The same arrangement as for GetVyDatabase, with this form at 601 and the non-const one at 602.
  // The preprocessor lets exactly one copy of the const form through in each case, so the class
  // has no duplicate declaration.
  virtual const CVyUserIO* GetUserIO() const;
#endif
  virtual CVyUserIO* GetUserIO();
#ifdef SWIG
  virtual const CVyUserIO* GetUserIO() const;
#endif
  virtual CVyView* GetActiveVyView();
  virtual bool CheckFilter(const xqb_name name, const xqb_resbufW* filter);
  virtual CVyImages* GetVYImages();

  // 606-609: conversion of result buffers between the A and W forms.
  // Twin declarations: see oda/VtableFillers.h.
#ifndef SWIG
  virtual void ConvertToW(const xqb_resbufA& source, xqb_resbufW& target);
#endif
  // This form can be called with the source alone and returns a buffer, while the reference form
  // needs both arguments and fills a buffer of the caller's. By default wholeChain is 0, so
  // converting a chain and not just its head has to be asked for explicitly.
  virtual xqb_resbufW* ConvertToW(const xqb_resbufA* source, int wholeChain = 0);
#ifdef SWIG
  virtual void ConvertToW(const xqb_resbufA& source, xqb_resbufW& target);
#endif
#ifndef SWIG
  // The compiler sees this at 608 and the pointer form at 609, which makes them the last two
  // virtual entries. A virtual added after them leaves the earlier positions alone, but it may be
  // called only if the host's table has an entry there.
  virtual void ConvertToA(const xqb_resbufW& source, xqb_resbufA& target);
#endif
  virtual xqb_resbufA* ConvertToA(const xqb_resbufW* source, int wholeChain = 0);
#ifdef SWIG
  virtual void ConvertToA(const xqb_resbufW& source, xqb_resbufA& target);
#endif

  // Conversions between ADS names, points and matrices and their SDK
  // counterparts (exported statics of the host).
  static int GetADSName(const OdDbObjectId& id, xqb_name name);
  // These statics are reached by symbol name, not through the table, so they need the host's
  // library at link time and no CVyAPI object. Their order is free, but their names and parameter
  // types must match what the host exports, or linking fails.
  static int GetObjectId(const xqb_name name, OdDbObjectId& id);
  static int GetSSName(const CVySelectionSet* selectionSet, xqb_name name);
  // The direction is the reverse of GetSSName, and the pointer is the return value, so there is no
  // status beside it. Test it before use; nothing in the signature passes ownership to the caller.
  static CVySelectionSet* GetSSPtr(const xqb_name name);
  static int GetPoint3D(const double* point, OdGePoint3d& result);
  // Only the type of the second argument separates this from the point form. The distinction
  // matters because a vector has no position: a later translation moves a point and leaves a
  // vector as it is. Declare the variable as what the numbers mean.
  static int GetPoint3D(const double* point, OdGeVector3d& result);
  static int GetPointXQB(const OdGePoint3d& point, double* result);
  static int GetPointXQB(const OdGeVector3d& vector, double* result);
  // A planar point goes into the same kind of double array as the spatial ones. The array's length
  // is not part of the type, so give it three elements as for the other forms, and set the third
  // beforehand if it will be read.
  static int GetPointXQB(const OdGePoint2d& point, double* result);
  static int GetMatrix3D(const double (*matrix)[4], OdGeMatrix3d& result);
  static int GetMatrixXQB(const OdGeMatrix3d& matrix, double (*result)[4]);
  // The result is a reference to a pointer, so the caller's variable itself is redirected. It does
  // not bind to a temporary or to an xqb_resbufA pointer; declare an xqb_resbufW pointer and pass
  // it by name.
  static int GetResBuf(const xqb_resbufW* source, int type, xqb_resbufW*& result);

 protected:
  // The constructor is reachable by derived classes only, so code here cannot create the interface
  // by itself and takes the host's object from VYAPI.
  CVyAPI();

 private:
  // Copying is ruled out because a copy would be a plain CVyAPI, with this class's own table and
  // not that of the host's object. Pass the interface on as a pointer or a reference.
  CVyAPI(const CVyAPI&) = delete;
  CVyAPI& operator=(const CVyAPI&) = delete;
};

// The host's current legacy interface (owned by the host).
CVyAPI* VYAPI();
