// View drawing information and draw contexts: the shared layout read and
// written in place, the members that call the host, their null reports, and
// the draw context's entry points.
#include <functional>
#include "ViewFixture.h"
#include "harness/VirtualPosition.h"
#include "qzkernel/CVyView.h"
#include "qzkernel/CVyViewDrawContext.h"
#include "qzkernel/CVyViewDrawInfo.h"

namespace views {
namespace {

// 0x660 is 1632 bytes. It bounds the snapshots below and agrees with the last places used in these
// tests: the host-only block at 0x650 with its 16 bytes, and the layout id at 0x658, the final 8
// bytes.
const size_t kInfoSize = 0x660;

// The tests see one object in two ways: self is what the entry points receive, and bytes is the
// same memory as raw bytes. Values planted through put() can thus be read back by a getter, and a
// setter's effect can be examined byte by byte.
class DrawInfo : public RecordTest {
 protected:
  DrawInfo() : RecordTest("CVyViewDrawInfo") {}
  // The typed view of the same object, for comparing an entry's result with what the class's own
  // accessor returns.
  CVyViewDrawInfo* di() const { return static_cast<CVyViewDrawInfo*>(self); }
};

// Each row gives a getter, the offset it must read and the way its value travels. The test plants
// a value at the offset and asks the entry for it, so a field that moved or changed its width in
// the class shows up under the getter's name.
TEST_F(DrawInfo, GettersReadTheirOffsets) {
  enum Kind { Double, Int32, Enum, Int16, Bool, Pointer, Address, Point, ObjectId };
  struct Field { const char* getter; size_t offset; Kind kind; };
  const Field fields[] = {
      {"GetPixelWidth", 0x000, Double}, {"GetPixelHeight", 0x008, Double},
      {"GetVisiblePixelWidth", 0x010, Double}, {"GetVisiblePixelHeight", 0x018, Double},
      {"GetPalette", 0x020, Address}, {"GetViewDir", 0x420, Address}, {"GetPosition", 0x438, Point},
      {"GetUpVector", 0x450, Address}, {"GetTarget", 0x468, Point}, {"GetFieldWidth", 0x480, Double},
      {"GetFieldHeight", 0x488, Double}, {"GetLensLength", 0x490, Double}, {"GetRenderMode", 0x498, Enum},
      {"IsInsideSelect", 0x49C, Bool}, {"GetPDFFRAME", 0x4A0, Int32}, {"GetVIEWRES", 0x4A4, Int16},
      {"IsPerspective", 0x4A6, Bool}, {"IsInitialUpdate", 0x4A7, Bool}, {"GetFILLMODE", 0x4A9, Bool},
      {"GetTEXTFILL", 0x4AA, Bool}, {"GetQTEXTMODE", 0x4AB, Bool}, {"GetXCLIPFRAME", 0x4AC, Bool},
      {"GetDrawImages", 0x4AD, Bool}, {"GetVyCadWindowId", 0x4AE, Int16}, {"GetViewportId", 0x4B8, ObjectId},
      {"IsDrawSkipped", 0x4C0, Bool}, {"GetInitialActiveAreaInViewCoordinates", 0x4C8, Address},
      {"GetFrontClip", 0x4F8, Double}, {"GetBackClip", 0x500, Double}, {"IsFrontClipped", 0x508, Bool},
      {"IsBackClipped", 0x509, Bool}, {"GetFocalLength", 0x510, Double}, {"IsRapidMode", 0x518, Bool},
      {"GetIMAGEFRAME", 0x51C, Int32}, {"IsFadeMode", 0x521, Bool}, {"IsDragging", 0x522, Bool},
      {"IsExtentsCalculationActive", 0x523, Bool}, {"GetDrawDecoration", 0x524, Enum},
      {"GetDebugMode", 0x528, Int32}, {"GetVyDatabase", 0x530, Pointer}, {"GetFrozenLayerList", 0x538, Address},
      {"UseLinetyper", 0x549, Bool}, {"UseLineWeights", 0x54A, Bool}, {"IsOrbitMode", 0x54B, Bool},
      {"GetVyView", 0x550, Pointer}, {"GetEyeToOutput", 0x558, Address}, {"GetScreenRect", 0x5D8, Address},
      {"GetVisibleScreenRect", 0x5F8, Address}, {"GetVisibleScreenRectInViewCoordinates", 0x618, Address},
      {"HardwareTransformationsAllowed", 0x638, Bool}, {"UseTransparency", 0x639, Bool},
      {"UseLineSmoothing", 0x63A, Bool}, {"GetLineweightToDcScaleOverride", 0x648, Double},
  };
  // n makes the planted numbers differ from row to row, so a getter that reads a neighbour of the
  // same kind returns the wrong one. GetPixelWidth is row 1 and gets 101.25, GetPixelHeight is row
  // 2 and gets 102.25.
  int n = 0;
  for (const Field& f : fields) {
    ++n;
    switch (f.kind) {
      case Double:
        put(f.offset, 100.25 + n);
        EXPECT_EQ(op<double(void*)>(f.getter)(self), 100.25 + n) << f.getter;
        break;
      case Int32:
        // The number is negative so that sign and width both count: GetPDFFRAME, row 15, has to
        // return -1015.
        put<int32_t>(f.offset, -1000 - n);
        EXPECT_EQ(op<int32_t(void*)>(f.getter)(self), -1000 - n) << f.getter;
        break;
      case Enum:  // a value of the enumeration, unlike the fields beside it
        put<int32_t>(f.offset, 2);
        EXPECT_EQ(op<int32_t(void*)>(f.getter)(self), 2) << f.getter;
        put<int32_t>(f.offset, 0);
        EXPECT_EQ(op<int32_t(void*)>(f.getter)(self), 0) << f.getter;
        break;
      case Int16:
        // GetVIEWRES is row 16 and gets -316. Read as unsigned it would be 65220, and read as four
        // bytes it would take in the two flags that follow at 0x4A6 and 0x4A7.
        put<int16_t>(f.offset, int16_t(-300 - n));
        EXPECT_EQ(op<int16_t(void*)>(f.getter)(self), -300 - n) << f.getter;
        break;
      case Bool:
        // Just 0 and 1 are planted, the two values a bool may hold in memory. The entry returns a
        // full unsigned, and comparing all of it shows that no neighbouring flag is mixed in.
        for (uint8_t value : {0, 1}) {
          put(f.offset, value);
          EXPECT_EQ(op<unsigned(void*)>(f.getter)(self), unsigned(value)) << f.getter;
        }
        break;
      case Pointer: {
        // An invented address, compared but not followed.
        void* p = reinterpret_cast<void*>(0x7000 + n);
        put(f.offset, p);
        EXPECT_EQ(op<void*(void*)>(f.getter)(self), p) << f.getter;
        break;
      }
      case Address:
        // Large members are lent: the getter returns the address inside the object, without a
        // copy. It is valid as long as the object lives and must not be deleted.
        EXPECT_EQ(op<void*(void*)>(f.getter)(self), bytes + f.offset) << f.getter;
        break;
      case Point: {
        put(f.offset, OdGePoint3d(n, -n, 0.5));
        // Unlike the lent members above, a point comes back as a new object, which this case
        // changes and then deletes.
        auto* p = static_cast<OdGePoint3d*>(op<void*(void*)>(f.getter)(self));
        EXPECT_EQ(*p, OdGePoint3d(n, -n, 0.5)) << f.getter;
        p->x = 99;  // a copy: the object keeps its point
        EXPECT_EQ(at<OdGePoint3d>(f.offset).x, n) << f.getter;
        delete p;
        break;
      }
      case ObjectId:
        // GetViewportId is row 25, so the id planted is 0xABCD0019. It is returned boxed, and its
        // number is compared after unpacking.
        put(f.offset, OdDbObjectId::fromNumber(0xABCD0000 + n));
        EXPECT_EQ(takeBoxed<OdDbObjectId>(op<void*(void*)>(f.getter)(self)).number(), 0xABCD0000u + n) << f.getter;
        break;
    }
  }
  EXPECT_TRUE(calls().empty());  // inline: no host call
}

// Two things are checked for each setter: that the value lands at its offset, and that no other
// byte of the object changes. The filled host-only ranges show in addition that those bytes are
// still untouched when the whole run is over.
TEST_F(DrawInfo, SettersWriteExactlyTheirBytes) {
  // a pattern in the host's bytes, kept aside so the host's own members
  // there are whole again before the object is deleted
  const std::pair<size_t, size_t> hostOnly[] = {{0x4A8, 1}, {0x4B0, 8}, {0x540, 9}, {0x640, 8}, {0x650, 16}};
  unsigned char saved[kInfoSize];
  // The copy has to be made before the fill on the next line, or the pattern itself would be put
  // back at the end.
  std::memcpy(saved, bytes, kInfoSize);
  for (const auto& h : hostOnly) std::memset(bytes + h.first, 0xA5, h.second);

  enum Kind { Double, Int32, Enum, Bool };
  struct Setter { const char* name; size_t offset; Kind kind; };
  const Setter setters[] = {
      {"SetLensLength", 0x490, Double}, {"SetInsideSelect", 0x49C, Bool}, {"SetDrawImages", 0x4AD, Bool},
      {"SetDrawSkipped", 0x4C0, Bool}, {"SetFrontClip", 0x4F8, Double}, {"SetBackClip", 0x500, Double},
      {"SetIMAGEFRAME", 0x51C, Int32}, {"SetUseGsModel", 0x520, Bool}, {"SetFadeMode", 0x521, Bool},
      {"SetIsDragging", 0x522, Bool}, {"SetExtentsCalculationActive", 0x523, Bool},
      {"SetDrawDecoration", 0x524, Enum}, {"SetUseLinetyper", 0x549, Bool}, {"SetUseLineWeights", 0x54A, Bool},
      {"SetOrbitMode", 0x54B, Bool}, {"SetUseTransparency", 0x639, Bool},
      {"SetLineweightToDCScaleOverride__SWIG_0", 0x648, Double},
  };
  for (const Setter& s : setters) {
    // The flag starts at 0, so the 1 expected afterwards must come from the setter and not from an
    // earlier value. This happens before the snapshot is taken.
    if (s.kind == Bool) put<uint8_t>(s.offset, 0);
    unsigned char before[kInfoSize];
    std::memcpy(before, bytes, kInfoSize);
    // One byte is the width of a flag; the wider kinds raise it in their branches. The comparison
    // below leaves out exactly this many bytes from the offset on.
    size_t width = 1;
    switch (s.kind) {
      case Double:
        op<void(void*, double)>(s.name)(self, -7.75);
        EXPECT_EQ(at<double>(s.offset), -7.75) << s.name;
        width = 8;
        break;
      case Int32:
        // The four bytes 7E, AD, BE and EF all differ, so a value stored in part or in the wrong
        // order would not compare equal.
        op<void(void*, int32_t)>(s.name)(self, 0x7EADBEEF);
        EXPECT_EQ(at<int32_t>(s.offset), 0x7EADBEEF) << s.name;
        width = 4;
        break;
      case Enum:
        // Set to 0 first, since the expected 2 must be the work of the call.
        put<int32_t>(s.offset, 0);
        std::memcpy(before, bytes, kInfoSize);
        op<void(void*, int32_t)>(s.name)(self, CVyViewDrawInfo::kDecorationDashed);
        EXPECT_EQ(at<int32_t>(s.offset), 2) << s.name;
        width = 4;
        break;
      case Bool:
        op<void(void*, unsigned)>(s.name)(self, 2);
        EXPECT_EQ(at<uint8_t>(s.offset), 1) << s.name << ": 2 is stored as 1";
        break;
    }
    // Walks all 1632 bytes and skips the field's own. For SetFadeMode that is just 0x521: had it
    // stored an int, bytes 0x522 to 0x524 would be compared as well, and these belong to the
    // dragging flag, the extents flag and the decoration.
    for (size_t i = 0; i < kInfoSize; ++i) {
      if (i < s.offset || i >= s.offset + width) {
        ASSERT_EQ(bytes[i], before[i]) << s.name << " wrote byte " << i;
      }
    }
  }
  EXPECT_EQ(op<unsigned(void*)>("GetDrawImages")(self), 1u);
  // The 5.0 is planted so that the short form has something to overwrite; its default is 0.0.
  put(0x648, 5.0);
  op<void(void*)>("SetLineweightToDCScaleOverride__SWIG_1")(self);
  EXPECT_EQ(op<double(void*)>("GetLineweightToDcScaleOverride")(self), 0.0);

  OdGeMatrix3d m;
  m.entry[2][1] = 42;
  op<void(void*, void*)>("SetEyeToOutput")(self, &m);
  // Compares the whole matrix, which fills the space from 0x558 up to the screen rectangle at
  // 0x5D8, 128 bytes for 16 doubles.
  EXPECT_EQ(std::memcmp(bytes + 0x558, &m, sizeof m), 0);
  for (const auto& h : hostOnly)
    for (size_t i = 0; i < h.second; ++i) EXPECT_EQ(bytes[h.first + i], 0xA5) << "host byte " << h.first + i;
  EXPECT_TRUE(calls().empty());
  for (const auto& h : hostOnly) std::memcpy(bytes + h.first, saved + h.first, h.second);
}

// The palette has 256 entries of four bytes from 0x020, so it ends at 0x420, where the view
// direction starts. Background and foreground have no storage of their own: they are entries 0 and
// 7.
TEST_F(DrawInfo, PaletteEntriesAndColoursOutsideIt) {
  auto color = op<uint32_t(void*, uint16_t)>("GetColor");
  uint32_t* palette = static_cast<uint32_t*>(op<void*(void*)>("GetPalette")(self));
  palette[0] = 0x102030;
  palette[7] = 0xA0B0C0;
  palette[255] = 0x00FF00;
  EXPECT_EQ(op<uint32_t(void*)>("GetBackground")(self), 0x102030u);
  EXPECT_EQ(op<uint32_t(void*)>("GetForeground")(self), 0xA0B0C0u);
  EXPECT_EQ(color(self, 0), 0x102030u);
  EXPECT_EQ(color(self, 7), 0xA0B0C0u);
  EXPECT_EQ(color(self, 255), 0x00FF00u);
  // outside the 256 entries nothing is read: not the fields after the
  // palette, nor (as the sanitizer build would see) memory past the object
  std::memset(bytes + 0x420, 0xFF, 0xC0);
  EXPECT_EQ(color(self, 256), 0u);
  EXPECT_EQ(color(self, 300), 0u);
  EXPECT_EQ(color(self, 0xFFFF), 0u);
}

// The answer is the stored flag, except that a missing database turns it into true. The steps go
// through three states: flag 0 without a database gives 1, flag 0 with one gives 0, and flag 1
// with one gives 1.
TEST_F(DrawInfo, UseGsModelIsTrueWithoutADatabase) {
  auto use = op<unsigned(void*)>("UseGsModel");
  op<void(void*, unsigned)>("SetUseGsModel")(self, 0);
  EXPECT_EQ(use(self), 1u);
  op<void(void*, void*)>("InitializeDatabase")(self, reinterpret_cast<void*>(0xDB));
  EXPECT_EQ(hostctl::lastCall(), "InitializeDatabase(" + harness::addr(reinterpret_cast<void*>(0xDB)) + ")");
  EXPECT_EQ(use(self), 0u);
  op<void(void*, unsigned)>("SetUseGsModel")(self, 1);
  EXPECT_EQ(use(self), 1u);
  // 0x530 is the field GetVyDatabase reads. The address 0xDB is no real database, so it is taken
  // out before the object is destroyed.
  put<void*>(0x530, nullptr);
}

// These operations run in the host, while most of the values are read back by getters that work
// directly on the object. Agreement shows that both sides mean the same fields.
TEST_F(DrawInfo, MembersCallTheHostOnTheSameFields) {
  op<void(void*, double, double)>("InitializeOutputSize")(self, 640, 480);
  EXPECT_EQ(op<double(void*)>("GetPixelWidth")(self), 640);
  EXPECT_EQ(op<int(void*)>("GetVisibleHeightInDevicePixels")(self), 480);
  OdGsDCRect r = takeBoxed<OdGsDCRect>(op<void*(void*)>("GetVisibleRectInDevicePixels")(self));
  EXPECT_EQ(r.m_max.x, 640);
  op<void(void*, int)>("SetRenderMode")(self, OdGsView::kHiddenLine);
  EXPECT_EQ(op<int(void*)>("GetRenderMode")(self), int(OdGsView::kHiddenLine));
  // 3 is passed to show that a flag argument is turned into true before the host sees it and is
  // stored as 1.
  op<void(void*, unsigned)>("AllowHardwareTransformations")(self, 3);
  EXPECT_EQ(hostctl::lastCall(), "AllowHardwareTransformations(true)");
  EXPECT_EQ(op<unsigned(void*)>("HardwareTransformationsAllowed")(self), 1u);

  OdGePoint3d pos(0, 0, 10), target(1, 2, 3);
  OdGeVector3d up(0, 1, 0);
  // Empties the record so that the two InitializeView calls can be compared as a complete list.
  hostctl::clearCalls();
  op<void(void*, void*, void*, void*, double, double, int)>("InitializeView__SWIG_0")(self, &pos, &target, &up, 4, 3, 1);
  op<void(void*, void*, void*, void*, double, double)>("InitializeView__SWIG_1")(self, &pos, &target, &up, 4, 3);
  // The last number is the int argument: the long form passes 1, and the short form fills in 0.
  // The short form ran last, which is why IsPerspective gives 0 below.
  EXPECT_EQ(calls(), (std::vector<std::string>{"InitializeView(0,1,1,4,3,1)", "InitializeView(0,1,1,4,3,0)"}));
  EXPECT_EQ(op<unsigned(void*)>("IsPerspective")(self), 0u);

  OdDbObjectId vp = OdDbObjectId::fromNumber(77);
  EXPECT_EQ(op<unsigned(void*, void*, int, int, unsigned)>("InitializeFromDbViewport")(self, &vp, 320, 200, 5), 1u);
  EXPECT_EQ(hostctl::lastCall(), "InitializeFromDbViewport(77,320,200,true)");
  // Takes an id and no drawing information, hence fn with the full name instead of op with self.
  EXPECT_EQ(fn<int(void*)>("CVyViewDrawInfo_GetCadWindowId")(&vp), 77);
  // Needs more than 32 bits: cut short, 0x200000003 would come back as 3.
  EXPECT_EQ(op<uint64_t(void*)>("GetVpNum")(self), 0x200000003ull);

  // The two numbers return in different cells, 0.5 in row 0 and 9 in row 1, so swapped arguments
  // would be noticed.
  OdGeMatrix3d m = takeBoxed<OdGeMatrix3d>(op<void*(void*, double, double)>("GetAdjustedProjectionMatrix")(self, 0.5, 9));
  EXPECT_EQ(m.entry[0][3], 0.5);
  EXPECT_EQ(m.entry[1][3], 9);
  for (const auto& s : {std::make_pair("GetAdjustedViewportMatrix", 21), std::make_pair("GetViewportMatrix", 22),
                        std::make_pair("GetWorldToEyeMatrix", 23)})
    EXPECT_EQ(takeBoxed<OdGeMatrix3d>(op<void*(void*)>(s.first)(self)).entry[0][3], s.second) << s.first;

  OdSmartPtr<CVyView> view = CVyView::createObject();
  EXPECT_EQ(op<unsigned(void*, void*)>("InitializeFromVyView")(self, view.get()), 1u);
  EXPECT_EQ(op<void*(void*)>("GetVyView")(self), view.get());
  // 0x550 is the field GetVyView reads. The local view is released at the end of this body, while
  // the object lives on until the fixture is torn down, so the pointer is removed first.
  put<void*>(0x550, nullptr);
}

// Three results with three kinds of ownership: the list of names is lent, the list of stubs is a
// new array the caller deletes, and the layout id is an address inside the object. The layer
// numbers 5 and 6 return in the name "Layer6" and in the stub of id 5, which also shows that the
// order is kept.
TEST_F(DrawInfo, FrozenLayersAndTheLayout) {
  OdArray<OdDbObjectId> layers;
  layers.push_back(OdDbObjectId::fromNumber(5));
  layers.push_back(OdDbObjectId::fromNumber(6));
  op<void(void*, void*)>("SetFrozenLayerList")(self, &layers);
  EXPECT_EQ(di()->GetFrozenLayerList().size(), 2u);
  auto* names = static_cast<const OdArray<OdString>*>(op<void*(void*)>("GetFrozenLayerListNames")(self));
  EXPECT_EQ(names, &di()->GetFrozenLayerListNames());  // lent
  EXPECT_EQ((*names)[1].toUtf8(), "Layer6");
  auto* stubs = static_cast<OdArray<OdDbStub*>*>(op<void*(void*)>("GetFrozenLayerStubs")(self));
  ASSERT_EQ(stubs->size(), 2u);
  EXPECT_EQ((*stubs)[0], OdDbObjectId::fromNumber(5).stub());
  EXPECT_EQ(stubs->bufferHeader()->m_nRefCounter.load(), 1);  // the boxed array holds the buffer once
  delete stubs;

  // Starts as false so that the true checked below must have been written through the pointer.
  // This entry has two results, the returned address and this flag.
  bool model = false;
  void* layout = op<void*(void*, void*)>("GetLayoutId")(self, &model);
  EXPECT_EQ(layout, bytes + 0x658);  // the host's own id, lent
  EXPECT_TRUE(model);
}

// Where several arguments are null, the leftmost is reported. A null position and a null target
// give the same text, since both are points, so the message names the type and not the argument.
TEST_F(DrawInfo, NullArgumentsAreRefusedBeforeTheHost) {
  OdGePoint3d p;
  OdGeVector3d up;
  OdGeExtents3d ext;
  auto view0 = op<void(void*, void*, void*, void*, double, double, int)>("InitializeView__SWIG_0");
  auto view1 = op<void(void*, void*, void*, void*, double, double)>("InitializeView__SWIG_1");
  auto byDir = op<void(void*, void*, void*)>("InitializeViewByExtentsAndDirection");
  struct Case { std::function<void()> call; const char* message; };
  const Case cases[] = {
      {[&] { view0(self, nullptr, nullptr, nullptr, 1, 1, 0); }, "OdGePoint3d const & type is null"},
      {[&] { view0(self, &p, nullptr, &up, 1, 1, 0); }, "OdGePoint3d const & type is null"},
      {[&] { view1(self, &p, &p, nullptr, 1, 1); }, "OdGeVector3d const & type is null"},
      {[&] { op<void(void*, void*)>("InitializeViewByExtents")(self, nullptr); }, "OdGeExtents3d const & type is null"},
      {[&] { byDir(self, nullptr, nullptr); }, "OdGeExtents3d const & type is null"},
      {[&] { byDir(self, &ext, nullptr); }, "OdGeVector3d const & type is null"},
      {[&] { op<void(void*, void*)>("SetInitialActiveAreaInViewCoordinates")(self, nullptr); }, "OdGeExtents3d const & type is null"},
      {[&] { op<void(void*, void*)>("SetEyeToOutput")(self, nullptr); }, "OdGeMatrix3d const & type is null"},
      {[&] { op<void(void*, void*)>("SetFrozenLayerList")(self, nullptr); }, "OdArray< OdDbObjectId > const & type is null"},
      {[&] { EXPECT_EQ(op<void*(void*, void*)>("GetLayoutId")(self, nullptr), nullptr); }, "bool * type is null"},
      {[&] { EXPECT_EQ(op<unsigned(void*, void*, int, int, unsigned)>("InitializeFromDbViewport")(self, nullptr, 1, 1, 1), 0u); },
       "Attempt to dereference null OdDbObjectId"},
      {[&] { EXPECT_EQ(fn<int(void*)>("CVyViewDrawInfo_GetCadWindowId")(nullptr), 0); }, "Attempt to dereference null OdDbObjectId"},
  };
  // Taken before the table and compared after it: a refused call must leave the object as it was,
  // with no argument half applied.
  unsigned char before[kInfoSize];
  std::memcpy(before, bytes, kInfoSize);
  for (const Case& c : cases) harness::expectNullReport(c.call, c.message, c.message);
  EXPECT_EQ(std::memcmp(before, bytes, kInfoSize), 0);  // nothing written
}

// InitializeFromVyView is given a null view, yet a host error is expected and not a null report:
// the view is a plain pointer argument, which the entry does not check as it checks references.
TEST_F(DrawInfo, HostErrors) {
  struct Case { const char* entry; std::function<bool()> neutral; };
  OdDbObjectId vp = OdDbObjectId::fromNumber(1);
  const Case cases[] = {
      {"InitializeFromVyView", [&] { return op<unsigned(void*, void*)>("InitializeFromVyView")(self, nullptr) == 0; }},
      {"GetFrozenLayerStubs", [&] { return op<void*(void*)>("GetFrozenLayerStubs")(self) == nullptr; }},
      {"GetVpNum", [&] { return op<uint64_t(void*)>("GetVpNum")(self) == 0; }},
      {"GetViewportMatrix", [&] { return op<void*(void*)>("GetViewportMatrix")(self) == nullptr; }},
      {"GetCadWindowId", [&] { return fn<int(void*)>("CVyViewDrawInfo_GetCadWindowId")(&vp) == 0; }},
  };
  for (const Case& c : cases) {
    b.reset();
    failNext();
    EXPECT_TRUE(c.neutral()) << c.entry;
    EXPECT_TRUE(oneHostError()) << c.entry;
  }
  // a failing constructor gives its memory back (the leak check sees it)
  b.reset();
  failNext();
  // The constructor fails inside the entry, which returns null, so there is no object for the
  // caller to delete. The next lines expect one host error and show that the delete entry accepts
  // null.
  EXPECT_EQ(fn<void*()>("new_CVyViewDrawInfo")(), nullptr);
  EXPECT_TRUE(oneHostError());
  fn<void(void*)>("delete_CVyViewDrawInfo")(nullptr);
}

// ---- draw context

class DrawContext : public ViewTest {
 protected:
  template <class F>
  F* op(const std::string& name) const { return fn<F>("CVyViewDrawContext_" + name); }
  // Must stay declared before context, which receives its address. Members are built in the order
  // of declaration and destroyed in reverse, so the information outlives the context that points
  // to it.
  CVyViewDrawInfo drawInfo;
  CVyViewDrawContext context{&drawInfo};
  CVyViewDrawContext* c = &context;
};

// Device, view and drawable are invented addresses that nothing here follows. The record prints
// them, which shows that each argument arrives in its own place.
TEST_F(DrawContext, EachEntryReachesItsOperation) {
  void* device = reinterpret_cast<void*>(0xDE00);
  void* view = reinterpret_cast<void*>(0x7E00);
  void* drawable = reinterpret_cast<void*>(0xD000);
  hostctl::clearCalls();
  op<void(void*, void*, void*, void*)>("AdjustBeforeUpdate")(c, device, &drawInfo, view);
  op<void(void*, void*)>("BeginUpdate")(c, &drawInfo);
  op<void(void*, void*)>("DrawObject")(c, drawable);
  op<void(void*, int)>("EndUpdate")(c, -3);
  EXPECT_EQ(op<void*(void*)>("GetViewDrawInfo__SWIG_0")(c), &drawInfo);
  op<void(void*, unsigned)>("ClearBackground")(c, 0xFFEEDDu);
  // A null point list is passed on to the host and recorded as null, unlike the reference
  // arguments, which are refused. Likewise the null from GetGiGeometry is the host's own answer,
  // since its call is in the record.
  op<void(void*, unsigned, void*)>("SetClipPath")(c, 4, nullptr);
  EXPECT_EQ(op<void*(void*)>("GetGiGeometry")(c), nullptr);
  using harness::addr;
  // The complete list is compared, so order and number of the calls count too. The colour 0xFFEEDD
  // appears in decimal as 16772829.
  EXPECT_EQ(calls(), (std::vector<std::string>{
                         "AdjustBeforeUpdate(" + addr(device) + "," + addr(&drawInfo) + "," + addr(view) + ")",
                         "BeginUpdate(" + addr(&drawInfo) + ")", "DrawObject(" + addr(drawable) + ")", "EndUpdate(-3)",
                         "GetViewDrawInfo()", "ClearBackground(16772829)", "SetClipPath(4,null)", "GetGiGeometry()"}));
  b.reset();
  failNext();
  EXPECT_EQ(op<void*(void*)>("GetViewDrawInfo__SWIG_0")(c), nullptr);
  EXPECT_TRUE(oneHostError());
}

// Each step supplies one argument more, and the report moves on to the next: device, then
// information, then view. The made-up device is enough, since a reference argument is tested for
// null and nothing else.
TEST_F(DrawContext, ReferencesAreCheckedInOrder) {
  void* device = reinterpret_cast<void*>(0xDE00);
  auto adjust = op<void(void*, void*, void*, void*)>("AdjustBeforeUpdate");
  harness::expectNullReport([&] { adjust(c, nullptr, nullptr, nullptr); }, "CVyVectorizeDevice & type is null");
  harness::expectNullReport([&] { adjust(c, device, nullptr, nullptr); }, "CVyViewDrawInfo & type is null");
  harness::expectNullReport([&] { adjust(c, device, &drawInfo, nullptr); }, "CVyView & type is null");
  harness::expectNullReport([&] { op<void(void*, void*)>("BeginUpdate")(c, nullptr); },
                            "CVyViewDrawInfo const & type is null");
}

// The entry frees what it destroys, so it gets a context made with new; the fixture's own member
// must not be passed. The exact one-line list shows that the destructor ran once, and the empty
// list before it shows that null does not reach the host.
TEST_F(DrawContext, DeleteDestroysThroughTheVirtualDestructor) {
  fn<void(void*)>("delete_CVyViewDrawContext")(nullptr);
  EXPECT_TRUE(calls().empty());
  fn<void(void*)>("delete_CVyViewDrawContext")(new CVyViewDrawContext(nullptr));
  EXPECT_EQ(calls(), std::vector<std::string>{"CVyViewDrawContext::~CVyViewDrawContext()"});
}

// Positions are absolute here, without the subtraction that ownOrder makes for views.
// GetViewDrawInfo has its const form at 5, ahead of the plain one at 6 that the entry uses, while
// CVyView has its two GetVyVectorizeDevice forms the other way round. Both are picked by naming
// the full function type.
TEST(ViewDrawContextTable, EveryOperationStandsAtItsPosition) {
  using harness::virtualPosition;
  const harness::Destructor V = harness::Destructor::Virtual;
  typedef CVyViewDrawContext C;
  harness::expectPositions({
      {"AdjustBeforeUpdate", virtualPosition(&C::AdjustBeforeUpdate, V), 1},
      {"BeginUpdate", virtualPosition(&C::BeginUpdate, V), 2},
      {"DrawObject", virtualPosition(&C::DrawObject, V), 3},
      {"EndUpdate", virtualPosition(&C::EndUpdate, V), 4},
      {"(not reached: GetViewDrawInfo const)", virtualPosition<const CVyViewDrawInfo*() const>(&C::GetViewDrawInfo, V),
       5},
      {"GetViewDrawInfo__SWIG_0", virtualPosition<CVyViewDrawInfo*()>(&C::GetViewDrawInfo, V), 6},
      {"ClearBackground", virtualPosition(&C::ClearBackground, V), 7},
      {"SetClipPath", virtualPosition(&C::SetClipPath, V), 8},
      {"GetGiGeometry", virtualPosition(&C::GetGiGeometry, V), 9},
  });
}

}  // namespace
}  // namespace views
