// Stand-in for the SDK's run-time object base, class descriptions and
// smart pointers.
#pragma once
#include <atomic>
#include <new>
#include <utility>
#include "OdaCommon.h"
#include "OdAlloc.h"

class OdRxClass;
class OdString;

enum OdRxObjMod { kOdRxObjAttach };

namespace OdRx {
enum Ordering { kLessThan = -1, kEqual = 0, kGreaterThan = 1, kNotOrderable = 2 };
}

template <class T> class OdSmartPtr;
typedef OdSmartPtr<class OdRxObject> OdRxObjectPtr;

class OdRxObject {
 protected:
  OdRxObject();
 public:
  ODRX_HEAP_OPERATORS()
  virtual ~OdRxObject();
  virtual OdRxObject* queryX(const OdRxClass* pClass) const;
  virtual OdRxObject* x(const OdRxClass* pClass) const;
  static OdRxClass* desc();
  virtual OdRxClass* isA() const;
  virtual void addRef() = 0;
  virtual void release() = 0;
  virtual OdInt32 numRefs() const;
#ifndef SWIG
  // The SDK's; nothing here reaches it, but it holds its place in the
  // table, so the operations after it and every class's own keep theirs.
  virtual OdRxObjectPtr clone() const;
#endif
  virtual void copyFrom(const OdRxObject* pSource);
  virtual OdRx::Ordering comparedTo(const OdRxObject* pOther) const;
  virtual bool isEqualTo(const OdRxObject* pOther) const;
  bool isKindOf(const OdRxClass* pClass) const;

 private:
  OdRxObject(const OdRxObject&) = delete;
  OdRxObject& operator=(const OdRxObject&) = delete;
};

// A class description: a name and a parent, enough for isA/queryX/cast.
class OdRxClass : public OdRxObject {
 public:
  OdRxClass(const char* name, OdRxClass* parent);
  ~OdRxClass() override;
  static OdRxClass* desc();
  OdRxClass* isA() const override;
  void addRef() override {}
  void release() override {}
  const char* name() const { return m_name; }
  OdRxClass* myParent() const { return m_parent; }
  bool isDerivedFrom(const OdRxClass* pOther) const;

 private:
  const char* m_name;
  OdRxClass* m_parent;
};

// One pointer; holds one reference to its object.
template <class T>
class OdSmartPtr {
 public:
  OdSmartPtr() : m_pObject(nullptr) {}
  OdSmartPtr(const T* p) : m_pObject(const_cast<T*>(p)) { if (m_pObject) m_pObject->addRef(); }
  OdSmartPtr(const T* p, OdRxObjMod) : m_pObject(const_cast<T*>(p)) {}
  OdSmartPtr(const OdSmartPtr& o) : m_pObject(o.m_pObject) { if (m_pObject) m_pObject->addRef(); }
  OdSmartPtr(OdSmartPtr&& o) noexcept : m_pObject(o.m_pObject) { o.m_pObject = nullptr; }
  template <class U>
  OdSmartPtr(const OdSmartPtr<U>& o) : m_pObject(nullptr) { assign(o.get()); }
  ~OdSmartPtr() { if (m_pObject) m_pObject->release(); }

  OdSmartPtr& operator=(const OdSmartPtr& o) { assign(o.m_pObject); return *this; }
  OdSmartPtr& operator=(OdSmartPtr&& o) noexcept {
    if (this != &o) { T* old = m_pObject; m_pObject = o.m_pObject; o.m_pObject = nullptr; if (old) old->release(); }
    return *this;
  }
  OdSmartPtr& operator=(T* p) { assign(p); return *this; }

  void attach(T* p) { T* old = m_pObject; m_pObject = p; if (old) old->release(); }
  T* detach() { T* p = m_pObject; m_pObject = nullptr; return p; }
  void release() { if (m_pObject) { m_pObject->release(); m_pObject = nullptr; } }
  T* get() const { return m_pObject; }
  T* operator->() const { return m_pObject; }
  T& operator*() const { return *m_pObject; }
  operator T*() const { return m_pObject; }
  bool isNull() const { return m_pObject == nullptr; }

 private:
  template <class U>
  void assign(U* p) {
    T* np = static_cast<T*>(p);
    if (np) np->addRef();
    T* old = m_pObject;
    m_pObject = np;
    if (old) old->release();
  }
  T* m_pObject;
};

// The SDK's counting implementation: an atomic count after the object,
// 1 at creation; the last release destroys.
template <class T, class TInterface = T>
class OdRxObjectImpl : public T {
 public:
  template <class... A>
  OdRxObjectImpl(A&&... a) : T(std::forward<A>(a)...) { m_nRefCounter.store(1); }
  void addRef() override { ++m_nRefCounter; }
  void release() override {
    if (m_nRefCounter.fetch_sub(1) == 1) delete this;
  }
  OdInt32 numRefs() const override { return m_nRefCounter.load(); }

  // Builds the object with the factory allocation path of odrxAllocForCreate:
  // an empty pointer when the new-handler path gave no memory.
  static OdSmartPtr<TInterface> createObject() {
    void* mem = ::odrxAllocForCreate(sizeof(OdRxObjectImpl));
    if (!mem) return OdSmartPtr<TInterface>();
    OdRxObjectImpl* p;
    try {
      p = ::new (mem) OdRxObjectImpl();
    } catch (...) {
      ::odrxFree(mem);
      throw;
    }
    return OdSmartPtr<TInterface>(static_cast<TInterface*>(p), kOdRxObjAttach);
  }

 private:
  std::atomic<OdInt32> m_nRefCounter;
};

// An object whose lifetime its owner manages: counting does nothing.
template <class T>
class OdStaticRxObject : public T {
 public:
  template <class... A>
  OdStaticRxObject(A&&... a) : T(std::forward<A>(a)...) {}
  void addRef() override {}
  void release() override {}
  OdInt32 numRefs() const override { return 1; }
};

// Declares the run-time type members a class of the SDK carries.
#define ODRX_DECLARE_MEMBERS(ClassName)                       \
 public:                                                      \
  static OdRxClass* desc();                                   \
  OdRxClass* isA() const override;                            \
  OdRxObject* queryX(const OdRxClass* pClass) const override; \
  static OdSmartPtr<ClassName> cast(const OdRxObject* pObj);  \
  static OdSmartPtr<ClassName> createObject()

// Defines desc, isA and queryX, given the parent class.
#define ODRX_DEFINE_CLASS_INFO(ClassName, ParentName)                            \
  OdRxClass* ClassName::desc() {                                                 \
    static OdRxClass s_class(#ClassName, ParentName::desc());                    \
    return &s_class;                                                             \
  }                                                                              \
  OdRxClass* ClassName::isA() const { return ClassName::desc(); }                \
  OdRxObject* ClassName::queryX(const OdRxClass* pClass) const {                 \
    if (pClass == ClassName::desc()) {                                           \
      const_cast<ClassName*>(this)->addRef();                                    \
      return const_cast<ClassName*>(this);                                       \
    }                                                                            \
    return ParentName::queryX(pClass);                                           \
  }

// The class information and cast (for abstract classes, which have no
// createObject).
#define ODRX_DEFINE_RTTI_MEMBERS(ClassName, ParentName)                          \
  ODRX_DEFINE_CLASS_INFO(ClassName, ParentName)                                  \
  OdSmartPtr<ClassName> ClassName::cast(const OdRxObject* pObj) {                \
    if (!pObj) return OdSmartPtr<ClassName>();                                   \
    OdRxObject* q = pObj->queryX(ClassName::desc());                             \
    return OdSmartPtr<ClassName>(static_cast<ClassName*>(q), kOdRxObjAttach);    \
  }

// All the members; createObject builds an OdRxObjectImpl<Impl, ClassName>.
#define ODRX_DEFINE_MEMBERS_IMPL(ClassName, ParentName, Impl)                    \
  ODRX_DEFINE_RTTI_MEMBERS(ClassName, ParentName)                                \
  OdSmartPtr<ClassName> ClassName::createObject() {                              \
    return OdRxObjectImpl<Impl, ClassName>::createObject();                      \
  }
