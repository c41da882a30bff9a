// The model collection of a view: faces and lines of the drawing or of a selection, nested
// blocks included, cut at the section plane in view coordinates.
#include "views/model_collection.h"

#include <strings.h>

#include <string>
#include <vector>

#include "core/geometry/point_list.h"
#include "core/geometry/points.h"
#include "core/geometry/resbuf_helpers.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/user_break.h"
#include "core/geometry/xdata_names.h"
#include "dbentities.h"
#include "dbtables.h"
#include "objects/object_selection.h"
#include "views/face_layer_map.h"
#include "views/face_node.h"
#include "views/face_split.h"
#include "views/hidden_lines.h"
#include "views/view_segments.h"
#include "views/view_shadows.h"
#include "views/view_state.h"

namespace trlv {
namespace {

constexpr int kByLayer = 256;
constexpr int kDimensionPointGroup = 1011;

Point3 toPoint3(const AcGePoint3d& p) { return {p.x, p.y, p.z}; }

// World (or block) point p under the transform, then into the view.
Point3 viewPoint(const CSezione& view, const AcGePoint3d& p, const AcGeMatrix3d* transform) {
  AcGePoint3d world = p;
  if (transform != nullptr) world.transformBy(*transform);
  Point3 out;
  transformPoint(view.viewMatrix, toPoint3(world), out);
  return out;
}

// The colour of an entity on a layer that is not frozen; false for a frozen or unreadable
// layer.
bool layerColour(const CSezione& view, const AcDbEntity& entity, int& colour) {
  AcDbLayerTableRecord* layer = nullptr;
  if (acdbOpenObject(layer, entity.layerId(), AcDb::kForRead) != Acad::eOk) return false;
  const bool frozen = layer->isFrozen();
  colour = view.colourFromLayer ? layer->colorIndex() : kByLayer;
  layer->close();
  return !frozen;
}

bool startsWithNoCase(const char* text, const char* prefix) {
  return strncasecmp(text, prefix, std::char_traits<char>::length(prefix)) == 0;
}

// The face layer's group joins the names with the sign mapFaceLayer gives it.
void registerFaceGroup(CSezione& view, const char* layerName) {
  std::string mapped = layerName;
  const int sign = mapFaceLayer(view.faceLayerMap, mapped);
  if (findStringNode(mapped.c_str(), view.faceGroups.get()) != nullptr) return;
  ++view.faceGroupCount;
  StringNode* head = appendStringNode(mapped.c_str(), view.faceGroups.release(), view.faceGroupCount * sign);
  view.faceGroups.reset(head);
}

void collectFace(CSezione& view, const AcDbFace& face, const AcGeMatrix3d* transform) {
  Point3 corners[4];
  int visibility[4];
  int inFront = 0;
  for (int i = 0; i < 4; ++i) {
    AcGePoint3d p;
    face.getVertexAt(static_cast<std::uint16_t>(i), p);
    corners[i] = viewPoint(view, p, transform);
    bool visible = true;
    face.isEdgeVisibleAt(static_cast<std::uint16_t>(i), visible);
    visibility[i] = visible ? 1 : 0;
    if (corners[i].z < 0.0) ++inFront;
  }
  int colour = kByLayer;
  if (inFront == 4 || !layerColour(view, face, colour)) return;
  registerFaceGroup(view, face.layer());
  if (inFront == 0) {
    addFaces(view, corners, visibility, 1, face.layer(), colour);
  } else {
    Point3 out[8];
    int outVisibility[8];
    const int n = clipFaceAtPlane(corners, visibility, out, outVisibility, view.sectionPlane, 0.0);
    addFaces(view, out, outVisibility, n, face.layer(), colour);
  }
  if (userBreak()) view.cancelled = true;
}

void collectLine(CSezione& view, const AcDbLine& line, const AcGeMatrix3d* transform) {
  int colour = kByLayer;
  const char* layer = line.layer();
  if (!startsWithNoCase(layer, "TRLV3D") && !startsWithNoCase(layer, "3D")) return;
  if (!layerColour(view, line, colour)) return;
  Point3 p = viewPoint(view, line.startPoint(), transform);
  Point3 q = viewPoint(view, line.endPoint(), transform);
  if (cutLineAtSection(view, p, q)) addLineSegment(view, p, q, colour);
}

// The hatch's pattern lines, raised from its plane, cut as lines; a solid fill, a hatch on a
// 2D layer and one whose lines the host cannot compute take no part.
void collectHatch(CSezione& view, const AcDbHatch& hatch, const AcGeMatrix3d* transform) {
  if (!view.addLines || strcasecmp(hatch.patternName(), "SOLID") == 0 || startsWithNoCase(hatch.layer(), "2D")) return;
  int colour = kByLayer;
  if (!layerColour(view, hatch, colour)) return;
  std::vector<AcGePoint2d> starts, ends;
  if (hatch.getHatchLinesData(starts, ends) != Acad::eOk) return;
  const AcGeMatrix3d raise = AcGeMatrix3d::planeToWorld(hatch.normal()) *
                             AcGeMatrix3d::translation(AcGeVector3d(0.0, 0.0, hatch.elevation()));
  for (std::size_t i = 0; i < starts.size() && i < ends.size(); ++i) {
    AcGePoint3d a(starts[i].x, starts[i].y, 0.0), b(ends[i].x, ends[i].y, 0.0);
    Point3 p = viewPoint(view, a.transformBy(raise), transform);
    Point3 q = viewPoint(view, b.transformBy(raise), transform);
    if (cutLineAtSection(view, p, q)) addLineSegment(view, p, q, colour);
  }
}

void collectBlockReference(CSezione& view, const AcDbBlockReference& reference,
                           const AcGeMatrix3d* parent) {
  AcDbBlockTableRecord* block = nullptr;
  if (acdbOpenObject(block, reference.blockTableRecord(), AcDb::kForRead) != Acad::eOk) return;
  const AcDbObjectIdArray ids = block->entityIds();
  block->close();
  const AcGeMatrix3d transform = parent != nullptr ? *parent * reference.blockTransform() : reference.blockTransform();
  for (AcDbObjectId id : ids) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    collectEntity(view, *entity, &transform, true);
    entity->close();
    if (view.cancelled) return;
  }
}

bool isGeneratedView(const AcDbEntity& entity) {
  ResbufPtr data(entity.xData(xdata::kGeneratedView));
  return data != nullptr;
}

// The dimension points an earlier view carries, drawing coordinates.
void readDimensionPoints(const AcDbEntity& entity, PointList& points) {
  ResbufPtr data(entity.xData(xdata::kViewDimensionPoints));
  for (const resbuf* rb = data.get(); rb != nullptr; rb = rb->rbnext) {
    if (rb->restype != kDimensionPointGroup) continue;
    const Point3 p = {rb->resval.rpoint[0], rb->resval.rpoint[1], rb->resval.rpoint[2]};
    points.reset(addUniquePoint(points.release(), p, true));
  }
}

void appendEntities(EntityList& all, EntityList more) {
  all.insert(all.end(), more.begin(), more.end());
}

EntityList typeSelection(const char* type) {
  ads_name set;
  return selectAllOfType(type, false, set) ? takeSelection(set) : EntityList{};
}

EntityList layerSelection(const char* layer) {
  ads_name set;
  return selectOnLayer("LINE", layer, false, set, false) ? takeSelection(set) : EntityList{};
}

// The whole drawing: faces, block references, hatches and the lines of the 3D layers (those
// of the floors included).
EntityList wholeDrawing() {
  EntityList all = typeSelection("3DFACE");
  appendEntities(all, typeSelection("INSERT"));
  appendEntities(all, typeSelection("HATCH"));
  appendEntities(all, layerSelection("3D*"));
  appendEntities(all, layerSelection("TRLV3D*"));
  return all;
}

void collectTopLevel(CSezione& view, const EntityList& entities, PointList& dimensionPoints) {
  for (const EntityRef& ref : entities) {
    AcDbObjectId id;
    AcDbEntity* entity = nullptr;
    if (acdbGetObjectId(id, ref.name) != Acad::eOk || acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
      continue;
    if (AcDbBlockReference::cast(entity) == nullptr || !isGeneratedView(*entity)) {
      collectEntity(view, *entity, nullptr, false);
      if (AcDbBlockReference::cast(entity) != nullptr) readDimensionPoints(*entity, dimensionPoints);
    }
    entity->close();
  }
}

// The carried points in front of nothing (at or behind the section plane) lie in the view
// plane.
void keepDimensionPoints(CSezione& view, const PointList& points) {
  for (const PointNode* n = points.get(); n != nullptr; n = n->next) {
    Point3 p;
    transformPoint(view.viewMatrix, n->point, p);
    if (p.z < 0.0) continue;
    p.z = 0.0;
    view.dimensionPoints.reset(addUniquePoint(view.dimensionPoints.release(), p, false));
  }
}

}  // namespace

void collectEntity(CSezione& view, const AcDbEntity& entity, const AcGeMatrix3d* transform, bool nested) {
  if (const auto* face = AcDbFace::cast(&entity)) {
    collectFace(view, *face, transform);
  } else if (const auto* line = AcDbLine::cast(&entity)) {
    collectLine(view, *line, transform);
  } else if (const auto* hatch = AcDbHatch::cast(&entity)) {
    collectHatch(view, *hatch, transform);
  } else if (const auto* reference = AcDbBlockReference::cast(&entity)) {
    if (nested || !isGeneratedView(entity)) collectBlockReference(view, *reference, transform);
  }
}

bool cutLineAtSection(const CSezione& view, Point3& p, Point3& q) {
  if (p.z < 0.0 && q.z < 0.0) return false;
  if (p.z >= 0.0 && q.z >= 0.0) return true;
  if (distance3d(p, q) < view.minLength) return false;
  if (q.z < 0.0) std::swap(p, q);
  const double t = -p.z / (q.z - p.z);
  p = {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), 0.0};
  return true;
}

void addLineSegment(CSezione& view, const Point3& p, const Point3& q, int colour) {
  Point3 a = p;
  Point3 b = q;
  if (view.axonometricSection) {
    Point3 world;
    transformPoint(view.sectionInverse, p, world);
    transformPoint(view.axonometricMatrix, world, a);
    transformPoint(view.sectionInverse, q, world);
    transformPoint(view.axonometricMatrix, world, b);
  }
  view.widenExtents(a);
  view.widenExtents(b);
  auto* segment = new ViewSegment;
  segment->start = a;
  segment->end = b;
  segment->colour = colour;
  segment->group = -1;
  segment->faceNumber = -1;
  segment->next = view.lines;
  view.lines = segment;
}

void collectModel(CSezione& view, bool selection) {
  view.resetExtents();
  EntityList entities;
  if (selection) {
    if (!selectWithPrompts("Select objects you want generate the view:", "Remove objects from the selection set:",
                           entities)) {
      view.cancelled = true;
      return;
    }
  } else {
    entities = wholeDrawing();
  }
  PointList carried;
  collectTopLevel(view, entities, carried);
  if (view.shadows && !view.cancelled) computeViewShadows(view);
  if (view.cancelled) return;
  keepDimensionPoints(view, carried);
  while (view.faces != nullptr) {
    FaceNode* face = view.faces;
    view.faces = face->next;
    registerFace(view, *face);
    delete face;
  }
}

}  // namespace trlv
