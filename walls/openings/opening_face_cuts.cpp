// Face polygons cut along the outlines of the face's openings, in the plane frame of the face
// (its polygons and the opening outlines mapped into it, so that plan operations apply):
// an opening crossing a polygon from edge to edge splits it in two, one crossing its boundary
// once is worked in as a notch.
#include <algorithm>
#include <vector>

#include "core/geometry/host_points.h"
#include "core/geometry/point_in_polygon.h"
#include "core/geometry/points.h"
#include "core/geometry/polygon_area.h"
#include "core/geometry/polygon_orientation.h"
#include "core/geometry/tolerance.h"
#include "walls/openings/opening_outlines.h"

namespace trlv {
namespace {

// A point where an outline edge crosses a polygon edge: the polygon edge (its start vertex's
// index and the distance from it) and the outline edge holding it.
struct Crossing {
  Point3 at;
  int polygonEdge = 0;
  double alongPolygon = 0.0;
  int outlineEdge = 0;
};

struct Vertex {
  Point3 point;
  std::int32_t code = kEdgeStraight;
};
using Chain = std::vector<Vertex>;

Chain toChain(const PointNode* head) {
  Chain out;
  for (; head != nullptr; head = head->next) out.push_back({head->point, head->edgeCode});
  return out;
}

PointNode* toList(const Chain& chain) {
  PointNode* head = nullptr;
  PointNode* tail = nullptr;
  for (const Vertex& v : chain) {
    appendPoint(tail == nullptr ? &head : &tail, v.point, v.code, 0, 0);
    tail = tail == nullptr ? head : tail->next;
  }
  return head;
}

const Vertex& at(const Chain& c, std::size_t i) { return c[i % c.size()]; }

// Every distinct crossing of the outline's edges with the polygon's, in the order of the
// polygon's boundary from its first vertex.
std::vector<Crossing> crossingsOf(const Chain& polygon, const Chain& outline) {
  std::vector<Crossing> out;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    for (std::size_t j = 0; j < outline.size(); ++j) {
      Point3 x;
      if (!intersectHostLines(polygon[i].point, at(polygon, i + 1).point, outline[j].point, at(outline, j + 1).point,
                              true, x)) {
        continue;
      }
      x.z = polygon[i].point.z;
      const bool seen = std::any_of(out.begin(), out.end(), [&](const Crossing& c) { return samePoint(c.at, x, false); });
      if (!seen) out.push_back({x, static_cast<int>(i), distance2d(polygon[i].point, x), static_cast<int>(j)});
    }
  }
  std::sort(out.begin(), out.end(), [](const Crossing& a, const Crossing& b) {
    return a.polygonEdge != b.polygonEdge ? a.polygonEdge < b.polygonEdge : a.alongPolygon < b.alongPolygon;
  });
  return out;
}

// The polygon's boundary from crossing a forwards to crossing b: a, the vertices between,
// b (b's code left for the caller).
Chain boundaryBetween(const Chain& polygon, const Crossing& a, const Crossing& b) {
  Chain out{{a.at, polygon[a.polygonEdge].code}};
  const std::size_t n = polygon.size();
  std::size_t i = (a.polygonEdge + 1) % n;
  const bool sameEdgeAhead = a.polygonEdge == b.polygonEdge && a.alongPolygon <= b.alongPolygon;
  for (std::size_t steps = 0; !sameEdgeAhead && steps < n; ++steps, i = (i + 1) % n) {
    out.push_back(polygon[i]);
    if (static_cast<int>(i) == b.polygonEdge) break;
  }
  out.push_back({b.at, polygon[b.polygonEdge].code});
  return out;
}

// The outline's vertices from crossing a to crossing b, forwards or backwards round it, the
// crossings themselves left out; each carries the code of the outline edge it starts on the
// way taken.
Chain outlineBetween(const Chain& outline, const Crossing& a, const Crossing& b, bool forwards) {
  Chain out;
  const int n = static_cast<int>(outline.size());
  if (a.outlineEdge == b.outlineEdge) return out;
  if (forwards) {
    for (int k = (a.outlineEdge + 1) % n, steps = 0; steps < n; k = (k + 1) % n, ++steps) {
      out.push_back(outline[k]);
      if (k == b.outlineEdge) break;
    }
    return out;
  }
  for (int k = a.outlineEdge, steps = 0; k != b.outlineEdge && steps < n; k = (k + n - 1) % n, ++steps) {
    out.push_back({outline[k].point, outline[(k + n - 1) % n].code});
  }
  return out;
}

double chainArea(const Chain& chain) {
  PointList list(toList(chain));
  return polygonArea(list.get());
}

// The boundary part closed along the way round the outline that gives the smaller area.
Chain closedAlongOutline(Chain part, const Chain& outline, const Crossing& from, const Crossing& to) {
  Chain best;
  double bestArea = 0.0;
  for (bool forwards : {true, false}) {
    Chain piece = part;
    piece.back().code = outline[to.outlineEdge].code;
    for (const Vertex& v : outlineBetween(outline, to, from, forwards)) piece.push_back(v);
    const double area = chainArea(piece);
    if (best.empty() || (area >= 0 && area < bestArea)) best = piece, bestArea = area;
  }
  return best;
}

bool removeRef(WallFace* face, OpeningRef* ref) {
  for (OpeningRef** r = &face->openings; *r != nullptr; r = &(*r)->next) {
    if (*r == ref) {
      *r = ref->next;
      delete ref;
      return true;
    }
  }
  return false;
}

// The outline of the reference on the face, as a chain; empty below three points.
Chain outlineOnFace(const WallFace* face, const OpeningRef* ref) {
  const Point3 line[2] = {face->start, face->end};
  Chain outline = toChain(openingOutlineOnFace(line, ref->tag));
  if (outline.size() < 3) outline.clear();
  return outline;
}

// The two pieces of a polygon that the outline crosses at two points on each of two edges;
// false when it does not cross it so.
bool splitAcross(const Chain& polygon, const Chain& outline, std::vector<Chain>& pieces) {
  const std::vector<Crossing> x = crossingsOf(polygon, outline);
  if (x.size() != 4 || x[0].polygonEdge != x[1].polygonEdge || x[2].polygonEdge != x[3].polygonEdge ||
      x[0].polygonEdge == x[2].polygonEdge) {
    return false;
  }
  pieces.clear();
  const std::pair<const Crossing*, const Crossing*> ways[] = {{&x[1], &x[2]}, {&x[3], &x[0]}};
  for (const auto& [from, to] : ways) {
    Chain piece = closedAlongOutline(boundaryBetween(polygon, *from, *to), outline, *from, *to);
    if (piece.size() >= 3) pieces.push_back(piece);
  }
  return true;
}

}  // namespace

ContourNode* splitFacePolygonsAtOpenings(ContourNode* polygons, WallFace* face) {
  for (OpeningRef* ref = face->openings; ref != nullptr;) {
    OpeningRef* next = ref->next;
    const Chain outline = outlineOnFace(face, ref);
    bool used = false;
    for (ContourNode** node = &polygons; !outline.empty() && *node != nullptr;) {
      std::vector<Chain> pieces;
      if (!splitAcross(toChain((*node)->head), outline, pieces)) {
        node = &(*node)->next;
        continue;
      }
      ContourNode* old = *node;
      *node = old->next;
      old->next = nullptr;
      freeContours(old);
      for (const Chain& piece : pieces) {
        ContourNode* made = newContour(toList(piece));
        made->next = *node;
        *node = made;
        node = &made->next;
      }
      used = true;
    }
    if (used) removeRef(face, ref);
    ref = next;
  }
  return polygons;
}

PointNode* cutOpeningsFromFace(PointNode* polygon, WallFace* face) {
  polygon = orientPolygon(kOrientCounterClockwise, polygon, nullptr);
  for (OpeningRef* ref = face->openings; ref != nullptr && polygon != nullptr;) {
    OpeningRef* next = ref->next;
    PointList ccw(orientPolygon(kOrientCounterClockwise, toList(outlineOnFace(face, ref)), nullptr));
    const Chain outline = toChain(ccw.get());
    const bool reaches = std::any_of(outline.begin(), outline.end(),
                                     [&](const Vertex& v) { return pointInPolygon(v.point, polygon, kBoundaryRayTest) == 1; });
    const Chain boundary = toChain(polygon);
    const std::vector<Crossing> x = reaches ? crossingsOf(boundary, outline) : std::vector<Crossing>{};
    if (x.size() < 2 || distance2d(x.front().at, x.back().at) < drawingTolerance) {
      ref = next;
      continue;
    }
    // The boundary from the last crossing round to the first stays; the part between them
    // inside the outline gives way to the outline's part inside the polygon.
    Chain kept = boundaryBetween(boundary, x.back(), x.front());
    Chain notched = closedAlongOutline(kept, outline, x.back(), x.front());
    PointNode* before = polygon;
    Point3 probe;
    // Just after the first crossing along the boundary: up to the next crossing on its edge,
    // or to the edge's end. A stretch running along the outline (a door standing on the
    // face's bottom) gives way to it as one inside does.
    const bool nextOnEdge = x[1].polygonEdge == x[0].polygonEdge;
    midPoint(x[0].at, nextOnEdge ? x[1].at : at(boundary, x[0].polygonEdge + 1).point, probe);
    if (pointInPolygon(probe, ccw.get(), kBoundaryOnIsTwo) == 0) {
      kept = boundaryBetween(boundary, x.front(), x.back());
      notched = closedAlongOutline(kept, outline, x.front(), x.back());
    }
    polygon = toList(notched);
    freePoints(before);
    removeRef(face, ref);
    ref = next;
  }
  return polygon;
}

}  // namespace trlv
