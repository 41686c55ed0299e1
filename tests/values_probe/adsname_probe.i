/* Test-only module: the ADS-name argument form over a probe host function
   that plays the host's flat interface. */
%module QORTGlobals

%include "frame/frame.i"
%include "frame/adsname.i"

%{
#include <cstdint>
#include <cstring>
#include "hostctl/Record.h"
typedef long long ads_name[2];
%}
typedef long long ads_name[2];
%qort_ads_name(ads_name)

%inline %{
/* The host: sees whether each name it receives is registered, and with
   which tag, while it runs; a recorded call, so a failure can be armed. */
int probe_adsNames(const ads_name a, const ads_name b, const ads_name c, int *tagsSeen) {
  hostctl::record("probe_adsNames");
  const long long *names[] = {a, b, c};
  int registered = 0;
  std::lock_guard<std::recursive_mutex> lock(AdsNameCallRegistryMutex);
  for (int i = 0; i < 3; ++i) {
    auto it = AdsNameCallRegistry.find(reinterpret_cast<uint64_t>(names[i]));
    if (it != AdsNameCallRegistry.end()) {
      ++registered;
      if (tagsSeen) tagsSeen[i] = it->second;
    }
  }
  return registered;
}
/* Writes the name address it was given. */
int probe_adsNameAddress(const ads_name a, void **seen) {
  hostctl::record("probe_adsNameAddress");
  *seen = const_cast<long long *>(a);
  return 1;
}
int probe_adsName(const ads_name a) {
  hostctl::record("probe_adsName");
  long long words[2];
  std::memcpy(words, a, sizeof words);  // the name sits 4 bytes into the block: not 8-byte aligned
  return int(words[0] + words[1]);
}
%}

/* Inspection for the tests: the registry is never read by the library. */
%noexception probe_registrySize;
%noexception probe_registryTag;
%inline %{
int probe_registrySize() {
  std::lock_guard<std::recursive_mutex> lock(AdsNameCallRegistryMutex);
  return int(AdsNameCallRegistry.size());
}
int probe_registryTag(void *block, int missing) {
  std::lock_guard<std::recursive_mutex> lock(AdsNameCallRegistryMutex);
  auto it = AdsNameCallRegistry.find(reinterpret_cast<uint64_t>(static_cast<char *>(block) + 4));
  return it == AdsNameCallRegistry.end() ? missing : it->second;
}
%}
