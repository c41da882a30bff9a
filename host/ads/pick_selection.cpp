// Window, polygon and pick-box selection over the entities' outlines in plan.
#include "ads/pick_selection.h"

#include <algorithm>
#include <cmath>

#include "ads/ads_tolerances.h"
#include "ads/entity_outline.h"
#include "ads/open_guard.h"

namespace trlvhost {
namespace {

// Selects entities of the current space by comparing their flat outlines with a polygon. A pick
// box becomes a window and a window a four-corner polygon, so selectByPolygon does the work for
// all three. It tests an outline's vertices with sideOf, which allows a tolerance, and its
// segments with properlyCross, which uses exact signs. The editor's hooks are separate state, kept
// in one static that the setter overwrites.
enum class Side { Inside, On, Outside };

struct Boundary {
  std::vector<AcGePoint2d> points;
  double tol;
};

Boundary boundaryOf(const std::vector<AcGePoint2d>& polygon) {
  double size = 1.0;
  for (const AcGePoint2d& p : polygon) size = std::max({size, std::fabs(p.x), std::fabs(p.y)});
  // The tolerance grows with the largest coordinate, because doubles get coarser away from the
  // origin: a polygon reaching x = 5000 gets 5000 times kSelectionRelTol. Starting size at 1 keeps
  // it from vanishing near the origin.
  return {polygon, kSelectionRelTol * size};
}

// Positive when b lies left of the line from o to a, negative when right, zero when the three are
// in line; (0,0), (1,0), (0,1) gives 1. Its size is the distance of b from that line times the
// length of o-a.
double cross(const AcGePoint2d& o, const AcGePoint2d& a, const AcGePoint2d& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool onSegment(const AcGePoint2d& p, const AcGePoint2d& a, const AcGePoint2d& b, double tol) {
  double len = a.distanceTo(b);
  // So short an edge is treated as a point, which also avoids dividing by a zero length below.
  if (len <= tol) return p.distanceTo(a) <= tol;
  if (std::fabs(cross(a, b, p)) / len > tol) return false;
  // t is where p falls along the edge, 0 at a and 1 at b; tol / len converts the tolerance to that
  // scale.
  double t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / (len * len);
  return t >= -tol / len && t <= 1.0 + tol / len;
}

// Within tol of an edge is On; otherwise the crossing count decides.
Side sideOf(const AcGePoint2d& p, const Boundary& b) {
  bool inside = false;
  std::size_t n = b.points.size();
  // j trails i by one and starts at the last point, so the closing edge is covered without
  // repeating the first point.
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const AcGePoint2d& a = b.points[j];
    const AcGePoint2d& c = b.points[i];
    if (onSegment(p, a, c, b.tol)) return Side::On;
    // Counts edges crossed by a ray from p towards larger x. The uneven comparison (> on both
    // ends) counts a vertex level with p for just one of two edges passing through it, and rules
    // out level edges, whose divisor would be zero.
    if ((c.y > p.y) != (a.y > p.y) && p.x < (a.x - c.x) * (p.y - c.y) / (a.y - c.y) + c.x) inside = !inside;
  }
  return inside ? Side::Inside : Side::Outside;
}

// The segments cross each other at a point inside both. Exact signs: a segment that only
// touches the boundary is no crossing, and its touching point is found On by sideOf.
bool properlyCross(const AcGePoint2d& a, const AcGePoint2d& b, const AcGePoint2d& c, const AcGePoint2d& d) {
  double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

bool crossesBoundary(const Outline& outline, const Boundary& b) {
  std::size_t n = b.points.size();
  for (const auto& [s, e] : outline.segments) {
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
      if (properlyCross(s, e, b.points[j], b.points[i])) return true;
    }
  }
  return false;
}

bool selected(const Outline& outline, const Boundary& b, Containment how) {
  if (outline.empty()) return false;
  if (how == Containment::Crossing) {
    bool anyIn = std::any_of(outline.points.begin(), outline.points.end(),
                             [&](const AcGePoint2d& p) { return sideOf(p, b) != Side::Outside; });
    // The segment test catches a line that runs right through the polygon with both ends outside.
    return anyIn || crossesBoundary(outline, b);
  }
  bool allIn = std::all_of(outline.points.begin(), outline.points.end(),
                           [&](const AcGePoint2d& p) { return sideOf(p, b) != Side::Outside; });
  // Vertices alone are not enough for a concave polygon: an edge between two inside points can
  // still leave through a notch.
  return allIn && !crossesBoundary(outline, b);
}

AcDbObjectIdArray currentSpaceEntities() {
  AcDbDatabase* db = acdbCurDwg();
  OpenGuard<AcDbBlockTableRecord> space;
  if (db == nullptr || space.open(db->currentSpaceId(), AcDb::kForRead) != Acad::eOk) return {};
  AcDbObjectIdArray ids;
  for (AcDbObjectId id : space->entityIds()) {
    if (!id.isErased()) ids.push_back(id);
  }
  return ids;
}

EditorSelection& editorHooks() {
  static EditorSelection hooks;
  return hooks;
}

}  // namespace

AcDbObjectIdArray selectByPolygon(const std::vector<AcGePoint2d>& polygon, Containment how) {
  if (polygon.size() < 3) return {};
  Boundary b = boundaryOf(polygon);
  AcDbObjectIdArray picked;
  for (AcDbObjectId id : currentSpaceEntities()) {
    OpenGuard<AcDbEntity> entity;
    // An entity that cannot be opened is passed over; the rest are still tested.
    if (entity.open(id, AcDb::kForRead) != Acad::eOk) continue;
    if (selected(outlineOf(*entity.get()), b, how)) picked.push_back(id);
  }
  return picked;
}

AcDbObjectIdArray selectByWindow(const AcGePoint2d& c1, const AcGePoint2d& c2, Containment how) {
  double x0 = std::min(c1.x, c2.x), x1 = std::max(c1.x, c2.x);
  double y0 = std::min(c1.y, c2.y), y1 = std::max(c1.y, c2.y);
  return selectByPolygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, how);
}

AcDbObjectIdArray selectAtPoint(const AcGePoint2d& p, double halfBox) {
  // A negative half size counts as zero.
  double h = std::max(halfBox, 0.0);
  AcDbObjectIdArray ids = selectByWindow({p.x - h, p.y - h}, {p.x + h, p.y + h}, Containment::Crossing);
  // Reversed so that entities later in the block's order come first.
  std::reverse(ids.begin(), ids.end());
  return ids;
}

void setEditorSelection(const EditorSelection& editor) { editorHooks() = editor; }
const EditorSelection& editorSelection() { return editorHooks(); }

}  // namespace trlvhost
