// Stand-in for the SDK array: one pointer to a counted buffer from
// odrxAlloc, shared by copies until one of them is written (copy on write).
// Arrays made without storage share one static empty buffer, which is
// counted like any other but never freed. Bad indices throw
// OdError_InvalidIndex; a failed allocation throws OdError with the SDK's
// out-of-memory code.
#pragma once
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <new>
#include <utility>
#include "OdAlloc.h"
#include "OdError.h"

template <class T>
class OdObjectsAllocator {
 public:
  static void copyConstruct(T* dst, const T* src, unsigned n) {
    for (unsigned i = 0; i < n; ++i) ::new (dst + i) T(src[i]);
  }
  static void destroy(T* p, unsigned n) {
    for (unsigned i = n; i-- > 0;) p[i].~T();
  }
};

template <class T>
class OdMemoryAllocator : public OdObjectsAllocator<T> {};

struct OdArrayBuffer {
  std::atomic<int> m_nRefCounter;
  int m_nGrowBy;
  unsigned m_nAllocated;
  unsigned m_nLength;

  // Grow length -100: an array grown from it doubles its length.
  static OdArrayBuffer g_empty_array_buffer;
};
static_assert(sizeof(OdArrayBuffer) == 16, "the header directly before the elements");

static_assert(eOutOfMemory == 9, "the result code of a buffer the array could not allocate");

template <class T, class A = OdObjectsAllocator<T> >
class OdArray {
 public:
  typedef unsigned size_type;
  typedef T* iterator;
  typedef const T* const_iterator;

  OdArray() : m_pData(emptyData()) { ++OdArrayBuffer::g_empty_array_buffer.m_nRefCounter; }
  explicit OdArray(size_type physicalLength, int growBy = 8) : m_pData(allocate(physicalLength, growBy)) {}
  OdArray(const OdArray& o) : m_pData(o.m_pData) {
    if (m_pData) ++buffer()->m_nRefCounter;
  }
  OdArray(OdArray&& o) noexcept : m_pData(o.m_pData) { o.m_pData = nullptr; }
  ~OdArray() { releaseBuffer(m_pData); }
  OdArray& operator=(const OdArray& o) {
    if (o.m_pData) ++o.buffer()->m_nRefCounter;
    T* old = m_pData;
    m_pData = o.m_pData;
    releaseBuffer(old);
    return *this;
  }
  OdArray& operator=(OdArray&& o) noexcept {
    if (this != &o) { releaseBuffer(m_pData); m_pData = o.m_pData; o.m_pData = nullptr; }
    return *this;
  }

  size_type size() const { return m_pData ? buffer()->m_nLength : 0; }
  size_type length() const { return size(); }
  size_type logicalLength() const { return size(); }
  size_type physicalLength() const { return m_pData ? buffer()->m_nAllocated : 0; }
  bool isEmpty() const { return size() == 0; }
  bool empty() const { return isEmpty(); }
  int growLength() const { return (m_pData ? buffer() : &OdArrayBuffer::g_empty_array_buffer)->m_nGrowBy; }
  // The buffer's header (null only for a moved-from array).
  const OdArrayBuffer* bufferHeader() const { return m_pData ? buffer() : nullptr; }

  const T* getPtr() const { return m_pData; }
  const T* asArrayPtr() const { return m_pData; }
  T* asArrayPtr() { copyIfShared(); return m_pData; }
  iterator begin() { copyIfShared(); return m_pData; }
  iterator end() { copyIfShared(); return m_pData + size(); }
  const_iterator begin() const { return m_pData; }
  const_iterator end() const { return m_pData + size(); }

  const T& at(size_type i) const { check(i); return m_pData[i]; }
  T& at(size_type i) { check(i); copyIfShared(); return m_pData[i]; }
  const T& operator[](size_type i) const { return at(i); }
  T& operator[](size_type i) { return at(i); }
  const T& getAt(size_type i) const { return at(i); }
  OdArray& setAt(size_type i, const T& v) { check(i); copyIfShared(); m_pData[i] = v; return *this; }
  const T& first() const { return at(0); }
  const T& last() const { return at(size() - 1); }

  size_type append(const T& v) { insertAt(size(), v); return size() - 1; }
  void push_back(const T& v) { insertAt(size(), v); }
  OdArray& insertAt(size_type i, const T& v) {
    size_type n = size();
    if (i > n) throw OdError_InvalidIndex();
    T copy(v);  // v may live in this array's buffer
    reserveUnshared(n + 1);
    T* d = m_pData;
    ::new (d + n) T(std::move(copy));
    for (size_type k = n; k > i; --k) std::swap(d[k], d[k - 1]);
    ++buffer()->m_nLength;
    return *this;
  }
  // Inserts [first, afterLast) before the element at `at`, with at most one
  // allocation, so a failed one leaves the array as it was. The source may
  // lie in this array's own buffer.
  OdArray& insertAt(size_type at, const_iterator first, const_iterator afterLast) {
    size_type n = size();
    if (at > n || afterLast < first) throw OdError_InvalidIndex();
    size_type count = size_type(afterLast - first);
    if (count == 0) return *this;
    // A source inside this buffer is kept alive by a second reference, which
    // also makes the growth below move this array to a buffer of its own.
    OdArray keep;
    if (first >= m_pData && first < m_pData + n) keep = *this;
    reserveUnshared(n + count);
    T* d = m_pData;
    A::copyConstruct(d + n, first, count);
    std::rotate(d + at, d + n, d + n + count);
    buffer()->m_nLength = n + count;
    return *this;
  }
  OdArray& removeAt(size_type i) {
    check(i);
    copyIfShared();
    size_type n = size();
    for (size_type k = i; k + 1 < n; ++k) m_pData[k] = std::move(m_pData[k + 1]);
    A::destroy(m_pData + n - 1, 1);
    --buffer()->m_nLength;
    return *this;
  }
  OdArray& removeSubArray(size_type start, size_type end) {
    if (start > end || end >= size()) throw OdError_InvalidIndex();
    for (size_type k = end + 1; k-- > start;) removeAt(k);
    return *this;
  }
  OdArray& removeLast() { return removeAt(size() - 1); }
  OdArray& clear() { return setLogicalLength(0); }
  OdArray& setLogicalLength(size_type n) {
    size_type cur = size();
    if (n == cur) return *this;
    reserveUnshared(n);
    if (n > cur) {
      for (size_type k = cur; k < n; ++k) ::new (m_pData + k) T();
    } else {
      A::destroy(m_pData + n, cur - n);
    }
    if (m_pData) buffer()->m_nLength = n;
    return *this;
  }
  OdArray& resize(size_type n) { return setLogicalLength(n); }
  OdArray& setPhysicalLength(size_type n) {
    if (n < size()) setLogicalLength(n);
    reallocate(n);
    return *this;
  }
  // Exactly n when it grows; never shrinks.
  void reserve(size_type n) { if (n > physicalLength()) reallocate(n); }
  bool contains(const T& v, size_type start = 0) const {
    for (size_type k = start; k < size(); ++k) if (m_pData[k] == v) return true;
    return false;
  }
  bool find(const T& v, size_type& found, size_type start = 0) const {
    for (size_type k = start; k < size(); ++k) if (m_pData[k] == v) { found = k; return true; }
    return false;
  }
  bool operator==(const OdArray& o) const {
    if (size() != o.size()) return false;
    for (size_type k = 0; k < size(); ++k) if (!(m_pData[k] == o.m_pData[k])) return false;
    return true;
  }

 private:
  OdArrayBuffer* buffer() const { return reinterpret_cast<OdArrayBuffer*>(m_pData) - 1; }
  void check(size_type i) const { if (i >= size()) throw OdError_InvalidIndex(); }

  static T* emptyData() { return reinterpret_cast<T*>(&OdArrayBuffer::g_empty_array_buffer + 1); }
  static T* allocate(size_type n, int growBy) {
    void* mem = ::odrxAlloc(sizeof(OdArrayBuffer) + sizeof(T) * size_t(n));
    if (!mem) throw OdError(eOutOfMemory);
    OdArrayBuffer* b = static_cast<OdArrayBuffer*>(mem);
    ::new (&b->m_nRefCounter) std::atomic<int>(1);
    b->m_nGrowBy = growBy;
    b->m_nAllocated = n;
    b->m_nLength = 0;
    return reinterpret_cast<T*>(b + 1);
  }
  static void releaseBuffer(T* data) {
    if (!data) return;
    OdArrayBuffer* b = reinterpret_cast<OdArrayBuffer*>(data) - 1;
    if (b->m_nRefCounter.fetch_sub(1) == 1 && b != &OdArrayBuffer::g_empty_array_buffer) {
      A::destroy(data, b->m_nLength);
      ::odrxFree(b);
    }
  }
  // Copies the elements into a new unshared buffer of capacity n.
  void reallocate(size_type n) {
    size_type len = size();
    if (n < len) n = len;
    T* nd = allocate(n, growLength());
    A::copyConstruct(nd, m_pData, len);
    (reinterpret_cast<OdArrayBuffer*>(nd) - 1)->m_nLength = len;
    T* old = m_pData;
    m_pData = nd;
    releaseBuffer(old);
  }
  bool isShared() const {
    return m_pData && (m_pData == emptyData() || buffer()->m_nRefCounter.load() > 1);
  }
  void copyIfShared() {
    if (isShared() && m_pData != emptyData()) reallocate(physicalLength());
  }
  // Unshared buffer with room for n elements. Growth: with a positive grow
  // length g, n rounded up to a multiple of g; otherwise the length plus -g
  // percent of it, but at least n.
  void reserveUnshared(size_type n) {
    size_type cap = physicalLength();
    if (!isShared() && n <= cap) return;
    if (m_pData == emptyData() && n == 0) return;
    size_type want = cap;
    if (n > cap) {
      int g = growLength();
      if (g > 0) {
        want = size_type((uint64_t(n) + size_type(g) - 1) / size_type(g) * size_type(g));
      } else {
        uint64_t len = size();
        want = size_type(len + len * uint64_t(-int64_t(g)) / 100);
      }
      if (want < n) want = n;
    }
    reallocate(want);
  }

  T* m_pData;
};
