// The host's record of the file behind a drawing: names, type, versions,
// read-only and lock states, template, and cloud-storage data. An interface
// reached through its virtual functions; Create and GetAutoName are
// exported statics.
#pragma once
#include <QVariantMap>
#include "qzkernel/CVyString.h"
#include "oda/VtableFillers.h"

class CVyFileData {
 public:
  virtual ~CVyFileData();
  virtual CVyFileData& Assign(const CVyFileData& source) = 0;
  virtual bool IsReadOnly() const = 0;
  virtual void SetReadOnly(bool bReadOnly) = 0;
  virtual const CVyString& GetFilename() const = 0;
  virtual const CVyString& GetPrettyFilename() const = 0;
  virtual void SetFilename(const CVyString& fileName) = 0;
  virtual void SetPrettyFilename(const CVyString& fileName) = 0;
  virtual int GetType() const = 0;
  virtual void SetType(int type) = 0;
  virtual int GetDwgVersion() const = 0;
  virtual void SetDwgVersion(int version) = 0;
  virtual int GetWrzVersion() const = 0;
  virtual void SetWrzVersion(int version) = 0;
#ifndef SWIG
  QORT_FILL1(unreached14)
#endif
  virtual void Lock(bool bLock) = 0;
  virtual bool IsLocked() const = 0;
  virtual bool IsLockedGlobal() const = 0;
  virtual bool IsCloudStorageFile() const = 0;
  virtual const QVariantMap& GetCloudStorageData() const = 0;
  virtual void SetCloudStorageData(const QVariantMap& data) = 0;
  virtual bool IsNewFile() const = 0;
  virtual const CVyString& GetTemplateFileName() const = 0;

  // New records, owned by the caller.
  static CVyFileData* Create(const CVyString& fileName = CVyString());
  static CVyFileData* Create(const CVyFileData& source);
  // The name the host gives a new, unsaved drawing.
  static CVyString GetAutoName();

 protected:
  CVyFileData();
};
