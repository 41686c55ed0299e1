// Class information of the SDK's input tracker and drawable.
#include "oda/OdEdInputTracker.h"
#include "oda/OdGiDrawable.h"

#define QORT_STANDIN_CLASS_INFO(ClassName, ParentName)                          \
  OdRxClass* ClassName::desc() {                                                \
    static OdRxClass s_class(#ClassName, ParentName::desc());                   \
    return &s_class;                                                            \
  }                                                                             \
  OdRxClass* ClassName::isA() const { return ClassName::desc(); }               \
  OdRxObject* ClassName::queryX(const OdRxClass* pClass) const {                \
    if (pClass == ClassName::desc()) {                                          \
      const_cast<ClassName*>(this)->addRef();                                   \
      return const_cast<ClassName*>(this);                                      \
    }                                                                           \
    return ParentName::queryX(pClass);                                          \
  }                                                                             \
  OdSmartPtr<ClassName> ClassName::cast(const OdRxObject* pObj) {               \
    if (!pObj) return OdSmartPtr<ClassName>();                                  \
    OdRxObject* q = pObj->queryX(ClassName::desc());                            \
    return OdSmartPtr<ClassName>(static_cast<ClassName*>(q), kOdRxObjAttach);   \
  }

// Both are abstract: no createObject.
QORT_STANDIN_CLASS_INFO(OdEdInputTracker, OdRxObject)
QORT_STANDIN_CLASS_INFO(OdGiDrawable, OdRxObject)
