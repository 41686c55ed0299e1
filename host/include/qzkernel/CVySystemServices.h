// The host's application services: one object, from GetVySystemServices.
// The operations below keep the relative order of the host's interface;
// the others are reached elsewhere.
#pragma once
#include <cstdint>
#include "oda/RxObject.h"
#include "oda/OdGiRasterImage.h"
#include "qzkernel/CVyBagFiler.h"
#include "qzkernel/CVyGeometryClipper.h"
#include "qzkernel/CVyVectorizeDevice.h"

class CVyDocumentManager;
class CVyGeomUtils;

class CVySystemServices {
 public:
  virtual ~CVySystemServices();
  // Lent: the host's document manager.
  virtual CVyDocumentManager* GetVyDocumentManager() = 0;
  virtual OdSmartPtr<CVyVectorizeDevice> GetVyGDIDevice() = 0;
  virtual OdGiRasterImagePtr CreateRasterImage() = 0;
  virtual OdSmartPtr<CVyGeometryClipper> CreateGeometryClipper() = 0;
  // A filer over the object's data; mode 33 is the host's usual one.
  virtual OdSmartPtr<CVyBagFiler> CreateBagFiler(OdRxObject* pObject, int nMode = 33, void* pContext = nullptr,
                                                 bool bFlag = false) = 0;
  // Lent: the host's one geometry-utilities object.
  virtual CVyGeomUtils* GetGeomUtils() = 0;

 protected:
  CVySystemServices();

 private:
  CVySystemServices(const CVySystemServices&) = delete;
  CVySystemServices& operator=(const CVySystemServices&) = delete;
};

// The host's application services (owned by the host).
CVySystemServices* GetVySystemServices();
