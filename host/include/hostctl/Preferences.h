// Test control of the stand-in preferences: a root that lends every
// section, and sections a test owns.
#pragma once

class CVyPreferences;

namespace hostctl {
// The root of the stand-in profile, with one stand-in object per section.
CVyPreferences* standInPreferences();
// A new stand-in object of the named section interface, owned by the caller
// (given as a pointer to that interface); null for an unknown name and for
// the system section, which nothing can delete through its interface.
void* newPreferenceSection(const char* section);
// How many stand-in sections have been destroyed so far.
int preferenceSectionsDestroyed();
}  // namespace hostctl

extern "C" CVyPreferences* QortStandIn_Preferences();
