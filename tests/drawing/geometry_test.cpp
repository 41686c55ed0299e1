// Geometry utilities and the clipper, the curve and grip protocol
// extensions and the bag filer, seen from the managed side.
#include <cstring>
#include <functional>
#include <string>
#include <vector>
#include "DrawingFixture.h"
#include "hostctl/Services.h"
#include "hostctl/Show.h"
#include "oda/OdGiConveyorGeometry.h"
#include "qzkernel/CVyBagFiler.h"
#include "qzkernel/CVyCurvePE.h"
#include "qzkernel/CVyGeomUtils.h"
#include "qzkernel/CVyGeometryClipper.h"
#include "qzkernel/CVyGripPointsPE.h"
#include "harness/VirtualPosition.h"

namespace drawing {
namespace {

using harness::addr;
typedef std::vector<std::string> Calls;

// Common ground for the geometry tests, which call flat entry points by exported name and compare
// the host's call log, results and reference counts. The host objects are each held by one smart
// pointer, so a count of 1 after a call means that the entry point kept nothing. The other members
// serve as arguments and as targets the host writes into; a test that reads them back relies on
// their starting values differing from what the host writes. The bridge state in b collects host
// errors, null reports and strings, and is reset wherever a test counts them per call.
class Geometry : public DrawingTest {
 protected:
  // The offset goes into row 0, column 3, the x translation, so a single number identifies the
  // matrix: moved(9) appears as 9 in the getOsnapPoints log entry and shifts x by 9 in the image
  // boundary.
  static OdGeMatrix3d moved(double x) {
    OdGeMatrix3d m;
    m.entry[0][3] = x;
    return m;
  }

  // Borrowed from the host control, unlike the smart pointers below, so the fixture does not
  // release it.
  CVyGeomUtils* utils = hostctl::standInGeomUtils();
  OdSmartPtr<OdDbEntity> entity = OdDbEntity::createObject();
  OdSmartPtr<OdDbCurve> curve = OdDbCurve::createObject();
  OdSmartPtr<OdDbCurve> other = OdDbCurve::createObject();
  OdSmartPtr<CVyGeometryClipper> clipper = CVyGeometryClipper::createObject();
  OdSmartPtr<CVyBagFiler> filer = CVyBagFiler::createObject();
  OdGePoint3d point{1, 2, 3}, last{4, 5, 6};
  OdGeVector3d u, v;
  OdGeMatrix3d matrix = moved(9);
  // No object ids, the face type and index 5: the host's log prints this as path(0,1,5), and the
  // transform made from the path carries the 5.
  OdDbFullSubentPath path{OdDbObjectIdArray(), OdDbSubentId(OdDb::kFaceSubentType, 5)};
  OdArray<OdGsMarker> markers;
  OdArray<OdGePoint3d> points;
  OdGeCircArc3d arc;
  OdGeLineSeg3d line;
  // The flags start opposite to what GetSegmentAtPoint writes, so the later check for true and
  // false cannot pass on untouched values.
  bool isArc = false, isLine = true;
  int anchor = 0;
  // Only the address matters: it stands in for arguments that the tests merely expect to find
  // again in the log.
  void* const view = &anchor;
};

// Shapes of the flat entry points: objects and references travel as plain pointers and bool as
// unsigned. The export is looked up by a string at run time, so the compiler cannot compare it
// with the type given to fn; a wrong shape here is undefined behaviour, not a build error.
typedef void SelectSubents(void*, void*, void*, void*, void*);
typedef unsigned Normal(void*, void*, void*, void*);
typedef unsigned Closest(void*, void*, void*, void*, void*, void*, void*);
typedef unsigned EdgeOnFace(void*, void*, void*, void*, void*, void*);
// Named after its first use but shared by shape: GetImageBoundary, GetClipper and queryX also take
// two pointers and return one.
typedef void* Segment(void*, void*);
typedef unsigned SegmentAt(void*, void*, void*, void*, void*, void*);
typedef void* PixelToModel(void*, void*, void*, double);
typedef void* Unary(void*);
typedef void Binary(void*, void*);
typedef int Osnap(void*, int, long long, void*, void*, void*, void*, unsigned);
typedef unsigned CurveStatic0(void*, void*, void*, unsigned);
typedef unsigned CurveStatic1(void*, void*, void*);
typedef unsigned GeneralStatic(void*, void**, unsigned);

// A 32-bit count at offset 0, the points from offset 4, as the managed
// caller lays them out.
std::vector<unsigned char> boundaryBlock(const std::vector<OdGePoint2d>& pts) {
  // Four bytes of count and 16 for each point, so two points make 36 bytes.
  std::vector<unsigned char> block(4 + 16 * pts.size());
  OdUInt32 n = OdUInt32(pts.size());
  std::memcpy(block.data(), &n, 4);
  for (size_t i = 0; i < pts.size(); ++i) {
    // The doubles start at offset 4 and so are not 8-byte aligned, which is why they are copied
    // bytewise and not stored through a double pointer. For i = 1, x goes to offset 20 and y to
    // 28.
    std::memcpy(block.data() + 4 + 16 * i, &pts[i].x, 8);
    std::memcpy(block.data() + 12 + 16 * i, &pts[i].y, 8);
  }
  return block;
}

// The arguments are checked from left to right and the first null one is reported, so a case
// passes valid values up to the one it tests and may leave later ones null. With both point and
// markers null, SelectSubentsByPoint reports the point. Where two arguments share a message, as
// the two vectors of GetClosestPointInFace and the two flags of GetSegmentAtPoint do, just one of
// them is null, because the text could not tell which was meant.
TEST_F(Geometry, NullArgumentsAreReportedBeforeTheHost) {
  OdGiConveyorGeometry* noGeometry = nullptr;
  std::vector<unsigned char> block = boundaryBlock({});
  struct Case {
    const char* what;
    std::function<void()> call;
    const char* message;
  };
  // Two wordings occur and they are not interchangeable: a null point gives "type is null" in
  // GetPolySegment but "Attempt to dereference null" in GetSegmentAtPoint. A new row needs the
  // exact text of its own entry point, not its neighbour's.
  const Case cases[] = {
      {"SelectSubentsByPoint point", [&] { fn<SelectSubents>("CVyGeomUtils_SelectSubentsByPoint")(utils, entity.get(), view, nullptr, nullptr); },
       "OdGePoint3d const & type is null"},
      {"SelectSubentsByPoint markers", [&] { fn<SelectSubents>("CVyGeomUtils_SelectSubentsByPoint")(utils, entity.get(), view, &point, nullptr); },
       "OdArray< OdGsMarker > & type is null"},
      {"GetNormalOfPlanarFace path", [&] { EXPECT_EQ(fn<Normal>("CVyGeomUtils_GetNormalOfPlanarFace")(utils, entity.get(), nullptr, nullptr), 0u); },
       "OdDbFullSubentPath const & type is null"},
      {"GetNormalOfPlanarFace normal", [&] { fn<Normal>("CVyGeomUtils_GetNormalOfPlanarFace")(utils, entity.get(), &path, nullptr); },
       "OdGeVector3d & type is null"},
      {"GetClosestPointInFace point", [&] { fn<Closest>("CVyGeomUtils_GetClosestPointInFace")(utils, nullptr, entity.get(), nullptr, nullptr, nullptr, nullptr); },
       "OdGePoint3d const & type is null"},
      {"GetClosestPointInFace path", [&] { fn<Closest>("CVyGeomUtils_GetClosestPointInFace")(utils, &point, entity.get(), nullptr, nullptr, nullptr, nullptr); },
       "OdDbFullSubentPath const & type is null"},
      {"GetClosestPointInFace closest", [&] { fn<Closest>("CVyGeomUtils_GetClosestPointInFace")(utils, &point, entity.get(), &path, nullptr, &u, &v); },
       "OdGePoint3d & type is null"},
      {"GetClosestPointInFace first vector", [&] { fn<Closest>("CVyGeomUtils_GetClosestPointInFace")(utils, &point, entity.get(), &path, &last, nullptr, &v); },
       "OdGeVector3d & type is null"},
      {"GetClosestPointInFace second vector", [&] { EXPECT_EQ(fn<Closest>("CVyGeomUtils_GetClosestPointInFace")(utils, &point, entity.get(), &path, &last, &u, nullptr), 0u); },
       "OdGeVector3d & type is null"},
      {"SelectEdgeOnFace point", [&] { EXPECT_EQ(fn<EdgeOnFace>("CVyGeomUtils_SelectEdgeOnFace")(utils, entity.get(), view, nullptr, nullptr, nullptr), 0u); },
       "OdGePoint3d const & type is null"},
      {"GetEdgesFromFace path", [&] { fn<Normal>("CVyGeomUtils_GetEdgesFromFace")(utils, entity.get(), nullptr, nullptr); },
       "OdDbFullSubentPath const & type is null"},
      {"GetPolySegment point", [&] { EXPECT_EQ(fn<Segment>("CVyGeomUtils_GetPolySegment")(entity.get(), nullptr), nullptr); },
       "OdGePoint3d const & type is null"},
      {"GetSegmentAtPoint point", [&] { fn<SegmentAt>("CVyGeomUtils_GetSegmentAtPoint")(curve.get(), nullptr, nullptr, nullptr, nullptr, nullptr); },
       "Attempt to dereference null OdGePoint3d const"},
      {"GetSegmentAtPoint arc", [&] { fn<SegmentAt>("CVyGeomUtils_GetSegmentAtPoint")(curve.get(), &point, nullptr, nullptr, &isArc, &isLine); },
       "OdGeCircArc3d & type is null"},
      {"GetSegmentAtPoint line", [&] { fn<SegmentAt>("CVyGeomUtils_GetSegmentAtPoint")(curve.get(), &point, &arc, nullptr, nullptr, nullptr); },
       "OdGeLineSeg3d & type is null"},
      {"GetSegmentAtPoint first flag", [&] { fn<SegmentAt>("CVyGeomUtils_GetSegmentAtPoint")(curve.get(), &point, &arc, &line, nullptr, &isLine); },
       "bool & type is null"},
      {"GetSegmentAtPoint second flag", [&] { fn<SegmentAt>("CVyGeomUtils_GetSegmentAtPoint")(curve.get(), &point, &arc, &line, &isArc, nullptr); },
       "bool & type is null"},
      {"GetTransform ids", [&] { EXPECT_EQ(fn<Unary>("CVyGeomUtils_GetTransform__SWIG_0")(nullptr), nullptr); },
       "OdArray< OdDbObjectId,OdClrMemAllocator< OdDbObjectId > > const & type is null"},
      {"GetTransform path", [&] { EXPECT_EQ(fn<Unary>("CVyGeomUtils_GetTransform__SWIG_1")(nullptr), nullptr); },
       "OdDbFullSubentPath const & type is null"},
      {"GetPixelToModelTransform origin", [&] { fn<PixelToModel>("CVyGeomUtils_GetPixelToModelTransform")(nullptr, nullptr, nullptr, 1); },
       "OdGePoint3d const & type is null"},
      {"GetPixelToModelTransform first vector", [&] { fn<PixelToModel>("CVyGeomUtils_GetPixelToModelTransform")(&point, nullptr, nullptr, 1); },
       "OdGeVector3d const & type is null"},
      {"GetPixelToModelTransform second vector", [&] { EXPECT_EQ(fn<PixelToModel>("CVyGeomUtils_GetPixelToModelTransform")(&point, &u, nullptr, 1), nullptr); },
       "OdGeVector3d const & type is null"},
      {"GetImageBoundary matrix", [&] { fn<Segment>("CVyGeomUtils_GetImageBoundary")(nullptr, block.data()); },
       "OdGeMatrix3d const & type is null"},
      {"GetImageBoundary block", [&] { EXPECT_EQ(fn<Segment>("CVyGeomUtils_GetImageBoundary")(&matrix, nullptr), nullptr); },
       "Attempt to dereference null OdGePoint2d const *"},
      {"SetTransform first", [&] { fn<void(void*, void*, void*)>("CVyGeometryClipper_SetTransform")(clipper.get(), nullptr, &matrix); },
       "OdGeMatrix3d const & type is null"},
      {"SetTransform second", [&] { fn<void(void*, void*, void*)>("CVyGeometryClipper_SetTransform")(clipper.get(), &matrix, nullptr); },
       "OdGeMatrix3d const & type is null"},
      {"GetClipper", [&] { EXPECT_EQ(fn<Segment>("CVyGeometryClipper_GetClipper")(clipper.get(), noGeometry), nullptr); },
       "OdGiConveyorGeometry & type is null"},
      {"clipper getRealClassName", [&] { EXPECT_EQ(fn<Unary>("CVyGeometryClipper_getRealClassName")(nullptr), nullptr); },
       "Attempt to dereference null CVyGeometryClipper"},
      {"bag filer getRealClassName", [&] { EXPECT_EQ(fn<Unary>("CVyBagFiler_getRealClassName")(nullptr), nullptr); },
       "Attempt to dereference null CVyBagFiler"},
      {"getOsnapPoints pick point", [&] { fn<Osnap>("CVyGripPointsPE_getOsnapPoints")(entity.get(), 1, 0, nullptr, nullptr, nullptr, nullptr, 0); },
       "OdGePoint3d const & type is null"},
      {"getOsnapPoints last point before the transform", [&] { fn<Osnap>("CVyGripPointsPE_getOsnapPoints")(entity.get(), 1, 0, &point, nullptr, nullptr, &points, 0); },
       "OdGePoint3d const & type is null"},
      {"getOsnapPoints transform", [&] { fn<Osnap>("CVyGripPointsPE_getOsnapPoints")(entity.get(), 1, 0, &point, &last, nullptr, &points, 0); },
       "OdGeMatrix3d const & type is null"},
      {"getOsnapPoints snap points", [&] { EXPECT_EQ(fn<Osnap>("CVyGripPointsPE_getOsnapPoints")(entity.get(), 1, 0, &point, &last, &matrix, nullptr, 0), 0); },
       "OdArray< OdGePoint3d > & type is null"},
      {"_getExtensionPoints points", [&] { EXPECT_EQ(fn<CurveStatic0>("CVyCurvePE__getExtensionPoints__SWIG_0")(curve.get(), other.get(), nullptr, 1), 0u); },
       "OdArray< OdGePoint3d > & type is null"},
      {"_getFilletPoints points", [&] { fn<CurveStatic1>("CVyCurvePE__getFilletPoints__SWIG_1")(curve.get(), other.get(), nullptr); },
       "OdArray< OdGePoint3d > & type is null"},
  };
  // The label goes along because many rows expect the same message, which alone would not show the
  // row that failed.
  for (const Case& c : cases) harness::expectNullReport(c.call, c.message, c.what);
  // Every smart pointer made before a report was given back.
  EXPECT_EQ(entity->numRefs(), 1);
  EXPECT_EQ(curve->numRefs(), 1);
  EXPECT_EQ(other->numRefs(), 1);
}

TEST_F(Geometry, GeometryUtilitiesReachTheHost) {
  OdDbFullSubentPath edge;
  OdArray<OdDbFullSubentPath> edges;
  struct Case {
    std::function<unsigned()> call;  // the bool result (1 for none)
    std::string expected;
  };
  const std::string e = addr(entity.get());
  const Case cases[] = {
      {[&] { fn<SelectSubents>("CVyGeomUtils_SelectSubentsByPoint")(utils, entity.get(), view, &point, &markers); return 1u; },
       "CVyGeomUtils::SelectSubentsByPoint(" + e + "," + addr(view) + ",(1,2,3),0)"},
      {[&] { return fn<Normal>("CVyGeomUtils_GetNormalOfPlanarFace")(utils, entity.get(), &path, &u); },
       "CVyGeomUtils::GetNormalOfPlanarFace(" + e + ",path(0,1,5))"},
      {[&] { return fn<Closest>("CVyGeomUtils_GetClosestPointInFace")(utils, &point, nullptr, &path, &last, &u, &v); },
       "CVyGeomUtils::GetClosestPointInFace((1,2,3),null,path(0,1,5))"},
      {[&] { return fn<EdgeOnFace>("CVyGeomUtils_SelectEdgeOnFace")(utils, entity.get(), view, &point, &path, &edge); },
       "CVyGeomUtils::SelectEdgeOnFace(" + e + "," + addr(view) + ",(1,2,3)," + addr(&path) + "," + addr(&edge) + ")"},
      {[&] { return fn<Normal>("CVyGeomUtils_GetEdgesFromFace")(utils, entity.get(), &path, nullptr); },
       "CVyGeomUtils::GetEdgesFromFace(" + e + ",path(0,1,5),null)"},
      {[&] { return fn<SegmentAt>("CVyGeomUtils_GetSegmentAtPoint")(curve.get(), &point, &arc, &line, &isArc, &isLine); },
       "CVyGeomUtils::GetSegmentAtPoint(" + addr(curve.get()) + ",(1,2,3))"},
  };
  // The log is emptied before each row, so the comparison demands exactly one host call per entry
  // point, with no extra call before or after it.
  for (const Case& c : cases) {
    hostctl::clearCalls();
    EXPECT_EQ(c.call(), 1u) << c.expected;
    EXPECT_EQ(hostctl::calls(), Calls{c.expected});
  }
  EXPECT_EQ(markers.size(), 1u);
  EXPECT_EQ(u, OdGeVector3d::kXAxis);  // what the host wrote into the caller's values
  // last began as (4,5,6), so (1,2,0) can only have come through the caller's pointer; it is the
  // query point (1,2,3) with z set to 0.
  EXPECT_EQ(last, OdGePoint3d(1, 2, 0));
  EXPECT_EQ(arc.radius(), 2.5);
  EXPECT_EQ(line.endPoint(), point);
  EXPECT_TRUE(isArc);
  EXPECT_FALSE(isLine);
  EXPECT_EQ(entity->numRefs(), 1);
  EXPECT_EQ(curve->numRefs(), 1);
  // No null report was made, although one row passes a null entity and another a null last
  // argument to GetEdgesFromFace: null is legal for these pointers, unlike for the references in
  // the test above.
  EXPECT_TRUE(b.arguments.empty());
}

// Each overload number reaches its own host overload; matrices come boxed.
TEST_F(Geometry, OverloadNumbersAndBoxedMatrices) {
  OdDbObjectIdArray ids;
  ids.append(OdDbObjectId::fromNumber(3));
  ids.append(OdDbObjectId::fromNumber(4));
  auto* byIds = static_cast<OdGeMatrix3d*>(fn<Unary>("CVyGeomUtils_GetTransform__SWIG_0")(&ids));
  auto* byPath = static_cast<OdGeMatrix3d*>(fn<Unary>("CVyGeomUtils_GetTransform__SWIG_1")(&path));
  auto* pixel = static_cast<OdGeMatrix3d*>(fn<PixelToModel>("CVyGeomUtils_GetPixelToModelTransform")(&point, &u, &v, 0.5));
  ASSERT_TRUE(byIds && byPath && pixel);
  // The host marks each matrix with something taken from its input, which shows the overload that
  // ran: 2 is the number of ids, 5 the index in the path and 3 the z of the origin point.
  EXPECT_EQ(byIds->entry[0][3], 2);
  EXPECT_EQ(byPath->entry[0][3], 5);
  EXPECT_EQ(pixel->entry[2][3], 3);
  // The boxes were allocated for the caller, so an ordinary delete frees each one.
  delete byIds;
  delete byPath;
  delete pixel;

  OdArray<OdGePoint2d> corners;
  auto setBoundary = [&](int n, void* boundary) {
    fn<Binary>("CVyGeometryClipper_SetClipBoundary__SWIG_" + std::to_string(n))(clipper.get(), boundary);
  };
  // Both overloads take one pointer, so a swapped pair would still run. Only the tag in the log,
  // "clip boundary" for 0 and "points" for 1, tells them apart.
  setBoundary(0, &anchor);
  setBoundary(1, &corners);
  EXPECT_EQ(hostctl::calls(), (Calls{"CVyGeomUtils::GetTransform(\"ids\",2)", "CVyGeomUtils::GetTransform(path(0,1,5))",
                                     "CVyGeomUtils::GetPixelToModelTransform((1,2,3),(0,0,0),(0,0,0),0.5)",
                                     "CVyGeometryClipper::SetClipBoundary(\"clip boundary\"," + addr(&anchor) + ")",
                                     "CVyGeometryClipper::SetClipBoundary(\"points\"," + addr(&corners) + ")"}));
}

TEST_F(Geometry, ImageBoundaryReadsTheBlock) {
  // An empty block: the host sees a count of 0 and the result is still an
  // array object.
  std::vector<unsigned char> empty = boundaryBlock({});
  auto* none = static_cast<OdArray<OdGePoint3d>*>(fn<Segment>("CVyGeomUtils_GetImageBoundary")(&matrix, empty.data()));
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->isEmpty());
  delete none;
  EXPECT_EQ(hostctl::calls(), Calls{"CVyGeomUtils::GetImageBoundary(0,\"\")"});

  // The first point at offset 4, the second at 20: doubles at unaligned
  // addresses reach the host intact.
  hostctl::clearCalls();
  std::vector<unsigned char> block = boundaryBlock({OdGePoint2d(1.5, -2), OdGePoint2d(3, 4.25)});
  auto* boundary = static_cast<OdArray<OdGePoint3d>*>(fn<Segment>("CVyGeomUtils_GetImageBoundary")(&matrix, block.data()));
  ASSERT_NE(boundary, nullptr);
  EXPECT_EQ(hostctl::calls(), Calls{"CVyGeomUtils::GetImageBoundary(2,\"(1.5,-2)(3,4.25)\")"});
  ASSERT_EQ(boundary->size(), 2u);
  // The matrix adds 9 to x, so 3 becomes 12; y stays 4.25, and z, which the block does not carry,
  // is 0.
  EXPECT_EQ((*boundary)[1], OdGePoint3d(12, 4.25, 0));
  // A higher count would mean that a temporary array's share of the buffer was left behind, and
  // the delete below would then not free the buffer.
  EXPECT_EQ(boundary->bufferHeader()->m_nRefCounter.load(), 1);  // the returned array holds the buffer once
  delete boundary;
}

// The forms are numbered from the longest, 0, and each later one drops a trailing argument, while
// the host still sees the full list. Form 1 of getExtensionPoints fills in a null last argument,
// and form 2 also a true flag. The rows for form 1 pass 0, the opposite of that default, so a flag
// that was ignored would show up as true.
TEST_F(Geometry, ShorterFormsPassTheirDefaults) {
  const std::string c = addr(curve.get()), o = addr(other.get()), p = addr(&points), t = addr(&anchor);
  void* cell = nullptr;
  struct Case {
    std::function<void()> call;
    std::string expected;
  };
  typedef int Ext0(void*, void*, void*, void*, unsigned, void*);
  typedef int Ext1(void*, void*, void*, void*, unsigned);
  typedef int Ext2(void*, void*, void*, void*);
  // For example, getExtensionPoints with 2 gives CVyCurvePE_getExtensionPoints__SWIG_2. The
  // statics' own names begin with an underscore, so their exports have two after the class name;
  // those are written out in full below.
  auto name = [](const char* op, int n) { return std::string("CVyCurvePE_") + op + "__SWIG_" + std::to_string(n); };
  OdSmartPtr<CVyCurvePE> pe = CVyCurvePE::createObject();
  // The codes 11 to 14 differ by operation, so each shows both that the right one ran and that its
  // result came back. The row order matters for the statics at the end: they log the size of the
  // shared points array, which grows by one with each of these calls, hence 0, 1, 2 and 3. A
  // static row added or moved changes the numbers after it. The instance rows log the array's
  // address instead and do not depend on order.
  const Case cases[] = {
      {[&] { EXPECT_EQ(fn<Ext0>(name("getExtensionPoints", 0))(pe.get(), curve.get(), other.get(), &points, 0, &anchor), 11); },
       "CVyCurvePE::getExtensionPoints(" + c + "," + o + "," + p + ",false," + t + ")"},
      {[&] { fn<Ext1>(name("getExtensionPoints", 1))(pe.get(), curve.get(), other.get(), &points, 0); },
       "CVyCurvePE::getExtensionPoints(" + c + "," + o + "," + p + ",false,null)"},
      {[&] { fn<Ext2>(name("getExtensionPoints", 2))(pe.get(), curve.get(), other.get(), &points); },
       "CVyCurvePE::getExtensionPoints(" + c + "," + o + "," + p + ",true,null)"},
      {[&] { EXPECT_EQ(fn<Ext0>(name("getFilletPoints", 0))(pe.get(), curve.get(), other.get(), &points, 2, &anchor), 12); },
       "CVyCurvePE::getFilletPoints(" + c + "," + o + "," + p + ",true," + t + ")"},
      {[&] { fn<Ext1>(name("getFilletPoints", 1))(pe.get(), curve.get(), other.get(), &points, 0); },
       "CVyCurvePE::getFilletPoints(" + c + "," + o + "," + p + ",false,null)"},
      {[&] { fn<Ext2>(name("getFilletPoints", 2))(pe.get(), curve.get(), other.get(), &points); },
       "CVyCurvePE::getFilletPoints(" + c + "," + o + "," + p + ",true,null)"},
      {[&] { EXPECT_EQ(fn<int(void*, void*, void**, unsigned, void*)>("CVyCurvePE_getGeneralCurve__SWIG_0")(pe.get(), curve.get(), nullptr, 1, &anchor), 13); },
       "CVyCurvePE::getGeneralCurve(" + c + ",null,true," + t + ")"},
      {[&] { fn<int(void*, void*, void**, unsigned)>("CVyCurvePE_getGeneralCurve__SWIG_1")(pe.get(), curve.get(), &cell, 0); },
       "CVyCurvePE::getGeneralCurve(" + c + ",null,false,null)"},
      {[&] { EXPECT_EQ(fn<int(void*, void*, void*)>("CVyCurvePE_getArea")(pe.get(), curve.get(), &anchor), 14); },
       "CVyCurvePE::getArea(" + c + "," + t + ")"},
      {[&] { EXPECT_EQ(fn<CurveStatic0>("CVyCurvePE__getExtensionPoints__SWIG_0")(curve.get(), other.get(), &points, 0), 1u); },
       "CVyCurvePE::_getExtensionPoints(" + c + "," + o + ",0,false)"},
      {[&] { fn<CurveStatic1>("CVyCurvePE__getExtensionPoints__SWIG_1")(nullptr, other.get(), &points); },
       "CVyCurvePE::_getExtensionPoints(null," + o + ",1,true)"},
      {[&] { fn<CurveStatic0>("CVyCurvePE__getFilletPoints__SWIG_0")(curve.get(), nullptr, &points, 2); },
       "CVyCurvePE::_getFilletPoints(" + c + ",null,2,true)"},
      {[&] { fn<CurveStatic1>("CVyCurvePE__getFilletPoints__SWIG_1")(curve.get(), other.get(), &points); },
       "CVyCurvePE::_getFilletPoints(" + c + "," + o + ",3,true)"},
  };
  for (const Case& k : cases) {
    hostctl::clearCalls();
    k.call();
    EXPECT_EQ(hostctl::calls(), Calls{k.expected});
  }
  // The host's arguments keep no reference of the entry points'.
  EXPECT_EQ(curve->numRefs(), 1);
  EXPECT_EQ(other->numRefs(), 1);
  // Filled by the second getGeneralCurve row, whose log shows the cell's content before the call,
  // hence the null there. The curve's reference belongs to the test and is released below.
  ASSERT_NE(cell, nullptr);
  static_cast<OdDbCurve*>(cell)->release();
}

// The curve cell: a null cell, a cell holding null, a replaced curve and a
// host error; the statics' and the instance operation's cells alike.
TEST_F(Geometry, CurveCellReceivesTheResultDetached) {
  auto generalStatic = fn<GeneralStatic>("CVyCurvePE__getGeneralCurve");
  OdSmartPtr<CVyCurvePE> pe = CVyCurvePE::createObject();
  // Taken once pe exists, so pe is not counted. The final check against it covers the curves made
  // here as well as what the host error allocated.
  int live = hostctl::liveOdrxAllocs();

  // A null cell is legal: the caller simply does not want the curve, and the call still reports
  // success.
  EXPECT_EQ(generalStatic(curve.get(), nullptr, 1), 1u);
  EXPECT_EQ(hostctl::lastCall(), "CVyCurvePE::_getGeneralCurve(" + addr(curve.get()) + ",null,true)");
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live);  // the host's result was given back

  void* cell = nullptr;
  EXPECT_EQ(generalStatic(curve.get(), &cell, 0), 1u);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(static_cast<OdDbCurve*>(cell)->numRefs(), 1);

  // The cell's earlier curve is the caller's: it is replaced, not released.
  void* earlier = cell;
  int earlierRefs = static_cast<OdDbCurve*>(earlier)->numRefs();
  // The cell works in both directions: its present curve is handed to the host, as the address in
  // the log shows, and then the cell is overwritten with the result. The input curve is null here,
  // which is also accepted.
  fn<int(void*, void*, void**, unsigned)>("CVyCurvePE_getGeneralCurve__SWIG_1")(pe.get(), nullptr, &cell, 1);
  EXPECT_EQ(hostctl::lastCall(), "CVyCurvePE::getGeneralCurve(null," + addr(earlier) + ",true,null)");
  EXPECT_NE(cell, earlier);
  EXPECT_EQ(static_cast<OdDbCurve*>(cell)->numRefs(), 1);
  // An unchanged count shows that any reference taken on the old curve during the call was given
  // back and that the caller's own was not used up. The caller must therefore keep the old pointer
  // before the call and release it afterwards, or the curve leaks.
  EXPECT_EQ(static_cast<OdDbCurve*>(earlier)->numRefs(), earlierRefs);
  static_cast<OdDbCurve*>(earlier)->release();

  // A host error leaves the cell as it was.
  void* before = cell;
  // Arms a single failure: the next host call throws, and the calls after it behave normally
  // again.
  hostctl::failNextCall([] { throw OdError(eInvalidInput); });
  EXPECT_EQ(generalStatic(curve.get(), &cell, 1), 0u);
  EXPECT_EQ(b.hostErrors.size(), 1u);
  EXPECT_EQ(cell, before);
  EXPECT_EQ(static_cast<OdDbCurve*>(cell)->numRefs(), 1);
  static_cast<OdDbCurve*>(cell)->release();
  EXPECT_EQ(curve->numRefs(), 1);
  b.reset();  // gives the error's context back
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live);
}

// An object whose queryX throws, so a cast meets a host error.
class Unqueryable : public OdStaticRxObject<OdDbEntity> {
 public:
  // The cast entry points ask an object for its class through queryX, so throwing here makes the
  // cast itself fail, which differs from a cast that finds no match.
  OdRxObject* queryX(const OdRxClass*) const override { throw OdError(eNotApplicable); }
};

// One table over the smart-pointer results: detached ones carry one
// reference, boxed ones are a holder of one; empty and failed results leave
// nothing behind.
TEST_F(Geometry, SmartPointerResultsCarryOneReference) {
  struct Case {
    const char* what;
    std::function<void*()> call;
    OdRxObject* existing;  // the host's object when it hands out one it holds
    bool boxed;
  };
  OdSmartPtr<CVyCurvePE> curvePE = CVyCurvePE::createObject();
  OdSmartPtr<CVyGripPointsPE> gripPE = CVyGripPointsPE::createObject();
  // The two protocol extensions come back boxed, the other results in this table detached. A row
  // with the wrong form would be read and freed as the wrong type.
  const Case cases[] = {
      {"ConvertToStdPolyline", [&] { return fn<Unary>("CVyGeomUtils_ConvertToStdPolyline")(curve.get()); }, nullptr, false},
      {"GetPolySegment", [&] { return fn<Segment>("CVyGeomUtils_GetPolySegment")(entity.get(), &point); }, entity.get(), false},
      {"clipper cast", [&] { return fn<Unary>("CVyGeometryClipper_cast")(clipper.get()); }, clipper.get(), false},
      {"clipper createObject", [&] { return fn<void*()>("CVyGeometryClipper_createObject")(); }, nullptr, false},
      {"bag filer cast", [&] { return fn<Unary>("CVyBagFiler_cast")(filer.get()); }, filer.get(), false},
      {"bag filer createObject", [&] { return fn<void*()>("CVyBagFiler_createObject")(); }, nullptr, false},
      {"curve cast", [&] { return fn<Unary>("CVyCurvePE_cast")(curvePE.get()); }, curvePE.get(), true},
      {"curve createObject", [&] { return fn<void*()>("CVyCurvePE_createObject")(); }, nullptr, true},
      {"grip cast", [&] { return fn<Unary>("CVyGripPointsPE_cast")(gripPE.get()); }, gripPE.get(), true},
      {"grip createObject", [&] { return fn<void*()>("CVyGripPointsPE_createObject")(); }, nullptr, true},
  };
  for (const Case& c : cases) {
    // Read before the call, since an object the host already holds must show one reference more
    // while the result is out and the old number once it is given back: the entity goes from 1 to
    // 2 and back to 1. A newly made object has no earlier count and must show exactly 1.
    int refs = c.existing ? c.existing->numRefs() : 0;
    void* result = c.call();
    ASSERT_NE(result, nullptr) << c.what;
    // Both casts start from void*, so they rely on the OdRxObject base lying at the object's own
    // address and on the smart pointers being laid out alike, whatever class they point to.
    OdRxObject* object = c.boxed ? static_cast<OdSmartPtr<OdRxObject>*>(result)->get() : static_cast<OdRxObject*>(result);
    ASSERT_NE(object, nullptr) << c.what;
    if (c.existing) {
      EXPECT_EQ(object, c.existing) << c.what;
      EXPECT_EQ(object->numRefs(), refs + 1) << c.what;
    } else {
      EXPECT_EQ(object->numRefs(), 1) << c.what;
    }
    // The two forms are given back differently: deleting the box runs the smart pointer's
    // destructor, which drops the reference, while a detached object is released directly.
    if (c.boxed)
      delete static_cast<OdSmartPtr<OdRxObject>*>(result);
    else
      object->release();
    if (c.existing) {
      EXPECT_EQ(c.existing->numRefs(), refs) << c.what;
    }
  }

  // Empty results: null when detached, a holder of null when boxed.
  EXPECT_EQ(fn<Unary>("CVyGeomUtils_ConvertToStdPolyline")(nullptr), nullptr);
  EXPECT_EQ(fn<Segment>("CVyGeomUtils_GetPolySegment")(nullptr, &point), nullptr);
  EXPECT_EQ(hostctl::lastCall(), "CVyGeomUtils::GetPolySegment(null,(1,2,3))");
  // The entity is not a clipper, so the cast finds nothing. That is no error, just an empty
  // result.
  EXPECT_EQ(fn<Unary>("CVyGeometryClipper_cast")(entity.get()), nullptr);
  EXPECT_EQ(fn<Unary>("CVyBagFiler_cast")(nullptr), nullptr);
  // The same kind of miss in boxed form: the returned pointer is not null, so the caller has to
  // look inside the holder, and must delete it even though it is empty.
  auto* holder = static_cast<OdSmartPtr<CVyCurvePE>*>(fn<Unary>("CVyCurvePE_cast")(entity.get()));
  ASSERT_NE(holder, nullptr);
  EXPECT_TRUE(holder->isNull());
  delete holder;

  // A failed cast boxes nothing and holds nothing.
  Unqueryable odd;
  for (const char* name : {"CVyGeometryClipper_cast", "CVyBagFiler_cast", "CVyCurvePE_cast", "CVyGripPointsPE_cast"}) {
    b.reset();
    // After a host error even the boxed forms return a plain null and not an empty holder, so a
    // caller of those can tell a failed cast from one that found no match.
    EXPECT_EQ(fn<Unary>(name)(&odd), nullptr) << name;
    EXPECT_EQ(b.hostErrors.size(), 1u) << name;
  }
  EXPECT_TRUE(b.arguments.empty());
}

// A smart-pointer argument's count is back after success, a report and a
// host error.
TEST_F(Geometry, ArgumentReferencesAreGivenBack) {
  auto normal = fn<Normal>("CVyGeomUtils_GetNormalOfPlanarFace");
  EXPECT_EQ(normal(utils, entity.get(), &path, &u), 1u);
  EXPECT_EQ(entity->numRefs(), 1);
  normal(utils, entity.get(), &path, nullptr);
  EXPECT_EQ(entity->numRefs(), 1);
  hostctl::failNextCall([] { throw OdError(eInvalidInput); });
  EXPECT_EQ(normal(utils, entity.get(), &path, &u), 0u);
  EXPECT_EQ(entity->numRefs(), 1);
  hostctl::failNextCall([] { throw OdError(eInvalidInput); });
  EXPECT_EQ(fn<Normal>("CVyGeomUtils_GetEdgesFromFace")(utils, entity.get(), &path, nullptr), 0u);
  // Here two smart-pointer arguments are in flight when the host throws, so both the curve's and
  // the other curve's counts are checked below.
  hostctl::failNextCall([] { throw OdError(eInvalidInput); });
  EXPECT_EQ(fn<CurveStatic0>("CVyCurvePE__getExtensionPoints__SWIG_0")(curve.get(), other.get(), &points, 1), 0u);
  EXPECT_EQ(entity->numRefs(), 1);
  EXPECT_EQ(curve->numRefs(), 1);
  EXPECT_EQ(other->numRefs(), 1);
  // One for each armed failure; the null report made earlier in this test does not count as a host
  // error.
  EXPECT_EQ(b.hostErrors.size(), 3u);
}

// One row for each kind of result. They are cast to long long so that a single comparison with 0
// covers a null pointer, a false flag and a zero code. The row without a result returns 0 by
// itself, so for that one only the recorded error proves anything.
TEST_F(Geometry, HostErrorsGiveTheNeutralValue) {
  OdSmartPtr<CVyGripPointsPE> gripPE = CVyGripPointsPE::createObject();
  OdSmartPtr<CVyCurvePE> curvePE = CVyCurvePE::createObject();
  OdGiConveyorGeometry destination;
  std::vector<unsigned char> block = boundaryBlock({OdGePoint2d(1, 1)});
  OdDbObjectIdArray ids;
  struct Case {
    const char* what;
    std::function<long long()> call;
  };
  const Case cases[] = {
      {"bool", [&] { return (long long)fn<EdgeOnFace>("CVyGeomUtils_SelectEdgeOnFace")(utils, nullptr, nullptr, &point, nullptr, nullptr); }},
      {"detached", [&] { return (long long)fn<Unary>("CVyGeomUtils_ConvertToStdPolyline")(curve.get()); }},
      {"boxed matrix", [&] { return (long long)fn<Unary>("CVyGeomUtils_GetTransform__SWIG_0")(&ids); }},
      {"boxed array", [&] { return (long long)fn<Segment>("CVyGeomUtils_GetImageBoundary")(&matrix, block.data()); }},
      {"lent", [&] { return (long long)fn<Segment>("CVyGeometryClipper_GetClipper")(clipper.get(), &destination); }},
      {"none", [&] { fn<void(void*, void*, void*)>("CVyGeometryClipper_SetTransform")(clipper.get(), &matrix, &matrix); return 0LL; }},
      {"integer", [&] { return (long long)fn<int(void*, void*)>("CVyGripPointsPE_getObjectCount")(gripPE.get(), entity.get()); }},
      {"result code", [&] { return (long long)fn<Osnap>("CVyGripPointsPE_getOsnapPoints")(entity.get(), 1, 2, &point, &last, &matrix, &points, 1); }},
      {"curve result code", [&] { return (long long)fn<int(void*, void*, void*)>("CVyCurvePE_getArea")(curvePE.get(), nullptr, nullptr); }},
      {"result buffer", [&] { return (long long)fn<Unary>("CVyBagFiler_getResBuf")(filer.get()); }},
  };
  int live = hostctl::liveOdrxAllocs();
  for (const Case& c : cases) {
    b.reset();
    // OdEdCancel is thrown here where the other tests throw OdError, so the entry points have to
    // turn this class into a recorded error too.
    hostctl::failNextCall([] { throw OdEdCancel(); });
    EXPECT_EQ(c.call(), 0) << c.what;
    EXPECT_EQ(b.hostErrors.size(), 1u) << c.what;
    // Guards the rows themselves: an argument stopped by a null check would also give 0, but
    // without the host having been reached.
    EXPECT_TRUE(b.arguments.empty()) << c.what;
  }
  // The last row's error still holds its allocation; without this reset the count below would be
  // too high.
  b.reset();
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live);
}

TEST_F(Geometry, GripAndFilerResults) {
  OdSmartPtr<CVyGripPointsPE> gripPE = CVyGripPointsPE::createObject();
  EXPECT_EQ(fn<int(void*, void*)>("CVyGripPointsPE_getObjectCount")(gripPE.get(), entity.get()), 4);
  // The marker is a signed 64-bit value; the host's result code comes back
  // as it is.
  EXPECT_EQ(fn<Osnap>("CVyGripPointsPE_getOsnapPoints")(entity.get(), OdDb::kOsModeCen, -1, &point, &last, &matrix, &points, 7),
            int(eInvalidInput));
  // After the entity come mode 3 for kOsModeCen, the marker -1 with its sign intact, the two
  // points, 9 from the matrix, 0 for the snap points present before the call, and true made from
  // the flag 7.
  EXPECT_EQ(hostctl::lastCall(), "CVyGripPointsPE::getOsnapPoints(" + addr(entity.get()) + ",3,-1,(1,2,3),(4,5,6),9,0,true)");
  // The point arrives although the result code is eInvalidInput: a code the host returns is not
  // treated as a host error, and what it wrote is kept.
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0], point);

  // The filer lends its chain: the same link each time, no reference added.
  auto resBuf = fn<Unary>("CVyBagFiler_getResBuf");
  auto* chain = static_cast<OdResBuf*>(resBuf(filer.get()));
  ASSERT_NE(chain, nullptr);
  // The chain still belongs to the filer, so the test only compares the count and never releases
  // the link.
  int refs = chain->numRefs();
  EXPECT_EQ(resBuf(filer.get()), chain);
  EXPECT_EQ(chain->numRefs(), refs);
  EXPECT_EQ(chain->restype(), 5005);

  // The clipper's stage and the class information come back unchanged.
  OdGiConveyorGeometry destination;
  EXPECT_EQ(fn<Segment>("CVyGeometryClipper_GetClipper")(clipper.get(), &destination), &destination);
  EXPECT_EQ(fn<void*()>("CVyBagFiler_desc")(), CVyBagFiler::desc());
  EXPECT_EQ(fn<Unary>("CVyGripPointsPE_isA")(gripPE.get()), CVyGripPointsPE::desc());
  OdRxObject* queried = static_cast<OdRxObject*>(fn<Segment>("CVyGeometryClipper_queryX")(clipper.get(), CVyGeometryClipper::desc()));
  EXPECT_EQ(queried, clipper.get());
  queried->release();  // the host's queryX added one
  // The upcast returns the address without looking at the object, which is why the address of an
  // int will do.
  EXPECT_EQ(fn<Unary>("CVyCurvePE_SWIGUpcast")(&anchor), &anchor);
}

TEST_F(Geometry, RealClassNamesAndDeletions) {
  // The names are read from the strings that b recorded, so the return values are ignored. The
  // clipper is asked first and is therefore at index 0.
  fn<Unary>("CVyGeometryClipper_getRealClassName")(clipper.get());
  fn<Unary>("CVyBagFiler_getRealClassName")(filer.get());
  ASSERT_EQ(b.strings.size(), 2u);
  EXPECT_NE(b.strings[0].find("CVyGeometryClipper"), std::string::npos);
  EXPECT_NE(b.strings[1].find("CVyBagFiler"), std::string::npos);

  // The host's one geometry object survives its proxy's deletion.
  fn<void(void*)>("delete_CVyGeomUtils")(utils);
  EXPECT_EQ(fn<EdgeOnFace>("CVyGeomUtils_SelectEdgeOnFace")(utils, nullptr, nullptr, &point, nullptr, nullptr), 1u);

  // The protocol extensions are destroyed at once, whatever their count.
  int live = hostctl::liveOdrxAllocs();
  // detach gives up the smart pointer's reference without releasing it, so the delete entry point
  // is the only thing that can bring the allocation count back. Had a smart pointer kept its hold,
  // it would later release an object already destroyed.
  fn<void(void*)>("delete_CVyCurvePE")(CVyCurvePE::createObject().detach());
  fn<void(void*)>("delete_CVyGripPointsPE")(CVyGripPointsPE::createObject().detach());
  fn<void(void*)>("delete_CVyCurvePE")(nullptr);
  fn<void(void*)>("delete_CVyGripPointsPE")(nullptr);
  EXPECT_EQ(hostctl::liveOdrxAllocs(), live);
}

// The clipper's and the curve extension's operations follow the base's
// positions 0 to 10; further host operations of unknown number stand before
// the curve extension's, so only their order is fixed.
TEST(GeometryTables, EveryOperationStandsAtItsPosition) {
  using harness::at;
  typedef CVyGeomUtils G;
  // These start at 0, since the class has no base operations in front. Positions 3 to 8 have no
  // row, so a change among them shows only if it shifts SelectEdgeOnFace or GetEdgesFromFace.
  harness::expectPositions({
      {"SelectSubentsByPoint", harness::plainAt(&G::SelectSubentsByPoint), 0},
      {"GetNormalOfPlanarFace", harness::plainAt(&G::GetNormalOfPlanarFace), 1},
      {"GetClosestPointInFace", harness::plainAt(&G::GetClosestPointInFace), 2},
      {"SelectEdgeOnFace", harness::plainAt(&G::SelectEdgeOnFace), 9},
      {"GetEdgesFromFace", harness::plainAt(&G::GetEdgesFromFace), 10},
  });
  typedef CVyGeometryClipper C;
  // The overload numbers run against the positions: form 1, with the points, stands at 11 and form
  // 0 at 12. The explicit signature given to at picks the overload, because the bare name would be
  // ambiguous.
  harness::expectPositions({
      {"SetClipBoundary__SWIG_1", at<void(const OdArray<OdGePoint2d>*)>(&C::SetClipBoundary), 11},
      {"SetClipBoundary__SWIG_0", at<void(const OdGiClipBoundary*)>(&C::SetClipBoundary), 12},
      {"SetTransform", at(&C::SetTransform), 13},
      {"GetClipper", at(&C::GetClipper), 14},
  });
  typedef CVyCurvePE P;
  // The base's last operation heads the list, so the check also demands that the extension's own
  // operations come after the whole base. Further operations may stand between the rows without
  // breaking it.
  harness::expectOrder({
      {"(the base's last) isEqualTo", at(&OdRxObject::isEqualTo)},
      {"getExtensionPoints", at(&P::getExtensionPoints)},
      {"getFilletPoints", at(&P::getFilletPoints)},
      {"getGeneralCurve", at(&P::getGeneralCurve)},
      {"getArea", at(&P::getArea)},
  });
}

}  // namespace
}  // namespace drawing
