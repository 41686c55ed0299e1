/* OdString at the boundary: UTF-16 pointers in (null is empty), CoTaskMemAlloc
   UTF-16 copies out. */

%typemap(cstype) OdString, const OdString & "string"
%typemap(csin) OdString, const OdString & "$csinput"
%typemap(csout, excode=SWIGEXCODE) OdString, const OdString & { string ret = $imcall;$excode return ret; }
%typemap(ctype, out="OdChar *") OdString, const OdString & "const OdChar *"

/* Each OdString of a call is constructed from what it is made of, never
   default-constructed and then assigned: a temporary in the typemap's own
   declaration, and a by-value argument, result or director result in a
   holder that builds the string in place when the value arrives (SWIG
   declares those before the value exists). SWIG sees the class only as
   declared here, which is what the holder feature needs. */
%feature("valuewrapper") OdString;
class OdString;
%{
template<> class SwigValueWrapper< OdString > {
  union { OdString value; };
  bool held;
  SwigValueWrapper(const SwigValueWrapper &);
  SwigValueWrapper &operator=(const SwigValueWrapper &);
public:
  SwigValueWrapper() : held(false) {}
  ~SwigValueWrapper() { if (held) value.~OdString(); }
  SwigValueWrapper &operator=(OdString &&text) {
    if (held) value = std::move(text);
    else { ::new (&value) OdString(std::move(text)); held = true; }
    return *this;
  }
  SwigValueWrapper &operator=(const OdString &text) { return *this = OdString(text); }
  operator OdString &&() { return std::move(value); }
  OdString *operator&() { return &value; }
};
%}

%typemap(in) OdString %{ $1 = OdStringFromWide($input); %}
%typemap(in) const OdString & %{ OdString temp$argnum(OdStringFromWide($input)); $1 = &temp$argnum; %}
%typemap(out) OdString %{ $result = qortWideResult($1); %}
%typemap(out) const OdString & %{ $result = qortWideResult(*$1); %}

/* In/out: the caller's slot receives a new UTF-16 copy after a successful
   call and is left alone after a host error. */
%typemap(ctype) OdString & "OdChar **"
%typemap(imtype) OdString & "ref string"
%typemap(cstype) OdString & "ref string"
%typemap(csin) OdString & "ref $csinput"
%typemap(in) OdString & %{ OdString temp$argnum(OdStringFromWide($input ? *$input : 0));
  $1 = &temp$argnum; %}
%typemap(argout) OdString & %{ if ($input) *$input = qortWideResult(temp$argnum); %}
%typemap(argout) const OdString & ""

/* Director boundary: the string's own UTF-16 buffer goes out (built first
   from the 8-bit form), a returned UTF-16 pointer becomes the OdString. */
%typemap(directorin) const OdString & %{ if ($1.isUnicodeNotInSync()) $1.syncUnicode();
  $input = (OdChar *)$1.c_str(); %}
%typemap(directorin) OdString %{ if ($1.isUnicodeNotInSync()) $1.syncUnicode();
  $input = (OdChar *)$1.c_str(); %}
%typemap(directorout) OdString %{ $result = OdStringFromWide($input); %}
%typemap(imtype) OdString, const OdString & "string"
%typemap(csdirectorin) OdString, const OdString & "$iminput"
%typemap(csdirectorout) OdString "$cscall"

/* A wide text handed out as a managed string (the wide-text members of the
   legacy records): the registered wide-string callback makes the handle.
   Apply per member: %apply const OdChar *WIDE_STRING_HANDLE { ... };
   A member's setter stores the caller's pointer, so the managed side passes
   a raw pointer there, not a string the marshaller would free after the
   call. */
%typemap(ctype) const OdChar *WIDE_STRING_HANDLE "void *"
%typemap(imtype, out="string") const OdChar *WIDE_STRING_HANDLE "global::System.IntPtr"
%typemap(cstype, out="string") const OdChar *WIDE_STRING_HANDLE "global::System.IntPtr"
%typemap(csin) const OdChar *WIDE_STRING_HANDLE "$csinput"
%typemap(csout, excode=SWIGEXCODE) const OdChar *WIDE_STRING_HANDLE { string ret = $imcall;$excode return ret; }
%typemap(csvarout, excode=SWIGEXCODE2) const OdChar *WIDE_STRING_HANDLE %{
    get { string ret = $imcall;$excode return ret; } %}
%typemap(out) const OdChar *WIDE_STRING_HANDLE %{ $result = SWIG_csharp_wstring_callback($1); %}
