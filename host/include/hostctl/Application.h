// Test control of the stand-in application objects: the services' lent
// objects, the macro host's list, the script engine, the application
// registry, and a watch on the strings the process destroys. The wrapper
// never includes this header.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "oda/OdArray.h"
#include "qzkernel/CVyString.h"

class CVyApplications;
class CVyAppInfo;
class CVyHostAppServices;
class CVyMainFrame;
class CVyVSTA;
class OdString;

namespace hostctl {

// What the stand-in's password dialog answers (never recorded).
constexpr const char* kStandInPassword = "correct horse";

// The stand-in services lend these (each records its call).
CVyHostAppServices* standInHostAppServices();
CVyApplications* standInApplications();
CVyVSTA* standInVSTA();
// The application description the stand-in registry hands out (lent).
CVyAppInfo* standInAppInfo();
// The main window the services lend: none until a test sets one.
void setMainFrame(CVyMainFrame* frame);

// Distinct addresses standing for the services' opaque objects, by position.
void* opaqueService(int position);
template <class T>
T* opaqueService(int position) { return static_cast<T*>(opaqueService(position)); }

// The fonts the services list: an array the stand-in keeps, so the one it
// returns shares its buffer.
const OdArray<CVyString>& availableFonts();

// The macros the stand-in macro host lists, and the commands it was last
// sent (joined with ';').
void setMacros(const std::vector<std::string>& names);
std::string emittedCommands();

// Called with every OdString just before it is destroyed (null: none).
void watchStringDestruction(std::function<void(const OdString&)> watch);

}  // namespace hostctl
