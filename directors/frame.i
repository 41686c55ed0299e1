/* The director frame: what every director class shares. Stable; read it,
   use it, do not change it from a class file.

   - OdRxObject's x, addRef, release, numRefs, comparedTo and isEqualTo are
     never directed: counting comes from the creation form, the rest keeps
     the SDK's code. queryX, isA and copyFrom are directed unless a class
     file says %feature("nodirector") for its own class.
   - Methods a director class only inherits from an SDK base are directed
     (the base headers are %import-ed) but get no entry point, since the
     SDK's own proxies carry them.
   - Argument conversions at the director boundary come from the frame and
     SWIG's defaults: OdString as its own UTF-16 buffer (frame/strings.i),
     a by-value object id as a new heap copy, a std::string through the
     8-bit string callback, bool as 0/1, pointers and references as is.
     A `bool &` reaches the delegate as the address of the host's bool.
   - OdInt64 crosses as a 64-bit integer.

   Helpers for hand-written entry points (in %wrapper code, where the
   director classes are visible):

     qortCreateDirector<Form>()   Form is the whole object, for instance
         OdRxObjectImpl<SwigDirector_CVyCommand, SwigDirector_CVyCommand>
         or OdStaticRxObject<SwigDirector_CVyEditorReactor>. The memory
         comes from odrxAlloc and is zero-filled, and every delegate slot
         is connected to null once the object is built (whatever the
         memory held); a failed allocation calls
         an installed new-handler once and gives null (no handler:
         std::bad_alloc); the host constructor runs inside the host-error
         translation: a host error is reported, the memory given back and
         null returned.

     %qort_counted_new(Class)  CSharp_new_<Class>: the reference-counted
         form, returned carrying its one reference.

   Counted directors are deleted with the frame's %qort_release_delete. The
   delegates stay connected: the reference given back need not be the one
   of the managed object that connected them (a detached cast hands out
   another), so the managed side keeps its delegates valid while the host
   holds the object.
*/

/* SWIG's director exception builds its message from a char pointer, which
   would instantiate the string constructor template here; being in
   namespace std it would then be exported from the library. The standard
   library exports that instantiation itself, so use it. */
%insert("begin") %{
#include <string>
#if defined(__GLIBCXX__) && _GLIBCXX_USE_CXX11_ABI
extern template void std::string::_M_construct<const char*>(const char*, const char*, std::forward_iterator_tag);
#endif
%}

%{
#include <cstring>
#include <typeinfo>
#include "oda/RxObject.h"
#include "oda/OdAlloc.h"
%}

/* Directed methods return host pointers by design (queryX, isA, module). */
#pragma SWIG nowarn=473

%feature("nodirector") OdRxObject::x;
%feature("nodirector") OdRxObject::addRef;
%feature("nodirector") OdRxObject::release;
%feature("nodirector") OdRxObject::numRefs;
%feature("nodirector") OdRxObject::comparedTo;
%feature("nodirector") OdRxObject::isEqualTo;

%import "oda/RxObject.h"

/* A std::string goes to the delegate as the managed handle that the 8-bit
   string callback makes of its characters (pointer-sized, like the text
   pointer the callback signature names). */
%typemap(directorin) const std::string & %{ $input = SWIG_csharp_string_callback($1.c_str()); %}

%apply long long { OdInt64 };
%apply unsigned long long { OdUInt64 };


%{
/* Connects every delegate slot of a new director to null. SWIG's director
   constructor initialises the slots only when it wraps a constructor the
   host header shows; the counted classes hide theirs, so a new object's
   slots are otherwise whatever its memory held. Zero-filling the memory
   beforehand does not count: the object's lifetime begins with its
   constructor and an optimizer may drop the store. */
template <class Object, class Director, class... Slot>
void qortDisconnectAll(Object* object, void (Director::*connect)(Slot...)) {
  (static_cast<Director*>(object)->*connect)(Slot()...);
}

template <class Form>
Form* qortCreateDirector() {
  void* memory = ::odrxAllocForCreate(sizeof(Form));
  if (!memory) return nullptr;
  std::memset(memory, 0, sizeof(Form));
  try {
    Form* object = ::new (memory) Form();
    qortDisconnectAll(object, &Form::swig_connect_director);
    return object;
  } catch (OdError& e) {
    ::odrxFree(memory);
    qortReportHostError(e);
    return nullptr;
  } catch (...) {
    ::odrxFree(memory);
    throw;
  }
}

%}

%define %qort_counted_new(Class)
%wrapper %{
QORT_EXPORT void* QORT_STDCALL CSharp_new_##Class() {
  return static_cast<Class*>(qortCreateDirector<OdRxObjectImpl<SwigDirector_##Class, SwigDirector_##Class> >());
}
%}
%enddef
