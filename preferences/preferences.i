/* preferences: one %include per topic file. */
%include "preferences/sections.i"
