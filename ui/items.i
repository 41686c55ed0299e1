/* Items of the customisable interface and their collections, dockable
   windows and the interface context. Every entry point calls one operation:
   texts are lent (getters) or the caller's own object (setters), other
   objects of the model pass as raw pointers, unchecked. Items end through
   the root, so only collections, windows and contexts have a delete_.

   Key sequences cross as text and the style is one byte with no code of
   its own: their entry points are written in items.cpp. */

%{
#include "qzkernel/CVyUIItems.h"
%}

/* The host declares the text form first; the managed side binds the index
   form as the first number. */
%rename(GetItem__SWIG_0) CVyUIDoubleClickActionsCollection::GetItem(int) const;
%rename(GetItem__SWIG_1) CVyUIDoubleClickActionsCollection::GetItem(const CVyString &) const;

%include "qzkernel/CVyUIItems.h"
