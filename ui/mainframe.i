/* The main frame, its tool bars and the command-window record. The frame
   and the tool bars are the host's and only lent. */

%{
#include "qzkernel/CVyMainFrame.h"
%}

/* Window handles are pointers: they leave as the host's values. */
%import "win/Win.h"

/* The host's two SetVisible overloads stand in its table in the reverse of
   their declaration order, which fixes the managed side's numbered names:
   __SWIG_0 is the one by name, __SWIG_1 the one by index. */
%rename(SetVisible__SWIG_1) CVyMainFrame::CVyToolBars::SetVisible(int32_t, bool);
%rename(SetVisible__SWIG_0) CVyMainFrame::CVyToolBars::SetVisible(const char *, bool);

/* The tool bars are only lent and declare no destructor: deleting the
   proxy's pointer leaves the object alone. */
%warnfilter(302) CVyMainFrame::CVyToolBars::~CVyToolBars;
%extend CVyMainFrame::CVyToolBars {
  ~CVyToolBars() {}
}

/* The command-window record is plain memory the caller owns: made with all
   twelve bytes zero (padding too), freed without a destructor. */
%qort_zeroed_new(CVyMainFrame::CVyCommandWindowInfo, CVyCommandWindowInfo)
%feature("nodefaultctor", "0") CVyMainFrame::CVyCommandWindowInfo;
%feature("nodefaultdtor", "0") CVyMainFrame::CVyCommandWindowInfo;

%include "qzkernel/CVyMainFrame.h"
