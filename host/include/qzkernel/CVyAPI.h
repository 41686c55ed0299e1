// The host's flat legacy function interface, and the module function that
// hands out the current one. Its operations are reached only through the
// virtual table; none is declared here yet.
#pragma once

class CVyAPI {
 public:
  virtual ~CVyAPI();

 protected:
  CVyAPI();

 private:
  CVyAPI(const CVyAPI&) = delete;
  CVyAPI& operator=(const CVyAPI&) = delete;
};

// The host's current legacy interface (owned by the host).
CVyAPI* VYAPI();
