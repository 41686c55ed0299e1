/* libQORTGlobals: the native half of the .NET binding to the host SDK.
   The frame comes first (global typemaps and the host-error translation),
   then one file per area, in building order. */

%module(directors="1") QORTGlobals

%include "frame/frame.i"
%include "values/values.i"
%include "directors/directors.i"
%include "drawing/drawing.i"
