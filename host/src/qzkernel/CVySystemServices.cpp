#include "qzkernel/CVySystemServices.h"
#include "hostctl/Record.h"
#include "hostctl/Services.h"

CVySystemServices::CVySystemServices() {}
CVySystemServices::~CVySystemServices() {}

namespace {

class StandInRasterImage : public OdGiRasterImage {};
class StandInGDIDevice : public CVyVectorizeDevice {};

// Records each call; the factories make a new object per call, handed over
// with the one reference of its creation.
class StandInSystemServices : public CVySystemServices {
 public:
  CVyDocumentManager* GetVyDocumentManager() override {
    hostctl::record("CVySystemServices::GetVyDocumentManager");
    return m_documentManager;
  }
  OdSmartPtr<CVyVectorizeDevice> GetVyGDIDevice() override {
    hostctl::record("CVySystemServices::GetVyGDIDevice");
    return gdiDevice();
  }
  OdGiRasterImagePtr CreateRasterImage() override {
    hostctl::record("CVySystemServices::CreateRasterImage");
    return OdRxObjectImpl<StandInRasterImage, OdGiRasterImage>::createObject();
  }
  OdSmartPtr<CVyGeometryClipper> CreateGeometryClipper() override {
    hostctl::record("CVySystemServices::CreateGeometryClipper");
    return CVyGeometryClipper::createObject();
  }
  OdSmartPtr<CVyBagFiler> CreateBagFiler(OdRxObject* pObject, int nMode, void* pContext, bool bFlag) override {
    hostctl::record("CVySystemServices::CreateBagFiler", pObject, nMode, pContext, bFlag);
    return CVyBagFiler::createObject();
  }
  CVyGeomUtils* GetGeomUtils() override {
    hostctl::record("CVySystemServices::GetGeomUtils");
    return hostctl::standInGeomUtils();
  }

  // The one device, made on first use and kept for the process.
  const OdSmartPtr<CVyVectorizeDevice>& gdiDevice() {
    if (m_gdiDevice.isNull()) m_gdiDevice = OdRxObjectImpl<StandInGDIDevice, CVyVectorizeDevice>::createObject();
    return m_gdiDevice;
  }

  CVyDocumentManager* m_documentManager = nullptr;

 private:
  OdSmartPtr<CVyVectorizeDevice> m_gdiDevice;
};

StandInSystemServices& standIn() {
  static StandInSystemServices* s = new StandInSystemServices();  // outlives every caller
  return *s;
}
CVySystemServices* g_installed = nullptr;

}  // namespace

CVySystemServices* GetVySystemServices() {
  hostctl::record("GetVySystemServices");
  return g_installed ? g_installed : &standIn();
}

namespace hostctl {
void installSystemServices(CVySystemServices* services) { g_installed = services; }
CVySystemServices* standInSystemServices() { return &standIn(); }
CVyVectorizeDevice* standInGDIDevice() { return standIn().gdiDevice().get(); }
void setDocumentManager(CVyDocumentManager* manager) { standIn().m_documentManager = manager; }
}  // namespace hostctl
