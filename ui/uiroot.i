/* The user-interface root, its groups and workspaces. Pointers the host
   hands out (items, groups, workspaces, collections, ribbon items,
   iterators) are lent and passed on unopened; the reactor pointer reaches
   the host unchanged and unchecked, and nothing keeps a reference.

   A ribbon row element's kind is opaque at the boundary: a pointer to the
   caller's value, read and handed on by value. */

%{
#include "qzkernel/CVyUI.h"
%}

/* The host declares the pointer-returning form first (its slot comes
   first); the managed side binds the string-returning one as the first
   number. */
%rename(CreateRuntimeToolbar__SWIG_0) CVyUI::CreateRuntimeToolbar(const CVyString &);
%rename(CreateRuntimeToolbar__SWIG_1) CVyUI::CreateRuntimeToolbar(const CVyString &, const CVyString &);

%include "qzkernel/CVyUIGroup.h"
%include "qzkernel/CVyUI.h"
