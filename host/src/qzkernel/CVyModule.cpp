// The host's module base, and the plain module its factory makes.
#include "qzkernel/CVyModule.h"
#include "hostctl/Record.h"

namespace {
// What createObject builds: a module that does nothing but record.
class CVyPlainModule : public CVyModule {
 public:
  void* sysData() override { return nullptr; }
  void deleteModule() override {}
  void initApp() override { hostctl::record("CVyPlainModule::initApp"); }
  void uninitApp() override { hostctl::record("CVyPlainModule::uninitApp"); }
  OdString moduleName() const override { return OdString::fromUtf8("QZPlain"); }
  int event(int code, CVyEventData* pData) override {
    hostctl::record("CVyPlainModule::event", code, pData);
    return 0;
  }
};
}  // namespace

ODRX_DEFINE_MEMBERS_IMPL(CVyModule, OdRxModule, CVyPlainModule)

CVyModule::CVyModule() { hostctl::record("CVyModule::CVyModule"); }
CVyModule::~CVyModule() {}

CVyModule::CVyEventData::CVyEventData(CVyDatabase* pDatabase, int defunCode)
    : m_pDatabase(pDatabase), m_DefunCode(defunCode) {
  hostctl::record("CVyModule::CVyEventData::CVyEventData", pDatabase, defunCode);
}
