/* The director classes: the shared director frame, then the counted
   directors (created with a reference count or statically) and the plain
   ones (standard allocation). */
%include "directors/frame.i"
%include "directors/counted.i"
%include "directors/plain.i"
