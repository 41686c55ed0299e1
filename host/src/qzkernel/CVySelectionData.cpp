#include "qzkernel/CVySelectionData.h"
#include "hostctl/Record.h"

// Leaves the description as the memory held it.
CVySelectionData::CVyVertexData::CVyVertexData() { hostctl::record("CVyVertexData::CVyVertexData"); }
