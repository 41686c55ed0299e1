/* Test-only module: the frame's typemaps applied to the probe host. */
%module(directors="1") QORTGlobals

%include "frame/frame.i"

%{
#include "ProbeHost.h"
%}

%od_smartptr(ProbeObject)
%apply OdSmartPtr< ProbeObject > DETACHED { OdSmartPtr< ProbeObject > probe_detached };

%ignore ProbeObject;
%include "ProbeHost.h"

/* SWIG's pending-argument setter, reachable for its code mapping. */
%noexception probe_pending;
%inline %{
void probe_pending(int code) {
  SWIG_CSharpSetPendingExceptionArgument((SWIG_CSharpExceptionArgumentCodes)code, "message", "param");
}
%}
