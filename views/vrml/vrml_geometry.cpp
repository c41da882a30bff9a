// The world's faces: one Shape per layer group of model space and of each block reference,
// the faces of a group sharing its vertices.
#include <strings.h>

#include <memory>

#include "core/geometry/points.h"
#include "core/geometry/working_database.h"
#include "dbapi.h"
#include "dbentities.h"
#include "dbtables.h"
#include "views/face_node.h"
#include "views/render_layers.h"
#include "views/vrml/vrml_out.h"

namespace trlv {
namespace {

// Walks a block's entities, sorts the 3D faces into groups by rendering layer and appends each
// group to the world's text as one Shape. A block reference met on the way starts a walk of its
// own with its own groups, so its Shapes stand in the text before those of the block that holds
// it. Block transforms are multiplied on the way down, which puts the vertices in world
// coordinates. The material of a Shape joins the layer table's row with the colour of the
// drawing's layer.
struct VrmlMaterial {
  double ambient = 0.2;
  double shininess = 0.2;
  double transparency = 0.0;
  double diffuse[3] = {1.0, 0.0, 0.0};
  double specular[3] = {1.0, 0.0, 0.0};
};

// Maps 0..255 to 0..1, so 255 gives 1.0 and 51 gives 0.2.
void colourParts(const AcCmColor& colour, double rgb[3]) {
  rgb[0] = colour.red() / 255.0;
  rgb[1] = colour.green() / 255.0;
  rgb[2] = colour.blue() / 255.0;
}

// A layer without a row keeps the defaults above. Table values are tenths: an ambient of 3 becomes
// 0.3. The row's colour feeds only the specular part; the diffuse part comes from the layer itself
// and stays red when no layer colour is found.
VrmlMaterial vrmlLayerMaterial(const PXR_LAYERVRML& table, const std::string& name) {
  VrmlMaterial material;
  if (const PX_LAYERVRML* row = table.find(name)) {
    material.ambient = row->ambient / 10.0;
    material.shininess = row->shininess / 10.0;
    material.transparency = row->transparency / 10.0;
    AcCmColor specular;
    specular.setColor(row->colour);
    colourParts(specular, material.specular);
  }
  AcCmColor diffuse;
  if (baseLayerColour(name, diffuse)) colourParts(diffuse, material.diffuse);
  return material;
}

// On success the record is open for reading and the caller must see it closed; writeBlockShapes
// does that.
bool openBlock(AcDbObjectId id, AcDbBlockTableRecord*& block) {
  return acdbOpenObject(block, id, AcDb::kForRead) == Acad::eOk;
}

bool modelSpace(AcDbBlockTableRecord*& block) {
  AcDbDatabase* db = workingDatabase();
  AcDbBlockTable* table = nullptr;
  if (db == nullptr || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return false;
  AcDbObjectId id;
  const bool found = table->getAt("*Model_Space", id) == Acad::eOk;
  // The table is closed on both outcomes; the id is enough to open the record afterwards.
  table->close();
  return found && openBlock(id, block);
}

}  // namespace

// The reference points into the vector, and a later call that adds a group may move it, so use it
// before asking for another. The group keeps the spelling of the first name that made it.
VrmlLayerGroup& vrmlLayerGroup(std::vector<VrmlLayerGroup>& groups, const std::string& name) {
  for (VrmlLayerGroup& group : groups) {
    if (strcasecmp(group.name.c_str(), name.c_str()) == 0) return group;
  }
  groups.push_back(VrmlLayerGroup{name, {}, {}});
  return groups.back();
}

// The index is zero-based within this group. A point that matches an earlier one takes that one's
// index, and the earlier coordinates are the ones written. The search is linear, so large groups
// cost time with the square of their vertices.
int vrmlVertexIndex(VrmlLayerGroup& group, const Point3& point) {
  for (std::size_t i = 0; i < group.vertices.size(); ++i) {
    if (samePoint(group.vertices[i], point, true)) return static_cast<int>(i);
  }
  group.vertices.push_back(point);
  return static_cast<int>(group.vertices.size() - 1);
}

void CVrmlOut::collectEntity(AcDbEntity& entity, const AcGeMatrix3d& transform, bool transformed,
                             std::vector<VrmlLayerGroup>& groups) {
  if (auto* reference = AcDbBlockReference::cast(&entity)) {
    writeVrmlBlockFaces(*reference, transform);
    return;
  }
  auto* face = AcDbFace::cast(&entity);
  if (face == nullptr || layerFrozen(entity)) return;
  AcGePoint3d corners[4];
  for (std::uint16_t i = 0; i < 4; ++i) {
    face->getVertexAt(i, corners[i]);
    // Done before the corners are compared or stored, so both steps work on world coordinates.
    if (transformed) corners[i].transformBy(transform);
  }
  VrmlLayerGroup& group = vrmlLayerGroup(groups, renderLayerName(entity.layer()));
  const int skipped = faceCoincidentEdgeIndex(corners);
  std::vector<int> indices;
  for (int i = 0; i < 4; ++i) {
    // Leaving out one corner makes a triangle: with 3 skipped, corners 0, 1 and 2 remain. An index
    // outside 0..3 leaves all four.
    if (i == skipped) continue;
    indices.push_back(vrmlVertexIndex(group, {corners[i].x, corners[i].y, corners[i].z}));
  }
  group.faces.push_back(indices);
}

void CVrmlOut::writeShapes(std::vector<VrmlLayerGroup>& groups) {
  // New groups go to the head of the list: the newest is written first.
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) writeVrmlShape(*group);
  groups.clear();
}

// Takes over an open block and closes it before the first entity is opened, so no block record
// stays open while nested references are followed. The ids are copied first for that reason.
void CVrmlOut::writeBlockShapes(AcDbBlockTableRecord& block, const AcGeMatrix3d& transform,
                                bool transformed) {
  const AcDbObjectIdArray ids = block.entityIds();
  block.close();
  std::vector<VrmlLayerGroup> groups;
  for (AcDbObjectId id : ids) {
    AcDbEntity* entity = nullptr;
    // An entity that is erased or cannot be opened is left out, and the walk goes on.
    if (id.isErased() || acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    collectEntity(*entity, transform, transformed, groups);
    entity->close();
  }
  writeShapes(groups);
}

void CVrmlOut::writeVrmlBlockFaces(const AcDbBlockReference& reference,
                                   const AcGeMatrix3d& parent) {
  // The reference's own transform acts first, then the parent's. With an insertion at (10,0,0)
  // inside a block placed at (0,5,0), the point (1,0,0) moves to (11,0,0) and then to (11,5,0).
  const AcGeMatrix3d transform = parent * reference.blockTransform();
  AcDbBlockTableRecord* block = nullptr;
  if (!openBlock(reference.blockTableRecord(), block)) return;
  writeBlockShapes(*block, transform, true);
}

void CVrmlOut::writeVrmlGeometry() {
  AcDbBlockTableRecord* model = nullptr;
  if (!modelSpace(model)) return;
  // Model space faces are already in world coordinates, so they are not transformed; the identity
  // only serves as the parent of the references found there.
  writeBlockShapes(*model, AcGeMatrix3d::kIdentity, false);
}

void CVrmlOut::writeVrmlShape(const VrmlLayerGroup& group) {
  const VrmlMaterial m = vrmlLayerMaterial(m_layerMaterials, group.name);
  line("Shape {");
  line("appearance Appearance {");
  line("material Material {");
  line("ambientIntensity %.4lf", m.ambient);
  line("diffuseColor %.4lf %.4lf %.4lf", m.diffuse[0], m.diffuse[1], m.diffuse[2]);
  line("specularColor %.4lf %.4lf %.4lf", m.specular[0], m.specular[1], m.specular[2]);
  line("emissiveColor 0.0 0.0 0.0");
  line("shininess %.4lf", m.shininess);
  line("transparency %.4lf", m.transparency);
  line("}}");
  line("geometry IndexedFaceSet {");
  line("coord Coordinate { point [");
  // The order must stay that of the vector, since the faces below refer to the points by position.
  for (const Point3& v : group.vertices) line("%.4lf %.4lf %.4lf", v.x, v.y, v.z);
  line("]}");
  line("coordIndex [");
  // Each face is its indices closed by -1, such as "0 1 2 3 -1". The faces come out last collected
  // first.
  for (auto face = group.faces.rbegin(); face != group.faces.rend(); ++face) {
    std::string indices;
    for (int index : *face) indices += std::to_string(index) + " ";
    line("%s-1", indices.c_str());
  }
  line("]");
  line("creaseAngle 0.0");
  // With solid FALSE a viewer shows both sides of a face, so the order of its corners cannot hide
  // it.
  line("solid FALSE");
  line("}}");
}

}  // namespace trlv
