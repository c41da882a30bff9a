// AcDbCurve: parameters, distances, extents and drawing from the curve's path of segments.
#include "db/entities/entity_geometry.h"
#include "dbapi.h"
#include "rx/host_class.h"

// Answers curve queries by asking the derived class for a path of segments through getCurvePath
// and reading parameters, points, distances, extents or drawing from it. End points and distances
// at a point go by way of a parameter, and the path is built anew for each query, so a changed
// entity has no cached geometry to refresh. A failing getCurvePath passes its status to the
// caller, except when drawing.
TRLV_HOST_CLASS(AcDbCurve, AcDbEntity, "", nullptr)

bool AcDbCurve::isClosed() const { return false; }

Acad::ErrorStatus AcDbCurve::getStartParam(double& param) const {
  trlvhost::CurvePath path;
  Acad::ErrorStatus es = getCurvePath(path);
  if (es != Acad::eOk) return es;
  // An empty path has no front segment to read, so it is answered first.
  if (path.isEmpty()) return Acad::eNotApplicable;
  param = path.segments().front().param0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getEndParam(double& param) const {
  trlvhost::CurvePath path;
  Acad::ErrorStatus es = getCurvePath(path);
  if (es != Acad::eOk) return es;
  if (path.isEmpty()) return Acad::eNotApplicable;
  param = path.segments().back().param1;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getStartPoint(AcGePoint3d& point) const {
  double param = 0.0;
  Acad::ErrorStatus es = getStartParam(param);
  return es == Acad::eOk ? getPointAtParam(param, point) : es;
}

Acad::ErrorStatus AcDbCurve::getEndPoint(AcGePoint3d& point) const {
  double param = 0.0;
  Acad::ErrorStatus es = getEndParam(param);
  return es == Acad::eOk ? getPointAtParam(param, point) : es;
}

Acad::ErrorStatus AcDbCurve::getPointAtParam(double param, AcGePoint3d& point) const {
  trlvhost::CurvePath path;
  Acad::ErrorStatus es = getCurvePath(path);
  return es == Acad::eOk ? path.pointAtParam(param, point) : es;
}

Acad::ErrorStatus AcDbCurve::getParamAtPoint(const AcGePoint3d& point, double& param) const {
  trlvhost::CurvePath path;
  Acad::ErrorStatus es = getCurvePath(path);
  return es == Acad::eOk ? path.paramAtPoint(point, param) : es;
}

Acad::ErrorStatus AcDbCurve::getDistAtParam(double param, double& dist) const {
  trlvhost::CurvePath path;
  Acad::ErrorStatus es = getCurvePath(path);
  return es == Acad::eOk ? path.distAtParam(param, dist) : es;
}

Acad::ErrorStatus AcDbCurve::getDistAtPoint(const AcGePoint3d& point, double& dist) const {
  double param = 0.0;
  Acad::ErrorStatus es = getParamAtPoint(point, param);
  return es == Acad::eOk ? getDistAtParam(param, dist) : es;
}

Acad::ErrorStatus AcDbCurve::getArea(double& area) const {
  // The output is cleared as well, so a caller that ignores the status reads zero, not an old
  // value.
  area = 0.0;
  return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbCurve::getGeomExtents(AcDbExtents& extents) const {
  trlvhost::CurvePath path;
  Acad::ErrorStatus es = getCurvePath(path);
  if (es != Acad::eOk) return es;
  if (path.isEmpty()) return Acad::eNotApplicable;
  // Gathered in a local box and assigned at the end, so a failure above leaves the caller's
  // extents alone.
  AcDbExtents box;
  path.addExtents(box);
  extents = box;
  return Acad::eOk;
}

bool AcDbCurve::worldDraw(AcGiWorldDraw* mode) {
  trlvhost::CurvePath path;
  // A path that cannot be built draws nothing, and the result is still true.
  if (getCurvePath(path) == Acad::eOk) path.draw(mode->geometry());
  return true;
}
