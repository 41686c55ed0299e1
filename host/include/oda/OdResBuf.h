// Stand-in for the SDK's result buffer: a counted link holding a type code,
// one value and the next link of its chain.
#pragma once
#include "oda/OdGe.h"
#include "oda/OdString.h"
#include "oda/RxObject.h"

class OdResBuf;
typedef OdSmartPtr<OdResBuf> OdResBufPtr;

class OdResBuf : public OdRxObject {
  ODRX_DECLARE_MEMBERS(OdResBuf);

 public:
  // A new link carrying one reference.
  static OdResBufPtr newRb(int restype = 0);

  int restype() const { return m_restype; }
  void setRestype(int restype) { m_restype = restype; }
  OdInt32 getInt32() const { return m_int; }
  void setInt32(OdInt32 value) { m_int = value; }
  double getDouble() const { return m_double; }
  void setDouble(double value) { m_double = value; }
  const OdString& getString() const { return m_string; }
  void setString(const OdString& value) { m_string = value; }
  const OdGePoint3d& getPoint3d() const { return m_point; }
  void setPoint3d(const OdGePoint3d& value) { m_point = value; }

  OdResBufPtr next() const { return m_next; }
  // Links the given chain after this one and returns it.
  OdResBufPtr setNext(OdResBuf* next) { m_next = next; return m_next; }

 protected:
  OdResBuf();
  ~OdResBuf() override;

 private:
  int m_restype = 0;
  OdInt32 m_int = 0;
  double m_double = 0.0;
  OdString m_string;
  OdGePoint3d m_point;
  OdResBufPtr m_next;
};
