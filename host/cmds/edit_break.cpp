// BREAK of lines, arcs, circles and lightweight polylines.
#include "cmds/edit_break.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "cmds/draw_space.h"
#include "cmds/edit_clone.h"
#include "cmds/edit_curve_geometry.h"
#include "cmds/edit_polyline_pieces.h"
#include "cmds/edit_tolerance.h"

namespace trlvhost {
namespace {

using Range = std::pair<double, double>;

// Shapes a copy of the curve into one piece (a parameter range of the original).
using Shaper = std::function<Acad::ErrorStatus(AcDbEntity& piece, const Range& range)>;

// The pieces of an open curve from start to end without the range between a and b.
std::vector<Range> openPieces(double start, double end, double a, double b) {
  std::vector<Range> pieces;
  if (a - start > kPieceLengthTolerance) pieces.push_back({start, a});
  if (end - b > kPieceLengthTolerance) pieces.push_back({b, end});
  return pieces;
}

Shaper lineShaper(const CurvePath& path) {
  return [path](AcDbEntity& e, const Range& r) {
    AcGePoint3d a, b;
    path.pointAtParam(r.first, a);
    path.pointAtParam(r.second, b);
    auto& line = static_cast<AcDbLine&>(e);
    line.setStartPoint(a);
    return line.setEndPoint(b);
  };
}

Shaper arcShaper() {
  return [](AcDbEntity& e, const Range& r) {
    auto& arc = static_cast<AcDbArc&>(e);
    arc.setStartAngle(normalizeAngle(r.first));
    return arc.setEndAngle(normalizeAngle(r.second));
  };
}

Shaper polylineShaper(const AcDbPolyline& source) {
  auto original = std::shared_ptr<AcDbEntity>(cloneEntity(source));
  return [original](AcDbEntity& e, const Range& r) {
    const auto* from = static_cast<const AcDbPolyline*>(original.get());
    return setPolylineVertices(static_cast<AcDbPolyline&>(e), polylinePiece(*from, r.first, r.second));
  };
}

// Writes the pieces: the first into the entity (open for write), the rest as new copies of it
// in the same block.
BreakResult writePieces(AcDbEntity& entity, const std::vector<Range>& pieces, const Shaper& shape) {
  BreakResult result;
  if (pieces.empty()) {
    entity.erase();
    return result;
  }
  std::unique_ptr<AcDbEntity> template_(cloneEntity(entity));
  shape(entity, pieces.front());
  result.pieces.push_back(entity.objectId());
  for (std::size_t i = 1; i < pieces.size() && template_; ++i) {
    AcDbEntity* piece = cloneEntity(*template_);
    if (piece == nullptr) break;
    shape(*piece, pieces[i]);
    AcDbObjectId id;
    if (appendToBlock(entity.blockId(), piece, id) == Acad::eOk) result.pieces.push_back(id);
  }
  return result;
}

// The lightweight polyline with the 2D polyline's vertices, bulges, widths and plane: the one
// form whose pieces the host cuts.
std::unique_ptr<AcDbPolyline> lightweightCopy(const AcDb2dPolyline& polyline) {
  auto copy = std::make_unique<AcDbPolyline>();
  std::vector<VertexData> vertices;
  polyline.vertexData(vertices);
  for (const VertexData& v : vertices) {
    copy->addVertexAt(copy->numVerts(), AcGePoint2d(v.position.x, v.position.y), v.bulge, v.startWidth, v.endWidth);
  }
  copy->setClosed(polyline.isClosed());
  copy->setElevation(polyline.elevation());
  copy->setNormal(polyline.normal());
  return copy;
}

// A 2D polyline of one piece, with the original's plane, thickness, properties and data.
AcDb2dPolyline* polylinePieceCopy(const AcDb2dPolyline& original, const std::vector<LwVertex>& piece) {
  auto* made = new AcDb2dPolyline();
  made->setPropertiesFrom(&original);
  made->setElevation(original.elevation());
  made->setNormal(original.normal());
  made->setThickness(original.thickness());
  if (resbuf* xdata = original.xData(); xdata != nullptr) {
    made->setXData(xdata);
    acutRelRb(xdata);
  }
  for (const LwVertex& v : piece) {
    made->appendVertex(new AcDb2dVertex(AcGePoint3d(v.point.x, v.point.y, original.elevation()), v.bulge,
                                        v.startWidth, v.endWidth));
  }
  return made;
}

// A 2D polyline gives way to new 2D polylines of the pieces that remain: its vertices are
// sub-entities, so its pieces are made whole rather than reshaped in place.
BreakResult breakPolyline2d(AcDb2dPolyline& polyline, const std::vector<Range>& pieces) {
  const std::unique_ptr<AcDbPolyline> flat = lightweightCopy(polyline);
  BreakResult result;
  for (const Range& range : pieces) {
    AcDbObjectId id;
    if (appendToBlock(polyline.blockId(), polylinePieceCopy(polyline, polylinePiece(*flat, range.first, range.second)), id) !=
        Acad::eOk)
      return {BreakError::NotOpened, {}};
    result.pieces.push_back(id);
  }
  polyline.erase();
  return result;
}

// A circle gives way to the arc from the second point to the first.
BreakResult breakCircle(AcDbCircle& circle, double a, double b) {
  if (std::fabs(a - b) <= kPieceLengthTolerance) return {BreakError::FullCircle, {}};
  auto* arc = new AcDbArc(circle.center(), circle.normal(), circle.radius(), normalizeAngle(b),
                          normalizeAngle(a));
  arc->setPropertiesFrom(&circle);
  resbuf* xdata = circle.xData();
  if (xdata != nullptr) {
    arc->setXData(xdata);
    acutRelRb(xdata);
  }
  AcDbObjectId id;
  if (appendToBlock(circle.blockId(), arc, id) != Acad::eOk) return {BreakError::NotOpened, {}};
  circle.erase();
  return {BreakError::None, {id}};
}

BreakResult breakOpened(AcDbEntity& entity, const AcGePoint3d& first, const AcGePoint3d& second) {
  CurvePath path;
  if (!entityPath(entity, path)) return {BreakError::NotBreakable, {}};
  NearestPoint n1, n2;
  nearestOnPath(path, first, true, n1);
  nearestOnPath(path, second, true, n2);
  const double start = path.segments().front().param0, end = path.segments().back().param1;
  if (auto* circle = AcDbCircle::cast(&entity)) return breakCircle(*circle, n1.param, n2.param);
  if (auto* polyline = AcDbPolyline::cast(&entity); polyline != nullptr && polyline->isClosed()) {
    // A closed polyline loses the part from the first point to the second along it.
    if (std::fabs(n1.param - n2.param) <= kPieceLengthTolerance) return {BreakError::FullCircle, {}};
    const double to = n1.param < n2.param ? n1.param + end : n1.param;
    return writePieces(entity, {{n2.param, to}}, polylineShaper(*polyline));
  }
  if (auto* polyline = AcDb2dPolyline::cast(&entity); polyline != nullptr && polyline->isClosed()) {
    if (std::fabs(n1.param - n2.param) <= kPieceLengthTolerance) return {BreakError::FullCircle, {}};
    return breakPolyline2d(*polyline, {{n2.param, n1.param < n2.param ? n1.param + end : n1.param}});
  }
  const auto [a, b] = std::minmax(n1.param, n2.param);
  const std::vector<Range> pieces = openPieces(start, end, a, b);
  if (auto* polyline = AcDb2dPolyline::cast(&entity)) return breakPolyline2d(*polyline, pieces);
  if (AcDbLine::cast(&entity) != nullptr) return writePieces(entity, pieces, lineShaper(path));
  if (AcDbArc::cast(&entity) != nullptr) return writePieces(entity, pieces, arcShaper());
  if (auto* polyline = AcDbPolyline::cast(&entity)) {
    return writePieces(entity, pieces, polylineShaper(*polyline));
  }
  return {BreakError::NotBreakable, {}};
}

}  // namespace

bool isBreakable(AcDbObjectId id) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
  const bool breakable = AcDbLine::cast(entity) != nullptr || AcDbArc::cast(entity) != nullptr ||
                         AcDbCircle::cast(entity) != nullptr || AcDbPolyline::cast(entity) != nullptr ||
                         AcDb2dPolyline::cast(entity) != nullptr;
  entity->close();
  return breakable;
}

BreakResult breakCurve(AcDbObjectId id, const AcGePoint3d& first, const AcGePoint3d& second) {
  if (!isBreakable(id)) return {BreakError::NotBreakable, {}};
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return {BreakError::NotOpened, {}};
  BreakResult result = breakOpened(*entity, first, second);
  entity->close();
  return result;
}

}  // namespace trlvhost
