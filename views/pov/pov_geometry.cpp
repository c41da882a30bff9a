// Faces as POV-Ray polygons: a triangle closes on its first corner, a warped quadrilateral is
// split into two triangles; the layer's row of the material table gives the texture.
#include "views/pov/pov_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "core/floors/transfer_steps.h"
#include "core/geometry/collinear.h"
#include "core/geometry/tolerance.h"
#include "core/records/pov_materials.h"
#include "dbapi.h"
#include "dbentities.h"
#include "dbtables.h"
#include "views/face_node.h"
#include "views/format_text.h"
#include "views/pov/material_tables.h"
#include "views/render_layers.h"

namespace trlv {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Largest distance of a fourth corner from the plane of the other three at which a face still goes
// out as one polygon.
constexpr double kFlat = 2.220446049250313e-16;
// Below this sine of the tilt a face counts as horizontal and has no direction to turn its texture
// to.
constexpr double kTiny = 1.1920928955078125e-07;

struct Vec {
  double x, y, z;
};
Vec minus(const AcGePoint3d& a, const AcGePoint3d& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec cross(const Vec& a, const Vec& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Appends the optional ground plane and the drawing's faces to the scene text. write() loads the
// material table, then passes each selected entity to writeEntity, which writes a face or descends
// into a block; nested references come back through writeEntity with the combined transform. The
// settings and the scene are held by reference and must outlive the writer.
class PovGeometryWriter {
 public:
  PovGeometryWriter(const PovGeometrySettings& settings, std::string& scene)
      : m_settings(settings), m_scene(scene) {}

  void write();

 private:
  void writeEntity(AcDbEntity& entity, const AcGeMatrix3d* transform);
  void writeBlockFaces(const AcDbBlockReference& reference, const AcGeMatrix3d* parent);
  void writePolygon(const AcDbFace& face, const AcGeMatrix3d* transform);
  void writePolygonPoints(const AcGePoint3d* points[], int count, const std::string& layer);
  void writeTexture(const Vec& normal, const std::string& layer);
  void append(const char* format, ...) __attribute__((format(printf, 2, 3)));

  const PovGeometrySettings& m_settings;
  std::string& m_scene;
  // A copy, so that the drawing's record need not stay open while the faces are written. It stays
  // empty when there is no record, and then each layer gets a plain colour.
  PXR_LAYERPOV m_table;
};

void PovGeometryWriter::append(const char* format, ...) {
  va_list args;
  va_start(args, format);
  appendFormattedV(m_scene, format, args);
  va_end(args);
}

// Colour indices 1 to 7 pick from the list, so 3 gives "Green"; other indices give "Gray", and a
// layer for which no colour is found gives "Red". The scene must know these names, as POV-Ray's
// colors.inc declares them.
std::string povColorNameOfLayer(const std::string& name) {
  static const char* const kNames[] = {"Red", "Yellow", "Green", "Cyan", "Blue", "Magenta", "White"};
  AcCmColor colour;
  if (!baseLayerColour(name, colour)) return "Red";
  const int index = colour.colorIndex();
  return index >= 1 && index <= 7 ? kNames[index - 1] : "Gray";
}

// A layer without a row, or whose texture is empty or one blank, gets its colour. Mode 0 writes a
// pigment without the scale, mode 1 a scaled texture, mode 2 one also turned to the face; another
// mode writes nothing.
void PovGeometryWriter::writeTexture(const Vec& normal, const std::string& layer) {
  const PX_LAYERPOV* row = m_table.find(layer);
  if (row == nullptr || row->texture.empty() || row->texture == " ") {
    append(" pigment { color %s }\n", povColorNameOfLayer(layer).c_str());
    return;
  }
  const double s = row->scale * m_settings.textureScaleFactor;
  if (row->mode == 0) append("pigment { %s }\n", row->texture.c_str());
  if (row->mode == 1) append("texture { %s  scale %.2f }\n", row->texture.c_str(), s);
  if (row->mode != 2) return;
  Vec n = normal;
  // Turned to point upwards, so that the order of a face's corners does not change its texture and
  // the tilt stays within 0 to 90 degrees.
  if (n.z < 0) n = {-n.x, -n.y, -n.z};
  const double length = std::sqrt(dot(n, n));
  if (length > 0) n = {n.x / length, n.y / length, n.z / length};
  const double tilt = std::acos(std::clamp(n.z, -1.0, 1.0));
  const double sinTilt = std::sin(tilt);
  // A wall with normal (1,0,0) has a tilt of 90 degrees and a turn of acos(1) - 90 = -90. A
  // horizontal face would divide by zero here, so its turn is 0. The clamp keeps rounding from
  // taking acos out of its range.
  const double turn =
      std::fabs(sinTilt) < kTiny ? 0.0 : std::acos(std::clamp(n.x / sinTilt, -1.0, 1.0)) - kPi / 2;
  append("texture { %s\tscale <%.2f %.2f %.2f>  rotate <%f,%f,%f> }\n", row->texture.c_str(), s, s,
         s, tilt * 180.0 / kPi, 0.0, turn * 180.0 / kPi);
}

// The last point must repeat the first, since that is how POV-Ray closes a polygon, and count
// includes it. At least three points are needed, because the first three give the normal for the
// texture.
void PovGeometryWriter::writePolygonPoints(const AcGePoint3d* points[], int count,
                                           const std::string& layer) {
  append("polygon {\n   %d,", count);
  for (int i = 0; i < count; ++i) {
    append(" <%.16lf, %.16lf, %.16lf>", points[i]->x, points[i]->y, points[i]->z);
  }
  append("\n");
  writeTexture(cross(minus(*points[1], *points[0]), minus(*points[2], *points[0])), layer);
  append("}\n");
}

void PovGeometryWriter::writePolygon(const AcDbFace& face, const AcGeMatrix3d* transform) {
  if (layerFrozen(face)) return;
  const std::string layer = renderLayerName(face.layer());
  AcGePoint3d c[4];
  for (std::uint16_t i = 0; i < 4; ++i) {
    face.getVertexAt(i, c[i]);
    // Moved before the tests below, which must judge the corners where they end up: a block's
    // scale can change their distances.
    if (transform != nullptr) c[i].transformBy(*transform);
  }
  const auto point = [](const AcGePoint3d& p) { return Point3{p.x, p.y, p.z}; };
  // Corners on one line enclose no area and make no polygon.
  if (collinear4Rec({point(c[0]), point(c[1]), point(c[2]), point(c[3]), drawingTolerance})) return;
  // Corner k is left out of a triangle: k = 2 gives 0, 1, 3, 0. With k = 0 the points are 1, 2, 3,
  // 0, which relies on corner 0 coinciding with corner 1.
  const int k = faceCoincidentEdgeIndex(c);
  if (k >= 0) {
    const AcGePoint3d* points[4];
    int n = 0;
    for (int i = 0; i < 4; ++i) {
      if (i != k) points[n++] = &c[i];
    }
    points[3] = &c[0];
    writePolygonPoints(points, 4, layer);
    return;
  }
  const Vec normal = cross(minus(c[1], c[0]), minus(c[2], c[0]));
  const double length = std::sqrt(dot(normal, normal));
  // Distance of the fourth corner from the plane of the first three. Corners (0,0,0), (1,0,0),
  // (1,1,0), (0,1,0.5) give 0.5, so that face is split along the diagonal from 0 to 2, as a
  // POV-Ray polygon must be flat.
  if (length > 0 && std::fabs(dot(normal, minus(c[3], c[0]))) / length <= kFlat) {
    const AcGePoint3d* points[] = {&c[0], &c[1], &c[2], &c[3], &c[0]};
    writePolygonPoints(points, 5, layer);
    return;
  }
  const AcGePoint3d* first[] = {&c[0], &c[1], &c[2], &c[0]};
  const AcGePoint3d* second[] = {&c[2], &c[3], &c[0], &c[2]};
  writePolygonPoints(first, 4, layer);
  writePolygonPoints(second, 4, layer);
}

void PovGeometryWriter::writeEntity(AcDbEntity& entity, const AcGeMatrix3d* transform) {
  if (auto* face = AcDbFace::cast(&entity)) writePolygon(*face, transform);
  if (auto* reference = AcDbBlockReference::cast(&entity)) writeBlockFaces(*reference, transform);
}

void PovGeometryWriter::writeBlockFaces(const AcDbBlockReference& reference,
                                        const AcGeMatrix3d* parent) {
  // The block's own transform applies first, then the parent's; the other order would misplace
  // nested blocks.
  const AcGeMatrix3d transform =
      parent == nullptr ? reference.blockTransform() : *parent * reference.blockTransform();
  AcDbBlockTableRecord* block = nullptr;
  if (acdbOpenObject(block, reference.blockTableRecord(), AcDb::kForRead) != Acad::eOk) return;
  // The ids are taken out so that the block is closed again before its members, which may be
  // further references, are followed.
  const AcDbObjectIdArray ids = block->entityIds();
  block->close();
  for (AcDbObjectId id : ids) {
    AcDbEntity* entity = nullptr;
    if (id.isErased() || acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    writeEntity(*entity, &transform);
    entity->close();
  }
}

void PovGeometryWriter::write() {
  // Must come first: the ground plane and the faces both look up their texture in this table.
  if (TRLV_MATPOV* materials = openPovMaterials()) {
    copyLayerTable(m_table, materials->materials());
    materials->close();
  }
  if (m_settings.groundPlane) {
    append("plane { z, %.2f\n", m_settings.groundElevation);
    // The ground has no layer, so its material is the row stored under this name. Its vertical
    // normal leaves a mode 2 texture unturned.
    writeTexture({0.0, 0.0, 1.0}, "povRayPlane");
    append("}\n");
  }
  // Two passes put the drawing's own faces before those inside blocks; an entity that cannot be
  // opened is passed over.
  for (const char* type : {"3DFACE", "INSERT"}) {
    ResbufPtr filter(acutBuildList(RTDXF0, type, 0));
    for (const EntityRef& ref : selectEntities(filter.get())) {
      AcDbObjectId id;
      AcDbEntity* entity = nullptr;
      if (acdbGetObjectId(id, ref.data()) != Acad::eOk ||
          acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        continue;
      writeEntity(*entity, nullptr);
      entity->close();
    }
  }
}

}  // namespace

void writePovGeometry(const PovGeometrySettings& settings, std::string& scene) {
  PovGeometryWriter(settings, scene).write();
}

}  // namespace trlv
