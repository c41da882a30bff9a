// Splitting faces where others meet them: T-junctions between wall faces, and the functional
// lines of layer 2DFUNL that divide rooms without walls.
#include <string>

#include "core/geometry/entity_access.h"
#include "core/geometry/host_points.h"
#include "core/geometry/points.h"
#include "core/geometry/segments.h"
#include "core/geometry/selection_helpers.h"
#include "core/geometry/tolerance.h"
#include "core/layers/floor_layer_names.h"
#include "walls/entity_names.h"
#include "walls/model/face_lists.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {
namespace {

constexpr const char* kFunctionalLayer = "2DFUNL";
constexpr double kCrossingMargin = 10000.0;  // drawing tolerances, in unit factors, from a line's ends

WallFace* straightFace(const Point3& a, const Point3& b, int functional) {
  auto* face = new WallFace;
  face->start = a;
  face->end = b;
  face->functional = functional;
  return face;
}

// A face end that lies strictly inside the face n (not the same face).
bool junctionOn(const WallFace* n, const WallFace* faces, Point3& at) {
  for (const WallFace* f = faces; f != nullptr; f = f->next) {
    if (f == n || f->kind != kFaceStraight) continue;
    for (const Point3* p : {&f->start, &f->end}) {
      if (isPointWithinSegment(*p, n->start, n->end)) {
        at = *p;
        return true;
      }
    }
  }
  return false;
}

// A piece of the segment up to the point, without entity, with the segment's side values.
FaceSegment* pieceUpTo(const FaceSegment& s, const Point3& at) {
  auto* piece = new FaceSegment;
  static_cast<WallSideValues&>(*piece) = s;
  clearEntityName(piece->entity);
  piece->autoMeshKind = 0;
  piece->start = s.start;
  piece->end = at;
  return piece;
}

// Splits n at j: the part from j on becomes a new face with n's later segments.
WallFace* splitAt(WallFace* n, const Point3& j) {
  WallFace* tail = straightFace(j, n->end, n->functional);
  tail->openings = copyOpeningRefs(n->openings);
  const double cut = distance2d(n->start, j);
  FaceSegment** keep = &n->segments;
  while (*keep != nullptr && distance2d(n->start, (*keep)->end) <= cut + drawingTolerance) keep = &(*keep)->next;
  FaceSegment* moved = *keep;
  *keep = nullptr;
  if (moved != nullptr && distance2d(n->start, moved->start) < cut - drawingTolerance) {
    *keep = pieceUpTo(*moved, j);
    moved->start = j;
  }
  tail->segments = moved;
  n->end = j;
  return tail;
}

}  // namespace

void CFACCIATE::splitFacesAtJunctions() {
  for (WallFace* n = faces; n != nullptr; n = n->next) {
    if (n->kind != kFaceStraight) continue;
    Point3 j;
    while (junctionOn(n, faces, j)) appendNode(faces, splitAt(n, j));
  }
}

void CFACCIATE::addFunctionalLines() {
  std::string layer = kFunctionalLayer;
  floorLayerName(layer, elevation);
  HeldSelection lines;
  lines.hold(selectOnLayer("LINE", escapeWildcards(layer).c_str(), false, lines.fill(), false));
  WallFace* functional = nullptr;
  for (std::int32_t i = 0, n = lines.length(); i < n; ++i) {
    ads_name e;
    Point3 ends[2];
    if (lines.name(i, e) && getLinePoints(e, ends)) appendNode(functional, straightFace(ends[0], ends[1], 1));
  }
  if (functional == nullptr) return;
  const double margin = kCrossingMargin * unitFactor * drawingTolerance;
  for (WallFace* a = functional; a != nullptr; a = a->next) {
    for (WallFace* b = functional; b != nullptr; b = b->next) {
      Point3 x;
      if (a == b || !intersectHostLines(a->start, a->end, b->start, b->end, true, x)) continue;
      if (distance2d(x, a->start) > margin && distance2d(x, a->end) > margin) {
        appendNode(functional, straightFace(x, a->end, 1));
        a->end = x;
      }
    }
  }
  for (WallFace* w = faces; w != nullptr; w = w->next) {
    if (w->kind != kFaceStraight || w->functional) continue;
    for (const WallFace* f = functional; f != nullptr; f = f->next) {
      Point3 x;
      const bool ends = isPointWithinSegment(f->start, w->start, w->end) || isPointWithinSegment(f->end, w->start, w->end);
      if (!ends || !intersectHostLines(f->start, f->end, w->start, w->end, false, x)) continue;
      WallFace* head = straightFace(w->start, x, 0);
      head->openings = copyOpeningRefs(w->openings);
      appendNode(faces, head);
      w->start = x;
    }
  }
  appendNode(faces, functional);
}

}  // namespace trlv
