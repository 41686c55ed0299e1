// The two merge entry points. SWIG would assign the caller's options to its
// by-value argument before the host-error translation, where a host error
// from the host's assignment would leave through the C boundary; here the
// local records are built, assigned and handed over inside it.
#include "frame/interop.h"
#include "qzkernel/CVySelectionSet.h"

namespace {
typedef CVySelectionSet::MergeOptions MergeOptions;
typedef CVySelectionSet::MergeResult MergeResult;

template <class Source>
void* qortMerge(CVySelectionSet* self, const Source* source, const MergeOptions* options) {
  try {
    MergeOptions local;
    MergeResult result;
    if (!options) {
      qortArgumentNull("Attempt to dereference null CVySelectionSet::MergeOptions");
      return nullptr;
    }
    local = *options;
    // The host receives (and destroys) its own copy of the local options.
    result = self->Merge(source, local);
    return new MergeResult(result);
  } catch (OdError& e) {
    qortReportHostError(e);
    return nullptr;
  }
}
}  // namespace

QORT_EXPORT void* QORT_STDCALL CSharp_QORT_DOT_NET_CVySelectionSet_Merge__SWIG_0(void* self, void* source,
                                                                               void* options) {
  return qortMerge(static_cast<CVySelectionSet*>(self), static_cast<const CVySelectionSet*>(source),
                   static_cast<const MergeOptions*>(options));
}

QORT_EXPORT void* QORT_STDCALL CSharp_QORT_DOT_NET_CVySelectionSet_Merge__SWIG_1(void* self, void* source,
                                                                               void* options) {
  return qortMerge(static_cast<CVySelectionSet*>(self), static_cast<const OdDbObjectIdArray*>(source),
                   static_cast<const MergeOptions*>(options));
}
