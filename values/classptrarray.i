/* ClassPtrArray: the SDK's counted, copy-on-write array of class-descriptor
   pointers, with the vectors' list interface plus resize. Every bad index or
   count is an OdError_InvalidIndex, reported through the host-error
   translation like any host error. The constructors are hand-written
   (classptrarray.cpp). */

%{
#include <memory>
#include "oda/OdArray.h"
#include "oda/RxObject.h"
typedef OdArray< OdRxClass *, OdObjectsAllocator< OdRxClass * > > ClassPtrArray;

/* index + count formed in 64 bits: a huge count never wraps into range. */
static void qortCheckArrayRange(int index, int count, unsigned size) {
  if (index < 0 || count < 0 || (long long)index + count > (long long)size) throw OdError_InvalidIndex();
}
static void qortCheckArrayIndex(int index, unsigned size) {
  if (index < 0 || (unsigned)index >= size) throw OdError_InvalidIndex();
}
%}

/* What the wrapper sees of the array: the SDK's own members stay unwrapped. */
template<> class OdArray< OdRxClass *, OdObjectsAllocator< OdRxClass * > > {
 public:
  ~OdArray();
  %extend {
    void Add(OdRxClass *x) { $self->append(x); }
    /* One insertion of the whole range: one allocation at most, so running
       out of memory leaves the array as it was; other may be this array. */
    void AddRange(const OdArray< OdRxClass *, OdObjectsAllocator< OdRxClass * > > &other) {
      ClassPtrArray source(other);
      $self->insertAt($self->size(), source.getPtr(), source.getPtr() + source.size());
    }
    void Clear() { $self->clear(); }
    bool Contains(OdRxClass *x) { return $self->contains(x); }
    OdArray< OdRxClass *, OdObjectsAllocator< OdRxClass * > > *GetRange(int index, int count) {
      qortCheckArrayRange(index, count, $self->size());
      // Held until filled: a failed growth must not leak the new array.
      std::unique_ptr<ClassPtrArray> range(new ClassPtrArray());
      for (int i = 0; i < count; ++i) range->append($self->getPtr()[index + i]);
      return range.release();
    }
    int IndexOf(OdRxClass *x) {
      for (unsigned i = 0; i < $self->size(); ++i) if ($self->getPtr()[i] == x) return (int)i;
      return -1;
    }
    void Insert(int index, OdRxClass *x) {
      if (index < 0 || (unsigned)index > $self->size()) throw OdError_InvalidIndex();
      $self->insertAt((unsigned)index, x);
    }
    void InsertRange(int index, const OdArray< OdRxClass *, OdObjectsAllocator< OdRxClass * > > &other) {
      if (index < 0 || (unsigned)index > $self->size()) throw OdError_InvalidIndex();
      ClassPtrArray source(other);
      $self->insertAt((unsigned)index, source.getPtr(), source.getPtr() + source.size());
    }
    int LastIndexOf(OdRxClass *x) {
      for (unsigned i = $self->size(); i-- > 0;) if ($self->getPtr()[i] == x) return (int)i;
      return -1;
    }
    bool Remove(OdRxClass *x) {
      for (unsigned i = 0; i < $self->size(); ++i) {
        if ($self->getPtr()[i] == x) {
          $self->removeAt(i);
          return true;
        }
      }
      return false;
    }
    void RemoveAt(int index) {
      qortCheckArrayIndex(index, $self->size());
      $self->removeAt((unsigned)index);
    }
    void RemoveRange(int index, int count) {
      qortCheckArrayRange(index, count, $self->size());
      if (count > 0) $self->removeSubArray((unsigned)index, (unsigned)(index + count - 1));
    }
    static OdArray< OdRxClass *, OdObjectsAllocator< OdRxClass * > > *Repeat(OdRxClass *x, int count) {
      if (count < 0) throw OdError_InvalidIndex();
      std::unique_ptr<ClassPtrArray> repeated(new ClassPtrArray());
      for (int i = 0; i < count; ++i) repeated->append(x);
      return repeated.release();
    }
    void Reverse() {
      OdRxClass **p = $self->asArrayPtr();
      for (unsigned i = 0, n = $self->size(); i < n / 2; ++i) std::swap(p[i], p[n - 1 - i]);
    }
    void Reverse(int index, int count) {
      qortCheckArrayRange(index, count, $self->size());
      if (count < 2) return;
      OdRxClass **p = $self->asArrayPtr() + index;
      for (int i = 0; i < count / 2; ++i) std::swap(p[i], p[count - 1 - i]);
    }
    void SetRange(int index, const OdArray< OdRxClass *, OdObjectsAllocator< OdRxClass * > > &other) {
      if (index < 0 || (unsigned long long)(unsigned)index + other.size() > $self->size()) throw OdError_InvalidIndex();
      ClassPtrArray source(other);
      for (unsigned i = 0; i < source.size(); ++i) $self->setAt((unsigned)index + i, source.getPtr()[i]);
    }
    unsigned int capacity() { return $self->physicalLength(); }
    OdRxClass *getitem(int index) {
      qortCheckArrayIndex(index, $self->size());
      return $self->getPtr()[index];
    }
    OdRxClass *getitemcopy(int index) {
      qortCheckArrayIndex(index, $self->size());
      return $self->getPtr()[index];
    }
    void reserve(unsigned int n) { $self->reserve(n); }
    /* New slots hold null pointers. */
    void resize(unsigned int n) { $self->resize(n); }
    void setitem(int index, OdRxClass *x) {
      qortCheckArrayIndex(index, $self->size());
      $self->setAt((unsigned)index, x);
    }
    unsigned int size() { return $self->size(); }
  }
};
%newobject OdArray< OdRxClass *, OdObjectsAllocator< OdRxClass * > >::GetRange;
%newobject OdArray< OdRxClass *, OdObjectsAllocator< OdRxClass * > >::Repeat;
%template(ClassPtrArray) OdArray< OdRxClass *, OdObjectsAllocator< OdRxClass * > >;
