// A test-only host surface with one function per conversion and result form,
// so that forms no exported entry point uses yet are shown through the same
// typemaps the library applies.
#pragma once
#include <ctime>
#include <string>
#include "oda/OdArray.h"
#include "oda/OdDb.h"
#include "oda/OdGe.h"
#include "oda/OdString.h"
#include "oda/RxObject.h"

class ProbeObject : public OdRxObject {
 public:
  ODRX_DECLARE_MEMBERS(ProbeObject);
  int tag = 0;
};

// Texts
void probe_takeString(const OdString& s);
void probe_takeStringByValue(OdString s);
OdString probe_ansiOnly();
OdString probe_text(int which);
void probe_appendBang(OdString& s);
std::string probe_echoStd(const std::string& s);
const char* probe_charResult(int which);
OdChar probe_nextChar(OdChar c);
const OdChar* probe_wideMember(int which);

// Scalars
bool probe_bool(bool b);
size_t probe_size(size_t n);
double probe_scalarRef(const double& d);

// Values, references and opaque values
void probe_point(OdGePoint3d p);
void probe_constPoint(const OdGePoint3d p);
void probe_time(time_t t);
void probe_refs(const OdGePoint3d& a, OdGeVector3d& b);
void probe_pointerRef(OdRxObject*& p);
const OdGePoint3d& probe_pointRef();
const OdGeVector3d& probe_vectorRef();
OdGeExtents3d probe_extents();
OdDbObjectId probe_id(OdUInt64 n);

// Smart pointers and arrays
OdSmartPtr<ProbeObject> probe_detached(ProbeObject* p);
OdSmartPtr<ProbeObject> probe_boxed(ProbeObject* p);
int probe_smartArg(OdSmartPtr<ProbeObject> p);
int probe_smartConstRef(const OdSmartPtr<ProbeObject>& p);
void probe_smartInOut(OdSmartPtr<ProbeObject>& p);
OdArray<int> probe_array();

#ifndef SWIG
// What the probe host saw; for the tests.
struct ProbeSeen {
  std::string text;
  bool textWasEmpty = false;
  bool flag = false;
  unsigned long long size = 0;
  const double* scalarAddress = nullptr;
  int refsDuringCall = 0;
};
ProbeSeen& probeSeen();
ProbeObject* probeReplacement();  // what probe_smartInOut stores
OdArray<int>& probeHostArray();
const OdGePoint3d& probeHostPoint();
#endif
