// The host's registry of loadable applications: loads, unloads, finds and
// describes them, lists the start-up suite, a document's applications and
// the extended API modules.
#pragma once
#include <vector>
#include "qzkernel/CVyString.h"

class CVyAppInfo;
class CVyDocument;

// The host's list of application descriptions, filled by the host.
typedef std::vector<CVyAppInfo*> APP_VECTOR;

class CVyApplications {
 public:
  virtual ~CVyApplications();
  virtual void GetStartupSuite(APP_VECTOR& apps);
  virtual void GetApplicationsByDocument(CVyDocument* pDocument, APP_VECTOR& apps);
  virtual void GetExtendedApiModules(APP_VECTOR& apps);
  // Loads the application file; the description is the host's (lent).
  virtual CVyAppInfo* LoadApplication(int nReason, const CVyString& fileName);
  virtual bool UnloadApplication(int nReason, const CVyString& appName);
  virtual CVyAppInfo* FindApplication(const CVyString& appName);
  virtual int GetAppCount();
  virtual CVyAppInfo* GetAppInfo(int nIndex);
  virtual CVyString FormatsFilterString();
  virtual CVyString DefaultFormat();
  virtual CVyString FileDescription(const CVyString& fileName);
  virtual CVyAppInfo* CreateAppInfo(const CVyString& fileName);

 protected:
  CVyApplications();

 private:
  CVyApplications(const CVyApplications&) = delete;
  CVyApplications& operator=(const CVyApplications&) = delete;
};
