// Stand-in for the SDK's shared pointer: an object of any class with a
// separate count; the last copy deletes the object.
#pragma once
#include <atomic>
#include <new>
#include "OdAlloc.h"

template <class T>
class OdSharedPtr {
 public:
  OdSharedPtr() : m_pObject(nullptr), m_pCount(nullptr) {}
  // Takes ownership of an object made with new.
  explicit OdSharedPtr(T* p) : m_pObject(p), m_pCount(nullptr) {
    if (!p) return;
    void* mem = ::odrxAlloc(sizeof(std::atomic<int>));
    if (!mem) {
      delete p;
      throw std::bad_alloc();
    }
    m_pCount = ::new (mem) std::atomic<int>(1);
  }
  OdSharedPtr(const OdSharedPtr& o) : m_pObject(o.m_pObject), m_pCount(o.m_pCount) {
    if (m_pCount) ++*m_pCount;
  }
  ~OdSharedPtr() { drop(); }
  OdSharedPtr& operator=(const OdSharedPtr& o) {
    if (o.m_pCount) ++*o.m_pCount;
    drop();
    m_pObject = o.m_pObject;
    m_pCount = o.m_pCount;
    return *this;
  }

  T* get() const { return m_pObject; }
  T* operator->() const { return m_pObject; }
  T& operator*() const { return *m_pObject; }
  bool isNull() const { return m_pObject == nullptr; }
  int refCount() const { return m_pCount ? m_pCount->load() : 0; }

 private:
  void drop() {
    if (m_pCount && m_pCount->fetch_sub(1) == 1) {
      delete m_pObject;
      ::odrxFree(m_pCount);
    }
  }
  T* m_pObject;
  std::atomic<int>* m_pCount;
};
