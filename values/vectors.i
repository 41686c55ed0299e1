/* The vector family: one list interface over each standard vector that
   crosses the boundary. Bad indices, counts and ranges become pending
   managed argument exceptions ("index", "count", "capacity" out of range;
   "invalid range"), inside the host-error translation. */

%include <std_except.i>

%{
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>
#include "qzkernel/CVyString.h"
#include "qzkernel/KeywordVector.h"
#include "qzkernel/FileNameRetValType.h"
class CVyHistoryObject;
class CVyTracker;
class OdRxClass;
%}

%include "frame/nullchecks.i"

%define %qort_vector_ops(CTYPE, CONST_REFERENCE)
  public:
    typedef size_t size_type;
    typedef CTYPE value_type;
    typedef CONST_REFERENCE const_reference;

    %rename(Clear) clear;
    void clear();
    %rename(Add) push_back;
    void push_back(CTYPE const &x);
    size_type size() const;
    size_type capacity() const;
    void reserve(size_type n);
    %newobject GetRange(int index, int count);
    %newobject Repeat(CTYPE const &value, int count);

    vector();
    vector(const vector &other);
    ~vector();

    %catches(std::out_of_range) vector(int capacity);
    %catches(std::out_of_range) getitemcopy;
    %catches(std::out_of_range) getitem;
    %catches(std::out_of_range) setitem;
    %catches(std::out_of_range, std::invalid_argument) GetRange;
    %catches(std::out_of_range) Insert;
    %catches(std::out_of_range) InsertRange;
    %catches(std::out_of_range) RemoveAt;
    %catches(std::out_of_range, std::invalid_argument) RemoveRange;
    %catches(std::out_of_range) Repeat;
    %catches(std::out_of_range, std::invalid_argument) Reverse(int index, int count);
    %catches(std::out_of_range) SetRange;

    %extend {
      vector(int capacity) {
        if (capacity < 0) throw std::out_of_range("capacity");
        std::unique_ptr< std::vector< CTYPE > > pv(new std::vector< CTYPE >());
        pv->reserve(capacity);
        return pv.release();
      }
      CTYPE getitemcopy(int index) {
        if (index < 0 || index >= (int)$self->size()) throw std::out_of_range("index");
        return (*$self)[index];
      }
      CONST_REFERENCE getitem(int index) {
        if (index < 0 || index >= (int)$self->size()) throw std::out_of_range("index");
        return (*$self)[index];
      }
      void setitem(int index, CTYPE const &val) {
        if (index < 0 || index >= (int)$self->size()) throw std::out_of_range("index");
        (*$self)[index] = val;
      }
      // A vector added to itself is copied first: the standard insertion
      // does not allow a source inside the target.
      void AddRange(const std::vector< CTYPE > &values) {
        if (&values == $self) {
          std::vector< CTYPE > copy(values);
          $self->insert($self->end(), copy.begin(), copy.end());
        } else {
          $self->insert($self->end(), values.begin(), values.end());
        }
      }
      std::vector< CTYPE > *GetRange(int index, int count) {
        qortCheckRange(index, count, (int)$self->size());
        return new std::vector< CTYPE >($self->begin() + index, $self->begin() + index + count);
      }
      void Insert(int index, CTYPE const &x) {
        if (index < 0 || index > (int)$self->size()) throw std::out_of_range("index");
        $self->insert($self->begin() + index, x);
      }
      void InsertRange(int index, const std::vector< CTYPE > &values) {
        if (index < 0 || index > (int)$self->size()) throw std::out_of_range("index");
        if (&values == $self) {
          std::vector< CTYPE > copy(values);
          $self->insert($self->begin() + index, copy.begin(), copy.end());
        } else {
          $self->insert($self->begin() + index, values.begin(), values.end());
        }
      }
      void RemoveAt(int index) {
        if (index < 0 || index >= (int)$self->size()) throw std::out_of_range("index");
        $self->erase($self->begin() + index);
      }
      void RemoveRange(int index, int count) {
        qortCheckRange(index, count, (int)$self->size());
        $self->erase($self->begin() + index, $self->begin() + index + count);
      }
      static std::vector< CTYPE > *Repeat(CTYPE const &value, int count) {
        if (count < 0) throw std::out_of_range("count");
        return new std::vector< CTYPE >(count, value);
      }
      void Reverse() {
        std::reverse($self->begin(), $self->end());
      }
      void Reverse(int index, int count) {
        qortCheckRange(index, count, (int)$self->size());
        std::reverse($self->begin() + index, $self->begin() + index + count);
      }
      void SetRange(int index, const std::vector< CTYPE > &values) {
        if (index < 0) throw std::out_of_range("index");
        if ((unsigned long long)index + values.size() > $self->size()) throw std::out_of_range("index");
        std::copy(values.begin(), values.end(), $self->begin() + index);
      }
    }
%enddef

/* Linear search, for the vectors of pointers. */
%define %qort_vector_search(CTYPE)
    %extend {
      bool Contains(CTYPE const &value) {
        return std::find($self->begin(), $self->end(), value) != $self->end();
      }
      int IndexOf(CTYPE const &value) {
        std::vector< CTYPE >::iterator it = std::find($self->begin(), $self->end(), value);
        return it == $self->end() ? -1 : (int)(it - $self->begin());
      }
      int LastIndexOf(CTYPE const &value) {
        std::vector< CTYPE >::reverse_iterator rit = std::find($self->rbegin(), $self->rend(), value);
        return rit == $self->rend() ? -1 : (int)($self->rend() - 1 - rit);
      }
      bool Remove(CTYPE const &value) {
        std::vector< CTYPE >::iterator it = std::find($self->begin(), $self->end(), value);
        if (it == $self->end()) return false;
        $self->erase(it);
        return true;
      }
    }
%enddef

%{
/* The range check of GetRange, RemoveRange and Reverse; index + count is
   formed in 64 bits, so a huge count is an invalid range, never a wrap
   into an accepted one. */
static void qortCheckRange(int index, int count, int size) {
  if (index < 0) throw std::out_of_range("index");
  if (count < 0) throw std::out_of_range("count");
  if (index > size || (long long)index + count > size) throw std::invalid_argument("invalid range");
}
%}

/* The keyword vector's reports name the element by the host's typedef,
   which SWIG resolves inside the template. */
%qort_null_message("KeywordPair const & type is null", std::pair< CVyString,CVyString > const &x)
%qort_null_message("KeywordPair const & type is null", std::pair< CVyString,CVyString > const &val)
%qort_null_message("KeywordPair const & type is null", std::pair< CVyString,CVyString > const &value)
%qort_null_message("std::vector< KeywordPair > const & type is null", std::vector< KeywordPair > const &)

namespace std {
  template<class T> class vector {
    %qort_vector_ops(T, const value_type &)
  };
  template<class T> class vector<T *> {
    %qort_vector_ops(T *, const value_type &)
    %qort_vector_search(T *)
  };
}

typedef std::vector< CVyString > CVyStringArray;
typedef std::pair< CVyString, CVyString > KeywordPair;

%template(CVyStringArray) std::vector< CVyString >;
%template(CVyHistoryObjectArray) std::vector< CVyHistoryObject * >;
%template(CLASS_VECTOR) std::vector< OdRxClass const * >;
%template(SIZE_T_VECTOR) std::vector< size_t >;
%template(TRACKER_VECTOR) std::vector< CVyTracker * >;
%template(FileNameRetValArray) std::vector< FileNameRetValType >;
%template(KeywordVector) std::vector< KeywordPair >;
