// The model collection of a view: faces and lines of the drawing or of a selection, nested
// blocks included, cut at the section plane in view coordinates.
#include "views/model_collection.h"

#include <strings.h>

#include <algorithm>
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

// Gathers the faces and lines of a model in view coordinates, where negative z lies in front of
// the section plane and is cut away. collectModel gets the entities from the user or the whole
// drawing, and collectEntity hands each to its handler; a block reference leads back into
// collectEntity with the combined transform. Faces are cut and passed to addFaces, while lines and
// hatch lines go through addCutLine into view.lines. A broken section cuts at depth 0 for positive
// x and at brokenDepth for negative x. view.cancelled is the shared stop signal, and the collected
// faces are registered only after it has been checked.
constexpr int kByLayer = 256;
constexpr int kDimensionPointGroup = 1011;
// A corner closer than this to x = 0 counts on neither side of the break, so rounding there does
// not cause a split.
constexpr double kJogEpsilon = 1.1920928955078125e-07;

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
  // The entity's own colour is not read: the result is the layer's colour or the by-layer value.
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
  // mapFaceLayer may rewrite the name in place, so the search and the new node use the mapped
  // name. Layers mapped to one name share a group.
  const int sign = mapFaceLayer(view.faceLayerMap, mapped);
  if (findStringNode(mapped.c_str(), view.faceGroups.get()) != nullptr) return;
  ++view.faceGroupCount;
  // The count was raised first, so numbers start at 1: a third new name with sign -1 gets -3. The
  // list is released to the call and its returned head taken back.
  StringNode* head = appendStringNode(mapped.c_str(), view.faceGroups.release(), view.faceGroupCount * sign);
  view.faceGroups.reset(head);
}

// The face's corners in the view with their edge visibility.
void viewCorners(const CSezione& view, const AcDbFace& face, const AcGeMatrix3d* transform, Point3 corners[4],
                 int visibility[4]) {
  for (int i = 0; i < 4; ++i) {
    AcGePoint3d p;
    face.getVertexAt(static_cast<std::uint16_t>(i), p);
    corners[i] = viewPoint(view, p, transform);
    bool visible = true;
    face.isEdgeVisibleAt(static_cast<std::uint16_t>(i), visible);
    visibility[i] = visible ? 1 : 0;
  }
}

// The comparison is strict, so a corner exactly on the plane counts as behind it and is kept.
int countBelow(const Point3* corners, int n, double depth) {
  int count = 0;
  for (int i = 0; i < n; ++i) count += corners[i].z < depth ? 1 : 0;
  return count;
}

// The part of the face at or behind the plane z = depth.
void addBehind(CSezione& view, const Point3 corners[4], const int visibility[4], const AcDbFace& face, int colour,
               double depth) {
  const int inFront = countBelow(corners, 4, depth);
  if (inFront == 4) return;
  if (inFront == 0) {
    addFaces(view, corners, visibility, 1, face.layer(), colour);
    return;
  }
  // Room for two faces of four corners: a quad that loses one corner becomes a pentagon, which
  // takes two.
  Point3 out[8];
  int outVisibility[8];
  const AcGePlane plane(AcGePoint3d(0.0, 0.0, depth), AcGeVector3d::kZAxis);
  const int n = clipFaceAtPlane(corners, visibility, out, outVisibility, plane, depth);
  addFaces(view, out, outVisibility, n, face.layer(), colour);
}

// An empty slot of splitFaceAtJog's second side.
bool allZero(const Point3* corners) {
  for (int i = 0; i < 4; ++i)
    if (corners[i].x != 0.0 || corners[i].y != 0.0 || corners[i].z != 0.0) return false;
  return true;
}

// One corner clearly on the plus side settles it, because addJogged passes only pieces that do not
// cross the break.
bool onPlusSide(const Point3* corners, int n) {
  for (int i = 0; i < n; ++i)
    if (corners[i].x > kJogEpsilon) return true;
  return false;
}

// A broken section: the +x side is cut at depth 0, the -x side at the broken depth.
void addJogged(CSezione& view, const Point3 corners[4], const int visibility[4], const AcDbFace& face, int colour) {
  // A face behind both depths is touched by neither cut, so it is added whole and gets no needless
  // split at x = 0.
  if (countBelow(corners, 4, std::max(0.0, view.brokenDepth)) == 0) {
    addFaces(view, corners, visibility, 1, face.layer(), colour);
    return;
  }
  int left = 0, right = 0;
  for (int i = 0; i < 4; ++i) {
    left += corners[i].x < -kJogEpsilon ? 1 : 0;
    right += corners[i].x > kJogEpsilon ? 1 : 0;
  }
  if (left == 0 && right == 0) return;  // the face lies in the break's plane
  auto addPiece = [&](const Point3* piece, const int* pieceVisibility) {
    addBehind(view, piece, pieceVisibility, face, colour, onPlusSide(piece, 4) ? 0.0 : view.brokenDepth);
  };
  if (left == 0 || right == 0) {
    addPiece(corners, visibility);
    return;
  }
  Point3 sideA[8], sideB[8];
  int sideAVisibility[8], sideBVisibility[8];
  // Piece t fills slots 4t to 4t + 3 in both arrays. addPiece picks the depth from the piece's own
  // corners, so it does not matter which array holds which side.
  const int n = splitFaceAtJog(corners, visibility, sideA, sideAVisibility, sideB, sideBVisibility, view.jogPlane);
  for (int t = 0; t < n; ++t) {
    addPiece(sideA + 4 * t, sideAVisibility + 4 * t);
    if (!allZero(sideB + 4 * t)) addPiece(sideB + 4 * t, sideBVisibility + 4 * t);
  }
}

void collectFace(CSezione& view, const AcDbFace& face, const AcGeMatrix3d* transform) {
  Point3 corners[4];
  int visibility[4];
  viewCorners(view, face, transform, corners, visibility);
  // The nearer of the two depths, so that only faces in front of both are dropped here. With
  // brokenDepth -3, a face at z = -2 must pass, since it is kept where x is negative.
  const double nearDepth = view.brokenSection ? std::min(0.0, view.brokenDepth) : 0.0;
  int colour = kByLayer;
  if (countBelow(corners, 4, nearDepth) == 4 || !layerColour(view, face, colour)) return;
  // Registered before the cut, so a face that addJogged then drops still leaves its group behind.
  registerFaceGroup(view, face.layer());
  if (view.brokenSection) {
    addJogged(view, corners, visibility, face, colour);
  } else {
    addBehind(view, corners, visibility, face, colour, 0.0);
  }
  if (userBreak()) view.cancelled = true;
}

void collectLine(CSezione& view, const AcDbLine& line, const AcGeMatrix3d* transform) {
  int colour = kByLayer;
  const char* layer = line.layer();
  // Lines reached through a block or a user's selection have not been filtered by layer, so the
  // test is made here for all of them.
  if (!startsWithNoCase(layer, "TRLV3D") && !startsWithNoCase(layer, "3D")) return;
  if (!layerColour(view, line, colour)) return;
  Point3 p = viewPoint(view, line.startPoint(), transform);
  Point3 q = viewPoint(view, line.endPoint(), transform);
  addCutLine(view, p, q, colour);
}

// The hatch's pattern lines, raised from its plane, cut as lines; a solid fill, a hatch on a
// 2D layer and one whose lines the host cannot compute take no part.
void collectHatch(CSezione& view, const AcDbHatch& hatch, const AcGeMatrix3d* transform) {
  if (!view.addLines || strcasecmp(hatch.patternName(), "SOLID") == 0 || startsWithNoCase(hatch.layer(), "2D")) return;
  int colour = kByLayer;
  if (!layerColour(view, hatch, colour)) return;
  std::vector<AcGePoint2d> starts, ends;
  if (hatch.getHatchLinesData(starts, ends) != Acad::eOk) return;
  // The right-hand factor acts first: the lines are lifted by the elevation, then the plane is
  // turned to its normal. With elevation 3 and normal (1, 0, 0), the plane's origin lands at (3,
  // 0, 0).
  const AcGeMatrix3d raise = AcGeMatrix3d::planeToWorld(hatch.normal()) *
                             AcGeMatrix3d::translation(AcGeVector3d(0.0, 0.0, hatch.elevation()));
  for (std::size_t i = 0; i < starts.size() && i < ends.size(); ++i) {
    AcGePoint3d a(starts[i].x, starts[i].y, 0.0), b(ends[i].x, ends[i].y, 0.0);
    Point3 p = viewPoint(view, a.transformBy(raise), transform);
    Point3 q = viewPoint(view, b.transformBy(raise), transform);
    addCutLine(view, p, q, colour);
  }
}

void collectBlockReference(CSezione& view, const AcDbBlockReference& reference,
                           const AcGeMatrix3d* parent) {
  AcDbBlockTableRecord* block = nullptr;
  if (acdbOpenObject(block, reference.blockTableRecord(), AcDb::kForRead) != Acad::eOk) return;
  const AcDbObjectIdArray ids = block->entityIds();
  // The ids are held in a copy, so the block need not stay open while its entities, perhaps
  // further references, are collected.
  block->close();
  // The reference's own transform acts first, then the parent's: a shift by 10 inside a parent
  // scaled by 2 takes x = 1 to 11 and then to 22.
  const AcGeMatrix3d transform = parent != nullptr ? *parent * reference.blockTransform() : reference.blockTransform();
  for (AcDbObjectId id : ids) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
    collectEntity(view, *entity, &transform, true);
    // Closed before the cancel test, so that stopping early leaves no entity open.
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
    // The list is released to addUniquePoint and the head it returns is taken back, so it has one
    // owner throughout.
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
  // A name that begins with 3D cannot begin with TRLV3D, so the two line selections share no line
  // and none is collected twice.
  appendEntities(all, layerSelection("TRLV3D*"));
  return all;
}

void collectTopLevel(CSezione& view, const EntityList& entities, PointList& dimensionPoints) {
  for (const EntityRef& ref : entities) {
    AcDbObjectId id;
    AcDbEntity* entity = nullptr;
    if (acdbGetObjectId(id, ref.name) != Acad::eOk || acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
      continue;
    // A reference marked as a generated view is passed over whole, its dimension points included,
    // so a view does not take in the drawing of another.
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
    // Flattened before the insertion, so points that differ only in depth are compared as the same
    // point.
    p.z = 0.0;
    view.dimensionPoints.reset(addUniquePoint(view.dimensionPoints.release(), p, false));
  }
}

}  // namespace

// Entities of other classes are ignored. Inside a block the generated-view mark is not tested, so
// a nested reference is always opened.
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

namespace {

// The part of p-q at or behind the plane z = depth, added; strict skips only a line with no
// end strictly behind the plane, otherwise one less than the epsilon behind it goes too.
void addBehindDepth(CSezione& view, Point3 p, Point3 q, int colour, double depth, bool strict) {
  const double dp = p.z - depth, dq = q.z - depth;
  // With one end 1e-8 behind the plane and the other on it, strict keeps the line and the looser
  // test drops it.
  const bool skipped = strict ? (dp <= 0.0 && dq <= 0.0) : (dp < kJogEpsilon && dq < kJogEpsilon);
  if (skipped) return;
  if (dp < 0.0 || dq < 0.0) {
    if (distance3d(p, q) < view.minLength) return;
    // One end is now in front and the other behind, so the z difference below is not zero. The
    // swap makes p the front end, the one to be replaced, and may reverse the line's direction.
    if (dq < 0.0) std::swap(p, q);
    const double t = (depth - p.z) / (q.z - p.z);
    // With depth 0, p.z = -2 and q.z = 6, t is 0.25. z is set to the depth itself, so rounding
    // cannot leave the new end in front of the plane.
    p = {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), depth};
  }
  addLineSegment(view, p, q, colour);
}

// Called only with the original ends of a line that crosses the break, never with the crossing
// point, whose x of 0 would pick the broken depth whichever half was meant.
double sideDepth(const CSezione& view, const Point3& p) { return p.x > 0.0 ? 0.0 : view.brokenDepth; }

void addJoggedLine(CSezione& view, const Point3& p, const Point3& q, int colour) {
  const double r = view.brokenDepth;
  if (p.z < std::min(0.0, r) && q.z < std::min(0.0, r)) return;
  if (p.z >= std::max(0.0, r) && q.z >= std::max(0.0, r)) {
    addLineSegment(view, p, q, colour);
    return;
  }
  // A line lying in the break's plane meets both conditions and is cut here, at the broken depth;
  // a face lying there is dropped instead.
  if (p.x < kJogEpsilon && q.x < kJogEpsilon) {
    addBehindDepth(view, p, q, colour, r, false);
  } else if (p.x > -kJogEpsilon && q.x > -kJogEpsilon) {
    addBehindDepth(view, p, q, colour, 0.0, false);
  } else {
    // The ends lie on opposite sides, each at least the epsilon away, so the divisor is not zero.
    // From x = -2 to x = 6, t is 0.25. Each half is then cut at its own side's depth.
    const double t = -p.x / (q.x - p.x);
    const Point3 m = {0.0, p.y + t * (q.y - p.y), p.z + t * (q.z - p.z)};
    addBehindDepth(view, p, m, colour, sideDepth(view, p), true);
    addBehindDepth(view, m, q, colour, sideDepth(view, q), true);
  }
}

}  // namespace

// Points must already be in view coordinates. In an unbroken section, a line with both ends in
// front is dropped without a call.
void addCutLine(CSezione& view, const Point3& p, const Point3& q, int colour) {
  if (view.brokenSection) {
    addJoggedLine(view, p, q, colour);
  } else if (p.z >= 0.0 && q.z >= 0.0) {
    addLineSegment(view, p, q, colour);
  } else if (p.z >= 0.0 || q.z >= 0.0) {
    addBehindDepth(view, p, q, colour, 0.0, true);
  }
}

void addLineSegment(CSezione& view, const Point3& p, const Point3& q, int colour) {
  Point3 a = p;
  Point3 b = q;
  // The cut was made in section coordinates, so the ends go back to world coordinates and from
  // there into the axonometric view.
  if (view.axonometricSection) {
    Point3 world;
    transformPoint(view.sectionInverse, p, world);
    transformPoint(view.axonometricMatrix, world, a);
    transformPoint(view.sectionInverse, q, world);
    transformPoint(view.axonometricMatrix, world, b);
  }
  // Widened with the final coordinates, because the hidden-line grids are sized from these
  // extents.
  view.widenExtents(a);
  view.widenExtents(b);
  auto* segment = new ViewSegment;
  segment->start = a;
  segment->end = b;
  segment->colour = colour;
  segment->group = -1;
  // The hidden-line steps skip a hider with the segment's own face number; -1 marks a line that
  // belongs to no face.
  segment->faceNumber = -1;
  segment->next = view.lines;
  view.lines = segment;
}

void collectModel(CSezione& view, bool selection) {
  // Must come first, since collecting widens the extents.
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
  // Runs while view.faces is still filled, as the loop below empties it. It is followed by another
  // cancel test before anything is registered.
  if (view.shadows && !view.cancelled) computeViewShadows(view);
  if (view.cancelled) return;
  keepDimensionPoints(view, carried);
  while (view.faces != nullptr) {
    FaceNode* face = view.faces;
    // The node is unlinked before it is registered and deleted right after, so nothing may keep a
    // pointer to it. view.faces ends empty, while view.lines stays for distributeLineSegments.
    view.faces = face->next;
    registerFace(view, *face);
    delete face;
  }
}

}  // namespace trlv
