// The ADS-name argument registry: while an ADS name is inside a host call,
// the address the host receives is recorded with the managed block's tag.
// Written only; nothing in the library looks an entry up.
#pragma once
#include <cstdint>
#include <map>
#include <mutex>

// The managed block: a 32-bit tag, then the two name words (unaligned).
#pragma pack(push, 1)
struct AdsNameArgument {
  int32_t tag;
  int64_t name[2];
};
#pragma pack(pop)
static_assert(sizeof(AdsNameArgument) == 20, "the managed block spans 20 bytes");

extern std::map<uint64_t, int32_t> AdsNameCallRegistry;
extern std::recursive_mutex AdsNameCallRegistryMutex;

// Inserts key -> tag unless the key is present (the first tag stays).
void RegisterAdsNameArgument(uint64_t key, int32_t tag);
// Erases the key's entry, if any.
void UnregisterAdsNameArgument(uint64_t key);

// The calling protocol: the block's name address is registered when the
// argument is converted and unregistered after a normal return. A null
// block registers nothing and gives the host a null name; what the host
// makes of that is its own.
inline int64_t* qortAdsNameIn(void* block) {
  if (!block) return nullptr;
  AdsNameArgument* p = static_cast<AdsNameArgument*>(block);
  int64_t* name = reinterpret_cast<int64_t*>(reinterpret_cast<char*>(p) + 4);
  RegisterAdsNameArgument(reinterpret_cast<uint64_t>(name), p->tag);
  return name;
}
inline void qortAdsNameDone(void* block) {
  if (!block) return;
  UnregisterAdsNameArgument(reinterpret_cast<uint64_t>(static_cast<char*>(block) + 4));
}
