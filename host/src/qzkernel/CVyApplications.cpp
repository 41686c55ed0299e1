// The stand-in application registry: every operation records its call; the
// descriptions it hands out are the stand-in's one (lent).
#include "qzkernel/CVyApplications.h"
#include <QString>
#include "hostctl/Application.h"
#include "hostctl/Record.h"
#include "qzkernel/CVyAppInfo.h"

// Answers registry queries without keeping a registry. Each call is recorded with its arguments,
// and wherever a description is wanted the result is the one object from
// hostctl::standInAppInfo(), whatever name, index or reason was passed. Loading and unloading
// therefore change nothing that a later query could see.
CVyApplications::CVyApplications() {}
CVyApplications::~CVyApplications() {}

namespace {
OdString text(const CVyString& s) { return OdString(s); }
CVyString vyText(const char* s) { return CVyString(QString::fromUtf8(s)); }
}  // namespace

// The lists get the stand-in's one description appended.
void CVyApplications::GetStartupSuite(APP_VECTOR& apps) {
  // The size is recorded before the append, so it shows the list as the caller passed it. The list
  // is not cleared: reusing one list for two calls leaves the same pointer in it twice.
  hostctl::record("CVyApplications::GetStartupSuite", apps.size());
  apps.push_back(hostctl::standInAppInfo());
}
void CVyApplications::GetApplicationsByDocument(CVyDocument* pDocument, APP_VECTOR& apps) {
  hostctl::record("CVyApplications::GetApplicationsByDocument", pDocument, apps.size());
  apps.push_back(hostctl::standInAppInfo());
}
void CVyApplications::GetExtendedApiModules(APP_VECTOR& apps) {
  hostctl::record("CVyApplications::GetExtendedApiModules", apps.size());
  apps.push_back(hostctl::standInAppInfo());
}
CVyAppInfo* CVyApplications::LoadApplication(int nReason, const CVyString& fileName) {
  hostctl::record("CVyApplications::LoadApplication", nReason, text(fileName));
  return hostctl::standInAppInfo();
}
bool CVyApplications::UnloadApplication(int nReason, const CVyString& appName) {
  hostctl::record("CVyApplications::UnloadApplication", nReason, text(appName));
  return true;
}
CVyAppInfo* CVyApplications::FindApplication(const CVyString& appName) {
  hostctl::record("CVyApplications::FindApplication", text(appName));
  // No search takes place, so an unknown name gets the same answer as a known one.
  return hostctl::standInAppInfo();
}
int CVyApplications::GetAppCount() {
  hostctl::record("CVyApplications::GetAppCount");
  // Agrees with the single description that the list methods append.
  return 1;
}
CVyAppInfo* CVyApplications::GetAppInfo(int nIndex) {
  hostctl::record("CVyApplications::GetAppInfo", nIndex);
  // The index is recorded but not range-checked; 0 and 5 give the same object.
  return hostctl::standInAppInfo();
}
CVyString CVyApplications::FormatsFilterString() {
  hostctl::record("CVyApplications::FormatsFilterString");
  return vyText("Applications (*.drx;*.dll)|*.drx;*.dll");
}
CVyString CVyApplications::DefaultFormat() {
  hostctl::record("CVyApplications::DefaultFormat");
  return vyText("drx");
}
CVyString CVyApplications::FileDescription(const CVyString& fileName) {
  hostctl::record("CVyApplications::FileDescription", text(fileName));
  // The name is used whole, so "dir/a.drx" becomes "Application dir/a.drx".
  return CVyString(QString("Application ") + fileName.toQString());
}
CVyAppInfo* CVyApplications::CreateAppInfo(const CVyString& fileName) {
  hostctl::record("CVyApplications::CreateAppInfo", text(fileName));
  // Nothing is allocated, so a change made through this pointer also shows in what FindApplication
  // returns.
  return hostctl::standInAppInfo();
}
