// Test control of the stand-in application objects (see hostctl/Application.h).
#include <QString>
#include <string>
#include "hostctl/Application.h"
#include "hostctl/Record.h"
#include "qzkernel/CVyApplications.h"
#include "qzkernel/CVyAppInfo.h"

namespace {
class StandInApplications : public CVyApplications {};
}  // namespace

namespace hostctl {
CVyApplications* standInApplications() {
  static StandInApplications* s = new StandInApplications();  // outlives every caller
  return s;
}
CVyAppInfo* standInAppInfo() {
  static CVyAppInfo* s = OdRxObjectImpl<CVyAppInfo>::createObject().detach();  // one reference, kept for the process
  return s;
}
void* opaqueService(int position) {
  static char cells[70];
  return &cells[position];
}
const OdArray<CVyString>& availableFonts() {
  static OdArray<CVyString>* fonts = [] {
    auto* a = new OdArray<CVyString>();
    a->append(CVyString(QString("QZ Sans")));
    a->append(CVyString(QString("qzplain.shx")));
    return a;
  }();
  return *fonts;
}
}  // namespace hostctl

// For managed tests (DllImport("qort_standin_qzkernel")).
extern "C" {
// Whether any recorded call holds the text.
int QortStandIn_CallsContain(const char* text) {
  for (const std::string& call : hostctl::calls())
    if (call.find(text) != std::string::npos) return 1;
  return 0;
}
}  // extern "C"
