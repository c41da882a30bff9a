// Pillars in the floor walls model. Where wall faces end on a pillar's outline, the outline
// between them becomes faces: between the faces of two walls that arrive from different
// sides it closes the room along the pillar; between the two sides of one wall it lies
// inside the wall and is dropped; a wall that ends alone on a pillar is capped by the
// larger way around it. A pillar no wall touches is a free-standing block of faces.
#include <cmath>
#include <memory>
#include <strings.h>
#include <vector>

#include "core/geometry/collinear.h"
#include "core/geometry/entity_access.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_area.h"
#include "core/geometry/segments.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "core/layers/entity_floor.h"
#include "walls/editing/wall_side_data.h"
#include "walls/entity_names.h"
#include "walls/model/face_lists.h"
#include "walls/model/face_walks.h"
#include "walls/model/floor_walls_model.h"

namespace trlv {

// A wall face that ends on the pillar's outline: its end on the outline first.
struct PillarTouch {
  WallFace* face = nullptr;
  Point3 on, far;
  bool paired = false;
  bool done = false;  // its walk kept faces, or another's walk ended on it
  PillarTouch* next = nullptr;
};

namespace {

constexpr double kParallelSin = 0.36;  // |sin| below this: the faces run nearly alike
constexpr double kParallelCos = 0.93;  // and cos above this: in the same direction

}  // namespace

void TouchDeleter::operator()(PillarTouch* t) const {
  while (t != nullptr) {
    PillarTouch* next = t->next;
    delete t;
    t = next;
  }
}

namespace {

// The sine and cosine of the angle between the directions a and b (plan).
void angleOf(const Point3& a, const Point3& b, double& sine, double& cosine) {
  const double la = std::hypot(a.x, a.y), lb = std::hypot(b.x, b.y);
  if (la < EPS || lb < EPS) {
    sine = 1.0, cosine = 0.0;
    return;
  }
  sine = (a.x * b.y - a.y * b.x) / (la * lb);
  cosine = (a.x * b.x + a.y * b.y) / (la * lb);
}
Point3 minus(const Point3& a, const Point3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
bool nearlyAlike(const Point3& a, const Point3& b) {
  double s, c;
  angleOf(a, b, s, c);
  return std::fabs(s) < kParallelSin && c > kParallelCos;
}
// Towards the pillar along the face.
Point3 arrival(const PillarTouch& t) { return minus(t.on, t.far); }

double distanceToLine(const Point3& p, const Point3& a, const Point3& b) {
  Point3 foot;
  perpendicularFoot(p, a, b, foot);
  return distance2d(p, foot);
}

// The outline vertex that starts the edge holding the point; null when none.
PointNode* edgeHolding(PointNode* outline, const Point3& p) {
  for (PointNode* v = outline; v != nullptr; v = v->next) {
    if (isPointOnSegment(p, v->point, nextVertex(outline, v)->point)) return v;
  }
  return nullptr;
}

PointNode* insertAfter(PointNode* v, const Point3& p, std::int32_t code) {
  PointNode* node = newPointNode(p.x, p.y, p.z, code, 0, 0, 0);
  node->next = v->next;
  v->next = node;
  return node;
}

// The vertex at the point, inserted on its edge when the outline has none there.
PointNode* vertexAt(PointNode* outline, const Point3& p) {
  for (PointNode* v = outline; v != nullptr; v = v->next) {
    if (samePoint(v->point, p, true)) return v;
  }
  PointNode* edge = edgeHolding(outline, p);
  return edge != nullptr ? insertAfter(edge, p, kEdgeStraight) : nullptr;
}

// The segments of a face turned to run the other way.
FaceSegment* reversedSegments(FaceSegment* head) {
  FaceSegment* out = nullptr;
  while (head != nullptr) {
    FaceSegment* next = head->next;
    std::swap(head->start, head->end);
    head->next = out;
    out = head;
    head = next;
  }
  return out;
}

FaceSegment* lastSegment(FaceSegment* s) {
  while (s != nullptr && s->next != nullptr) s = s->next;
  return s;
}

// Takes the wall faces that continue the pillar face collinearly at either end into it.
void joinContinuingFaces(WallFace*& faces, WallFace* face, double tolerance) {
  for (bool atStart : {true, false}) {
    for (WallFace* w = faces; w != nullptr; w = w->next) {
      if (w->kind != kFaceStraight || w == face) continue;
      Point3& tip = atStart ? face->start : face->end;
      const Point3& base = atStart ? face->end : face->start;
      if (!collinearTouching(base, tip, w->start, w->end, tolerance)) continue;
      const bool wStartsHere = samePoint(w->start, tip, true);
      // Make the wall run away from the tip when the face grows at its end, towards it at its start.
      if (wStartsHere == atStart) w->segments = reversedSegments(w->segments), std::swap(w->start, w->end);
      tip = atStart ? w->start : w->end;
      if (atStart) {
        lastSegment(w->segments)->next = face->segments;
        face->segments = w->segments;
      } else {
        lastSegment(face->segments)->next = w->segments;
      }
      w->segments = nullptr;
      for (OpeningRef* r = w->openings; r != nullptr; r = r->next) addOpeningRef(face, r->tag);
      unlinkNode(faces, w);
      freeWallFaces(w);
      break;
    }
  }
}

}  // namespace

PointNode* readPillarOutline(const ads_name pillar) {
  ResbufPtr data = getAppXData(pillar, xdata::kPillarOutline);
  if (!data) return nullptr;
  double floor = 0.0;
  const bool known = entityFloorElevation(pillar, floor, nullptr, false);
  PointNode* outline = nullptr;
  bool inGroup = false;
  for (const resbuf* rb = data.get(); rb != nullptr; rb = rb->rbnext) {
    if (rb->restype == 1001) inGroup = strcasecmp(rb->resval.rstring, xdata::kPillarOutline) == 0;
    if (!inGroup || rb->restype != 1011) continue;
    const Point3 p{rb->resval.rpoint[0], rb->resval.rpoint[1], known ? floor : rb->resval.rpoint[2]};
    appendPoint(&outline, p, kEdgeStraight, 0, 0);
  }
  return outline;
}

WallFace* CFACCIATE::pillarEdgeFace(const Point3& a, const Point3& b) const {
  auto* face = new WallFace;
  face->start = a;
  face->end = b;
  auto* segment = new FaceSegment;
  segment->start = a;
  segment->end = b;
  segment->topZ = elevation + floorHeight;
  segment->bottomZ = elevation;
  segment->edgeCode = floorOption;
  segment->wallType = kGenericWallType;
  face->segments = segment;
  return face;
}

void CFACCIATE::addPillars() {
  HeldSelection pillars;
  selectCarrying(xdata::kPillarOutline, pillars);
  for (std::int32_t i = 0, n = pillars.length(); i < n; ++i) {
    ads_name e;
    double floor = 0.0;
    if (!pillars.name(i, e) || !entityFloorElevation(e, floor, nullptr, false)) continue;
    if (std::fabs(floor - elevation) > drawingTolerance) continue;
    PointList outline(readPillarOutline(e));
    if (countNodes(outline.get()) >= 3) addPillar(outline);
  }
}

void CFACCIATE::addPillar(PointList& outline) {
  TouchList touches;
  for (WallFace* f = faces; f != nullptr; f = f->next) {
    if (f->kind != kFaceStraight) continue;
    for (bool atStart : {true, false}) {
      const Point3& p = atStart ? f->start : f->end;
      if (edgeHolding(outline.get(), p) == nullptr) continue;
      touches.reset(new PillarTouch{f, p, atStart ? f->end : f->start, false, false, touches.release()});
      break;
    }
  }
  if (countNodes(touches.get()) < 2) {
    for (PointNode* v = outline.get(); v != nullptr; v = v->next) {
      appendNode(pillarFaces, pillarEdgeFace(v->point, nextVertex(outline.get(), v)->point));
    }
    return;
  }
  for (PillarTouch* t = touches.get(); t != nullptr; t = t->next) {
    PillarTouch* best = nullptr;
    double nearest = 0.0;
    for (PillarTouch* u = touches.get(); u != nullptr && !t->paired; u = u->next) {
      if (u == t || u->paired || !nearlyAlike(arrival(*t), arrival(*u))) continue;
      const double d = distanceToLine(u->on, t->on, t->far);
      if (best == nullptr || d < nearest) best = u, nearest = d;
    }
    if (best != nullptr) t->paired = best->paired = true;
  }
  WallFace* made = nullptr;
  mergePillarOutline(outline, touches, made);
  while (made != nullptr) {
    WallFace* face = made;
    unlinkNode(made, face);
    joinContinuingFaces(faces, face, jointTolerance);
    appendNode(faces, face);
  }
}

namespace {

// The outline between the points of a kept walk is covered: a later walk that reaches it
// stops. On one edge a vertex of code 0 goes between the two points; otherwise every vertex
// the walk passed starts a covered edge.
void coverWalk(PointNode* outline, PointNode* startEdge, const Point3& from, const Point3& to,
               const std::vector<PointNode*>& passed) {
  if (passed.empty()) {
    Point3 middle;
    midPoint(from, to, middle);
    insertAfter(startEdge, middle, 0);
    return;
  }
  (void)outline;
  for (PointNode* v : passed) v->edgeCode = 0;
}

// The points of the outline from vertex a forwards to vertex b, both included.
PointNode* wayAround(PointNode* outline, PointNode* a, const PointNode* b) {
  PointNode* way = nullptr;
  for (PointNode* v = a;; v = nextVertex(outline, v)) {
    appendPoint(&way, v->point, kEdgeStraight, 0, 0);
    if (v == b) return way;
  }
}

}  // namespace

void CFACCIATE::mergePillarOutline(PointList& outline, TouchList& touches, WallFace*& made) {
  bool covered = false;
  std::vector<PillarTouch*> order;
  for (PillarTouch* t = touches.get(); t != nullptr; t = t->next) order.push_back(t);
  for (PillarTouch* t : order) {
    if (t->done) continue;
    PointNode* edge = edgeHolding(outline.get(), t->on);
    PointNode* const startEdge = edge;
    Point3 cursor = t->on;
    WallFace* walked = nullptr;
    PillarTouch* met = nullptr;
    std::vector<PointNode*> passed;
    bool stopped = false;
    while (met == nullptr && !stopped) {
      const Point3 edgeEnd = nextVertex(outline.get(), edge)->point;
      for (PillarTouch* u : order) {
        if (u == t || u->done || !isPointOnSegment(u->on, cursor, edgeEnd)) continue;
        if (distance2d(u->on, cursor) < drawingTolerance) continue;
        if (met == nullptr || distance2d(u->on, cursor) < distance2d(met->on, cursor)) met = u;
      }
      appendNode(walked, pillarEdgeFace(cursor, met != nullptr ? met->on : edgeEnd));
      if (met != nullptr) break;
      edge = nextVertex(outline.get(), edge);
      cursor = edgeEnd;
      passed.push_back(edge);
      stopped = edge->edgeCode == 0 || edge == startEdge;
    }
    // The other side of the same wall: the outline between them lies inside the wall.
    const bool sameWall = met != nullptr && distanceToLine(met->on, t->on, t->far) <= maxWallThickness &&
                          nearlyAlike(arrival(*t), arrival(*met));
    if (met == nullptr || sameWall) {
      freeWallFaces(walked);
      continue;
    }
    coverWalk(outline.get(), startEdge, t->on, met->on, passed);
    covered = true;
    keepWalkedFaces(walked, made);
    t->done = met->done = true;
  }
  std::vector<PillarTouch*> left;
  for (PillarTouch* t : order) {
    if (!t->done) left.push_back(t);
  }
  if (!covered && left.size() == 2) capWallEnd(outline.get(), left[0]->on, left[1]->on, made);
}

void CFACCIATE::keepWalkedFaces(WallFace* walked, WallFace*& made) const {
  while (walked != nullptr) {
    WallFace* f = walked;
    walked = f->next;
    f->next = nullptr;
    if (distance3d(f->start, f->end) >= drawingTolerance) {
      appendNode(made, f);
    } else {
      freeWallFaces(f);
    }
  }
}

// A wall that ends alone on the pillar: the larger way around from one of its sides to the
// other becomes its end.
void CFACCIATE::capWallEnd(PointNode* outline, const Point3& p, const Point3& q, WallFace*& made) const {
  PointNode* edgeP = edgeHolding(outline, p);
  if (edgeP != nullptr && edgeP == edgeHolding(outline, q) && !samePoint(edgeP->point, p, true) &&
      !samePoint(edgeP->point, q, true)) {
    Point3 middle;
    midPoint(p, q, middle);
    insertAfter(edgeP, middle, kEdgeStraight);
  }
  PointNode* a = vertexAt(outline, p);
  PointNode* b = vertexAt(outline, q);
  if (a == nullptr || b == nullptr || a == b) return;
  PointList one(wayAround(outline, a, b));
  PointList other(wayAround(outline, b, a));
  PointNode* way = polygonArea(one.get()) >= polygonArea(other.get()) ? one.get() : other.get();
  for (PointNode* v = way; v->next != nullptr; v = v->next) appendNode(made, pillarEdgeFace(v->point, v->next->point));
}

}  // namespace trlv
