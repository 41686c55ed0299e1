#include "frame/adsname.h"
#include <stdexcept>

// Both are made by static initialisation when the library is loaded, the map
// first, and destroyed when it is unloaded.
std::map<uint64_t, int32_t> AdsNameCallRegistry;
std::recursive_mutex AdsNameCallRegistryMutex;

void RegisterAdsNameArgument(uint64_t key, int32_t tag) {
  std::lock_guard<std::recursive_mutex> lock(AdsNameCallRegistryMutex);
  // One search: the first entry not below the key answers whether the key
  // is present and is where its node goes when it is not.
  auto place = AdsNameCallRegistry.lower_bound(key);
  if (place != AdsNameCallRegistry.end() && place->first == key) return;
  if (AdsNameCallRegistry.size() >= AdsNameCallRegistry.max_size()) throw std::length_error("map/set too long");
  AdsNameCallRegistry.emplace_hint(place, key, tag);
}

void UnregisterAdsNameArgument(uint64_t key) {
  std::lock_guard<std::recursive_mutex> lock(AdsNameCallRegistryMutex);
  AdsNameCallRegistry.erase(key);
}
