/* CVySelectionSetReactor: notifications of a selection set, all empty in
   the host; an ODA object with class information. Its director leaves
   addRef and release pure, so it is abstract and has no creating entry
   point. */
%{
#include "qzkernel/CVySelectionSetReactor.h"
%}

%od_smartptr(CVySelectionSetReactor)
%feature("director") CVySelectionSetReactor;
%warnfilter(517) CVySelectionSetReactor;

/* Managed code can create no director of this class, so what reaches
   director_connect is as a rule a host reactor, which has no delegate
   slots: SWIG's connect (renamed here, kept internal) runs only for a real
   director, anything else is left untouched. */
%wrapper %{
#define CSharp_QORT_DOT_NET_CVySelectionSetReactor_director_connect qortConnectDirector_CVySelectionSetReactor
static void qortConnectDirector_CVySelectionSetReactor(void *objarg, SwigDirector_CVySelectionSetReactor::SWIG_Callback0_t callback0, SwigDirector_CVySelectionSetReactor::SWIG_Callback1_t callback1, SwigDirector_CVySelectionSetReactor::SWIG_Callback2_t callback2, SwigDirector_CVySelectionSetReactor::SWIG_Callback3_t callback3, SwigDirector_CVySelectionSetReactor::SWIG_Callback4_t callback4, SwigDirector_CVySelectionSetReactor::SWIG_Callback5_t callback5, SwigDirector_CVySelectionSetReactor::SWIG_Callback6_t callback6, SwigDirector_CVySelectionSetReactor::SWIG_Callback7_t callback7, SwigDirector_CVySelectionSetReactor::SWIG_Callback8_t callback8, SwigDirector_CVySelectionSetReactor::SWIG_Callback9_t callback9, SwigDirector_CVySelectionSetReactor::SWIG_Callback10_t callback10);
%}
%include "qzkernel/CVySelectionSetReactor.h"

%wrapper %{
#undef CSharp_QORT_DOT_NET_CVySelectionSetReactor_director_connect
SWIGEXPORT void SWIGSTDCALL CSharp_QORT_DOT_NET_CVySelectionSetReactor_director_connect(void *objarg, SwigDirector_CVySelectionSetReactor::SWIG_Callback0_t callback0, SwigDirector_CVySelectionSetReactor::SWIG_Callback1_t callback1, SwigDirector_CVySelectionSetReactor::SWIG_Callback2_t callback2, SwigDirector_CVySelectionSetReactor::SWIG_Callback3_t callback3, SwigDirector_CVySelectionSetReactor::SWIG_Callback4_t callback4, SwigDirector_CVySelectionSetReactor::SWIG_Callback5_t callback5, SwigDirector_CVySelectionSetReactor::SWIG_Callback6_t callback6, SwigDirector_CVySelectionSetReactor::SWIG_Callback7_t callback7, SwigDirector_CVySelectionSetReactor::SWIG_Callback8_t callback8, SwigDirector_CVySelectionSetReactor::SWIG_Callback9_t callback9, SwigDirector_CVySelectionSetReactor::SWIG_Callback10_t callback10) {
  if (dynamic_cast<SwigDirector_CVySelectionSetReactor *>(static_cast<CVySelectionSetReactor *>(objarg)))
    qortConnectDirector_CVySelectionSetReactor(objarg, callback0, callback1, callback2, callback3, callback4, callback5, callback6, callback7, callback8, callback9, callback10);
}
%}
