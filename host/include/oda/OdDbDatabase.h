// Stand-in for the SDK's drawing database: the header variables that the
// host's database reaches through its base. Virtual here, so that a test can
// put a fake database behind an entry point.
#pragma once
#include "OdDb.h"
#include "OdGe.h"
#include "OdString.h"
#include "RxObject.h"

class OdDbDatabase : public OdRxObject {
 public:
  static OdRxClass* desc();
  OdRxClass* isA() const override;
  OdRxObject* queryX(const OdRxClass* pClass) const override;

  virtual OdGePoint3d getINSBASE() const;
  virtual void setINSBASE(OdGePoint3d value);
  virtual OdGePoint3d getEXTMIN() const;
  virtual void setEXTMIN(OdGePoint3d value);
  virtual OdGePoint3d getEXTMAX() const;
  virtual void setEXTMAX(OdGePoint3d value);
  virtual OdGePoint2d getLIMMIN() const;
  virtual void setLIMMIN(OdGePoint2d value);
  virtual OdGePoint2d getLIMMAX() const;
  virtual void setLIMMAX(OdGePoint2d value);
  virtual double getTEXTSIZE() const;
  virtual void setTEXTSIZE(double value);
  virtual OdDbObjectId getTEXTSTYLE() const;
  virtual void setTEXTSTYLE(OdDbObjectId value);
  virtual double getELEVATION() const;
  virtual void setELEVATION(double value);
  virtual bool getLIMCHECK() const;
  virtual void setLIMCHECK(bool value);
  virtual OdDbHardPointerId getUCSNAME() const;
  virtual void setUCSNAME(OdDbHardPointerId value);
  virtual double getLENSLENGTH() const;
  virtual void setLENSLENGTH(double value);
  virtual OdUInt8 getDWFFRAME() const;
  virtual void setDWFFRAME(OdUInt8 value);
  virtual OdUInt8 getDGNFRAME() const;
  virtual void setDGNFRAME(OdUInt8 value);
  virtual OdInt16 getFRAME() const;
  virtual void setFRAME(OdInt16 value);
  virtual OdInt16 getPDFFRAME() const;
  virtual void setPDFFRAME(OdInt16 value);
  virtual OdInt16 getXCLIPFRAME() const;
  virtual void setXCLIPFRAME(OdInt16 value);
  virtual OdGePoint2d getPLIMMIN() const;
  virtual OdGePoint2d getPLIMMAX() const;
  virtual OdCodePageId getDWGCODEPAGE() const;
  virtual OdGePoint3d getUCSORG() const;
  virtual OdGeVector3d getUCSXDIR() const;
  virtual OdGeVector3d getUCSYDIR() const;

  // The SDK's own setters of the variables whose setters the host replaces.
  void setDWGCODEPAGE(OdCodePageId value);
  void setUCSORG(OdGePoint3d value);
  void setUCSXDIR(OdGeVector3d value);
  void setUCSYDIR(OdGeVector3d value);

 protected:
  OdDbDatabase();
  ~OdDbDatabase() override;

#ifndef SWIG
 private:
  struct HeaderVars;
  HeaderVars* m_pHeader;
#endif
};
