// The 8-bit text members of the legacy records that the library's setters
// copy. The previous text of a member is freed only when one of those
// setters made it: a union member that held a number, a name or binary
// data, or a text that the host stored, is never handed to delete.
#pragma once

// A new copy of text (null for null), recorded as the library's; the
// previous text is freed when it is such a copy, and forgotten.
char* qortReplaceOwnedText(char* previous, const char* text);
