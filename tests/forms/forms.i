/* Test-only module: the frame's typemaps applied to the probe host. */
%module(directors="1") QORTGlobals

%include "frame/frame.i"

%{
#include "ProbeHost.h"
%}

%od_smartptr(ProbeObject)
%apply OdSmartPtr< ProbeObject > DETACHED { OdSmartPtr< ProbeObject > probe_detached };

%apply const OdChar *WIDE_STRING_HANDLE { const OdChar *probe_wideMember };

%ignore ProbeObject;
%include "ProbeHost.h"

/* SWIG's pending-argument setter, reachable for its code mapping. */
%noexception probe_pending;
%inline %{
void probe_pending(int code) {
  SWIG_CSharpSetPendingExceptionArgument((SWIG_CSharpExceptionArgumentCodes)code, "message", "param");
}
%}

/* A director class brings SWIG's director runtime, whose exceptions the
   pure fallbacks raise. */
%feature("director") ProbeDirected;
%inline %{
class ProbeDirected {
 public:
  virtual ~ProbeDirected() {}
  virtual int pure() = 0;
};
%}
%noexception probe_raisePure;
%inline %{
void probe_raisePure(const char *name) { Swig::DirectorPureVirtualException::raise(name); }
%}
