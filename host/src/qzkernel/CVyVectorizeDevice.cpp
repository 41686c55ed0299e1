// The host's base implementations of the graphics devices: every operation
// records its call and answers with a value the tests can tell apart; a
// device keeps its reactors and a display device its slide image.
#include "qzkernel/CVyVectorizeDevice.h"
#include <algorithm>
#include "hostctl/Devices.h"
#include "hostctl/Record.h"
#include "qzkernel/CVyDeviceReactor.h"
#include "qzkernel/CVyDisplayDevice.h"

CVyVectorizeDevice::CVyVectorizeDevice() {}
CVyVectorizeDevice::~CVyVectorizeDevice() {}
ODRX_DEFINE_MEMBERS_IMPL(CVyVectorizeDevice, OdRxObject, CVyVectorizeDevice)

#define DEVICE_OP(Result, Name, Value) \
  Result CVyVectorizeDevice::Name() {  \
    hostctl::record("CVyVectorizeDevice::" #Name); \
    return Value;                      \
  }
DEVICE_OP(double, GetDeviceWidth, 1920.5)
DEVICE_OP(double, GetDeviceHeight, 1080.25)
DEVICE_OP(int, GetCurrentRenderEngine, 3)
DEVICE_OP(OdDbObjectId, GetLayoutId, OdDbObjectId::fromNumber(76))
DEVICE_OP(const OdUInt32*, GetPalette, nullptr)
DEVICE_OP(OdUInt32, GetBackground, 0x00212121u)
DEVICE_OP(OdUInt32, GetForeground, 0x00FFFFFFu)
DEVICE_OP(CVyDatabase*, GetVyDatabase, nullptr)
DEVICE_OP(CVyView*, GetActiveVyView, nullptr)
DEVICE_OP(CVyView*, GetPaperSpaceOverallView, nullptr)
DEVICE_OP(bool, IsRegeneration, true)
DEVICE_OP(double, GetPixelPerMM, 3.75)
DEVICE_OP(bool, UsePlotTransparency, true)
DEVICE_OP(bool, IsInitialUpdate, true)
#undef DEVICE_OP

const CVyDatabase* CVyVectorizeDevice::GetVyDatabase() const {
  // The suffix keeps the two overloads apart in the log, so a test can see which one a call
  // resolved to.
  hostctl::record("CVyVectorizeDevice::GetVyDatabase const");
  return nullptr;
}
const CVyView* CVyVectorizeDevice::GetActiveVyView() const {
  hostctl::record("CVyVectorizeDevice::GetActiveVyView const");
  return nullptr;
}

CVyViewDrawContext* CVyVectorizeDevice::CreateDrawContext(OdGsView* pGsView, CVyViewDrawInfo* pDrawInfo, int nMode,
                                                          OdGiDrawable* pDrawable) {
  hostctl::record("CVyVectorizeDevice::CreateDrawContext", pGsView, pDrawInfo, nMode, pDrawable);
  // No context is made here, so there is nothing to release: DestroyDrawContext records the
  // pointer it gets and frees nothing.
  return nullptr;
}
void CVyVectorizeDevice::DestroyDrawContext(CVyViewDrawContext* pContext) {
  hostctl::record("CVyVectorizeDevice::DestroyDrawContext", pContext);
}
bool CVyVectorizeDevice::InitializeLayout(const OdDbObjectId& layoutId, OdGsView* pGsView) {
  // The id is logged as its number, so a test can compare it with a plain integer. The answer is
  // true whatever the id or view.
  hostctl::record("CVyVectorizeDevice::InitializeLayout", layoutId.number(), pGsView);
  return true;
}
void CVyVectorizeDevice::DestroyLayout(OdGsView* pGsView) { hostctl::record("CVyVectorizeDevice::DestroyLayout", pGsView); }
void CVyVectorizeDevice::Update(OdGsDCRect* pUpdatedRect, OdInt32 nFlags, bool bSync) {
  hostctl::record("CVyVectorizeDevice::Update", pUpdatedRect, nFlags, bSync);
}
void CVyVectorizeDevice::AddDeviceReactor(CVyDeviceReactor* pReactor) {
  hostctl::record("CVyVectorizeDevice::AddDeviceReactor", pReactor);
  // The device stores the bare pointer and takes no ownership, so a reactor has to be removed
  // before it is deleted. Duplicates are kept: a reactor added twice has two entries.
  m_reactors.push_back(pReactor);
}
void CVyVectorizeDevice::RemoveDeviceReactor(CVyDeviceReactor* pReactor) {
  hostctl::record("CVyVectorizeDevice::RemoveDeviceReactor", pReactor);
  // The erase-remove pair drops every entry equal to the pointer, so one call undoes repeated
  // adds. A pointer that is not in the list leaves it unchanged.
  m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), pReactor), m_reactors.end());
}
void CVyVectorizeDevice::SetPalette(const OdUInt32* pPalette) { hostctl::record("CVyVectorizeDevice::SetPalette", pPalette); }
// The colour goes to the log only; GetBackground keeps answering with its fixed value.
void CVyVectorizeDevice::SetBackground(OdUInt32 color) { hostctl::record("CVyVectorizeDevice::SetBackground", color); }
void CVyVectorizeDevice::SetBackground(OdUInt32 color, bool bNotify) {
  // This overload logs under the same name as the one above, so the extra argument is what tells
  // them apart.
  hostctl::record("CVyVectorizeDevice::SetBackground", color, bNotify);
}
CVyView* CVyVectorizeDevice::GetVyViewByCadWindowId(OdInt32 nWindowId) {
  hostctl::record("CVyVectorizeDevice::GetVyViewByCadWindowId", nWindowId);
  return nullptr;
}
OdInt64 CVyVectorizeDevice::HitTest(const OdGsDCPoint& point, OdInt32 nAperture) {
  hostctl::record("CVyVectorizeDevice::HitTest", point.x, point.y, nAperture);
  // The value is negative and needs more than 32 bits, so a caller that narrows the result or
  // loses its sign gets a different number: cut to 32 bits it would read -0x23456789.
  return -0x123456789LL;
}
void CVyVectorizeDevice::SetRegeneration(bool bRegeneration) {
  hostctl::record("CVyVectorizeDevice::SetRegeneration", bRegeneration);
}
void CVyVectorizeDevice::InvalidateGeometry(OdGiDrawable* pDrawable) {
  hostctl::record("CVyVectorizeDevice::InvalidateGeometry", pDrawable);
}
void CVyVectorizeDevice::AdjustBeforeUpdate(CVyViewDrawContext& context, CVyViewDrawInfo& drawInfo, CVyView& view) {
  // The addresses are logged, not the contents, so a test can check that the very same objects
  // arrived.
  hostctl::record("CVyVectorizeDevice::AdjustBeforeUpdate", &context, &drawInfo, &view);
}
bool CVyVectorizeDevice::GetPlotArea(OdGsDCRectDouble* pArea) {
  hostctl::record("CVyVectorizeDevice::GetPlotArea", pArea);
  // Success means only that a rectangle was supplied: a null pointer gives false, and the
  // rectangle itself is left as the caller set it.
  return pArea != nullptr;
}
void CVyVectorizeDevice::SetPlotArea(const OdGsDCRectDouble& area) {
  // The corners are logged as four numbers, minimum first, so the entry does not depend on the
  // lifetime of the caller's rectangle.
  hostctl::record("CVyVectorizeDevice::SetPlotArea", area.m_min.x, area.m_min.y, area.m_max.x, area.m_max.y);
}
void CVyVectorizeDevice::SetUsePlotTransparency(bool bUse) {
  hostctl::record("CVyVectorizeDevice::SetUsePlotTransparency", bUse);
}
// Thin lines first: one weight per step of the scale.
void CVyVectorizeDevice::GetModelLineWeights(OdArray<unsigned char>& lineWeights, double scale) {
  // The size is taken before the append, so the log shows how many weights the caller passed in.
  hostctl::record("CVyVectorizeDevice::GetModelLineWeights", lineWeights.size(), scale);
  // One entry is added behind those already there, and the cast drops the fraction: a scale of 2.9
  // appends 2. The truncated scale has to lie within 0 to 255, since converting a double outside
  // the range of unsigned char is undefined.
  lineWeights.append((unsigned char)(scale));
}

CVyDisplayDevice::CVyDisplayDevice() {}
CVyDisplayDevice::~CVyDisplayDevice() {}

// The preprocessor turns Name into text and joins it to the class prefix, so GetVyDocument logs
// "CVyDisplayDevice::GetVyDocument". Renaming a method therefore also changes the log text that
// tests compare.
#define DISPLAY_OP(Result, Name, Value) \
  Result CVyDisplayDevice::Name() {     \
    hostctl::record("CVyDisplayDevice::" #Name); \
    return Value;                       \
  }
// These answers are constants. SetMaximizedView and SetSceneUpdatingActive below record their
// argument without changing what GetMaximizedView and IsSceneUpdatingActive return.
DISPLAY_OP(CVyDocument*, GetVyDocument, nullptr)
DISPLAY_OP(CVyView*, GetMaximizedView, nullptr)
DISPLAY_OP(OdUInt32, GetEffectiveBackgroundColor, 0x00336699u)
DISPLAY_OP(bool, IsSceneUpdatingActive, true)
DISPLAY_OP(CVyDisplayContext*, GetDisplayContext, nullptr)
#undef DISPLAY_OP

#define DISPLAY_NOTICE(Name, Type) \
  void CVyDisplayDevice::Name(Type value) { hostctl::record("CVyDisplayDevice::" #Name, value); }
DISPLAY_NOTICE(AddDrawHook, CVyDrawHook*)
DISPLAY_NOTICE(RemoveDrawHook, CVyDrawHook*)
DISPLAY_NOTICE(Regen, OdInt32)
DISPLAY_NOTICE(Redraw, OdInt32)
DISPLAY_NOTICE(InvalidateAllViewports, OdInt32)
DISPLAY_NOTICE(SetMaximizedView, CVyView*)
DISPLAY_NOTICE(SetSceneUpdatingActive, bool)
DISPLAY_NOTICE(ShrinkMemory, OdInt32)
#undef DISPLAY_NOTICE

// The device keeps the slide image it was given.
OdGiRasterImagePtr CVyDisplayDevice::GetSlideImage(const CVyView* pView) {
  hostctl::record("CVyDisplayDevice::GetSlideImage", pView);
  // The view is logged but does not select anything: there is one image for the whole device,
  // whichever view asks.
  return m_slideImage;
}
void CVyDisplayDevice::SetSlideImage(OdGiRasterImagePtr pImage, const CVyView* pView) {
  hostctl::record("CVyDisplayDevice::SetSlideImage", pImage.get(), pView);
  // The smart pointer assignment shares ownership of the new image and lets go of the previous
  // one, so the caller may drop its own reference afterwards. Passing a null pointer clears the
  // image.
  m_slideImage = pImage;
}

namespace hostctl {
// OdRxObjectImpl supplies the reference counting that the class itself leaves abstract, so the
// device is created through it and lives as long as some smart pointer holds it.
OdSmartPtr<CVyDisplayDevice> newDisplayDevice() { return OdRxObjectImpl<CVyDisplayDevice>::createObject(); }
void notifySizeChanged(CVyVectorizeDevice* device, int width, int height) {
  // The loop walks a copy of the list, so a reactor may add or remove reactors inside SizeChanged
  // without invalidating the iteration. One removed on the way is still called in this round and
  // must stay alive until the loop ends; one added waits for the next round.
  for (CVyDeviceReactor* reactor : std::vector<CVyDeviceReactor*>(device->reactors())) reactor->SizeChanged(width, height);
}
}  // namespace hostctl

// Test control for managed tests.
extern "C" {
// C linkage keeps the exported name unmangled, so managed code can bind to it by its plain name.
// The device is dereferenced, so it must not be null.
void QortStandIn_DeviceSizeChanged(CVyVectorizeDevice* device, int width, int height) {
  hostctl::notifySizeChanged(device, width, height);
}
// The count is converted to int to give the C interface a fixed-size result in place of size_t.
// Duplicate registrations count separately.
int QortStandIn_DeviceReactorCount(CVyVectorizeDevice* device) { return int(device->reactors().size()); }
}
