// The regeneration of the 3D wall mesh: one face by its automatic kind, a floor, the walls of
// given entities and those at an opening's jambs.
#include "walls3d/wall_mesh_regen.h"

#include <optional>
#include <vector>

#include "core/floors/floor_table.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/segments.h"
#include "core/layers/catalogue_layer.h"
#include "core/records/list_records.h"
#include "core/records/scale_table.h"
#include "core/records/setup_record.h"
#include "coverings/model/covering_planes.h"
#include "walls/editing/wall_side_data.h"
#include "walls/model/faces_near.h"

namespace trlv {
namespace {

// Drawing variables of the setup record.
constexpr int kCurvedChordEdgesVar = 79;  // VIS_MUROCURVO
constexpr int kCloseTopsVar = 78;         // CHIUSURA_SUP
constexpr int kClosingColourVar = 80;     // M3D_CLOSECOL
constexpr int kMeshPillarsVar = 112;      // GEN3DPIL
constexpr int kWallLayerMeshVar = 182;    // SETM3D_LDIP2D
constexpr int kAutoRegenVar = 296;        // SETOPZM3DAUTO

// The fallback is returned explicitly on failure, so whatever a failed read leaves in value is not
// used.
int setupInt(int index, int fallback) {
  int value = fallback;
  return getSetupInt(index, value) ? value : fallback;
}

// A setup without this variable counts as on. Only the entity and opening entry points ask;
// regenFloorWallMesh runs whatever the setting.
bool autoRegenOn() { return setupInt(kAutoRegenVar, 1) != 0; }

// The catalogue's layer name for a key, the key itself when the catalogue lacks it.
std::string catalogueName(const PXR_LAYERC& catalogue, const std::string& key) {
  const PX_LAYERC* row = catalogue.findKey(key);
  return row != nullptr && !row->layer.empty() ? row->layer : key;
}

// The key is a private copy, and what comes back is its content after makeCatalogueLayer has
// worked on it, so callers must use the returned name and not the key they passed.
std::string makeLayer(const MeshSettings& settings, std::string key, double elevation) {
  makeCatalogueLayer(key, settings.catalogue, true, elevation, true, nullptr);
  return key;
}

// Coverings are collected only for a face meshed up to them, and the list is freed on return. A
// curved face is meshed even when that list is empty, with a null pointer passed on; a straight
// face is then left without a mesh, because meshStraightFaceToCoverings needs at least one
// covering.
void meshByKind(const MeshSettings& s, WallFace& face, const CFACCIATE& model, const std::string& layer) {
  CoveringPlaneList coverings(face.autoMeshKind == kMeshToCoverings ? floorCoverings(model.elevation) : nullptr);
  if (face.kind == kFaceCurved) {
    bool up = face.autoMeshKind == kMeshToCoverings;
    meshCurvedFace(face, layer.c_str(), up, s.chordLength, s.chordEdgesInvisible, model.elevation,
                   model.floorHeight, up ? coverings.get() : nullptr);
  } else if (face.autoMeshKind == kMeshOwnHeights) {
    meshStraightFace(face, layer.c_str(), model.elevation, model.floorHeight);
  } else if (coverings) {
    meshStraightFaceToCoverings(face, layer.c_str(), model.elevation, model.floorHeight, coverings.get());
  }
}

}  // namespace

MeshSettings MeshSettings::read() {
  MeshSettings s;
  s.useWallLayer = setupInt(kWallLayerMeshVar, 0) != 0;
  // The variable says whether the edges show, the field whether they are hidden, so the test is
  // inverted: 0 gives true, while 1 or a missing value gives false.
  s.chordEdgesInvisible = setupInt(kCurvedChordEdgesVar, 1) == 0;
  s.meshPillars = setupInt(kMeshPillarsVar, 1) != 0;
  s.closeTops = setupInt(kCloseTopsVar, 0) != 0;
  s.closingColour = setupInt(kClosingColourVar, 1);
  s.chordLength = getScaleValue(0);
  // When the record cannot be opened the list stays empty, and meshLayers then names the common
  // layer alone.
  if (TRLV_LAYERMURI* record = openWallLayers()) {
    s.wallLayers = record->wallLayers();
    record->close();
  }
  s.catalogue.load(kLayerCatalogueFile);  // without a catalogue the keys name the layers
  return s;
}

// Both the common layer and the wall layers are listed whatever useWallLayer says, so a mesh drawn
// before that setting was switched is still found and erased.
MeshLayerBases MeshSettings::meshLayers() const {
  MeshLayerBases bases{catalogueName(catalogue, kDefault3dWallLayer)};
  for (int i = 0; i < static_cast<int>(wallLayers.size()); ++i) {
    bases.push_back(catalogueName(catalogue, wallLayerName3D(wallLayers, i)));
  }
  return bases;
}

void buildMeshModel(CFACCIATE& model) {
  model.build(false, true, nullptr);
  model.addPillars();
}

std::string commonMeshLayer(const MeshSettings& settings, double elevation) {
  return makeLayer(settings, kDefault3dWallLayer, elevation);
}

std::string faceMeshLayer(const MeshSettings& settings, const WallFace& face, double elevation) {
  if (!settings.useWallLayer) return commonMeshLayer(settings, elevation);
  int index = -1;
  // The first index that is not negative wins, segments before arcs: indices -1, 3, 5 give 3. If
  // no side has one, -1 goes on to wallLayerName3D.
  for (const FaceSegment* s = face.segments; s != nullptr && index < 0; s = s->next) index = s->wallLayerIndex;
  for (const FaceArc* a = face.arcs; a != nullptr && index < 0; a = a->next) index = a->wallLayerIndex;
  return makeLayer(settings, wallLayerName3D(settings.wallLayers, index), elevation);
}

// The caller owns the returned list and must free it, as meshByKind does by holding it in a
// CoveringPlaneList.
CoveringPlane* floorCoverings(double elevation) {
  return collectCoveringPlanes(elevation, true, true, false, true);
}

// Erasing has to come first: the new faces lie on the same line and layers as the old ones, so
// erasing afterwards would remove them too. The kind is not checked here; callers skip kMeshNever
// faces beforehand, otherwise such a face would lose its mesh.
void regenFaceMesh(const MeshSettings& settings, WallFace& face, const CFACCIATE& model) {
  if (face.kind == kFaceCurved) {
    eraseCurvedFaceMesh(face.arc, model.elevation, settings.meshLayers());
  } else {
    eraseStraightFaceMesh(face.start, face.end, model.elevation, settings.meshLayers());
  }
  meshByKind(settings, face, model, faceMeshLayer(settings, face, model.elevation));
}

void regenFloorWallMesh(double elevation, double floorHeight, int floorOption) {
  MeshSettings settings = MeshSettings::read();
  CFACCIATE model(floorHeight, elevation, floorOption);
  buildMeshModel(model);
  for (WallFace* face = model.faces; face != nullptr; face = face->next) {
    if (face->autoMeshKind != kMeshNever) regenFaceMesh(settings, *face, model);
  }
}

namespace {

// The model of the faces at the place: read near it, or over the whole floor when asked or
// when there is no place (a curved wall: the ARCs are read whole).
void buildModelAt(CFACCIATE& model, const std::optional<PlanBox>& place, ModelReach reach) {
  if (place && reach == ModelReach::NearWalls) {
    buildFacesNear(model, *place);
  } else {
    buildMeshModel(model);
  }
}

// The box of the wall LINEs; none when one of them is something else.
std::optional<PlanBox> linesBox(const std::vector<const ads_name*>& entities) {
  PlanBox box;
  for (const ads_name* entity : entities) {
    Point3 ends[2];
    // One entity that is not a LINE drops the whole box, since its extent is unknown here, and
    // buildModelAt then reads the full floor.
    if (!getLinePoints(*entity, ends)) return std::nullopt;
    box.add(ends[0]);
    box.add(ends[1]);
  }
  return box;
}

// The opening's jamb points of a straight wall or a corner; none for a curved wall.
std::optional<PlanBox> jambsBox(const OpeningTag& tag) {
  if (tag.kind != kOpeningStraight && tag.kind != kOpeningCorner) return std::nullopt;
  PlanBox box;
  for (const Point3* p : {&tag.P1, &tag.P2, &tag.P3, &tag.P4}) box.add(*p);
  if (tag.kind == kOpeningCorner) {
    box.add(tag.P5);
    box.add(tag.P6);
  }
  return box;
}

}  // namespace

void regenWallMesh(const ads_name a, const ads_name b, double elevation, const ads_name c, const ads_name d,
                   ModelReach reach) {
  if (!autoRegenOn()) return;
  std::vector<const ads_name*> given;
  // An ads_name parameter arrives as a pointer to its first element; the cast makes it a pointer
  // to the whole name again. Null pointers and names of two zeros mean that no entity was given.
  // The list points at the caller's names, so it is good for this call only.
  for (const ads_name* entity : {reinterpret_cast<const ads_name*>(a), reinterpret_cast<const ads_name*>(b),
                                 reinterpret_cast<const ads_name*>(c), reinterpret_cast<const ads_name*>(d)}) {
    if (entity != nullptr && ((*entity)[0] != 0 || (*entity)[1] != 0)) given.push_back(entity);
  }
  MeshSettings settings = MeshSettings::read();
  CFACCIATE model(getFloorHeight(elevation), elevation, getFloorOption(elevation));
  buildModelAt(model, linesBox(given), reach);
  for (const ads_name* entity : given) {
    // The second pass over a shared face erases the mesh of the first before drawing, so faces do
    // not pile up.
    WallFace* face = model.findFace(*entity);  // a face found twice is regenerated twice
    if (face != nullptr && face->autoMeshKind != kMeshNever) regenFaceMesh(settings, *face, model);
  }
}

namespace {

// One jamb point on the face is enough, so both sides of the wall can match. The face kind is
// tested first because straight faces are compared by their ends and curved ones by their arc.
bool holdsJamb(const WallFace& face, const OpeningTag& tag) {
  auto onLine = [&](std::initializer_list<const Point3*> points) {
    for (const Point3* p : points) {
      if (isPointOnSegment(*p, face.start, face.end)) return true;
    }
    return false;
  };
  auto onArc = [&](std::initializer_list<const Point3*> points) {
    for (const Point3* p : points) {
      if (isPointOnArc(*p, face.arc, true)) return true;
    }
    return false;
  };
  switch (tag.kind) {
    case kOpeningStraight: return face.kind == kFaceStraight && onLine({&tag.P1, &tag.P2, &tag.P3, &tag.P4});
    case kOpeningCurved: return face.kind == kFaceCurved && onArc({&tag.P5, &tag.P3, &tag.P6, &tag.P4});
    case kOpeningCorner: return face.kind == kFaceStraight && onLine({&tag.P1, &tag.P3, &tag.P4, &tag.P6});
    default: return false;
  }
}

}  // namespace

// The floor comes from the elevation stored in the tag. A curved opening has no box, so its whole
// floor is read even when NearWalls is asked for.
void regenWallMeshAtOpening(const OpeningTag* tag, ModelReach reach) {
  if (tag == nullptr || !autoRegenOn()) return;
  MeshSettings settings = MeshSettings::read();
  CFACCIATE model(getFloorHeight(tag->elevation), tag->elevation, getFloorOption(tag->elevation));
  buildModelAt(model, jambsBox(*tag), reach);
  for (WallFace* face = model.faces; face != nullptr; face = face->next) {
    // The model can also hold neighbouring faces that the opening does not touch; holdsJamb leaves
    // their meshes alone.
    if (face->autoMeshKind != kMeshNever && holdsJamb(*face, *tag)) regenFaceMesh(settings, *face, model);
  }
}

}  // namespace trlv
