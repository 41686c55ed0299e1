// The stand-in geometry utilities: every operation records its call and its
// arguments, and answers with values the tests can tell apart.
#include "qzkernel/CVyGeomUtils.h"
#include <sstream>
#include "hostctl/Record.h"
#include "hostctl/Services.h"
#include "hostctl/Show.h"

CVyGeomUtils::CVyGeomUtils() {}
CVyGeomUtils::~CVyGeomUtils() {}

namespace {

// Reduces a path to its object-id count, sub-entity type and index. The ids themselves are left
// out, so two paths that agree in these three look the same in a record.
hostctl::Shown showPath(const OdDbFullSubentPath& path) {
  return hostctl::showAll("path(", path.objectIds().size(), ',', int(path.subentId().type()), ',', path.subentId().index(), ')');
}

// Writes only the translation cells, the first three rows of the last column; the other cells stay
// as the default constructor set them. GetImageBoundary reads the same three cells back.
OdGeMatrix3d translation(const OdGePoint3d& by) {
  OdGeMatrix3d m;
  m.entry[0][3] = by.x;
  m.entry[1][3] = by.y;
  m.entry[2][3] = by.z;
  return m;
}

class StandInGeomUtils : public CVyGeomUtils {
 public:
  void SelectSubentsByPoint(const OdDbEntity* pEntity, const CVyView* pView, const OdGePoint3d& point,
                            OdArray<OdGsMarker>& markers) override {
    // Recorded before the append, so the size is the one the caller passed in. An array of two
    // markers is recorded as 2 and comes back with three, the earlier ones kept.
    hostctl::record("CVyGeomUtils::SelectSubentsByPoint", pEntity, pView, hostctl::show(point), markers.size());
    markers.append(7);
  }
  bool GetNormalOfPlanarFace(OdSmartPtr<OdDbEntity> pEntity, const OdDbFullSubentPath& facePath,
                             OdGeVector3d& normal) override {
    hostctl::record("CVyGeomUtils::GetNormalOfPlanarFace", pEntity.get(), showPath(facePath));
    // The same normal for every face, matching GetClosestPointInFace, whose X and Y directions
    // have Z as their cross product.
    normal = OdGeVector3d::kZAxis;
    return true;
  }
  bool GetClosestPointInFace(const OdGePoint3d& point, OdSmartPtr<OdDbEntity> pEntity, const OdDbFullSubentPath& facePath,
                             OdGePoint3d& closestPoint, OdGeVector3d& uDirection, OdGeVector3d& vDirection) override {
    hostctl::record("CVyGeomUtils::GetClosestPointInFace", hostctl::show(point), pEntity.get(), showPath(facePath));
    // Treats each face as the plane z = 0 and drops the point straight onto it: (3, 4, 9) gives
    // (3, 4, 0).
    closestPoint = OdGePoint3d(point.x, point.y, 0);
    uDirection = OdGeVector3d::kXAxis;
    vDirection = OdGeVector3d::kYAxis;
    return true;
  }
  bool SelectEdgeOnFace(const OdDbEntity* pEntity, const CVyView* pView, const OdGePoint3d& point,
                        const OdDbFullSubentPath* pFacePath, OdDbFullSubentPath* pEdgePath) override {
    hostctl::record("CVyGeomUtils::SelectEdgeOnFace", pEntity, pView, hostctl::show(point), pFacePath, pEdgePath);
    // True does not mean that an edge was written: pEdgePath is only recorded, and the caller's
    // path keeps its contents. GetEdgesFromFace treats its array the same way.
    return true;
  }
  bool GetEdgesFromFace(OdDbEntityPtr pEntity, const OdDbFullSubentPath& facePath,
                        OdArray<OdDbFullSubentPath>* pEdgePaths) override {
    hostctl::record("CVyGeomUtils::GetEdgesFromFace", pEntity.get(), showPath(facePath), pEdgePaths);
    return true;
  }
};
// Holds no data of its own, so sharing this one object between callers carries nothing from one
// call to the next.
StandInGeomUtils g_geomUtils;

}  // namespace

OdSmartPtr<OdDbPolyline> CVyGeomUtils::ConvertToStdPolyline(OdSmartPtr<OdDbCurve> pCurve) {
  hostctl::record("CVyGeomUtils::ConvertToStdPolyline", pCurve.get());
  // A null curve gives a null result. Otherwise the polyline is a fresh one that takes no geometry
  // from the curve.
  return pCurve.isNull() ? OdSmartPtr<OdDbPolyline>() : OdDbPolyline::createObject();
}

// The polyline itself stands for its segment.
OdSmartPtr<OdDbEntity> CVyGeomUtils::GetPolySegment(OdSmartPtr<OdDbEntity> pPolyline, const OdGePoint3d& point) {
  hostctl::record("CVyGeomUtils::GetPolySegment", pPolyline.get(), hostctl::show(point));
  return pPolyline;
}

bool CVyGeomUtils::GetSegmentAtPoint(OdSmartPtr<OdDbCurve> pCurve, const OdGePoint3d point, OdGeCircArc3d& arc,
                                     OdGeLineSeg3d& line, bool& bIsArc, bool& bIsLine) {
  hostctl::record("CVyGeomUtils::GetSegmentAtPoint", pCurve.get(), hostctl::show(point));
  // Both shapes are filled in whatever the curve is, with the line running from the origin to the
  // point. The flags report an arc, so a caller that goes by them uses arc and ignores line.
  arc.set(point, 2.5, 0, 1);
  line.set(OdGePoint3d::kOrigin, point);
  bIsArc = true;
  bIsLine = false;
  return true;
}

// Translations that tell the overloads apart: x is the id count, or the
// sub-entity index of the path.
OdGeMatrix3d CVyGeomUtils::GetTransform(const OdArray<OdDbObjectId, OdClrMemAllocator<OdDbObjectId> >& ids) {
  hostctl::record("CVyGeomUtils::GetTransform", "ids", ids.size());
  return translation(OdGePoint3d(ids.size(), 0, 0));
}
OdGeMatrix3d CVyGeomUtils::GetTransform(const OdDbFullSubentPath& path) {
  hostctl::record("CVyGeomUtils::GetTransform", showPath(path));
  // The 1 in y keeps this apart from the id overload even when the numbers agree: three ids give
  // (3, 0, 0), and a path with index 3 gives (3, 1, 0).
  return translation(OdGePoint3d(double(path.subentId().index()), 1, 0));
}

OdGeMatrix3d CVyGeomUtils::GetPixelToModelTransform(const OdGePoint3d& origin, const OdGeVector3d& uVector,
                                                    const OdGeVector3d& vVector, double pixelSize) {
  hostctl::record("CVyGeomUtils::GetPixelToModelTransform", hostctl::show(origin), hostctl::show(uVector),
                  hostctl::show(vVector), pixelSize);
  // Only the origin reaches the matrix; the two vectors and the pixel size appear in the record
  // alone.
  return translation(origin);
}

// The points lifted to z = 0 and moved by the matrix's translation.
OdArray<OdGePoint3d> CVyGeomUtils::GetImageBoundary(const OdGeMatrix3d& pixelToModel, const OdGePoint2d* pPoints,
                                                    OdUInt32 nPoints) {
  std::ostringstream points;
  // The points are written out as text so that the record holds their values and not the address
  // of the caller's array.
  for (OdUInt32 i = 0; i < nPoints; ++i) points << hostctl::show(pPoints[i]);
  hostctl::record("CVyGeomUtils::GetImageBoundary", nPoints, points.str());
  OdArray<OdGePoint3d> result;
  // With a translation of (10, 20, 5), the point (1, 2) becomes (11, 22, 5). Rotation or scale in
  // the matrix has no effect, and a count of 0 gives an empty array without reading pPoints.
  for (OdUInt32 i = 0; i < nPoints; ++i)
    result.append(OdGePoint3d(pPoints[i].x + pixelToModel.entry[0][3], pPoints[i].y + pixelToModel.entry[1][3],
                              pixelToModel.entry[2][3]));
  return result;
}

namespace hostctl {
// Lends the static object above: each call gives the same pointer, and the caller must not delete
// it.
CVyGeomUtils* standInGeomUtils() { return &g_geomUtils; }
}  // namespace hostctl
