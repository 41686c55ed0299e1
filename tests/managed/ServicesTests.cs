// The application services, reactor registration and the contextual ribbon
// state, from C#.
using System;
using System.Runtime.InteropServices;

namespace QortTests {

public static class ServicesTests {
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_VYAPI();
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_GetVySystemServices();
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVySystemServices_GetVyDocumentManager(IntPtr self);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVySystemServices_CreateBagFiler__SWIG_0(IntPtr self, IntPtr obj, int mode, IntPtr context, uint flag);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVySystemServices_CreateBagFiler__SWIG_3(IntPtr self, IntPtr obj);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVySystemServices_CreateGeometryClipper(IntPtr self);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVySystemServices_GetVyGDIDevice(IntPtr self);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_delete_CVyBagFiler(IntPtr filer);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_delete_CVyGeometryClipper(IntPtr clipper);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_CVyProfileManager_addReactor(IntPtr self, IntPtr reactor);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_CVyProfileManager_removeReactor(IntPtr self, IntPtr reactor);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_CVyUI_AddUIReactor(IntPtr self, IntPtr reactor);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_CVyUI_RemoveUIReactor(IntPtr self, IntPtr reactor);
  [DllImport("QORTGlobals")] static extern int CSharp_QORT_DOT_NET_CVyRibbonContextualState_GetType(IntPtr self);
  [DllImport("QORTGlobals")] static extern IntPtr CSharp_QORT_DOT_NET_CVyRibbonContextualState_GetData(IntPtr self);
  [DllImport("QORTGlobals")] static extern void CSharp_QORT_DOT_NET_delete_CVyRibbonContextualState(IntPtr self);

  [DllImport("qort_standin_qzkernel")] static extern IntPtr QortStandIn_ProfileManager();
  [DllImport("qort_standin_qzkernel")] static extern IntPtr QortStandIn_UI();
  [DllImport("qort_standin_qzkernel")] static extern IntPtr QortStandIn_GDIDevice();
  [DllImport("qort_standin_qzkernel")] static extern void QortStandIn_SetDocumentManager(IntPtr manager);
  [DllImport("qort_standin_qzkernel")] static extern int QortStandIn_RegisteredProfileReactors();
  [DllImport("qort_standin_qzkernel")] static extern int QortStandIn_RegisteredUIReactors();
  [DllImport("qort_standin_qzkernel")] static extern IntPtr QortStandIn_NewRibbonContextualState(int type, IntPtr data);
  [DllImport("qort_standin_qzkernel")] static extern int QortStandIn_DestroyedRibbonContextualStates();

  static readonly IntPtr Marker = new IntPtr(0x5150);

  [Test]
  public static void ServicesLendTheDocumentManager() {
    Check.True(CSharp_QORT_DOT_NET_VYAPI() != IntPtr.Zero, "legacy interface");
    IntPtr services = CSharp_QORT_DOT_NET_GetVySystemServices();
    Check.True(services != IntPtr.Zero, "services");
    QortStandIn_SetDocumentManager(Marker);
    try {
      Check.Equal(Marker, CSharp_QORT_DOT_NET_CVySystemServices_GetVyDocumentManager(services), "document manager");
    } finally {
      QortStandIn_SetDocumentManager(IntPtr.Zero);
    }
  }

  [Test]
  public static void BagFilerIsDetachedWithOneReference() {
    IntPtr services = CSharp_QORT_DOT_NET_GetVySystemServices();
    IntPtr filer = CSharp_QORT_DOT_NET_CVySystemServices_CreateBagFiler__SWIG_3(services, IntPtr.Zero);
    Check.Equal("CVySystemServices::CreateBagFiler(null,33,null,false)", Boundary.LastHostCall(), "defaults");
    Check.Equal(1, Boundary.QortStandIn_NumRefs(filer), "references");
    CSharp_QORT_DOT_NET_delete_CVyBagFiler(filer);

    filer = CSharp_QORT_DOT_NET_CVySystemServices_CreateBagFiler__SWIG_0(services, IntPtr.Zero, 5, IntPtr.Zero, 2);
    Check.Equal("CVySystemServices::CreateBagFiler(null,5,null,true)", Boundary.LastHostCall(), "flag 2 is true");
    CSharp_QORT_DOT_NET_delete_CVyBagFiler(filer);
  }

  [Test]
  public static void GDIDeviceIsBoxed() {
    IntPtr services = CSharp_QORT_DOT_NET_GetVySystemServices();
    IntPtr device = QortStandIn_GDIDevice();
    int before = Boundary.QortStandIn_NumRefs(device);
    IntPtr boxed = CSharp_QORT_DOT_NET_CVySystemServices_GetVyGDIDevice(services);
    Check.Equal(device, Marshal.ReadIntPtr(boxed), "the holder holds the device");
    Check.Equal(before + 1, Boundary.QortStandIn_NumRefs(device), "one reference for the holder");
    // No entry point frees a boxed holder; the test gives its reference back.
    Boundary.QortStandIn_Release(device);
  }

  [Test]
  public static void FactoryHostErrorGivesNull() {
    IntPtr services = CSharp_QORT_DOT_NET_GetVySystemServices();
    Boundary.QortStandIn_FailNextCall(5, "no clipper");
    Check.Equal(IntPtr.Zero, CSharp_QORT_DOT_NET_CVySystemServices_CreateGeometryClipper(services), "neutral result");
    Check.Equal(1, Boundary.HostErrors.Count, "host errors");
    Check.Equal("no clipper", Boundary.QortStandIn_ErrorDescription(Boundary.HostErrors[0]), "description");
    IntPtr clipper = CSharp_QORT_DOT_NET_CVySystemServices_CreateGeometryClipper(services);
    Check.Equal(1, Boundary.QortStandIn_NumRefs(clipper), "references");
    CSharp_QORT_DOT_NET_delete_CVyGeometryClipper(clipper);
  }

  [Test]
  public static void ReactorsAreRegisteredAndRemoved() {
    IntPtr manager = QortStandIn_ProfileManager();
    CSharp_QORT_DOT_NET_CVyProfileManager_addReactor(manager, Marker);
    Check.Equal("CVyProfileManager::addReactor(0x5150)", Boundary.LastHostCall(), "profile reactor");
    Check.Equal(1, QortStandIn_RegisteredProfileReactors(), "registered");
    CSharp_QORT_DOT_NET_CVyProfileManager_removeReactor(manager, Marker);
    Check.Equal(0, QortStandIn_RegisteredProfileReactors(), "removed");

    IntPtr ui = QortStandIn_UI();
    CSharp_QORT_DOT_NET_CVyUI_AddUIReactor(ui, Marker);
    Check.Equal(1, QortStandIn_RegisteredUIReactors(), "ui registered");
    CSharp_QORT_DOT_NET_CVyUI_RemoveUIReactor(ui, Marker);
    Check.Equal("CVyUI::RemoveUIReactor(0x5150)", Boundary.LastHostCall(), "ui reactor");
    Check.Equal(0, QortStandIn_RegisteredUIReactors(), "ui removed");
  }

  [Test]
  public static void RibbonStateTypeDataAndDeletion() {
    IntPtr state = QortStandIn_NewRibbonContextualState(3, Marker);
    Check.Equal(3, CSharp_QORT_DOT_NET_CVyRibbonContextualState_GetType(state), "type");
    Check.Equal(Marker, CSharp_QORT_DOT_NET_CVyRibbonContextualState_GetData(state), "data");
    Boundary.QortStandIn_FailNextCall(5, "busy");
    Check.Equal(0, CSharp_QORT_DOT_NET_CVyRibbonContextualState_GetType(state), "neutral type");
    Check.Equal(1, Boundary.HostErrors.Count, "host errors");
    int destroyed = QortStandIn_DestroyedRibbonContextualStates();
    CSharp_QORT_DOT_NET_delete_CVyRibbonContextualState(state);
    Check.Equal(destroyed + 1, QortStandIn_DestroyedRibbonContextualStates(), "destroyed");
    CSharp_QORT_DOT_NET_delete_CVyRibbonContextualState(IntPtr.Zero);
  }
}

}
