// The host's description of one application it can load: file, name and
// description, type, load reasons, managed or not, its command names and
// groups, its status. A counted run-time object.
#pragma once
#include "oda/RxObject.h"
#include "qzkernel/CVyString.h"

class CVyAppInfo : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(CVyAppInfo);
  ~CVyAppInfo() override;

  virtual int GetType();
  virtual void SetType(int nType);
  virtual int GetLoadReasons();
  virtual void SetLoadReasons(int nReasons);
  // Lent: the description's own strings.
  virtual const CVyString& GetFileName();
  virtual void SetFileName(const CVyString& fileName);
  virtual const CVyString& GetAppName();
  virtual void SetAppName(const CVyString& appName);
  virtual const CVyString& GetAppDesc();
  virtual void SetAppDesc(const CVyString& appDesc);
  virtual void SetManaged(bool bManaged);
  virtual bool IsManaged();
  virtual bool Load(void* pSource, const CVyString& key);
  virtual bool Save(void* pTarget, const CVyString& key);
  virtual void SetGlobalCommandNames(const CVyStringArray& names);
  virtual void GetGlobalCommandNames(CVyStringArray& names);
  virtual void SetLocalCommandNames(const CVyStringArray& names);
  virtual void GetLocalCommandNames(CVyStringArray& names);
  virtual void SetGroupNames(const CVyStringArray& names);
  virtual void GetGroupNames(CVyStringArray& names);
  virtual int GetStatus();

#ifndef SWIG
 protected:
  CVyAppInfo();

 private:
  int m_type = 0;
  int m_loadReasons = 0;
  bool m_managed = false;
  CVyString m_fileName;
  CVyString m_appName;
  CVyString m_appDesc;
  CVyStringArray m_globalNames;
  CVyStringArray m_localNames;
  CVyStringArray m_groupNames;
#endif
};

typedef OdSmartPtr<CVyAppInfo> CVyAppInfoPtr;
