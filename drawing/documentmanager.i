/* The document manager and the iterator it hands out. */

%{
#include "qzkernel/CVyDocumentManager.h"
%}

%include "frame/smartptr.i"

/* Iterators leave detached: one reference, given back by
   delete_CVyDocumentIterator. */
%qort_counted_class(CVyDocumentIterator)
%apply OdSmartPtr< CVyDocumentIterator > DETACHED {
  OdSmartPtr< CVyDocumentIterator > CVyDocumentManager::CreateDocumentIterator
};

%include "qzkernel/CVyDocumentIterator.h"
%include "qzkernel/CVyDocumentManager.h"
