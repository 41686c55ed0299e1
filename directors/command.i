/* Commands written in managed code. The host's group name and its
   context-taking execute are never directed; managed code reaches them
   through the two hand-written entry points of command.cpp. */

%{
#include "qzkernel/CVyCommand.h"
%}

%import "qzkernel/CVyString.h"
%import "oda/OdEdCommand.h"

/* Abstract to SWIG: the creation form brings the counting. */
%warnfilter(517) CVyCommand;
%feature("director") CVyCommand;
%feature("nodirector") CVyCommand::groupName;
%feature("nodirector") CVyCommand::execute;
%ignore CVyCommand::groupName;
%ignore CVyCommand::execute;
%qort_release_delete(CVyCommand)

%include "qzkernel/CVyCommand.h"

%qort_counted_new(CVyCommand)
