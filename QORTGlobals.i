/* libQORTGlobals: the native half of the .NET binding to the host SDK.
   The frame comes first (global typemaps and the host-error translation),
   then one file per area, in building order. A build may leave areas out
   (QORT_AREAS in CMake); the frame is always in. */

%module(directors="1") QORTGlobals

%include "frame/frame.i"

#ifdef QORT_AREA_values
%include "values/values.i"
#endif
#ifdef QORT_AREA_directors
%include "directors/directors.i"
#endif
#ifdef QORT_AREA_drawing
%include "drawing/drawing.i"
#endif
#ifdef QORT_AREA_interaction
%include "interaction/interaction.i"
#endif
#ifdef QORT_AREA_legacy
%include "legacy/legacy.i"
#endif
#ifdef QORT_AREA_application
%include "application/application.i"
#endif
#ifdef QORT_AREA_preferences
%include "preferences/preferences.i"
#endif
#ifdef QORT_AREA_ui
%include "ui/ui.i"
#endif
