/* Test-only module: the input context and selection set reactors as the
   library wraps them, plus a counted director of each for the test to
   drive. */
%module(directors="1") QORTGlobals

%include "frame/frame.i"
%include "directors/frame.i"
%include "directors/inputcontextreactor.i"
%include "directors/selectionsetreactor.i"

%wrapper %{
SWIGEXPORT void *SWIGSTDCALL probe_newInputContextReactorDirector() {
  return static_cast<CVyInputContextReactor *>(new OdRxObjectImpl<SwigDirector_CVyInputContextReactor>());
}
SWIGEXPORT void *SWIGSTDCALL probe_newSelectionSetReactorDirector() {
  return static_cast<CVySelectionSetReactor *>(new OdRxObjectImpl<SwigDirector_CVySelectionSetReactor>());
}
%}
