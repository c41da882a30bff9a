// LWPOLYLINE: 2D vertices in the OCS with bulges and widths, an elevation and a normal.
#include <algorithm>
#include <array>
#include <cmath>

#include "db/entities/entity_common.h"
#include "db/entities/entity_geometry.h"
#include "rx/host_class.h"

// Keeps a planar polyline as a vector of 2D vertices plus one elevation and one normal, which
// together place it in the world. A vertex's bulge describes the segment that leaves it, so
// segment queries, area and path all pair vertex i with vertex (i + 1) % n. World results go
// through ocsPointToWorld. When reading, the head fields and vertex groups are gathered first and
// omitted widths are filled in afterwards; when writing, the vertices decide whether one common
// width or separate widths are filed.
TRLV_HOST_CONCRETE_CLASS(AcDbPolyline, AcDbCurve, "LWPOLYLINE")

namespace {
using trlvhost::LwPolylineData;
using trlvhost::LwVertex;

// Widths not given by a vertex group while reading; they take the constant width (43).
constexpr double kWidthNotFiled = -1.0;

// Used for reading only. dxfOutFields writes its groups one by one, because the vertices go
// between 39 and 210.
const std::array<trlvhost::DxfField<LwPolylineData>, 5> kHeadFields{{
    {70, &LwPolylineData::flags},
    {43, &LwPolylineData::constantWidth},
    {38, &LwPolylineData::elevation},
    {39, &LwPolylineData::thickness},
    {210, &LwPolylineData::normal},
}};

// The width all vertices share, when they share one.
bool commonWidth(const LwPolylineData& data, double& width) {
  // Without vertices there is no shared width. Otherwise width is assigned before the comparison,
  // so it holds the first start width even when the result is false; callers may use it only after
  // true.
  if (data.vertices.empty()) return false;
  width = data.vertices.front().startWidth;
  for (const LwVertex& v : data.vertices)
    if (v.startWidth != width || v.endWidth != width) return false;  // exact: widths are copied
  return true;
}

Acad::ErrorStatus readVertexGroup(const resbuf& item, LwPolylineData& data) {
  if (item.restype == 10) {
    LwVertex v;
    v.point = {item.resval.rpoint[0], item.resval.rpoint[1]};
    // Marks both widths as not given, so that dxfInFields can tell an omitted width from a filed
    // 0.
    v.startWidth = v.endWidth = kWidthNotFiled;
    data.vertices.push_back(v);
    return Acad::eOk;
  }
  // The filed count is neither kept nor compared; the number of vertices comes from the 10 groups
  // alone.
  if (item.restype == 90 || item.restype == 91) return Acad::eOk;  // counted, vertex ids
  if (!trlvhost::isOneOf(item.restype, {40, 41, 42})) return Acad::eNotHandled;
  // Groups 40, 41 and 42 belong to the latest 10, so one that arrives before any vertex is a
  // sequence error.
  if (data.vertices.empty()) return Acad::eBadDxfSequence;
  LwVertex& v = data.vertices.back();
  double& target = item.restype == 40 ? v.startWidth : (item.restype == 41 ? v.endWidth : v.bulge);
  target = item.resval.rreal;
  return Acad::eOk;
}

Acad::ErrorStatus writeVertices(AcDbDxfFiler* filer, const LwPolylineData& data, bool perVertexWidths) {
  for (const LwVertex& v : data.vertices) {
    Acad::ErrorStatus es = filer->writePoint(10, AcGePoint3d(v.point.x, v.point.y, 0.0), false);
    // A vertex with both widths 0 can go without 40 and 41: separate widths are written only when
    // 43 is not, and on reading a missing 43 leaves the fallback width at 0.
    if (es == Acad::eOk && perVertexWidths && (v.startWidth != 0.0 || v.endWidth != 0.0)) {
      es = filer->writeDouble(40, v.startWidth);
      if (es == Acad::eOk) es = filer->writeDouble(41, v.endWidth);
    }
    if (es == Acad::eOk && v.bulge != 0.0) es = filer->writeDouble(42, v.bulge);
    if (es != Acad::eOk) return es;
  }
  return Acad::eOk;
}

}  // namespace

AcDbPolyline::AcDbPolyline(unsigned int reservedVertices) {
  // Only capacity is set aside; the polyline still starts with no vertices.
  m_data.vertices.reserve(reservedVertices);
}

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& point,
                                            double bulge, double startWidth, double endWidth) {
  // An index equal to the vertex count is allowed and appends; with 3 vertices, 0 to 3 are valid
  // here, while the other indexed methods stop at 2.
  if (index > numVerts()) return Acad::eInvalidIndex;
  assertWriteEnabled();
  // A negative width becomes 0 here, whereas setWidthsAt refuses it.
  LwVertex v{point, bulge, std::max(startWidth, 0.0), std::max(endWidth, 0.0)};
  m_data.vertices.insert(m_data.vertices.begin() + index, v);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index) {
  if (index >= numVerts()) return Acad::eInvalidIndex;
  assertWriteEnabled();
  m_data.vertices.erase(m_data.vertices.begin() + index);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint2d& point) const {
  if (index >= numVerts()) return Acad::eInvalidIndex;
  point = m_data.vertices[index].point;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int index, AcGePoint3d& point) const {
  if (index >= numVerts()) return Acad::eInvalidIndex;
  // Unlike the 2D overload, which returns the stored coordinates, this one applies elevation and
  // normal to give a world point.
  point = trlvhost::ocsPointToWorld(m_data.vertices[index].point, m_data.elevation, m_data.normal);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int index, const AcGePoint2d& point) {
  // The index must be tested first, because the call below already forms a reference to the
  // element.
  if (index >= numVerts()) return Acad::eInvalidIndex;
  return trlvhost::setField(this, m_data.vertices[index].point, point);
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const {
  if (index >= numVerts()) return Acad::eInvalidIndex;
  bulge = m_data.vertices[index].bulge;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int index, double bulge) {
  if (index >= numVerts()) return Acad::eInvalidIndex;
  return trlvhost::setField(this, m_data.vertices[index].bulge, bulge);
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int index, double& startWidth,
                                            double& endWidth) const {
  if (index >= numVerts()) return Acad::eInvalidIndex;
  startWidth = m_data.vertices[index].startWidth;
  endWidth = m_data.vertices[index].endWidth;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth) {
  if (index >= numVerts()) return Acad::eInvalidIndex;
  // Both widths are tested before either is stored, so a refused call leaves the vertex as it was.
  if (startWidth < 0.0 || endWidth < 0.0) return Acad::eInvalidInput;
  assertWriteEnabled();
  m_data.vertices[index].startWidth = startWidth;
  m_data.vertices[index].endWidth = endWidth;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setClosed(bool closed) {
  // Only bit 1 changes: flags 128 become 129 when closed and go back to 128 when opened.
  std::int16_t flags = closed ? (m_data.flags | 1) : (m_data.flags & ~1);
  return trlvhost::setField(this, m_data.flags, flags);
}

Acad::ErrorStatus AcDbPolyline::setPlinegen(bool plinegen) {
  // Only bit 128 changes, so the closed bit is kept.
  std::int16_t flags = plinegen ? (m_data.flags | 128) : (m_data.flags & ~128);
  return trlvhost::setField(this, m_data.flags, flags);
}

Acad::ErrorStatus AcDbPolyline::getConstantWidth(double& width) const {
  // The answer comes from the vertices and not from the stored constantWidth, which later vertex
  // edits do not update. Mixed widths or no vertices give eInvalidInput.
  return commonWidth(m_data, width) ? Acad::eOk : Acad::eInvalidInput;
}

Acad::ErrorStatus AcDbPolyline::setConstantWidth(double width) {
  if (width < 0.0) return Acad::eInvalidInput;
  assertWriteEnabled();
  // Existing vertices hold their own widths, so each one must be overwritten along with the header
  // value.
  for (LwVertex& v : m_data.vertices) v.startWidth = v.endWidth = width;
  m_data.constantWidth = width;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setElevation(double elevation) {
  return trlvhost::setField(this, m_data.elevation, elevation);
}
Acad::ErrorStatus AcDbPolyline::setThickness(double thickness) {
  return trlvhost::setField(this, m_data.thickness, thickness);
}
Acad::ErrorStatus AcDbPolyline::setNormal(const AcGeVector3d& normal) {
  return trlvhost::setNormalField(this, m_data.normal, normal);
}

bool AcDbPolyline::isOnlyLines() const {
  for (const LwVertex& v : m_data.vertices)
    if (v.bulge != 0.0) return false;  // exact: a straight segment is filed with bulge 0
  return true;
}

namespace {
// The signed area (counter-clockwise positive) between a bulged segment's chord and its arc.
double circularSegmentArea(const AcGePoint2d& a, const AcGePoint2d& b, double bulge) {
  // The included angle is four times the arctangent of the bulge. For chord 2 and bulge 1 it is
  // pi, the radius is 1 and the area is pi / 2, a half disc. Bulge -1 makes angle and radius
  // negative; squaring removes the radius's sign, the angle keeps its own, and the result is -pi /
  // 2.
  const double chord = std::hypot(b.x - a.x, b.y - a.y);
  if (bulge == 0.0 || chord == 0.0) return 0.0;  // exact: a straight or coincident segment
  const double included = 4.0 * std::atan(bulge);
  const double radius = chord / (2.0 * std::sin(included / 2.0));
  return radius * radius / 2.0 * (included - std::sin(included));
}
}  // namespace

Acad::ErrorStatus AcDbPolyline::getArea(double& area) const {
  double twice = 0.0;
  double segments = 0.0;
  const std::size_t n = m_data.vertices.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The cross products sum to twice the signed area of the straight-sided polygon, and the bulge
    // areas are added with their own signs. For (0,0) and (2,0), closed, both with bulge 1, the
    // products cancel and the two half discs give pi.
    const LwVertex& a = m_data.vertices[i];
    const LwVertex& b = m_data.vertices[(i + 1) % n];
    twice += a.point.x * b.point.y - b.point.x * a.point.y;
    // The closing segment of an open polyline is taken straight.
    if (isClosed() || i + 1 < n) segments += circularSegmentArea(a.point, b.point, a.bulge);
  }
  // The absolute value is taken only at the end, so that arcs bulging inward are subtracted
  // whichever way the vertices run.
  area = std::fabs(twice / 2.0 + segments);
  return Acad::eOk;
}

AcDbPolyline::SegType AcDbPolyline::segType(unsigned int index) const {
  unsigned int n = numVerts();
  if (index >= n) return kEmpty;
  // The last vertex of an open polyline starts no segment, and a single vertex has no neighbour
  // even when closed.
  if (index + 1 == n && (!isClosed() || n == 1)) return kPoint;
  const LwVertex& a = m_data.vertices[index];
  const LwVertex& b = m_data.vertices[(index + 1) % n];
  // Tested before the bulge, so a segment with equal ends is kCoincident even if it carries a
  // bulge.
  if (a.point.isEqualTo(b.point)) return kCoincident;
  return a.bulge == 0.0 ? kLine : kArc;  // exact: a straight segment is filed with bulge 0
}

namespace {
// The segment from vertex index to the next as a path segment in WCS.
trlvhost::CurveSegment segmentOf(const LwPolylineData& data, unsigned int index) {
  const LwVertex& a = data.vertices[index];
  const LwVertex& b = data.vertices[(index + 1) % data.vertices.size()];
  // A temporary path turns the bulge into centre, radius and sweep. The caller must have checked
  // through segType that the segment exists and has distinct ends.
  trlvhost::CurvePath path;
  path.addBulge(trlvhost::ocsPointToWorld(a.point, data.elevation, data.normal),
                trlvhost::ocsPointToWorld(b.point, data.elevation, data.normal), a.bulge,
                data.normal, 0.0, 1.0);
  return path.segments().front();
}
}  // namespace

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int index, AcGeLineSeg3d& line) const {
  // Any other kind, such as an arc, a bad index or the last vertex of an open polyline, gives
  // eInvalidIndex. This also keeps an empty vertex list away from the modulo in segmentOf.
  if (segType(index) != kLine) return Acad::eInvalidIndex;
  trlvhost::CurveSegment s = segmentOf(m_data, index);
  line = AcGeLineSeg3d(s.start, s.end);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int index, AcGeCircArc3d& arc) const {
  if (segType(index) != kArc) return Acad::eInvalidIndex;
  trlvhost::CurveSegment s = segmentOf(m_data, index);
  arc = AcGeCircArc3d(s.center, s.normal, s.xAxis, s.radius, s.startAngle,
                      s.startAngle + s.sweep);
  return Acad::eOk;
}

// Each vertex moves through WCS into the OCS of the new normal; the elevation follows the
// first vertex (the polyline stays planar under any affine map).
Acad::ErrorStatus AcDbPolyline::transformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  bool uniform = trlvhost::isUniformScale(xform);
  // A circular arc under a non-uniform scale would become elliptical, which a bulge cannot
  // express. The refusal comes before any member changes.
  if (!uniform && !isOnlyLines()) return Acad::eNotApplicable;
  AcGeVector3d normal = trlvhost::transformedNormal(m_data.normal, xform);
  AcGeMatrix3d toOcs = AcGeMatrix3d::worldToPlane(normal) * xform;
  bool mirror = trlvhost::isMirroring(xform);
  double widthScale = trlvhost::uniformScale(xform);
  // Gives an elevation even when there are no vertices to take it from.
  AcGePoint3d base = toOcs * trlvhost::ocsPointToWorld({0, 0}, m_data.elevation, m_data.normal);
  double elevation = base.z;
  for (LwVertex& v : m_data.vertices) {
    // Needs the old elevation and normal, which is why both are replaced only after the loop.
    AcGePoint3d local = toOcs * trlvhost::ocsPointToWorld(v.point, m_data.elevation, m_data.normal);
    v.point = {local.x, local.y};
    // Overwritten on each pass, so with vertices present the last one's z is what gets stored.
    elevation = local.z;
    // Mirroring reverses the turning direction, so a bulge of 0.5 becomes -0.5.
    if (mirror) v.bulge = -v.bulge;
    v.startWidth *= widthScale;
    v.endWidth *= widthScale;
  }
  m_data.constantWidth *= widthScale;
  m_data.elevation = elevation;
  m_data.normal = normal;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getCurvePath(trlvhost::CurvePath& path) const {
  std::size_t n = m_data.vertices.size();
  // Four vertices give 4 segments when closed and 3 when open, with segment i covering parameters
  // i to i + 1. A closed polyline with one vertex would count one segment, which the n >= 2 test
  // drops.
  std::size_t segments = isClosed() ? n : (n == 0 ? 0 : n - 1);
  for (std::size_t i = 0; i < segments && n >= 2; ++i) {
    const LwVertex& a = m_data.vertices[i];
    const LwVertex& b = m_data.vertices[(i + 1) % n];
    path.addBulge(trlvhost::ocsPointToWorld(a.point, m_data.elevation, m_data.normal),
                  trlvhost::ocsPointToWorld(b.point, m_data.elevation, m_data.normal), a.bulge,
                  m_data.normal, static_cast<double>(i), static_cast<double>(i + 1));
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::dxfInFields(AcDbDxfFiler* filer) {
  return trlvhost::readEntityFields(
      *this, filer, [&] { return AcDbCurve::dxfInFields(filer); }, m_data, [&](LwPolylineData& d) {
        // Vertices are appended while reading, so old ones must go first, and an old constant
        // width must not stand in for a missing 43.
        d.vertices.clear();
        d.constantWidth = 0.0;
        Acad::ErrorStatus es = trlvhost::readSection(
            filer, "AcDbPolyline", std::span(kHeadFields), d,
            [&](const resbuf& item) { return readVertexGroup(item, d); });
        if (es != Acad::eOk) return es;
        if (!trlvhost::normalizeFiled(d.normal)) return Acad::eInvalidInput;
        // Done after the whole section, when the constant width is final. With 43 at 0.5, a vertex
        // that files only a 40 of 0.2 ends up with widths 0.2 and 0.5.
        for (LwVertex& v : d.vertices) {
          if (v.startWidth == kWidthNotFiled) v.startWidth = d.constantWidth;
          if (v.endWidth == kWidthNotFiled) v.endWidth = d.constantWidth;
        }
        return Acad::eOk;
      });
}

Acad::ErrorStatus AcDbPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  // From here on each step runs only if the ones before it succeeded, so the first error is the
  // one returned.
  if (es == Acad::eOk) es = filer->writeString(100, "AcDbPolyline");
  if (es == Acad::eOk) es = filer->writeInt32(90, static_cast<std::int32_t>(m_data.vertices.size()));
  if (es == Acad::eOk) es = filer->writeInt16(70, m_data.flags);
  double width = 0.0;
  bool constant = commonWidth(m_data, width);
  // A common width of 0 is not filed at all, since reading starts from 0.
  if (es == Acad::eOk && constant && width != 0.0) es = filer->writeDouble(43, width);
  if (es == Acad::eOk) es = filer->writeDouble(38, m_data.elevation);
  if (es == Acad::eOk) es = trlvhost::writeValue(filer, 39, m_data.thickness);
  if (es == Acad::eOk) es = writeVertices(filer, m_data, !constant);
  if (es == Acad::eOk) es = filer->writeVector3d(210, m_data.normal);
  return es;
}
