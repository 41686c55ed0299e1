// The stand-in trace object keeps the text pointer and the number; the
// text is recorded as it came (null included).
#include "qzkernel/CVyTrace.h"
#include "hostctl/Record.h"

CVyTrace::CVyTrace(const OdChar* text, int nLevel) : m_text(text), m_level(nLevel) {
  hostctl::record("CVyTrace::CVyTrace[OdChar]", text, nLevel);
}
CVyTrace::CVyTrace(const unsigned short* text, int nLevel) : m_text(text), m_level(nLevel) {
  hostctl::record("CVyTrace::CVyTrace[unsigned short]", text, nLevel);
}
