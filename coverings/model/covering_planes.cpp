// Collecting the covering planes of the drawing.
#include "coverings/model/covering_planes.h"

#include <cmath>

#include "core/geometry/points.h"
#include "core/geometry/polygon_area.h"
#include "core/geometry/tolerance.h"
#include "core/geometry/xdata_names.h"
#include "coverings/model/application_entities.h"
#include "coverings/model/covering_model.h"
#include "coverings/slabs/slab_holes.h"

namespace trlv {
namespace {

// pointOf reads the point value of a node, so a node may go there only after this test or one for
// 1011.
bool isPointCode(int code) { return code >= 1010 && code <= 1013; }

Point3 pointOf(const resbuf* node) {
  return {node->resval.rpoint[0], node->resval.rpoint[1], node->resval.rpoint[2]};
}

bool anyAbove(const PointNode* polygon, double elevation) {
  for (const PointNode* p = polygon; p != nullptr; p = p->next) {
    if (p->point.z > elevation) return true;
  }
  return false;
}

// The polygons of the objects' notches (objects and stairs that cut coverings).
std::vector<PointList> notchPolygons() {
  std::vector<PointList> notches;
  for (const HeldEntityName& object : entitiesWithApplication(xdata::kSlabHole, true)) {
    const resbuf* app = nullptr;
    ResbufPtr data = applicationData(object.ads(), xdata::kSlabHole, app);
    bool notch = false;
    PointList polygon(data ? readHolePolygon(app, &notch) : nullptr);
    if (notch && polygon) notches.push_back(std::move(polygon));
  }
  return notches;
}

// Each notch vertex takes out the first outline vertex within drawingTolerance of it.
void removeNotchVertices(PointNode*& outline, const std::vector<PointList>& notches) {
  for (const PointList& notch : notches) {
    for (const PointNode* p = notch.get(); p != nullptr; p = p->next) {
      for (PointNode* v = outline; v != nullptr; v = v->next) {
        if (distance3d(v->point, p->point) < drawingTolerance) {
          removePoint(&outline, v);
          // The search must not go on from a vertex that has been removed, so at most one outline
          // vertex goes for each notch vertex.
          break;
        }
      }
    }
  }
}

struct Filters {
  bool skipIgnoreWalls;
  bool skipOneLayer;
};

// Works by size, not by bits: above 15 is a Z-profile, from 8 on flag 8 is set, and with 8 taken
// off, a rest above 3 means flag 4. For 13 the rest is 5, so either filter leaves it out; for 3
// neither does. Data without a flags word counts as 0 and stays in.
bool coveringLeftOut(std::optional<int> stored, const Filters& filters) {
  const int flags = stored.value_or(0);
  if (flags > kLargestSlabFlags) return true;
  if (flags >= kFlagIgnoreVariableWalls && filters.skipIgnoreWalls) return true;
  const int lower = flags >= kFlagIgnoreVariableWalls ? flags - kFlagIgnoreVariableWalls : flags;
  return lower > 3 && filters.skipOneLayer;
}

void addCoverings(CoveringPlane*& head, double elevation, bool flatten, const Filters& filters,
                  bool needVertexAbove) {
  const std::vector<PointList> notches = notchPolygons();
  for (const HeldEntityName& entity : entitiesWithApplication(xdata::kCovering, true)) {
    const resbuf* app = nullptr;
    ResbufPtr data = applicationData(entity.ads(), xdata::kCovering, app);
    if (!data || coveringLeftOut(storedCoveringFlags(app), filters)) continue;
    PointNode* outline = readSlabVertices(entity.ads());
    removeNotchVertices(outline, notches);
    // The outline now belongs to pushCoveringPlane, which frees it when it makes no record and
    // also accepts null.
    pushCoveringPlane(head, outline, elevation, flatten, needVertexAbove);
  }
}

// The three or four corners of a vault panel, last first, code 0; null without them.
PointNode* vaultOutline(const resbuf* app) {
  const resbuf* first = app;
  while (first != nullptr && first->restype != 1011) first = first->rbnext;
  if (first == nullptr) return nullptr;
  std::vector<const resbuf*> corners = {first};
  for (const resbuf* n = first->rbnext; n != nullptr && corners.size() < 4; n = n->rbnext) {
    // Only the point groups directly after the first corner belong to the panel; stopping at
    // another group keeps later points of the data out.
    if (!isPointCode(n->restype)) break;
    corners.push_back(n);
  }
  if (corners.size() < 3) return nullptr;
  PointNode* outline = nullptr;
  for (const resbuf* corner : corners) {
    const Point3 p = pointOf(corner);
    PointNode* node = newPointNode(p.x, p.y, p.z, 0, 0, 1, 0);
    node->next = outline;
    outline = node;
  }
  // A corner repeated next to itself is dropped, so a panel stored with its third corner again as
  // the fourth comes out as a triangle.
  return removeDuplicatePoints(outline);
}

void addVaults(CoveringPlane*& head, double elevation, bool flatten) {
  for (const HeldEntityName& entity : entitiesWithApplication(xdata::kVault, false)) {
    const resbuf* app = nullptr;
    ResbufPtr data = applicationData(entity.ads(), xdata::kVault, app);
    if (data) pushCoveringPlane(head, vaultOutline(app), elevation, flatten, true);
  }
}

void addStairs(CoveringPlane*& head, double elevation, bool flatten) {
  for (const HeldEntityName& entity : entitiesWithApplication(xdata::kStructurePlanes, true)) {
    const resbuf* app = nullptr;
    ResbufPtr data = applicationData(entity.ads(), xdata::kStructurePlanes, app);
    if (!data) continue;
    for (PointList& outline : stairOutlines(app)) {
      pushCoveringPlane(head, outline.release(), elevation, flatten, true);
    }
  }
}

}  // namespace

CoveringPlane* freeCoveringPlanes(CoveringPlane* head) {
  return freeNodes(head, [](CoveringPlane* plane) { freePoints(plane->outline); });
}

bool pushCoveringPlane(CoveringPlane*& head, PointNode* polygon, double elevation, bool flatten,
                       bool vertexAbove) {
  // Owning the polygon from the start lets each early return free it.
  PointList owned(polygon);
  double a = 0.0, b = 0.0, c = 0.0, d = 0.0;
  // With c near 0 the plane is vertical, and z = -(a x + b y + d) / c would give no usable height.
  if (!owned || !polygonPlane(owned.get(), a, b, c, d) || std::fabs(c) < EPS) return false;
  // Must come before the flattening, which sets each z to elevation and would make this strict
  // test fail for every polygon.
  if (vertexAbove && !anyAbove(owned.get(), elevation)) return false;
  // Only the outline is flattened; a, b, c and d were taken from the real heights and keep the
  // slope.
  if (flatten) {
    for (PointNode* p = owned.get(); p != nullptr; p = p->next) p->point.z = elevation;
  }
  head = new CoveringPlane{head, a, b, c, d, owned.release()};
  return true;
}

std::vector<PointList> stairOutlines(const resbuf* chain) {
  std::vector<PointList> outlines;
  // A 1002 met here is taken as an opening brace without a look at its text, so the loop depends
  // on jumping from each group to its closing brace. The groups 1002, p1, p2, p3, 1002 give the
  // outline p3, p2, p1; an empty group gives none.
  for (const resbuf* open = chain; open != nullptr; open = open->rbnext) {
    if (open->restype != 1002) continue;
    PointNode* outline = nullptr;
    const resbuf* n = open->rbnext;
    for (; n != nullptr && n->restype != 1002; n = n->rbnext) {
      if (!isPointCode(n->restype)) continue;
      const Point3 p = pointOf(n);
      PointNode* node = newPointNode(p.x, p.y, p.z, 0, 0, 0, 0);
      node->next = outline;
      outline = node;
    }
    if (outline != nullptr) outlines.emplace_back(removeDuplicatePoints(outline));
    // Data that ends inside a group still yields the points read so far; leaving here keeps the
    // loop step from following a null node.
    if (n == nullptr) break;
    open = n;  // the closing brace
  }
  return outlines;
}

CoveringPlane* collectCoveringPlanes(double elevation, bool flatten, bool skipIgnoreWalls,
                                     bool skipOneLayer, bool needVertexAbove) {
  CoveringPlane* head = nullptr;
  // Each record goes in front of the earlier ones, so the last of these calls supplies the first
  // records.
  addCoverings(head, elevation, flatten, {skipIgnoreWalls, skipOneLayer}, needVertexAbove);
  addVaults(head, elevation, flatten);
  addStairs(head, elevation, flatten);
  return head;
}

}  // namespace trlv
