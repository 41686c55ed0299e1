/* Null arguments. The report: the managed side's argument-null callback
   gets the message and no parameter name, and the entry point returns its
   neutral value before anything later is converted or the host is called.
   It is written here once; the forms below apply it to the shapes an
   argument can have, and an area with a shape of its own puts the report
   into its typemap:

     %qort_null_report("Attempt to dereference null OdGePoint2d const *")
*/
%define %qort_null_report(MESSAGE)
SWIG_CSharpSetPendingExceptionArgument(SWIG_CSharpArgumentNullException, MESSAGE, 0);
    return $null;
%enddef

/* An argument that arrives as the pointer the host receives, reported
   with its own message where the frame's "<T> type is null" does not name
   it as the host does:

     %qort_null_message("CVyWidget *& type is null", CVyWidget *&)
*/
%define %qort_null_message(MESSAGE, TYPE...)
%typemap(in, canthrow=1) TYPE %{ $1 = ($1_ltype)$input;
  if (!$1) {
    %qort_null_report(MESSAGE)
  } %}
%enddef

/* A value the managed side passes by its address: a null address is
   reported, otherwise COPY takes the value from argp into $1 (plain
   assignment, or va_copy for a va_list):

     %qort_value_by_address(CVyDatabasePtr BY_ADDRESS, CVyDatabasePtr,
                            "Attempt to dereference null CVyDatabasePtr", $1 = *argp)
*/
%define %qort_value_by_address(PATTERN, TYPE, MESSAGE, COPY...)
%typemap(in, canthrow=1) PATTERN (TYPE *argp) %{ argp = (TYPE *)$input;
  if (!argp) {
    %qort_null_report(MESSAGE)
  }
  COPY; %}
%enddef

/* A field setter given a null value reports it and leaves the field; on a
   null record it does nothing, so there is nothing to report:
     %qort_field_value_check(CVyString, first)  (for CVyString *first) */
%define %qort_field_value_check(TYPE, NAME)
%typemap(in, canthrow=1) TYPE *NAME %{ $1 = ($1_ltype)$input;
  if (!$1 && arg1) {
    %qort_null_report("Attempt to dereference null $*1_type")
  } %}
%enddef
