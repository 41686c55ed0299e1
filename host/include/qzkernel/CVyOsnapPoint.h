// The current object-snap point of point input: its mode, point and the
// sub-entity paths it snapped to, and the class-wide marker settings.
#pragma once
#include "oda/OdDbFullSubentPath.h"
#include "oda/OdDbEntity.h"
#include "oda/OdGe.h"
#include "qzkernel/CVyString.h"

class CVyTrackerContext;

class CVyOsnapPoint {
 public:
  // The host's snap modes, one bit each as in OSMODE.
  enum OsnapMode {
    kOsnapNone = 0,
    kOsnapEndpoint = 0x1,
    kOsnapMidpoint = 0x2,
    kOsnapCenter = 0x4,
    kOsnapNode = 0x8,
    kOsnapQuadrant = 0x10,
    kOsnapIntersection = 0x20,
    kOsnapInsertion = 0x40,
    kOsnapPerpendicular = 0x80,
    kOsnapTangent = 0x100,
    kOsnapNearest = 0x200
  };

  virtual ~CVyOsnapPoint();
  virtual CVyOsnapPoint& Assign(const CVyOsnapPoint& other);
  virtual void Clear();
  // Twin declarations: see oda/VtableFillers.h.
#ifndef SWIG
  virtual void Set(OsnapMode mode, const OdGePoint3d& point, const OdDbFullSubentPath& path,
                   const OdDbFullSubentPath& secondPath);
#endif
  virtual void Set(const CVyOsnapPoint& other);
#ifdef SWIG
  virtual void Set(OsnapMode mode, const OdGePoint3d& point, const OdDbFullSubentPath& path,
                   const OdDbFullSubentPath& secondPath);
#endif
  virtual OsnapMode GetMode() const;
  virtual CVyString GetModeName() const;
  virtual const OdGePoint3d& GetPoint() const;
  virtual const OdDbFullSubentPath* GetSubentPath(bool bFirst = true) const;
  virtual bool IsEqualTo(const CVyOsnapPoint& other) const;

  static OdDb::OsnapMode ConvertOsnapMode(const OsnapMode& mode);
#ifndef SWIG
  // Hand-written at the boundary, so the generated entry point above keeps
  // its name without a number.
  static OsnapMode ConvertOsnapMode(const OdDb::OsnapMode& mode);
#endif
  static OdUInt32 GetCenterColor(CVyTrackerContext* pContext);
  static OdInt32 GetCenterSize();
  static OdUInt32 GetOsnapColor();
  static OdUInt32 GetOsnapDistance();
  static OdUInt32 GetOsnapSize();

#ifndef SWIG
  CVyOsnapPoint();

 private:
  OsnapMode m_mode;
  OdGePoint3d m_point;
  OdDbFullSubentPath m_path;
  OdDbFullSubentPath m_secondPath;
#endif
};
