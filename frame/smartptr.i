/* OdSmartPtr<T> at the boundary. Arguments arrive as raw pointers and are
   held with one added reference for the call; an OdSmartPtr<T>& arrives as
   the caller's pointer slot. Results are boxed (a new 8-byte holder, the
   default) or detached (the raw pointer carrying the one reference):

     %od_smartptr(CVyDatabase)
     %apply OdSmartPtr<CVyDatabase> DETACHED { OdSmartPtr<CVyDatabase> CVyDatabase::cast };
*/

%include "frame/nullchecks.i"

%define %od_smartptr(T)
%feature("valuewrapper") OdSmartPtr< T >;
%typemap(ctype) OdSmartPtr< T >, const OdSmartPtr< T > & "void *"
%typemap(imtype, out="global::System.IntPtr") OdSmartPtr< T >, const OdSmartPtr< T > & "global::System.IntPtr"
%typemap(cstype) OdSmartPtr< T >, const OdSmartPtr< T > & "global::System.IntPtr"
%typemap(csin) OdSmartPtr< T >, const OdSmartPtr< T > & "$csinput"
%typemap(csout, excode=SWIGEXCODE) OdSmartPtr< T >, const OdSmartPtr< T > & { global::System.IntPtr ret = $imcall;$excode return ret; }

%typemap(in) OdSmartPtr< T > %{ $1 = OdSmartPtr< T >((T *)$input); %}
%typemap(in) const OdSmartPtr< T > & ($*1_ltype temp) %{ temp = OdSmartPtr< T >((T *)$input); $1 = &temp; %}

%typemap(ctype) OdSmartPtr< T > & "void **"
%typemap(imtype) OdSmartPtr< T > & "ref global::System.IntPtr"
%typemap(cstype) OdSmartPtr< T > & "ref global::System.IntPtr"
%typemap(csin) OdSmartPtr< T > & "ref $csinput"
%typemap(in) OdSmartPtr< T > & (OdSmartPtr< T > temp) %{ if ($input) temp = OdSmartPtr< T >((T *)*$input);
  $1 = &temp; %}
%typemap(argout) OdSmartPtr< T > & %{ if ($input) *$input = (void *)temp$argnum.detach(); %}
%typemap(argout) const OdSmartPtr< T > & ""

%typemap(out) OdSmartPtr< T > %{ $result = new OdSmartPtr< T >((const OdSmartPtr< T > &)$1); %}
%typemap(out) OdSmartPtr< T > DETACHED %{ $result = (void *)(&$1)->detach(); %}
%typemap(out) OdSmartPtr< T > BOXED %{ $result = new OdSmartPtr< T >((const OdSmartPtr< T > &)$1); %}
%enddef

/* delete_<Class> of a counted class gives back the caller's one reference;
   the object goes when its last reference does. A null pointer does nothing. */
%define %qort_release_delete(Class)
%warnfilter(302) Class::~Class;
%extend Class {
  ~Class() { if ($self) $self->release(); }
}
%enddef

/* getRealClassName: the compiler's name of the object's most derived class,
   as an 8-bit string result. A null object is reported before typeid could
   throw on it. */
%define %qort_real_class_name(Class)
%qort_null_message("Attempt to dereference null $1_basetype", const Class *realClassObject)
%extend Class {
  static const char *getRealClassName(const Class *realClassObject) { return typeid(*realClassObject).name(); }
}
%enddef

/* A counted class the caller holds by its one reference: cast and
   createObject leave detached, getRealClassName names the object's class
   and delete_<Class> gives the reference back. Further detached results
   are applied beside it:

     %qort_counted_class(CVyBagFiler)
*/
%define %qort_counted_class(Class)
%od_smartptr(Class)
%apply OdSmartPtr< Class > DETACHED {
  OdSmartPtr< Class > Class::cast,
  OdSmartPtr< Class > Class::createObject
};
%qort_real_class_name(Class)
%qort_release_delete(Class)
%enddef

/* The SDK's result-buffer chain crosses in several areas (history
   arguments, command execution, the settings store, the legacy
   conversions): one form for all. Results are boxed unless an entry point
   applies DETACHED. */
%{
#include "oda/OdResBuf.h"
%}
%od_smartptr(OdResBuf)
