/* CVyString: construction, conversions, comparison, search, editing and the
   place-marker formatting. Every operation is the host's own. */

%{
#include "qzkernel/CVyString.h"
#include "qzkernel/WString.h"
%}

%include "frame/nullchecks.i"

/* The move twins and the std::string twins of the statics have the
   managed signatures of the forms before them. */
%warnfilter(516) CVyString::CVyString;
%warnfilter(516) CVyString::operator=;
%warnfilter(516) CVyString::from_ansi_str;
%warnfilter(516) CVyString::from_utf8_str;
%warnfilter(516) CVyString::arg;

%rename(Assign) CVyString::operator=;
%rename(AsString) CVyString::operator OdString;

/* The web toolkit's string passes through by address. */
namespace Wt { class WString; }

/* Managed text is never a format: the formats without arguments hand the
   host a fixed "%s" with the text as its one argument (for the wide forms,
   the host's overload with one string), so a '%' in the text cannot reach
   for an argument that is not there. A null text still reaches the host as
   it came. */
%feature("action") CVyString::formatA(const char *, ...) %{
  result = (CVyString *)&(arg2 ? arg1->formatA("%s", arg2) : arg1->formatA(arg2));
%}
%feature("action") CVyString::format(const unsigned short *, ...) %{
  static const unsigned short textOnly[] = {'%', 'l', 's', 0};
  result = (CVyString *)&(arg2 ? arg1->format(textOnly, OdString((const OdChar *)arg2)) : arg1->format(arg2));
%}
%feature("action") CVyString::format(const OdChar *, ...) %{
  static const OdChar textOnly[] = {'%', 'l', 's', 0};
  result = (CVyString *)&(arg2 ? arg1->format(textOnly, OdString(arg2)) : arg1->format(arg2));
%}

%include "qzkernel/CVyString.h"

/* The module comparison functions. The managed side binds the two
   inequality forms by the numbered names of the host's overload set, whose
   first form it never used. */
%rename(IsNotEqual__SWIG_1) qortIsNotEqualQString;
%rename(IsNotEqual__SWIG_2) qortIsNotEqual;
%inline %{
bool IsEqual(const CVyString &a, const CVyString &b) { return a.compare(b) == 0; }
bool qortIsNotEqualQString(const CVyString &a, const QString &b) { return a.compare(CVyString(b)) != 0; }
bool qortIsNotEqual(const CVyString &a, const CVyString &b) { return a.compare(b) != 0; }
%}
