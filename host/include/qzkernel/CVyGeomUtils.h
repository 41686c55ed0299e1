// The host's one geometry-utilities object (lent by the system services).
// An interface without a virtual destructor; its operations are reached
// elsewhere and not declared here yet.
#pragma once

class CVyGeomUtils {
 protected:
  CVyGeomUtils();
  ~CVyGeomUtils();

 private:
  CVyGeomUtils(const CVyGeomUtils&) = delete;
  CVyGeomUtils& operator=(const CVyGeomUtils&) = delete;
};
