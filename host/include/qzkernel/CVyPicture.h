// A host picture object; only Clear is offered.
#pragma once

class CVyPicture {
 public:
  virtual ~CVyPicture();
  virtual void Clear();

 protected:
  CVyPicture();
};
