// The host's drawing database: the SDK database with file handling, an
// error state, a timer, undo marks, companion objects and the host's own
// system variables. Reference counted; handed out detached by its factories.
#pragma once
#include "oda/OdDbDatabase.h"
#include "qzkernel/CVyDatabaseHistory.h"
#include "qzkernel/CVyString.h"

// Adds to the SDK database what the host needs around a drawing: loading and saving, companion
// objects lent by raw pointer, and accessors for further system variables. A drawing comes in
// through LoadFile or RecoverFile, which return a counted pointer, and goes out through SaveFile;
// GetLastError reads the error state and ClearError resets it. Table slots follow the declaration
// order of the virtual functions, so one inserted or moved midway shifts those after it for
// callers built against the old order. The class's own data sits behind a single State pointer.
class CVyUnitsFormatter;
class CVyFileData;
class CVyRecentlyErased;
class OdGsView;

class CVyDatabase : public OdDbDatabase {
 public:
  // Declares the run-time class functions that casts from a base pointer rely on. The matching
  // definition belongs in one source file, and the class must be registered before such a cast can
  // succeed.
  ODRX_DECLARE_MEMBERS(CVyDatabase);

  // The SDK's header variables, reached through the host's database.
  using OdDbDatabase::getINSBASE;
  using OdDbDatabase::setINSBASE;
  using OdDbDatabase::getEXTMIN;
  using OdDbDatabase::setEXTMIN;
  using OdDbDatabase::getEXTMAX;
  using OdDbDatabase::setEXTMAX;
  using OdDbDatabase::getLIMMIN;
  using OdDbDatabase::setLIMMIN;
  using OdDbDatabase::getLIMMAX;
  using OdDbDatabase::setLIMMAX;
  using OdDbDatabase::getTEXTSIZE;
  using OdDbDatabase::setTEXTSIZE;
  using OdDbDatabase::getTEXTSTYLE;
  using OdDbDatabase::setTEXTSTYLE;
  using OdDbDatabase::getELEVATION;
  using OdDbDatabase::setELEVATION;
  using OdDbDatabase::getLIMCHECK;
  using OdDbDatabase::setLIMCHECK;
  using OdDbDatabase::getUCSNAME;
  using OdDbDatabase::setUCSNAME;
  using OdDbDatabase::getLENSLENGTH;
  using OdDbDatabase::setLENSLENGTH;
  using OdDbDatabase::getDWFFRAME;
  using OdDbDatabase::setDWFFRAME;
  using OdDbDatabase::getDGNFRAME;
  using OdDbDatabase::setDGNFRAME;
  using OdDbDatabase::getFRAME;
  using OdDbDatabase::setFRAME;
  using OdDbDatabase::getPDFFRAME;
  using OdDbDatabase::setPDFFRAME;
  using OdDbDatabase::getXCLIPFRAME;
  using OdDbDatabase::setXCLIPFRAME;
  using OdDbDatabase::getPLIMMIN;
  using OdDbDatabase::getPLIMMAX;
  using OdDbDatabase::getDWGCODEPAGE;
  using OdDbDatabase::getUCSORG;
  using OdDbDatabase::getUCSXDIR;
  using OdDbDatabase::getUCSYDIR;

  // The result has to be checked, since false is the only sign of failure in this signature.
  // Called without arguments, it passes flags 0 and asks for a new thumbnail.
  virtual bool SaveFile(OdInt32 saveFlags = 0, bool bUpdateThumbnail = true);
  virtual void LockFile(bool bLock);
  // Like the other raw pointers returned here, this one adds no reference to the database, so a
  // caller that stores it must also keep a CVyDatabasePtr for as long as it uses it.
  virtual CVyUnitsFormatter* GetUnitsFormatter();
  virtual CVyFileData* GetFileData();
  virtual void SetFileData(const CVyFileData& fileData);
  virtual CVyRecentlyErased* GetRecentlyErased();
  virtual void StartUndoRecord(const CVyString& markName);
  virtual void ResetTime();
  // Lent, as the history belongs to the database; callers must not delete it, and its interface
  // has no virtual destructor to delete it through.
  virtual CVyDatabaseHistory* GetDatabaseHistory();
  virtual OdInt32 BlockPurge(OdDbObjectId blockId, bool bPurgeNested);
  virtual OdUInt64 GetBlockedPurge();
  // Signed 64-bit, unlike the unsigned error value below; store it in a type just as wide, because
  // 32 bits of milliseconds, for example, would overflow after about 24.8 days.
  virtual OdInt64 getElapsedTime();
  // Const-less like its neighbours, so it cannot be called through a const CVyDatabase pointer.
  virtual OdUInt64 GetLastError();
  virtual void ClearError();

  // The host's own system variables.
  virtual bool setDWGCODEPAGE(OdCodePageId value);
  // TDUCREATE and TDUUPDATE are points in time, but TDINDWG and TDUSRTIMER are durations carried
  // in the same date type: 36 hours is 1 day plus 43,200,000 milliseconds, not a calendar date.
  virtual bool setTDUCREATE(OdDbDate value);
  virtual bool setTDUUPDATE(OdDbDate value);
  virtual bool setTDINDWG(OdDbDate value);
  virtual bool setTDUSRTIMER(OdDbDate value);
  // The setters from setDWGCODEPAGE down to setBINDTYPE return bool, so a caller can see a refused
  // value; those from setBACKZ on return nothing.
  virtual bool setPSTYLEMODE(bool value);
  virtual bool setPUCSORG(OdGePoint3d value);
  virtual bool setPUCSXDIR(OdGeVector3d value);
  virtual bool setPUCSYDIR(OdGeVector3d value);
  // Declaring this name here hides a base class function of the same name, whatever its
  // parameters. The using list above brings in just the getter for UCSORG, and the same holds for
  // the two axis directions.
  virtual bool setUCSORG(OdGePoint3d value);
  virtual bool setUCSXDIR(OdGeVector3d value);
  virtual bool setUCSYDIR(OdGeVector3d value);
  // Takes the whole paper-space coordinate system in one call, so origin and axes need not pass
  // through a mixed state between three setters. No Z axis is passed, as X and Y fix it: (1,0,0)
  // cross (0,1,0) gives (0,0,1).
  virtual bool setPUCSAll(OdGePoint3d origin, OdGeVector3d xDir, OdGeVector3d yDir);
  virtual bool setUCSAll(OdGePoint3d origin, OdGeVector3d xDir, OdGeVector3d yDir);
  virtual OdString getUSERS1() const;
  virtual bool setUSERS1(const OdString& value);
  virtual OdString getUSERS2() const;
  virtual bool setUSERS2(const OdString& value);
  virtual OdString getUSERS3() const;
  virtual bool setUSERS3(const OdString& value);
  virtual OdString getUSERS4() const;
  virtual bool setUSERS4(const OdString& value);
  virtual OdString getUSERS5() const;
  virtual bool setUSERS5(const OdString& value);
  virtual OdInt16 getBINDTYPE() const;
  virtual bool setBINDTYPE(OdInt16 value);
  // Front and back clipping distances are separate variables with separate setters; code that
  // moves the clipped slab has to write both BACKZ and FRONTZ.
  virtual double getBACKZ() const;
  virtual void setBACKZ(double value);
  // Carried as an object id rather than as the tab's name, so a caller holding a name must look up
  // the object first.
  virtual OdDbObjectId getCTAB() const;
  virtual void setCTAB(OdDbObjectId value);
  virtual OdString getCPLOTSTYLE() const;
  virtual void setCPLOTSTYLE(OdString value);
  virtual OdInt16 getCVPORT() const;
  virtual void setCVPORT(OdInt16 value);
  // Name and folder are two variables; a change of location has to update DWGPREFIX as well as
  // this one.
  virtual OdString getDWGNAME() const;
  virtual void setDWGNAME(OdString value);
  virtual OdString getDWGPREFIX() const;
  virtual void setDWGPREFIX(OdString value);
  virtual bool getDWGTITLED() const;
  virtual void setDWGTITLED(bool value);
  virtual double getFRONTZ() const;
  virtual void setFRONTZ(double value);
  virtual bool getGRIDMODE() const;
  virtual void setGRIDMODE(bool value);
  // A 2D point because the X and Y spacings are independent: (10, 5) means 10 across and 5 up.
  // SNAPUNIT works the same way.
  virtual OdGePoint2d getGRIDUNIT() const;
  virtual void setGRIDUNIT(OdGePoint2d value);
  virtual double getSNAPANG() const;
  virtual void setSNAPANG(double value);
  virtual OdGePoint2d getSNAPBASE() const;
  virtual void setSNAPBASE(OdGePoint2d value);
  virtual OdInt16 getSNAPISOPAIR() const;
  virtual void setSNAPISOPAIR(OdInt16 value);
  virtual bool getSNAPMODE() const;
  virtual void setSNAPMODE(bool value);
  virtual bool getSNAPSTYL() const;
  virtual void setSNAPSTYL(bool value);
  virtual OdGePoint2d getSNAPUNIT() const;
  virtual void setSNAPUNIT(OdGePoint2d value);
  virtual OdCodePageId getSYSCODEPAGE() const;
  virtual void setSYSCODEPAGE(OdCodePageId value);
  virtual OdGePoint3d getTARGET() const;
  virtual void setTARGET(OdGePoint3d value);
  virtual bool getUCSFOLLOW() const;
  virtual void setUCSFOLLOW(bool value);
  virtual OdInt16 getUCSICON() const;
  virtual void setUCSICON(OdInt16 value);
  virtual bool getUCSVP() const;
  virtual void setUCSVP(bool value);
  virtual OdGePoint3d getVIEWCTR() const;
  virtual void setVIEWCTR(OdGePoint3d value);
  virtual OdGeVector3d getVIEWDIR() const;
  virtual void setVIEWDIR(OdGeVector3d value);
  virtual OdInt16 getVIEWMODE() const;
  virtual void setVIEWMODE(OdInt16 value);
  virtual double getVIEWSIZE() const;
  virtual void setVIEWSIZE(double value);
  virtual double getVIEWTWIST() const;
  virtual void setVIEWTWIST(double value);
  virtual OdInt16 getWORLDUCS() const;
  virtual void setWORLDUCS(OdInt16 value);
  virtual OdString getLOGINNAME() const;
  virtual void setLOGINNAME(OdString value);
  virtual OdDbDate getDATE() const;
  virtual void setDATE(OdDbDate value);
  // A plain double, whereas DATE uses OdDbDate; the two cannot be exchanged without conversion.
  virtual double getCDATE() const;
  virtual void setCDATE(double value);
  virtual bool getPERSPECTIVE() const;
  virtual void setPERSPECTIVE(bool value);
  virtual OdInt16 getIMAGEFRAME() const;
  virtual void setIMAGEFRAME(OdInt16 value);
  virtual OdUInt8 getOLEFRAME() const;
  virtual void setOLEFRAME(OdUInt8 value);
  virtual double getCIRCLERAD() const;
  virtual void setCIRCLERAD(double value);
  virtual OdInt16 getCMDECHO() const;
  virtual void setCMDECHO(OdInt16 value);
  virtual double getHPANG() const;
  virtual void setHPANG(double value);
  virtual OdInt16 getHPBOUND() const;
  virtual void setHPBOUND(OdInt16 value);
  virtual OdInt16 getHPDOUBLE() const;
  virtual void setHPDOUBLE(OdInt16 value);
  virtual OdInt16 getHPDRAWORDER() const;
  virtual void setHPDRAWORDER(OdInt16 value);
  virtual OdString getHPNAME() const;
  virtual void setHPNAME(OdString value);
  virtual double getHPSCALE() const;
  virtual void setHPSCALE(double value);
  virtual double getHPSPACE() const;
  virtual void setHPSPACE(double value);
  virtual OdString getINSNAME() const;
  virtual void setINSNAME(OdString value);
  virtual OdString getLSPALOAD() const;
  virtual void setLSPALOAD(OdString value);
  virtual OdGePoint3d getLASTPOINT() const;
  virtual void setLASTPOINT(OdGePoint3d value);
  virtual double getOFFSETDIST() const;
  virtual void setOFFSETDIST(double value);
  virtual double getDONUTID() const;
  virtual void setDONUTID(double value);
  virtual double getDONUTOD() const;
  virtual void setDONUTOD(double value);
  virtual double getFILLETRAD3D() const;
  virtual void setFILLETRAD3D(double value);
  virtual OdInt16 getUNDOCTL() const;
  virtual void setUNDOCTL(OdInt16 value);
  virtual double getAREA() const;
  virtual void setAREA(double value);
  virtual OdInt16 getCMDACTIVE() const;
  virtual void setCMDACTIVE(OdInt16 value);
  virtual OdString getCMDNAMES() const;
  virtual void setCMDNAMES(OdString value);
  virtual OdInt16 getDIASTAT() const;
  virtual void setDIASTAT(OdInt16 value);
  virtual double getDISTANCE() const;
  virtual void setDISTANCE(double value);
  // A 16-bit system variable, distinct in type from the 64-bit value of GetLastError; assigning
  // that value here would lose its upper bits.
  virtual OdInt16 getERRNO() const;
  virtual void setERRNO(OdInt16 value);
  virtual OdInt16 getHANDLES() const;
  virtual void setHANDLES(OdInt16 value);
  virtual double getLASTANGLE() const;
  virtual void setLASTANGLE(double value);
  virtual OdString getLOGFILENAME() const;
  virtual void setLOGFILENAME(OdString value);
  virtual OdInt16 getOPENFORMATVERSION() const;
  virtual void setOPENFORMATVERSION(OdInt16 value);
  virtual double getPERIMETER() const;
  virtual void setPERIMETER(double value);
  virtual OdString getPREVCMD() const;
  virtual void setPREVCMD(OdString value);
  virtual OdGePoint3d getVSMAX() const;
  virtual void setVSMAX(OdGePoint3d value);
  virtual OdGePoint3d getVSMIN() const;
  virtual void setVSMIN(OdGePoint3d value);
  virtual OdInt16 getWRITESTAT() const;
  virtual void setWRITESTAT(OdInt16 value);
  virtual OdInt16 getDBMOD() const;
  virtual void setDBMOD(OdInt16 value);

  // Returned without a reference count, so the pointer must not outlive the view it names.
  virtual OdGsView* GetGsView(OdDbObjectId objectId);

  // Not const, unlike IsModelLayoutActive, so code holding a const database can ask about the
  // layout but not for this id.
  OdDbObjectId GetActiveBlockId();
  // The null default stands for a call in which no viewport is named.
  OdDbObjectId GetActiveViewportId(OdDbObjectId viewportId = OdDbObjectId::kNull);
  bool IsModelLayoutActive() const;

  // Open a drawing file into a new database. The host may write the
  // drawing's code page through pCodePage.
  static OdSmartPtr<CVyDatabase> LoadFile(const CVyString& fileName, OdCodePageId* pCodePage = 0,
                                          const OdString& password = OdString::kEmpty);
  // Takes the same arguments as LoadFile, so a caller can switch to recovery without other
  // changes. Keep the result in a smart pointer: a raw pointer taken from the temporary dangles
  // once the last reference goes.
  static OdSmartPtr<CVyDatabase> RecoverFile(const CVyString& fileName, OdCodePageId* pCodePage = 0,
                                             const OdString& password = OdString::kEmpty);

#ifndef SWIG
 protected:
  // Protected together with the destructor, so outside code can neither put a database on the
  // stack nor delete one; its life ends through the reference count.
  CVyDatabase();
  ~CVyDatabase() override;

 private:
  static OdSmartPtr<CVyDatabase> openFile(const char* name, const CVyString& fileName, OdCodePageId* pCodePage,
                                          const OdString& password);
  // Left incomplete here, so its fields can change without altering the size of CVyDatabase or
  // recompiling its users.
  struct State;
  State* m_pState;
#endif
};

typedef OdSmartPtr<CVyDatabase> CVyDatabasePtr;
