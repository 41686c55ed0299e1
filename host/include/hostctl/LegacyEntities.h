// Test control of the stand-in legacy interface's selection, entity, table
// and picking operations. The wrapper never includes this header.
#pragma once
#include "qzkernel/xqb_resbuf.h"

namespace hostctl {

// The name the stand-in writes where an operation gives the caller a name
// (xqb_ssgetA/W, xqb_ssadd, xqb_ssname, xqb_entnext, xqb_entpos,
// xqb_entlast, xqb_entmakexA/W, the picking operations, xqb_hatch,
// xqb_tblobjnameA/W, xqb_handentA/W).
extern const unsigned long long kStandInName[2];

// xqb_entgetA/W and xqb_entgetxA/W return the stand-in's data of the
// entity: a link of type -1 holding the name the host was given, a link of
// type kLegacyTextType holding kLegacyEntityText (the A form's from the
// array new, freed by xqb_relrbA) and a link of type 10 holding the point
// (1.5, 2.5, 0). All are links the stand-in made (see liveLegacyLinks).
extern const char kLegacyEntityText[];

// The next xqb_entgetA / xqb_entgetxA (W: xqb_entgetW / xqb_entgetxW)
// returns this chain instead. Its links must come from new (texts of
// kLegacyTextType links in the A form from new[]); the stand-in takes them
// as its own, so xqb_relrbA/W free them.
void nextEntityChainA(xqb_resbufA* chain);
void nextEntityChainW(xqb_resbufW* chain);

}  // namespace hostctl
