// The steps after the registration: segments split where they pierce hiders, the line
// pieces distributed, and each segment compared with the hiders that may cover it.
#include "views/hidden_lines.h"

#include <cmath>
#include <vector>

#include "core/geometry/points.h"
#include "views/hidden_line_index.h"
#include "views/view_state.h"
#include "views/view_vectors.h"

namespace trlv {
namespace {

Point3 inPlane(const AcGeMatrix3d& m, const Point3& p) {
  AcGePoint3d q = m * toGe(p);
  return {q.x, q.y, q.z};
}

// The point where the segment's line pierces the hider, when it lies between the ends (not
// within minLength of them) and inside the hider's triangle.
bool piercingPoint(const CSezione& view, const HidingFace& s, const AcGeMatrix3d& toPlane,
                   const ViewSegment& g, Point3& x) {
  AcGeTol tol;
  tol.setEqualPoint(view.minLength);
  tol.setEqualVector(view.minLength);
  AcGePoint3d hit;
  if (!s.plane.intersectWith(AcGeLine3d(toGe(g.start), toGe(g.end)), hit, tol)) return false;
  x = {hit.x, hit.y, hit.z};
  double dp = distance3d(x, g.start), dq = distance3d(x, g.end);
  if (dp < view.minLength || dq < view.minLength) return false;
  if (std::fabs(dp + dq - distance3d(g.start, g.end)) > view.minLength) return false;
  return pointInTriangle(inPlane(toPlane, x), inPlane(toPlane, s.corners[0]),
                         inPlane(toPlane, s.corners[1]), inPlane(toPlane, s.corners[2]),
                         view.minLength);
}

// Splits the segment where it pierces the hider: add takes the part beyond the piercing
// point, and the segment ends there.
template <typename AddPiece>
void splitAtPiercing(CSezione& view, const HidingFace& s, const AcGeMatrix3d& toPlane,
                     ViewSegment& g, AddPiece add) {
  if (g.faceNumber == s.faceNumber || g.colour < 0 || !overlap3(g.bounds, s.bounds)) return;
  Point3 x;
  if (!piercingPoint(view, s, toPlane, g, x)) return;
  add(x, g);
  g.end = x;
  setSegmentBounds(g, view.cellSize);
}

// The segments of the lists compared with the hider's region, in list order: the pieces split
// off go to the heads of the lists, where this walk does not come.
void splitAtHider(CSezione& view, int region, const HidingFace& s) {
  AcGeMatrix3d toPlane = s.plane.worldToPlane();
  for (const auto& filed : hiddenLineIndex(view).segments.near(s.bounds)) {
    if (!comparedRegions(region, filed.region)) continue;
    const int r = filed.region;
    splitAtPiercing(view, s, toPlane, *filed.item, [&view, r](const Point3& x, ViewSegment& g) {
      addSegment(view, x, g.end, g.colour, g.faceNumber, r, g.group);
    });
  }
}

// The hiders of the lists compared with the region that the bounds may overlap in plan, in
// the order of the lists.
std::vector<PlanGrid<HidingFace>::Entry> hidersNear(CSezione& view, int region,
                                                    const CellBox& bounds) {
  auto found = hiddenLineIndex(view).hiders.near(bounds);
  std::erase_if(found, [region](const auto& f) { return !comparedRegions(region, f.region); });
  return found;
}

// A line piece split where it pierces the hiders it may meet: the pieces, as a list.
ViewSegment* piercedLinePieces(CSezione& view, const ViewSegment& line, int region) {
  auto* pieces = new ViewSegment(line);
  pieces->next = nullptr;
  setSegmentBounds(*pieces, view.cellSize);
  for (const auto& filed : hidersNear(view, region, pieces->bounds)) {
    const HidingFace& s = *filed.item;
    AcGeMatrix3d toPlane = s.plane.worldToPlane();
    for (ViewSegment* g = pieces; g; g = g->next)
      splitAtPiercing(view, s, toPlane, *g, [&view, &pieces](const Point3& x, ViewSegment& p) {
        auto* piece = new ViewSegment(p);
        piece->start = x;
        setSegmentBounds(*piece, view.cellSize);
        piece->next = pieces;
        pieces = piece;
      });
  }
  return pieces;
}

// Compares the segment with every hider that may cover it; true when nothing is left.
bool hideBehindFaces(CSezione& view, int region, ViewSegment& g) {
  for (const auto& filed : hidersNear(view, region, g.bounds)) {
    const HidingFace* h = filed.item;
    if (h->faceNumber == g.faceNumber || !overlapXY(h->bounds, g.bounds)) continue;
    if (h->bounds[2] > g.bounds[5]) continue;
    bool hidden = false;
    if (ViewSegment* piece = clipSegmentByFace(view, hidden, *h, g)) {
      piece->next = g.next;
      g.next = piece;
    }
    if (hidden) return true;
  }
  return false;
}

int ratio(int done, int total, int span) { return total > 0 ? done * span / total : 0; }

}  // namespace

void splitSegmentsAtFaces(CSezione& view) {
  int done = 0;
  for (int a = 0; a < kViewRegions; ++a) {
    for (const HidingFace* s = view.hiders[a]; s; s = s->next) {
      view.showProgress(ratio(done++, view.faceCount, 50));
      if (view.cancelled) return;
      splitAtHider(view, a, *s);
    }
  }
}

// The line pieces are collected after the faces were split, so each is split here at the
// hiders it pierces: otherwise a line through a face would be drawn whole.
void distributeLineSegments(CSezione& view) {
  for (const ViewSegment* g = view.lines; g; g = g->next) {
    const Point3 ends[2] = {g->start, g->end};
    int region = viewRegion(view, ends, 2);
    ViewSegment* pieces = piercedLinePieces(view, *g, region);
    for (const ViewSegment* p = pieces; p; p = p->next)
      addSegment(view, p->start, p->end, p->colour, p->faceNumber, region, p->group);
    freeViewSegments(pieces);
  }
}

void resolveVisibility(CSezione& view) {
  HiddenLineIndex& index = hiddenLineIndex(view);
  // The segments are taken from their lists now: their files go.
  index.segments.clear();
  for (SegmentEnds& ends : index.regionEnds) ends.clear();
  int handled = 0;
  for (int i = 0; i < kViewRegions; ++i) {
    while (ViewSegment* g = view.segments[i]) {
      view.showProgress(50 + ratio(handled++, view.segmentCount, 30));
      if (view.cancelled) break;
      bool section = g->colour < 0;
      bool hidden = !section && hideBehindFaces(view, i, *g);
      view.segments[i] = g->next;
      if (hidden || (!section && mergeFiledDuplicate(*g, index.finalEnds, view.minLength))) {
        delete g;
        continue;
      }
      g->next = view.finalSegments;
      view.finalSegments = g;
      index.finalEnds.insert(g);
    }
  }
  index.finalEnds.clear();
}

}  // namespace trlv
