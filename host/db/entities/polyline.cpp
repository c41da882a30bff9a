// POLYLINE: the header of 2D and 3D polylines and polyface meshes, and the VERTEX sub-entities
// it owns up to its SEQEND.
#include <cstring>

#include "db/entities/entity_common.h"
#include "db/entities/entity_draw.h"
#include "db/entities/entity_geometry.h"
#include "db/entities/sub_entity_list.h"
#include "rx/host_class.h"

// Implements the polylines whose vertices are entities of their own, held in a SubEntityList, with
// the header values in m_data. The base class does the shared work of appending, transforming,
// reading and writing, and asks the concrete class for its subclass name, its kind flags, the
// sub-entities it takes and how a vertex moves. Geometry queries first copy the vertices out
// through vertexData. 2D vertices depend on the header's elevation and normal, so transformBy must
// move them before it changes the header.
TRLV_HOST_CLASS(AcDbPolylineBase, AcDbCurve, "", nullptr)
TRLV_HOST_CONCRETE_CLASS(AcDb2dPolyline, AcDbPolylineBase, "POLYLINE")
TRLV_HOST_CONCRETE_CLASS(AcDb3dPolyline, AcDbPolylineBase, "POLYLINE")
TRLV_HOST_CONCRETE_CLASS(AcDbPolyFaceMesh, AcDbPolylineBase, "POLYLINE")

namespace {
using trlvhost::DxfField;
using trlvhost::PolylineData;
using trlvhost::VertexData;

// Groups after the subclass marker, the obsolete 66 and the elevation point 10.
const DxfField<PolylineData> k2dFields[] = {
    {39, &PolylineData::thickness},        {70, &PolylineData::flags},
    {40, &PolylineData::defaultStartWidth}, {41, &PolylineData::defaultEndWidth},
    {75, &PolylineData::curveType},        {210, &PolylineData::normal},
};
// The only table group for a 3D polyline; other known header groups are accepted and dropped by
// readHeaderGroup.
const DxfField<PolylineData> k3dFields[] = {
    {70, &PolylineData::flags},
};
// On writing, the two counts come from filedHeader, which recounts them from the sub-entities.
const DxfField<PolylineData> kMeshFields[] = {
    {70, &PolylineData::flags},
    {71, &PolylineData::meshM},
    {72, &PolylineData::meshN},
};

// Ties a subclass marker to the table used for both reading and writing that header.
struct PolylineKind {
  const char* subclass;
  std::span<const DxfField<PolylineData>> fields;
};
// The 2D entry must stay first, because fieldsOf falls back to it.
const PolylineKind kKinds[] = {
    {"AcDb2dPolyline", k2dFields},
    {"AcDb3dPolyline", k3dFields},
    {"AcDbPolyFaceMesh", kMeshFields},
};

// Compares the text of the names, not the pointers. An unknown name gets the 2D table.
std::span<const DxfField<PolylineData>> fieldsOf(const char* subclass) {
  for (const PolylineKind& kind : kKinds)
    if (std::strcmp(kind.subclass, subclass) == 0) return kind.fields;
  return kKinds[0].fields;
}

// Groups other writers put on a POLYLINE header that the host does not keep: surface densities.
Acad::ErrorStatus readHeaderGroup(const resbuf& item, PolylineData& data) {
  // Accepted without being kept; dxfOutFields writes this group as 1 in any case.
  if (item.restype == 66) return Acad::eOk;
  if (item.restype == 10) {
    // Only z carries data; the header is written back as (0, 0, elevation).
    data.elevation = item.resval.rpoint[2];
    return Acad::eOk;
  }
  // Some of these are in the 2D or mesh table but not in the others. A 3D header that carries 39
  // or 210, for example, gets eOk here instead of eNotHandled.
  return trlvhost::isOneOf(item.restype, {39, 40, 41, 71, 72, 73, 74, 75, 210}) ? Acad::eOk
                                                                               : Acad::eNotHandled;
}

bool anyBulge(const std::vector<VertexData>& vertices) {
  for (const VertexData& v : vertices)
    if (v.bulge != 0.0) return true;  // exact: straight segments are filed with bulge 0
  return false;
}

}  // namespace

// --- AcDbPolylineBase -----------------------------------------------------------------------

AcDbPolylineBase::AcDbPolylineBase()
    : m_vertices(std::make_unique<trlvhost::SubEntityList>(this)) {}

AcDbPolylineBase::~AcDbPolylineBase() = default;

Acad::ErrorStatus AcDbPolylineBase::appendVertex(AcDbVertex* vertex) {
  return appendSubEntity(vertex, nullptr);
}

Acad::ErrorStatus AcDbPolylineBase::appendVertex(AcDbObjectId& id, AcDbVertex* vertex) {
  return appendSubEntity(vertex, &id);
}

Acad::ErrorStatus AcDbPolylineBase::appendSubEntity(AcDbEntity* sub, AcDbObjectId* id) {
  // Each concrete class decides which types it takes. A refused entity is never handed to the
  // list, so it stays with the caller.
  if (!takesSubEntity(sub)) return Acad::eInvalidInput;
  assertWriteEnabled();
  return m_vertices->append(sub, id);
}

Acad::ErrorStatus AcDbPolylineBase::setSequenceEnd(AcDbSequenceEnd* seqend) {
  assertWriteEnabled();
  return m_vertices->setSequenceEnd(seqend);
}

AcDbObjectIdArray AcDbPolylineBase::subEntityIds() const { return m_vertices->ids(true); }
AcDbObjectId AcDbPolylineBase::sequenceEndId() const { return m_vertices->sequenceEndId(); }

AcDbObjectIterator* AcDbPolylineBase::vertexIterator() const {
  // Nothing here keeps the iterator, so the caller has to delete it.
  auto* iterator = new AcDbObjectIterator(m_vertices->ids(false));
  iterator->setPending(m_vertices->held());
  return iterator;
}

int AcDbPolylineBase::numVertices() const { return static_cast<int>(m_vertices->size()); }

Acad::ErrorStatus AcDbPolylineBase::makeClosed() {
  // Sets bit 1 and leaves the others: 8 becomes 9. No vertex is added; getCurvePath wraps from the
  // last vertex to the first.
  return trlvhost::setField(this, m_data.flags, static_cast<std::int16_t>(m_data.flags | 1));
}

Acad::ErrorStatus AcDbPolylineBase::makeOpen() {
  return trlvhost::setField(this, m_data.flags, static_cast<std::int16_t>(m_data.flags & ~1));
}

Acad::ErrorStatus AcDbPolylineBase::vertexData(std::vector<trlvhost::VertexData>& vertices) const {
  // The output never mixes with earlier content. After an error it may still hold the vertices
  // that could be read, which filedHeader uses and the other callers discard.
  vertices.clear();
  return m_vertices->forEach([&](const AcDbEntity& sub) {
    // The unchecked cast relies on takesSubEntity having let in only vertex types.
    vertices.push_back(static_cast<const AcDbVertex&>(sub).vertexData());
  });
}

AcGePoint3d AcDbPolylineBase::transformVertex(const AcGePoint3d& position,
                                              const AcGeMatrix3d& xform,
                                              const AcGeVector3d& /*newNormal*/) const {
  // Vertices outside a 2D polyline are stored as world points, so the matrix is enough and the
  // normal goes unused.
  return xform * position;
}

Acad::ErrorStatus AcDbPolylineBase::transformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // The vertices are copied out first so that an unreadable one, or a bulge under a non-uniform
  // scale, is refused before anything is changed.
  std::vector<VertexData> vertices;
  Acad::ErrorStatus es = vertexData(vertices);
  if (es != Acad::eOk) return es;
  if (!trlvhost::isUniformScale(xform) && anyBulge(vertices)) return Acad::eNotApplicable;
  AcGeVector3d normal = trlvhost::transformedNormal(m_data.normal, xform);
  bool mirror = trlvhost::isMirroring(xform);
  double widthScale = trlvhost::uniformScale(xform);
  es = m_vertices->forEachForWrite([&](AcDbEntity& sub) {
    auto& vertex = static_cast<AcDbVertex&>(sub);
    VertexData d = vertex.vertexData();
    // The 2D override reads the old elevation and normal from m_data, so the header must not be
    // updated until this pass is over.
    d.position = transformVertex(d.position, xform, normal);
    if (mirror) d.bulge = -d.bulge;
    d.startWidth *= widthScale;
    d.endWidth *= widthScale;
    return vertex.setVertexData(d);
  });
  if (es != Acad::eOk) return es;
  // Also needs the old header. For a 2D polyline at elevation 2 with normal Z, a move by (0,0,3)
  // takes the origin of its plane to z = 5, the new elevation.
  AcGePoint3d base = transformVertex(AcGePoint3d::kOrigin, xform, normal);
  m_data.elevation = base.z;
  m_data.normal = normal;
  m_data.defaultStartWidth *= widthScale;
  m_data.defaultEndWidth *= widthScale;
  return Acad::eOk;
}

// Vertices appended earlier follow their header into the database.
Acad::ErrorStatus AcDbPolylineBase::hostAddedToDatabase() { return m_vertices->addToDatabase(); }

Acad::ErrorStatus AcDbPolylineBase::subErase(bool erasing) {
  // The flag is passed on for both values, so the vertices are erased and restored together with
  // the header.
  return m_vertices->setErased(erasing);
}

Acad::ErrorStatus AcDbPolylineBase::dxfInFields(AcDbDxfFiler* filer) {
  auto fields = fieldsOf(polylineSubclass());
  return trlvhost::readEntityFields(
      *this, filer, [&] { return AcDbCurve::dxfInFields(filer); }, m_data, [&](PolylineData& d) {
        Acad::ErrorStatus es = trlvhost::readSection(
            filer, polylineSubclass(), fields, d,
            [&](const resbuf& item) { return readHeaderGroup(item, d); });
        if (es != Acad::eOk) return es;
        if (!trlvhost::normalizeFiled(d.normal)) return Acad::eInvalidInput;
        // Adds the bits that mark this kind of polyline, even if the header read did not have
        // them.
        d.flags = static_cast<std::int16_t>(d.flags | kindFlags());
        return Acad::eOk;
      });
}

Acad::ErrorStatus AcDbPolylineBase::dxfOutFields(AcDbDxfFiler* filer) const {
  // A copy is changed, so writing leaves m_data alone. The mesh supplies fresh counts through
  // filedHeader.
  PolylineData filed = filedHeader();
  filed.flags = static_cast<std::int16_t>(filed.flags | kindFlags());
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es == Acad::eOk) es = filer->writeString(100, polylineSubclass());
  if (es == Acad::eOk) es = filer->writeInt16(66, 1);
  if (es == Acad::eOk) es = filer->writePoint3d(10, AcGePoint3d(0, 0, filed.elevation));
  if (es != Acad::eOk) return es;
  return trlvhost::writeFields(filer, fieldsOf(polylineSubclass()), filed);
}

// --- AcDb2dPolyline -------------------------------------------------------------------------

AcDb2dPolyline::AcDb2dPolyline(AcDb::Poly2dType type, const std::vector<AcGePoint3d>& vertices,
                               double elevation, bool closed, double defaultStartWidth,
                               double defaultEndWidth, const AcGeVector3d& normal) {
  // Indexed by the enum value, so the table must keep the order and length of Poly2dType.
  static const std::int16_t kCurveTypes[] = {0, 0, 5, 6};
  m_data.curveType = kCurveTypes[type];
  // A closed cubic spline gets flags 1 | 4 = 5 and curve type 6, from which polyType finds
  // k2dCubicSplinePoly again.
  m_data.flags = static_cast<std::int16_t>((closed ? 1 : 0) | (type == AcDb::k2dFitCurvePoly ? 2 : 0) |
                                           (type >= AcDb::k2dQuadSplinePoly ? 4 : 0));
  m_data.elevation = elevation;
  m_data.defaultStartWidth = defaultStartWidth;
  m_data.defaultEndWidth = defaultEndWidth;
  // Brought to unit length because the argument may have any length.
  m_data.normal = normal.normal();
  // The z of each given point is replaced by the common elevation. The appends work inside the
  // constructor because the object is already an AcDb2dPolyline, so its own takesSubEntity is the
  // one called.
  for (const AcGePoint3d& p : vertices)
    (void)appendVertex(new AcDb2dVertex(AcGePoint3d(p.x, p.y, elevation), 0.0, defaultStartWidth,
                                        defaultEndWidth));  // a new polyline takes any vertex
}

AcDb::Poly2dType AcDb2dPolyline::polyType() const {
  // The spline bit wins over the fit bit, and a spline with any curve type other than 5 counts as
  // cubic.
  if ((m_data.flags & 4) != 0)
    return m_data.curveType == 5 ? AcDb::k2dQuadSplinePoly : AcDb::k2dCubicSplinePoly;
  return (m_data.flags & 2) != 0 ? AcDb::k2dFitCurvePoly : AcDb::k2dSimplePoly;
}

Acad::ErrorStatus AcDb2dPolyline::setElevation(double elevation) {
  // The vertices need no update: vertexPosition, transformVertex and getCurvePath take the height
  // from the header and ignore a vertex's own z.
  return trlvhost::setField(this, m_data.elevation, elevation);
}
Acad::ErrorStatus AcDb2dPolyline::setThickness(double thickness) {
  return trlvhost::setField(this, m_data.thickness, thickness);
}
Acad::ErrorStatus AcDb2dPolyline::setNormal(const AcGeVector3d& normal) {
  return trlvhost::setNormalField(this, m_data.normal, normal);
}

AcGePoint3d AcDb2dPolyline::vertexPosition(const AcDb2dVertex& vertex) const {
  AcGePoint3d p = vertex.position();
  return trlvhost::ocsPointToWorld({p.x, p.y}, m_data.elevation, m_data.normal);
}

bool AcDb2dPolyline::takesSubEntity(const AcDbEntity* sub) const {
  return AcDb2dVertex::cast(sub) != nullptr;
}

AcGePoint3d AcDb2dPolyline::transformVertex(const AcGePoint3d& position, const AcGeMatrix3d& xform,
                                            const AcGeVector3d& newNormal) const {
  // Goes from the old plane to the world, through the matrix, then into the plane of the new
  // normal. The z of the result is the height above that plane, which transformBy uses as the new
  // elevation.
  AcGePoint3d world = trlvhost::ocsPointToWorld({position.x, position.y}, m_data.elevation,
                                                m_data.normal);
  return AcGeMatrix3d::worldToPlane(newNormal) * (xform * world);
}

Acad::ErrorStatus AcDb2dPolyline::getCurvePath(trlvhost::CurvePath& path) const {
  std::vector<VertexData> vertices;
  Acad::ErrorStatus es = vertexData(vertices);
  if (es != Acad::eOk) return es;
  std::size_t n = vertices.size();
  // Three vertices give 2 segments when open and 3 when closed, with parameters 0 to 2 or 0 to 3.
  // Fewer than two vertices leave the path as it was, with eOk.
  std::size_t segments = isClosed() ? n : (n == 0 ? 0 : n - 1);
  for (std::size_t i = 0; i < segments && n >= 2; ++i) {
    const VertexData& a = vertices[i];
    const VertexData& b = vertices[(i + 1) % n];
    path.addBulge(trlvhost::ocsPointToWorld({a.position.x, a.position.y}, m_data.elevation, m_data.normal),
                  trlvhost::ocsPointToWorld({b.position.x, b.position.y}, m_data.elevation, m_data.normal),
                  a.bulge, m_data.normal, static_cast<double>(i), static_cast<double>(i + 1));
  }
  return Acad::eOk;
}

// --- AcDb3dPolyline -------------------------------------------------------------------------

AcDb3dPolyline::AcDb3dPolyline() { m_data.flags = kindFlags(); }

AcDb3dPolyline::AcDb3dPolyline(AcDb::Poly3dType type, const std::vector<AcGePoint3d>& vertices,
                               bool closed) {
  // Both spline kinds share bit 4; the curve type, 5 or 6, tells them apart.
  m_data.flags = static_cast<std::int16_t>(kindFlags() | (closed ? 1 : 0) |
                                           (type != AcDb::k3dSimplePoly ? 4 : 0));
  m_data.curveType = type == AcDb::k3dQuadSplinePoly ? 5 : (type == AcDb::k3dCubicSplinePoly ? 6 : 0);
  for (const AcGePoint3d& p : vertices)
    (void)appendVertex(new AcDb3dPolylineVertex(p));  // a new polyline takes any vertex
}

bool AcDb3dPolyline::takesSubEntity(const AcDbEntity* sub) const {
  return AcDb3dPolylineVertex::cast(sub) != nullptr;
}

Acad::ErrorStatus AcDb3dPolyline::getCurvePath(trlvhost::CurvePath& path) const {
  std::vector<VertexData> vertices;
  Acad::ErrorStatus es = vertexData(vertices);
  if (es != Acad::eOk) return es;
  std::size_t n = vertices.size();
  // Counts segments as the 2D polyline does, but every segment is straight, so bulges are not
  // looked at.
  std::size_t segments = isClosed() ? n : (n == 0 ? 0 : n - 1);
  for (std::size_t i = 0; i < segments && n >= 2; ++i)
    path.addLine(vertices[i].position, vertices[(i + 1) % n].position, static_cast<double>(i),
                 static_cast<double>(i + 1));
  return Acad::eOk;
}

// --- AcDbPolyFaceMesh -----------------------------------------------------------------------

namespace {
// A sub-entity is a face when bit 64 is clear; vertices that hold a position have it set.
bool isFace(const VertexData& v) { return (v.flags & 64) == 0; }
}  // namespace

AcDbPolyFaceMesh::AcDbPolyFaceMesh() { m_data.flags = kindFlags(); }

bool AcDbPolyFaceMesh::takesSubEntity(const AcDbEntity* sub) const {
  // Vertices and faces share one list, so later code separates them with isFace.
  return AcDbPolyFaceMeshVertex::cast(sub) != nullptr || AcDbFaceRecord::cast(sub) != nullptr;
}

Acad::ErrorStatus AcDbPolyFaceMesh::appendFaceRecord(AcDbFaceRecord* face) {
  return appendSubEntity(face, nullptr);
}

// Hides the base numVertices, which gives the size of the whole list, faces included. Each call
// recounts the sub-entities.
std::int16_t AcDbPolyFaceMesh::numVertices() const { return filedHeader().meshM; }
std::int16_t AcDbPolyFaceMesh::numFaces() const { return filedHeader().meshN; }

trlvhost::PolylineData AcDbPolyFaceMesh::filedHeader() const {
  PolylineData filed = m_data;
  std::vector<VertexData> vertices;
  // Stored counts are dropped and built up again, so they follow later appends. A cube of 8
  // vertices and 6 faces gives meshM 8 and meshN 6.
  filed.meshM = filed.meshN = 0;
  // A sub-entity that cannot be read is left out of the counts, as it is of the picture.
  (void)vertexData(vertices);
  for (const VertexData& v : vertices) ++(isFace(v) ? filed.meshN : filed.meshM);
  return filed;
}

// A mesh is no curve: it has no path.
Acad::ErrorStatus AcDbPolyFaceMesh::getCurvePath(trlvhost::CurvePath& /*path*/) const {
  return Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbPolyFaceMesh::getGeomExtents(AcDbExtents& extents) const {
  return trlvhost::extentsByDrawing(*this, extents);
}

// Each face's visible edges between the vertices it names.
bool AcDbPolyFaceMesh::worldDraw(AcGiWorldDraw* mode) {
  std::vector<VertexData> subs;
  // If the sub-entities cannot all be read, nothing is drawn, since a missing vertex would shift
  // the numbers the faces use.
  if (vertexData(subs) != Acad::eOk) return true;
  // Positions are gathered in a pass of their own, because faces refer to vertices by their place
  // among the vertices alone, counted from 1.
  std::vector<AcGePoint3d> points;
  for (const VertexData& v : subs)
    if (!isFace(v)) points.push_back(v.position);
  for (const VertexData& face : subs) {
    if (!isFace(face)) continue;
    std::int16_t corners[4] = {face.face0, face.face1, face.face2, face.face3};
    // A fourth corner of 0 means a triangle, so the last edge runs from the third corner back to
    // the first.
    int count = corners[3] == 0 ? 3 : 4;
    for (int i = 0; i < count; ++i) {
      // The sign only says whether the edge leaving that corner is visible; the vertex number is
      // the absolute value.
      int from = std::abs(corners[i]), to = std::abs(corners[(i + 1) % count]);
      bool known = from >= 1 && to >= 1 && from <= static_cast<int>(points.size()) &&
                   to <= static_cast<int>(points.size());
      // Corners 1, 2, -3, 0 draw the edges 1-2 and 2-3 and hide 3-1. An edge whose vertex number
      // is 0 or beyond the list is skipped, which keeps the lookup below in range.
      if (corners[i] < 0 || !known) continue;
      AcGePoint3d edge[2] = {points[from - 1], points[to - 1]};
      mode->geometry().polyline(2, edge);
    }
  }
  return true;
}
