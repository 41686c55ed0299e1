/* The document manager and the iterator it hands out. */

%{
#include "qzkernel/CVyDocumentManager.h"
%}

/* Iterators leave detached: one reference, given back by
   delete_CVyDocumentIterator. */
%od_smartptr(CVyDocumentIterator)
%apply OdSmartPtr< CVyDocumentIterator > DETACHED {
  OdSmartPtr< CVyDocumentIterator > CVyDocumentIterator::cast,
  OdSmartPtr< CVyDocumentIterator > CVyDocumentIterator::createObject,
  OdSmartPtr< CVyDocumentIterator > CVyDocumentManager::CreateDocumentIterator
};

%extend CVyDocumentIterator {
  /* The compiler's name of the object's most-derived class. */
  const char *getRealClassName() { return typeid(*$self).name(); }
  /* The proxy owns one reference. */
  ~CVyDocumentIterator() { $self->release(); }
}

%include "qzkernel/CVyDocumentIterator.h"
%include "qzkernel/CVyDocumentManager.h"
