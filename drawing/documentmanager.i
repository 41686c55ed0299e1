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

%qort_real_class_name(CVyDocumentIterator)
%qort_release_delete(CVyDocumentIterator)

%include "qzkernel/CVyDocumentIterator.h"
%include "qzkernel/CVyDocumentManager.h"
