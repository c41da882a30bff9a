// The closed polyline that outlines a wall room along its contour faces: one vertex per
// junction, a curved face bulged by its swept angle.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/geometry/angles.h"
#include "core/geometry/layer_helpers.h"
#include "core/geometry/points.h"
#include "core/records/setup_record.h"
#include "coverings/model/layer_lines.h"
#include "dbapi.h"
#include "rooms/calculation/entity_handles.h"
#include "rooms/room_calculator.h"

namespace trlv {
namespace {

constexpr int kContourLayerIndex = 131;  // LAYERPOLI

struct FaceEnds {
  Point3 first, second;
};

FaceEnds endsOf(const WallFace& face) {
  if (face.kind != kFaceCurved) return {face.start, face.end};
  FaceEnds ends;
  const double values[3] = {face.arc.radius, face.arc.startAngle, face.arc.endAngle};
  arcEndPoints(face.arc.centre, values, ends.first, ends.second);
  return ends;
}

bool sharesEnd(const FaceEnds& face, const Point3& p) {
  return samePoint(face.first, p, false) || samePoint(face.second, p, false);
}

struct ContourVertex {
  Point3 point;
  double bulge = 0.0;
};

// The bulge of the face run from `from`: tan(swept angle / 4), negative when it runs against
// the arc's counter-clockwise direction.
double bulgeFrom(const WallFace& face, const FaceEnds& ends, const Point3& from) {
  if (face.kind != kFaceCurved) return 0.0;
  const double bulge = std::tan(angleSweep(face.arc.startAngle, face.arc.endAngle) / 4.0);
  return samePoint(ends.first, from, false) ? bulge : -bulge;
}

// One vertex per face at the junction it starts from, in trail order: the first face runs
// toward the end it shares with the second, each following face from the previous one's end.
std::vector<ContourVertex> junctionVertices(const std::vector<const WallFace*>& faces) {
  std::vector<ContourVertex> vertices;
  const FaceEnds firstEnds = endsOf(*faces[0]);
  const bool reversed = !sharesEnd(endsOf(*faces[1]), firstEnds.second);
  Point3 from = reversed ? firstEnds.second : firstEnds.first;
  for (const WallFace* face : faces) {
    const FaceEnds ends = endsOf(*face);
    vertices.push_back({from, bulgeFrom(*face, ends, from)});
    from = samePoint(ends.first, from, false) ? ends.second : ends.first;
  }
  return vertices;
}

// The contour's vertices from the junction after its first curved face, or after its first
// face when all are straight.
std::vector<ContourVertex> contourVertices(const FaceRef* trail) {
  std::vector<const WallFace*> faces;
  for (; trail != nullptr; trail = trail->next) faces.push_back(trail->face);
  std::vector<ContourVertex> vertices = junctionVertices(faces);
  std::size_t firstCurved = 0;
  while (firstCurved < faces.size() && faces[firstCurved]->kind != kFaceCurved) ++firstCurved;
  const std::size_t start = (firstCurved < faces.size() ? firstCurved : 0) + 1;
  std::rotate(vertices.begin(), vertices.begin() + static_cast<std::ptrdiff_t>(start % vertices.size()),
              vertices.end());
  return vertices;
}

double faceElevation(const WallFace& face) {
  return face.kind == kFaceCurved ? face.arc.centre.z : face.start.z;
}

// The linked polyline open for write and emptied; null when the handle names none. Whatever
// else the handle names now is left alone.
AcDbPolyline* reusablePolyline(const std::string& handle) {
  ads_name linked;
  AcDbObjectId id;
  AcDbPolyline* polyline = nullptr;
  if (handle.empty() || acdbHandEnt(handle.c_str(), linked) != RTNORM ||
      acdbGetObjectId(id, linked) != Acad::eOk ||
      acdbOpenObject(polyline, id, AcDb::kForWrite) != Acad::eOk) {
    return nullptr;
  }
  while (polyline->numVerts() > 0) polyline->removeVertexAt(polyline->numVerts() - 1);
  return polyline;
}

}  // namespace

void CCALCVANI::makeContourPolyline(const FaceRef* trail) {
  if (trail == nullptr || trail->next == nullptr) return;
  const double elevation = faceElevation(*trail->face);
  // The layer is made before the polyline is opened: making it runs a host command.
  const std::string layer = catalogueLayerName(setupText(kContourLayerIndex), true, elevation, false);
  AcDbPolyline* polyline = reusablePolyline(polylineHandle);
  const bool made = polyline == nullptr;
  if (made) polyline = new AcDbPolyline();
  for (const ContourVertex& v : contourVertices(trail)) {
    polyline->addVertexAt(polyline->numVerts(), AcGePoint2d(v.point.x, v.point.y), v.bulge);
  }
  polyline->setClosed(true);
  polyline->setElevation(elevation);
  polyline->setLayer(layer.c_str());  // kept on the current layer when the layer is missing
  if (!made) {
    polyline->close();
    return;
  }
  AcDbObjectId id;
  if (appendToModelSpace(polyline, id) != Acad::eOk) {
    delete polyline;
    return;
  }
  acdbGetAdsName(contourPolyline, id);
  polylineHandle = entityHandle(contourPolyline);
}

}  // namespace trlv
