// VERTEX: the vertices of 2D and 3D polylines and polyface meshes, and the face records.
// One table says which groups each kind files after its subclass marker.
#include <array>
#include <cstring>

#include "db/entities/entity_common.h"
#include "rx/host_class.h"

// Keeps every kind of vertex in one VertexData, so that AcDbVertex can read and write them all.
// vertexSubclass() picks a row of kKinds, which gives the marker and the groups, and kindFlags()
// supplies the flag bits that mark the kind. The derived classes add constructors, setters and
// their own reading of the flags. Face records use the same path but hold four signed vertex
// numbers, where a negative sign hides the edge at that corner.
TRLV_HOST_CLASS(AcDbVertex, AcDbEntity, "", nullptr)
TRLV_HOST_CONCRETE_CLASS(AcDb2dVertex, AcDbVertex, "VERTEX")
TRLV_HOST_CONCRETE_CLASS(AcDb3dPolylineVertex, AcDbVertex, "VERTEX")
TRLV_HOST_CONCRETE_CLASS(AcDbPolyFaceMeshVertex, AcDbVertex, "VERTEX")
TRLV_HOST_CONCRETE_CLASS(AcDbFaceRecord, AcDbVertex, "VERTEX")

namespace {
using trlvhost::DxfField;
using trlvhost::VertexData;

const DxfField<VertexData> k2dFields[] = {
    {10, &VertexData::position},   {40, &VertexData::startWidth}, {41, &VertexData::endWidth},
    {42, &VertexData::bulge},      {70, &VertexData::flags},      {50, &VertexData::tangent},
};
const DxfField<VertexData> kPointFields[] = {
    {10, &VertexData::position},
    {70, &VertexData::flags},
};
const DxfField<VertexData> kFaceFields[] = {
    {10, &VertexData::position}, {70, &VertexData::flags}, {71, &VertexData::face0},
    {72, &VertexData::face1},    {73, &VertexData::face2}, {74, &VertexData::face3},
};

// One row for each kind. The span only refers to a table above, which has static storage and so
// outlives the row.
struct VertexKind {
  const char* subclass;
  std::span<const DxfField<VertexData>> fields;
  // Face records are written by some programs without the AcDbVertex marker.
  bool vertexMarkerOptional;
};
const VertexKind kKinds[] = {
    {"AcDb2dVertex", k2dFields, false},
    {"AcDb3dPolylineVertex", kPointFields, false},
    {"AcDbPolyFaceMeshVertex", kPointFields, false},
    {"AcDbFaceRecord", kFaceFields, true},
};

// A name without a row falls back to the 2D vertex, so a new kind needs its row in kKinds, or it
// is read and written with the 2D marker and groups.
const VertexKind& kindOf(const char* subclass) {
  for (const VertexKind& kind : kKinds)
    if (std::strcmp(kind.subclass, subclass) == 0) return kind;
  return kKinds[0];
}

// Lets a corner number from 0 to 3 choose the field. Nothing checks the range here, so callers
// test faceIndex before they index.
constexpr std::int16_t VertexData::*kFaceCorners[4] = {&VertexData::face0, &VertexData::face1,
                                                      &VertexData::face2, &VertexData::face3};
}  // namespace

// --- AcDbVertex ---------------------------------------------------------------------------

trlvhost::VertexData AcDbVertex::vertexData() const {
  // Adds the kind's bits to a copy and leaves m_data alone. The constructors set no flags, so this
  // is how a newly built vertex is filed with the right ones.
  VertexData data = m_data;
  data.flags = static_cast<std::int16_t>(data.flags | kindFlags());
  return data;
}

Acad::ErrorStatus AcDbVertex::setVertexData(const trlvhost::VertexData& data) {
  return trlvhost::setField(this, m_data, data);
}

Acad::ErrorStatus AcDbVertex::transformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  // Only the position moves; widths, bulge and tangent keep their values.
  m_data.position.transformBy(xform);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbVertex::getGeomExtents(AcDbExtents& extents) const {
  // A single point: both corners of the box are the position.
  extents = AcDbExtents(m_data.position, m_data.position);
  return Acad::eOk;
}

// The polyline draws its vertices; a vertex alone draws nothing.
bool AcDbVertex::worldDraw(AcGiWorldDraw* /*mode*/) { return true; }

Acad::ErrorStatus AcDbVertex::dxfInFields(AcDbDxfFiler* filer) {
  const VertexKind& kind = kindOf(vertexSubclass());
  return trlvhost::readEntityFields(
      *this, filer, [&] { return AcDbEntity::dxfInFields(filer); }, m_data, [&](VertexData& d) {
        bool marked = false;
        Acad::ErrorStatus es = trlvhost::enterSection(filer, "AcDbVertex", marked);
        // Where the marker is optional the error is dropped, and the status of the subclass
        // section read next decides instead.
        if (es != Acad::eOk && !kind.vertexMarkerOptional) return es;
        es = trlvhost::readSection(filer, kind.subclass, kind.fields, d);
        // Comes after the read, as group 70 from the file replaces the flags and may lack the
        // kind's bits.
        d.flags = static_cast<std::int16_t>(d.flags | kindFlags());
        return es;
      });
}

Acad::ErrorStatus AcDbVertex::dxfOutFields(AcDbDxfFiler* filer) const {
  const VertexKind& kind = kindOf(vertexSubclass());
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  // Written for face records too, although reading them does without it.
  if (es == Acad::eOk) es = filer->writeString(100, "AcDbVertex");
  if (es != Acad::eOk) return es;
  return trlvhost::writeSection(filer, kind.subclass, kind.fields, vertexData());
}

// --- the vertex kinds -----------------------------------------------------------------------

AcDb2dVertex::AcDb2dVertex(const AcGePoint3d& position, double bulge, double startWidth,
                           double endWidth) {
  m_data.position = position;
  m_data.bulge = bulge;
  m_data.startWidth = startWidth;
  m_data.endWidth = endWidth;
}

// The first bit found wins, in the order 16, 8, 1: flags of 17 give a spline control vertex, not a
// curve-fit one.
AcDb::Vertex2dType AcDb2dVertex::vertexType() const {
  if ((m_data.flags & 16) != 0) return AcDb::k2dSplineCtlVertex;
  if ((m_data.flags & 8) != 0) return AcDb::k2dSplineFitVertex;
  if ((m_data.flags & 1) != 0) return AcDb::k2dCurveFitVertex;
  return AcDb::k2dVertex;
}

Acad::ErrorStatus AcDb2dVertex::setPosition(const AcGePoint3d& position) {
  return trlvhost::setField(this, m_data.position, position);
}
Acad::ErrorStatus AcDb2dVertex::setStartWidth(double width) {
  return trlvhost::setField(this, m_data.startWidth, width);
}
Acad::ErrorStatus AcDb2dVertex::setEndWidth(double width) {
  return trlvhost::setField(this, m_data.endWidth, width);
}
Acad::ErrorStatus AcDb2dVertex::setBulge(double bulge) {
  return trlvhost::setField(this, m_data.bulge, bulge);
}
Acad::ErrorStatus AcDb2dVertex::setTangent(double tangent) {
  return trlvhost::setField(this, m_data.tangent, tangent);
}

AcDb3dPolylineVertex::AcDb3dPolylineVertex(const AcGePoint3d& position) {
  m_data.position = position;
}

// The control bit goes before the fit bit, so flags of 24 give a control vertex. Other bits do not
// affect the type.
AcDb::Vertex3dType AcDb3dPolylineVertex::vertexType() const {
  if ((m_data.flags & 16) != 0) return AcDb::k3dControlVertex;
  if ((m_data.flags & 8) != 0) return AcDb::k3dFitVertex;
  return AcDb::k3dSimpleVertex;
}

Acad::ErrorStatus AcDb3dPolylineVertex::setPosition(const AcGePoint3d& position) {
  return trlvhost::setField(this, m_data.position, position);
}

AcDbPolyFaceMeshVertex::AcDbPolyFaceMeshVertex(const AcGePoint3d& position) {
  m_data.position = position;
}

Acad::ErrorStatus AcDbPolyFaceMeshVertex::setPosition(const AcGePoint3d& position) {
  return trlvhost::setField(this, m_data.position, position);
}

// --- face records ---------------------------------------------------------------------------

AcDbFaceRecord::AcDbFaceRecord(std::int16_t vtx0, std::int16_t vtx1, std::int16_t vtx2,
                               std::int16_t vtx3) {
  // The numbers are stored with their signs, so -2 names vertex 2 and hides that corner's edge
  // from the start.
  m_data.face0 = vtx0;
  m_data.face1 = vtx1;
  m_data.face2 = vtx2;
  m_data.face3 = vtx3;
}

Acad::ErrorStatus AcDbFaceRecord::getVertexAt(std::uint16_t faceIndex, std::int16_t& vtxIndex) const {
  if (faceIndex >= 4) return Acad::eInvalidIndex;
  std::int16_t v = m_data.*kFaceCorners[faceIndex];
  // Drops the sign, so a stored -7 answers 7; isEdgeVisibleAt tells the rest.
  vtxIndex = static_cast<std::int16_t>(v < 0 ? -v : v);
  return Acad::eOk;
}

// The visibility of the corner's edge is kept.
Acad::ErrorStatus AcDbFaceRecord::setVertexAt(std::uint16_t faceIndex, std::int16_t vtxIndex) {
  // A negative number is refused because the sign is reserved for visibility.
  if (faceIndex >= 4 || vtxIndex < 0) return Acad::eInvalidIndex;
  std::int16_t& v = m_data.*kFaceCorners[faceIndex];
  // The old sign goes onto the new number: a corner of -3 set to 5 becomes -5.
  return trlvhost::setField(this, v, static_cast<std::int16_t>(v < 0 ? -vtxIndex : vtxIndex));
}

Acad::ErrorStatus AcDbFaceRecord::isEdgeVisibleAt(std::uint16_t faceIndex, bool& visible) const {
  if (faceIndex >= 4) return Acad::eInvalidIndex;
  // Zero has no sign to carry, so a corner of 0 counts as visible.
  visible = m_data.*kFaceCorners[faceIndex] >= 0;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbFaceRecord::makeEdgeVisibleAt(std::uint16_t faceIndex) {
  if (faceIndex >= 4) return Acad::eInvalidIndex;
  std::int16_t& v = m_data.*kFaceCorners[faceIndex];
  // Removes the sign only if there is one, so a second call changes nothing.
  return trlvhost::setField(this, v, static_cast<std::int16_t>(v < 0 ? -v : v));
}

Acad::ErrorStatus AcDbFaceRecord::makeEdgeInvisibleAt(std::uint16_t faceIndex) {
  if (faceIndex >= 4) return Acad::eInvalidIndex;
  std::int16_t& v = m_data.*kFaceCorners[faceIndex];
  // Negates only a positive number. A corner that is already hidden is not turned visible again,
  // and a 0 stays 0.
  return trlvhost::setField(this, v, static_cast<std::int16_t>(v > 0 ? -v : v));
}

// A face record has no place of its own: it names vertices of the mesh.
Acad::ErrorStatus AcDbFaceRecord::transformBy(const AcGeMatrix3d& /*xform*/) {
  // Nothing is changed, yet the call still requires write access, as it does for a vertex that
  // moves.
  assertWriteEnabled();
  return Acad::eOk;
}

// The vertex numbers alone give no coordinates, so the caller's extents are left untouched.
Acad::ErrorStatus AcDbFaceRecord::getGeomExtents(AcDbExtents& /*extents*/) const {
  return Acad::eNotApplicable;
}

bool AcDbFaceRecord::worldDraw(AcGiWorldDraw* /*mode*/) { return true; }
