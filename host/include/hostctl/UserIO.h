// Test control of the stand-in user input and units formatter. The wrapper
// never includes this header.
#pragma once
#include "oda/OdGe.h"

class CVyUserIO;
class CVyUnitsFormatter;

namespace hostctl {

// The status every stand-in prompt and conversion returns.
const int kUserIOStatus = 5100;

// The stand-in's own objects: documents and GetVyUserIO lend the first,
// databases and the user input the second.
CVyUserIO* standInUserIO();
CVyUnitsFormatter* standInUnitsFormatter();
// What GetVyUserIO returns: an installed fake, or, after null, the stand-in.
void installUserIO(CVyUserIO* userIO);

// The command line: when echoed, prompts and messages go to standard
// output, followed by the answer the stand-in "types".
void setCommandLineEcho(bool echo);
// The point the command line answers point prompts with.
void setPointInput(const OdGePoint3d& point);

// Note editors alive (made by the stand-in's note-editor prompts).
int liveNoteEditors();

// Uninstalls the fake, stops the echo, restores the default point input
// and detaches the stand-in formatter from its database.
void resetUserIO();

}  // namespace hostctl
