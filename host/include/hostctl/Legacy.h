// Test control of the stand-in legacy interface: what its operations return
// and the result-buffer chains it made. The wrapper never includes this
// header.
#pragma once

namespace hostctl {

// Every stand-in operation records "name(arguments)", each pointer as its
// address and each boolean as 1 or 0, and then returns: a status of
// kLegacyStatus, true, the text kLegacyText, or the address of
// legacyResultObject() for any other pointer result. The operations that
// make or release chains (xqb_newrbA/W, xqb_relrbA/W, GetResBuf) and those
// that write through an output (GetADSName, GetObjectId, GetSSName,
// GetPoint3D, GetPointXQB, xqb_getcnameA/W, GetResBufQZW) also do that.
constexpr int kLegacyStatus = 5100;
extern const char kLegacyText[];
void* legacyResultObject();

// The type code of a link whose 8-bit text the stand-in owns: xqb_relrbA
// frees it with the array delete.
constexpr int kLegacyTextType = 1;

// Links made by xqb_newrbA/W and GetResBuf and not yet released. xqb_relrbA/W
// free the links of a chain that the stand-in made and stop at any other.
int liveLegacyLinks();
// Frees every link the stand-in made and has not seen released.
void releaseLegacyLinks();

}  // namespace hostctl
