// A profile's settings store: values (result-buffer chains) under keys in
// groups. The host owns it; a profile lends it.
#pragma once
#include <cstdint>
#include "oda/OdResBuf.h"
#include "qzkernel/CVyString.h"

class CVySettings {
 public:
  virtual ~CVySettings();
  virtual bool HasGroup(const CVyString& group) = 0;
  virtual bool HasKey(const CVyString& group, const CVyString& key) = 0;
  virtual CVyStringArray GetGroups(const CVyString& group) = 0;
  virtual CVyStringArray GetKeys(const CVyString& group) = 0;
  virtual int32_t GetType(const CVyString& group, const CVyString& key) = 0;
  virtual OdSmartPtr<OdResBuf> Read(const CVyString& group, const CVyString& key, int32_t type) = 0;
  virtual void Write(const CVyString& group, const CVyString& key, OdSmartPtr<OdResBuf> value) = 0;
  virtual void RemoveKey(const CVyString& group, const CVyString& key) = 0;
  virtual void RemoveGroup(const CVyString& group) = 0;

 protected:
  CVySettings();

 private:
  CVySettings(const CVySettings&) = delete;
  CVySettings& operator=(const CVySettings&) = delete;
};
