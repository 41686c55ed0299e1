#include "qzkernel/CVyBagFiler.h"
#include "hostctl/Record.h"

CVyBagFiler::CVyBagFiler() {}
CVyBagFiler::~CVyBagFiler() {}

namespace {
// Keeps the chain it gathered: one link, made on first request.
class CVyBagFilerImpl : public CVyBagFiler {
 public:
  OdResBuf* getResBuf() override {
    hostctl::record("CVyBagFiler::getResBuf");
    if (m_chain.isNull()) m_chain = OdResBuf::newRb(5005);
    return m_chain.get();
  }

 private:
  OdResBufPtr m_chain;
};
}  // namespace

// An object that gathered nothing.
OdResBuf* CVyBagFiler::getResBuf() {
  hostctl::record("CVyBagFiler::getResBuf");
  return nullptr;
}

ODRX_DEFINE_MEMBERS_IMPL(CVyBagFiler, OdRxObject, CVyBagFilerImpl)
