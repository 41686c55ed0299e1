/* Managed code raises host errors in native code through these; nothing
   here catches, so the exception leaves the entry point. */

%noexception throw_native_OdError;
%noexception throw_native_exception_string;

%inline %{
[[noreturn]] void throw_native_OdError(const OdEdEmptyInput &e) { throw OdEdEmptyInput(e); }
[[noreturn]] void throw_native_OdError(const OdEdOtherInput &e) { throw OdEdOtherInput(e); }
[[noreturn]] void throw_native_OdError(const OdError &e) { throw OdError(e); }
[[noreturn]] void throw_native_exception_string(const OdString &message) { throw OdError(message); }
%}
