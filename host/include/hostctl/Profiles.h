// Test control of the stand-in main frame and profiles. The wrapper never
// includes this header. The stand-in profile manager itself is
// standInProfileManager() (Services.h).
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "qzkernel/CVyMainFrame.h"

class CVyStatusBar;
class CVyProfile;
class CVySystemFiles;
class CVySettings;
class CVyProfileStorage;
class CVyRecentFiles;

namespace hostctl {

// The stand-in main window and what it lends (each records its calls, so
// failNextCall makes it throw). The window handles it hands out.
CVyMainFrame* standInMainFrame();
CVyMainFrame::CVyToolBars* standInToolBars();
CVyStatusBar* standInStatusBar();
HWND mainFrameWindowHandle();
HWND commandLineWindowHandle();
HWND commandHistoryWindowHandle();
HWND statusBarWindowHandle();

// The profile the stand-in manager starts with as current, and its fixed
// profile.
extern const char* const kStartProfile;
extern const char* const kFixedProfile;
// The support path every new stand-in profile starts with.
std::vector<std::string> startSupportPath();

// New stand-in objects owned by the caller, for deletion through their
// virtual destructors; destroyedStandIns() counts the stand-in objects of
// these classes destroyed so far.
CVyMainFrame* newMainFrame();
CVyStatusBar* newStatusBar();
CVyProfile* newProfile(const char* name);
CVySystemFiles* newSystemFiles();
CVySettings* newSettings();
CVyProfileStorage* newProfileStorage();
CVyRecentFiles* newRecentFiles();
int destroyedStandIns();

// The properties of the stand-in's system files in the interface's order,
// with their kinds: 'L' search path, 'T' text, 'K' keyed text, 'R' read-only
// text, '-' an operation not exposed.
struct SystemFilesProperty {
  std::string name;
  char kind;
};
std::vector<SystemFilesProperty> systemFilesProperties();

// Back to the start: the main window's state, the profiles (only the start
// and fixed profiles, with fresh parts), the exported profiles.
void resetProfiles();

namespace detail {
// Counted by the stand-in destructors of the classes above.
void noteDestroyed();
// A handle or lent pointer that is only handed out, never opened: high bits
// set show that nothing narrows it.
template <class T>
T* fakePointer(uintptr_t low) { return reinterpret_cast<T*>(uintptr_t(0x7ff0000000000000ull) | low); }
}  // namespace detail

}  // namespace hostctl
