// Grouping the faces of a view into coplanar groups of one layer, farthest faces first.
#include "views/shadow_groups.h"

#include <strings.h>

#include <algorithm>
#include <array>
#include <vector>

#include "core/geometry/points.h"
#include "core/geometry/tolerance.h"
#include "core/records/list_records.h"
#include "views/shadow_layers.h"
#include "views/view_vectors.h"

namespace trlv {
namespace {

// Turns a view's faces into shadow groups with traced outlines, and returns the faces ordered by
// depth and thinned by culling. The cell ranges come first because the depth ordering reads them,
// and the ordered list then feeds the grouping. Outlines are traced and bridged in plane
// coordinates, and only afterwards taken to view coordinates, in which culling compares them with
// the faces. Groups point at faces they do not own, so those pointers are dropped before culling
// deletes any face.
int cornerCount(const FaceNode& face) { return face.triangle ? 3 : 4; }

// Buckets by the high depth index, each filled at its front, joined from the farthest.
FaceNode* orderByDepth(FaceNode* faces) {
  std::array<FaceNode*, kShadowGridPlanes> buckets{};
  while (faces != nullptr) {
    FaceNode* next = faces->next;
    // The high depth index subscripts the array directly, so the cell ranges must be set before
    // this runs and stay within 0..20.
    FaceNode*& bucket = buckets[faces->cellRange[kHighK]];
    faces->next = bucket;
    bucket = faces;
    faces = next;
  }
  FaceNode* head = nullptr;
  FaceNode** tail = &head;
  for (int k = kShadowGridPlanes - 1; k >= 0; --k) {
    *tail = buckets[k];
    while (*tail != nullptr) tail = &(*tail)->next;
  }
  return head;
}

// Layer names match regardless of case. New groups go to the front of the list, so the newest
// matching group is found first.
ShadowGroup* groupOf(ShadowGroup* groups, const FaceNode& face) {
  for (ShadowGroup* g = groups; g != nullptr; g = g->next)
    if (strcasecmp(g->layer.c_str(), face.layer.c_str()) == 0 &&
        g->plane.isCoplanarTo(face.plane, drawingGeTol))
      return g;
  return nullptr;
}

// Two triangle edges crossing at a point away from all four of their ends.
bool edgesCross(const Point3& p0, const Point3& p1, const Point3& q0, const Point3& q1) {
  AcGePoint3d at;
  if (!AcGeLineSeg3d(toGe(p0), toGe(p1)).intersectWith(AcGeLineSeg3d(toGe(q0), toGe(q1)), at,
                                                       drawingGeTol))
    return false;
  const Point3 x = fromGe(at);
  // Neighbouring triangles meet at shared corners. A meeting point within tolerance of an end is
  // therefore no crossing, and such triangles can still join one group.
  for (const Point3* end : {&p0, &p1, &q0, &q1})
    if (distance3d(x, *end) <= drawingTolerance) return false;
  return true;
}

bool trianglesCross(const FaceNode& t, const FaceNode& u) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (edgesCross(t.corners[i], t.corners[(i + 1) % 3], u.corners[j], u.corners[(j + 1) % 3]))
        return true;
  return false;
}

// A triangle crossing one of the group's triangles would make its outline cross itself.
bool mayJoin(const ShadowGroup& group, const FaceNode& face) {
  // Quadrilaterals join without a test, and are skipped again when a later triangle is compared
  // with the group.
  if (!face.triangle) return true;
  return std::none_of(group.faces.begin(), group.faces.end(), [&](const FaceNode* other) {
    return other->triangle && trianglesCross(face, *other);
  });
}

ShadowGroup* newGroup(const FaceNode& face) {
  auto* group = new ShadowGroup;
  group->layer = face.layer;
  group->plane = face.plane;
  group->plane.getCoefficients(group->a, group->b, group->c, group->d);
  return group;
}

ShadowGroup* groupFaces(FaceNode* faces) {
  ShadowGroup* groups = nullptr;
  TRLV_LAYEROMBRA* record = openShadowLayers();
  for (FaceNode* face = faces; face != nullptr; face = face->next) {
    ShadowGroup* group = groupOf(groups, *face);
    if (group != nullptr) {
      // A triangle refused here gets no group of its own, but it stays in the face list.
      if (!mayJoin(*group, *face)) continue;
    } else {
      // The layer is tested only when a group would be started: a group that exists already shows
      // that its layer, in any case of letters, has passed.
      if (!isShadowLayer(record, face->layer.c_str())) continue;
      group = newGroup(*face);
      group->next = groups;
      groups = group;
    }
    // Faces arrive farthest first, so putting each at the front leaves the nearest by depth index
    // at the head.
    group->faces.push_front(face);
  }
  if (record != nullptr) record->close();
  return groups;
}

void toViewCoordinates(ShadowGroup* groups) {
  for (ShadowGroup* g = groups; g != nullptr; g = g->next) {
    const AcGeMatrix3d toView = g->plane.worldToPlane().inverse();
    for (ContourNode* outline = g->outlines; outline != nullptr; outline = outline->next)
      for (PointNode* v = outline->head; v != nullptr; v = v->next)
        v->point = fromGe(toView * toGe(v->point));
    // cullHiddenFaces may delete these faces later, which would leave dangling pointers in the
    // group.
    g->faces.clear();
  }
}

ShadowGroup* sortByNearestOutline(ShadowGroup* groups) {
  std::vector<ShadowGroup*> list;
  for (ShadowGroup* g = groups; g != nullptr; g = g->next) list.push_back(g);
  std::stable_sort(list.begin(), list.end(), [](const ShadowGroup* x, const ShadowGroup* y) {
    // Reads the first outline without a null test. This relies on buildGroupContours having freed
    // the groups that have none.
    return x->outlines->values.ints[kLowK] < y->outlines->values.ints[kLowK];
  });
  ShadowGroup* head = nullptr;
  // Relinking from the back makes each group's next the one after it in sorted order, and clears
  // the last one's old link.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    (*it)->next = head;
    head = *it;
  }
  return head;
}

}  // namespace

ShadowGroup* freeShadowGroups(ShadowGroup* head) {
  return freeNodes(head, [](ShadowGroup* group) {
    // The holes hang on each outline's link, so they are freed while the outlines that lead to
    // them still exist.
    for (ContourNode* outline = group->outlines; outline != nullptr; outline = outline->next)
      freeContours(reinterpret_cast<ContourNode*>(outline->link));
    freeContours(group->outlines);
  });
}

FaceNode* groupShadowFaces(FaceNode* faces, const ShadowGrid& grid, ShadowGroup*& groups) {
  groups = nullptr;
  for (FaceNode* f = faces; f != nullptr; f = f->next)
    faceCellRange(f->corners.data(), cornerCount(*f), &f->cellRange[kLowI], &f->cellRange[kHighI],
                  grid);
  // Culling stops at the first face whose high depth index is below the outline's low one. That is
  // only right while this list runs from high indices to low.
  faces = orderByDepth(faces);
  groups = groupFaces(faces);
  markSharedEdges(groups);
  groups = buildGroupContours(groups, grid);
  bridgeGroupHoles(groups);
  toViewCoordinates(groups);
  groups = sortByNearestOutline(groups);
  return cullHiddenFaces(groups, faces);
}

}  // namespace trlv
