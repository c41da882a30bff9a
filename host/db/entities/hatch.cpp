// HATCH: boundary loops in the OCS of its normal, a pattern and its line families.
#include <cmath>

#include "cmds/hatch_evaluation.h"
#include "db/entities/entity_common.h"
#include "db/entities/entity_draw.h"
#include "db/entities/entity_geometry.h"
#include "db/entities/hatch_filing.h"
#include "rx/host_class.h"

// Holds the editing, moving, drawing and filing side of the hatch entity, with its state in
// m_data. A loop is either a list of vertices with bulges or a list of edges, and one bit of its
// type says which, so code that touches loops branches on that bit first. appendLoop refuses bad
// loops before it stores them, while loops read from DXF are checked for shape when evaluateHatch
// runs. transformBy builds its result in a copy and stores it at the end, so a refused move
// changes nothing. Reading and writing DXF pass m_data to HatchGroupReader and writeHatchGroups.
TRLV_HOST_CONCRETE_CLASS(AcDbHatch, AcDbEntity, "HATCH")

namespace {
using trlvhost::HatchData;
using trlvhost::HatchEdge;
using trlvhost::HatchLoop;

bool isPolylineLoop(const HatchLoop& loop) { return (loop.type & AcDbHatch::kPolyline) != 0; }

// The angle of an arc edge's point as the arc runs: clockwise edges file mirrored angles.
double edgeAngle(const HatchEdge& edge, double filed) { return edge.ccw ? filed : -filed; }

// For an arc edge, start holds the centre, not the first point of the arc. With centre (0,0),
// radius 2 and a filed angle of 90 degrees, a counter-clockwise edge gives (0,2) and a clockwise
// one (0,-2).
AcGePoint2d edgePoint(const HatchEdge& edge, double filed) {
  double a = edgeAngle(edge, filed);
  return {edge.start.x + edge.radius * std::cos(a), edge.start.y + edge.radius * std::sin(a)};
}

// transformBy asks this before a non-uniform scale: a circular arc would become elliptic, which
// neither a bulge nor a radius can hold.
bool hasArcs(const HatchData& data) {
  for (const HatchLoop& loop : data.loops) {
    for (double b : loop.bulges)
      if (b != 0.0) return true;  // exact: straight segments are filed with bulge 0
    for (const HatchEdge& e : loop.edges)
      if (e.kind == HatchEdge::kCircArc) return true;
  }
  return false;
}

// Ellipse and spline edges are kept as read: the host cannot move them.
bool hasKeptEdges(const HatchData& data) {
  for (const HatchLoop& loop : data.loops) {
    for (const HatchEdge& e : loop.edges)
      if (e.isKeptAsRead()) return true;
  }
  return false;
}

// The loops as WCS paths.
trlvhost::CurvePath loopPath(const HatchData& data, const HatchLoop& loop) {
  trlvhost::CurvePath path;
  auto world = [&](const AcGePoint2d& p) {
    return trlvhost::ocsPointToWorld(p, data.elevation, data.normal);
  };
  if (isPolylineLoop(loop)) {
    std::size_t n = loop.vertices.size();
    // The test n >= 2 comes first because n is unsigned and n - 1 would wrap for an empty loop.
    // Four vertices give four segments when closed, the last running from 3 back to 0 through the
    // modulo, and three when open. Segment i covers the parameters i to i + 1.
    for (std::size_t i = 0; n >= 2 && i < (loop.closed ? n : n - 1); ++i)
      path.addBulge(world(loop.vertices[i]), world(loop.vertices[(i + 1) % n]),
                    i < loop.bulges.size() ? loop.bulges[i] : 0.0, data.normal,
                    static_cast<double>(i), static_cast<double>(i + 1));
    return path;
  }
  double param = 0.0;
  for (const HatchEdge& e : loop.edges) {
    // An ellipse or spline edge is drawn as the straight chord between its ends, which the DXF
    // reader worked out in finishEdge.
    if (e.kind == HatchEdge::kLine || e.isKeptAsRead()) {
      path.addLine(world(e.start), world(e.end), param, param + 1.0);
    } else {
      double a0 = edgeAngle(e, e.startAngle), a1 = edgeAngle(e, e.endAngle);
      // The path takes a start angle and a positive sweep, so a clockwise edge is entered from its
      // far end. Filed clockwise from 0 to 90 degrees, it has true angles 0 and -90, and is added
      // from -90 with a sweep of 90.
      double from = e.ccw ? a0 : a1, to = e.ccw ? a1 : a0;
      double sweep = trlvhost::normalizeAngle(to - from);
      // Ends that fall on the same angle mean a full circle, not an empty arc.
      path.addArc(world(e.start), data.normal, e.radius, from, sweep == 0.0 ? trlvhost::kTwoPi : sweep,
                  param, param + 1.0);
    }
    param += 1.0;
  }
  return path;
}

// Moves one edge through the map of OCS points; a mirror turns arcs the other way.
void transformEdge(HatchEdge& e, const AcGeMatrix3d& map, double scale, bool mirror) {
  auto moved = [&](const AcGePoint2d& p) {
    // The z of the result is dropped here, because transformBy works out one elevation for the
    // whole hatch.
    AcGePoint3d q = map * AcGePoint3d(p.x, p.y, 0.0);
    return AcGePoint2d(q.x, q.y);
  };
  if (e.kind == HatchEdge::kLine) {
    e.start = moved(e.start);
    e.end = moved(e.end);
    return;
  }
  // Both end points must be taken before the centre, radius and direction change below, since
  // edgePoint reads all three.
  AcGePoint2d from = moved(edgePoint(e, e.startAngle)), to = moved(edgePoint(e, e.endAngle));
  e.start = moved(e.start);
  e.radius *= scale;
  if (mirror) e.ccw = !e.ccw;
  // The sign turns a true angle back into its filed form, the reverse of edgeAngle. If the map
  // flips y, a counter-clockwise arc from 0 to 90 degrees ends at true angle -90, is now
  // clockwise, and is again filed as 0 to 90.
  double sign = e.ccw ? 1.0 : -1.0;
  e.startAngle = trlvhost::normalizeAngle(sign * std::atan2(from.y - e.start.y, from.x - e.start.x));
  e.endAngle = trlvhost::normalizeAngle(sign * std::atan2(to.y - e.start.y, to.x - e.start.x));
}

// An edge loop needs at least one edge; a polyline loop needs two vertices and either no bulges or
// one for each vertex. Two vertices are enough because two segments of bulge 1 make a circle.
Acad::ErrorStatus checkLoop(const HatchLoop& loop) {
  if (!isPolylineLoop(loop)) return loop.edges.empty() ? Acad::eInvalidInput : Acad::eOk;
  if (!loop.bulges.empty() && loop.bulges.size() != loop.vertices.size()) return Acad::eInvalidInput;
  return loop.vertices.size() >= 2 ? Acad::eOk : Acad::eInvalidInput;
}

}  // namespace

// Loop points are 2D in the OCS, so this shifts the whole hatch along its normal without touching
// them.
Acad::ErrorStatus AcDbHatch::setElevation(double elevation) {
  return trlvhost::setField(this, m_data.elevation, elevation);
}
// The stored points, elevation and pattern angle keep their numbers and are read in the OCS of the
// new normal, so the hatch turns in space. transformBy, by contrast, recomputes them.
Acad::ErrorStatus AcDbHatch::setNormal(const AcGeVector3d& normal) {
  return trlvhost::setNormalField(this, m_data.normal, normal);
}

Acad::ErrorStatus AcDbHatch::setPattern(HatchPatternType type, const char* name) {
  if (name == nullptr || *name == '\0') return Acad::eInvalidInput;
  assertWriteEnabled();
  m_data.patternType = static_cast<std::int16_t>(type);
  m_data.patternName = name;
  // The solid flag follows from the name. While it is set, writeHatchGroups leaves out the angle,
  // scale and line families.
  m_data.solidFill = m_data.patternName == "SOLID" ? 1 : 0;
  // The old families belong to the old pattern, so setPatternDefinitions has to come after this
  // call, not before it.
  m_data.patternLines.clear();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::setPatternAngle(double angle) {
  return trlvhost::setField(this, m_data.patternAngle, angle);
}
Acad::ErrorStatus AcDbHatch::setPatternScale(double scale) {
  return trlvhost::setPositive(this, m_data.patternScale, scale);
}
Acad::ErrorStatus AcDbHatch::setPatternDouble(bool isDouble) {
  return trlvhost::setField(this, m_data.patternDouble, static_cast<std::int16_t>(isDouble ? 1 : 0));
}
// Just the flag is stored: loops carry no source objects, and writeLoop files a count of 0 for
// them.
Acad::ErrorStatus AcDbHatch::setAssociative(bool associative) {
  return trlvhost::setField(this, m_data.associative, static_cast<std::int16_t>(associative ? 1 : 0));
}
Acad::ErrorStatus AcDbHatch::setHatchStyle(HatchStyle style) {
  return trlvhost::setField(this, m_data.style, static_cast<std::int16_t>(style));
}

Acad::ErrorStatus AcDbHatch::appendLoop(std::int32_t loopType, const std::vector<AcGePoint2d>& vertices,
                                        const std::vector<double>& bulges) {
  HatchLoop loop;
  // The bit is forced on so that the type agrees with the data: a caller's 1 is stored as 3.
  loop.type = loopType | kPolyline;
  loop.vertices = vertices;
  // Leaving out the bulges means straight segments; they are filled with zeros so that each vertex
  // has one.
  loop.bulges = bulges.empty() ? std::vector<double>(vertices.size(), 0.0) : bulges;
  Acad::ErrorStatus es = checkLoop(loop);
  if (es != Acad::eOk) return es;
  assertWriteEnabled();
  m_data.loops.push_back(std::move(loop));
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::appendLoop(std::int32_t loopType, const std::vector<HatchEdge>& edges) {
  HatchLoop loop;
  // The bit is cleared, so a caller's 3 is stored as 1. Left on, it would make the rest of the
  // code look for vertices in a loop that has none.
  loop.type = loopType & ~kPolyline;
  loop.edges = edges;
  Acad::ErrorStatus es = checkLoop(loop);
  if (es != Acad::eOk) return es;
  assertWriteEnabled();
  m_data.loops.push_back(std::move(loop));
  return Acad::eOk;
}

// A bad index gives 0, which an edge loop may also have as its type, so 0 alone does not prove the
// index wrong.
std::int32_t AcDbHatch::loopTypeAt(int index) const {
  return index >= 0 && index < numLoops() ? m_data.loops[index].type : 0;
}

// Serves polyline loops; an edge loop gives eNotApplicable and needs the other overload. On
// failure the outputs are left as they were.
Acad::ErrorStatus AcDbHatch::getLoopAt(int index, std::int32_t& loopType,
                                       std::vector<AcGePoint2d>& vertices,
                                       std::vector<double>& bulges) const {
  if (index < 0 || index >= numLoops()) return Acad::eInvalidIndex;
  const HatchLoop& loop = m_data.loops[index];
  if (!isPolylineLoop(loop)) return Acad::eNotApplicable;
  loopType = loop.type;
  vertices = loop.vertices;
  bulges = loop.bulges;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getLoopAt(int index, std::int32_t& loopType,
                                       std::vector<HatchEdge>& edges) const {
  if (index < 0 || index >= numLoops()) return Acad::eInvalidIndex;
  const HatchLoop& loop = m_data.loops[index];
  if (isPolylineLoop(loop)) return Acad::eNotApplicable;
  loopType = loop.type;
  edges = loop.edges;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::removeLoopAt(int index) {
  if (index < 0 || index >= numLoops()) return Acad::eInvalidIndex;
  assertWriteEnabled();
  // Later loops move down by one index, so a caller removing several should go from the highest
  // index to the lowest.
  m_data.loops.erase(m_data.loops.begin() + index);
  return Acad::eOk;
}

// The loops must make an area, and the pattern lines must not be denser than the host draws.
Acad::ErrorStatus AcDbHatch::evaluateHatch(bool /*underEstimateNumLines*/) {
  if (m_data.loops.empty()) return Acad::eInvalidInput;
  // Loops from a DXF file have not been through checkLoop yet; the reader accepts, for example, a
  // polyline loop with a single vertex.
  for (const HatchLoop& loop : m_data.loops) {
    Acad::ErrorStatus es = checkLoop(loop);
    if (es != Acad::eOk) return es;
  }
  // The pattern lines come from the pattern files and are cut to the loops by the host's
  // hatch layer.
  return trlvhost::evaluateHatchPattern(m_data);
}

Acad::ErrorStatus AcDbHatch::setPatternDefinitions(std::vector<trlvhost::HatchPatternLine> lines) {
  assertWriteEnabled();
  // For a user-defined pattern, angle, spacing and doubling are read off the lines so that the
  // fields agree with them. A first offset of (3,4) gives a scale of 5, and exactly two lines mean
  // a double pattern. A zero offset leaves the scale as it was.
  if (m_data.patternType == kUserDefined && !lines.empty()) {
    const trlvhost::HatchPatternLine& first = lines.front();
    double spacing = first.offset.length();
    m_data.patternAngle = first.angle;
    if (spacing > 0.0) m_data.patternScale = spacing;
    m_data.patternDouble = lines.size() == 2 ? 1 : 0;
  }
  // The move comes last because first refers into lines.
  m_data.patternLines = std::move(lines);
  return Acad::eOk;
}

// Loop points move through WCS into the OCS of the new normal; the pattern turns and scales
// with the hatch. A hatch with ellipse or spline edges (kept as read) is not moved:
// eNotApplicable.
Acad::ErrorStatus AcDbHatch::transformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  bool uniform = trlvhost::isUniformScale(xform);
  if ((!uniform && hasArcs(m_data)) || hasKeptEdges(m_data)) return Acad::eNotApplicable;
  AcGeVector3d normal = trlvhost::transformedNormal(m_data.normal, xform);
  // Read from right to left: lift by the elevation, go from the old OCS to WCS, apply xform, then
  // go into the new OCS. As the lift is built in, points enter with z = 0.
  AcGeMatrix3d map = AcGeMatrix3d::worldToPlane(normal) * xform *
                     AcGeMatrix3d::planeToWorld(m_data.normal) *
                     AcGeMatrix3d::translation(AcGeVector3d(0, 0, m_data.elevation));
  bool mirror = trlvhost::isMirroring(xform);
  double scale = trlvhost::uniformScale(xform);
  HatchData data = m_data;
  // The origin of the old plane carries the new height: elevation 5 moved up by 2 along an
  // unchanged normal gives 7.
  data.elevation = (map * AcGePoint3d::kOrigin).z;
  for (HatchLoop& loop : data.loops) {
    for (std::size_t i = 0; i < loop.vertices.size(); ++i) {
      AcGePoint3d q = map * AcGePoint3d(loop.vertices[i].x, loop.vertices[i].y, 0.0);
      loop.vertices[i] = {q.x, q.y};
      // A mirror makes a left-hand arc a right-hand one. The size of a bulge is a ratio, so a
      // uniform scale leaves it alone.
      if (mirror && i < loop.bulges.size()) loop.bulges[i] = -loop.bulges[i];
    }
    for (HatchEdge& e : loop.edges) transformEdge(e, map, scale, mirror);
  }
  // The pattern angle is turned as a direction through WCS. This needs the old normal, which
  // m_data still holds at this point.
  AcGeVector3d patternDir = trlvhost::ocsDirection(m_data.patternAngle, m_data.normal);
  patternDir.transformBy(xform);
  data.patternAngle = trlvhost::ocsAngle(patternDir, normal);
  data.patternScale *= scale;
  data.normal = normal;
  m_data = data;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbHatch::getGeomExtents(AcDbExtents& extents) const {
  return trlvhost::extentsByDrawing(*this, extents);
}

bool AcDbHatch::worldDraw(AcGiWorldDraw* mode) {
  // Only the boundary outlines are drawn here, not the pattern lines or the fill.
  for (const HatchLoop& loop : m_data.loops) loopPath(m_data, loop).draw(mode->geometry());
  return true;
}

Acad::ErrorStatus AcDbHatch::dxfInFields(AcDbDxfFiler* filer) {
  return trlvhost::readEntityFields(
      *this, filer, [&] { return AcDbEntity::dxfInFields(filer); }, m_data, [&](HatchData& d) {
        // The reader appends to both lists, and finish compares the number of loops with the
        // declared count: one old loop plus two read would give 3 against 2.
        d.loops.clear();
        d.patternLines.clear();
        trlvhost::HatchGroupReader reader(d);
        Acad::ErrorStatus es = trlvhost::readSectionGroups(
            filer, "AcDbHatch", [&](const resbuf& item) { return reader.take(item); });
        // The last edge and the loop count can be settled only after the last group, so finish
        // runs once the section has been read without error.
        if (es == Acad::eOk) es = reader.finish();
        if (es == Acad::eOk && !trlvhost::normalizeFiled(d.normal)) es = Acad::eInvalidInput;
        return es;
      });
}

Acad::ErrorStatus AcDbHatch::dxfOutFields(AcDbDxfFiler* filer) const {
  // The base class groups must come before the AcDbHatch section; if they fail, nothing of the
  // hatch is written.
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  return es == Acad::eOk ? trlvhost::writeHatchGroups(filer, m_data) : es;
}
