// Vectorize and display devices, the preview bitmap, the picture and the
// hidden-line results, seen from the managed side.
#include <functional>
#include <string>
#include <vector>
#include "harness/Harness.h"
#include "hostctl/Devices.h"
#include "hostctl/Record.h"
#include "qzkernel/CVyDeviceReactor.h"
#include "qzkernel/CVyPreviewBitmap.h"
#include "harness/VirtualPosition.h"
#include "qzkernel/CVyDisplayDevice.h"
#include "qzkernel/CVyPicture.h"
#include "qzkernel/VyHLR.h"

namespace {

using harness::addr;
typedef std::vector<std::string> Calls;

class Devices : public harness::BoundaryTest {
 protected:
  void SetUp() override {
    BoundaryTest::SetUp();
    hostctl::clearCalls();
  }
  template <class F>
  F* device(const std::string& op) const {
    return fn<F>("CVyVectorizeDevice_" + op);
  }
  template <class F>
  F* display(const std::string& op) const {
    return fn<F>("CVyDisplayDevice_" + op);
  }

  // These come straight from the host's own factories, not through entry points, so a broken
  // creation entry point fails its own test and not every test here.
  OdSmartPtr<CVyVectorizeDevice> vectorizer = CVyVectorizeDevice::createObject();
  OdSmartPtr<CVyDisplayDevice> screen = hostctl::newDisplayDevice();
  OdSmartPtr<OdDbEntity> entity = OdDbEntity::createObject();
  OdGePoint3d eye{0, 0, 10}, target{0, 0, 0};
  // Supplies distinct, real addresses to pass where a test only checks that a pointer arrives
  // unchanged. a and c point to elements 0 and 2, so a mix-up between them shows in the recorded
  // text.
  int anchor[4] = {};
  void* const a = &anchor[0];
  void* const c = &anchor[2];
};

// These are function types, not pointer types, because fn<F> returns F*. A boolean crosses the
// boundary as unsigned, which is why Query returns unsigned and not bool.
typedef void Notice(void*);
typedef void With(void*, void*);
typedef void WithInt(void*, int);
typedef unsigned Query(void*);
typedef double Measure(void*);
typedef void* Lent(void*);
// The parameters are the entity array, the two points, a flag as unsigned, and the array to fill.
typedef int FlatShot(void*, void*, void*, unsigned, void*);
typedef void Paper(void*, void*, void*);

// Calls each operation through its entry point and checks two things per row: the value that comes
// back and the exact text the host logged, arguments included.
TEST_F(Devices, OperationsReachTheHost) {
  void* dev = vectorizer.get();
  void* scr = screen.get();
  OdGsDCRectDouble area;
  // Only this corner value is set, so the SetPlotArea row expects 0,0,297,0 and would show swapped
  // or dropped coordinates.
  area.m_max.x = 297;
  OdDbObjectId layout = OdDbObjectId::fromNumber(12);
  OdGsDCPoint pick(40, 50);
  // One result type serves all rows: pointers and flags are widened to long long, and calls
  // without a result return 0LL themselves. The expected text is also the label printed when the
  // result differs.
  struct Case {
    std::function<long long()> call;
    long long result;
    std::string expected;
  };
  // The lambdas capture by reference, so the locals above must outlive the table. Flags are passed
  // as 2, 3, 4 and 256 because any nonzero value has to arrive as true; 256 has a zero low byte,
  // so narrowing it to eight bits would give false. The HitTest result does not fit in 32 bits,
  // which exposes a truncated return. Where an overload omits an argument, the log shows what the
  // host received instead, such as null for GetPlotArea and -1 for RedrawEntity.
  const Case cases[] = {
      {[&] { device<With>("DestroyDrawContext")(dev, a); return 0LL; }, 0, "CVyVectorizeDevice::DestroyDrawContext(" + addr(a) + ")"},
      {[&] { return device<unsigned(void*, void*, void*)>("InitializeLayout")(dev, &layout, a); }, 1,
       "CVyVectorizeDevice::InitializeLayout(12," + addr(a) + ")"},
      {[&] { device<With>("DestroyLayout")(dev, a); return 0LL; }, 0, "CVyVectorizeDevice::DestroyLayout(" + addr(a) + ")"},
      {[&] { device<void(void*, void*, int, unsigned)>("Update")(dev, a, -3, 2); return 0LL; }, 0,
       "CVyVectorizeDevice::Update(" + addr(a) + ",-3,true)"},
      {[&] { return device<int(void*)>("GetCurrentRenderEngine")(dev); }, 3, "CVyVectorizeDevice::GetCurrentRenderEngine()"},
      {[&] { device<With>("SetPalette")(dev, a); return 0LL; }, 0, "CVyVectorizeDevice::SetPalette(" + addr(a) + ")"},
      {[&] { device<void(void*, unsigned)>("SetBackground__SWIG_0")(dev, 0xABCDEF); return 0LL; }, 0,
       "CVyVectorizeDevice::SetBackground(11259375)"},
      {[&] { device<void(void*, unsigned, unsigned)>("SetBackground__SWIG_1")(dev, 7, 4); return 0LL; }, 0,
       "CVyVectorizeDevice::SetBackground(7,true)"},
      {[&] { return device<unsigned(void*)>("GetBackground")(dev); }, 0x212121, "CVyVectorizeDevice::GetBackground()"},
      {[&] { return device<unsigned(void*)>("GetForeground")(dev); }, 0xFFFFFF, "CVyVectorizeDevice::GetForeground()"},
      {[&] { return (long long)device<Lent>("GetVyDatabase__SWIG_0")(dev); }, 0, "CVyVectorizeDevice::GetVyDatabase()"},
      {[&] { return (long long)device<Lent>("GetActiveVyView__SWIG_0")(dev); }, 0, "CVyVectorizeDevice::GetActiveVyView()"},
      {[&] { return (long long)device<void*(void*, int)>("GetVyViewByCadWindowId")(dev, 9); }, 0,
       "CVyVectorizeDevice::GetVyViewByCadWindowId(9)"},
      {[&] { return device<long long(void*, void*, int)>("HitTest")(dev, &pick, 5); }, -0x123456789LL,
       "CVyVectorizeDevice::HitTest(40,50,5)"},
      {[&] { return device<Query>("IsRegeneration")(dev); }, 1, "CVyVectorizeDevice::IsRegeneration()"},
      {[&] { device<void(void*, unsigned)>("SetRegeneration")(dev, 256); return 0LL; }, 0, "CVyVectorizeDevice::SetRegeneration(true)"},
      {[&] { device<With>("InvalidateGeometry")(dev, a); return 0LL; }, 0, "CVyVectorizeDevice::InvalidateGeometry(" + addr(a) + ")"},
      {[&] { return device<unsigned(void*, void*)>("GetPlotArea__SWIG_0")(dev, &area); }, 1,
       "CVyVectorizeDevice::GetPlotArea(" + addr(&area) + ")"},
      {[&] { return device<Query>("GetPlotArea__SWIG_1")(dev); }, 0, "CVyVectorizeDevice::GetPlotArea(null)"},
      {[&] { device<With>("SetPlotArea")(dev, &area); return 0LL; }, 0, "CVyVectorizeDevice::SetPlotArea(0,0,297,0)"},
      {[&] { device<void(void*, unsigned)>("SetUsePlotTransparency")(dev, 0); return 0LL; }, 0,
       "CVyVectorizeDevice::SetUsePlotTransparency(false)"},
      {[&] { return device<Query>("UsePlotTransparency")(dev); }, 1, "CVyVectorizeDevice::UsePlotTransparency()"},
      {[&] { return device<Query>("IsInitialUpdate")(dev); }, 1, "CVyVectorizeDevice::IsInitialUpdate()"},
      {[&] { return (long long)b.fn<void*(void*, void*, int)>("CSharp_CVyVectorizeDevice_CreateDrawContext")(dev, a, 5); }, 0,
       "CVyVectorizeDevice::CreateDrawContext(" + addr(a) + ",null,5,null)"},
      // The display device adds its own operations to the device's.
      {[&] { display<With>("AddDrawHook")(scr, a); return 0LL; }, 0, "CVyDisplayDevice::AddDrawHook(" + addr(a) + ")"},
      {[&] { display<With>("RemoveDrawHook")(scr, c); return 0LL; }, 0, "CVyDisplayDevice::RemoveDrawHook(" + addr(c) + ")"},
      {[&] { display<WithInt>("Regen")(scr, 2); return 0LL; }, 0, "CVyDisplayDevice::Regen(2)"},
      {[&] { display<WithInt>("Redraw")(scr, -1); return 0LL; }, 0, "CVyDisplayDevice::Redraw(-1)"},
      {[&] { display<WithInt>("InvalidateAllViewports")(scr, 8); return 0LL; }, 0, "CVyDisplayDevice::InvalidateAllViewports(8)"},
      {[&] { display<With>("SetMaximizedView")(scr, a); return 0LL; }, 0, "CVyDisplayDevice::SetMaximizedView(" + addr(a) + ")"},
      {[&] { display<WithInt>("ShrinkMemory")(scr, 1); return 0LL; }, 0, "CVyDisplayDevice::ShrinkMemory(1)"},
      {[&] { display<void(void*, unsigned)>("SetSceneUpdatingActive")(scr, 3); return 0LL; }, 0,
       "CVyDisplayDevice::SetSceneUpdatingActive(true)"},
      {[&] { return display<Query>("IsSceneUpdatingActive")(scr); }, 1, "CVyDisplayDevice::IsSceneUpdatingActive()"},
      {[&] { return display<unsigned(void*)>("GetEffectiveBackgroundColor")(scr); }, 0x336699,
       "CVyDisplayDevice::GetEffectiveBackgroundColor()"},
      {[&] { return (long long)display<Lent>("GetVyDocument")(scr); }, 0, "CVyDisplayDevice::GetVyDocument()"},
      {[&] { return (long long)display<Lent>("GetMaximizedView")(scr); }, 0, "CVyDisplayDevice::GetMaximizedView()"},
      {[&] { return (long long)display<Lent>("GetDisplayContext")(scr); }, 0, "CVyDisplayDevice::GetDisplayContext()"},
      {[&] { fn<void(void*, int, int, long long)>("RedrawEntity__SWIG_0")(entity.get(), 1, 2, 77); return 0LL; }, 0,
       "RedrawEntity(" + addr(entity.get()) + ",1,2,77)"},
      {[&] { fn<void(void*, int, int)>("RedrawEntity__SWIG_1")(entity.get(), 3, 0); return 0LL; }, 0,
       "RedrawEntity(" + addr(entity.get()) + ",3,0,-1)"},
  };
  for (const Case& k : cases) {
    // Without this the log would also hold the earlier rows, and the comparison below, which is
    // with a list of exactly one call, would fail from the second row on.
    hostctl::clearCalls();
    EXPECT_EQ(k.call(), k.result) << k.expected;
    EXPECT_EQ(hostctl::calls(), Calls{k.expected});
  }
  // The measures stand outside the table because its long long column would cut 1920.5 to 1920.
  // The values have exact binary forms, so plain equality is enough.
  EXPECT_EQ(device<Measure>("GetDeviceWidth")(dev), 1920.5);
  EXPECT_EQ(device<Measure>("GetDeviceHeight")(dev), 1080.25);
  EXPECT_EQ(device<Measure>("GetPixelPerMM")(display<Lent>("SWIGUpcast")(scr)), 3.75);  // a display device is a vectorize device
  // The upcast leaves the address unchanged, which is what lets other tests pass a display device
  // directly to the vectorize device's entry points.
  EXPECT_EQ(display<Lent>("SWIGUpcast")(scr), scr);
  EXPECT_TRUE(b.arguments.empty());
}

// Pointer results come back as the host gave them.
class LendingDevice : public OdStaticRxObject<CVyDisplayDevice> {
 public:
  // Each override returns a different int of the caller's array, cast to the pointer type the
  // interface wants. The casts are never dereferenced here; only the addresses matter, so a getter
  // wired to the wrong operation returns the wrong element.
  explicit LendingDevice(int* lent) : m_lent(lent) {}
  const OdUInt32* GetPalette() override { return reinterpret_cast<const OdUInt32*>(m_lent); }
  CVyView* GetPaperSpaceOverallView() override { return reinterpret_cast<CVyView*>(m_lent + 1); }
  CVyDatabase* GetVyDatabase() override { return reinterpret_cast<CVyDatabase*>(m_lent + 2); }
  CVyDisplayContext* GetDisplayContext() override { return reinterpret_cast<CVyDisplayContext*>(m_lent + 3); }

 private:
  int* m_lent;
};

TEST_F(Devices, PointerResultsAreLent) {
  // Lives on the stack, so nothing here may take ownership of it. The array behind it belongs to
  // the fixture and outlives it.
  LendingDevice lending(anchor);
  EXPECT_EQ(device<Lent>("GetPalette")(&lending), &anchor[0]);
  EXPECT_EQ(device<Lent>("GetPaperSpaceOverallView")(&lending), &anchor[1]);
  EXPECT_EQ(device<Lent>("GetVyDatabase__SWIG_0")(&lending), &anchor[2]);
  EXPECT_EQ(display<Lent>("GetDisplayContext")(&lending), &anchor[3]);
  // The descriptor expected is that of CVyVectorizeDevice, although the object derives from
  // CVyDisplayDevice.
  EXPECT_EQ(device<Lent>("isA")(&lending), CVyVectorizeDevice::desc());
  // Comparing addresses also shows that the library and the test executable share one descriptor
  // object.
  EXPECT_EQ(fn<void*()>("CVyVectorizeDevice_desc")(), CVyVectorizeDevice::desc());
}

// Passes null for one reference argument after another. harness::expectNullReport checks that a
// single argument-null report with the exact message arrives and that the host's log stays empty.
TEST_F(Devices, NullArgumentsAreReportedBeforeTheHost) {
  OdDbObjectId layout;
  OdGsDCPoint pick;
  // A raw pointer owned by this test. The checks in the loop are EXPECT ones, which do not return
  // early, so the delete at the end is reached even after a mismatch.
  CVyPreviewBitmap* preview = CVyPreviewBitmap::Create();
  hostctl::clearCalls();
  // Empty arrays are enough, since a row that behaves as expected stops before the host reads
  // them.
  OdArray<OdSmartPtr<OdDbEntity> > entities;
  OdArray<VyHLR::IHLDataPtr> results;
  OdArray<OdGePoint3d> corners;
  void* dev = vectorizer.get();
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;
  };
  // Rows with several nulls fix the order of the checks: the report must name the first null
  // argument from the left. With a, null, null, AdjustBeforeUpdate reports the draw info and not
  // the view; FlatShotHL with both the second point and the results null reports the point.
  // Handles have a message of their own, because an HDC is passed by address and read through it.
  // GetPaperProperties gets null as its first argument in both rows, yet the report names an
  // array, so that null is accepted.
  const Case cases[] = {
      {"InitializeLayout", [&] { EXPECT_EQ(device<unsigned(void*, void*, void*)>("InitializeLayout")(dev, nullptr, a), 0u); },
       "OdDbObjectId const & type is null"},
      {"HitTest", [&] { EXPECT_EQ(device<long long(void*, void*, int)>("HitTest")(dev, nullptr, 1), 0); },
       "OdGsDCPoint const & type is null"},
      {"AdjustBeforeUpdate context", [&] { device<void(void*, void*, void*, void*)>("AdjustBeforeUpdate")(dev, nullptr, nullptr, nullptr); },
       "CVyViewDrawContext & type is null"},
      {"AdjustBeforeUpdate draw info before the view", [&] { device<void(void*, void*, void*, void*)>("AdjustBeforeUpdate")(dev, a, nullptr, nullptr); },
       "CVyViewDrawInfo & type is null"},
      {"AdjustBeforeUpdate view", [&] { device<void(void*, void*, void*, void*)>("AdjustBeforeUpdate")(dev, a, a, nullptr); },
       "CVyView & type is null"},
      {"SetPlotArea", [&] { device<With>("SetPlotArea")(dev, nullptr); }, "OdGsDCRectDouble const & type is null"},
      {"GetModelLineWeights", [&] { device<void(void*, double)>("GetModelLineWeights")(nullptr, 1); },
       "OdArray< unsigned char > & type is null"},
      {"Read file name", [&] { EXPECT_EQ(fn<unsigned(void*, void*)>("CVyPreviewBitmap_Read__SWIG_0")(preview, nullptr), 0u); },
       "CVyString const & type is null"},
      {"DrawToHDC", [&] { fn<void(void*, void*, void*, void*, int, int)>("CVyPreviewBitmap_DrawToHDC")(preview, nullptr, a, a, 1, 1); },
       "Attempt to dereference null HDC"},
      {"DrawNoPreview", [&] { fn<void(void*, void*, void*)>("CVyPreviewBitmap_DrawNoPreview")(nullptr, a, a); },
       "Attempt to dereference null HDC"},
      {"FlatShotHL entities", [&] { fn<FlatShot>("FlatShotHL")(nullptr, &eye, &target, 1, &results); },
       "OdArray< OdSmartPtr< OdDbEntity > > const & type is null"},
      {"FlatShotHL first point", [&] { fn<FlatShot>("FlatShotHL")(&entities, nullptr, &target, 1, &results); },
       "OdGePoint3d const & type is null"},
      {"FlatShotHL second point before the results", [&] { EXPECT_EQ(fn<FlatShot>("FlatShotHL")(&entities, &eye, nullptr, 1, nullptr), 0); },
       "OdGePoint3d const & type is null"},
      {"FlatShotHL results", [&] { fn<FlatShot>("FlatShotHL")(&entities, &eye, &target, 1, nullptr); },
       "OdArray< VyHLR::IHLDataPtr > & type is null"},
      {"GetPaperProperties first array", [&] { fn<Paper>("GetPaperProperties")(nullptr, nullptr, &corners); },
       "OdArray< OdGePoint3d > & type is null"},
      {"GetPaperProperties second array", [&] { fn<Paper>("GetPaperProperties")(nullptr, &corners, nullptr); },
       "OdArray< OdGePoint3d > & type is null"},
  };
  for (const Case& k : cases) harness::expectNullReport(k.call, k.message, k.what);
  delete preview;
}

// Follows a preview bitmap through creation, reading, drawing and deletion, then does a shorter
// round with a picture. The log is compared once, as a whole, so the order of the calls counts as
// well as their arguments.
TEST_F(Devices, PreviewBitmapAndPicture) {
  auto* preview = static_cast<CVyPreviewBitmap*>(fn<void*()>("CVyPreviewBitmap_Create")());
  ASSERT_NE(preview, nullptr);
  CVyString file(OdString::fromUtf8("plan.dwg"));
  // Handles cross the boundary by address. &none is a valid pointer to a null handle and is let
  // through; passing nullptr itself is what the null-argument test sees reported.
  HDC none = nullptr;
  HDC some = reinterpret_cast<HDC>(&anchor[1]);
  tagRECT rect{0, 0, 10, 10};
  DWORD colour = 0;
  // Left unset because only the addresses of these two variables are compared; their values are
  // never read.
  HBITMAP bitmap;
  HPALETTE palette;
  // The two suffixes choose between the overloads: the first takes a string and is logged with
  // "file", the second takes a stream buffer pointer and is logged with "source".
  EXPECT_EQ(fn<unsigned(void*, void*)>("CVyPreviewBitmap_Read__SWIG_0")(preview, &file), 1u);
  EXPECT_EQ(fn<unsigned(void*, void*)>("CVyPreviewBitmap_Read__SWIG_1")(preview, a), 1u);
  EXPECT_EQ(fn<Query>("CVyPreviewBitmap_HasPreview")(preview), 1u);
  fn<Notice>("CVyPreviewBitmap_Clear")(preview);
  // Only a null pointer is reported; a null handle is the caller's to give.
  fn<void(void*, void*, void*, void*, int, int)>("CVyPreviewBitmap_DrawToHDC")(preview, &none, &rect, nullptr, 64, 48);
  fn<void(void*, void*, void*, void*, int, int)>("CVyPreviewBitmap_DrawToHDC")(preview, &some, nullptr, &rect, -1, 0);
  fn<void(void*, void*, void*)>("CVyPreviewBitmap_DrawNoPreview")(&some, &rect, &colour);
  fn<void(void*, void*, void*)>("CVyPreviewBitmap_GetBitmapAndPalette")(preview, &bitmap, &palette);
  // Create is the first entry because SetUp emptied the log and nothing has cleared it since. For
  // the handles the log shows their value, so the entry point must have read through the pointer:
  // null for none, and addr(some), not addr(&some).
  EXPECT_EQ(hostctl::calls(), (Calls{"CVyPreviewBitmap::Create()", "CVyPreviewBitmap::Read(\"file\",\"plan.dwg\")",
                                     "CVyPreviewBitmap::Read(\"source\"," + addr(a) + ")", "CVyPreviewBitmap::HasPreview()",
                                     "CVyPreviewBitmap::Clear()",
                                     "CVyPreviewBitmap::DrawToHDC(null," + addr(&rect) + ",null,64,48)",
                                     "CVyPreviewBitmap::DrawToHDC(" + addr(some) + ",null," + addr(&rect) + ",-1,0)",
                                     "CVyPreviewBitmap::DrawNoPreview(" + addr(some) + "," + addr(&rect) + "," + addr(&colour) + ")",
                                     "CVyPreviewBitmap::GetBitmapAndPalette(" + addr(&bitmap) + "," + addr(&palette) + ")"}));
  // Confirms that the null rectangles above are legal arguments and cause no report.
  EXPECT_TRUE(b.arguments.empty());

  // The counter is not assumed to start at zero, so the test measures the difference. Deleting the
  // preview adds one and deleting null adds nothing.
  int previews = hostctl::destroyedPreviews();
  fn<Notice>("delete_CVyPreviewBitmap")(preview);
  fn<Notice>("delete_CVyPreviewBitmap")(nullptr);
  EXPECT_EQ(hostctl::destroyedPreviews(), previews + 1);

  CVyPicture* picture = hostctl::newPicture();
  int pictures = hostctl::destroyedPictures();
  // The picture is made by the host's helper, so the log is emptied after that and before the one
  // call to be checked.
  hostctl::clearCalls();
  fn<Notice>("CVyPicture_Clear")(picture);
  EXPECT_EQ(hostctl::calls(), Calls{"CVyPicture::Clear()"});
  fn<Notice>("delete_CVyPicture")(picture);
  fn<Notice>("delete_CVyPicture")(nullptr);
  EXPECT_EQ(hostctl::destroyedPictures(), pictures + 1);
}

// A reactor that keeps what the device told it.
class SizeReactor : public CVyDeviceReactor {
 public:
  // Called by the device through the virtual interface. Writing both numbers into one text, such
  // as 800x600, makes swapped arguments visible.
  void SizeChanged(int width, int height) override { sizes.push_back(std::to_string(width) + "x" + std::to_string(height)); }
  std::vector<std::string> sizes;
};

TEST_F(Devices, DeviceReactorsAreAddedNotifiedAndRemoved) {
  // Both reactors live on the stack while the device belongs to the fixture and outlives this
  // body, so both have to be removed before the test ends or the device would keep dangling
  // pointers.
  SizeReactor first, second;
  auto add = device<With>("AddDeviceReactor");
  auto remove = device<With>("RemoveDeviceReactor");
  add(screen.get(), &first);
  add(screen.get(), &second);
  // Both reactors are registered for the first notice. After the first is removed, only the second
  // hears the next one, so they end with one and two entries.
  hostctl::notifySizeChanged(screen.get(), 800, 600);
  remove(screen.get(), &first);
  hostctl::notifySizeChanged(screen.get(), 1024, 768);
  remove(screen.get(), &second);
  EXPECT_EQ(first.sizes, (Calls{"800x600"}));
  EXPECT_EQ(second.sizes, (Calls{"800x600", "1024x768"}));
  EXPECT_TRUE(screen->reactors().empty());
}

// Adds nothing to the image interface; it exists so that OdRxObjectImpl has a class to create.
class Slide : public OdGiRasterImage {};

TEST_F(Devices, BoxedDevicesAndDetachedImages) {
  // cast and createObject hand out a holder of one reference.
  int refs = vectorizer->numRefs();
  // The entry point returns a heap-allocated smart pointer, not the object itself. The holder
  // counts as one reference, and deleting it gives that reference back; calling release() on the
  // object instead would leak the holder.
  auto* cast = static_cast<OdSmartPtr<CVyVectorizeDevice>*>(device<Lent>("cast")(vectorizer.get()));
  ASSERT_NE(cast, nullptr);
  EXPECT_EQ(cast->get(), vectorizer.get());
  EXPECT_EQ(vectorizer->numRefs(), refs + 1);
  delete cast;
  EXPECT_EQ(vectorizer->numRefs(), refs);
  auto* made = static_cast<OdSmartPtr<CVyVectorizeDevice>*>(fn<void*()>("CVyVectorizeDevice_createObject")());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ((*made)->numRefs(), 1);
  // The holder has the only reference, so deleting it also destroys the device.
  delete made;
  // A failed cast still returns a holder, one that is empty. A caller therefore has to test the
  // content, not the returned pointer, and delete the holder in this case too.
  auto* notDevice = static_cast<OdSmartPtr<CVyVectorizeDevice>*>(device<Lent>("cast")(entity.get()));
  ASSERT_NE(notDevice, nullptr);
  EXPECT_TRUE(notDevice->isNull());
  delete notDevice;

  // No slide image yet: null. The image given is held for the call only;
  // the device keeps its own reference, and the one it hands out is the
  // caller's.
  EXPECT_EQ(display<Lent>("GetSlideImage")(screen.get()), nullptr);
  // The count is traced from here: 1 for this variable, 2 once the device has stored the image, 3
  // after it is handed out, 2 after the caller's release, and 1 again when the device is given
  // null.
  OdGiRasterImagePtr image = OdRxObjectImpl<Slide, OdGiRasterImage>::createObject();
  display<void(void*, void*, void*)>("SetSlideImage")(screen.get(), image.get(), a);
  EXPECT_EQ(image->numRefs(), 2);
  auto* slide = static_cast<OdGiRasterImage*>(display<void*(void*, void*)>("GetSlideImage")(screen.get(), c));
  EXPECT_EQ(slide, image.get());
  EXPECT_EQ(image->numRefs(), 3);
  slide->release();
  display<void(void*, void*, void*)>("SetSlideImage")(screen.get(), nullptr, nullptr);
  EXPECT_EQ(image->numRefs(), 1);
}

// Checks that values returned by copy are allocated anew on each call and belong to the caller,
// who must delete each of them.
TEST_F(Devices, NewHeapValuesOnEachCall) {
  auto layoutId = device<Lent>("GetLayoutId");
  auto* first = static_cast<OdDbObjectId*>(layoutId(vectorizer.get()));
  auto* second = static_cast<OdDbObjectId*>(layoutId(vectorizer.get()));
  ASSERT_TRUE(first && second);
  // Both copies are still alive, so different addresses prove separate allocations; after a delete
  // the allocator could reuse the first address.
  EXPECT_NE(first, second);
  EXPECT_EQ(first->number(), 76u);
  EXPECT_EQ(*first, *second);
  delete first;
  delete second;

  VyHLR::IHLData* data = hostctl::newHLData(entity.get());
  // Borrowed from data, which owns the list of originals, so data has to be deleted last.
  VyHLR::IHLData::IHLOriginal* original = (*data->GetOriginalEntities())[0].get();
  auto subEntity = fn<Lent>("IHLData_IHLOriginal_GetSubEntity");
  auto* one = static_cast<VyHLR::SubEntity*>(subEntity(original));
  auto* two = static_cast<VyHLR::SubEntity*>(subEntity(original));
  ASSERT_TRUE(one && two);
  EXPECT_NE(one, two);
  EXPECT_EQ(one->type, 2);
  // This index is larger than 32 bits can hold, so it arrives intact only if the whole field is
  // copied.
  EXPECT_EQ(one->index, 40000000000LL);
  EXPECT_EQ(one->name, OdString::fromUtf8("Face 1"));
  one->name = OdString::fromUtf8("changed");
  EXPECT_EQ(two->name, OdString::fromUtf8("Face 1"));  // each copy has its own string
  delete one;
  delete two;
  delete data;
}

TEST_F(Devices, FlatShotFillsItsResults) {
  OdSmartPtr<OdDbEntity> second = OdDbEntity::createObject();
  OdArray<OdSmartPtr<OdDbEntity> > entities;
  // The order matters below: the second result is expected to lead back to the second entity.
  entities.append(entity);
  entities.append(second);
  OdArray<VyHLR::IHLDataPtr> results;
  EXPECT_EQ(fn<FlatShot>("FlatShotHL")(&entities, &eye, &target, 2, &results), int(eOk));
  // The log gives the number of entities, the two points, the flag 2 turned into true, and the
  // size of the result array on entry, which is still 0.
  EXPECT_EQ(hostctl::lastCall(), "VyHLR::FlatShotHL(2,(0,0,10),(0,0,0),true,0)");
  ASSERT_EQ(results.size(), 2u);
  OdArray<VyHLR::IHLDataPtr> none;
  OdArray<OdSmartPtr<OdDbEntity> > nothing;
  // An empty entity list makes the host return an error code. It comes back as the plain result,
  // which differs from a thrown host error, where the neutral value is returned.
  EXPECT_EQ(fn<FlatShot>("FlatShotHL")(&nothing, &eye, &target, 0, &none), int(eInvalidInput));  // the host's result

  VyHLR::IHLData* data = results[1].get();
  EXPECT_EQ(fn<int(void*)>("IHLData_GetFlags")(data), 0x21);
  auto* originals = static_cast<const OdArray<VyHLR::IHLData::IHLOriginalPtr>*>(fn<Lent>("IHLData_GetOriginalEntities")(data));
  // The array is lent, not copied: the entry point returns the very address the host object gives,
  // so it must not be deleted.
  EXPECT_EQ(originals, data->GetOriginalEntities());
  // Entities leave detached: one more reference, the caller's.
  int refs = second->numRefs();
  // Two getters on two different objects both lead to the second entity, and each adds a reference
  // of its own. The count therefore rises by two, and each pointer needs its own release.
  auto* resulting = static_cast<OdDbEntity*>(fn<Lent>("IHLData_GetEntity")(data));
  auto* original = static_cast<OdDbEntity*>(fn<Lent>("IHLData_IHLOriginal_GetEntity")((*originals)[0].get()));
  EXPECT_EQ(resulting, second.get());
  EXPECT_EQ(original, second.get());
  EXPECT_EQ(second->numRefs(), refs + 2);
  resulting->release();
  original->release();

  OdArray<OdGePoint3d> paper, printable;
  fn<Paper>("GetPaperProperties")(a, &paper, &printable);
  // The two zeros are the sizes of the arrays when the host was entered; the checks that follow
  // show that it then added one point to each.
  EXPECT_EQ(hostctl::lastCall(), "GetPaperProperties(" + addr(a) + ",0,0)");
  EXPECT_EQ(paper.size(), 1u);
  EXPECT_EQ(printable.size(), 1u);
}

// Makes the host throw in calls with different kinds of result. The exception must not cross the
// boundary: the caller gets zero or null, and exactly one host error is reported.
TEST_F(Devices, HostErrorsGiveTheNeutralValue) {
  // Made before any failure is armed, because the armed failure is meant for the entry point in
  // each row and not for this setup.
  VyHLR::IHLData* data = hostctl::newHLData(entity.get());
  VyHLR::IHLData::IHLOriginal* original = (*data->GetOriginalEntities())[0].get();
  OdArray<OdSmartPtr<OdDbEntity> > entities;
  OdArray<VyHLR::IHLDataPtr> results;
  OdGsDCPoint pick;
  struct Case {
    const char* what;
    std::function<double()> call;
  };
  // Results are converted to double so that one comparison with 0.0 serves them all; pointers go
  // through uintptr_t, which makes null 0.0. The last row has no result and returns 0.0 itself, so
  // only the error count tests it.
  const Case cases[] = {
      {"double", [&] { return device<Measure>("GetPixelPerMM")(vectorizer.get()); }},
      {"64-bit", [&] { return double(device<long long(void*, void*, int)>("HitTest")(vectorizer.get(), &pick, 1)); }},
      {"bool", [&] { return double(device<Query>("IsInitialUpdate")(vectorizer.get())); }},
      {"boxed id", [&] { return double(reinterpret_cast<uintptr_t>(device<Lent>("GetLayoutId")(vectorizer.get()))); }},
      {"detached image", [&] { return double(reinterpret_cast<uintptr_t>(display<void*(void*, void*)>("GetSlideImage")(screen.get(), a))); }},
      {"hand-written", [&] { return double(reinterpret_cast<uintptr_t>(b.fn<void*(void*, void*, int)>("CSharp_CVyVectorizeDevice_CreateDrawContext")(vectorizer.get(), a, 1))); }},
      {"preview", [&] { return double(reinterpret_cast<uintptr_t>(fn<void*()>("CVyPreviewBitmap_Create")())); }},
      {"detached entity", [&] { return double(reinterpret_cast<uintptr_t>(fn<Lent>("IHLData_GetEntity")(data))); }},
      {"sub-entity", [&] { return double(reinterpret_cast<uintptr_t>(fn<Lent>("IHLData_IHLOriginal_GetSubEntity")(original))); }},
      {"flags", [&] { return double(fn<int(void*)>("IHLData_GetFlags")(data)); }},
      {"result code", [&] { return double(fn<FlatShot>("FlatShotHL")(&entities, &eye, &target, 1, &results)); }},
      {"none", [&] { display<WithInt>("Regen")(screen.get(), 1); return 0.0; }},
  };
  // Taken after data was made, which may hold references of its own. A failed getter must not
  // leave an extra reference behind, so the count has to be the same after the loop.
  int refs = entity->numRefs();
  for (const Case& k : cases) {
    // Empties the error list, so that a count of 1 below means this row's error alone, and
    // releases the context received in the previous row.
    b.reset();
    hostctl::failNextCall([] { throw OdEdCancel(); });
    EXPECT_EQ(k.call(), 0.0) << k.what;
    EXPECT_EQ(b.hostErrors.size(), 1u) << k.what;
  }
  EXPECT_EQ(entity->numRefs(), refs);
  delete data;
}

// Deletes objects through their entry points and uses the host's counters to see that they are
// really gone, as the deleted pointers themselves cannot be examined.
TEST_F(Devices, DeletionsRunTheVirtualDestructor) {
  int live = hostctl::liveOdrxAllocs();
  // detach() passes the reference on without releasing it, so the temporary smart pointer does not
  // free the object a second time after the entry point has deleted it.
  fn<Notice>("delete_CVyVectorizeDevice")(CVyVectorizeDevice::createObject().detach());
  fn<Notice>("delete_CVyDisplayDevice")(hostctl::newDisplayDevice().detach());
  fn<Notice>("delete_CVyVectorizeDevice")(nullptr);
  fn<Notice>("delete_CVyDisplayDevice")(nullptr);
  // Two objects were created and deleted since the count was taken, and null deletes change
  // nothing, so the number of live allocations is back where it was.
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live);

  int destroyed = hostctl::destroyedHLObjects();
  fn<Notice>("delete_IHLData_IHLOriginal")(hostctl::newHLOriginal(entity.get()));
  fn<Notice>("delete_IHLData")(hostctl::newHLData(entity.get()));
  fn<Notice>("delete_IHLData_IHLOriginal")(nullptr);
  fn<Notice>("delete_IHLData")(nullptr);
  EXPECT_EQ(hostctl::destroyedHLObjects(), destroyed + 3);  // the original, the result and its one original
  // Only the fixture's own reference is left, so the deleted objects gave back those they held on
  // the entity.
  EXPECT_EQ(entity->numRefs(), 1);
}

// The vectorize device's own operations follow the base's positions 0 to
// 10, the display device's follow those.
TEST(DeviceTables, EveryOperationStandsAtItsPosition) {
  using harness::at;
  typedef CVyVectorizeDevice V;
  typedef CVyDisplayDevice D;
  // Subtracting the last base position makes the first own operation number 1. For
  // CreateDrawContext with 8-byte pointers, the member pointer word is 97: (97 - 1) / 8 is entry
  // 12, less one for the destructor's second entry is position 11, and 11 - 10 gives 1.
  const int own = 10;
  // The vectorize device has 37 operations of its own, the last being IsInitialUpdate, so the
  // display device's first operation stands at position 48 and is numbered 48 - 47 = 1.
  const int display = own + 37;
  // Numbers without a row, such as 34 to 36, are still held in place by the next row: removing one
  // of those operations would move IsInitialUpdate from 37 to 36. Overloaded names need the
  // explicit function type to pick one, and the suffix of an entry point does not follow the
  // table: SetBackground__SWIG_1 stands at 16, before SetBackground__SWIG_0 at 17. A function that
  // is not virtual gives a negative number and fails its row.
  harness::expectPositions({
      {"CreateDrawContext", at(&V::CreateDrawContext) - own, 1},
      {"DestroyDrawContext", at(&V::DestroyDrawContext) - own, 2},
      {"GetDeviceWidth", at(&V::GetDeviceWidth) - own, 3},
      {"GetDeviceHeight", at(&V::GetDeviceHeight) - own, 4},
      {"InitializeLayout", at(&V::InitializeLayout) - own, 5},
      {"DestroyLayout", at(&V::DestroyLayout) - own, 6},
      {"Update", at(&V::Update) - own, 7},
      {"(not reached: GetVyDatabase const)", at<const CVyDatabase*() const>(&V::GetVyDatabase) - own, 8},
      {"GetVyDatabase", at<CVyDatabase*()>(&V::GetVyDatabase) - own, 9},
      {"AddDeviceReactor", at(&V::AddDeviceReactor) - own, 10},
      {"RemoveDeviceReactor", at(&V::RemoveDeviceReactor) - own, 11},
      {"GetCurrentRenderEngine", at(&V::GetCurrentRenderEngine) - own, 12},
      {"GetLayoutId", at(&V::GetLayoutId) - own, 13},
      {"SetPalette", at(&V::SetPalette) - own, 14},
      {"GetPalette", at(&V::GetPalette) - own, 15},
      {"SetBackground__SWIG_1", at<void(OdUInt32, bool)>(&V::SetBackground) - own, 16},
      {"SetBackground__SWIG_0", at<void(OdUInt32)>(&V::SetBackground) - own, 17},
      {"GetBackground", at(&V::GetBackground) - own, 18},
      {"GetForeground", at(&V::GetForeground) - own, 19},
      {"(not reached: GetActiveVyView const)", at<const CVyView*() const>(&V::GetActiveVyView) - own, 20},
      {"GetActiveVyView", at<CVyView*()>(&V::GetActiveVyView) - own, 21},
      {"GetVyViewByCadWindowId", at(&V::GetVyViewByCadWindowId) - own, 22},
      {"GetPaperSpaceOverallView", at(&V::GetPaperSpaceOverallView) - own, 23},
      {"HitTest", at(&V::HitTest) - own, 24},
      {"IsRegeneration", at(&V::IsRegeneration) - own, 25},
      {"SetRegeneration", at(&V::SetRegeneration) - own, 26},
      {"InvalidateGeometry", at(&V::InvalidateGeometry) - own, 27},
      {"GetPixelPerMM", at(&V::GetPixelPerMM) - own, 28},
      {"AdjustBeforeUpdate", at(&V::AdjustBeforeUpdate) - own, 29},
      {"GetPlotArea", at(&V::GetPlotArea) - own, 30},
      {"SetPlotArea", at(&V::SetPlotArea) - own, 31},
      {"SetUsePlotTransparency", at(&V::SetUsePlotTransparency) - own, 32},
      {"UsePlotTransparency", at(&V::UsePlotTransparency) - own, 33},
      {"IsInitialUpdate", at(&V::IsInitialUpdate) - own, 37},
      {"CVyDisplayDevice GetVyDocument", at(&D::GetVyDocument) - display, 1},
      {"AddDrawHook", at(&D::AddDrawHook) - display, 2},
      {"RemoveDrawHook", at(&D::RemoveDrawHook) - display, 3},
      {"Regen", at(&D::Regen) - display, 4},
      {"Redraw", at(&D::Redraw) - display, 5},
      {"InvalidateAllViewports", at(&D::InvalidateAllViewports) - display, 7},
      {"GetMaximizedView", at(&D::GetMaximizedView) - display, 8},
      {"SetMaximizedView", at(&D::SetMaximizedView) - display, 9},
      {"GetSlideImage", at(&D::GetSlideImage) - display, 10},
      {"SetSlideImage", at(&D::SetSlideImage) - display, 11},
      {"GetEffectiveBackgroundColor", at(&D::GetEffectiveBackgroundColor) - display, 12},
      {"IsSceneUpdatingActive", at(&D::IsSceneUpdatingActive) - display, 13},
      {"SetSceneUpdatingActive", at(&D::SetSceneUpdatingActive) - display, 14},
      {"ShrinkMemory", at(&D::ShrinkMemory) - display, 15},
      {"GetDisplayContext", at(&D::GetDisplayContext) - display, 16},
  });
  typedef CVyPreviewBitmap P;
  typedef VyHLR::IHLData L;
  // No offset is subtracted here: in each of these interfaces the virtual destructor takes
  // position 0, so the first operation stands at 1. Position 5 of the preview bitmap has no row,
  // but DrawToHDC at 6 depends on it being there.
  harness::expectPositions({
      {"Read__SWIG_1", at<bool(OdStreamBuf*)>(&P::Read), 1},
      {"Read__SWIG_0", at<bool(const CVyString&)>(&P::Read), 2},
      {"HasPreview", at(&P::HasPreview), 3},
      {"Clear", at(&P::Clear), 4},
      {"DrawToHDC", at(&P::DrawToHDC), 6},
      {"GetBitmapAndPalette", at(&P::GetBitmapAndPalette), 7},
      {"IHLData GetEntity", at(&L::GetEntity), 1},
      {"IHLData GetFlags", at(&L::GetFlags), 2},
      {"IHLData GetOriginalEntities", at(&L::GetOriginalEntities), 3},
      {"IHLOriginal GetEntity", at(&L::IHLOriginal::GetEntity), 1},
      {"IHLOriginal GetSubEntity", at(&L::IHLOriginal::GetSubEntity), 2},
  });
  // Only a lower bound is checked. A function that is not virtual would give -1, and 0 is the
  // destructor's place, so 1 or more means a virtual operation declared after it.
  EXPECT_GE(at(&CVyPicture::Clear), 1) << "after the destructor";
}

}  // namespace
